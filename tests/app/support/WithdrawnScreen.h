#pragma once
// A registered screen taken out of the registry while the guard lives, so a
// test sees what its opener does when the screen cannot be opened; put back
// as it was afterwards.
#include <optional>
#include <string>
#include <utility>

#include "app/controllers/ScreenRegistry.h"

namespace testutil {

class WithdrawnScreen {
public:
    explicit WithdrawnScreen(std::string name) : name_(std::move(name)) {
        auto& registry = varo::ScreenRegistry::global();
        if (const varo::ScreenEntry* entry = registry.find(name_)) {
            entry_ = *entry;
            registry.remove(name_);
        }
    }
    ~WithdrawnScreen() {
        if (entry_) varo::ScreenRegistry::global().add(std::move(*entry_));
    }
    WithdrawnScreen(const WithdrawnScreen&) = delete;
    WithdrawnScreen& operator=(const WithdrawnScreen&) = delete;

private:
    std::string name_;
    std::optional<varo::ScreenEntry> entry_;
};

}  // namespace testutil
