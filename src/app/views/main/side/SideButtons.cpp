/*
 * Builds the alliance activity button and keeps its badge equal to the number of unclaimed
 * rewards. initView subscribes to two alliance events and then sets the first count; both events
 * and that first call go through refreshBadge. onCleanup resets both subscriptions before the base
 * class cleans up.
 */
#include "app/views/main/side/SideButtons.h"

#include "app/Mgr.h"
#include "app/models/alliance/AllianceExtMgr.h"

namespace varo {

// --- the alliance activeness button ---

std::shared_ptr<AllianceActivityButton> AllianceActivityButton::create(std::function<void()> callBack) {
    BaseTypeButtonRecord record;
    record.btnImage = kImage;
    record.callBack = std::move(callBack);
    auto button = std::shared_ptr<AllianceActivityButton>(new AllianceActivityButton(std::move(record)));
    button->setName("ActivityBtn");
    return made(button);
}

namespace {
long long sideUnclaimedRewards(const std::vector<AllianceExtMgr::WelfareReward>& list) {
    long long n = 0;
    for (const auto& e : list)
        if (!e.isGet) ++n;
    return n;
}
}  // namespace

void AllianceActivityButton::initView() {
    BaseTypeButton::initView();
    auto& ext = mgr<AllianceExtMgr>();
    // The pay event recounts the manager's list, while the point event below counts the list it
    // carries. Three rewards with one isGet give 2.
    payListener_ = ext.addEventListener<AllianceExtMgr::AlliancePayBack>(
        [this] { refreshBadge(sideUnclaimedRewards(mgr<AllianceExtMgr>().getAllianceActivityRewadList())); });
    // A push without a list counts none.
    pointListener_ = ext.addEventListener<AllianceExtMgr::AllianceActivityPointUpdate>(
        [this](const AllianceExtMgr::AllianceActivityPointUpdate& e) { refreshBadge(sideUnclaimedRewards(e.reward)); });
    refreshBadge(sideUnclaimedRewards(ext.getAllianceActivityRewadList()));
}

void AllianceActivityButton::refreshBadge(long long count) {
    // Read before setCount, which may create the badge: the tip action runs when a badge newly
    // appears, not when an existing one changes its number.
    const bool had = badge_.badge() != nullptr;
    badge_.setCount(
        *this, count,
        [this](BadgeLayer& b, plat::Node&) {
            b.setAnchorPoint({0.5f, 0.5f});
            b.setPosition(width_ - 8, height_ - 8);
        },
        10);
    if (auto* b = badge_.badge(); b && !had) b->runTipAction();
}

void AllianceActivityButton::onCleanup() {
    payListener_ = {};
    pointListener_ = {};
    BaseTypeButton::onCleanup();
}

}  // namespace varo
