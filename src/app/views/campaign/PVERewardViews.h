#pragma once
// The campaign's reward displays and claims: a chapter's star reward boxes
// (`RewardCell`, opening `GetRewardWin`) and the full-star tiers
// (`FullStarRewardTabView`, opening `GetChapterRewardTabWin`). A claim holds
// the window's button until the server answers: taken, the window closes;
// refused, the button takes taps again (the box stays claimable).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/config/GeneralLogic.h"
#include "app/config/ltable/LookupSupport.h"
#include "app/kit/window/WindowBase.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class UIPushButton;

class SingleReward : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "reward_cell.json";
    static constexpr float kCountInset = 10;
    static std::shared_ptr<SingleReward> create(int64_t key, int64_t value);
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    SingleReward() = default;
    void init(int64_t key, int64_t value);
    WidgetStore widgets_{"SingleReward"};
};

class GetRewardWin : public WindowBase {
public:
    static constexpr const char* kLayout = "get_reward_win.json";
    struct Param {
        std::vector<GeneralLogic::KeyValueRate> rewards;
        std::function<void()> callback;  // sends the claim
        int64_t starCount = 0;
        int64_t totalCount = 0;
    };
    static std::shared_ptr<GetRewardWin> create(Param param);

    UIPushButton* button() const { return widgets_.get<UIPushButton>("btn_one"); }
    bool claimOut() const { return answer_.active(); }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    friend plat::NodeMaker;
    GetRewardWin() = default;
    void build(const std::string& owner);
    // Sends through `send`, holds the button and waits for the answer.
    void claim(std::function<void()> send);
    void onCleanup() override;

    WidgetStore widgets_{"GetRewardWin"};
    plat::Node* layout_ = nullptr;

private:
    void init(Param param);
    void answered(int64_t err);
    Param param_;
    plat::Subscription answer_, fullAnswer_;
};

class GetChapterRewardTabWin : public GetRewardWin {
public:
    struct TabParam {
        ltable::AmountMap rewards;
        std::function<void(int64_t)> callback;  // sends the claim of the tier
        ltable::AmountMap starCount;
        bool totalCount = false;  // every chapter of the tier has its stars
        bool isClaim = false;
        int64_t rewardIndex = 0;
        int64_t chapterSize = 0;
    };
    static std::shared_ptr<GetChapterRewardTabWin> create(TabParam param);
    plat::Node* allStarLabel() const { return allStar_; }

private:
    friend plat::NodeMaker;
    void init(TabParam param);
    GetChapterRewardTabWin() = default;
    TabParam tab_;
    plat::Node* allStar_ = nullptr;
};

class RewardCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "pve_reward_cell.json";
    enum class State { Short, Claimable, Claimed };
    struct Param {
        int64_t chapterID = 0;
        int64_t starCount = 0;   // the row's stars needed
        int64_t totalCount = 0;  // the chapter's stars when the cell was made
        bool isClaim = false;
        std::vector<GeneralLogic::KeyValueRate> rewards;
    };
    static std::shared_ptr<RewardCell> create(Param param);
    State state() const { return state_; }
    void onTap();

private:
    friend plat::NodeMaker;
    RewardCell() = default;
    void init(Param param);
    Param param_;
    State state_ = State::Short;
    WidgetStore widgets_{"RewardCell"};
};

class FullStarRewardTabView : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "resource_tab.json";
    static constexpr int kGlowTag = 38;
    static constexpr int kButtons = 5;
    static std::shared_ptr<FullStarRewardTabView> create();

    void refresh();
    void onTier(int index);
    UIPushButton* tierButton(int index) const;
    bool glows(int index) const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    FullStarRewardTabView() = default;
    void init();
    WidgetStore widgets_{"FullStarRewardTabView"};
    plat::Subscription refreshListener_;
};

}  // namespace varo
