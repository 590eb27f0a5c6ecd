#pragma once
// Callbacks that must not keep their object alive, nor reach it once it has
// gone: a tap handler, an action's or a window's callback, an HTTP
// completion. weakly(this, fn) holds a weak reference to the object (a node,
// or anything that derives from enable_shared_from_this); each call locks it
// and hands fn the object as its own type, or does nothing when it has gone
// (a callback that returns a value then returns its default). The type is
// fixed once, when the callback is made, so no call pays for a cast.
//
//   button->onClick(plat::weakly(this, [](Screen& self, UIButton&) { self.close(); }));
//   request.done = plat::weakly(this, &Screen::onReply);
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Assert.h"

namespace plat {

template <class T, class Fn>
class WeakCallback {
public:
    WeakCallback(std::weak_ptr<T> target, Fn fn) : target_(std::move(target)), fn_(std::move(fn)) {}

    template <class... Args>
    requires std::invocable<Fn&, T&, Args...> std::invoke_result_t<Fn&, T&, Args...>
    operator()(Args&&... args) { return call(fn_, std::forward<Args>(args)...); }
    template <class... Args>
    requires std::invocable<const Fn&, T&, Args...> std::invoke_result_t<const Fn&, T&, Args...>
    operator()(Args&&... args) const { return call(fn_, std::forward<Args>(args)...); }

    // The object is still there (tests, and callers that report a call that
    // came too late).
    bool alive() const { return !target_.expired(); }

private:
    template <class F, class... Args>
    std::invoke_result_t<F&, T&, Args...> call(F& fn, Args&&... args) const {
        using Result = std::invoke_result_t<F&, T&, Args...>;
        // Held for the whole call: the callback may close its own object.
        if (std::shared_ptr<T> self = target_.lock()) return std::invoke(fn, *self, std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<Result>) return Result{};
    }

    std::weak_ptr<T> target_;
    Fn fn_;
};

// A weak reference to the object as its own type. The object must already be
// held by a shared_ptr: one made inside its constructor would never call.
template <class T>
std::weak_ptr<T> weakRef(T* object) {
    check(object != nullptr, "weakly() - no object");
    auto owner = object->weak_from_this().lock();
    check(owner != nullptr, "weakly() - the object is not held by a shared_ptr yet");
    // Shares the owner's count, points at the object as T: no cast on a call.
    return std::shared_ptr<T>(std::move(owner), object);
}

template <class T, class Fn>
WeakCallback<T, std::decay_t<Fn>> weakly(T* object, Fn&& fn) {
    return {weakRef(object), std::forward<Fn>(fn)};
}

template <class T, class Fn>
WeakCallback<T, std::decay_t<Fn>> weakly(const std::shared_ptr<T>& object, Fn&& fn) {
    return weakly(object.get(), std::forward<Fn>(fn));
}

}  // namespace plat
