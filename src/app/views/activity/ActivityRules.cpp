/*
 * Decides what the event hubs list and where an entry leads. currentConditions reads the state of
 * the features once; hubBannerEntries and hubRows turn the events and those flags into ordered
 * entries; routeOf maps an entry to a screen without opening it. openEntry does the opening, with
 * the alliance membership read at that moment. The list and route functions take their state as
 * parameters, so the same input gives the same order and the same road.
 */
#include "app/views/activity/ActivityRules.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/whole/Events.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/activity/CountryIntrusionMgr.h"
#include "app/models/activity/TurnTableMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/invasion/ZergInvadeMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "platform/core/Log.h"

namespace varo::activity {

namespace {
namespace solo = WholeDefine::soloType;

// Title objects for the entries that come from Conditions instead of an event. hubBannerEntries
// attaches them without the knownTitle test that events must pass.
constexpr int64_t kGrowPlanTitle = 159;
constexpr int64_t kZergTitle = 158;
constexpr int64_t kMvipTitle = 165;
constexpr int64_t kIntrusionTitle = 212;
}  // namespace

Entry entryOf(const ActivityMgr::Event& event) {
    return {event.actType, event.titleID, event.actID, event.isRechargeAct};
}

Conditions currentConditions() {
    Conditions c;
    c.growPlan = mgr<ShopMgr>().isGrowUpDataActive();
    c.mvip = mgr<ChestsMgr>().isMvipOpen();
    c.zergInvade = mgr<ZergInvadeMgr>().getActivityStatus() != WholeDefine::ZergInvadeState::None;
    c.luckyLottery = mgr<TurnTableMgr>().getTableRemainTime() > 0;
    // An unset value counts as not begun, so the entry stays hidden until the state is known.
    c.intrusion = mgr<CountryIntrusionMgr>().getCountryIntrusionBegin().value_or(false);
    c.commentStar = mgr<ActivityMgr>().GetCommentStarStatus();
    c.russian = functionCommon::isRussiaLanguageVersion();
    c.korean = functionCommon::isKoreanLanguageVersion();
    return c;
}

// The test comes first so that an id without a row gives "" and never reaches GetName.
std::string titleName(int64_t titleID) { return knownTitle(titleID) ? DescriptionLT::GetName(titleID) : ""; }

std::string luckyLotteryName() {
    const std::string name = titleName(WholeDefine::activityTitleID::luckyLottery);
    return name.empty() ? i18nText("lucky_circle_roulette") : name;
}

// Having an icon is what counts as having a row here; the name itself is not looked at.
bool knownTitle(int64_t titleID) { return DescriptionLT::GetIcon(titleID).has_value(); }

std::vector<Entry> hubBannerEntries(const std::vector<ActivityMgr::EventPtr>& events, const Conditions& c) {
    std::vector<Entry> out;
    for (const auto& e : events) {
        if (!knownTitle(e->titleID)) {
            plat::logErrorf("activity: event {} names the unknown title {}; it is not listed", e->actID, e->titleID);
            continue;
        }
        out.push_back(entryOf(*e));
    }
    // The order of these lines is the order on the banner, and hubRows keeps it as the start of
    // its own list.
    if (c.growPlan) out.push_back({solo::GrowPlan, kGrowPlanTitle});
    if (c.zergInvade) out.push_back({solo::ZergInvade, kZergTitle});
    if (c.mvip) out.push_back({solo::Mvip, kMvipTitle});
    if (c.intrusion) out.push_back({solo::Intrusion, kIntrusionTitle});
    return out;
}

std::vector<Entry> hubRows(const std::vector<Entry>& bannerEntries, const Conditions& c) {
    std::vector<Entry> out = bannerEntries;
    if (c.luckyLottery) out.push_back({solo::LuckyLottery, WholeDefine::activityTitleID::luckyLottery});
    // This entry and the notice, VKontakte, CAFE and FackBook_Jump ones carry only a kind. routeOf
    // has no case for them, so openEntry does nothing and their taps need handling elsewhere.
    if (c.commentStar) out.push_back({solo::Comment_Star});
    out.push_back({solo::Game_Notice});
    if (c.russian) out.push_back({solo::VKontakte});
    if (c.korean) out.push_back({solo::CAFE});
    out.push_back({solo::FackBook_Jump});
    return out;
}

std::string bannerPicture(int64_t titleID, bool isRechargeAct) {
    // The first match wins, so the title's own picture goes before the recharge flag: a recharge
    // event with title 152 shows picture 152, while one with title 170 shows 157. Titles outside
    // all the cases share picture 153.
    if (titleID >= 150 && titleID <= 159) return "icon_activity_display_" + std::to_string(titleID) + ".png";
    if (titleID == 163) return "icon_activity_display_158.png";
    if (titleID == 165 || isRechargeAct) return "icon_activity_display_157.png";
    return "icon_activity_display_153.png";
}

double progressPercent(std::vector<int64_t> thresholds, int64_t points) {
    if (thresholds.empty()) return 0;
    std::sort(thresholds.begin(), thresholds.end());
    const double n = double(thresholds.size());
    // Tested before the check for zero points, so tiers that all need 0 count as full even at 0
    // points. It also relies on the sort above, as back() must be the highest threshold.
    if (points >= thresholds.back()) return 100;
    if (points <= 0) return 0;
    int64_t below = 0;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        const int64_t t = thresholds[i];
        if (points <= t) {
            // With thresholds 100, 300 and 600 and 200 points, the second tier matches: i is 1,
            // below is 100, the span is 200 and part is 0.5. The result is 0.5 * 33.3 + 33.3 = 50,
            // although 200 is only a third of 600.
            const double span = double(t - below);
            const double part = span > 0 ? double(points - below) / span : 1.0;
            return part * 100 / n + double(i) * 100 / n;
        }
        below = t;
    }
    return 100;
}

