#pragma once
// Finding a screen's widgets by name. Every lookup of a screen's widget by
// name, here and in the game's widget stores, ends in expectWidget: a widget
// that is missing, or of another kind than the screen expects, is a fault of
// the screen or its layout. It is logged at error level as
// `<owner>: no widget "<name>"` (the owner being the screen that asked), so
// that the screen tests catch it, and the screen goes on without it.
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/Node.h"

namespace plat::ui {

// What every line of a miss holds, for the checks that look for them.
inline constexpr std::string_view kNoWidgetMark = ": no widget \"";

void logMissingWidget(std::string_view owner, std::string_view name);
void logWrongWidgetType(std::string_view owner, std::string_view name, const Node& found, const std::type_info& wanted);

// found as a T; null (and the line) when found is null or not a T.
template <class T = Node>
T* expectWidget(Node* found, std::string_view owner, std::string_view name) {
    if (!found) {
        logMissingWidget(owner, name);
        return nullptr;
    }
    if constexpr (std::is_same_v<T, Node>) {
        return found;
    } else {
        T* typed = dynamic_cast<T*>(found);
        if (!typed) logWrongWidgetType(owner, name, *found, typeid(T));
        return typed;
    }
}

// The name a root searched from goes by in those lines.
std::string ownerName(const Node& root);

// The widget named `name` in `root`'s subtree (depth first, `root`
// included) as a T; null (and a log line naming the root) when it is
// missing or not a T.
template <class T = Node>
T* find(Node& root, std::string_view name) {
    return expectWidget<T>(root.findDescendantByName(std::string(name)), ownerName(root), name);
}

}  // namespace plat::ui
