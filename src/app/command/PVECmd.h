#pragma once
// The campaign command module: the request for the campaign state and its
// reply.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/command/cmdbase.h"

namespace varo::PVECmd {

struct ChapterState {
    int64_t chapterID = 0;
    bool open = false;
    bool cross = false;
};

struct ChapterList {
    int64_t vitality = 0;
    int64_t money = 0;  // the price of vitality
    std::vector<ChapterState> chapterList;
    std::vector<ChapterState> exploreList;
};

// Registers the descriptor files of the key "PVE".
void registerallpbfiles();

void sendPVEData();
std::optional<ChapterList> readChapterListPB(plat::CommandMessage& message);

extern const CmdReply<ChapterList> ZoneDataBack;

}  // namespace varo::PVECmd
