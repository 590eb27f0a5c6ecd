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
std::optional<plat::ListenerHandle> removeFrom(Map& m, const Key& key, const plat::ListenerHandle& handle) {
    auto g = m.find(key);
    if (g == m.end()) return std::nullopt;
    auto n = handleNumber(handle);
    if (!n || !g->second.erase(*n)) return std::nullopt;
    return handle;
}

template <class Map, class Key>
std::optional<plat::ListenerHandle> removeTagFrom(Map& m, const Key& key, const std::string& tag) {
    auto g = m.find(key);
    if (g == m.end()) return std::nullopt;
    for (auto it = g->second.begin(); it != g->second.end(); ++it) {
        if (it->second.tag == tag) {
            std::string h = std::to_string(it->first);
            g->second.erase(it);
            return h;
        }
    }
    return std::nullopt;
}

}  // namespace

void IDEvent::setCategoryResolver(CategoryResolver r) {
    resolver() = r ? std::move(r) : [](int64_t id) { return id; };
}

std::string IDEvent::pairKey(int64_t objectId, int64_t privateId) {
    return std::to_string(objectId) + "-" + std::to_string(privateId);
}

plat::ListenerHandle IDEvent::addObject(int64_t objectId, int64_t privateId, StoppingListener l,
                                        const std::string& tag) {
    plat::check(objectId != 0, "IDEvent:addOIDEventListener() - invalid objectid");
    ++oidlistenerHandleIndex_;
    oidlisteners_[pairKey(objectId, privateId)][oidlistenerHandleIndex_] = {std::move(l), tag};
    if (debug_) plat::logInfof("IDEvent: add {} listener {}", pairKey(objectId, privateId), oidlistenerHandleIndex_);
    return std::to_string(oidlistenerHandleIndex_);
}

plat::ListenerHandle IDEvent::addCate(int64_t cateId, StoppingListener l, const std::string& tag) {
    ++cidlistenerHandleIndex_;
    cidlisteners_[cateId][cidlistenerHandleIndex_] = {std::move(l), tag};
    if (debug_) plat::logInfof("IDEvent: add category {} listener {}", cateId, cidlistenerHandleIndex_);
    return std::to_string(cidlistenerHandleIndex_);
}

void IDEvent::dispatchObjectIDEvent(plat::Event& event) {
    const bool hasObject = event.has("ObjectID") && event.data["ObjectID"].is_number();
    const int64_t objectId = plat::field<int64_t>(event.data, "ObjectID", 0);
    const int64_t privateId = plat::field<int64_t>(event.data, "PrivateID", 0);
    if (debug_) plat::logInfof("IDEvent: dispatch {}", event.data.dump());

    auto pair = oidlisteners_.find(pairKey(objectId, privateId));
    if (pair != oidlisteners_.end()) {
        event.target = owner_;
        dispatchEntries(pair->second, event);
    }
    if (!hasObject) return;
    auto cate = cidlisteners_.find(resolver()(objectId));
    if (cate != cidlisteners_.end()) {
        event.target = owner_;
        dispatchEntries(cate->second, event);
    }
}

std::optional<plat::ListenerHandle> IDEvent::removeObjectIDEventListener(int64_t objectId, int64_t privateId,
                                                                         const plat::ListenerHandle& handle) {
    return removeFrom(oidlisteners_, pairKey(objectId, privateId), handle);
}

std::optional<plat::ListenerHandle> IDEvent::removeObjectIDEventListenerByTag(int64_t objectId, int64_t privateId,
                                                                              const std::string& tag) {
    return removeTagFrom(oidlisteners_, pairKey(objectId, privateId), tag);
}

std::optional<plat::ListenerHandle> IDEvent::removeCateIDEventListener(int64_t cateId,
                                                                       const plat::ListenerHandle& handle) {
    return removeFrom(cidlisteners_, cateId, handle);
}

std::optional<plat::ListenerHandle> IDEvent::removeCateIDEventListenerByTag(int64_t cateId, const std::string& tag) {
    return removeTagFrom(cidlisteners_, cateId, tag);
}

void IDEvent::removeAllEventListenersForObjectID(int64_t objectId, int64_t privateId) {
    // Groups are emptied, never erased: a dispatch may be walking this one.
    if (auto g = oidlisteners_.find(pairKey(objectId, privateId)); g != oidlisteners_.end()) g->second.clear();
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
        for (auto& [h, e] : group) plat::logInfof("IDEvent: object {} handle {}", key, h);
    for (auto& [key, group] : cidlisteners_)
        for (auto& [h, e] : group) plat::logInfof("IDEvent: category {} handle {}", key, h);
}

WithIDEvent::WithIDEvent(const void* owner)
    : idEvent_(plat::ComponentRegistry::shared().has(IDEvent::kName)
                   ? plat::ComponentRegistry::shared().makeAs<IDEvent>(IDEvent::kName, owner)
                   : std::make_shared<IDEvent>(owner)) {}

}  // namespace varo
