/*
 * Runs a screen with a two-button tab bar over two lists that share one place, at most one of them
 * visible. A list is built on the first visit to its tab, one cell per timer tick, which spreads
 * the work instead of stalling the screen. Cells are made in the order of the stored records, so
 * index i ties a cell to its record. Model events first replace the stored records and then redraw
 * the cells concerned or, for achievements, may start the list over.
 */
#include "app/views/task/WallController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/TaskLT.h"
#include "app/constant/whole/Rankings.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/tabs/TabBarTwoBtnLayer.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/task/WallCells.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/LayerColor.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
constexpr plat::Color kPromptBack{60, 60, 60, 255}, kLine{120, 110, 90, 255};

std::shared_ptr<plat::ui::Layout> separator(float width) {
    auto line = plat::ui::Layout::create();
    line->setName("img_line");
    line->setContentSize({width, 2});
    line->addChild(plat::LayerColor::create(kLine, {width, 2}));
    return line;
}
}  // namespace

std::shared_ptr<WallController> WallController::create(int64_t wType) {
    std::shared_ptr<WallController> screen(new WallController());
    screen->setName(kScreenName);
    screen->wType_ = wType;
    return screen;
}

void WallController::loadView() {
    // The medal art ("medal" sheet) does not ship: the icons draw as
    // placeholders, and the sheet is not loaded (it would only log its absence).
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // Without a content layer the screen itself holds the bar and the lists.
    plat::Node* parent = contentLayer() ? contentLayer() : this;
    auto bar = TabBarTwoBtnLayer::create();
    bar->setName("tab_wall");
    bar->setAnchorPoint({0.5f, 1});
    bar->setPosition(win.width / 2, win.height - kTopHeight);
    bar_ = bar.get();
    parent->addChild(bar, 2);
    const float listHeight = win.height - kTopHeight - kTabHeight;
    // Both lists get the same size and place and start hidden; showTab reveals the chosen one.
    for (auto* list : {&achiList_, &medalList_}) {
        *list = plat::ui::ListView::create({kListWidth, listHeight});
        (*list)->setGravity(plat::ui::ListView::Gravity::Center);
        (*list)->setPosition((win.width - kListWidth) / 2, 0);
        (*list)->setVisible(false);
        parent->addChild(*list, 1);
    }
    achiList_->setName("list_achievement");
    achiList_->setItemsMargin(6);
    medalList_->setName("list_medal");
}

void WallController::translateWidget() {
    setTitle(i18nText("more_help_wall"));
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("wall_achievement");
    titles.title[1] = i18nText("wall_medal");
    // The tag of the tapped button is passed on as the tab number, and showTab ignores anything
    // but 1 and 2.
    titles.listener =
        plat::weakly(this, [](WallController& self, plat::ui::Widget& button) { self.showTab(button.getTag()); });
    if (bar_) bar_->setTitle(titles);
}

void WallController::viewDidLoad() {
    auto& tasks = mgr<TaskMgr>();
    if (wType_ == WholeDefine::WallListType::Wl_personage_achievement) {
        achievements_ = tasks.GetWallAchievement();
        if (bar_) bar_->clickLeftBtn();
        // showTab is also called outright, so the tab opens even without a bar. If the click has
        // already led there, the tab_ test makes this second call return at once.
        showTab(1);
    } else {
        medals_ = tasks.GetWallMedal();
        if (bar_) bar_->clickRightBtn();
        showTab(2);
    }
    listeners_ += tasks.addModuleEventListener([this](const TaskMgr::TaskChanged& e) {
        // Task events that carry no achievements do not concern the wall.
        if (e.achievement) onAchievementChanged(*e.achievement);
    });
    listeners_ += tasks.addModuleEventListener([this](const TaskMgr::MedalChanged& e) { onMedalChanged(e.MedalID); });
    listeners_ +=
        mgr<TaskMgr>().addEventListener([this](const TaskMgr::AchievementMedalSuccess& e) { onMedalWorn(e.MedalID); });
}

