/*
 * Shows a hero's three skill trees under tabs, and the window in which one skill is studied.
 * loadView builds the bars once; each choice of tab then goes through selectTab, which creates the
 * tree view the first time and refreshes that same view afterwards. Screen and window both keep
 * the hero's id and look the hero up whenever they need it. Requests go to HeroMgr, and its events
 * bring the redraws: the screen renews its points line, the window all it shows. The registrations
 * at the end let both be opened by name with a record of arguments.
 */
#include "app/views/hero/HeroSkillController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/constant/NamedItems.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/items/PropWindow.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/kit/techtree/TechContentView.h"
#include "app/kit/text/TitleStrips.h"
#include "app/models/general/BagMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/views/hero/HeroSkillRules.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
// Looks up by object id alone, leaving the private id aside. The result can be null, so callers
// test it at each use.
HeroItem* heroOf(ObjectIdPair id) { return mgr<HeroMgr>().GetHeroItemByID(id.ObjectID); }

void show(const WidgetStore& w, const std::string& name, bool visible) { w.require(name).setVisible(visible); }
}  // namespace

// ---- the screen ----

std::shared_ptr<HeroSkillController> HeroSkillController::create(ObjectIdPair hero, int64_t pos) {
    std::shared_ptr<HeroSkillController> screen(new HeroSkillController());
    screen->setName("HeroSkillController");
    screen->hero_ = hero;
    screen->pos_ = pos;
    return screen;
}

void HeroSkillController::translateWidget() { setTitle(i18nText("hero_skill_title")); }

void HeroSkillController::loadView() {
    // bar_ also serves as the mark that the view is built, so a second call adds nothing.
    if (bar_) return;
    const plat::Size win = plat::Director::shared().getWinSize();
    auto title = titlestrips::newCreateTitle("", true);
    // The bars stack downwards from the title. With a strip 40 high and a tab bar 60 high, the
    // strip's y is 40 below the title's lower edge and the tab bar's 100 below it.
    title.strip->setPosition(0, win.height - kTitleHeight - title.strip->getContentSize().height);
    points_ = title.label;
    // The strip may come without a label, so points_ is tested here and again in redrawPoints.
    if (points_) points_->setColor(plat::colors::White);
    const float titleHeight = title.strip->getContentSize().height;
    addChild(title.strip, 3);

    auto bar = TabBarThreeBtnLayer::create();
    barHeight_ = bar->getContentSize().height;
    bar->setPosition(0, win.height - kTitleHeight - titleHeight - barHeight_);
    bar_ = bar.get();
    addChild(bar, 3);
    TabBarBase::Titles titles;
    for (size_t i = 0; i < 3; ++i) titles.title[i] = i18nText(heroskill::trees()[i].title);
    // The listener receives only the button, so the tab's index is found by comparing it with the
    // three tabs. The screen is held weakly because it owns the bar that keeps this listener.
    titles.listener = plat::weakly(this, [](HeroSkillController& self, plat::ui::Widget& button) {
        for (int i = 0; i < 3; ++i)
            if (self.bar_->tab(i) == &button) self.selectTab(i);
    });
    bar_->setTitle(titles);
    // From here on barHeight_ covers strip and tab bar together. selectTab builds the tree's
    // offset from it, so this must precede the first selectTab: 60 + 40 gives an offset of 150.
    barHeight_ += titleHeight;

    // Listens for this one hero by both ids; the callback renews the points line and does not
    // touch the tree view.
    heroEvents_ = mgr<HeroMgr>().addObjectIDEventListener<HeroMgr::HeroUpdated>(hero_.ObjectID, hero_.PrivateID,
                                                                                [this] { redrawPoints(); });
    // A bought reset holds its button until the server answers.
    resetAnswers_ = mgr<HeroMgr>().addEventListener<HeroMgr::ResetBuyAnswered>([this] { holdReset(); });

    const int first = heroskill::tabOf(pos_);
    // The bar is switched and the content filled by separate calls, so the first tree appears
    // whether or not switchTab calls the listener.
    bar_->switchTab(first);
    selectTab(first);
}

