#pragma once
// The device back key. Screens and windows hear `event_back` through
// gViewEvent().addBackEventView; one press reaches one of them: the topmost
// visible node of the running scene that hears it (a window over the
// screens, the clouds over everything), and that node alone. A screen pops
// one screen off the stack, a window closes itself; so one press never pops
// several screens nor closes every window.
namespace plat {
class Node;
}

namespace varo::BackKey {

// The node a press would reach on the tree of `root`, or null.
const plat::Node* target(const plat::Node& root);
// Sends `event_back` to the target on the running scene; false when nothing
// there hears it.
bool dispatch();
// The scene hands the back key (its release) to dispatch(); the press and
// the release go no further.
void attachTo(plat::Node& scene);

}  // namespace varo::BackKey
