#pragma once
// One feature's replies and pushes: the feature's managers in a fresh game
// (emptyGame, AfterLogin.h), and of the handlers then registered those of
// the feature's commands, fed as the reply target feeds every handler. A
// target includes its own row alone (its folder's FuzzFeature.h), so that a
// feature's headers rebuild its target and no other; the seed maker reads
// every row through FeatureTable.h.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "FeatureRow.h"
#include "FuzzSupport.h"
#include "replies/AfterLogin.h"

namespace fuzz {

// A game with the feature's managers; `keys` gets the handlers of its commands.
inline std::shared_ptr<varo::Svrconn> featureGame(const Feature& f, std::vector<std::pair<int, int>>& keys) {
    auto conn = emptyGame();
    f.make();
    keys.clear();
    for (const auto& key : conn->callbackKeys())
        if (f.commands.contains(key.first) && (f.only.empty() || f.only.contains(key))) keys.push_back(key);
    FUZZ_CHECK(!keys.empty());
    return conn;
}

// One input to the feature's handlers: `ready` once its managers are made,
// `check` after the feed, then back to an empty game.
inline void feedFeature(const Feature& f, const uint8_t* data, size_t size, const std::function<void()>& ready = {},
                        const std::function<void()>& check = {}) {
    std::vector<std::pair<int, int>> keys;
    auto conn = featureGame(f, keys);
    if (ready) ready();
    Input in(data, size);
    feedReplies(*conn, keys, in);
    if (check) check();
    leaveGame();
}

}  // namespace fuzz
