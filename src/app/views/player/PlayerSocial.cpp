#include "app/views/player/PlayerSocial.h"

#include "platform/core/Log.h"

namespace varo::PlayerSocial {

namespace {
Answers& answers() {
    static Answers a;
    return a;
}
}  // namespace

void bind(Answers given) {
    Answers& a = answers();
    if (given.newCommentCount) a.newCommentCount = std::move(given.newCommentCount);
    if (given.isBlacklisted) a.isBlacklisted = std::move(given.isBlacklisted);
    if (given.addToBlacklist) a.addToBlacklist = std::move(given.addToBlacklist);
}

int64_t newCommentCount() { return answers().newCommentCount ? answers().newCommentCount() : 0; }

bool isBlacklisted(int64_t playerID) { return answers().isBlacklisted && answers().isBlacklisted(playerID); }

void addToBlacklist(int64_t playerID, const std::string& name) {
    if (answers().addToBlacklist) {
        answers().addToBlacklist(playerID, name);
        return;
    }
    plat::logWarnf("PlayerSocial: no blacklist in this client; player {} not added", playerID);
}

}  // namespace varo::PlayerSocial
