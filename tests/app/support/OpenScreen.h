#pragma once
// Builds a screen as the screen stack does: its building first, then the
// life-cycle hooks in their order, then the kit's stage.
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/testkit/ScreenKit.h"

namespace testutil {

// A screen whose building (if any) is already set.
template <class S>
std::shared_ptr<S> openAsTheStackDoes(plat::testkit::ScreenKit& kit, std::shared_ptr<S> screen) {
    screen->loadView();
    screen->bindWidget();
    screen->translateWidget();
    screen->viewDidLoad();
    screen->viewDidAppear(false);
    kit.show(screen);
    return screen;
}

template <class S>
std::shared_ptr<S> openAsTheStackDoes(plat::testkit::ScreenKit& kit, std::shared_ptr<S> screen, int64_t oid,
                                      int64_t pid) {
    screen->setBuildingID(oid, pid);
    return openAsTheStackDoes(kit, std::move(screen));
}

}  // namespace testutil
