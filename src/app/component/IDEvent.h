#pragma once
// Listeners keyed by an object id pair or by an object category. A dispatch
// reaches the listeners of the exact pair, then those of the object's
// category, each group in registration order; a false result stops only the
// rest of its own group. The events are structs the manager declares, each
// naming its object in `id` (an ObjectIdPair); a listener hears one of them
// and is heard until its subscription ends.
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/component/ModuleEvent.h"

namespace varo {

// An object event: `id.ObjectID` is the object's kind (0: no object, so no
// category), `id.PrivateID` its instance.
template <class E>
concept ObjectEvent = !plat::NamedEvent<E> && requires(const E& e) {
    { e.id.ObjectID } -> std::convertible_to<int64_t>;
    { e.id.PrivateID } -> std::convertible_to<int64_t>;
};

class IDEvent {
public:
    static constexpr const char* kName = "app.component.IDEvent";
    // Maps an object id to its category (the id itself when it has none).
    using CategoryResolver = std::function<int64_t(int64_t objectId)>;
    static void setCategoryResolver(CategoryResolver resolver);

    explicit IDEvent(const void* /*owner*/ = nullptr) {}

    // Object and category listeners count their handles apart. E may be
    // left out when the listener takes the event.
    template <class E = void, class F>
    plat::Subscription addObjectIDEventListener(int64_t objectId, int64_t privateId, F&& listener,
                                                std::string tag = {}) {
        using Ev = plat::EventOf<E, F>;
        static_assert(ObjectEvent<Ev>, "an object event names its object in `id`");
        return addObject(objectId, privateId, plat::typedListener<Ev>(std::forward<F>(listener)), std::move(tag));
    }
    template <class E = void, class F>
    plat::Subscription addCateIDEventListener(int64_t cateId, F&& listener, std::string tag = {}) {
        using Ev = plat::EventOf<E, F>;
        static_assert(ObjectEvent<Ev>, "an object event names its object in `id`");
        return addCate(cateId, plat::typedListener<Ev>(std::forward<F>(listener)), std::move(tag));
    }
    template <ObjectEvent E>
    void dispatchObjectIDEvent(const E& event) {
        dispatch(event.id.ObjectID, event.id.PrivateID, plat::eventTypeId<E>(), &event);
    }

    std::optional<plat::ListenerHandle> removeObjectIDEventListenerByTag(int64_t objectId, int64_t privateId,
                                                                         const std::string& tag);
    std::optional<plat::ListenerHandle> removeCateIDEventListenerByTag(int64_t cateId, const std::string& tag);
    void removeAllEventListenersForObjectID(int64_t objectId, int64_t privateId);
    void removeAllEventListenersForCateID(int64_t cateId);
    void removeAllIDEventListeners();
    void setDebugEnabled(bool enabled) { debug_ = enabled; }
    void dumpAllIDEventListeners() const;

    // The pair's text in logs: "20000-1".
    static std::string pairKey(int64_t objectId, int64_t privateId);

private:
    using Pair = std::pair<int64_t, int64_t>;
    plat::Subscription addObject(int64_t objectId, int64_t privateId, plat::TypedListener l, std::string tag);
    plat::Subscription addCate(int64_t cateId, plat::TypedListener l, std::string tag);
    void dispatch(int64_t objectId, int64_t privateId, plat::EventTypeId type, const void* event);

    // A group stays once made: a dispatch may be walking it when it is emptied.
    std::map<Pair, TypedListeners> oidlisteners_;
    uint64_t oidlistenerHandleIndex_ = 0;
    std::map<int64_t, TypedListeners> cidlisteners_;
    uint64_t cidlistenerHandleIndex_ = 0;
    bool debug_ = false;
};

class WithIDEvent {
public:
    explicit WithIDEvent(const void* owner);

    template <class E = void, class F>
    plat::Subscription addObjectIDEventListener(int64_t objectId, int64_t privateId, F&& listener,
                                                std::string tag = {}) {
        return idEvent_->addObjectIDEventListener<E>(objectId, privateId, std::forward<F>(listener), std::move(tag));
    }
    template <class E = void, class F>
    plat::Subscription addCateIDEventListener(int64_t cateId, F&& listener, std::string tag = {}) {
        return idEvent_->addCateIDEventListener<E>(cateId, std::forward<F>(listener), std::move(tag));
    }
    template <ObjectEvent E>
    void dispatchObjectIDEvent(const E& event) {
        idEvent_->dispatchObjectIDEvent(event);
    }
    IDEvent& idEvents() { return *idEvent_; }

private:
    std::shared_ptr<IDEvent> idEvent_;
};

}  // namespace varo
