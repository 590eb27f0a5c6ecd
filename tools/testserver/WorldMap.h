#pragma once
// The test server's kingdom map (the scenario's "worldMap" key,
// docs/testserver.md): blocks placed by hand and a seeded filler, answered
// within a radius of the asked point; marches with a start and a length on
// the server's clock, whose end is pushed as a map update; and the edits of
// rules (add, move, remove blocks and marches). No game rules: it holds
// what the scenario says. Used on the server's I/O thread only.
#include "platform/core/Record.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

class WorldMap {
public:
    using Record = plat::Record;

    // The "worldMap" key; false with a message naming the fault.
    static bool parse(const Record& json, WorldMap& out, std::string& error);
    bool active() const { return active_; }
    size_t blockCount() const { return blocks_.size(); }

    // The "tutorial.MapDataPB" answer to a request for `point`: every block
    // within the radius, its marches' times counted on `now`.
    Record answer(const Record& point, int64_t now) const;
    // The marches that ended by `now` leave their blocks, and those they are
    // followed by set out at their end: the blocks they were on, as the
    // record of a map push; null when none ended.
    Record takeEnded(int64_t now);
    // A rule's edits; the changed blocks as the record of a map push, null
    // when nothing changed. A fault leaves the map as it was.
    Record apply(const Record& edits, int64_t now, std::string& error);

private:
    using Tile = std::pair<int64_t, int64_t>;
    struct March {
        Record entry;  // the march row without its time
        Tile from, to;
        int64_t start = 0, length = 0;
        Record then;  // the march that sets out where this one ends, or null
    };
    static bool tileOf(const Record& point, Tile& out);
    Record point(const Tile& t) const { return {{"kingdom", kingdom_}, {"x", t.first}, {"y", t.second}}; }
    Record blockAt(const Tile& t, int64_t now) const;
    Record marchRow(const March& m, int64_t now) const;
    Record pushOf(const std::vector<Tile>& tiles, int64_t now) const;
    bool addBlock(Record block, std::string& error);
    bool addMarch(const Record& json, int64_t now, std::string& error);
    void fill(const Record& filler);

    bool active_ = false;
    int64_t kingdom_ = 0;
    int64_t radiusX_ = 28, radiusY_ = 43;
    std::map<Tile, Record> blocks_;
    std::vector<March> marches_;
};

}  // namespace testserver
