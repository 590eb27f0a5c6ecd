#pragma once
// The rules of the event screens that keep no state: which entries the hubs
// list, the banner's pictures, the tiers' progress fill, and where an entry
// leads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/models/activity/ActivityMgr.h"
#include "platform/core/Record.h"

namespace varo::activity {

// One entry of a hub: an event of the event manager, or a small record of
// another feature (its kind and, where needed, its title object).
struct Entry {
    int64_t actType = 0;  // WholeDefine::soloType
    int64_t titleID = 0;
    int64_t actID = 0;
    bool isRechargeAct = false;
};

Entry entryOf(const ActivityMgr::Event& event);

// What the hubs list besides the events, each as the feature that owns it
// reports it now.
struct Conditions {
    bool growPlan = false;
    bool zergInvade = false;
    bool mvip = false;
    bool intrusion = false;
    bool luckyLottery = false;
    bool commentStar = false;
    bool russian = false;
    bool korean = false;
};
// The features' state of the moment.
Conditions currentConditions();

// The event hub's entries that the banner shows: the events with time
// left, then the grow plan, the invasion, the M-VIP and the cross-server
// entries. An event whose title object has no name is left out (logged).
std::vector<Entry> hubBannerEntries(const std::vector<ActivityMgr::EventPtr>& events, const Conditions& c);
// The hub's rows: those of the banner, then the lucky turntable, comment
// star, notices, VKontakte, community page and Facebook rows.
std::vector<Entry> hubRows(const std::vector<Entry>& bannerEntries, const Conditions& c);

// The banner page's picture of an entry.
std::string bannerPicture(int64_t titleID, bool isRechargeAct);

// The fill of a progress bar over thresholds t1..tn in percent: each tier
// takes an equal share whatever its size. The thresholds are sorted first:
// some sources send them in their own order.
double progressPercent(std::vector<int64_t> thresholds, int64_t points);

// The screen an entry opens, with its arguments; none for an entry that
// opens nothing. `inAlliance` decides the alliance events' road.
struct Route {
    std::string screen;
    plat::Record args = plat::Record::object();
    bool notInAlliance = false;  // pop to the root, the alliance creation screen and the invitation
};
std::optional<Route> routeOf(const Entry& entry, bool inAlliance);
// Opens what routeOf gives.
void openEntry(const Entry& entry);
// The activity set's M-VIP row: asks for the M-VIP data and pushes the M-VIP
// screen, which redraws when the data comes.
void openMvipScreen();

// The record of an entry as the event screens take it ({actID, titleID,
// actType, isRechargeAct}).
plat::Record argsOf(const Entry& entry);
Entry entryOfArgs(const plat::Record& args);

// The nine requests both hubs send on opening: the three event lists, the
// notices with the server time, the invasion's data and battle data, the
// turntable and the two cross-server requests (the features not built yet
// are asked by name).
void requestHubData();

// The turntable's name in the event lists: its title object's name, or the
// turntable's own title while the object texts have none.
std::string luckyLotteryName();

// The name of an event's title object; "" for none.
std::string titleName(int64_t titleID);
// The title object has a row in the object texts.
bool knownTitle(int64_t titleID);

}  // namespace varo::activity
