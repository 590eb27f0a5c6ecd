#pragma once
// Listeners keyed by an object id pair or by an object category. A dispatch
// reaches the listeners of the exact pair, then those of the object's
// category; a false result stops only the rest of its own group.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/component/ModuleEvent.h"

namespace varo {

class IDEvent {
public:
    static constexpr const char* kName = "app.component.IDEvent";
    // Maps an object id to its category (the id itself when it has none).
    using CategoryResolver = std::function<int64_t(int64_t objectId)>;
    static void setCategoryResolver(CategoryResolver resolver);

    explicit IDEvent(const void* owner) : owner_(owner) {}

    template <class F>
    plat::ListenerHandle addObjectIDEventListener(int64_t objectId, int64_t privateId, F&& listener,
                                                  const std::string& tag = {}) {
        return addObject(objectId, privateId, asStoppingListener(std::forward<F>(listener)), tag);
    }
    template <class F>
    plat::ListenerHandle addCateIDEventListener(int64_t cateId, F&& listener, const std::string& tag = {}) {
        return addCate(cateId, asStoppingListener(std::forward<F>(listener)), tag);
    }
    // The event carries `ObjectID` and `PrivateID`.
    void dispatchObjectIDEvent(plat::Event& event);
    void dispatchObjectIDEvent(plat::Event&& event) { dispatchObjectIDEvent(event); }

    std::optional<plat::ListenerHandle> removeObjectIDEventListener(int64_t objectId, int64_t privateId,
                                                                    const plat::ListenerHandle& handle);
    std::optional<plat::ListenerHandle> removeObjectIDEventListenerByTag(int64_t objectId, int64_t privateId,
                                                                         const std::string& tag);
    std::optional<plat::ListenerHandle> removeCateIDEventListener(int64_t cateId, const plat::ListenerHandle& handle);
    std::optional<plat::ListenerHandle> removeCateIDEventListenerByTag(int64_t cateId, const std::string& tag);
    void removeAllEventListenersForObjectID(int64_t objectId, int64_t privateId);
    void removeAllEventListenersForCateID(int64_t cateId);
    void removeAllIDEventListeners();
    void setDebugEnabled(bool enabled) { debug_ = enabled; }
    void dumpAllIDEventListeners() const;

    static std::string pairKey(int64_t objectId, int64_t privateId);

private:
    plat::ListenerHandle addObject(int64_t objectId, int64_t privateId, StoppingListener l, const std::string& tag);
    plat::ListenerHandle addCate(int64_t cateId, StoppingListener l, const std::string& tag);
    static plat::ListenerHandle nextHandle(uint64_t& counter) { return std::to_string(++counter); }

    const void* owner_;
    // Each group keeps entries by handle; the two kinds count separately.
    std::map<std::string, std::map<uint64_t, ListenerEntry>> oidlisteners_;
    uint64_t oidlistenerHandleIndex_ = 0;
    std::map<int64_t, std::map<uint64_t, ListenerEntry>> cidlisteners_;
    uint64_t cidlistenerHandleIndex_ = 0;
    bool debug_ = false;
};

class WithIDEvent {
public:
    explicit WithIDEvent(const void* owner);

    template <class F>
    plat::ListenerHandle addObjectIDEventListener(int64_t objectId, int64_t privateId, F&& listener,
                                                  const std::string& tag = {}) {
        return idEvent_->addObjectIDEventListener(objectId, privateId, std::forward<F>(listener), tag);
    }
    template <class F>
    plat::ListenerHandle addCateIDEventListener(int64_t cateId, F&& listener, const std::string& tag = {}) {
        return idEvent_->addCateIDEventListener(cateId, std::forward<F>(listener), tag);
    }
    void dispatchObjectIDEvent(plat::Event& event) { idEvent_->dispatchObjectIDEvent(event); }
    void dispatchObjectIDEvent(plat::Event&& event) { idEvent_->dispatchObjectIDEvent(event); }
    IDEvent& idEvents() { return *idEvent_; }

private:
    std::shared_ptr<IDEvent> idEvent_;
};

}  // namespace varo
