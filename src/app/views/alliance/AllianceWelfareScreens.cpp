/*
 * Shows the alliance's welfare: stage bars with gifts to claim, the grid of activeness tasks, the
 * claim window and the two screens that hold them. The alliancewelfare lookups turn a reward kind
 * into its thresholds, count and reward list, so a bar, a section badge and a window of one kind
 * read the same data. Tapping a gift opens the window for that threshold; its button sends the
 * claim, and the manager's AlliancePayBack event then reaches the window, the bars, the section
 * badges and the screen. In that event an absent isCanGet means new welfare data, and a present
 * one answers a claim. Sections build their panel on opening and drop it on closing.
 */
#include "app/views/alliance/AllianceWelfareScreens.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/AllianceLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TaskLT.h"
#include "app/constant/whole/Alliance.h"
#include "app/constant/whole/Guide.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/alliance/AllianceWidgets.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "app/widgets/list/UIListViewItem.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace pay = WholeDefine::alliancePayType;

namespace {
constexpr int64_t kWelfareTaskType = 600;  // the activeness tasks among the alliance's
// Marks the bobbing of the full reward button; the action is looked up by this tag both to stop it
// and to see whether it runs already.
constexpr int kWelfareBobTag = 0x7061;
// The effect's name without its ending: ".json" is added where the file is looked for and where
// its data is released.
constexpr const char* kWelfareEffect = "jiangli";
constexpr const char* kWelfareStill = "jiangli_still.png";
const plat::Color kWelfareWhite{255, 255, 255};
const plat::Color kWelfareGold{255, 214, 102};

// The label is entered in the store under its name, which is how later code finds it again, so a
// name must be used once in a store.
plat::Label* welfareLabel(plat::Node& parent, WidgetStore& widgets, const std::string& name, const std::string& text,
                          float size, plat::Vec2 at, plat::Vec2 anchor = {0.5f, 0.5f},
                          plat::Color color = kWelfareWhite) {
    auto* l = alliancewidgets::label(parent, widgets, name, size, color, at, anchor);
    l->setString(text);
    return l;
}

// Scaled down to fit the width when wider.
void fitWelfareWidth(plat::Node& node, float width) {
    // A name 176 wide with a limit of 132 gets the scale 132 / 176 = 0.75. A narrower node is not
    // enlarged.
    const float w = node.getContentSize().width;
    if (w > width) node.setScale(width / w);
}
}  // namespace

// ---- lookups ----

namespace alliancewelfare {

// The steps of a kind's bar. The callers take the last entry as the full mark, so the table has to
// list them in rising order. Kinds without a bar, such as the full reward, get the shared empty
// list; it is static because the function returns a reference.
const std::vector<int64_t>& thresholds(int64_t kind) {
    static const std::vector<int64_t> none;
    if (kind == pay::payattend_type) return AllianceLT::GetLoginMemberList();
    if (kind == pay::payActivety_type) return AllianceLT::GetActivityPointList();
    if (kind == pay::paySience_type) return AllianceLT::GetAllianceLoyalPointList();
    return none;
}

// The progress that is measured against thresholds of the same kind: members, activity points or
// loyalty points. Other kinds give 0, which draws an empty bar.
int64_t countOf(int64_t kind) {
    const auto& m = mgr<AllianceExtMgr>();
    if (kind == pay::payattend_type) return m.GetmenberCount();
    if (kind == pay::payActivety_type) return m.getAlliancePayPoint();
    if (kind == pay::paySience_type) return m.getAllianceloyalPoint();
    return 0;
}

// Returns the manager's own list by reference, not a copy, so a caller sees the state at the time
// of the call and should ask again after an event. An entry's index is the threshold it belongs
// to.
const std::vector<AllianceExtMgr::WelfareReward>& rewardsOf(int64_t kind) {
    static const std::vector<AllianceExtMgr::WelfareReward> none;
    const auto& m = mgr<AllianceExtMgr>();
    if (kind == pay::payattend_type) return m.getLoginRewadList();
    if (kind == pay::payActivety_type) return m.getAllianceActivityRewadList();
    if (kind == pay::paySience_type) return m.getAllianceloyalRewardList();
    return none;
}

long long unclaimed(const std::vector<AllianceExtMgr::WelfareReward>& list) {
    return std::count_if(list.begin(), list.end(), [](const auto& e) { return !e.isGet; });
}

// The goods and amounts of one reward. For the three bar kinds index is the threshold, while the
// full reward is asked for with 1. A kind or index without a table entry gives no rows, and the
// window then shows its head row alone.
std::vector<std::pair<int64_t, int64_t>> rewardRows(int64_t kind, int64_t index) {
    std::optional<AllianceLT::Pairs> got;
    if (kind == pay::payattend_type)
        got = AllianceLT::GetLoginRewad(index);
    else if (kind == pay::payActivety_type)
        got = AllianceLT::GetActivityRewardList(index);
    else if (kind == pay::paySience_type)
        got = AllianceLT::GetAllianceLoyalRewardList(index);
    else if (kind == pay::payFullReward_type)
        got = AllianceLT::GetFullRewardList(index);
    std::vector<std::pair<int64_t, int64_t>> rows;
    if (got)
        for (const auto& kv : *got) rows.emplace_back(kv.key, int64_t(kv.value));
    return rows;
}

// Task 64005 gives the guide 5 after op_alliancePay_64000. This holds as long as the guide ids run
// without a gap; a task outside 64000 to 64019 gives nothing, so that the sum can't hit a foreign
// guide.
std::optional<int64_t> taskGuide(int64_t taskID) {
    constexpr int64_t first = 64000, last = 64019;
    if (taskID < first || taskID > last) return std::nullopt;
    // The guides of the twenty tasks are numbered in the tasks' order.
    return WholeDefine::guideID::op_alliancePay_64000 + (taskID - first);
}

std::string loyaltyCounter(int64_t count, int64_t last) {
    return i18nText("pay_lab_sience", {{"count", functionCommon::convertSousandToK(double(count))}}) + "/" +
           functionCommon::convertSousandToK(double(last));
}

}  // namespace alliancewelfare