// A tag outside 0 to 2 is ignored, since it indexes the trees. Everything below depends on the
// tree chosen, so the reset button is set up again with each tab.
void HeroSkillController::selectTab(int tag) {
    if (tag < 0 || tag > 2) return;
    tab_ = tag;
    const heroskill::Tree& tree = heroskill::trees()[size_t(tag)];
    TechTreeParam p;
    p.cate = objectCateID::HERO_TECH;
    p.layout = tree.layout;
    p.labTip = i18nText(tree.tip);
    p.techIDs = tree.skills;
    p.hero = hero_;
    p.offset = barHeight_ + 50;
    // The parameter is moved away in either branch and must not be read after this point.
    if (!content_) {
        auto view = TechContentView::create(std::move(p));
        content_ = view.get();
        addChild(view, 1);
    } else {
        content_->refreshContentView(std::move(p));
    }
    content_->setMoreBtnCallBack(plat::weakly(this, [](HeroSkillController& self) { self.resetSkills(); }),
                                 i18nText("btn_title_reset_skill"));
    // Has to follow the call above, because it measures the title set there.
    fitResetButton();
    redrawPoints();
    holdReset();
}

// The strip's button is sized for an icon; the reset's title is longer, so
// the button grows to its title and stays inside the right edge.
void HeroSkillController::fitResetButton() {
    // Either the button or its label may be absent; the button then stays as it is.
    UIButton* reset = content_->moreButton();
    plat::Label* label = reset ? reset->getButtonLabel() : nullptr;
    if (!label) return;
    // The font size is set before the label is measured, or the width would belong to the old
    // size.
    reset->setTitleFontSize(20);
    const plat::Size size = reset->getButtonSize();
    // Only widens: with a button 60 wide, a title of 130 gives 154, while a title of 30 needs 54
    // and leaves 60.
    const float width = std::max(size.width, label->getContentSize().width + 24);
    reset->setButtonSize(width, size.height);
    const float right = plat::Director::shared().getWinSize().width - 8;
    // Places the anchor so that the right edge lands 8 short of the window's: in a window 640
    // wide, width 154 and anchor 0.5 give x = 632 - 77 = 555.
    reset->setPosition(right - width * (1 - reset->getAnchorPoint().x), reset->getPosition().y);
}

// A hero that cannot be found counts as having 0 points.
std::string HeroSkillController::pointsText() const {
    const HeroItem* hero = heroOf(hero_);
    return i18nText("skill_point_num", {{"value", std::to_string(hero ? hero->skillPoint_ : 0)}});
}

void HeroSkillController::redrawPoints() {
    if (points_) points_->setString(pointsText());
}

void HeroSkillController::holdReset() {
    // content_ is still null until the first selectTab, while the answer event is already
    // subscribed to before that, hence the test.
    if (UIButton* reset = content_ ? content_->moreButton() : nullptr)
        reset->setButtonEnabled(mgr<HeroMgr>().resetBuysOut() == 0);
}

// Resets in one of two ways: with the item in the bag the request goes out at once, without it a
// window offers to buy and use one. Nothing happens while a bought reset is unanswered, whatever
// state the button is in.
void HeroSkillController::resetSkills() {
    if (mgr<HeroMgr>().resetBuysOut() > 0) return;
    if (!heroOf(hero_)) {
        plat::logErrorf("HeroSkillController: no own hero {}", hero_.ObjectID);
        return;
    }
    // One item is enough. This way is not a purchase, so it shows the waiting view and does not
    // call holdReset.
    if (mgr<BagMgr>().GetCountByOID(SpecialItem::REGRET_PORTIAL) >= 1) {
        WaitingView::startWaiting();
        mgr<HeroMgr>().ResetSkillPoint(hero_.ObjectID, hero_.PrivateID);
        return;
    }
    PropWindow::Param p;
    p.title = DescriptionLT::GetName(SpecialItem::REGRET_PORTIAL);
    p.objID = SpecialItem::REGRET_PORTIAL;
    // The ids are copied so that the purchase goes to the hero the window was opened for. The
    // screen is held weakly, so a confirm after it has gone does nothing.
    const ObjectIdPair hero = hero_;
    p.funUse = plat::weakly(this, [hero](HeroSkillController& self) {
        mgr<HeroMgr>().BuyUseResetSkillPoint(hero.ObjectID, hero.PrivateID, SpecialItem::SHOP_REGRET_PORTIAL);
        self.holdReset();
    });
    functionCommon::addWidgetToCurWindow(PropWindow::create(p), functionCommon::PopupZ::kWindow);
}

// ---- the study pop-up ----

std::shared_ptr<HeroTechPopLayer> HeroTechPopLayer::create(ObjectIdPair hero, int64_t skillID, bool isUnlock) {
    return plat::makeNode<HeroTechPopLayer>(hero, skillID, isUnlock);
}

