#include "platform/core/Subscription.h"

#include <algorithm>
#include <utility>

namespace plat {

Subscription::Subscription(Subscription&& other) noexcept
    : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        source_ = std::move(other.source_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Subscription::cancel() {
    if (!id_) return;
    // Forget first: the source may destroy objects that hold this one.
    auto source = source_.lock();
    const uint64_t id = std::exchange(id_, 0);
    source_.reset();
    if (source) source->cancelSubscription(id);
}

void Subscription::detach() {
    id_ = 0;
    source_.reset();
}

bool Subscription::active() const {
    if (!id_) return false;
    auto source = source_.lock();
    return source && source->hasSubscription(id_);
}

Subscriptions& Subscriptions::operator=(Subscriptions&& other) noexcept {
    if (this != &other) {
        clear();
        items_ = std::move(other.items_);
        other.items_.clear();
    }
    return *this;
}

void Subscriptions::add(Subscription s) {
    if (!s.id()) return;
    // A long-lived holder of one-shot timers would otherwise only grow: drop
    // the spent ones before the storage grows.
    if (items_.size() == items_.capacity())
        std::erase_if(items_, [](const Subscription& held) { return !held.active(); });
    items_.push_back(std::move(s));
}

void Subscriptions::clear() {
    // Taken out first: a listener that ends may clear this holder again.
    auto items = std::move(items_);
    items_.clear();
    while (!items.empty()) items.pop_back();
}

SubscriptionAnchor::SubscriptionAnchor(SubscriptionSource* source)
    : source_(source), self_(source, [](SubscriptionSource*) {}) {}

void SubscriptionAnchor::renew() {
    self_ = std::shared_ptr<SubscriptionSource>(source_, [](SubscriptionSource*) {});
}

}  // namespace plat