// ---- the stage bar ----

std::shared_ptr<AllianceAttendCell> AllianceAttendCell::create(int64_t rewardType) {
    return plat::makeNode<AllianceAttendCell>(rewardType);
}

// Builds the bar for one kind: every threshold gets a number below, a tick on the bar and a gift
// button above, all at the same x. The effects come after the loop, because setEffects looks for
// the buttons in gifts_.
void AllianceAttendCell::init(int64_t rewardType) {
    kind_ = rewardType;
    setName("AllianceAttendCell");
    setContentSize({kWidth, kHeight});
    const float left = (kWidth - kBarLength) / 2;
    const float barY = 60;
    description_ = welfareLabel(*this, widgets_, "lab_des", "", 22, {kWidth / 2, kHeight - 20});
    LoadingBarParam param;
    param.text = "";
    param.size = plat::Size{kBarLength, 24};
    bar_ = LoadingBarBase::create(param);
    bar_->setName("bar_stage");
    bar_->setAnchorPoint({0, 0.5f});
    bar_->setPosition(left, barY);
    addChild(bar_, 1);
    const auto& marks = alliancewelfare::thresholds(kind_);
    const int64_t last = marks.empty() ? 0 : marks.back();
    for (int64_t t : marks) {
        // A mark stands at its share of the last threshold: 50 of 200 is a quarter of the bar's
        // length. When the last threshold is 0 the marks stay at the left end, which avoids
        // dividing by zero.
        const float x = left + (last > 0 ? kBarLength * float(t) / float(last) : 0);
        const std::string suffix = std::to_string(t);
        welfareLabel(*this, widgets_, "lab_mark_" + suffix, std::to_string(t), 20, {x, barY - 28});
        auto tick = WindowParts::stretched("#common_line.png", {3, 28});
        tick->setName("img_tick_" + suffix);
        tick->setPosition(x, barY);
        addChild(tick, 2);
        auto gift = UIPushButton::create("icon_info.png");
        gift->setName("btn_gift_" + suffix);
        // The gift lets touches through to what lies beneath it, so a drag that starts on it is
        // not kept from the list a section stands in.
        gift->setSwallowTouches(false);
        gift->setButtonSize(56, 56);
        gift->setPosition(x, barY + 44);
        functionCommon::registerButtonEvent(
            gift.get(), plat::weakly(this, [t](AllianceAttendCell& s, UIButton&) { s.openStage(t); }));
        // The layers are bar 1, ticks and glows 2, gifts 3, so a glow shows behind its button and
        // does not cover it.
        addChild(gift, 3);
        widgets_.put(gift->getName(), *gift);
        // Keyed by threshold, the same number a reward entry carries as its index; that is how
        // setEffects finds the button for an entry.
        gifts_[t] = gift.get();
    }
    const int64_t count = alliancewelfare::countOf(kind_);
    writeDescription(count);
    setEffects(alliancewelfare::rewardsOf(kind_));
    setFill(count);
    payListener_ = mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AlliancePayBack>(
        plat::weakly(this, [](AllianceAttendCell& s, const AllianceExtMgr::AlliancePayBack& e) {
            // New welfare data (no code) redraws the bar; a claim's answer
            // drops the effect of the stage claimed.
            if (!e.isCanGet)
                return s.outSideRefresh(alliancewelfare::countOf(s.kind_), alliancewelfare::rewardsOf(s.kind_));
            // The code of the answer is not looked at. What decides is whether the manager's list
            // now marks the tapped stage as collected, so a refused claim keeps its glow.
            // lastTapped_ stays set afterwards; a later answer checks the same stage again, and
            // removeEffect does nothing when the glow is gone.
            if (!s.lastTapped_) return;
            for (const auto& e : alliancewelfare::rewardsOf(s.kind_))
                if (e.index == *s.lastTapped_ && e.isGet) s.removeEffect(e.index);
        }));
}

// Of the three texts just the activity one holds the count, which is why outSideRefresh rewrites
// that kind alone.
void AllianceAttendCell::writeDescription(int64_t count) {
    if (kind_ == pay::payActivety_type)
        description_->setString(i18nText("alliance_activity_point", {{"count", std::to_string(count)}}));
    else if (kind_ == pay::payattend_type)
        description_->setString(i18nText("alliance_login_content"));
    else if (kind_ == pay::paySience_type)
        description_->setString(i18nText("alliance_pay_contribute"));
    fitWelfareWidth(*description_, kWidth - 20);
}

void AllianceAttendCell::setFill(int64_t count) {
    const auto& marks = alliancewelfare::thresholds(kind_);
    const int64_t last = marks.empty() ? 0 : marks.back();
    // The count is held between 0 and the last threshold: with 200 as the last, 50 fills 25
    // percent, while 250 is lowered to 200 and fills 100. Without thresholds last is 0, and the
    // percentage is set to 0 without dividing.
    const int64_t lowered = std::min(std::max<int64_t>(count, 0), last);
    percent_ = last > 0 ? double(lowered) * 100.0 / double(last) : 0;
    bar_->setLBPercent(percent_);
}

void AllianceAttendCell::removeEffect(int64_t threshold) {
    auto it = effects_.find(threshold);
    if (it == effects_.end()) return;
    // effects_ holds weak references, as the glow belongs to the node tree. A glow that has gone
    // some other way is just struck from the map.
    if (auto e = it->second.lock()) e->removeFromParent();
    effects_.erase(it);
}

