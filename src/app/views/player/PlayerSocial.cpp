/*
 * Answers three questions of the player screens about the comment wall: a bound answer goes first,
 * and the comment wall's manager is asked only where none is bound.
 */
#include "app/views/player/PlayerSocial.h"

#include "app/ModuleMgr.h"
#include "app/models/player/CommentMgr.h"
#include "platform/core/Log.h"

namespace varo::PlayerSocial {

namespace {
// Built on first use, so a bind made during another unit's static initialisation still finds it
// constructed.
Answers& answers() {
    static Answers a;
    return a;
}

// The comment wall's manager, when the game has made it.
CommentMgr* comments() {
    auto& registry = gModuleMgr();
    return &registry.mgr<CommentMgr>();
}
}  // namespace

void bind(Answers given) {
    // Merges field by field: binding only isBlacklisted leaves an earlier newCommentCount in
    // place, and an empty function clears nothing.
    Answers& a = answers();
    if (given.newCommentCount) a.newCommentCount = std::move(given.newCommentCount);
    if (given.isBlacklisted) a.isBlacklisted = std::move(given.isBlacklisted);
    if (given.addToBlacklist) a.addToBlacklist = std::move(given.addToBlacklist);
}

int64_t newCommentCount() {
    if (answers().newCommentCount) return answers().newCommentCount();
    auto* c = comments();
    return c ? c->getNewComment() : 0;
}

bool isBlacklisted(int64_t playerID) {
    if (answers().isBlacklisted) return answers().isBlacklisted(playerID);
    auto* c = comments();
    return c && c->CheckInBlackList(playerID);
}

void addToBlacklist(int64_t playerID, const std::string& name) {
    // The name reaches a bound answer only; the manager takes the id alone.
    if (answers().addToBlacklist) {
        answers().addToBlacklist(playerID, name);
        return;
    }
    if (auto* c = comments()) {
        c->AddBlackList(playerID);
        return;
    }
    plat::logWarnf("PlayerSocial: no comment wall yet; player {} not added to the blacklist", playerID);
}

}  // namespace varo::PlayerSocial
