/*
 * Builds the speed-up screen of one queue and keeps it in step with that queue and the bag.
 * paramOf turns an opener's arguments into parameters, create stores them before init lays out the
 * bar and the list, and reloadAllItemCell plans the rows that a repeating timer then adds one by
 * one. Queue events either swap the shown time record through adopt or end the screen through
 * QueueFinish, while bag events refresh the rows or refill the list. Once closed_ is set, later
 * queue and bag events do nothing.
 */
#include "app/views/items/use/UseItemsController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/bars/TimeLoadingBarBase.h"
#include "app/models/general/BagMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/views/items/use/UseItemGoods.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {

// Gives nothing when the arguments are no object, the key is absent or its value is no number, so
// each caller chooses its own default.
std::optional<int64_t> numberArg(const plat::Record& args, const char* key) {
    if (!args.is_object() || !args.contains(key) || !args[key].is_number()) return std::nullopt;
    return args[key].get<int64_t>();
}

}  // namespace

// The category, queue type and timer fall back to 0, while the building and army ids stay empty,
// so that a missing id can be told from an id of 0. Arguments without timeID give timer 0 and a
// logged warning, and the lookup still runs with it.
UseItemsParam UseItemsController::paramOf(const plat::Record& args) {
    UseItemsParam p;
    p.cateid = numberArg(args, "cateid").value_or(0);
    p.title = screenArg(args, "title");
    p.ObjectID = numberArg(args, "ObjectID");
    p.PrivateID = numberArg(args, "PrivateID");
    p.armyID = numberArg(args, "armyID");
    const int64_t type = numberArg(args, "queueCate").value_or(0);
    const int64_t timeID = numberArg(args, "timeID").value_or(0);
    if (!numberArg(args, "timeID"))
        plat::logWarnf("UseItemsController: the arguments name no timer ({}); the bar shows an ended queue",
                       args.is_object() ? args.dump() : std::string("none"));
    // The screen points at the queue's own record here, not at a copy made for it.
    if (auto queue = QueueLogic::GetTimeQueue(type, timeID); queue && queue->timeInfo) {
        p.timeInfo = queue->timeInfo;
    } else {
        // A queue that has gone: the screen shows an ended bar.
        p.timeInfo = std::make_shared<TimeInfo>();
        p.timeInfo->timeID = timeID;
        p.timeInfo->queueCate = type;
    }
    return p;
}

std::shared_ptr<UseItemsController> UseItemsController::create(UseItemsParam param) {
    // The parameters have to be in place before init, which reads the title and the time record at
    // once. A null record is replaced by an empty one here and adopt ignores null, so the other
    // methods use param_.timeInfo without a check.
    return plat::makeNode<UseItemsController>(plat::beforeInit([&](UseItemsController& n) {
        n.param_ = std::move(param);
        if (!n.param_.timeInfo) n.param_.timeInfo = std::make_shared<TimeInfo>();
    }));
}

// The layout works upwards from the bottom edge. On a 640 by 960 screen barTop is 960 - 105 - 10 =
// 845, the bar sits at x 40 and y 815, and the list is 845 - 30 - 40 = 775 high. Starting at y 20,
// the list ends at 795, which leaves 20 points below the bar.
void UseItemsController::init() {
    setName(kScreenName);
    setTitle(param_.title.value_or(std::to_string(param_.cateid)));
    const plat::Size screen = plat::Director::shared().getWinSize();
    setContentSize(screen);
    TimeBarParam barParam;
    barParam.timeInfo = param_.timeInfo;
    barParam.size = plat::Size{kBarWidth, kBarHeight};
    bar_ = TimeLoadingBarBase::create(barParam);
    const float barTop = screen.height - kTopHeight - 10;
    bar_->setPosition((screen.width - kBarWidth) / 2, barTop - kBarHeight);
    bar_->addLBFinishEventListener(
        plat::weakly(this, [](UseItemsController& self, TimeLoadingBarBase&) { self.QueueFinish(); }));
    addChild(bar_, 1);
    // Held at 0 or more, since a very low screen would otherwise give the list a negative height.
    const float listHeight = std::max(0.0f, barTop - kBarHeight - 40);
    list_ = plat::ui::ListView::create({screen.width, listHeight});
    list_->setItemsMargin(4);
    list_->setGravity(plat::ui::ListView::Gravity::Center);
    list_->setPosition(0, 20);
    addChild(list_, 1);

    // Held for the call: the queue's end closes the screen.
    listening_ += mgr<TimeQueueMgr>().addModuleEventListener<TimeQueueMgr::QueueChanged>(
        plat::weakly(this, &UseItemsController::onQueueEvent));
    listening_ += mgr<BagMgr>().addModuleEventListener<BagMgr::GoodsChanged>([this] { onBagEvent(); });
    reloadAllItemCell();
}

