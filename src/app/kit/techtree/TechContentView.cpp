/*
 * Draws a tree of technologies or hero skills from the managers' records onto a layout of numbered
 * slots, and opens a screen or window when a cell is tapped. The tree subscribes to its manager,
 * builds the list and the strip above it, and lets initData fill the slots; a later change event
 * runs initData over the whole tree again. Cells and edges are both keyed by slot position,
 * counted from 1, and cells are reused until refreshContentView rebuilds the tree. A tapped cell
 * leads to the hero skill screen, the level screen or, for a technology at its top level, the
 * window defined last.
 */
#include "app/kit/techtree/TechContentView.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/config/ltable/TechnologyLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Sound.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/moreinfo/BuildingMoreInfo.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
// Above the lit line (2) and its points (3).
constexpr int kCellZ = 4;

// Keeps the research animation over the icon, which joins the same frame without a z of its own.
constexpr int kAnimationZ = 100;
// Shared by the icon and the animation so that their centres stay on the same point.
constexpr float kIconLift = 5;

// Numbered widgets of an edge ("img_line_a_b_1", 2, ...), until one is missing.
std::vector<plat::ui::ImageView*> edgeParts(const WidgetStore& tree, const char* kind, size_t a, size_t b) {
    std::vector<plat::ui::ImageView*> out;
    for (int n = 1;; ++n) {
        // For kind "img_line_", a 1 and b 3 this asks for img_line_1_3_1, img_line_1_3_2 and so
        // on. If the third is missing, two parts come back, and a fourth in the layout would not
        // be found.
        auto* part = tree.optional<plat::ui::ImageView>(
            std::string(kind) + std::to_string(a) + "_" + std::to_string(b) + "_" + std::to_string(n),
            "an edge's run of parts ends at the first number missing");
        if (!part) break;
        out.push_back(part);
    }
    return out;
}

}  // namespace

// ---- a cell ----

std::shared_ptr<TechCell> TechCell::create(const TechCellRecord& record) { return plat::makeNode<TechCell>(record); }

void TechCell::init(const TechCellRecord& record) {
    setName("TechCell");
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    }
    if (auto* bg = widgets_.get<plat::ui::Widget>("img_bg")) {
        // Taps pass on to the list, which still scrolls.
        bg->setSwallowTouches(false);
        functionCommon::registerWidgetTouchEventListenerWithNoMove(
            bg, plat::weakly(this, [](TechCell& self, plat::ui::Widget&) { self.tap(); }));
    }
    // Both shifts belong here and not in resetData, which runs at each refresh and would add the
    // 32 and the 5 again every time.
    if (auto* frame = widgets_.get("img_des_bg")) frame->setPosition(frame->getPositionX(), frame->getPositionY() + 32);
    if (auto* name = widgets_.get("lab_describe")) name->setPosition(name->getPositionX(), name->getPositionY() + 5);
    resetData(record);
}

void TechCell::resetData(const TechCellRecord& record) {
    record_ = record;
    auto* bg = widgets_.get("img_bg");
    if (!bg) return;
    // Only what the cell laid on its frame goes: the frame's own picture is a
    // child of it too, and the tree's boxes lost their frames with it.
    if (icon_) bg->removeChild(icon_);
    if (animation_) bg->removeChild(animation_);
    // These are plain pointers to children just removed, so they must not survive: ResearchFinish
    // tests icon_, and the next reset would hand them to removeChild again.
    icon_ = nullptr;
    animation_ = nullptr;
    setText(widgets_, "lab_describe", DescriptionLT::GetName(record.ObjectID_));
    setText(widgets_, "lab_lv", "(" + std::to_string(record.lv_) + "/" + std::to_string(record.MaxLv_) + ")");
    widgets_.require("img_tech_lock").setVisible(!record.UnLock_);
    auto icon = factory::newImageView(factory::ImageParams{
        DescriptionLT::GetIcon(record.ObjectID_).value_or("tech_icon.png"), false, {}, plat::Size{90, 90}});
    icon->setName("img_icon");
    icon->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height / 2 + kIconLift);
    // A locked technology shows its lock instead, but the icon is still made, so icon_ is set
    // whether the cell is locked or not.
    icon->setVisible(record.UnLock_);
    icon_ = icon.get();
    bg->addChild(icon);
    auto* name = widgets_.get<plat::ui::Text>("lab_describe");
    auto* level = widgets_.get("lab_lv");
    if (auto* frame = widgets_.get("img_des_bg"); frame && name && level) {
        // A name of several lines grows down into its frame, from where one
        // line's top stands, not up over the icon.
        if (nameTop_ == 0) nameTop_ = name->getPositionY() + name->label().getTextLayout().lineHeight / 2;
        name->setAnchorPoint({0.5f, 1.0f});
        name->setPosition(name->getPositionX(), nameTop_);
        // A name 48 high over a level text 20 high gives a frame of 48 + 20 + 10 = 78, and with
        // the name's top at 52 the level stands at 52 - 48 - 20 = -16.
        frame->setContentSize(
            {frame->getContentSize().width, name->getContentSize().height + level->getContentSize().height + 10});
        level->setPosition(level->getPositionX(), nameTop_ - name->getContentSize().height - 20);
    }
}