void WallController::showTab(int tab) {
    if (tab != 1 && tab != 2) return;
    // A tap on the open tab stops here, so it neither fetches the records again nor disturbs a
    // list still being filled.
    if (tab_ == tab) return;
    tab_ = tab;
    auto& tasks = mgr<TaskMgr>();
    if (tab == 1) {
        achievements_ = tasks.GetWallAchievement();
        // A later visit keeps the cells of the first: the listeners redraw them while the tab is
        // hidden too.
        if (!achievementsBuilt_) buildAchievements();
    } else {
        medals_ = tasks.GetWallMedal();
        if (!medalsBuilt_) buildMedals();
    }
    if (achiList_) achiList_->setVisible(tab == 1);
    if (medalList_) medalList_->setVisible(tab == 2);
}

// ---- achievements ----

void WallController::buildAchievements() {
    // Set even when there are no records yet, because onAchievementChanged leaves an unbuilt list
    // alone. With the flag set, the first achievement to arrive differs from the cell count of 0
    // and starts a build.
    achievementsBuilt_ = true;
    // A rebuild can come in the middle of a build, so the old timer stops before its cells go.
    achiTimer_.cancel();
    achiList_->removeAllItems();
    achiCells_.clear();
    if (achievements_.empty()) return;
    achiTimer_ = schedule([this](double) { addAchievementCell(); }, kCellInterval);
}

void WallController::addAchievementCell() {
    // The number of cells made so far is the index of the next record, so no separate counter is
    // needed and clearing the cells restarts the build at 0.
    const size_t i = achiCells_.size();
    // The records can be replaced between ticks, so the index is tested before each use.
    if (i >= achievements_.size()) {
        achiTimer_.cancel();
        return;
    }
    achiCells_.push_back(WallAchievementCell::create(&achievements_[i]));
    achiList_->pushBackCustomItem(achiCells_.back());
    // The last cell stops the timer itself rather than leaving it to an empty tick, and the list
    // is laid out once, with all the cells in.
    if (achiCells_.size() == achievements_.size()) {
        achiTimer_.cancel();
        achiList_->doLayout();
    }
}

void WallController::onAchievementChanged(const std::vector<TaskCmd::GameTask>& changed) {
    achievements_ = mgr<TaskMgr>().GetWallAchievement();
    // For a list not built yet the new records are enough; the first visit to its tab fetches and
    // builds them.
    if (changed.empty() || !achievementsBuilt_) return;
    const bool high = std::any_of(changed.begin(), changed.end(), [](const TaskCmd::GameTask& t) {
        return TaskLT::GetAchievementLV(t.TaskID).value_or(0) >= kRebuildLevel;
    });
    // A list that grew or shrank would leave a record without its cell (or a
    // cell without its record), and one still being built would go on in
    // the old order: it is built again, as for the top levels.
    const bool building = achiTimer_.active();
    if (high || building || achiCells_.size() != achievements_.size()) {
        buildAchievements();
        return;
    }
    // Each cell takes the record now at its index, not just the changed ones, so an answer in a
    // new order is still drawn correctly.
    for (size_t i = 0; i < achiCells_.size(); ++i) {
        achiCells_[i]->refresh(i < achievements_.size() ? &achievements_[i] : nullptr);
        ++redraws_;
    }
}

// ---- medals ----

size_t WallController::medalRows() const { return (medals_.size() + kColumns - 1) / kColumns; }

void WallController::buildMedals() {
    medalsBuilt_ = true;
    medalTimer_.cancel();
    medalList_->removeAllItems();
    medalCells_.clear();

    factory::LabelParams text;
    text.text = i18nText("wall_medal_prompt");
    text.size = 22;
    text.align = functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right : plat::TextHAlignment::Center;
    text.dimensions = plat::Size{kPromptWidth, 0};
    auto prompt = factory::newLabel(text);
    prompt->setName("lab_prompt");
    // The block is 22 higher than the wrapped text but never lower than kPromptLeast: a text 80
    // high asks for 102.
    const float height = std::max(kPromptLeast, prompt->getContentSize().height + 22);
    auto block = plat::ui::Layout::create();
    block->setName("panel_prompt");
    block->setContentSize({kListWidth, height});
    block->addChild(plat::LayerColor::create(kPromptBack, {kListWidth, height}));
    prompt->setPosition(kListWidth / 2, height / 2);
    block->addChild(prompt);
    medalList_->pushBackCustomItem(block);
    medalList_->pushBackCustomItem(separator(kListWidth));

    // The list stacks its items one below the other, so all the medals share a single item and are
    // placed in it by hand.
    grid_ = plat::ui::Layout::create();
    grid_->setName("panel_medals");
    // The full height is reserved before any cell exists, because cells are placed from the grid's
    // top. medalRows rounds up: with three columns, 7 medals would give (7 + 2) / 3 = 3 rows.
    grid_->setContentSize({kListWidth, kRowHeight * static_cast<float>(medalRows())});
    medalList_->pushBackCustomItem(grid_);
    medalList_->doLayout();
    if (!medals_.empty()) medalTimer_ = schedule([this](double) { addMedalCell(); }, kCellInterval);
}

