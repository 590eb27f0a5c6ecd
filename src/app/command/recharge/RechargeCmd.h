#pragma once
// The purchase command module: the recharge list, the month cards, the
// voucher choice sent before a purchase, and the credit push that arrives
// once a purchase has been paid and checked. The client sends no purchase of
// its own in these groups.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/cmdbase.h"
#include "app/command/shop/ShopCmd.h"
#include "app/config/GeneralLogic.h"

namespace plat {
class CommandMessage;
}

namespace varo::RechargeCmd {

using GeneralLogic::KeyValue;

// Bought so far and the most that may be, as a shop goods has it.
using LimitData = ShopCmd::LimitData;

// The time of a timed pack: seconds left and its purchase event.
struct PackTime {
    int64_t remaining = 0;
    int64_t activityID = 0;
};

// One purchase pack as the server sent it; the manager adds the fields
// after the marker.
struct RechargeRow {
    int64_t id = 0;
    std::string productID;
    double originalAmount = 0;  // US dollars
    int64_t toAmount = 0;       // diamonds (a fixed row: without the bonus, once split)
    int64_t scalesAmount = 0;   // bonus diamonds
    double scales = 0;          // value percentage
    bool fixed = false;
    int64_t activityFlag = 0;  // 1: the featured timed pack
    std::optional<LimitData> limitData;
    std::optional<PackTime> timeInfo;
    std::vector<KeyValue> other;  // items besides the diamonds
    // ---- kept by the manager ----
    double stoptime_ = 0;  // device time at which a timed pack ends
    int sort = 0;          // fixed rows: 1 offline web rows, 2 the others
    std::string priceStr;
    std::optional<double> order_amount;  // only for rows without a store price
};
using RowPtr = std::shared_ptr<RechargeRow>;

struct MonthCard {
    int64_t cardID = 0;
    bool claimed = false;  // today's reward taken
    int64_t remainDay = 0;
    std::vector<KeyValue> reward;
};

// The list reply and both month-card replies.
struct RechargeList {
    int64_t err = 0;
    bool first = false;
    int64_t lv = 0;
    int64_t exp = 0;
    std::vector<RowPtr> rechargeData;
    std::vector<MonthCard> monthCardData;
};

// The credit push: result 1 with the recharge id and the diamonds, result 0
// with an error code; any other result alone.
struct Credit {
    int result = 0;
    int err = 0;
    int64_t id = 0;
    int64_t gold = 0;
};

// The voucher reply.
struct VoucherChoice {
    int64_t rechargeID = 0;
    int64_t objectID = 0;
    int64_t privateID = 0;
};

// Registers the descriptor list "Recharge".
void registerallpbfiles();

void sendGetRechargeList();
void sendGetMonthCardData();
void sendGetMonthCardReward(int64_t cardID);
void sendRequestUseVouchr(int64_t rechargeID, int64_t objectID, int64_t privateID);

std::optional<RechargeList> readGetRechargeList(plat::CommandMessage& message);
std::optional<VoucherChoice> readRequestUseVouchr(plat::CommandMessage& message);
// A push cut short is refused (logged), so a credit is never read from
// missing fields. (The view event of a credit is the manager's: command
// modules reach no view events.)
std::optional<Credit> readRecharge(plat::CommandMessage& message);

extern const CmdReply<RechargeList> RechargeListBack;
extern const CmdReply<RechargeList> MonthCardDataBack;
extern const CmdReply<RechargeList> MonthCardRewardBack;
extern const CmdReply<VoucherChoice> UseVoucherBack;
extern const CmdReply<Credit> RechargeBack;

}  // namespace varo::RechargeCmd
