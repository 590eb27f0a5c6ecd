#pragma once
// The screens of one timed point event: ActivityPersonalController (a player
// event) and ActivityAllianceController (an alliance event, also the rewards
// page of the alliance invasion). Three tabs: the point layer, the reward
// layer and the rank layers; each tab is built on its first selection, the
// rank tab once its ranking replies are in.
#include <array>
#include <memory>
#include <optional>

#include "app/command/rank/RankCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/views/activity/ActivityRules.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class TabBarThreeBtnLayer;

class ActivityEventController : public SimpleControllerBase {
public:
    static constexpr float kTopHeight = 105;

    // Tag 0, 1 or 2.
    void selectTab(int tag);
    int currentTab() const { return tab_; }
    plat::ui::ListView* list(int tag) const { return lists_[size_t(tag)]; }
    bool tabBuilt(int tag) const { return built_[size_t(tag)]; }
    const activity::Entry& entry() const { return entry_; }

protected:
    explicit ActivityEventController(bool alliance) : alliance_(alliance) {}
    void init(const activity::Entry& entry);
    void onCleanup() override;
    // The ranking requests of the screen.
    virtual void requestRankings() = 0;
    // A ranking reply of the key (the ranking manager's module event).
    virtual void onRanking(int64_t key) = 0;
    // The rank tab's content once the data is in; none before.
    virtual std::shared_ptr<plat::Node> rankContent() = 0;
    void rankingIn();
    // The entry a tab is built with, read when it is first selected.
    virtual activity::Entry currentEntry() const { return entry_; }
    // The tab's content goes; a shown tab is built again at once.
    void rebuildTab(int tag);

    activity::Entry entry_;
    bool alliance_;
    bool invasion_ = false;

private:
    TabBarThreeBtnLayer* bar_ = nullptr;
    std::array<plat::ui::ListView*, 3> lists_{};
    std::array<bool, 3> built_{};
    int tab_ = 0;
    plat::Subscription rankingHandle_;
};

class ActivityPersonalController : public ActivityEventController {
public:
    friend plat::NodeMaker;
    static std::shared_ptr<ActivityPersonalController> create(const activity::Entry& entry);
    const std::optional<RankCmd::RankingList>& ranking() const { return ranking_; }

private:
    ActivityPersonalController() : ActivityEventController(false) {}
    void requestRankings() override;
    void onRanking(int64_t key) override;
    std::shared_ptr<plat::Node> rankContent() override;

    std::optional<RankCmd::RankingList> ranking_;
};

class ActivityAllianceController : public ActivityEventController {
public:
    friend plat::NodeMaker;
    static std::shared_ptr<ActivityAllianceController> create(const activity::Entry& entry);
    int replies() const { return replies_; }

private:
    ActivityAllianceController() : ActivityEventController(true) {}
    void requestRankings() override;
    void onRanking(int64_t key) override;
    std::shared_ptr<plat::Node> rankContent() override;

    int replies_ = 0;
    std::optional<RankCmd::RankingList> allianceRanking_, memberRanking_;
};

}  // namespace varo
