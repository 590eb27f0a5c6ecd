/*
 * Shows one troop kind as a row of pages, one for each level, with the pieces needed for the next
 * step and a button that upgrades, unlocks or leads to more pieces. The window makes an empty
 * container for each level, fills the opening level's page at once and the others one by one on a
 * timer. Each page picks its button's action in updatePiecesInfo, and btnUpgradeClick carries out
 * the action last picked. A request changes nothing on screen by itself: the events of BarracksMgr
 * and BagMgr refresh the pages and make the window turn to the new level. Pages and levels count
 * from 1, the vectors behind them from 0.
 */
#include "app/views/troops/upgrade/TroopUpgradeWin.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/whole/Guide.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/models/general/BagMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// A kind for which the barracks give no level counts as level 1.
int64_t currentLevel(int64_t troopID) { return mgr<BarracksMgr>().GetTroopLevel(troopID).value_or(1); }

// The widgets prefix1, prefix2 ... up to the first number that has none.
template <class T>
std::vector<T*> numberedWidgets(const WidgetStore& widgets, const std::string& prefix) {
    // Number 1 lands at index 0, so the widgets line up with the texts of statTexts. With 1, 2 and
    // 4 in the layout only the first two are returned.
    std::vector<T*> out;
    for (int i = 1;; ++i) {
        // The run ends at the first number the layout lacks.
        auto* w = widgets.optional<T>(prefix + std::to_string(i), "the run ends at the first number missing");
        if (!w) break;
        out.push_back(w);
    }
    return out;
}

// Level, air attack, ground attack, life and power of a row as they stand
// in the table (no intensify bonus), in the order of the value slots.
std::vector<std::string> statTexts(int64_t troopID, int64_t level) {
    // A missing row still gives five texts, the level and four zeros, so the slots keep their
    // meaning.
    const config::Row* row = TroopLT::GetTroopInfo(troopID, level);
    auto value = [row](const char* column) {
        return functionCommon::plainNumberText(row ? row->real(column).value_or(0) : 0.0);
    };
    return {std::to_string(level), value("RangeAttack"), value("Attack"), value("HP"), value("Power")};
}

}  // namespace

// ---- list entry ----

std::shared_ptr<TroopUpgradeSkill> TroopUpgradeSkill::create() { return plat::makeNode<TroopUpgradeSkill>(); }

