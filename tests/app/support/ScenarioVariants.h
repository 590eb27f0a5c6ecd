#pragma once
// A journey's variant of an account: a change to every object of the
// scenario's record (the state, each rule's answers and pushes), since the
// server may tell the same thing in several answers.
#include <functional>

#include "platform/core/Record.h"

namespace testutil {

// `edit` on each object at or below `node`, an object before what it holds.
inline void forEveryObject(plat::Record& node, const std::function<void(plat::Record&)>& edit) {
    if (node.is_object()) edit(node);
    if (node.is_structured())
        for (auto& child : node) forEveryObject(child, edit);
}

}  // namespace testutil