// Lights the stages whose entry is not collected yet. The count is not compared here: being in the
// list with isGet false is what makes a stage glow. Collected entries are passed over, and taking
// their glow away is the task of removeEffect.
void AllianceAttendCell::setEffects(const std::vector<AllianceExtMgr::WelfareReward>& list) {
    for (const auto& e : list) {
        if (e.isGet) continue;
        auto gift = gifts_.find(e.index);
        // An entry whose index matches no threshold of the bar has no button to stand behind and
        // is skipped.
        if (gift == gifts_.end()) continue;
        // The old glow goes first, so calling this again with the same list renews the glows
        // instead of stacking them.
        removeEffect(e.index);
        // Without the effect's file (this build ships none) a still glow
        // marks the stage.
        plat::Node::Ptr glow;
        if (plat::FileUtils::shared().isFileExist(std::string(kWelfareEffect) + ".json"))
            glow = functionCommon::createArmature(kWelfareEffect, "Animation1");
        else
            glow = plat::Sprite::create(kWelfareStill, {62, 62});
        if (!glow) continue;
        glow->setName("effect_" + std::to_string(e.index));
        glow->setPosition(gift->second->getPosition());
        addChild(glow, 2);
        effects_[e.index] = glow;
    }
}

// Brings an existing bar up to date without building it again. An empty reward list leaves the
// glows as they are, while the text and the fill still follow the count.
void AllianceAttendCell::outSideRefresh(int64_t count, const std::vector<AllianceExtMgr::WelfareReward>& rewardList) {
    if (kind_ == pay::payActivety_type) writeDescription(count);
    if (!rewardList.empty()) setEffects(rewardList);
    setFill(count);
}

std::vector<int64_t> AllianceAttendCell::glowing() const {
    std::vector<int64_t> out;
    for (const auto& [t, e] : effects_)
        if (!e.expired()) out.push_back(t);
    return out;
}

plat::Node* AllianceAttendCell::gift(int64_t threshold) const {
    auto it = gifts_.find(threshold);
    return it == gifts_.end() ? nullptr : it->second;
}

void AllianceAttendCell::openStage(int64_t threshold) {
    // Noted before the window opens, so that the listener in init knows which stage a later claim
    // answer may concern.
    lastTapped_ = threshold;
    auto window = AllianceGetRewardWindow::create(i18nText("get_reward"));
    window->addRewardCell(threshold, kind_);
    functionCommon::addWidgetToCurWindow(window, functionCommon::PopupZ::kWindow);
}

void AllianceAttendCell::onCleanup() {
    payListener_.cancel();
    // The glows leave before the effect's shared data is released, so that none of this bar's
    // glows is still on show without it. The release is asked for whether the effect or the still
    // picture was used.
    for (auto& [t, e] : effects_)
        if (auto glow = e.lock()) glow->removeFromParent();
    effects_.clear();
    plat::ArmatureDataManager::shared().removeArmatureFileInfo(std::string(kWelfareEffect) + ".json");
    plat::Node::onCleanup();
}

// ---- one bar in a panel ----

std::shared_ptr<AllianceContributeLayer> AllianceContributeLayer::create(int64_t getType) {
    return plat::makeNode<AllianceContributeLayer>(getType);
}

void AllianceContributeLayer::init(int64_t getType) {
    setName("AllianceContributeLayer");
    auto bar = AllianceAttendCell::create(getType);
    bar_ = bar.get();
    // The layer takes the bar's size, since the section that holds it measures its panel by the
    // content size.
    setContentSize(bar->getContentSize());
    addChild(bar);
}

// ---- one activeness task ----

std::shared_ptr<AllianceActivityCell> AllianceActivityCell::create(const TaskCmd::AllianceActivenessTask& data) {
    return plat::makeNode<AllianceActivityCell>(data);
}

void AllianceActivityCell::init(const TaskCmd::AllianceActivenessTask& data) {
    data_ = data;
    setName("AllianceActivityCell");
    setContentSize({kWidth, kHeight});
    const int64_t id = data_.task.TaskID;
    // A task without a table entry gets 0, which full() reads as having no limit: such a cell does
    // not turn grey and shows "/0" after its count.
    most_ = int64_t(TaskLT::GetAllianceActivenessMaxCount(id).value_or(0));
    // The reward text is "372=0=N": N points a completion.
    if (auto reward = TaskLT::GetAllianceActivenessReward(id)) {
        // The number after the last '=' counts: "372=0=15" is cut at the second sign and gives 15.
        // A text without the sign gives 0 points. std::stoll throws when no number follows or when
        // it is too large, and the cell then logs the text and goes on with 0 instead of failing
        // to open.
        const auto cut = reward->rfind('=');
        try {
            points_ = cut == std::string::npos ? 0 : std::stoll(reward->substr(cut + 1));
        } catch (const std::exception&) {
            plat::logErrorf("AllianceActivityCell: task {} has the reward text '{}'", id, *reward);
            points_ = 0;
        }
    }
    auto bg = WindowParts::stretched("#alliance_activity_bk.png", {kWidth - 6, kHeight - 6});
    bg->setName("img_bg");
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, 0);
    background_ = bg.get();
    auto* name = welfareLabel(*this, widgets_, "lab_name", DescriptionLT::GetName(id), 20, {kWidth / 2, kHeight - 22});
    fitWelfareWidth(*name, 132);
    auto icon = plat::ui::ImageView::create(DescriptionLT::GetIcon(id).value_or("na.png"));
    icon->setName("img_icon");
    const float h = icon->getContentSize().height;
    if (h > 200) icon->setScale(200 / h);
    // Decides the final size: the picture ends up at most 110 high. One of 220 gets the scale 0.5,
    // one of 90 stays as it is.
    if (icon->getContentSize().height * icon->getScale() > 110) icon->setScale(110 / icon->getContentSize().height);
    icon->setPosition(kWidth / 2, kHeight - 100);
    addChild(icon, 1);
    welfareLabel(*this, widgets_, "lab_points", "", 20, {kWidth / 2, 80}, {0.5f, 0.5f}, kWelfareGold);
    welfareLabel(*this, widgets_, "lab_count", "", 20, {kWidth / 2, 56});
    auto* b = alliancewidgets::button(*this, widgets_, "btn_check", i18nText("btn_title_goto"), {kWidth / 2, 24});
    b->setButtonSize(150, 44);
    b->fitButtonLabels(140);
    functionCommon::bindButton(b, this, &AllianceActivityCell::btnCheck);
    // The points and count labels were made empty above; this first call fills them and sets the
    // ground and the button for a task that is already complete.
    refresh(data_.curCompleteCount);
}