// The ids are stored before anything can call draw, which reads them. The window frame is set up
// before the layout is added to it, and draw comes last, when the widgets are loaded.
void HeroTechPopLayer::init(ObjectIdPair hero, int64_t skillID, bool isUnlock) {
    setName("HeroTechPopLayer");
    hero_ = hero;
    sid_ = skillID;
    isUnlock_ = isUnlock;
    Param p;
    p.title = DescriptionLT::GetName(skillID);
    p.wType = "Medium";
    initWindow(p);
    // The callback captures this bare; onCleanup cancels the subscription before the window goes.
    heroEvents_ = mgr<HeroMgr>().addObjectIDEventListener<HeroMgr::HeroUpdated>(hero.ObjectID, hero.PrivateID,
                                                                                [w = this] { w->draw(); });
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    loaded->root->setTouchEnabled(false);
    addToWindowBottom(loaded->root);
    setText(widgets_, "lab_cond_title", i18nText("str_jiesuo"));
    // Russian texts get a smaller font here, and the unlock lines drop from 24 to 20 in
    // drawUnlockPanel.
    if (functionCommon::isRussiaLanguageVersion())
        for (const char* name : {"lab_cond_title", "lab_unlock_cond", "lab_desc"})
            widgets_.require<plat::ui::Text>(name).setFontSize(20);
    // Both buttons share one handler; full is copied into each closure, so each button keeps its
    // own value.
    for (const auto& [name, full] : {std::pair{"btn_study", false}, std::pair{"btn_study_full", true}}) {
        if (auto* button = widgets_.get<UIButton>(name)) {
            button->setButtonLabelString(i18nText(full ? "upgrade_hero_skill_full" : "btn_title_study_skill"));
            functionCommon::registerButtonEvent(
                button, plat::weakly(this, [full](HeroTechPopLayer& self, UIButton&) { self.study(full); }));
        }
    }
    draw();
}

// Redraws the whole window from the hero's present record. It runs once from init and again at
// each update of the hero, so each widget is set both ways, shown or hidden.
void HeroTechPopLayer::draw() {
    const HeroItem* hero = heroOf(hero_);
    if (!hero) {
        plat::logErrorf("HeroTechPopLayer: no own hero {}", hero_.ObjectID);
        return;
    }
    const WidgetStore& w = widgets_;
    // Null for a skill the hero has no record of: it then counts as level 0, and its top level
    // comes from the table instead.
    const HeroItem::SkillRecord* skill = hero->GetHeroSkill(sid_);
    const int64_t level = skill ? skill->lv_ : 0;
    const int64_t top = skill ? skill->MaxLv_ : HeroLT::GetHeroSkillMaxLv(sid_);
    setText(w, "lab_desc", DescriptionLT::GetDes(sid_).value_or(""));
    if (auto* icon = w.get<plat::ui::ImageView>("img_icon"))
        if (auto file = DescriptionLT::GetIcon(sid_)) icon->loadTexture(*file);
    setText(w, "lab_level", std::to_string(level) + "/" + std::to_string(top));
    // Level 3 of 10 fills 30 percent; a top of 0 gives an empty bar instead of a division by zero.
    w.require<plat::ui::LoadingBar>("pro_lv").setPercent(top > 0 ? float(level) * 100 / float(top) : 0);

    // A top of 0 does not count as reached; without that test level 0 would pass as the maximum.
    const bool atTop = top > 0 && level >= top;
    show(w, "lab_max_level", atTop);
    setText(w, "lab_max_level", i18nText("tech_max_level"));
    // Level 0 has no bonus yet, so 0 is shown without asking for one.
    const double current = level > 0 ? heroskill::bonusPercent(sid_, level) : 0;
    setText(w, "lab_curr", i18nText("tech_hero_curr", {{"value", functionCommon::plainNumberText(current)}}));
    show(w, "img_next_bg", !atTop);
    show(w, "lab_next", !atTop);
    if (!atTop)
        setText(w, "lab_next",
                i18nText("tech_hero_next",
                         {{"value", functionCommon::plainNumberText(heroskill::bonusPercent(sid_, level + 1))}}));
    const bool enabled = !atTop && heroskill::studyEnabled(*hero, sid_);
    for (const char* name : {"btn_study", "btn_study_full"}) w.require<UIButton>(name).setButtonEnabled(enabled);
    // The condition line is left out at the top level, where there is nothing more to study, and
    // also when conditionLine gives none.
    const auto line = atTop ? std::nullopt : heroskill::conditionLine(*hero, sid_);
    show(w, "lab_cond", line.has_value());
    if (line) setText(w, "lab_cond", *line);
    drawUnlockPanel(*hero);
    // The skill guide points at the study button, then at the close button;
    // a guide waiting for this window moves on either way.
    auto& guide = mgr<GuideMgr>();
    if (enabled) {
        guide.SetGuideWidget(WholeDefine::guideID::op_AddSkill, 8, w.get("btn_study"),
                             plat::weakly(this, [](HeroTechPopLayer& self, plat::Node&) { self.study(false); }));
        guide.SetGuideWidget(WholeDefine::guideID::op_AddSkill, 10, closeButton(),
                             plat::weakly(this, [](HeroTechPopLayer& self, plat::Node&) { self.closeWindow(); }));
    }
    guide.dispatchModuleEvent(GuideMgr::GuideFinished{WholeDefine::guideID::op_AddSkill});
}

