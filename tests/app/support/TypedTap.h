#pragma once
// A journey step's tap that types as a player does: the text into the box
// the step before opened (once, with the return key), then the widget to
// tap next.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Node.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/EditBox.h"

namespace testutil {

inline std::function<plat::Node*()> typedThen(plat::testkit::ScreenKit& kit, std::string text,
                                              std::function<plat::Node*()> next) {
    return [&kit, text = std::move(text), next = std::move(next), typed = std::make_shared<bool>(false)]() {
        if (!*typed) *typed = kit.keyboard().type(text) && kit.keyboard().pressReturn();
        return next();
    };
}

}  // namespace testutil