bool AllianceActivityCell::full() const { return most_ > 0 && data_.curCompleteCount >= most_; }

UIPushButton* AllianceActivityCell::button() const { return widgets_.get<UIPushButton>("btn_check"); }

// Writes the whole state from one number, so it can be called with a lower count too, and the cell
// then leaves its grey state. With 15 points a completion and 3 of 5 done it shows "+45" and
// "3/5".
void AllianceActivityCell::refresh(int64_t curCompleteCount) {
    data_.curCompleteCount = curCompleteCount;
    widgets_.require<plat::Label>("lab_points").setString("+" + std::to_string(curCompleteCount * points_));
    widgets_.require<plat::Label>("lab_count")
        .setString(std::to_string(curCompleteCount) + "/" + std::to_string(most_));
    const bool done = full();
    // The grey ground is made when the task is first seen complete and kept from then on; later
    // calls just switch between the two grounds. It takes its size and place from background_,
    // which therefore has to exist already.
    if (done && !grey_) {
        // A grey copy of the ground, stretched as the ground is: a filtered
        // copy of the picture kept the picture's own small size and showed
        // as a stray grey tab under the icon.
        auto grey = WindowParts::stretched("#alliance_activity_bk.png", background_->getContentSize());
        if (auto* picture = grey->imageSprite()) picture->setGray(true);
        grey->setName("img_bg_grey");
        grey->setPosition(background_->getPosition());
        addChild(grey, 0);
        grey_ = grey.get();
    }
    background_->setVisible(!done);
    if (grey_) grey_->setVisible(done);
    if (auto* b = button()) b->setButtonEnabled(!done);
}

void AllianceActivityCell::btnCheck() {
    const int64_t id = data_.task.TaskID;
    SimpleTipWindow::Param p;
    p.title = DescriptionLT::GetName(id);
    p.content = DescriptionLT::GetDes(id).value_or("");
    p.btnTitle = i18nText("btn_title_goto");
    p.isAllianceActivityNeed = true;
    p.taskID = id;
    p.curCompleteCount = data_.curCompleteCount;
    // The id is captured by value and the cell is not, so the callback works even when the cell
    // has gone by the time the player presses. A task without a guide still leads back to the main
    // screen.
    p.callback = [id] {
        if (auto guide = alliancewelfare::taskGuide(id))
            mgr<GuideMgr>().StartTriggerGuide(*guide);
        else
            plat::logInfof("AllianceActivityCell: task {} has no guide", id);
        if (auto stack = gNavigationController()) stack->popToRootViewControllerAnimated(true);
    };
    functionCommon::addWidgetToCurWindow(SimpleTipWindow::create(std::move(p)), functionCommon::PopupZ::kWindow);
}

// ---- the activeness panel ----

std::shared_ptr<AllianceActivityLayer> AllianceActivityLayer::create(int64_t getType, bool isMain, float mainHeight) {
    return plat::makeNode<AllianceActivityLayer>(getType, isMain, mainHeight);
}

void AllianceActivityLayer::init(int64_t getType, bool isMain, float mainHeight) {
    setName("AllianceActivityLayer");
    isMain_ = isMain;
    getType_ = getType;
    mainHeight_ = mainHeight;
    // Laid out before the listeners are set, as they reach for bar_ and cells_, which lay()
    // creates.
    lay();
    taskListener_ = mgr<TaskMgr>().addEventListener<TaskMgr::UpdateAllianceActivity>(
        plat::weakly(this, [](AllianceActivityLayer& s) {
            // The event names no task, so the whole list is compared by id with the cells placed
            // so far.
            for (const auto& entry : mgr<TaskMgr>().getAllianceTaskList())
                for (auto* cell : s.cells_)
                    if (cell->taskID() == entry.task.TaskID) cell->refresh(entry.curCompleteCount);
        }));
    // A panel opened before the list was answered lays its grid from the
    // answer; in main mode its size stays the screen's, so it lays it anew.
    listListener_ = mgr<TaskMgr>().addModuleEventListener<TaskMgr::AllianceTaskListChanged>(
        plat::weakly(this, [](AllianceActivityLayer& s) {
            // Laying anew is limited to a panel that had no tasks at all; one that already shows
            // its grid keeps it, and its cells are updated by the listener above.
            if (s.isMain_ && s.tasks_.empty()) s.lay();
        }));
    pointListener_ = mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AllianceActivityPointUpdate>(
        plat::weakly(this, [](AllianceActivityLayer& s) {
            const auto& m = mgr<AllianceExtMgr>();
            // bar_ is read through the panel at the time of the event, because lay() may have
            // replaced the bar since the listener was set.
            s.bar_->outSideRefresh(m.getAlliancePayPoint(), m.getAllianceActivityRewadList());
        }));
}