// Expects animation_ to be empty, as resetData leaves it, since the member can hold one armature
// only. It follows that a cell is reset first and set researching afterwards.
void TechCell::Researching() {
    auto* bg = widgets_.get("img_bg");
    if (!bg) return;
    auto armature = functionCommon::createArmature(kArmature, "Animation1");
    loadedArmature_ = true;
    armature->setName("research_animation");
    armature->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height / 2 + kIconLift);
    animation_ = armature.get();
    bg->addChild(armature, kAnimationZ);
    functionCommon::playSoundDeffect(WholeDefine::Sound::TimeOver);
}

void TechCell::ResearchFinish() {
    // Counted even when there is no icon to move. The pulse itself takes half a second and ends at
    // scale 1, so repeated pulses do not make the icon grow.
    ++pulses_;
    if (!icon_) return;
    icon_->runAction(plat::Sequence::create({plat::ScaleTo::create(0.25, 1.2f), plat::ScaleTo::create(0.25, 1.f)}));
}

void TechCell::tap() {
    // Works on a copy, because opening a screen may lead to a refresh that gives this cell another
    // record.
    const TechCellRecord r = record_;
    // Tested before the level, so a hero skill at 5 of 5 still opens the skill screen and not the
    // technology window.
    if (r.heroSkill) {
        ScreenRegistry::global().open(
            VARO_SCREEN("HeroTechPopLayer"),
            {{"oid", r.hero.ObjectID}, {"pid", r.hero.PrivateID}, {"sid", r.ObjectID_}, {"isUnlock", r.UnLock_}});
        return;
    }
    // A technology at 10 of 10 opens the window, one at 9 of 10 the level screen.
    if (r.lv_ >= r.MaxLv_) {
        functionCommon::addWidgetToCurWindow(TechInfoLayer::create({r.ObjectID_, r.PrivateID_}, r.ObjectID_),
                                             functionCommon::PopupZ::kOverMapPopup);
        return;
    }
    // The level screen's registration gives it the technology and the
    // more-information button.
    navigator().pushViewController(VARO_SCREEN("TechnologyUpgradeViewController"),
                                   {{"ObjectID", r.ObjectID_}, {"PrivateID", r.PrivateID_}}, false);
}

void TechCell::onCleanup() {
    // Only a cell that has played the animation drops its file, and the flag is cleared so that a
    // repeated cleanup does not drop it again.
    if (loadedArmature_) plat::ArmatureDataManager::shared().removeArmatureFileInfo(std::string(kArmature) + ".json");
    loadedArmature_ = false;
    plat::Node::onCleanup();
}

// ---- the tree ----

std::shared_ptr<TechContentView> TechContentView::create(TechTreeParam param) {
    return plat::makeNode<TechContentView>(std::move(param));
}

void TechContentView::init(TechTreeParam param) {
    setName("TechContentView");
    // Comes first, because listen, build and initData all read the category, the hero or the
    // layout from param_.
    param_ = std::move(param);
    listen();
    build();
    initData();
}

void TechContentView::listen() {
    // A hero tree follows its one hero and redraws without saying which skill changed, so no cell
    // pulses. The other trees pass on the changed technology's id, and that cell pulses. The
    // callbacks hold a plain this, so listening_ must be cancelled before the view goes.
    if (param_.cate == objectCateID::HERO_TECH) {
        listening_ = mgr<HeroMgr>().addObjectIDEventListener<HeroMgr::HeroUpdated>(
            param_.hero.ObjectID, param_.hero.PrivateID, [this] { initData(); });
    } else {
        listening_ = mgr<ResearchInstituteMgr>().addModuleEventListener(
            [this](const ResearchInstituteMgr::TechnologyChanged& e) { initData(e.objectid); });
    }
}

