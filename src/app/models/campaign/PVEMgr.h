#pragma once
// The campaign: vitality's price and countdown, the normal and explore
// chapters seeded from the tables and updated by each campaign data message,
// the chapter star rewards and full-star rewards with their claim states.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/command/campaign/PVECmd.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/campaign/ChapterItem.h"
#include "app/models/general/TimerItem.h"

namespace varo {

namespace PVELT {
struct CrossReward;
}

// A chapter as the go actions see it: open and cleared.
struct ChapterState {
    int64_t chapterID = 0;
    bool open = false;
    bool cross = false;
};

class PVEMgr : public Manager, public WithModuleEvent, public WithIDEvent {
public:
    static constexpr int64_t kFirstExploreChapter = 319000;

    // A chapter's star reward row with its claim flag.
    struct StarReward {
        const PVELT::CrossReward* row = nullptr;
        int64_t StarNum = 0;
        bool isClaim = false;
    };

    // The server answered a vitality purchase (`err`, 0 when taken).
    struct VitalityAnswer {
        int64_t err = 0;
    };
    // The server answered a chapter star reward claim.
    struct StarRewardAnswer {
        int64_t chapterID = 0;
        int64_t starNum = 0;
        int64_t err = 0;
    };
    // The server answered a full-star reward claim (`index` the tier).
    struct FullStarRewardAnswer {
        int64_t index = 0;
        int64_t err = 0;
    };

    // ---- named events (addEventListener) ----
    // The campaign data came in (claim flags may have changed).
    struct PveGetRewardSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_pve_get_reward_success;
    };
    // The campaign data came in (fights left and vitality's price).
    struct PveRefreshCount {
        static constexpr std::string_view name = ViewEventEnum::event_pve_refresh_count;
    };
    // A normal chapter opened.
    struct UnlockNewChapterPve {
        static constexpr std::string_view name = ViewEventEnum::event_unlock_new_chapter_pve;
        int64_t ChapterID = 0;
    };
    // A zone was passed; `zoneIDs` opened in the same message.
    struct UnlockNewZonePve {
        static constexpr std::string_view name = ViewEventEnum::event_unlock_new_zone_pve;
        struct Info {
            std::vector<int64_t> zoneIDs;
            int64_t crossID = 0;
        } info;
    };

    explicit PVEMgr(const plat::Record& properties);

    // ---- requests (nothing changes until the campaign data message) ----
    void ReqPVEData();
    void ReqBuyvitality();
    void ReqReward(int64_t chapterID, int64_t starNum);
    void ReqChapterTabReward(int64_t index);

    // Vitality and money 0, no chapters and no full-star claims; the star
    // rewards and the countdown wait for the next message.
    void clearData() override;
    void Refresh() override { clearData(); }
    // Fills both chapter maps from the tables, all closed, and the star
    // rewards, none claimed.
    void initChapterList();

    // ---- accessors ----
    int64_t vitality() const { return vitality_; }
    int64_t getMoney() const { return money_; }
    int64_t battleZoneID() const { return battleZoneID_; }
    const TimerItem* timeItem() const { return timeItem_.get(); }
    // Ascending chapter id.
    std::vector<const ChapterItem*> getChapterList() const;
    std::vector<const ChapterItem*> getExploreList() const;
    // The open chapters not cleared, then the first closed one (the walk
    // stops there), then the cleared ones.
    std::vector<const ChapterItem*> getShowChapterList() const;
    // That order of `chapters` (in chapter order), for any record of a
    // chapter's state.
    template <class T, class Open, class Cleared>
    static std::vector<T> inShowOrder(std::vector<T> chapters, Open open, Cleared cleared) {
        std::vector<T> shown, done;
        for (T& chapter : chapters) {
            if (!open(chapter)) {
                shown.push_back(std::move(chapter));
                break;
            }
            (cleared(chapter) ? done : shown).push_back(std::move(chapter));
        }
        // The first closed one, when there is one, stays after the open ones.
        shown.insert(shown.end(), std::make_move_iterator(done.begin()), std::make_move_iterator(done.end()));
        return shown;
    }
    // Ascending by the building level their zone needs.
    std::vector<const ChapterItem*> getShowExploreList() const;
    const ChapterItem* getChapterInfoByChapterID(int64_t chapterID) const;
    const ChapterItem* getExploreInfoByChapterID(int64_t chapterID) const;
    const ChapterItem* getChapterInfoByZoneID(int64_t zoneID) const;
    const ChapterItem* getUnlockChapter(int64_t chapterID) const;
    bool isOpen(int64_t zoneID) const;
    bool isZonePassed(int64_t chapterID, int64_t zoneID) const;
    // The open zone not yet won, else the highest open won zone, else 0;
    // nothing for a chapter that does not exist.
    std::optional<int64_t> getHighestZoneID(int64_t chapterID) const;
    int64_t getStarNumByChapterId(int64_t chapterID) const;
    std::vector<StarReward> getRewardByID(int64_t chapterID) const;
    PVECmd::FullStarClaim isChapterFullStarRewardClaim(int64_t index) const;
    const std::map<int64_t, PVECmd::FullStarClaim>& getChapterFullStarReward() const { return chapterTabList_; }
    // The claim rules of the reward windows.
    bool canClaimStarReward(int64_t chapterID, const StarReward& reward) const;
    bool canClaimFullStarReward(int64_t index) const;
    // The normal chapters' open and cleared flags.
    std::vector<ChapterState> chapters() const;

private:
    void ReqPVEDataRsp(const PVECmd::ChapterList& reply);
    void ReqBattleRsp(const PVECmd::BattleBack& reply);
    void ReqBuyvitalityRsp(const PVECmd::Result& reply);
    void ReqRewardRsp(const PVECmd::StarClaim& reply);
    void ReqChapterTabRewardRsp(const PVECmd::FullStarClaim& reply);
    void timeOver();
    void applyChapter(ChapterItem& chapter, const PVECmd::ChapterRecord& record);
    // This manager with its chapters made, on first use: most sessions
    // never open the campaign, and the tables give some hundred zones.
    const PVEMgr& built() const;
    void fillRewards();

    int64_t vitality_ = 0;
    int64_t money_ = 0;
    int64_t battleZoneID_ = 0;
    std::map<int64_t, ChapterItem> chapterlist_;
    std::map<int64_t, ChapterItem> explorelist_;
    std::map<int64_t, std::vector<StarReward>> rewardlist_;
    std::map<int64_t, PVECmd::FullStarClaim> chapterTabList_;
    // Still to be filled from the tables: the chapter maps, the star rewards.
    bool chaptersPending_ = false;
    bool rewardsPending_ = false;
    std::unique_ptr<TimerItem> timeItem_;
    std::shared_ptr<TimeInfo> timeInfo_;
};

}  // namespace varo
