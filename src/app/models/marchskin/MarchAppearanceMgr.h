#pragma once
// The march skins: which the player holds, which is in use and how long an
// activated one lasts, as the server last listed them. Every change of a
// status comes from the server; the client only counts the activations'
// times down. Changes are announced on the manager's own events.
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/command/marchskin/MarchAppearanceCmd.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/config/TableLoader.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/general/TimerItem.h"
#include "platform/core/Subscription.h"

namespace varo {

namespace MarchAppearanceDefine {
namespace status {
inline constexpr int64_t Type_Lock = 0;
inline constexpr int64_t Type_Unactivate = 1;
inline constexpr int64_t Type_Activate = 2;
inline constexpr int64_t Type_Using = 3;
}  // namespace status
namespace appearances {
inline constexpr int64_t Appearance_1 = 8000;  // the default column
inline constexpr int64_t Appearance_2 = 8001;
inline constexpr int64_t Appearance_3 = 8002;
inline constexpr int64_t Appearance_4 = 8003;
inline constexpr int64_t Appearance_5 = 8004;
}  // namespace appearances
namespace direction {
inline constexpr int64_t DIRECTION_LEFT = 1;
inline constexpr int64_t DIRECTION_RIGHT = 2;
inline constexpr int64_t DIRECTION_UPPER = 3;
inline constexpr int64_t DIRECTION_BOTTOM = 4;
inline constexpr int64_t DIRECTION_UL = 5;
inline constexpr int64_t DIRECTION_BL = 6;
inline constexpr int64_t DIRECTION_UR = 7;
inline constexpr int64_t DIRECTION_BR = 8;
}  // namespace direction
// The shop of the skins (its L_ShopManager row): a purchase there changes
// what the player holds.
inline constexpr int64_t kSkinShopID = 2567;
}  // namespace MarchAppearanceDefine

class MarchAppearanceItem {
public:
    MarchAppearanceItem(int64_t appearanceID, int64_t status, bool free)
        : appearanceID_(appearanceID), status_(status), free_(free) {}

    int64_t getAppearanceID() const { return appearanceID_; }
    int64_t getStatus() const { return status_; }
    int64_t getTimeID() const { return timeID_; }
    bool getIsFree() const { return free_; }
    const TimerItem* getTimer() const { return timer_.get(); }
    // The activation's record; its remaining seconds fall once a second.
    const std::shared_ptr<TimeInfo>& timeInfo() const { return timeInfo_; }

    void refreshData(std::optional<int64_t> status, std::optional<int64_t> timeID);
    void SetTimeInfo(const TimeInfo& timeInfo);
    void StopTimer();

private:
    int64_t appearanceID_ = 0;
    int64_t status_ = 0;
    int64_t timeID_ = 0;
    bool free_ = false;
    std::shared_ptr<TimeInfo> timeInfo_ = std::make_shared<TimeInfo>();
    std::unique_ptr<TimerItem> timer_;
};

class MarchAppearanceMgr : public Manager, public WithModuleEvent, public WithIDEvent {
public:
    // ---- named event (addEventListener) ----
    // The march skins' list or the skin in use changed.
    struct MarchAppearanceDataBack {
        static constexpr std::string_view name = ViewEventEnum::event_march_appearance_data_back;
    };

    explicit MarchAppearanceMgr(const plat::Record& properties);

    // Asks for the player's skins; the states shown stay until the answer.
    void ReqAppearanceData();
    void ReqUseAppearance(int64_t appearanceID);
    // The skin in use; the default column when none is.
    int64_t getCurAppearanceID() const;
    // Ascending by id.
    std::vector<const MarchAppearanceItem*> getAppearanceList() const;

    // A new login: every skin locked until the list comes.
    void Refresh() override { initAppearanceList(); }
    // Every skin of the table's rows, locked (the shipped table at start
    // and on a new login).
    void initAppearanceList(const config::Table& skins);

private:
    void initAppearanceList();
    void initAppearanceListWith(const MarchAppearanceCmd::IconList& reply);
    void listRsp(const MarchAppearanceCmd::IconList& reply);
    void useRsp(const MarchAppearanceCmd::IconList& reply);
    void listenForPurchases();

    std::map<int64_t, MarchAppearanceItem> appearanceList_;
    plat::Subscription purchases_;
};

}  // namespace varo