void TechContentView::build() {
    const plat::Size win = plat::Director::shared().getWinSize();
    const float height = win.height - kTitle - kStrip - param_.offset - kListMargin;
    factory::ListParams p;
    p.viewRect = plat::Rect(10, 10, kListWidth, height);
    list_ = factory::newListView(p);
    list_->setName("list_tree");
    addChild(list_, 1);
    // Emptied before each load, so that after a rebuild no name leads to a widget of the layout
    // that was replaced.
    tree_.clear();
    auto loaded = factory::loadLayer(param_.layout, &tree_);
    if (loaded) {
        drop_ =
            param_.cate == objectCateID::FORTIFICATION_TECH || param_.cate == objectCateID::ECONOMY_TECH ? kDrop : 0;
        auto holder = factory::newLayer();
        const plat::Size size = loaded->root->getContentSize();
        // The tree stays at the holder's bottom, so the extra height becomes a gap above it: a
        // tree 1000 high with a drop of 60 makes a holder of 1060 and begins 60 lower in the list.
        holder->setContentSize({size.width, size.height + drop_});
        loaded->root->setPosition(0, 0);
        holder->addChild(loaded->root);
        list_->insertCustomItem(holder);
    }
    list_->reload();
    top_.clear();
    if (auto top = factory::loadLayer(kTop, &top_)) {
        top->root->setPosition(0, win.height - kTitle - kStrip - param_.offset - kStripMargin);
        topStrip_ = top->root.get();
        addChild(top->root, 2);
    }
    if (auto* tip = top_.get<plat::ui::Text>("lab_tip")) {
        tip->setTextAreaSize({600, 0});
        tip->setString(param_.labTip);
    }
    if (auto* more = top_.get<UIButton>("btn_moreinfo"))
        functionCommon::registerButtonEvent(more, plat::weakly(this, [](TechContentView& self, UIButton&) {
                                                // Looked up at the tap and not when the button is
                                                // registered, so a callback set after the build is
                                                // heard too, and one set earlier still works on the
                                                // button of a rebuilt strip.
                                                if (self.more_) self.more_();
                                            }));
}

// The callback is kept in the view but the text only on the button, so a caller with its own text
// passes it again after refreshContentView. Without a text the button keeps its label and size.
void TechContentView::setMoreBtnCallBack(std::function<void()> listener, std::optional<std::string> btnText) {
    more_ = std::move(listener);
    if (auto* more = top_.get<UIButton>("btn_moreinfo"); more && btnText) {
        more->setButtonLabelString(*btnText);
        more->setTitleFontSize(24);
    }
}

void TechContentView::refreshContentView(TechTreeParam param) {
    const float offset = param.offset;
    param_ = std::move(param);
    param_.offset = offset;
    // The new parameters may name another category or hero, so the old subscription ends before
    // the new one is made.
    listening_.cancel();
    listen();
    if (list_) removeChild(list_.get());
    if (topStrip_) removeChild(topStrip_);
    list_.reset();
    topStrip_ = nullptr;
    // cells_ shares ownership, so the cells would outlive the list removed above; they are dropped
    // here and initData makes new ones for the new layout.
    for (auto& [k, cell] : cells_) cell->removeFromParent();
    cells_.clear();
    build();
    initData();
}

std::map<int64_t, TechCellRecord> TechContentView::records() const {
    std::map<int64_t, TechCellRecord> out;
    if (param_.cate == objectCateID::HERO_TECH) {
        const HeroItem* hero = mgr<HeroMgr>().GetHeroItemByID(param_.hero);
        // With no records the tree is still drawn, each of its cells locked and at level 0 of 0.
        if (!hero) return out;
        for (const auto& [id, s] : hero->skillList_)
            out[id] = {s.ObjectID_, 0, s.lv_, s.MaxLv_, s.UnLock_, 0, true, param_.hero};
        return out;
    }
    for (const auto& [id, t] : mgr<ResearchInstituteMgr>().GetTechnologyListByCate(param_.cate)) {
        // A technology whose record has time left is researching, whatever
        // state its row names (the research queue counts it so too).
        const bool running = t->timeInfo_ && t->timeInfo_->remaining > 0 && t->timeInfo_->timeID != 0;
        // Remaining time 30 with a nonzero timeID counts as researching even if state_ says
        // otherwise; with remaining time 0, or no time record at all, state_ decides.
        const int64_t state = running ? StateDefine::TechnologyState::Researching : t->state_;
        out[id] = {t->ObjectID_, t->PrivateID_, t->lv_, t->MaxLv_, t->UnLock_, state, false, {}};
    }
    return out;
}

void TechContentView::clearEdges() {
    // Edges lit by the last pass go back to the plain pictures first, since one that the next pass
    // does not reach would otherwise stay yellow.
    for (const auto& [edge, lit] : edges_) drawEdge(edge.first, edge.second, false);
    edges_.clear();
}

