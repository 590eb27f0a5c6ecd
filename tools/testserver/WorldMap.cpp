/*
 * Keeps a map of blocks by tile and a list of timed marches, and renders both as records for the
 * client. Loading sets the kingdom and radii first, then places blocks, fills free tiles and adds
 * marches, since later steps use what the earlier ones set. March rows are not stored in blocks:
 * they are worked out for the caller's clock each time a tile is rendered, so the same state gives
 * other times at another moment. Both ways of changing a loaded map, ended marches and edits,
 * collect the touched tiles and render them once at the end, in their final state.
 */
#include "testserver/WorldMap.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace testserver {

namespace {

using plat::Record;
constexpr int64_t kMapMax = 350;  // tiles 0..350 along each axis
constexpr int64_t kIdle = 100;    // the kind of an empty tile

// Gives the fallback for a missing key and also for a value that is not a whole number, such as a
// text or 5.0, so bad input does not throw here.
int64_t num(const Record& r, const char* key, int64_t fallback = 0) {
    auto it = r.find(key);
    return it != r.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
}

// A small generator of our own, so the filler is the same on every machine.
struct Lcg {
    uint64_t state;
    // The state wraps modulo 2^64 by design. The upper 31 bits are handed out because the low bits
    // of such a generator repeat after short cycles, which the callers' modulo would show.
    uint64_t next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state >> 33;
    }
};

}  // namespace

// A coordinate that is not a whole number becomes -1 and so fails the range check. `out` is
// overwritten even when the answer is false.
bool WorldMap::tileOf(const Record& point, Tile& out) {
    if (!point.is_object() || !point.contains("x") || !point.contains("y")) return false;
    out = {num(point, "x", -1), num(point, "y", -1)};
    return out.first >= 0 && out.second >= 0 && out.first <= kMapMax && out.second <= kMapMax;
}

bool WorldMap::addBlock(Record block, std::string& error) {
    Tile t;
    if (!block.is_object() || !tileOf(block.value("point", Record()), t)) {
        error = "worldMap: a block needs a point on the map: " + block.dump();
        return false;
    }
    // The point is rebuilt with this map's kingdom, so `kingdom_` must be set before blocks are
    // added. A block already on the tile is replaced.
    block["point"] = point(t);
    blocks_[t] = std::move(block);
    return true;
}

bool WorldMap::addMarch(const Record& json, int64_t now, std::string& error) {
    March m;
    if (!json.is_object() || !tileOf(json.value("from", Record()), m.from) ||
        !tileOf(json.value("to", Record()), m.to) || !json.contains("march") || num(json, "length") <= 0) {
        error = "worldMap: a march needs from, to, march and a length above 0: " + json.dump();
        return false;
    }
    // The march that follows (a way home) is checked now, not when it is due.
    if (json.contains("then")) {
        // The probe is a throwaway map: adding the following march to it runs the same checks,
        // down through any nested "then", without touching this map's marches.
        WorldMap probe;
        if (!probe.addMarch(json["then"], now, error)) return false;
        m.then = json["then"];
    }
    m.entry = json["march"];
    m.entry["out"] = point(m.from);
    m.entry["target"] = point(m.to);
    // A march without a start sets out now (one a rule adds).
    m.start = num(json, "start", now);
    // Above 0 by the check at the top, which the clamp in marchRow relies on.
    m.length = num(json, "length");
    marches_.push_back(std::move(m));
    return true;
}

void WorldMap::fill(const Record& filler) {
    const Record kinds = filler.value("kinds", Record::array());
    if (!kinds.is_array() || kinds.empty()) return;
    Lcg random{static_cast<uint64_t>(num(filler, "seed", 1))};
    const int64_t count = num(filler, "count");
    // The cap of 20 tries per wanted block ends the loop when free tiles run out; fewer blocks
    // than `count` are then placed.
    for (int64_t placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
        // Braces evaluate left to right, so x is drawn before y on every compiler. The kind is
        // drawn only for a free tile; another order or number of draws would give another map for
        // the same seed.
        const Tile t{static_cast<int64_t>(random.next() % (kMapMax + 1)),
                     static_cast<int64_t>(random.next() % (kMapMax + 1))};
        if (blocks_.contains(t)) continue;
        Record block = kinds[random.next() % kinds.size()];
        block["point"] = point(t);
        blocks_[t] = std::move(block);
        ++placed;
    }
}

