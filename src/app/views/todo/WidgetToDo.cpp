#include "app/views/todo/WidgetToDo.h"

#include "app/Mgr.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Tasks.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/screen/ViewParts.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Sprite.h"

namespace varo {

std::shared_ptr<WidgetToDo> WidgetToDo::create() { return plat::makeNode<WidgetToDo>(); }

std::optional<int64_t> WidgetToDo::categoryOfQueue(int64_t queueType) {
    namespace Q = WholeDefine::QueueType;
    // The three troop queues share one category, as any of them can change whether there is
    // something to train.
    switch (queueType) {
        case Q::TechProQue:
            return todoCate::tech;
        case Q::ArmyProQue:
        case Q::ArmoredProQue:
        case Q::AirharborProQue:
            return todoCate::barrack;
        case Q::TrapProQue:
            return todoCate::defence;
        case Q::CureProQue:
            return todoCate::hospital;
        default:
            return std::nullopt;
    }
}

void WidgetToDo::init() {
    setName("WidgetToDo");
    setContentSize({kSize, kSize});
    auto button = UIPushButton::create("icon_home_bg.png");
    button->setName("btn_todo");
    button->setButtonSize(kSize, kSize);
    button->setPosition(kSize / 2, kSize / 2);
    functionCommon::bindButton(button.get(), this, &WidgetToDo::onTap);
    button_ = button.get();
    addChild(button, 0);
    auto icon = plat::Sprite::create("icon_todo_btn.png");
    icon->setName("img_todo");
    icon->setPosition(kSize / 2, kSize / 2);
    const plat::Size s = icon->getContentSize();
    // Fits the longer side into 72 - 16 = 56 and never enlarges: a picture of 112 by 80 is scaled
    // by 0.5, one of 40 by 40 stays as it is. The size test avoids a division by zero.
    if (s.width > 0 && s.height > 0) icon->setScale(std::min(1.f, (kSize - 16) / std::max(s.width, s.height)));
    addChild(icon, 1);

    ToDoMgr& todo = mgr<ToDoMgr>();
    todo.keepStatusesCurrent(true);
    listening_ += mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(
        objectCateID::CHIP_COIN, 0, [] { mgr<ToDoMgr>().refreshLotteryStatus(); });
    listening_ += mgr<PlayerMgr>().addEventListener(
        [](const PlayerMgr::DailyLoginDataSuccess&) { mgr<ToDoMgr>().refreshRewardStatus(); });
    listening_ += mgr<TimeQueueMgr>().addModuleEventListener([](const TimeQueueMgr::QueueChanged& e) {
        // A queue that belongs to no category refreshes nothing.
        if (auto category = categoryOfQueue(e.queueType)) mgr<ToDoMgr>().refreshStatus(*category);
    });
    tick_ = schedule([](double) { mgr<ToDoMgr>().refreshStatus(todoCate::activity); }, 1.0);
}

void WidgetToDo::onTap() { ScreenRegistry::global().open(VARO_SCREEN("ToDoController")); }

void WidgetToDo::onCleanup() {
    // Listeners and tick end before the manager is released, so no refresh from this widget
    // follows.
    listening_.clear();
    tick_ = {};
    mgr<ToDoMgr>().keepStatusesCurrent(false);
    plat::Node::onCleanup();
}

namespace {
// The main screen's bottom bar places it.
const PartRegistration VARO_UNIQUE_NAME(part){
    "WidgetToDo", [](const PartArgs&) -> std::shared_ptr<plat::Node> { return WidgetToDo::create(); }};
}  // namespace

}  // namespace varo
