#pragma once
// What the player screens need of the comment wall and its blacklist: the
// count of new comments and the blacklist check and add, from the comment
// wall's manager; a test binds answers of its own in its place.
#include <cstdint>
#include <functional>
#include <string>

namespace varo::PlayerSocial {

struct Answers {
    std::function<int64_t()> newCommentCount;
    std::function<bool(int64_t playerID)> isBlacklisted;
    std::function<void(int64_t playerID, const std::string& name)> addToBlacklist;
};
// Missing answers keep the stand-in's.
void bind(Answers answers);

int64_t newCommentCount();
bool isBlacklisted(int64_t playerID);
void addToBlacklist(int64_t playerID, const std::string& name);

}  // namespace varo::PlayerSocial