// A null document gives an inactive map and counts as success. On a fault `out` may be partly
// filled, so go by the return value.
bool WorldMap::parse(const Record& json, WorldMap& out, std::string& error) {
    out = WorldMap{};
    if (json.is_null()) return true;
    if (!json.is_object() || !json.contains("kingdom")) {
        error = "worldMap: must be an object with a kingdom";
        return false;
    }
    out.active_ = true;
    out.kingdom_ = num(json, "kingdom");
    const Record radius = json.value("radius", Record::object());
    out.radiusX_ = num(radius, "x", out.radiusX_);
    out.radiusY_ = num(radius, "y", out.radiusY_);
    for (const auto& b : json.value("blocks", Record::array()))
        if (!out.addBlock(b, error)) return false;
    // The hand-placed blocks stand; the filler takes free tiles only.
    out.fill(json.value("filler", Record::object()));
    // The clock passed is 0, so a march without a start counts from second 0 here, while one added
    // by an edit counts from that moment.
    for (const auto& m : json.value("marches", Record::array()))
        if (!out.addMarch(m, 0, error)) return false;
    return true;
}

Record WorldMap::marchRow(const March& m, int64_t now) const {
    Record row = m.entry;
    const int64_t id = num(row, "queueID");
    // With start 100 and length 60, a clock of 130 leaves 30; 90 gives 70, held to 60; 200 gives
    // 0.
    row["timeInfo"] = {{"timeID", id},
                       {"remaining", std::clamp<int64_t>(m.start + m.length - now, 0, m.length)},
                       {"interval", m.length}};
    return row;
}

// A tile without a block is rendered as an empty one. The lists are set only when a march touches
// the tile, so lists written in the scenario's block stay otherwise.
Record WorldMap::blockAt(const Tile& t, int64_t now) const {
    auto it = blocks_.find(t);
    Record block = it != blocks_.end() ? it->second : Record{{"cate", kIdle}, {"point", point(t)}};
    Record leaving = Record::array(), arriving = Record::array();
    for (const auto& m : marches_) {
        if (m.from == t) leaving.push_back(marchRow(m, now));
        if (m.to == t) arriving.push_back(marchRow(m, now));
    }
    if (!leaving.empty()) block["battleList"] = leaving;
    if (!arriving.empty()) block["atkList"] = arriving;
    return block;
}

Record WorldMap::answer(const Record& asked, int64_t now) const {
    const int64_t x = num(asked, "x"), y = num(asked, "y");
    Record list = Record::array();
    // Tiles are ordered by x, then y, so the scan can start near the first column and stop past
    // the last; y still needs its own test in between. Asked for (100, 100) with the default
    // radii, it starts at (72, 57), ends after x 128 and keeps y 57 to 143.
    for (auto it = blocks_.lower_bound({x - radiusX_, y - radiusY_}); it != blocks_.end(); ++it) {
        const auto& [tx, ty] = it->first;
        if (tx > x + radiusX_) break;
        if (std::llabs(ty - y) <= radiusY_) list.push_back(blockAt(it->first, now));
    }
    // Tiles with only a march on them (a march to an empty tile), once each.
    std::set<Tile> marchOnly;
    for (const auto& m : marches_)
        for (const Tile& t : {m.from, m.to})
            if (!blocks_.contains(t) && std::llabs(t.first - x) <= radiusX_ && std::llabs(t.second - y) <= radiusY_)
                marchOnly.insert(t);
    for (const Tile& t : marchOnly) list.push_back(blockAt(t, now));
    return {{"err", 0}, {"point", asked}, {"blockData", list}};
}