void TechContentView::drawEdge(size_t a, size_t b, bool lit) {
    for (auto* line : edgeParts(tree_, "img_line_", a, b)) {
        // Stretched along the layout's run: the lit line's small picture
        // scaled whole drew its rounded ends as broad smears.
        line->setScale9Enabled(true);
        line->loadTexture(lit ? "tech_line_yellow_1.png" : "tech_line_1.png");
        // A lit line covers plain lines where they cross, and the points of an edge stand one
        // above its own line. Even lit points, at 3, stay under the cells at 4.
        line->setLocalZOrder(lit ? 2 : 1);
    }
    for (auto* point : edgeParts(tree_, "img_point_", a, b)) {
        point->loadTexture(lit ? "tech_point_yellow_1.png" : "tech_point_1.png");
        point->setLocalZOrder(lit ? 3 : 2);
    }
}

// Redraws every slot whatever has changed, because one technology can unlock others and light
// their edges; the id given only picks the cell that pulses.
void TechContentView::initData(std::optional<int64_t> changed) {
    const auto all = records();
    clearEdges();
    const auto& ids = param_.techIDs;
    // Counts from 1 to match the layout's names, so the first id goes to panel_tech_1.
    for (size_t k = 1; k <= ids.size(); ++k) {
        const int64_t v = ids[k - 1];
        auto* slot = tree_.optional("panel_tech_" + std::to_string(k),
                                    "a tree layout may have fewer slots than its list of technologies");
        if (!slot) continue;
        auto found = all.find(v);
        // An id the manager does not hold gets a locked record at level 0 of 0, so its slot is not
        // left empty.
        TechCellRecord record = found != all.end() ? found->second : TechCellRecord{v, 0, 0, 0, false, 0, false, {}};
        // Set again here because the record made up above knows nothing of the hero, and without
        // the mark a tap would open a technology screen.
        if (param_.cate == objectCateID::HERO_TECH) {
            record.heroSkill = true;
            record.hero = param_.hero;
        }
        std::shared_ptr<TechCell>& cell = cells_[k];
        if (!cell) {
            cell = TechCell::create(record);
        } else {
            // Taken out of its slot before the slot is emptied; the shared pointer in cells_ keeps
            // it alive until it is added again.
            cell->removeFromParent();
            cell->resetData(record);
        }
        slot->removeAllChildren();
        slot->addChild(cell);
        // The cells stand over the tree's lines and points: a line reaching a
        // cell ends under its name plate, not across its text.
        slot->setLocalZOrder(kCellZ);
        // Follows the reset, which has removed any earlier animation, so a technology that is no
        // longer researching simply does not get it back.
        if (record.state_ == StateDefine::TechnologyState::Researching) cell->Researching();
        if (changed && *changed == v) cell->ResearchFinish();
        std::optional<ltable::AmountMap> cond = param_.cate == objectCateID::HERO_TECH
                                                    ? std::optional(HeroLT::GetUnlockCond(v, 0))
                                                    : TechnologyLT::GetUnlockCond(param_.cate, v, 0);
        // No unlock conditions means no edges lead to this cell.
        if (!cond) continue;
        for (const auto& [need, level] : *cond) {
            auto at = std::find(ids.begin(), ids.end(), need);
            if (at == ids.end()) continue;
            // With ids 10, 20, 30, a technology 30 that needs 10 gives a = 1 and k = 3, the edge
            // of the img_line_1_3 parts. Needed ids outside this tree were skipped above. The edge
            // is lit by the unlocking of the cell it leads to, not by the level reached at its
            // start.
            const size_t a = size_t(at - ids.begin()) + 1;
            edges_[{a, k}] = record.UnLock_;
            drawEdge(a, k, record.UnLock_);
        }
    }
    auto& guide = mgr<GuideMgr>();
    if (auto first = cells_.find(1); first != cells_.end() && first->second) {
        TechCell* cell = first->second.get();
        // Bound weakly to the cell, so a guide that still holds the action after the cell is gone
        // does nothing.
        auto action = plat::weakly(cell, [](TechCell& c, plat::Node&) { c.tap(); });
        if (param_.cate == objectCateID::ARMY_TECH)
            guide.SetGuideWidget(WholeDefine::guideID::op_ResearchTechnology, 6, cell->icon(), action);
        else if (param_.cate == objectCateID::HERO_TECH) {
            guide.SetGuideWidget(WholeDefine::guideID::op_AddSkill, 6, cell->icon(), action);
            // Sent after the widget has been handed over, so whoever reacts to the event finds the
            // current cell's icon already set.
            guide.dispatchModuleEvent(GuideMgr::GuideFinished{WholeDefine::guideID::op_AddSkill});
        }
    }
}

