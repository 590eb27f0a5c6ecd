#pragma once
// Records the screens asked for by name and opens none, for tests that
// build their screens themselves; the default navigator comes back when the
// recorder goes.
#include <string>
#include <vector>

#include "platform/core/Record.h"

namespace testutil {

// A screen asked for by name, with its arguments.
struct Pushed {
    std::string name;
    plat::Record args;
    bool isRoot = false;
};

class NamedScreens {
public:
    NamedScreens();
    ~NamedScreens();
    NamedScreens(const NamedScreens&) = delete;
    NamedScreens& operator=(const NamedScreens&) = delete;

    std::vector<Pushed> pushed;
};

}  // namespace testutil