// Can run again while an earlier fill is still going on, so it first stops the timer and resets
// the plan, the rows and next_ together. A leftover next_ would skip rows of the new plan.
void UseItemsController::reloadAllItemCell() {
    filling_.cancel();
    list_->removeAllItems();
    rows_.clear();
    planned_.clear();
    freeRow_.reset();
    next_ = 0;
    notForSale_ = UseItemGoods::GetItemsNotForSaleByCate(param_.cateid);
    const std::vector<int64_t> goods = UseItemGoods::GetItemsByCate(param_.cateid);
    // With neither items nor goods the list stays empty: no free row is made and no timer starts.
    if (notForSale_.empty() && goods.empty()) return;
    // The free row is made at once and goes into rows_ as well as freeRow_, so it is not part of
    // planned_. That is why plannedRows adds 1 for it.
    if (param_.timeInfo->queueCate == WholeDefine::QueueType::BuildingProQue) {
        UseItemCellParam free;
        free.kind = UseItemCellParam::Kind::Free;
        free.timeInfo = param_.timeInfo;
        free.ObjectID = param_.ObjectID;
        free.PrivateID = param_.PrivateID;
        freeRow_ = UseItemCell::create(free);
        list_->pushBackCustomItem(freeRow_);
        rows_.push_back(freeRow_);
    }
    auto plan = [&](UseItemCellParam::Kind kind, int64_t index) {
        UseItemCellParam p;
        p.kind = kind;
        p.index = index;
        p.timeInfo = param_.timeInfo;
        p.armyID = param_.armyID;
        planned_.push_back(std::move(p));
    };
    // The order of these two loops is the order on the screen: owned items first, then shop goods.
    for (int64_t item : notForSale_) plan(UseItemCellParam::Kind::NotForSale, item);
    for (int64_t shopID : goods) plan(UseItemCellParam::Kind::Shop, shopID);
    // One row is added per tick. With 12 planned rows and a period of 0.05 s the list is full
    // after about 0.6 s.
    filling_ = schedule([this](double) { addNextRow(); }, kFillPeriod);
}

// Adds the row at next_, and on the tick that adds the last one goes on to stop the timer and hand
// a button to the tutorial. Earlier ticks return in between, so the tutorial step is set once per
// fill.
void UseItemsController::addNextRow() {
    if (next_ < planned_.size()) {
        auto row = UseItemCell::create(planned_[next_++]);
        list_->pushBackCustomItem(row);
        rows_.push_back(row);
    }
    if (next_ < planned_.size()) return;
    filling_.cancel();
    // The first item row, free row not counted, is what the tutorial points at.
    const size_t first = freeRow_ ? 1 : 0;
    if (rows_.size() <= first + 1) return;
    UseItemCell* cell = rows_[first + 1].get();
    auto& guide = mgr<GuideMgr>();
    // The callback holds the cell weakly, because a refill can drop the row while the guide still
    // keeps the callback.
    guide.SetGuideWidget(WholeDefine::guideID::op_UserItem, kGuideStep, cell->button(),
                         plat::weakly(cell, [](UseItemCell& row, plat::Node& node) {
                             if (auto* button = dynamic_cast<plat::ui::Button*>(&node)) row.btnTap(*button);
                         }));
    guide.dispatchModuleEvent(GuideMgr::GuideFinished{WholeDefine::guideID::op_UserItem});
}