void AllianceActivityLayer::lay() {
    // The timer stops first, since placeNext would otherwise add cells to a grid that is being
    // taken away. cells_ holds plain pointers to the removed children and must be emptied along
    // with them.
    timer_.cancel();
    removeAllChildren();
    cells_.clear();
    list_.reset();
    next_ = 0;
    const int64_t getType = getType_;
    const float mainHeight = mainHeight_;
    tasks_ = mgr<TaskMgr>().getAllianceTaskList();
    // Rounds up to whole rows: if there were 3 columns, 7 tasks would give (7 + 2) / 3 = 3 rows.
    rows_ = (tasks_.size() + kColumns - 1) / kColumns;
    auto bar = AllianceAttendCell::create(getType);
    bar_ = bar.get();
    const float width = AllianceAttendCell::kWidth;
    const float gridHeight = float(rows_) * AllianceActivityCell::kHeight + 20;
    const float barHeight = AllianceAttendCell::kHeight;
    float listHeight = gridHeight;
    // In main mode the panel is given its full height and the grid takes what the bar leaves, not
    // less than 0. Otherwise the panel grows to the height of its whole grid.
    if (isMain_) listHeight = std::max(0.f, mainHeight - barHeight);
    const float total = barHeight + listHeight;
    setContentSize({width, total});
    bar->setPosition(0, total - barHeight);
    addChild(bar, 2);
    auto frame = WindowParts::stretched("#alliance_pay_bk.png", {width, std::max(listHeight, 10.f)});
    frame->setName("img_grid_bk");
    frame->setPosition(width / 2, listHeight / 2);
    addChild(frame, 0);
    auto grid = plat::Node::create();
    grid->setName("grid_tasks");
    grid->setContentSize({width, gridHeight});
    grid_ = grid.get();
    // The 20 points added to the grid's height are split evenly: the first row starts 10 below the
    // top and the last one ends 10 above the bottom.
    gridTop_ = gridHeight - 10;
    // On its own screen the grid scrolls in a list made here. Inside a welfare section it is a
    // plain child, as the section already stands in that screen's list.
    if (isMain_) {
        factory::ListParams params;
        params.viewRect = plat::Rect(0, 0, width, listHeight);
        list_ = factory::newListView(params);
        list_->setName("list_tasks");
        list_->insertCustomItem(grid);
        list_->reload();
        addChild(list_, 1);
    } else {
        addChild(grid, 1);
    }
    // The cells are not made at once but one at each tick, which spreads the cost of a long list
    // over several frames. Without tasks no timer is started.
    if (!tasks_.empty()) timer_ = schedule([this](double) { placeNext(); }, kCellPeriod);
}

// Gives the lower left corner of a cell, centred within its column. If there were 3 columns, index
// 4 would be column 1 of row 1, the middle of the second row. The row + 1 is there because the
// corner is at the cell's bottom while gridTop_ is the upper edge of the first row.
plat::Vec2 AllianceActivityLayer::cellPlace(size_t index) const {
    const float column = float(index % kColumns), row = float(index / kColumns);
    const float step = AllianceAttendCell::kWidth / kColumns;
    return {step * column + (step - AllianceActivityCell::kWidth) / 2,
            gridTop_ - (row + 1) * AllianceActivityCell::kHeight};
}

void AllianceActivityLayer::placeNext() {
    // One task a tick; tasks of other kinds are skipped in the same tick.
    while (next_ < tasks_.size() && tasks_[next_].task.taskType != kWelfareTaskType) ++next_;
    if (next_ < tasks_.size()) {
        auto cell = AllianceActivityCell::create(tasks_[next_]);
        // The place follows the number of cells made, not the task's position in the list, so
        // skipped tasks leave no hole. With the kinds 600, other, 600 the second tick passes over
        // the middle task and puts the third into slot 1.
        cell->setPosition(cellPlace(cells_.size()));
        grid_->addChild(cell);
        cells_.push_back(cell.get());
        ++next_;
    }
    // Checked in the same tick that used up the list, so no empty tick follows. This also ends the
    // timer when the remaining tasks were all of other kinds.
    if (next_ >= tasks_.size()) timer_.cancel();
}

void AllianceActivityLayer::onCleanup() {
    timer_.cancel();
    taskListener_.cancel();
    listListener_.cancel();
    pointListener_.cancel();
    plat::Node::onCleanup();
}

// ---- the claim window ----

std::shared_ptr<AllianceGetRewardWindow> AllianceGetRewardWindow::create(const std::string& title) {
    return plat::makeNode<AllianceGetRewardWindow>(title);
}

UIPushButton* AllianceGetRewardWindow::getButton() const { return widgets_.get<UIPushButton>("btn_get"); }

void AllianceGetRewardWindow::init(const std::string& title) {
    initWindow({title, std::string("Medium"), std::nullopt, true});
    setName("AllianceGetRewardWindow");
    auto* view = contentView();
    const auto size = getViewSize();
    factory::ListParams params;
    params.viewRect = plat::Rect((size.width - 550) / 2, 90, 550, 321);
    list_ = factory::newListView(params);
    list_->setName("list_rewards");
    view->addChild(list_, 1);
    auto* b = alliancewidgets::button(*view, widgets_, "btn_get", i18nText("get_reward"), {size.width / 2, 45});
    // Nothing can be claimed until addRewardCell has told the window which reward it is for;
    // setButton then decides.
    b->setButtonEnabled(false);
    functionCommon::bindButton(b, this, &AllianceGetRewardWindow::btnGetCheck);
    // Only the answer to this window's own claim closes it: the welfare data
    // and other windows' claims answer with the same event.
    payListener_ = mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AlliancePayBack>(
        plat::weakly(this, [](AllianceGetRewardWindow& w, const AllianceExtMgr::AlliancePayBack& e) {
            if (!w.waiting_ || !e.isCanGet) return;
            // The code's value is not examined: a refused claim closes the window just as a
            // granted one does.
            w.waiting_ = false;
            w.setButton();
            w.closeWindow();
        }));
}