// The keys must stay the same as those entryOfArgs reads, because a key it does not find silently
// becomes 0 or false.
plat::Record argsOf(const Entry& e) {
    return {{"actID", e.actID}, {"titleID", e.titleID}, {"actType", e.actType}, {"isRechargeAct", e.isRechargeAct}};
}

Entry entryOfArgs(const plat::Record& args) {
    return {plat::field<int64_t>(args, "actType", 0), plat::field<int64_t>(args, "titleID", 0),
            plat::field<int64_t>(args, "actID", 0), plat::field<bool>(args, "isRechargeAct", false)};
}

std::optional<Route> routeOf(const Entry& e, bool inAlliance) {
    // The recharge flag is tested before the kind, so a recharge event of kind Solo_Player still
    // opens the recharge screen.
    if (e.isRechargeAct) return Route{VARO_SCREEN("RechargeActController"), argsOf(e)};
    if (e.actType == solo::Solo_Player) return Route{VARO_SCREEN("ActivityPersonalController"), argsOf(e)};
    if (e.actType == solo::Solo_Alliance) {
        // Outside an alliance the event's own arguments are dropped, and the last field tells
        // openEntry to take its separate road with the invitation.
        if (!inAlliance) return Route{VARO_SCREEN("AllianceCreateController"), plat::Record::object(), true};
        return Route{VARO_SCREEN("ActivityAllianceController"), argsOf(e)};
    }
    // From here on the routes carry an empty record, so these screens are not told the entry's
    // ids.
    if (e.actType == solo::GrowPlan) return Route{VARO_SCREEN("GrowUpPlanController")};
    if (e.actType == solo::ZergInvade) return Route{VARO_SCREEN("ZergInvadeViewController")};
    // The hub's row and banner lead to the event's tabs; the activity set's
    // row opens the M-VIP screen itself (openMvipScreen).
    if (e.actType == solo::Mvip) return Route{VARO_SCREEN("ActivityMvipController")};
    if (e.actType == solo::Intrusion) return Route{VARO_SCREEN("CountryIntrusionController")};
    if (e.actType == solo::LuckyLottery) return Route{VARO_SCREEN("ActivityCircelRouletteController")};
    return std::nullopt;
}

void requestHubData() {
    auto& events = mgr<ActivityMgr>();
    events.RequestData(solo::Solo_Player);
    events.RequestData(solo::Solo_Alliance);
    events.RequestData(solo::Comment_Star);
    events.RequestGameNotice();
    for (const char* call :
         {"ZergInvadeMgr:RequestZergInvadeData", "ZergInvadeMgr:RequestZergBattleData", "TurnTableMgr:ReqTurntableList",
          "CountryIntrusionMgr:RequestServiceListEvent", "CountryIntrusionMgr:RequestServiceIDEvent"})
        functionCommon::askByName(call);
}

void openMvipScreen() {
    mgr<ChestsMgr>().ReqRequestMVipData();
    navigator().pushViewController(VARO_SCREEN("MVipController"), plat::Record::object(), false);
}

void openEntry(const Entry& entry) {
    // An id of 0 stands for no alliance. It is read on each call, so joining one changes the road
    // of the next tap.
    const bool inAlliance = mgr<AllianceBaseMgr>().GetAllianceID() != 0;
    auto route = routeOf(entry, inAlliance);
    if (!route) return;
    if (route->notInAlliance) {
        // The creation screen is pushed first so that the invitation comes after it, over the new
        // screen. This road returns before the noteAsked test below.
        navigator().pushViewController(route->screen, route->args, true);
        ScreenRegistry::global().open(VARO_SCREEN("NotJoinAllianceView"));
        return;
    }
    // A false answer means the build has no such screen; the player then stays where they are and
    // the name is logged, instead of a push that has nothing to show.
    if (!ScreenRegistry::global().noteAsked(route->screen)) {
        plat::logInfof("activity: {} is not in this build", route->screen);
        return;
    }
    navigator().pushViewController(route->screen, route->args, false);
}

}  // namespace varo::activity