// Puts a newer record of the same queue in place of the old one, in the parameters, the bar and
// the rows made so far. A null record changes nothing.
void UseItemsController::adopt(std::shared_ptr<TimeInfo> record) {
    if (!record) return;
    param_.timeInfo = std::move(record);
    bar_->refreshView(param_.timeInfo);
    // A bar whose countdown has stopped does not run by itself again, so it is started when the
    // new record has time left. A running timer is left alone.
    if (param_.timeInfo->remaining > 0 && !bar_->isTimerRunning()) bar_->startTimer();
    if (freeRow_) freeRow_->setTimeInfo(param_.timeInfo);
    for (auto& row : rows_) row->setTimeInfo(param_.timeInfo);
}

// Handles two cases: an event that names this queue's timer, and any other march event while this
// queue is a march. With timer 31 shown, a REMOVE for 31 closes the screen, another operation on
// 31 fetches the record again, and an event for 32 is ignored unless both are marches.
void UseItemsController::onQueueEvent(const TimeQueueMgr::QueueChanged& event) {
    if (closed_) return;
    const int64_t type = event.queueType;
    const int64_t timeID = event.timeID;
    const int64_t mine = param_.timeInfo->timeID;
    // Timer id 0 stands for the march list as a whole, never for this queue.
    if (timeID != 0 && timeID == mine) {
        if (event.op == WholeDefine::OperateType::REMOVE) {
            QueueFinish();
            return;
        }
        if (auto queue = QueueLogic::GetTimeQueue(type, timeID)) adopt(queue->timeInfo);
        return;
    }
    // A march event may concern the whole list, so this march is looked up again by its own timer.
    // If it is no longer found, it counts as ended.
    if (param_.timeInfo->queueCate == WholeDefine::QueueType::MarchQue && type == WholeDefine::QueueType::MarchQue) {
        if (auto march = QueueLogic::GetTimeQueue(WholeDefine::QueueType::MarchQue, mine))
            adopt(march->timeInfo);
        else
            QueueFinish();
    }
}

void UseItemsController::onBagEvent() {
    if (closed_) return;
    // A not-for-sale item used up leaves the list.
    for (int64_t item : notForSale_) {
        // The return after the refill is needed: reloadAllItemCell assigns notForSale_ anew, which
        // would leave this loop running over replaced contents.
        if (mgr<BagMgr>().GetCountByOID(item) <= 0) {
            reloadAllItemCell();
            return;
        }
    }
    for (auto& row : rows_) row->refreshNum();
}

// Reached from the bar's finish listener as well as from queue events, so the end of one queue can
// be reported twice. closed_ is set before the screen is popped, so that anything fired during the
// pop finds it closed.
void UseItemsController::QueueFinish() {
    if (closed_) return;
    closed_ = true;
    filling_.cancel();
    // Leaving the stack or the parent may drop the last reference, so this one keeps the object
    // alive until the method returns.
    auto keep = shared_from_this();
    // Pops only when this screen is on top, as popping otherwise would close a different screen.
    // Without a navigation stack the node removes itself from its parent.
    if (auto* stack = navigationController(); stack && stack->topViewController() == this)
        stack->popViewControllerAnimated(true);
    else if (!navigationController())
        removeFromParent();
}

void UseItemsController::onCleanup() {
    filling_.cancel();
    listening_.clear();
    SimpleControllerBase::onCleanup();
}

namespace {
// A running research of the demo account, opened as the research screen
// opens it: the title in the language shown.
constexpr int64_t kDemoResearchTimer = 7301;
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    UseItemsController::kScreenName, ScreenKind::Screen,
    [](const plat::Record& args) { return UseItemsController::create(UseItemsController::paramOf(args)); },
    ScreenOptions().demoFrom([] {
        constexpr int64_t research = WholeDefine::QueueType::TechProQue;
        return QueueLogic::speedUpArgs(research, kDemoResearchTimer, QueueLogic::speedTitle(research),
                                       objectCateID::SEEP_UP_ITEM);
    })};
}  // namespace

}  // namespace varo