void HeroTechPopLayer::drawUnlockPanel(const HeroItem& hero) {
    show(widgets_, "panel_unlock", !isUnlock_);
    // Each redraw makes new labels, so the old ones are taken out first. lines_ holds bare
    // pointers and is emptied with them, before the early return below.
    for (auto* line : lines_) line->removeFromParent();
    lines_.clear();
    auto* panel = widgets_.get("panel_unlock");
    if (isUnlock_ || !panel) return;
    const bool arabic = functionCommon::getTextAlign() == functionCommon::TextAlign::Right;
    const float size = functionCommon::isRussiaLanguageVersion() ? 20 : 24;
    const float width = panel->getContentSize().width;
    // The first line stands 50 under the panel's top and each next one kLineGap lower: a panel 200
    // high starts at 150.
    float y = panel->getContentSize().height - 50;
    for (const auto& entry : heroskill::unlockLines(hero, sid_)) {
        auto label = factory::newLabel(entry.text, size, entry.met ? plat::colors::White : plat::Color{255, 60, 60});
        label->setName("unlock_line");
        // Anchored at the side where reading starts, so the text grows inwards: in a panel 300
        // wide, Arabic lines end at x 290 and others begin at 10.
        label->setAnchorPoint({arabic ? 1.f : 0.f, 0.5f});
        label->setPosition(arabic ? width - 10 : 10, y);
        y -= kLineGap;
        lines_.push_back(label.get());
        panel->addChild(label);
    }
}

// Checks again whether study is allowed, because the guide can call this as well as the buttons,
// and the hero may have changed since the last draw.
void HeroTechPopLayer::study(bool full) {
    const HeroItem* hero = heroOf(hero_);
    if (!hero || !heroskill::studyEnabled(*hero, sid_)) return;
    // The waiting view is given the button that belongs to the request, so a start from the guide
    // uses btn_study.
    WaitingView::startWaiting(widgets_.get(full ? "btn_study_full" : "btn_study"));
    if (full)
        mgr<HeroMgr>().UpgradeSkillFull(hero_.ObjectID, hero_.PrivateID, sid_);
    else
        mgr<HeroMgr>().UpgradeSkill(hero_.ObjectID, hero_.PrivateID, sid_);
}

// Cancelled before the base class cleans up, so that no hero update reaches draw on a window being
// taken down.
void HeroTechPopLayer::onCleanup() {
    heroEvents_.cancel();
    WindowBase::onCleanup();
}

namespace {
// A record without ids falls back to object id 10000 and private id 1.
ObjectIdPair heroArg(const plat::Record& args) {
    return {plat::field<int64_t>(args, "oid", 10000), plat::field<int64_t>(args, "pid", 1)};
}
// args: {oid, pid, pos} with pos the hero's post minus one.
const ScreenRegistration VARO_UNIQUE_NAME(skills){"HeroSkillController", ScreenKind::Screen,
                                                  [](const plat::Record& args) {
                                                      // Without a post, -1 is passed on, and tabOf decides
                                                      // in loadView which tab that opens.
                                                      return HeroSkillController::create(
                                                          heroArg(args), plat::field<int64_t>(args, "pos", -1));
                                                  },
                                                  ScreenOptions().demo(R"({"oid": 10001, "pid": 1, "pos": 1})")};
// args: {oid, pid, sid, isUnlock}; the tree's cell adds it at z 100.
const ScreenRegistration VARO_UNIQUE_NAME(pop){
    "HeroTechPopLayer", ScreenKind::Window,
    [](const plat::Record& args) {
        // A record that does not say isUnlock counts as not unlocked, so the window shows the
        // unlock panel.
        return HeroTechPopLayer::create(heroArg(args), plat::field<int64_t>(args, "sid", 53000),
                                        plat::field<bool>(args, "isUnlock", false));
    },
    ScreenOptions().demo(R"({"oid": 10000, "pid": 1, "sid": 53001, "isUnlock": false})").z(100)};
}  // namespace

}  // namespace varo