// Has to be called after create, since it gives the window its reward. Rows are appended without
// clearing the list, so a second call would add a second head row below the first.
void AllianceGetRewardWindow::addRewardCell(int64_t index, int64_t rewardType) {
    index_ = index;
    kind_ = rewardType;
    auto row = [this](const std::string& name, const std::string& left, const std::string& right, bool plain) {
        auto node = plat::Node::create();
        node->setName(name);
        node->setContentSize({550, 50});
        if (!plain) {
            auto bg = WindowParts::stretched("#common_bk_1.png", {550, 48});
            bg->setPosition(275, 25);
            node->addChild(bg, 0);
        }
        const bool arab = functionCommon::isArabLanguageVersion();
        // Each row has a store of its own, because the same two label names come back in every
        // row. The labels outlive the store as children of the row's node.
        WidgetStore local{"AllianceGetRewardWindow.row"};
        // In Arabic the two columns change sides: the name ends at 520 and the amount starts at
        // 30, with the anchors turned to match.
        welfareLabel(*node, local, "lab_name", left, 22, {arab ? 520.f : 30.f, 25}, {arab ? 1.f : 0.f, 0.5f});
        welfareLabel(*node, local, "lab_count", right, 22, {arab ? 30.f : 520.f, 25}, {arab ? 0.f : 1.f, 0.5f});
        list_->insertCustomItem(node);
    };
    row("row_head", i18nText("activity_reward_title"), i18nText("mail_resourcecount"), false);
    rewardRows_ = 0;
    for (const auto& [goods, amount] : alliancewelfare::rewardRows(kind_, index_)) {
        // The first, third, fifth ... rows stand without a background.
        row("row_reward_" + std::to_string(rewardRows_ + 1), DescriptionLT::GetName(goods), std::to_string(amount),
            rewardRows_ % 2 == 0);
        ++rewardRows_;
    }
    list_->reload();
    // Comes last, as it reads the index and the kind stored at the top.
    setButton();
}

// Starts from a disabled button with the plain caption and changes that just for a known state, so
// an unknown one can't be claimed. For the full reward 0 means claimable and 1 collected. For the
// other kinds the entry with this window's index decides, and without such an entry the button
// stays disabled.
void AllianceGetRewardWindow::setButton() {
    auto* b = getButton();
    b->setButtonEnabled(false);
    b->setButtonLabelString(i18nText("get_reward"));
    if (kind_ == pay::payFullReward_type) {
        const int64_t state = mgr<AllianceExtMgr>().getAllianceFullReaward();
        if (state == 0) b->setButtonEnabled(true);
        if (state == 1) b->setButtonLabelString(i18nText("tip_repeat_get"));
    } else {
        for (const auto& e : alliancewelfare::rewardsOf(kind_)) {
            if (e.index != index_) continue;
            if (e.isGet)
                b->setButtonLabelString(i18nText("tip_repeat_get"));
            else
                b->setButtonEnabled(true);
            break;
        }
    }
    // The captions differ in length, so the fitting is repeated after the text has been settled.
    b->fitButtonLabels(180);
}

void AllianceGetRewardWindow::btnGetCheck() {
    if (waiting_) return;
    // One claim a window: the button holds until the answer closes it.
    waiting_ = true;
    getButton()->setButtonEnabled(false);
    WaitingView::startWaiting(getButton());
    mgr<AllianceExtMgr>().GetAlliancePayReward(index_, kind_);
}

void AllianceGetRewardWindow::onCleanup() {
    payListener_.cancel();
    WindowBase::onCleanup();
}

// ---- the activity screen ----

std::shared_ptr<MainActivityLayer> MainActivityLayer::create() { return plat::makeNode<MainActivityLayer>(); }

void MainActivityLayer::translateWidget() { setTitle(i18nText("main_activity_title")); }

void MainActivityLayer::init() {
    setName("MainActivityLayer");
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    const float top = win.height - look::kTitleBarHeight;
    // As the welfare screen does: the list is asked for, the panel lays
    // its grid from the answer when it was not held yet.
    mgr<TaskMgr>().getAllanceTaskList();
    // The panel has just been laid out by create, so its size can be used for the placing below.
    // In main mode it keeps this height whatever number of tasks arrives.
    auto panel = AllianceActivityLayer::create(pay::payActivety_type, true, win.height - 300);
    panel_ = panel.get();
    panel->setPosition((win.width - panel->getContentSize().width) / 2, top - panel->getContentSize().height - 10);
    addChild(panel, 1);
    translateWidget();
}

// ---- one section of the welfare screen ----

std::shared_ptr<AlliancePaycell> AlliancePaycell::create(const std::string& titleName, int64_t type,
                                                         std::function<void()> callback) {
    return plat::makeNode<AlliancePaycell>(titleName, type, std::move(callback));
}

// A section starts closed, as a head without a panel. The row and the arrow both lead to toggle,
// so either can be tapped. relayout and recountBadge work on head_ and must come after the head is
// made.
void AlliancePaycell::init(const std::string& titleName, int64_t type, std::function<void()> callback) {
    kind_ = type;
    callback_ = std::move(callback);
    setName("AlliancePaycell");
    const auto head = alliancewidgets::sectionHead(*this, kWidth, kHeadHeight, i18nText(titleName), kWelfareGold);
    head_ = head.head;
    row_ = head.row;
    arrow_ = head.arrow;
    functionCommon::bindButton(head.row, this, &AlliancePaycell::toggle);
    functionCommon::bindButton(head.arrow, this, &AlliancePaycell::toggle);
    relayout();
    recountBadge();
    payListener_ = mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AlliancePayBack>(
        plat::weakly(this, [](AlliancePaycell& s) { s.recountBadge(); }));
}