Record WorldMap::pushOf(const std::vector<Tile>& tiles, int64_t now) const {
    if (tiles.empty()) return nullptr;
    Record list = Record::array();
    std::set<Tile> seen;
    for (const Tile& t : tiles)
        if (seen.insert(t).second) list.push_back(blockAt(t, now));
    return {{"err", 0}, {"blockData", list}};
}

Record WorldMap::takeEnded(int64_t now) {
    std::vector<Tile> touched;
    // A clock moved past a march and the one following it ends both.
    for (bool ended = true; ended;) {
        ended = false;
        // Collected apart, because adding to `marches_` while erase_if walks it would invalidate
        // its iterators.
        std::vector<Record> following;
        std::erase_if(marches_, [&](const March& m) {
            if (m.start + m.length > now) return false;
            touched.push_back(m.from);
            touched.push_back(m.to);
            if (m.then.is_object()) {
                Record next = m.then;
                // The next march starts at this one's end, not at `now`, so a late call loses no
                // time. A march from 100 lasting 60, followed by one lasting 30, with the clock at
                // 200: the first ends at 160, the second at 190, in the next pass.
                next["start"] = m.start + m.length;
                following.push_back(std::move(next));
            }
            ended = true;
            return true;
        });
        // Checked when their march was added: they cannot fail here.
        std::string error;
        for (const auto& next : following) addMarch(next, now, error);
    }
    return pushOf(touched, now);
}

Record WorldMap::apply(const Record& edits, int64_t now, std::string& error) {
    if (!edits.is_object()) {
        error = "worldMap edits must be an object";
        return nullptr;
    }
    // A full copy, which `fail` puts back, so edits already made before the faulty one are undone
    // too.
    WorldMap before = *this;
    std::vector<Tile> touched;
    auto fail = [&](std::string why) {
        *this = std::move(before);
        error = std::move(why);
        return Record();
    };
    // The kinds of edit run in a fixed order: add, remove, move, addMarches, removeMarches. A
    // block added here can thus be moved by the same edits.
    for (const auto& b : edits.value("add", Record::array())) {
        if (!addBlock(b, error)) return fail(error);
        Tile t;
        tileOf(b["point"], t);
        touched.push_back(t);
    }
    for (const auto& p : edits.value("remove", Record::array())) {
        Tile t;
        if (!tileOf(p, t)) return fail("worldMap.remove: not a point on the map: " + p.dump());
        // Removing from an empty tile is no fault; the tile is still pushed, as an empty one.
        blocks_.erase(t);
        touched.push_back(t);
    }
    for (const auto& mv : edits.value("move", Record::array())) {
        Tile from, to;
        if (!tileOf(mv.value("from", Record()), from) || !tileOf(mv.value("to", Record()), to))
            return fail("worldMap.move: needs from and to on the map: " + mv.dump());
        auto it = blocks_.find(from);
        if (it == blocks_.end()) return fail("worldMap.move: no block at " + mv["from"].dump());
        // Taken out before the erase, which ends the iterator. A block standing on the target tile
        // is replaced, and both tiles are pushed so the client clears the old one.
        Record block = std::move(it->second);
        blocks_.erase(it);
        block["point"] = point(to);
        blocks_[to] = std::move(block);
        touched.push_back(from);
        touched.push_back(to);
    }
    for (const auto& m : edits.value("addMarches", Record::array())) {
        if (!addMarch(m, now, error)) return fail(error);
        touched.push_back(marches_.back().from);
        touched.push_back(marches_.back().to);
    }
    for (const auto& id : edits.value("removeMarches", Record::array())) {
        // Every march with this queueID goes, and an unknown id changes nothing. The march in its
        // "then" does not set out, unlike in takeEnded.
        std::erase_if(marches_, [&](const March& m) {
            if (num(m.entry, "queueID") != id.get<int64_t>()) return false;
            touched.push_back(m.from);
            touched.push_back(m.to);
            return true;
        });
    }
    return pushOf(touched, now);
}

}  // namespace testserver
