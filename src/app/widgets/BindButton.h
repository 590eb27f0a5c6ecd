#pragma once
// A screen's button bound to one of the screen's own actions: the click
// handler that most screens write as a weakly held lambda, in one call.
#include <concepts>
#include <utility>

#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "platform/core/WeakCallback.h"

namespace varo::functionCommon {

// Every click of the button calls screen->action() while the screen lives
// (it is held weakly), as registerButtonEvent does. A null button (its
// lookup has already logged the miss) registers nothing.
template <class S, class Base>
requires std::derived_from<S, Base>
void bindButton(UIButton* button, S* screen, void (Base::*action)(), TapSound sound = {}) {
    if (!button) return;
    registerButtonEvent(button, plat::weakly(screen, [action](S& s, UIButton&) { (s.*action)(); }), std::move(sound));
}

}  // namespace varo::functionCommon
