/*
 * Maps model ids to the animation parts a unit is drawn with, and picks the model id for a troop.
 * The helpers build one row per kind of unit, rows gathers them in a constant table, and
 * modelIdFor uses find to accept only ids that have a row before it falls back.
 */
#include "app/views/battle/TroopModelDefine.h"

#include <map>

#include "app/config/ltable/TroopLT.h"
#include "app/constant/whole/Troops.h"

namespace varo::TroopModelDefine {

namespace {
namespace TT = WholeDefine::TroopType;

// Sets just the fire effect and the drawing order; the other parts keep the defaults of Row.
Row tank(int fire, Order down = {10, 30, 40, 20, 1}) {
    Row r;
    r.attackEffect = Part{"_fire", fire, false};
    r.order_down = down;
    return r;
}
Row plane() {
    Row r = tank(4);
    r.moveEffect = Part{"planeflame", 2, false};
    return r;
}
Row trap() {
    Row r = tank(4);
    return r;
}
// Fills all four parts, because the soldier model builds its body from the move part.
Row soldier() {
    Row r;
    r.move = Part{"_move", 4, true};
    r.attack = Part{"_attack", 4, false};
    r.attackEffect = Part{"_fire", 3, false};
    r.dead = Part{"_dead", 4, false};
    return r;
}

const std::map<int64_t, Row>& rows() {
    // Built on the first call and kept until the program ends, so models can hold on to the
    // pointers find returns.
    static const std::map<int64_t, Row> table = [] {
        std::map<int64_t, Row> t;
        // The five rows that head the table.
        t[80003] = tank(5);
        t[80002] = tank(3);
        t[81003] = tank(4);
        t[81002] = tank(4, {1, 3, 4, 2, 1});
        t[82003] = tank(6);
        for (int64_t id : {80000, 80001, 81000, 81001, 82000, 82001, 82006, 82009, 83000, 83001, 83008, 83009, 89000,
                           89001, 89200, 89201, 89400, 89401})
            t[id] = soldier();
        t[kTitan] = soldier();
        // Later assignments replace earlier ones: adding 82003 here would turn its 6 fire frames
        // into 4.
        for (int64_t id : {82002, 82007, 83002, 83003, 83006, 83010, 89002, 89003, 89202, 89203, 89402, 89403})
            t[id] = tank(4);
        for (int64_t id : {80004, 80005, 81004, 81005, 82004, 82005, 82008, 83004, 83005, 83007, 83011, 89004, 89005,
                           89204, 89205, 89404, 89405})
            t[id] = plane();
        for (int64_t id : {86000, 86001, 86500, 86501, 87000, 87001, 87500, 87501}) t[id] = trap();
        return t;
    }();
    return table;
}
}  // namespace

const Row* find(int64_t modelID) {
    auto it = rows().find(modelID);
    return it == rows().end() ? nullptr : &it->second;
}

int64_t modelIdFor(int64_t troopID, bool soldierKind, std::optional<int64_t> cate) {
    // The id read from an elite troop's icon name is a number only when the
    // table has a row for it; anything else draws with a known model.
    const int64_t fromIcon = TroopLT::getTroopMapModleID(troopID);
    if (find(fromIcon)) return fromIcon;
    if (find(troopID)) return troopID;
    // An empty cate does not equal TaiTan, so a caller that passes none gets the soldier or trap
    // fallback.
    if (cate == TT::TaiTan) return kTitan;
    return soldierKind ? kSoldierFallback : kTrapFallback;
}

}  // namespace varo::TroopModelDefine