void WallController::addMedalCell() {
    const size_t i = medalCells_.size();
    if (i >= medals_.size()) {
        medalTimer_.cancel();
        return;
    }
    const auto& record = medals_[i];
    auto cell = WallMedalCell::create(record);
    const size_t row = i / kColumns, column = i % kColumns;
    // The y axis points up, so rows are counted down from the grid's height. Row 0 begins at the
    // very top, and the last row's cells end at y = 0.
    const float top = grid_->getContentSize().height - kRowHeight * static_cast<float>(row);
    // Half of the width the columns leave over, which centres them: three columns of 200 in a
    // width of 640 would start at 20.
    const float left = (kListWidth - kCellSpacing * kColumns) / 2;
    // The horizontal place comes from readingColumn; column, the plain remainder, only tells when
    // a new row begins.
    const size_t place = functionCommon::readingColumn(i, kColumns);
    cell->setPosition(left + kCellSpacing * static_cast<float>(place), top - kRowHeight);
    grid_->addChild(cell);
    // The first cell of a row also brings the line along that row's lower edge, so there is one
    // line per row even if the row is not full.
    if (column == 0) {
        auto line = separator(kListWidth);
        line->setPosition(0, top - kRowHeight);
        grid_->addChild(line);
    }
    if (cell->getWallMedalNameLabelWidth() > WallMedalCell::kShrinkAbove) cell->setNameLabelAdjustFontSize();
    // Remembers whose mark has to be redrawn when another medal is put on. A worn medal not
    // reached yet needs no redraw, since its cell will be made from the records current by then.
    if (record.isSelected) worn_ = record.achievementMedalID;
    medalCells_.push_back(cell);
    if (medalCells_.size() == medals_.size()) medalTimer_.cancel();
}

void WallController::redrawMedal(int64_t medalID) {
    // While the grid is being filled there are fewer cells than records. A medal without a cell is
    // not found here and gets its state when its cell is made.
    for (size_t i = 0; i < medalCells_.size() && i < medals_.size(); ++i) {
        if (medalCells_[i]->medalID() != medalID) continue;
        // The record at the cell's own position (the list is kept sorted by id).
        medalCells_[i]->refresh(medals_[i]);
        ++redraws_;
    }
}

void WallController::onMedalChanged(int64_t medalID) {
    medals_ = mgr<TaskMgr>().GetWallMedal();
    redrawMedal(medalID);
}

void WallController::onMedalWorn(int64_t medalID) {
    medals_ = mgr<TaskMgr>().GetWallMedal();
    // Two cells can change: the one that carried the mark until now and the one that gets it. The
    // former is redrawn before worn_ is overwritten, as its id is kept nowhere else; when the same
    // medal is confirmed again, one redraw is enough.
    if (worn_ && *worn_ != medalID) redrawMedal(*worn_);
    worn_ = medalID;
    redrawMedal(medalID);
}

void WallController::onCleanup() {
    // The timers and listeners call back through a bare this, so they are stopped before the base
    // class cleans up.
    achiTimer_.cancel();
    medalTimer_.cancel();
    listeners_.clear();
    SimpleControllerBase::onCleanup();
}

namespace {
// args: {objID (always the own player), WTyep}.
std::shared_ptr<plat::Node> makeWall(const plat::Record& args) {
    // Without WTyep the wall opens on the achievements; a value other than that constant leads
    // viewDidLoad to the medals.
    return WallController::create(
        plat::field<int64_t>(args, "WTyep", WholeDefine::WallListType::Wl_personage_achievement));
}
const ScreenRegistration VARO_UNIQUE_NAME(registration){WallController::kScreenName, ScreenKind::Screen, makeWall,
                                                        ScreenOptions().delay(3).demo(R"({"objID": 0, "WTyep": 2})")};
}  // namespace

}  // namespace varo
