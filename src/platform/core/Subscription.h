#pragma once
// Owned registrations. Every registration of a listener, a reply row or a
// timer returns a Subscription: move-only, it unregisters when destroyed, so
// a listener lives exactly as long as the object that holds its subscription.
// A subscription whose source has gone away does nothing, so owners and
// sources may die in either order.
//
// Owners hold them as members (declared after what the listeners use, so
// they end first): one `Subscription`, or a `Subscriptions` bag for many;
// a node holds them with Node::own() until its cleanup.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// The decimal text of a registration's handle ("1", "2", ...).
using ListenerHandle = std::string;

// What a subscription unregisters from.
class SubscriptionSource {
public:
    virtual ~SubscriptionSource() = default;
    // Removes registration `id`; nothing when it has gone already.
    virtual void cancelSubscription(uint64_t id) = 0;
    virtual bool hasSubscription(uint64_t id) const = 0;
};

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<SubscriptionSource> source, uint64_t id) : source_(std::move(source)), id_(id) {}
    ~Subscription() { cancel(); }
    Subscription(Subscription&& other) noexcept;
    // Ends what this one held, then takes the other's registration.
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Unregisters now (early release); later calls do nothing.
    void cancel();
    // Leaves the registration in place for the rest of the run and forgets it:
    // for what must live as long as its source.
    void detach();
    // The registration is still in place.
    bool active() const;
    // The handle the registration got; empty when it holds none.
    ListenerHandle handle() const { return id_ ? std::to_string(id_) : ListenerHandle(); }
    uint64_t id() const { return id_; }

private:
    std::weak_ptr<SubscriptionSource> source_;
    uint64_t id_ = 0;
};

// Many subscriptions with one life: everything in it ends when it is cleared
// or destroyed.
class Subscriptions {
public:
    Subscriptions() = default;
    ~Subscriptions() { clear(); }
    Subscriptions(Subscriptions&&) noexcept = default;
    Subscriptions& operator=(Subscriptions&& other) noexcept;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    void add(Subscription s);
    Subscriptions& operator+=(Subscription s) {
        add(std::move(s));
        return *this;
    }
    // Ends every registration held, newest first.
    void clear();
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }

private:
    std::vector<Subscription> items_;
};

// Kept by a source as its last member, so that it goes first: hands out the
// source's subscriptions, which stop reaching the source once it is destroyed
// or renewed.
class SubscriptionAnchor {
public:
    explicit SubscriptionAnchor(SubscriptionSource* source);
    SubscriptionAnchor(const SubscriptionAnchor&) = delete;
    SubscriptionAnchor& operator=(const SubscriptionAnchor&) = delete;

    Subscription subscription(uint64_t id) const { return Subscription(self_, id); }
    // Subscriptions handed out so far stop reaching the source (it starts over).
    void renew();

private:
    SubscriptionSource* source_;
    std::shared_ptr<SubscriptionSource> self_;
};

}  // namespace plat
