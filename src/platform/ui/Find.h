#pragma once
// Finding a screen's widgets by name: the one lookup every screen binds its
// widgets with. A widget that is missing, or of another kind than the screen
// expects, is a fault of the layout file: it is logged with the name and the
// root searched from, and the screen goes on without it.
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/Node.h"

namespace plat::ui {

void logMissingWidget(const Node& root, std::string_view name);
void logWrongWidgetType(const Node& root, std::string_view name, const std::type_info& wanted);

// The widget named `name` in `root`'s subtree (depth first, `root`
// included) as a T; null (and a log line) when it is missing or not a T.
template <class T = Node>
T* find(Node& root, std::string_view name) {
    Node* n = root.findDescendantByName(std::string(name));
    if (!n) {
        logMissingWidget(root, name);
        return nullptr;
    }
    if constexpr (std::is_same_v<T, Node>) {
        return n;
    } else {
        T* typed = dynamic_cast<T*>(n);
        if (!typed) logWrongWidgetType(root, name, typeid(T));
        return typed;
    }
}

}  // namespace plat::ui
