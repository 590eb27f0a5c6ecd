#pragma once
// How a common view stands when it is opened on its own (`--open`): in the
// middle of the screen, whatever its anchor.
#include <memory>

#include "platform/engine/Node.h"

namespace varo {

// Moves the node so that its box is centred on the screen; returns it.
template <class T>
std::shared_ptr<T> centredOnScreen(std::shared_ptr<T> node);

void centreOnScreen(plat::Node& node);

template <class T>
std::shared_ptr<T> centredOnScreen(std::shared_ptr<T> node) {
    if (node) centreOnScreen(*node);
    return node;
}

}  // namespace varo
