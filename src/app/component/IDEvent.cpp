/*
 * Keeps listener groups in two maps, one by object pair and one by category, and looks up both for
 * each event. The typed templates of the header end in addObject, addCate and dispatch, where an
 * event is only a type id and an untyped pointer that dispatchTyped matches to the listeners. The
 * category comes from a resolver shared by the whole process, while listeners, handle counters and
 * the debug flag belong to one instance.
 */
#include "app/component/IDEvent.h"

#include "platform/core/Assert.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"

namespace varo {
namespace {

// The function-local static is built on first use, so a dispatch finds the identity mapping even
// before setCategoryResolver has run.
IDEvent::CategoryResolver& resolver() {
    static IDEvent::CategoryResolver r = [](int64_t id) { return id; };
    return r;
}

// Takes out one listener at most, the first with the tag, and returns its handle as decimal text.
// It looks the group up with find, since operator[] would add an empty group on a miss.
template <class Map, class Key>
std::optional<plat::ListenerHandle> removeTagFrom(Map& m, const Key& key, const std::string& tag) {
    auto g = m.find(key);
    if (g == m.end()) return std::nullopt;
    auto h = g->second.removeFirstTagged(tag);
    if (!h) return std::nullopt;
    return std::to_string(*h);
}

}  // namespace

void IDEvent::setCategoryResolver(CategoryResolver r) {
    // An empty function puts the identity mapping back, so dispatch can call the resolver without
    // testing it.
    resolver() = r ? std::move(r) : [](int64_t id) { return id; };
}

std::string IDEvent::pairKey(int64_t objectId, int64_t privateId) {
    return std::to_string(objectId) + "-" + std::to_string(privateId);
}

plat::Subscription IDEvent::addObject(int64_t objectId, int64_t privateId, plat::TypedListener l, std::string tag) {
    plat::check(objectId != 0, "IDEvent:addOIDEventListener() - invalid objectid");
    // Raised before use, so the first handle is 1; one counter serves all pairs, so two groups
    // never share a handle.
    const uint64_t handle = ++oidlistenerHandleIndex_;
    if (debug_) plat::logInfof("IDEvent: add {} listener {}", pairKey(objectId, privateId), handle);
    return oidlisteners_[{objectId, privateId}].add(handle, std::move(l), std::move(tag));
}

plat::Subscription IDEvent::addCate(int64_t cateId, plat::TypedListener l, std::string tag) {
    const uint64_t handle = ++cidlistenerHandleIndex_;
    if (debug_) plat::logInfof("IDEvent: add category {} listener {}", cateId, handle);
    return cidlisteners_[cateId].add(handle, std::move(l), std::move(tag));
}

void IDEvent::dispatch(int64_t objectId, int64_t privateId, plat::EventTypeId type, const void* event) {
    if (debug_) plat::logInfof("IDEvent: dispatch {}", pairKey(objectId, privateId));
    auto pair = oidlisteners_.find({objectId, privateId});
    if (pair != oidlisteners_.end() && !pair->second.empty()) dispatchTyped(pair->second, type, event);
    if (objectId == 0) return;
    // Resolved at each dispatch, so a new resolver also applies to listeners added earlier. With
    // the default one, object 20000 reaches the listeners of category 20000.
    auto cate = cidlisteners_.find(resolver()(objectId));
    if (cate != cidlisteners_.end() && !cate->second.empty()) dispatchTyped(cate->second, type, event);
}

std::optional<plat::ListenerHandle> IDEvent::removeObjectIDEventListenerByTag(int64_t objectId, int64_t privateId,
                                                                              const std::string& tag) {
    return removeTagFrom(oidlisteners_, Pair{objectId, privateId}, tag);
}

std::optional<plat::ListenerHandle> IDEvent::removeCateIDEventListenerByTag(int64_t cateId, const std::string& tag) {
    return removeTagFrom(cidlisteners_, cateId, tag);
}

void IDEvent::removeAllEventListenersForObjectID(int64_t objectId, int64_t privateId) {
    if (auto g = oidlisteners_.find({objectId, privateId}); g != oidlisteners_.end()) g->second.clear();
}

void IDEvent::removeAllEventListenersForCateID(int64_t cateId) {
    if (auto g = cidlisteners_.find(cateId); g != cidlisteners_.end()) g->second.clear();
}

void IDEvent::removeAllIDEventListeners() {
    for (auto& [key, group] : oidlisteners_) group.clear();
    for (auto& [key, group] : cidlisteners_) group.clear();
}

void IDEvent::dumpAllIDEventListeners() const {
    for (auto& [key, group] : oidlisteners_)
        group.forEach([&](const TypedListeners::Entry& e) {
            plat::logInfof("IDEvent: object {} handle {}", pairKey(key.first, key.second), e.handle);
        });
    for (auto& [key, group] : cidlisteners_)
        group.forEach(
            [&](const TypedListeners::Entry& e) { plat::logInfof("IDEvent: category {} handle {}", key, e.handle); });
}

// Without a registry entry under kName the component is made directly, so an owner works before
// anything is registered.
WithIDEvent::WithIDEvent(const void* owner)
    : idEvent_(plat::ComponentRegistry::shared().has(IDEvent::kName)
                   ? plat::ComponentRegistry::shared().makeAs<IDEvent>(IDEvent::kName, owner)
                   : std::make_shared<IDEvent>(owner)) {}

}  // namespace varo
