#pragma once
// The rows of the build conditions list: a prerequisite (a building level or
// an item count) or a resource against the stock, red while short.
#include <cstdint>

#include "platform/engine/Node.h"

namespace varo::conditionrow {

inline constexpr float kWidth = 600, kHeight = 36;

plat::Node::Ptr prerequisite(int64_t id, int64_t current, int64_t needed);
plat::Node::Ptr resource(int64_t id, double current, double needed);

}  // namespace varo::conditionrow