UIButton* TechContentView::moreButton() const { return top_.get<UIButton>("btn_moreinfo"); }

TechCell* TechContentView::cellAt(size_t position) const {
    auto it = cells_.find(position);
    return it == cells_.end() ? nullptr : it->second.get();
}

// No value means the last pass drew no such edge, which differs from false, an edge drawn but not
// lit. The order matters: {1, 3} leads from slot 1 to slot 3.
std::optional<bool> TechContentView::edge(size_t a, size_t b) const {
    auto it = edges_.find({a, b});
    if (it == edges_.end()) return std::nullopt;
    return it->second;
}

void TechContentView::onCleanup() {
    // Cancelled before the cells go, so that a change event cannot run initData on a view being
    // taken down.
    listening_.cancel();
    for (auto& [k, cell] : cells_) cell->removeFromParent();
    cells_.clear();
    plat::ArmatureDataManager::shared().removeArmatureFileInfo(std::string(TechCell::kArmature) + ".json");
    plat::Node::onCleanup();
}

// ---- the top-level window ----

std::shared_ptr<TechInfoLayer> TechInfoLayer::create(ObjectIdPair tech, int64_t sid) {
    return plat::makeNode<TechInfoLayer>(tech, sid);
}

void TechInfoLayer::init(ObjectIdPair tech, int64_t sid) {
    setName("TechInfoLayer");
    tech_ = tech;
    sid_ = sid;
    Param p;
    p.title = DescriptionLT::GetName(sid);
    p.wType = "Medium";
    initWindow(p);
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    // Without the layout the window stays open with its title alone.
    if (!loaded) return;
    loaded->root->setTouchEnabled(false);
    addToWindowBottom(loaded->root);
    const WidgetStore& w = widgets_;
    setText(w, "lab_desc", DescriptionLT::GetDes(sid).value_or(""));
    if (auto* icon = w.get<plat::ui::ImageView>("img_icon"))
        if (auto file = DescriptionLT::GetIcon(sid)) icon->loadTexture(*file);
    const int64_t top = TechnologyLT::GetTechnologyMaxLevel(tech.ObjectID);
    // The cell opens this window only at the top level, so the maximum stands on both sides, 10/10
    // for a maximum of 10, and the bar below is full; the record's own level is not read.
    setText(w, "lab_level", std::to_string(top) + "/" + std::to_string(top));
    w.require<plat::ui::LoadingBar>("pro_lv").setPercent(100);
    setText(w, "lab_max_level", i18nText("tech_max_level"));
    if (auto* more = w.get<UIButton>("btn_more")) {
        more->setButtonLabelString(i18nText("more_info"));
        // Registered without a tap sound because btnMoreCallback plays its own, and the two would
        // be heard together.
        functionCommon::registerButtonEvent(
            more, plat::weakly(this, [](TechInfoLayer& self, UIButton&) { self.btnMoreCallback(); }),
            functionCommon::TapSound::none());
    }
}

void TechInfoLayer::btnMoreCallback() {
    functionCommon::playSoundDeffect(WholeDefine::Sound::TimeOver);
    NewStyleFormParam form;
    form.title = DescriptionLT::GetName(tech_.ObjectID);
    form.info = BuildingMoreInfo::sectionsOf(MoreInfoLogic::GetTechnologyMoreInfo(tech_.ObjectID));
    functionCommon::addWidgetToCurWindow(NewStyleForm::create(std::move(form)), functionCommon::PopupZ::kWindow);
    // Closed last: tech_ is read above, and the new form is already in place when this window
    // goes.
    closeWindow();
}

namespace {
// args: {ObjectID, PrivateID} of a technology. Looked at alone, the one the
// demo account holds at its top level (Troop Attack Boost, 10 of 10), as its
// tree's cell opens it.
const ScreenRegistration VARO_UNIQUE_NAME(info){
    "TechInfoLayer", ScreenKind::Window,
    [](const plat::Record& args) {
        const int64_t id = plat::field<int64_t>(args, "ObjectID", 50027);
        // One id serves as both the technology and the text id, just as a tapped cell passes it; a
        // missing PrivateID becomes 0.
        return TechInfoLayer::create({id, plat::field<int64_t>(args, "PrivateID", 0)}, id);
    },
    ScreenOptions().demo(R"({"ObjectID": 50027, "PrivateID": 0})").z(100)};
}  // namespace

}  // namespace varo
