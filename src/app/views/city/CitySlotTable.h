#pragma once
// The city ground's building slots: each slot button has an index (its
// number in the layout, which orders the empty-slot search and stacks the
// building views) and a tag (the slot id the server places buildings by:
// below 2000 inside the walls, 2000 and above outside). A slot holds at
// most one building and its view, set and cleared together.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "app/command/ObjectIdPair.h"

namespace plat {
class Node;
}

namespace varo {

class CityBuildingView;

inline constexpr int64_t kOuterSlotTagFrom = 2000;
constexpr bool isInnerSlotTag(int64_t tag) { return tag < kOuterSlotTagFrom; }

struct CitySlot {
    int64_t tag = 0;
    int btnK = 0;  // the slot's index
    plat::Node* button = nullptr;
    // The building by id pair: its record may go from the city before the
    // push that removes it is heard.
    std::optional<ObjectIdPair> building;
    std::shared_ptr<CityBuildingView> layer;
    bool isEmpty() const { return !building || !layer; }
};

class CitySlotTable {
public:
    // A second slot with a tag already taken is refused (false, logged).
    bool addSlot(int index, int64_t tag, plat::Node* button);
    CitySlot* byTag(int64_t tag);
    CitySlot* byIndex(int index);
    CitySlot* byBuilding(ObjectIdPair id);
    // The empty slot of the highest index from `maxIndex` down to 1 whose
    // area fits: inner only (true), outer only (false) or either (none).
    CitySlot* findEmpty(int maxIndex, std::optional<bool> isInside);
    std::map<int64_t, CitySlot>& byTagMap() { return slots_; }
    size_t size() const { return slots_.size(); }

private:
    std::map<int64_t, CitySlot> slots_;
    std::map<int, int64_t> tagOfIndex_;
};

}  // namespace varo
