/*
 * Holds the fixed data of the squads: where each stands and how it looks, the work animation per
 * troop type, and which training queue drives which squad. The tables are built on first use and
 * live until the program ends, so the references and pointers handed out stay valid. The parts are
 * joined by troop type and by the squad key, which must agree between the rows and the queue
 * mapping.
 */
#include "app/views/city/squads/ArmyPosConfig.h"

#include <map>

#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Troops.h"

namespace varo::ArmyPosConfig {

namespace TT = WholeDefine::TroopType;
namespace QT = WholeDefine::QueueType;

namespace {

const std::map<int64_t, std::vector<Row>>& rows() {
    static const std::map<int64_t, std::vector<Row>> table = [] {
        // The values follow the order of Row's members, so a member added in the middle of Row
        // shifts the entries here.
        std::map<int64_t, std::vector<Row>> t;
        // The plane's shadow is a frame of the battle's shadow sheet, which
        // the city's texture groups do not load.
        t[TT::Ranged] = {{TT::Ranged,
                          1,
                          {1390, 495},
                          0.5f,
                          "bing82004.png",
                          true,
                          "#82004_shadow.png",
                          4,
                          {220, 160},
                          "feijiShadow.plist"}};
        t[TT::Cavalry] = {
            {TT::Cavalry, 1, {1266, 410}, 0.5f, "bing83003.png", true, std::nullopt, 1, {220, 160}, std::nullopt}};
        t[TT::Trap] = {
            {TT::Trap, 1, {1608, 583}, 0.45f, "bing87501.png", true, std::nullopt, 1, {200, 150}, std::nullopt}};
        // The infantry has three small squads that differ in number and place alone; numbers count
        // from 1, places from 0.
        for (int i = 1; i <= 3; ++i) {
            static const plat::Vec2 places[] = {{1581, 355}, {1546, 365}, {1571, 390}};
            t[TT::Infantry].push_back({TT::Infantry,
                                       i,
                                       places[i - 1],
                                       0.2f,
                                       "bing81000.png",
                                       false,
                                       "shadow.png",
                                       1.6f,
                                       {200, 260},
                                       std::nullopt});
        }
        return t;
    }();
    return table;
}

}  // namespace

const std::vector<int64_t>& troopTypes() {
    // Squads are made for the types listed here, so a type that has rows but is missing from this
    // list gets none.
    static const std::vector<int64_t> order{TT::Infantry, TT::Cavalry, TT::Ranged, TT::Trap};
    return order;
}

// An unknown type gives a shared empty list, so callers can loop over the result without a check.
const std::vector<Row>& rowsOf(int64_t troopType) {
    static const std::vector<Row> none;
    auto it = rows().find(troopType);
    return it == rows().end() ? none : it->second;
}

// Null means the type has no work animation, and callers must test for it.
const ArmyAnimation* animationOf(int64_t troopType) {
    // The scale multiplies with that of the picture the animation sits on: 3 times 0.5 for
    // aircraft and armour and 3.33 times 0.45 for the traps all come to 1.5.
    static const std::map<int64_t, ArmyAnimation> table{
        {TT::Ranged, {"20018_ani_0_%02d.png", 15, {65, 150}, 3, true}},
        {TT::Cavalry, {"20017_ani_0_%02d.png", 15, {55, 55}, 3, false}},
        // The traps work with the armoured troops' frames, at their own place.
        {TT::Trap, {"20017_ani_0_%02d.png", 15, {65, 65}, 3.333333333333333f, false}},
    };
    auto it = table.find(troopType);
    return it == table.end() ? nullptr : &it->second;
}

// The key must equal Row::key() of the squad meant: type 271 and row 1 give "2711". If a row is
// renumbered without a change here, the lookup by key finds no cell and its animation does not
// start.
std::optional<QueueSquad> squadOfQueue(int64_t queueType) {
    switch (queueType) {
        case QT::ArmoredProQue:
            return QueueSquad{"2711", TT::Cavalry};
        case QT::AirharborProQue:
            return QueueSquad{"2721", TT::Ranged};
        case QT::TrapProQue:
            return QueueSquad{"2741", TT::Trap};
        default:
            return std::nullopt;
    }
}

// Each type listed here needs a case in squadOfQueue, because ArmyOrderManager's constructor uses
// that result without testing it.
const std::vector<int64_t>& squadQueueTypes() {
    static const std::vector<int64_t> order{QT::ArmoredProQue, QT::AirharborProQue, QT::TrapProQue};
    return order;
}

}  // namespace varo::ArmyPosConfig
