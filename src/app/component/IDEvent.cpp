#include "app/component/IDEvent.h"

#include "platform/core/Assert.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"

namespace varo {
namespace {

IDEvent::CategoryResolver& resolver() {
    static IDEvent::CategoryResolver r = [](int64_t id) { return id; };
    return r;
}

template <class Map, class Key>
std::optional<plat::ListenerHandle> removeTagFrom(Map& m, const Key& key, const std::string& tag) {
    auto g = m.find(key);
    if (g == m.end()) return std::nullopt;
    auto h = g->second.removeFirstTagged(tag);
    if (!h) return std::nullopt;
    return std::to_string(*h);
}

// The object id as a number, when the event has one.
std::optional<int64_t> objectIdOf(const plat::Event& event) {
    if (!event.data.is_object()) return std::nullopt;
    auto it = event.data.find("ObjectID");
    if (it == event.data.end() || !it->is_number()) return std::nullopt;
    return it->get<int64_t>();
}

}  // namespace

void IDEvent::setCategoryResolver(CategoryResolver r) {
    resolver() = r ? std::move(r) : [](int64_t id) { return id; };
}

std::string IDEvent::pairKey(int64_t objectId, int64_t privateId) {
    return std::to_string(objectId) + "-" + std::to_string(privateId);
}

plat::Subscription IDEvent::addObject(int64_t objectId, int64_t privateId, StoppingListener l, std::string tag) {
    plat::check(objectId != 0, "IDEvent:addOIDEventListener() - invalid objectid");
    const uint64_t handle = ++oidlistenerHandleIndex_;
    if (debug_) plat::logInfof("IDEvent: add {} listener {}", pairKey(objectId, privateId), handle);
    return oidlisteners_[{objectId, privateId}].add(handle, std::move(l), std::move(tag));
}

plat::Subscription IDEvent::addCate(int64_t cateId, StoppingListener l, std::string tag) {
    const uint64_t handle = ++cidlistenerHandleIndex_;
    if (debug_) plat::logInfof("IDEvent: add category {} listener {}", cateId, handle);
    return cidlisteners_[cateId].add(handle, std::move(l), std::move(tag));
}

void IDEvent::dispatchObjectIDEvent(plat::Event& event) {
    const std::optional<int64_t> objectId = objectIdOf(event);
    const int64_t privateId = plat::field<int64_t>(event.data, "PrivateID", 0);
    if (debug_) plat::logInfof("IDEvent: dispatch {}", event.data.dump());

    auto pair = oidlisteners_.find({objectId.value_or(0), privateId});
    if (pair != oidlisteners_.end() && !pair->second.empty()) {
        event.target = owner_;
        dispatchStopping(pair->second, event);
    }
    if (!objectId) return;
    auto cate = cidlisteners_.find(resolver()(*objectId));
    if (cate != cidlisteners_.end() && !cate->second.empty()) {
        event.target = owner_;
        dispatchStopping(cate->second, event);
    }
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
        group.forEach([&](const StoppingListeners::Entry& e) {
            plat::logInfof("IDEvent: object {} handle {}", pairKey(key.first, key.second), e.handle);
        });
    for (auto& [key, group] : cidlisteners_)
        group.forEach([&](const StoppingListeners::Entry& e) {
            plat::logInfof("IDEvent: category {} handle {}", key, e.handle);
        });
}

WithIDEvent::WithIDEvent(const void* owner)
    : idEvent_(plat::ComponentRegistry::shared().has(IDEvent::kName)
                   ? plat::ComponentRegistry::shared().makeAs<IDEvent>(IDEvent::kName, owner)
                   : std::make_shared<IDEvent>(owner)) {}

}  // namespace varo
