#pragma once
// The store-house command module: the request for one library (in pages)
// and its reply with the goods.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/command/cmdbase.h"
#include "app/models/ObjectIdPair.h"

namespace varo::itemcentercmd {

// One entry of a library: the object and how many the player holds.
struct StoreEntry {
    ObjectIdPair objectid;
    int64_t Count = 0;
};

// A library's reply; `nextIndex` is where the next page starts (0: none).
struct StoreHouseReply {
    int64_t err = 0;
    int64_t cate = 0;  // the library
    int64_t nextIndex = 0;
    std::vector<StoreEntry> item;
};

// Registers the descriptor files of the key "itemcenter".
void registerallpbfiles();

void reqstorehouse(int64_t library, int64_t start = 0);
std::optional<StoreHouseReply> readstorehousersp(plat::CommandMessage& message);

extern const CmdReply<StoreHouseReply> StoreHouseBack;

}  // namespace varo::itemcentercmd