// Counts the kind's entries that are not collected. Called for each AlliancePayBack, whether it
// brings new data or answers a claim, so the badge stays right while the section is closed.
void AlliancePaycell::recountBadge() {
    badge_.setCount(
        *head_, alliancewelfare::unclaimed(alliancewelfare::rewardsOf(kind_)),
        [](BadgeLayer& b, plat::Node& holder) {
            // At the head's top right, 10 points below its top and 5 before
            // the arrow: by its centre on the corner it stood past the
            // section's edges, and on the arrow it hid it. The Arabic head is
            // turned, its arrow at the left: the badge turns with it.
            const float width = holder.getContentSize().width;
            // With a head 600 wide and an arrow 30 wide centred at 570, fromEnd is 30 and the
            // badge's right edge is at 600 - 30 - 15 - 5 = 550. In Arabic the arrow is centred at
            // 30, which gives the same 30 and 550, and the last call then turns the place over.
            // Without an arrow it ends 10 before the edge.
            float right = width - 10;
            if (const plat::Node* arrow = holder.getChildByName("btn_arrow")) {
                const float fromEnd =
                    functionCommon::isArabLanguageVersion() ? arrow->getPositionX() : width - arrow->getPositionX();
                right = width - fromEnd - arrow->getContentSize().width / 2 - 5;
            }
            b.setAnchorPoint({1, 1});
            b.setPosition(right, holder.getContentSize().height - 10);
            functionCommon::setAraVersionbPosition({{&b, mirrorkind::mAnchor}});
        },
        5);
}

// The origin is at the bottom, so the panel sits at 0 and the head is lifted by the panel's
// height. Closed, that height is 0 and the section is as high as its head.
void AlliancePaycell::relayout() {
    const float panelHeight = panel_ ? panel_->getContentSize().height : 0;
    setContentSize({kWidth, kHeadHeight + panelHeight});
    head_->setPosition(0, panelHeight);
    if (panel_) panel_->setPosition((kWidth - panel_->getContentSize().width) / 2, 0);
}

void AlliancePaycell::toggle() {
    const bool arab = functionCommon::isArabLanguageVersion();
    if (panel_) {
        panel_->removeFromParent();
        // Cleared at once, as relayout and the next tap both take a non-null pointer to mean an
        // open section.
        panel_ = nullptr;
        arrow_->setRotation(0);
    } else {
        // The panel is built afresh at each opening and so starts from the present counts. The
        // made pointer keeps it alive until addChild takes it over; panel_ itself does not own it.
        plat::Node::Ptr made;
        if (kind_ == pay::payattend_type)
            made = AllianceAttendCell::create(kind_);
        else if (kind_ == pay::payActivety_type)
            made = AllianceActivityLayer::create(kind_, false);
        else
            made = AllianceContributeLayer::create(kind_);
        panel_ = made.get();
        addChild(made, 1);
        arrow_->setRotation(arab ? 270 : 90);
    }
    relayout();
    // Comes after relayout, because the screen reads the section's new size in this call.
    if (callback_) callback_();
}

void AlliancePaycell::onCleanup() {
    payListener_.cancel();
    plat::Node::onCleanup();
}

// ---- the welfare screen ----

std::shared_ptr<AlliancePayLayer> AlliancePayLayer::create() { return plat::makeNode<AlliancePayLayer>(); }

void AlliancePayLayer::translateWidget() { setTitle(i18nText("Alliance_pay_title")); }

