#pragma once
// The titan tech cards: the limit, the draws, the operations and the kinds.
// Values of the members that travel in server messages and data tables are binding.
#include <cstdint>

namespace varo::WholeDefine {

// The titan tech card limit: a draw is refused while the count is above it.
namespace scienceCardConfig {
inline constexpr int64_t numLimit = 300;
}  // namespace scienceCardConfig

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

// The draw kinds of the card draw table.
namespace scienceCardLotteryType {
inline constexpr int64_t gold = 1;
inline constexpr int64_t sliver = 0;
}  // namespace scienceCardLotteryType

namespace scienceCardOperType {
inline constexpr int64_t TitanTechCardFuse = 1;
inline constexpr int64_t TitanTechCardIntensify = 2;
inline constexpr int64_t TitanTechCardTransform = 3;
}  // namespace scienceCardOperType

namespace scienceCardType {
inline constexpr int64_t affairs = 1;
inline constexpr int64_t defend = 2;
inline constexpr int64_t millity = 3;
}  // namespace scienceCardType

}  // namespace varo::WholeDefine
