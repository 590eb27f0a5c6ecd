/*
 * Fills the one set of tables that the battle view reads for places, delays, recoil, vehicle
 * tuning, model names and sounds. The first call to tables builds everything from the visible
 * screen size, and later calls return the same object. Layout values mix fixed points with shares
 * of the screen, so both kinds need checking when a cell is moved. soundOf is a lookup over the
 * same data that always has something to return.
 */
#include "app/views/battle/BattleDefine.h"

#include "platform/engine/Director.h"

namespace varo::BattleDefine {

namespace {

// This runs while the static in tables is being initialised, so nothing in here may call tables or
// soundOf.
Tables make() {
    Tables t;
    const plat::Size visible = plat::Director::shared().getVisibleSize();
    // Lower-case h is half the screen height. The cell heights below that depend on the screen are
    // built from it, not from H.
    const float W = visible.width, H = visible.height, h = H / 2;
    t.W = W;
    t.H = H;
    // A straight line through the height: 854 gives 0.65 and 1136 gives 0.80, with 0.10 less for
    // the second scale. Nothing clamps it, so screens outside that range simply continue the line.
    t.modelScale = 0.65 + (H - 854) * 0.15 / 282;
    t.modelScale_270 = 0.55 + (H - 854) * 0.15 / 282;
    const plat::Vec2 mid{0.5f, 0.5f};
    // Each entry is cell number, anchor and position. With W 640 and H 960, cell 1 lies at (304,
    // 360) and cell 4 at about (166, 307). Cells 7 to 9 are placed by a corner, not by their
    // middle.
    t.pos_atk = {{1, {mid, {304, h - 120}}},         {2, {mid, {415, h - 190}}},
                 {3, {mid, {580, h - 235}}},         {4, {mid, {0.26f * W, 0.64f * h}}},
                 {5, {mid, {0.47f * W, 0.44f * h}}}, {6, {mid, {0.77f * W, 0.32f * h}}},
                 {7, {{0, 0}, {-25, 110}}},          {8, {{0, 0}, {98, 15}}},
                 {9, {{0, 0}, {285, -18}}},          {10, {mid, {0.1f * W, 0.85f * h}}}};
    t.pos_def = {{1, {mid, {355, 35}}},
                 {2, {mid, {262, 125}}},
                 {3, {mid, {120, 170}}},
                 {4, {mid, {0.7f * W, 0.24f * h}}},
                 {5, {mid, {0.55f * W, 0.49f * h}}},
                 {6, {mid, {0.31f * W, 0.6f * h}}},
                 {7, {{1, 1}, {W + 35, h - 145}}},
                 {8, {{1, 1}, {W - 100, h - 30}}},
                 {9, {{1, 1}, {W - 265, h + 10}}},
                 {10, {{0, 0}, {60, 475}}}};
    // The third value fills Cell::order, which the two tables above leave at 0.
    t.pos_chengfang = {{1, {mid, {0.666f * W, 0.185f * h}, 3}}, {2, {mid, {0.41f * W, 0.306f * h}, 2}},
                       {3, {mid, {0.217f * W, 0.51f * h}, 1}},  {4, {mid, {0.885f * W, 0.437f * h}, 6}},
                       {5, {mid, {0.635f * W, 0.539f * h}, 5}}, {6, {mid, {0.5f * W, 0.75f * h}, 4}},
                       {7, {mid, {0.85f * W, 0}, 8}},           {8, {mid, {0.175f * W, 0.767f * h}, 0}}};
    // Waits in seconds for cells 1 to 10, stored here from index 0. Each trio of cells (1 to 3, 4
    // to 6, 7 to 9) has the waits 0, 0.2 and 0.4 once, so its blocks act one after another; cell
    // 10 does not wait.
    const double atkDelay[] = {0.2, 0.4, 0, 0.4, 0, 0.2, 0.4, 0, 0.2, 0};
    const double defDelay[] = {0.4, 0, 0.2, 0.2, 0.4, 0, 0, 0.2, 0.4, 0};
    for (int c = 1; c <= 10; ++c) {
        t.BlockActionDelay_Atk[c] = atkDelay[c - 1];
        t.BlockActionDelay_Def[c] = defDelay[c - 1];
        // Cell 10 gets no recoil row, so readers have to cope with a failed lookup.
        if (c == 10) continue;
        // The middle cell of each trio recoils three times as far as its neighbours. The
        // defender's recoil is the attacker's with both signs turned.
        const bool big = c == 2 || c == 5 || c == 8;
        const plat::Vec2 recoil = big ? plat::Vec2{-36, -21} : plat::Vec2{-12, -7};
        t.TankAttackRecoil_Atk[c] = recoil;
        t.TankAttackRecoil_Def[c] = {-recoil.x, -recoil.y};
    }
    t.pos_atk_layer[0] = {0, 0};
    t.pos_atk_layer[1] = {0, 0};
    t.pos_def_layer[0] = {0, h};
    t.pos_def_layer[1] = {W, H};
    // Places of up to three models inside a block, before the block scales them.
    t.MyBattleBlockPosition[0] = {15, 25};
    t.MyBattleBlockPosition[1] = {-25, -15};
    t.MyBattleBlockPosition[2] = {40, -15};
    t.EnemyBattleBlockPosition[0] = {25, 15};
    t.EnemyBattleBlockPosition[1] = {-25, 15};
    t.EnemyBattleBlockPosition[2] = {-15, -25};
    // One line per vehicle: shadow offsets for attacker and defender, then the rut of each as x, y
    // and scale, then the recoil delay in seconds.
    struct Row {
        int64_t id;
        float sax, say, sdx, sdy;
        Rut ra, rd;
        double recoil;
    };
    const Row tanks[] = {
        {80002, -11, -25, -10, -23, {13, 3, 0.8f}, {-10, -66, 0.8f}, 0.1},
        {80003, -16, -25, 10, -14, {-5, 15, 1}, {-2, -66, 0.9f}, 0.14},
        {81002, 0, -31, -7, -29, {10, 10, 1}, {-2, -75, 1}, 0.1},
        {81003, 10, -34, 3, -30, {8, 6, 1}, {-7, -83, 1}, 0.1},
        {82002, -5, -39, -9, -28, {24, -8, 1}, {-7, -77, 1}, 0.1},
        {82003, -20, -15, 3, -10, {3, 24, 1}, {-13, -72, 1.1f}, 0.1},
        {82007, 7, -37, 0, -20, {17, 6, 1}, {-6, -67, 1}, 0.3},
        {82009, 16, -22, 16, -22, {3, 24, 1}, {3, 24, 1}, 0.1},
        {83002, 7, -37, 0, -20, {15, 4, 1}, {-6, -67, 1}, 0.1},
        {83003, 16, -22, -9, -14, {17, 6, 1}, {-7, -62, 1}, 0.3},
        {83006, 7, -37, -9, -14, {17, 6, 1}, {-7, -62, 1}, 0.1},
        {83009, 16, -22, 16, -22, {3, 24, 1}, {3, 24, 1}, 0.1},
        {83010, 16, -22, -9, -14, {17, 6, 1}, {-7, -62, 1}, 0.3},
        {89002, 0, -31, -7, -29, {10, 10, 1}, {-2, -75, 1}, 0.1},
        {89003, 10, -34, 3, -30, {8, 6, 1}, {-7, -83, 1}, 0.1},
        {89202, -5, -39, -9, -28, {24, -8, 1}, {-7, -77, 1}, 0.1},
        {89203, -20, -15, 3, -10, {3, 24, 1}, {-13, -72, 1.1f}, 0.1},
        {89402, 7, -37, 0, -20, {15, 4, 1}, {-6, -67, 1}, 0.1},
        {89403, 16, -22, -9, -14, {17, 6, 1}, {-7, -62, 1}, 0.3},
    };
    for (const auto& r : tanks)
        t.tanks[r.id] = {plat::Vec2{r.sax, r.say}, plat::Vec2{r.sdx, r.sdy}, r.ra, r.rd, r.recoil};
    const std::pair<int64_t, std::pair<Rut, Rut>> traps[] = {
        {86000, {{73, -9, 0.8f}, {-20, -84, 1}}},    {86001, {{75, -11, 0.8f}, {-20, -82, 1}}},
        {86500, {{57, 7, 0.8f}, {-18, -100, 1}}},    {86501, {{44, 25, 1}, {-30, -70, 1.1f}}},
        {87000, {{88, 46, 0.9f}, {4, -74, 0.8f}}},   {87001, {{88, 53, 0.9f}, {5, -73, 0.75f}}},
        {87500, {{127, 96, 1.35f}, {9, -76, 1.2f}}}, {87501, {{75, 27, 0.9f}, {5, -73, 1}}},
    };
    // City defences have ruts but neither shadow offsets nor a recoil delay, so those optionals
    // stay unset and must be tested before use.
    for (const auto& [id, ruts] : traps) t.tanks[id] = {std::nullopt, std::nullopt, ruts.first, ruts.second, {}};
    // Keys are a model id with its direction, and both directions lead to one name: 80002_up and
    // 80002_down give 80002.
    for (const char* id : {"80002", "81003", "82002", "82009", "83002"}) {
        t.NeedChangeModelIDTable[std::string(id) + "_up"] = id;
        t.NeedChangeModelIDTable[std::string(id) + "_down"] = id;
    }
    t.NeedChangeModelIDTable["tankchezhe_up"] = "tankchezhe";
    // These ids borrow the name of another model, so 89003_up gives 81003.
    for (const auto& [from, to] :
         {std::pair<const char*, const char*>{"89003", "81003"}, {"89202", "82002"}, {"89402", "83002"}}) {
        t.NeedChangeModelIDTable[std::string(from) + "_up"] = to;
        t.NeedChangeModelIDTable[std::string(from) + "_down"] = to;
    }
    // The four names are attack, dead, move and beAttacked, in the order of Sound's fields.
    t.BattleSound = {
        {270, {"GunFire", "", "", "soldier_BeAttacked"}},
        {271, {"Tank4Fire", "DieBurst", "", "FireBlock"}},
        {272, {"S_hongzhaji", "DieBurst", "PlaneFly", "FireBlock"}},
        {274, {"Tank4Fire", "DieBurst", "", "FireBlock"}},
        {276, {"GunFire", "", "", "soldier_BeAttacked"}},
        {86000, {"S_chengfanzhongjiqiang", "DieBurst", "", "FireBlock"}},
        {86500, {"Tank4Fire2", "DieBurst", "", "FireBlock"}},
        {87001, {"S_chenfanhuojianpao", "DieBurst", "", "FireBlock"}},
        {87500, {"S_chenfang4ji2", "DieBurst", "", "FireBlock"}},
        {87501, {"S_chenfang4ji1", "DieBurst", "", "FireBlock"}},
    };
    return t;
}

}  // namespace

const Tables& tables() {
    // Built once and kept for the whole run, so the screen size must be known before the first
    // call and a later change has no effect.
    static const Tables t = make();
    return t;
}

// An unknown key gives a shared empty Sound, never a dangling reference, so callers can read the
// fields without a test and may keep the reference.
const Sound& soundOf(int64_t key) {
    static const Sound none;
    const auto& s = tables().BattleSound;
    auto it = s.find(key);
    return it == s.end() ? none : it->second;
}

}  // namespace varo::BattleDefine
