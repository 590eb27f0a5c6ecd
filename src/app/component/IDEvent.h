#pragma once
// Listeners keyed by an object id pair or by an object category. A dispatch
// reaches the listeners of the exact pair, then those of the object's
// category, each group in registration order; a false result stops only the
// rest of its own group. A listener is heard until its subscription ends.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/component/ModuleEvent.h"

namespace varo {

class IDEvent {
public:
    static constexpr const char* kName = "app.component.IDEvent";
    // Maps an object id to its category (the id itself when it has none).
    using CategoryResolver = std::function<int64_t(int64_t objectId)>;
    static void setCategoryResolver(CategoryResolver resolver);

    explicit IDEvent(const void* owner) : owner_(owner) {}

    // Object and category listeners count their handles apart.
    template <class F>
    plat::Subscription addObjectIDEventListener(int64_t objectId, int64_t privateId, F&& listener,
                                                std::string tag = {}) {
        return addObject(objectId, privateId, asStoppingListener(std::forward<F>(listener)), std::move(tag));
    }
    template <class F>
    plat::Subscription addCateIDEventListener(int64_t cateId, F&& listener, std::string tag = {}) {
        return addCate(cateId, asStoppingListener(std::forward<F>(listener)), std::move(tag));
    }
    // The event carries `ObjectID` and `PrivateID`.
    void dispatchObjectIDEvent(plat::Event& event);
    void dispatchObjectIDEvent(plat::Event&& event) { dispatchObjectIDEvent(event); }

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
    plat::Subscription addObject(int64_t objectId, int64_t privateId, StoppingListener l, std::string tag);
    plat::Subscription addCate(int64_t cateId, StoppingListener l, std::string tag);

    const void* owner_;
    // A group stays once made: a dispatch may be walking it when it is emptied.
    std::map<Pair, StoppingListeners> oidlisteners_;
    uint64_t oidlistenerHandleIndex_ = 0;
    std::map<int64_t, StoppingListeners> cidlisteners_;
    uint64_t cidlistenerHandleIndex_ = 0;
    bool debug_ = false;
};

class WithIDEvent {
public:
    explicit WithIDEvent(const void* owner);

    template <class F>
    plat::Subscription addObjectIDEventListener(int64_t objectId, int64_t privateId, F&& listener,
                                                std::string tag = {}) {
        return idEvent_->addObjectIDEventListener(objectId, privateId, std::forward<F>(listener), std::move(tag));
    }
    template <class F>
    plat::Subscription addCateIDEventListener(int64_t cateId, F&& listener, std::string tag = {}) {
        return idEvent_->addCateIDEventListener(cateId, std::forward<F>(listener), std::move(tag));
    }
    void dispatchObjectIDEvent(plat::Event& event) { idEvent_->dispatchObjectIDEvent(event); }
    void dispatchObjectIDEvent(plat::Event&& event) { idEvent_->dispatchObjectIDEvent(event); }
    IDEvent& idEvents() { return *idEvent_; }

private:
    std::shared_ptr<IDEvent> idEvent_;
};

}  // namespace varo
