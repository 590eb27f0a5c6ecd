#pragma once
// Typed events. An event is a plain struct that names what it carries; its
// sender declares it (with a comment on when it is sent) and a listener reads
// its fields. A listener hears one struct: it takes the event (`const E&`) or
// nothing, and returns nothing or a bool, where false stops the dispatch.
//
// The dispatchers keep listeners without their event's type: a
// TypedListener is the struct's identity and a call that takes the event's
// address, so a dispatch costs a comparison and a call per listener and
// allocates nothing.
#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace plat {

// The identity of an event struct (no run-time type information needed).
using EventTypeId = const void*;
template <class E>
inline constexpr char kEventTypeTag = 0;
template <class E>
constexpr EventTypeId eventTypeId() {
    return &kEventTypeTag<std::remove_cvref_t<E>>;
}

// An event of a model's own dispatcher carries its name (the `_EVENT` or
// view-event name the program knows it by) as `static constexpr
// std::string_view name`; a field called `name` does not make one.
template <class E>
concept NamedEvent = requires {
    requires !std::is_member_pointer_v<decltype(&E::name)>;
    { E::name } -> std::convertible_to<std::string_view>;
};

namespace detail {
template <class M>
struct SoleParameter {
    static_assert(sizeof(M) == 0, "give the event type: the listener must take one `const E&`");
};
template <class C, class R, class A>
struct SoleParameter<R (C::*)(A)> {
    using type = std::remove_cvref_t<A>;
};
template <class C, class R, class A>
struct SoleParameter<R (C::*)(A) const> {
    using type = std::remove_cvref_t<A>;
};
template <class C, class R, class A>
struct SoleParameter<R (C::*)(A) noexcept> {
    using type = std::remove_cvref_t<A>;
};
template <class C, class R, class A>
struct SoleParameter<R (C::*)(A) const noexcept> {
    using type = std::remove_cvref_t<A>;
};

template <class E, class F>
struct EventOf {
    using type = E;
};
template <class F>
struct EventOf<void, F> {
    using type = typename SoleParameter<decltype(&std::remove_cvref_t<F>::operator())>::type;
};
}  // namespace detail

// The event a registration is for: E when given, else the struct the
// listener takes (`addModuleEventListener([](const CityMgr::BuildAnswered& e) {...})`).
template <class E, class F>
using EventOf = typename detail::EventOf<E, F>::type;

// A listener stored without its event's type.
struct TypedListener {
    EventTypeId type = nullptr;
    // Called with the address of an event of `type`; false stops the dispatch.
    std::function<bool(const void*)> fn;

    template <class E>
    bool hears() const {
        return type == eventTypeId<E>();
    }
};

// The stored form of a listener of E (see the top of this file for what it
// may take and return).
template <class E, class F>
TypedListener typedListener(F&& f) {
    static_assert(std::is_class_v<E>, "an event is a struct");
    using Fn = std::decay_t<F>;
    constexpr bool takesEvent = std::is_invocable_v<Fn&, const E&>;
    static_assert(takesEvent || std::is_invocable_v<Fn&>, "a listener takes the event (`const E&`) or nothing");
    using R = typename std::conditional_t<takesEvent, std::invoke_result<Fn&, const E&>, std::invoke_result<Fn&>>::type;
    static_assert(std::is_void_v<R> || std::is_same_v<R, bool>, "a listener returns nothing or a bool");
    return {eventTypeId<E>(), [fn = Fn(std::forward<F>(f))](const void* event) mutable -> bool {
                const E& e = *static_cast<const E*>(event);
                if constexpr (std::is_void_v<R>) {
                    if constexpr (takesEvent)
                        fn(e);
                    else
                        fn();
                    return true;
                } else if constexpr (takesEvent) {
                    return fn(e);
                } else {
                    (void)e;
                    return fn();
                }
            }};
}

}  // namespace plat
