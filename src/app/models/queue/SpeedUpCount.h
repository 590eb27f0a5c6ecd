#pragma once
// How many speed-up items the player may use on a queue at once: no more
// than the queue needs, and no more than the player holds (own items) or can
// afford (items bought and used at once). A count range bounded by only one
// of these lets the player spend gold or items on time the queue no longer
// has, or ask the server for a purchase the gold cannot pay.
#include <cstdint>
#include <optional>

namespace varo::SpeedUpCount {

// The most a purchase may buy at once.
inline constexpr int64_t kMostBought = 100;

// The seconds one item takes off a queue: the amount of its first result;
// nothing for an item without one.
std::optional<int64_t> secondsOfItem(int64_t objectID);
// The items a queue with `remaining` seconds needs, rounded up; nothing
// when an item takes off no time (nothing then bounds the count by need).
std::optional<int64_t> itemsNeeded(int64_t remaining, std::optional<int64_t> secondsPerItem);
// What `gold` buys at `price` a piece, at most kMostBought; 0 without a price.
int64_t affordable(int64_t gold, std::optional<int64_t> price);
// The top of the count range: for own items the smaller of the held and the
// needed items, for a purchase the smaller of the affordable and the needed
// ones. 0 when none can be had (nothing held, the gold short of one, or a
// queue that needs none).
int64_t rangeTop(bool buying, int64_t held, int64_t canAfford, std::optional<int64_t> needed);

}  // namespace varo::SpeedUpCount
