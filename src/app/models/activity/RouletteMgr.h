#pragma once
// The goblin shop's games and the red packs, as the server last reported
// them: the lucky roulette (a wheel of prize cells spun with chips or
// diamonds, the prize collected by a second request), the slot machine's
// reward wheels with the circle draw on the selected one, and the red packs
// sent, grabbed and listed. The server decides every draw; the manager keeps
// the last successful reply of each kind and announces every answer,
// refusals included, so that a screen waiting on one gets its buttons back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "platform/core/RecordFwd.h"

namespace varo {

class RouletteMgr : public Manager, public WithModuleEvent {
public:
    // The two ways to spin the roulette.
    static constexpr int64_t RouletteBase = 0;  // paid with `baseCost` (lucky chips)
    static constexpr int64_t RouletteEx = 1;    // paid with `exCost` (diamonds)
    // A wheel of the slot machine has this many rewards; any other count
    // marks the list as faulty.
    static constexpr size_t kWheelRewards = 10;
    // Diamonds that make the roulette worth a look without chips.
    static constexpr int64_t kGoblinSignDiamonds = 200;

    struct Pair {
        int64_t key = 0;
        int64_t value = 0;
        bool operator==(const Pair&) const = default;
    };
    struct Cell {
        int64_t index = 0;  // from 1
        Pair reward;
        int64_t rank = 0;  // the prize grade: "roulette_rank_<rank>" sounds when won
    };
    struct Roulette {
        bool held = false;  // a successful reply came since the last Refresh
        int64_t err = 0;
        int64_t rewardType = 0;
        std::vector<Cell> rouletteList;
        int64_t index = 0;
        std::optional<Pair> baseCost, exCost;
        bool rewardFlag = false;
        std::optional<Pair> reward;
        std::vector<Pair> exRewardList;
    };
    struct WheelReward {
        Pair reward;
        bool rewardFlag = false;  // won already in this wheel's circle draw
    };
    struct Wheel {
        int64_t index = 0;
        Pair cost, allCost;
        std::vector<WheelReward> wheelRewardList;
    };
    struct WheelList {
        bool held = false;
        int64_t ID = 0;
        std::vector<Wheel> wheelList;
        std::optional<Pair> wheelCost;
    };

    // A red pack's share and a whole pack, as grab and sent-pack replies carry them.
    struct Share {
        int64_t playerID = 0;
        std::string nameStr;
        int64_t money = 0;
        bool isGet = false;
        bool isLuck = false;
    };
    struct Pack {
        bool held = false;
        int64_t id = 0;
        int64_t playerID = 0;
        int64_t icon = 0;
        std::string nameStr;
        std::string content;
        int64_t totleMoney = 0;
        std::vector<Share> data;
    };
    struct SentPacks {
        bool held = false;
        int64_t totleMoney = 0;
        std::vector<Pack> list;
    };
    struct Grab {
        std::string nameStr;
        int64_t money = 0;
    };

    // ---- named events (addEventListener) ----
    // Every roulette reply, success or refusal (`err`).
    struct RouletteData {
        static constexpr std::string_view name = ViewEventEnum::event_roulettedata_success;
        int64_t err = 0;
    };
    // A new wheel list, after a take-all (`reachAll`) or a reset too; the
    // circle draw screen sends it as well when it closes on an emptied wheel.
    struct WheelListChanged {
        static constexpr std::string_view name = ViewEventEnum::event_circle_roulette_get_all_reward;
        bool reachAll = false;
    };
    // The slot machine selected a wheel (`getWheelID`).
    struct SlotMachineBack {
        static constexpr std::string_view name = ViewEventEnum::event_start_slotMachine_back;
    };
    // A circle draw won the reward at `posIndex` (1 to 10).
    struct CircleRouletteBack {
        static constexpr std::string_view name = ViewEventEnum::event_start_circle_roulette_back;
        int64_t posIndex = 0;
    };
    // The server refused a slot-machine spin, a circle draw, a take-all or a
    // reset (`err`): the waiting screen gives its buttons back.
    struct WheelRefused {
        static constexpr std::string_view name = "ROULETTEMGR_WHEEL_REFUSED_EVENT";
        int64_t err = 0;
    };
    // The server created a red pack.
    struct RedPackSent {
        static constexpr std::string_view name = ViewEventEnum::event_send_redpack_success;
        int64_t redPackID = 0;
        std::string content;
    };
    // The server refused to create one (`err`).
    struct RedPackSendRefused {
        static constexpr std::string_view name = "ROULETTEMGR_REDPACK_SEND_REFUSED_EVENT";
        int64_t err = 0;
    };
    // The packs the player grabbed came in (`err` 0), or were refused and the
    // old ones kept.
    struct AllRedPackData {
        static constexpr std::string_view name = ViewEventEnum::event_get_all_redPack_data;
        int64_t err = 0;
    };
    // The packs the player sent, likewise.
    struct GrantRedPackData {
        static constexpr std::string_view name = ViewEventEnum::event_get_Grant_redPack_data;
        int64_t err = 0;
    };