void TroopUpgradeSkill::init() {
    setName("TroopUpgradeSkill");
    auto layout = factory::loadLayer(kLayout);
    if (!layout) return;
    functionCommon::getAllChildFromWidget(layout->root.get(), widgets_);
    setContentSize(layout->root->getContentSize());
    addChild(layout->root);
    const bool arabic = functionCommon::isArabLanguageVersion();
    if (auto* des = widgets_.get<plat::ui::Text>("lab_describe")) {
        // The width is fixed and the height left open, so a long description wraps and grows;
        // setTitleAndDes then takes the entry's height from it.
        des->setTextAreaSize({kWrapWidth, 0});
        des->setTextHorizontalAlignment(arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
    }
    if (auto* title = widgets_.get<plat::ui::Text>("lab_title")) {
        title->setTextHorizontalAlignment(arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
        // The anchor decides which edge the position below refers to: the title's right edge at
        // 450 in Arabic, its left edge at 10 otherwise.
        title->setAnchorPoint({arabic ? 1.0f : 0.0f, 0});
        title->setPosition(arabic ? 450.0f : 10.0f, title->getPositionY());
    }
    // The entry takes taps so that they do nothing.
    setTouchEnabled(true);
}

// Sizes the entry to its description. The texts are set before anything is measured, because the
// background, the title's place and the entry's own height all follow from the height of the
// wrapped description.
void TroopUpgradeSkill::setTitleAndDes(const std::string& title, const std::string& des) {
    auto* titleLabel = widgets_.get<plat::ui::Text>("lab_title");
    auto* desLabel = widgets_.get<plat::ui::Text>("lab_describe");
    auto* bg = widgets_.get("img_des_bg");
    if (titleLabel) titleLabel->setString(title);
    if (desLabel) desLabel->setString(des);
    if (!bg || !desLabel || !titleLabel) return;
    // The 12 is a margin of 6 above and 6 below. A description 40 high gives a background of 52,
    // the text's top at 46, the title at 57 and an entry 84 high.
    const float height = desLabel->getContentSize().height + 12;
    const float width = bg->getContentSize().width;
    bg->setContentSize({width, height});
    bg->setAnchorPoint({0, 0});
    bg->setPosition(0, 0);
    // Anchored at its top edge, so the text hangs down from just under the background's upper
    // border. The horizontal anchor is kept as it was.
    desLabel->setAnchorPoint({desLabel->getAnchorPoint().x, 1});
    desLabel->setPosition(desLabel->getPositionX(), height - 6);
    titleLabel->setPosition(titleLabel->getPositionX(), height + 5);
    // A skill's line with its figures may be longer than the row: it keeps
    // inside it, shrunk.
    shrinkToWidth(*titleLabel, width - titleLabel->getPositionX() * 2);
    // The list places its entries by their size, so the height must include the title's line above
    // the background. The layout's root, the only child that init adds, is kept at the same size.
    setContentSize({width, height + 32});
    if (auto* root = getChildren().empty() ? nullptr : getChildren().front().get())
        root->setContentSize(getContentSize());
}

std::string TroopUpgradeSkill::title() const {
    auto* t = widgets_.get<plat::ui::Text>("lab_title");
    return t ? t->getString() : std::string();
}

std::string TroopUpgradeSkill::description() const {
    auto* t = widgets_.get<plat::ui::Text>("lab_describe");
    return t ? t->getString() : std::string();
}

// ---- page ----

std::shared_ptr<TroopUpgradeInfo> TroopUpgradeInfo::create(Param param) {
    return plat::makeNode<TroopUpgradeInfo>(std::move(param));
}

UIPushButton* TroopUpgradeInfo::upgradeButton() const { return widgets_.get<UIPushButton>("btn_upgrade"); }

// The order matters: piecesItem_ is read by the icon, the count and the button, and the widgets
// must be collected before the steps that look them up. If the layout fails to load, the page
// stays empty and listens to nothing.
void TroopUpgradeInfo::init(Param param) {
    param_ = std::move(param);
    setName("TroopUpgradeInfo_" + std::to_string(param_.level));
    piecesItem_ = TroopLT::isUnlockByTatter(param_.troopID, 2).itemID;
    auto layout = factory::loadLayer(kLayout);
    if (!layout) return;
    functionCommon::getAllChildFromWidget(layout->root.get(), widgets_);
    setContentSize(layout->root->getContentSize());
    addChild(layout->root);
    values_ = numberedWidgets<plat::ui::Text>(widgets_, "lab_value_");
    nextValues_ = numberedWidgets<plat::ui::Text>(widgets_, "lab_next_value_");
    arrows_ = numberedWidgets<plat::Node>(widgets_, "img_drect_");

    if (auto* button = upgradeButton()) {
        functionCommon::bindButton(button, this, &TroopUpgradeInfo::btnUpgradeClick);
        // The tutorial points at the button of the page built last.
        auto& guide = mgr<GuideMgr>();
        guide.SetGuideWidget(WholeDefine::guideID::op_soldierLevelUp, 8, button);
        // The guide may outlive this page, so the action it is handed goes through plat::weakly
        // and not through a plain pointer.
        guide.SetGuideWidget(WholeDefine::guideID::op_soldierLevelUp, 5, button,
                             plat::weakly(this, [](TroopUpgradeInfo& self, plat::Node&) { self.btnUpgradeClick(); }));
        guide.dispatchModuleEvent(GuideMgr::GuideFinished{WholeDefine::guideID::op_soldierLevelUp});
    }
    initCaptions();
    initPiecesIcon();
    updatePiecesInfo();
    initStats();
    initSkillList();
    // Two things can change the pieces line and the button: the bag's contents and the kind's
    // level. The stats and skills belong to this page's fixed level and are not redrawn. The plain
    // capture of this relies on onCleanup clearing listening_.
    auto refresh = [this] {
        updatePiecesInfo();
        return true;
    };
    listening_ += mgr<BagMgr>().addModuleEventListener<BagMgr::GoodsChanged>(refresh);
    listening_ += mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TroopsChanged>(refresh);
}

void TroopUpgradeInfo::initCaptions() {
    setText(widgets_, "lab_title_pro", i18nText("upgrade_pro_addition"));
    setText(widgets_, "lab_title_pieces", i18nText("upgrade_need_recipes"));
    setText(widgets_, "lab_design_name", i18nText("design_page"));
    // The Russian titles are longer.
    if (functionCommon::isRussiaLanguageVersion())
        if (auto* button = upgradeButton())
            if (auto* title = button->getButtonLabel()) title->setSystemFontSize(kRussianButtonFontSize);
    setText(widgets_, "lab_title_skill", i18nText("special_ability"));
    // Beside the slots of level, air attack, ground attack, life and power.
    setText(widgets_, "lab_name_1", i18nText("str_level_define"));
    setText(widgets_, "lab_name_2", i18nText("str_sky_attack"));
    setText(widgets_, "lab_name_3", i18nText("str_gound_attack"));
    // This text is a format with a place for the value. An empty value leaves just the caption, as
    // the number has its own label.
    setText(widgets_, "lab_name_4", i18nText("str_life_format", {{"value", ""}}));
    setText(widgets_, "lab_name_5", i18nText("player_info_title_power"));
}

// Puts the pieces picture into the panel at the placeholder's anchor and position. Without a
// placeholder the picture keeps its own default place.
void TroopUpgradeInfo::initPiecesIcon() {
    auto* panel = widgets_.get("panel_pieces");
    auto* placeholder = widgets_.get("img_pieces");
    if (!panel) return;
    auto pieces = functionCommon::crateTroopPieces(std::nullopt, true, std::nullopt);
    if (!pieces.layer) return;
    pieces.layer->setName("troop_pieces");
    pieces.layer->setScale(kPiecesScale);
    if (placeholder) {
        pieces.layer->setAnchorPoint(placeholder->getAnchorPoint());
        // The placeholder stays as the frame's background.
        pieces.layer->setPosition(placeholder->getPosition());
    }
    panel->addChild(pieces.layer);
    // A kind whose pieces item is unknown keeps the empty frame.
    if (piecesItem_ != 0 && pieces.setTroopImgae) pieces.setTroopImgae(piecesItem_);
}

// Works from the kind's present level, not from this page's level, so every page shows the same
// count and the same button. It runs once from init and again on each change of the bag or the
// troops.
void TroopUpgradeInfo::updatePiecesInfo() {
    // With a top level of 10, a kind at level 10 would need level 11: no need is looked up, the
    // count ends in MAX and the button is disabled below.
    const int64_t level = currentLevel(param_.troopID);
    // Nothing is needed past the top or where the next level names no pieces.
    const std::optional<double> pieces =
        level + 1 > param_.max ? std::nullopt : TroopLT::GetUpgradePieces(param_.troopID, level);
    const bool hasNeed = pieces.has_value();
    const double needed = pieces.value_or(0);
    const double owned = piecesItem_ != 0 ? mgr<BagMgr>().GetCountByOID(piecesItem_) : 0;
    setText(widgets_, "lab_pieces_count",
            functionCommon::plainNumberText(owned) + "/" +
                (hasNeed ? functionCommon::plainNumberText(needed) : std::string("MAX")));
    if (auto* bar = widgets_.get<plat::ui::LoadingBar>("bar_design")) {
        float percent = 0;
        // Rounded down, so the bar is not full while a piece is missing: 299 of 300 gives 99. The
        // test for needed above 0 avoids a division by zero, and a surplus is held at 100.
        if (hasNeed && needed > 0) percent = owned > needed ? 100.0f : std::floor(float(owned / needed * 100));
        bar->setPercent(percent);
    }
    auto* button = upgradeButton();
    if (!button) return;
    button->setButtonEnabled(level < param_.max);
    // With enough pieces the button upgrades a kind that is unlocked, and unlocks one that is
    // locked or that the barracks do not hold yet. With 30 needed, 30 owned is enough and 29 turns
    // the button into the way to get more. The label and btnType_ are set together so that a tap
    // does what the button says.
    if (hasNeed && owned >= needed) {
        const TroopItem* item = mgr<BarracksMgr>().GetTroopItem(param_.troopID);
        if (item && item->isUnlocked()) {
            button->setButtonLabelString(i18nText("upgrade"));
            btnType_ = BtnType::upgrade;
        } else {
            button->setButtonLabelString(i18nText("open_slot_btn_text"));
            btnType_ = BtnType::unlock;
        }
    } else {
        button->setButtonLabelString(i18nText("btn_title_getresource"));
        btnType_ = BtnType::get;
    }
}

// Compares this page's level with the one after it: page 3 of 5 shows the figures of 3 and 4. Both
// loops stop at the shorter side, so a layout with fewer slots drops the last figures.
void TroopUpgradeInfo::initStats() {
    const std::vector<std::string> now = statTexts(param_.troopID, param_.level);
    for (size_t i = 0; i < values_.size() && i < now.size(); ++i) values_[i]->setString(now[i]);
    // The top level has nothing to compare with, so the second column and its arrows are hidden.
    if (param_.level >= param_.max) {
        for (auto* label : nextValues_) label->setVisible(false);
        for (auto* arrow : arrows_) arrow->setVisible(false);
        return;
    }
    const std::vector<std::string> next = statTexts(param_.troopID, param_.level + 1);
    for (size_t i = 0; i < nextValues_.size() && i < next.size(); ++i) nextValues_[i]->setString(next[i]);
}

void TroopUpgradeInfo::initSkillList() {
    auto* panel = widgets_.get("panel_skill");
    if (!panel) return;
    auto list = plat::ui::ListView::create({460, 165});
    list->setName("skill_list");
    list->setDirection(plat::ui::ScrollView::Direction::Vertical);
    panel->addChild(list);
    skillList_ = list.get();
    // Counts on through both groups below, so that the entry names stay unique within the list.
    int index = 0;
    // The key finds the description only; the caller passes the finished title. A key without a
    // description gets an empty one.
    auto add = [&](const std::string& title, int64_t key) {
        auto entry = TroopUpgradeSkill::create();
        entry->setName("skill_entry_" + std::to_string(++index));
        entry->setTitleAndDes(title, DescriptionLT::GetDes(key).value_or(""));
        list->pushBackCustomItem(entry);
    };
    // First what later levels add, then this level's own with its numbers.
    for (const auto& e : TroopLT::GetAllLevelExProperty(param_.troopID))
        if (e.level > param_.level)
            add(i18nText("troop_upgrade_unlock",
                         {{"level", std::to_string(e.level)}, {"skillName", DescriptionLT::GetName(e.key)}}),
                e.key);
    // The abilities are asked for only if the level's own row names some. Rates are stored as
    // fractions: 0.25 is shown as 25%, and a missing figure as 0%.
    if (const config::Row* row = TroopLT::GetTroopInfo(param_.troopID, param_.level);
        row && !row->numbers("ExProperty").empty())
        if (auto own = TroopLT::GetExPropertyByLevel(param_.troopID, param_.level))
            for (const auto& kv : *own)
                add(i18nText("troop_skill_rate_effect",
                             {{"skillName", DescriptionLT::GetName(kv.key)},
                              {"rate", functionCommon::plainNumberText(kv.value.value_or(0) * 100) + "%"},
                              {"effect", functionCommon::plainNumberText(kv.rate.value_or(0) * 100) + "%"}}),
                    kv.key);
    list->doLayout();
}

// Without a skill panel no list was made; the cast of the null pointer then gives null and the
// result is empty.
std::vector<TroopUpgradeSkill*> TroopUpgradeInfo::skillEntries() const {
    std::vector<TroopUpgradeSkill*> out;
    auto* list = dynamic_cast<plat::ui::ListView*>(skillList_);
    if (!list) return out;
    for (const auto& item : list->getItems())
        if (auto* entry = dynamic_cast<TroopUpgradeSkill*>(item.get())) out.push_back(entry);
    return out;
}

void TroopUpgradeInfo::btnUpgradeClick() {
    switch (btnType_) {
        case BtnType::upgrade:
        case BtnType::unlock:
            // One request serves both cases. The page is not touched here: it changes when the
            // troop data arrives and TroopsChanged fires.
            mgr<BarracksMgr>().ReqUnlockTroop(param_.troopID);
            break;
        case BtnType::get: {
            // The ways to get the pieces lie under this window, which closes
            // so that they show.
            const int64_t item = piecesItem_;
            // The function is copied out first, because closing the window may destroy this page,
            // and param_ with it, while the call is still running.
            auto close = param_.close;
            if (item != 0) functionCommon::getItemsByItemID(item);
            if (close) close();
            break;
        }
    }
}

// The listeners hold a plain pointer to the page, so they are dropped before the base class cleans
// up.
void TroopUpgradeInfo::onCleanup() {
    listening_.clear();
    plat::ui::Layout::onCleanup();
}

// ---- window ----

std::shared_ptr<TroopUpgradeWin> TroopUpgradeWin::create(int64_t troopID) {
    return plat::makeNode<TroopUpgradeWin>(troopID);
}

void TroopUpgradeWin::init(int64_t troopID) {
    troopID_ = troopID;
    initWindow();
    initWidget();
}

// Null for a level outside the table, and also for one whose page the timer has not built yet.
TroopUpgradeInfo* TroopUpgradeWin::page(int64_t level) const {
    return level >= 1 && level <= int64_t(pages_.size()) ? pages_[size_t(level - 1)] : nullptr;
}

// Reads the state from the dot's image name, so it must match the name that initDots and
// pageChanged load.
bool TroopUpgradeWin::dotIsRed(int n) const {
    if (n < 1 || n > int(dots_.size())) return false;
    return dots_[size_t(n - 1)]->getImage() == "#icon_dot_red.png";
}

void TroopUpgradeWin::initWidget() {
    setName("TroopUpgradeWin");
    const auto [minLevel, maxLevel] = TroopLT::GetMinAndMaxLevel(troopID_);
    (void)minLevel;
    // The table holds every level from 1; a kind without rows has none.
    maxLevel_ = std::max<int64_t>(1, maxLevel);
    // maxLevel_ is raised to at least 1 before this, since std::clamp is undefined when its upper
    // bound lies under the lower one.
    curLevel_ = std::clamp<int64_t>(currentLevel(troopID_), 1, maxLevel_);
    // Keeps the level the window opened with. curLevel_ may move on while pages are still being
    // built, and buildNextPage has to know which page was made up front.
    openLevel_ = curLevel_;
    levelUp_ = mgr<BarracksMgr>().addEventListener<BarracksMgr::TroopLevelUp>([this] { levelUp(); });
    // The new level comes with the troop data, often after the answer: the
    // window then turns to it.
    troops_ = mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TroopsChanged>([this] {
        // If the answer comes first, levelUp still reads the old level, say 3, and stays there.
        // The troop data then brings 4, which differs from curLevel_, and the window turns to page
        // 4. Other troop changes leave the level equal and do not move the page the player is
        // looking at.
        if (currentLevel(troopID_) != curLevel_) levelUp();
        return true;
    });

    auto layout = factory::loadLayer(kLayout);
    if (!layout) return;
    functionCommon::getAllChildFromWidget(layout->root.get(), widgets_);
    addToWindowCenter(layout->root);
    widgets_.require("img_bg").setTouchEnabled(true);
    auto onButton = [this](const char* name, void (TroopUpgradeWin::*action)()) {
        functionCommon::registerButtonEvent(
            &widgets_.require<UIButton>(name),
            plat::weakly(this, [action](TroopUpgradeWin& self, UIButton&) { (self.*action)(); }));
    };
    onButton("btn_close", &TroopUpgradeWin::closeWindow);
    onButton("btn_left", &TroopUpgradeWin::preLevelCheck);
    onButton("btn_right", &TroopUpgradeWin::nextLevelCheck);
    setText(widgets_, "lab_title", DescriptionLT::GetName(troopID_));
    setText(widgets_, "lab_cur_level", "Lv." + std::to_string(curLevel_));
    widgets_.require<plat::ui::ImageView>("image_troop").loadTexture("bing" + std::to_string(troopID_) + ".png");
    // The dots come before the pages, because initPages ends in pageChanged, which recolours them
    // and shows or hides the arrows.
    placeArrows();
    initDots();
    initPages();
}

void TroopUpgradeWin::initDots() {
    auto* panel = widgets_.get("panel_point");
    if (!panel) return;
    const plat::Size size = panel->getContentSize();
    for (int64_t i = 1; i <= maxLevel_; ++i) {
        // The first dot starts red whatever level is opened; pageChanged recolours the dots as the
        // page turns.
        auto dot = plat::ui::ImageView::create(i == 1 ? "#icon_dot_red.png" : "#icon_dot_gray.png");
        dot->setName("img_dot_" + std::to_string(i));
        dot->setContentSize({12, 12});
        dot->setPosition(size.width / 2 + look::pageDotOffset(int(i), int(maxLevel_), kDotGap), size.height / 2);
        panel->addChild(dot);
        dots_.push_back(dot.get());
    }
}

void TroopUpgradeWin::initPages() {
    auto* holder = widgets_.get("panel_pages");
    if (!holder) return;
    plat::ui::PageView::Params params;
    params.viewRect = plat::Rect(0, 0, kPageWidth, kPageHeight);
    auto view = plat::ui::PageView::create(params);
    view->setName("pageview");
    view->setContentSize({kPageWidth, kPageHeight});
    holder->addChild(view);
    pageView_ = view.get();
    // Every level gets its empty container now, so the page view knows its full number of pages
    // from the start and can go to one that has no content yet.
    for (int64_t level = 1; level <= maxLevel_; ++level) {
        auto container = plat::ui::Layout::create();
        container->setName("page_" + std::to_string(level));
        container->setContentSize({kPageWidth, kPageHeight});
        view->addItem(container);
        containers_.push_back(container);
    }
    pages_.assign(size_t(maxLevel_), nullptr);
    // The dots and arrows follow the view's own page index, so a swipe and an arrow tap need no
    // separate handling.
    view->onTouch(plat::weakly(this, [](TroopUpgradeWin& self, plat::ui::PageView& v,
                                        const plat::ui::PageView::Event&) { self.pageChanged(v.getCurPageIdx()); }));
    view->reload(1);
    // The page the player sees first is built before the window shows; the others follow on the
    // timer, which spreads the cost of loading their layouts.
    buildPage(openLevel_);
    view->gotoPage(int(openLevel_));
    // Called directly so that the dots and arrows are right at opening without waiting for an
    // event from the view.
    pageChanged(int(openLevel_));
    nextToBuild_ = 1;
    timer_ = schedule([this](double) { buildNextPage(); }, kBuildInterval);
}

// Does nothing for a level outside the table or a page already built, so it may be called twice
// for one level. The container owns the page and pages_ only points to it.
void TroopUpgradeWin::buildPage(int64_t level) {
    if (level < 1 || level > maxLevel_ || pages_[size_t(level - 1)]) return;
    auto info =
        TroopUpgradeInfo::create({troopID_, level, maxLevel_, plat::weakly(this, &TroopUpgradeWin::closeWindow)});
    info->setPosition(0, 0);
    containers_[size_t(level - 1)]->addChild(info);
    pages_[size_t(level - 1)] = info.get();
    built_.push_back(level);
}

// Builds at most one page a tick. Opened at level 3 of 5, the ticks build 1 and 2, pass over 3,
// then build 4 and 5; the sixth tick finds nothing left and stops the timer.
void TroopUpgradeWin::buildNextPage() {
    if (nextToBuild_ > maxLevel_) {
        timer_.cancel();
        return;
    }
    if (nextToBuild_ != openLevel_) buildPage(nextToBuild_);
    ++nextToBuild_;
}

void TroopUpgradeWin::pageChanged(int page) {
    if (page != curPage_) {
        // The range checks also cover a layout without a dot panel, where dots_ is empty.
        if (curPage_ >= 1 && curPage_ <= int(dots_.size()))
            dots_[size_t(curPage_ - 1)]->loadTexture("#icon_dot_gray.png");
        if (page >= 1 && page <= int(dots_.size())) dots_[size_t(page - 1)]->loadTexture("#icon_dot_red.png");
        curPage_ = page;
    }
    // Outside the test above, because the first call may name the page that curPage_ already holds
    // and the arrows still have to be set.
    showArrows();
}

void TroopUpgradeWin::placeArrows() {
    // Both arrows draw one right-pointing image; "back" is mirrored. They
    // keep their sides in Arabic, as the pages and their dots do: the page
    // view runs left to right in every language.
    if (auto* left = widgets_.get("btn_left")) left->setScaleX(-1.0f);
    if (auto* right = widgets_.get("btn_right")) right->setScaleX(1.0f);
}

// The first page hides the left arrow and the last one the right arrow; a kind with a single level
// shows neither.
void TroopUpgradeWin::showArrows() {
    widgets_.require("btn_left").setVisible(curPage_ > 1);
    widgets_.require("btn_right").setVisible(curPage_ < int(maxLevel_));
}

// Only asks the view to turn. curPage_ is left alone here and follows in pageChanged.
void TroopUpgradeWin::preLevelCheck() {
    if (pageView_ && curPage_ > 1) pageView_->gotoPage(curPage_ - 1, true);
}

void TroopUpgradeWin::nextLevelCheck() {
    if (pageView_ && curPage_ < int(maxLevel_)) pageView_->gotoPage(curPage_ + 1, true);
}

// Reads the level again instead of taking it from the event, and holds it within the table: level
// 12 in a table of 10 shows as 10. The target page may still be an empty container, which the
// timer fills later.
void TroopUpgradeWin::levelUp() {
    curLevel_ = std::clamp<int64_t>(currentLevel(troopID_), 1, maxLevel_);
    setText(widgets_, "lab_cur_level", "Lv." + std::to_string(curLevel_));
    if (pageView_) pageView_->gotoPage(int(curLevel_), true);
}

// The timer and both listeners call into this window through a plain pointer, so they are stopped
// before the base class cleans up.
void TroopUpgradeWin::onCleanup() {
    timer_.cancel();
    levelUp_.cancel();
    troops_.cancel();
    WindowNewStyleBase::onCleanup();
}

namespace {
// Opened by the training screen's pieces panel for the chosen kind.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "TroopUpgradeWin", ScreenKind::Window,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        // A record without a troopID opens the window for kind 80000.
        return TroopUpgradeWin::create(plat::field<int64_t>(args, "troopID", 80000));
    },
    ScreenOptions().demo(R"({"troopID": 80000})").z(150)};
}  // namespace

}  // namespace varo