void AlliancePayLayer::init() {
    setName("AlliancePayLayer");
    mgr<TaskMgr>().getAllanceTaskList();
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    const bool arab = functionCommon::isArabLanguageVersion();
    const float top = win.height - look::kTitleBarHeight;
    WidgetStore local{"AlliancePayLayer"};
    auto* content = welfareLabel(*this, local, "lab_content", i18nText("Alliance_pay_content"), 22,
                                 {arab ? win.width - 20 : 20, top - 20}, {arab ? 1.f : 0.f, 1});
    content->setDimensions(420, 0);
    content->setAlignment(arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
    // The text has a fixed width of 420 and a free height, so it must be set up before it is
    // measured. The head takes at least 150: a text 40 high gives 130 and is raised to 150, one
    // 100 high gives 190.
    const float headBottom = top - std::max(150.f, content->getContentSize().height + 90);
    auto full = alliancewidgets::button(*this, local, "btn_full", i18nText("alliance_all_reward"),
                                        {arab ? 105.f : win.width - 105, top - 60});
    full->setButtonSize(190, 60);
    // A caption 220 wide gets the scale 176 / 220 = 0.8, which leaves 7 points free at either side
    // of the button.
    if (auto* caption = full->getButtonLabel(); caption && caption->getContentSize().width > 190)
        caption->setScale(176 / caption->getContentSize().width);
    functionCommon::bindButton(full, this, &AlliancePayLayer::btnFullCheck);
    full_ = full;
    // The resting height, noted before the bobbing can move the button; readFullState returns to
    // it.
    fullY_ = full->getPositionY();
    // The counters in a row, each 5 after the one before.
    const int64_t kinds[] = {pay::payattend_type, pay::payActivety_type, pay::paySience_type};
    for (int64_t k : kinds) {
        auto l = factory::newLabel("", 20, kWelfareWhite);
        l->setName("lab_counter_" + std::to_string(k));
        l->setAnchorPoint({arab ? 1.f : 0.f, 0.5f});
        addChild(l, 2);
        counters_[k] = l.get();
    }
    writeCounters();
    std::vector<std::shared_ptr<AlliancePaycell>> made;
    const char* titles[] = {"pay_attend", "pay_activity", "pay_sience"};
    for (size_t i = 0; i < 3; ++i) {
        // The section tells its new height; its list item follows.
        auto resized = plat::weakly(this, [i](AlliancePayLayer& screen) {
            // The section is found by its number when the callback runs. The size check covers a
            // call that would come before the section has been entered in sections_.
            if (i < screen.sections_.size()) screen.sectionResized(*screen.sections_[i]);
        });
        auto section = AlliancePaycell::create(titles[i], kinds[i], resized);
        // made owns the sections until the list takes them over; sections_ holds plain pointers
        // for later use.
        made.push_back(section);
        sections_.push_back(section.get());
    }
    factory::ListParams params;
    params.viewRect =
        plat::Rect((win.width - AlliancePaycell::kWidth) / 2, 0, AlliancePaycell::kWidth, headBottom - 10);
    list_ = factory::newListView(params);
    list_->setName("list_pay");
    for (auto& section : made) list_->insertCustomItem(section);
    list_->reload();
    addChild(list_, 1);
    payListener_ = mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AlliancePayBack>(
        plat::weakly(this, [](AlliancePayLayer& s, const AllianceExtMgr::AlliancePayBack& e) {
            // The counters follow new welfare data; the box follows both
            // the data and a successful claim.
            if (!e.isCanGet) s.writeCounters();
            if (!e.isCanGet || *e.isCanGet == 0) s.readFullState();
        }));
    pointListener_ = mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AllianceActivityPointUpdate>(
        plat::weakly(this, [](AlliancePayLayer& s) { s.writeActivityCounter(); }));
    // The row's height is set after the first writing of the counters, and the placing is then
    // done by hand once. From here on writeActivityCounter places them itself.
    counterRowY_ = headBottom + 25;
    placeCounters();
    readFullState();
    translateWidget();
}

// Walks the three kinds in a fixed order and moves on by each text's width plus 5. Widths of 100
// and 120 put the counters at 30, 135 and 260; in Arabic, on a screen 640 wide, they go leftwards
// from 610 to 505 and 380. A changed text shifts those after it, so this has to run after each
// rewrite.
void AlliancePayLayer::placeCounters() {
    const bool arab = functionCommon::isArabLanguageVersion();
    const float width = getContentSize().width;
    float at = arab ? width - 30 : 30;
    for (int64_t k : {pay::payattend_type, pay::payActivety_type, pay::paySience_type}) {
        auto* l = counters_[k];
        l->setPosition(at, counterRowY_);
        const float w = l->getContentSize().width + 5;
        at += arab ? -w : w;
    }
}

void AlliancePayLayer::writeCounters() {
    const auto& m = mgr<AllianceExtMgr>();
    auto last = [](int64_t k) {
        const auto& t = alliancewelfare::thresholds(k);
        return t.empty() ? int64_t(0) : t.back();
    };
    counters_[pay::payattend_type]->setString(
        i18nText("pay_lab_attend", {{"count", std::to_string(m.GetmenberCount())}}) + "/" +
        std::to_string(last(pay::payattend_type)));
    counters_[pay::paySience_type]->setString(
        alliancewelfare::loyaltyCounter(m.getAllianceloyalPoint(), last(pay::paySience_type)));
    // Kept at the end because it also places the row, and that needs the final widths of the other
    // two texts.
    writeActivityCounter();
}

void AlliancePayLayer::writeActivityCounter() {
    const auto& t = alliancewelfare::thresholds(pay::payActivety_type);
    counters_[pay::payActivety_type]->setString(
        i18nText("pay_lab_activity", {{"count", std::to_string(mgr<AllianceExtMgr>().getAlliancePayPoint())}}) + "/" +
        std::to_string(t.empty() ? 0 : t.back()));
    if (counterRowY_ > 0) placeCounters();
}

plat::Label* AlliancePayLayer::counter(int64_t kind) const {
    auto it = counters_.find(kind);
    return it == counters_.end() ? nullptr : it->second;
}

bool AlliancePayLayer::bobbing() const { return full_ && full_->getActionByTag(kWelfareBobTag) != nullptr; }

// Starts or stops the bobbing by the full reward's state, where 0 means it can be claimed.
// Stopping may catch the button in mid move, so it is set back to its resting height.
void AlliancePayLayer::readFullState() {
    const bool claimable = mgr<AllianceExtMgr>().getAllianceFullReaward() == 0;
    if (!claimable) {
        full_->stopActionByTag(kWelfareBobTag);
        full_->setPosition(full_->getPositionX(), fullY_);
        return;
    }
    // One bobbing at a time, from its own height, however often this is read.
    if (bobbing()) return;
    full_->setPosition(full_->getPositionX(), fullY_);
    // The way up and the way down are equal, so the button returns to fullY_ after each round and
    // does not wander.
    auto bob = plat::RepeatForever::create(plat::Sequence::create(std::vector<plat::FinitePtr>{
        plat::MoveBy::create(kBobSeconds, {0, kBobHeight}), plat::MoveBy::create(kBobSeconds, {0, -kBobHeight})}));
    bob->setTag(kWelfareBobTag);
    full_->runAction(bob);
}

void AlliancePayLayer::btnFullCheck() {
    auto window = AllianceGetRewardWindow::create(i18nText("get_reward"));
    // The full reward has no thresholds; 1 is the fixed index its reward rows and its claim are
    // asked for with.
    window->addRewardCell(1, pay::payFullReward_type);
    functionCommon::addWidgetToCurWindow(window, functionCommon::PopupZ::kWindow);
}

void AlliancePayLayer::sectionResized(AlliancePaycell& section) {
    // The list wraps an inserted section in an item, and that item's size is what has to follow
    // the section. A section that is not in a list yet has no such parent, and nothing happens.
    if (auto* item = dynamic_cast<UIListViewItem*>(section.getParent()))
        item->setItemSize(section.getContentSize().width, section.getContentSize().height);
}

void AlliancePayLayer::onCleanup() {
    payListener_.cancel();
    pointListener_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(mainActivityRegistration){
    "MainActivityLayer", ScreenKind::Screen, [](const plat::Record&) { return MainActivityLayer::create(); },
    ScreenOptions()};
// The hub's menu opens the welfare screen by this name. The name given to fills is the one init
// gives to the list, so the two have to be changed together.
const ScreenRegistration VARO_UNIQUE_NAME(allianceWelfareRegistration){
    "AlliancePayLayer", ScreenKind::Screen, [](const plat::Record&) { return AlliancePayLayer::create(); },
    ScreenOptions().fills("list_pay")};
}  // namespace

}  // namespace varo
