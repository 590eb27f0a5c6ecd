#pragma once
// The widget whose tap or click is being handled, so that what the tap asks
// for can say who asked (the screen registry names the button that asked
// for a screen it does not have).
#include <string>
#include <vector>

namespace plat {
class Node;
}

namespace varo::taporigin {

// While it lives, the widget is the one being tapped (taps within a tap
// nest: the innermost counts).
class Scope {
public:
    explicit Scope(const plat::Node& widget);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

// The tapped widget's names from the scene down ("MainScene/MainLayer/
// .../btn_bg", unnamed nodes left out), or "" outside a tap.
std::string current();

// The names from the node's topmost ancestor down to the node.
std::string pathOf(const plat::Node& node);

}  // namespace varo::taporigin
