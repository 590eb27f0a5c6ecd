#include "app/views/activity/ActivitySetView/ActivitySetButton.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/whole/Guide.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/main/SideButtonFeeds.h"
#include "app/kit/screen/ViewParts.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/task/TaskMgr.h"

namespace varo {

// --- the activity-set button ---

std::shared_ptr<ActivitySetButton> ActivitySetButton::create(std::function<void()> callBack) {
    BaseTypeButtonRecord record;
    record.btnImage = kImage;
    record.animationJsonName = kSweep;
    record.animationName = kSweep;
    record.callBack = std::move(callBack);
    auto button = std::shared_ptr<ActivitySetButton>(new ActivitySetButton(std::move(record)));
    button->setName("ActivitySetButton");
    return made(button);
}

void ActivitySetButton::initView() {
    BaseTypeButton::initView();
    listener_ = mgr<TaskMgr>().addEventListener<TaskMgr::LimitChallengeDataBack>([this] { refreshBadge(); });
    refreshBadge();
}

void ActivitySetButton::refreshBadge() {
    const LimitChallenge challenge = sideButtonFeeds().limitChallenge();
    if (challenge.isDoing && !challenge.isFinish) {
        long long open = 0;
        for (int64_t status : challenge.taskStatuses)
            if (status == 0) ++open;
        badge_.show(*this, open, badgePlace());
        return;
    }
    badge_.hide();
}

plat::Vec2 ActivitySetButton::badgePlace() const {
    // (106, 110) is the top right corner of a picture a little larger than
    // its badge's; on a smaller one, at the column's edge by the screen's,
    // the badge would stand off the screen: it keeps within the picture.
    return {std::min(kBadgeX, btnWidth() - kBadgeHalf), std::min(kBadgeY, btnHeight() - kBadgeHalf)};
}

void ActivitySetButton::onCleanup() {
    listener_ = {};
    BaseTypeButton::onCleanup();
}

namespace {
// Under the recharge button; the secretary guide's step points at it.
const SideButtonRegistration VARO_UNIQUE_NAME(sideButton){
    sidecolumn::kRightTop,
    20,
    "ActivitySetButton",
    [](const PartArgs&) -> std::shared_ptr<plat::Node> {
        auto button =
            ActivitySetButton::create([] { ScreenRegistry::global().open(VARO_SCREEN("ActivitySetController")); });
        mgr<GuideMgr>().SetGuideWidget(WholeDefine::guideID::op_secretary_2_6, 2, button.get());
        return button;
    },
    {ActivitySetButton::kColumnStep, ActivitySetButton::kColumnScale}};
}  // namespace

}  // namespace varo
