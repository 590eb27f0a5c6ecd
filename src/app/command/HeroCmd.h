#pragma once
// The hero command module, as far as this client sends it: the ransom
// demanded for a hero held in the own prison.
#include <cstdint>
#include <optional>

#include "app/command/ObjectIdPair.h"
#include "app/command/cmdbase.h"

namespace varo::HeroCmd {

struct BlackMailReply {
    int64_t index = 0;
    ObjectIdPair cityID;
    int64_t err = 0;
};

// Registers the descriptor files of the key "Hero".
void registerallpbfiles();

void sendBlackMailHero(ObjectIdPair cityID, int64_t index);
std::optional<BlackMailReply> readBlackMailHero(plat::CommandMessage& message);

extern const CmdReply<BlackMailReply> BlackMailHeroBack;

}  // namespace varo::HeroCmd