    explicit RouletteMgr(const plat::Record& properties);

    // ---- the roulette ----
    void RequestRouletteList();
    void RequestStartRoulette(int64_t kind);
    void RequestGetReward();
    const Roulette& getRouletteData() const { return roulette_; }
    // The price of a spin of that kind; nothing without a record.
    std::optional<Pair> getNeedResource(int64_t kind) const;
    // A result waits, the chips pay a spin, or the player holds 200 diamonds.
    bool checkGoblinSign() const;
    // Whether a roulette cell gives the item.
    bool rouletteGives(int64_t itemID) const;

    // ---- the slot machine and the circle draw ----
    void SlotMachineData();
    void StartSlotMachine();
    void StartLotto();
    void ReachAllReward();
    void ResetLotto();
    const WheelList& getWheelData() const { return wheels_; }
    bool isWheelDataBack() const { return wheelDataBack_; }
    int64_t getWheelID() const { return selectedWheelID_; }
    bool isWheelDataError() const { return wheelDataError_; }
    // The selected wheel; null without a list, a selection or a wheel of that index.
    const Wheel* getSelectWheelData() const;
    // The selected wheel's rewards not won yet; 0 clears the selection. 1
    // without a selection.
    int64_t getCircleRouletteRemainRewards();
    // Whether a wheel of the held list gives the item.
    bool wheelGives(int64_t itemID) const;

    // ---- red packs ----
    struct PackToSend {
        int64_t coupon = 0;
        int64_t totleMoney = 0;
        int64_t totleCount = 0;
        int64_t way = 0;
        int64_t chanelType = 0;
        std::string massege;  // already masked and cut by the sending form
    };
    void getRedPack(const PackToSend& pack);
    void getRobRedBack(int64_t packID);
    void getRedPackRecord();
    void getRedPackData();
    int64_t getTotleMoney() const { return grabTotal_; }
    int64_t getLuckyCount() const { return luckCount_; }
    const std::vector<Grab>& getAllRedPackData() const { return grabs_; }
    const Pack& GetRobRedDataList() const { return robbed_; }
    const SentPacks& GetRedPackDataList() const { return sent_; }

    // The reply handlers (tests hand decoded bodies in).
    void RouletteListBack(const plat::Record& reply);
    void SlotMachineDataBack(const plat::Record& reply);
    void StartSlotMachineBack(const plat::Record& reply);
    void StartLottoBack(const plat::Record& reply);
    void ReachAllRewardBack(const plat::Record& reply);
    void ResetLottoBack(const plat::Record& reply);
    void reqSendRedPack(const plat::Record& reply);
    void reqRobRedBack(const plat::Record& reply);
    void reqGetRedPackRecord(const plat::Record& reply);
    void reqRedPackData(const plat::Record& reply);

    // Read from a decoded body (also by the screens' tests).
    static Pack packOf(const plat::Record& record);
    static WheelList wheelListOf(const plat::Record& record);

    void Refresh() override;

private:
    // A take-all or reset reply replaces the list without touching its flags.
    void takeWheelList(const plat::Record& reply, bool reachAll);
    // Shows a refusal's tip and announces it; true when the reply was refused.
    bool refusedWheel(const plat::Record& reply);

    Roulette roulette_;
    WheelList wheels_;
    bool wheelDataBack_ = false;
    bool wheelDataError_ = false;
    int64_t selectedWheelID_ = 0;

    int64_t grabTotal_ = 0;
    int64_t luckCount_ = 0;
    std::vector<Grab> grabs_;
    Pack robbed_;
    SentPacks sent_;
};

}  // namespace varo
