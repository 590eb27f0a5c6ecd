#pragma once
// Helpers of the channel partner's edition.
namespace varo::dorvikFunction {

// Sends the partner's login record; only when the login channel is the
// partner's (no other channel has the partner's data endpoint).
void pushLoginData();

}  // namespace varo::dorvikFunction
