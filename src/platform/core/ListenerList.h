#pragma once
// The listeners of one event (one name, one manager, one object id): called
// in registration order, each in place. A listener removed while a dispatch
// runs is only marked, and dropped when the outermost dispatch ends, so no
// listener is called after its removal and none is destroyed while it runs.
// Listeners added during a dispatch are heard from the next dispatch on.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Subscription.h"

namespace plat {

template <class Fn>
class ListenerList final : public SubscriptionSource {
public:
    struct Entry {
        Fn fn;
        std::string tag;
        uint64_t handle = 0;
        bool live = true;
    };

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    // Handles come from the owner's counter and only grow.
    Subscription add(uint64_t handle, Fn fn, std::string tag = {}) {
        entries_.push_back(std::make_unique<Entry>(Entry{std::move(fn), std::move(tag), handle, true}));
        ++live_;
        return anchor_.subscription(handle);
    }

    // Calls `call(entry)` for each listener until one returns false; false
    // then. Allocates nothing.
    template <class Call>
    bool dispatch(Call&& call) {
        Depth depth(*this);
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& e = *entries_[i];
            if (e.live && !call(e)) return false;
        }
        return true;
    }

    bool remove(uint64_t handle) {
        auto it = liveAt(*this, handle);
        if (it == entries_.end()) return false;
        kill(it);
        return true;
    }
    // The handle of the oldest listener with the tag, removed.
    std::optional<uint64_t> removeFirstTagged(std::string_view tag) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->live && (*it)->tag == tag) {
                const uint64_t h = (*it)->handle;
                kill(it);
                return h;
            }
        }
        return std::nullopt;
    }
    void removeTagged(std::string_view tag) {
        while (removeFirstTagged(tag)) {}
    }
    void clear() {
        for (auto& e : entries_) e->live = false;
        live_ = 0;
        dirty_ = true;
        if (depth_ == 0) compact();
    }

    bool empty() const { return live_ == 0; }
    size_t size() const { return live_; }
    // The most recently added listener still registered.
    Entry* newest() {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if ((*it)->live) return it->get();
        return nullptr;
    }
    template <class Visit>
    void forEach(Visit&& visit) const {
        for (auto& e : entries_)
            if (e->live) visit(*e);
    }

    void cancelSubscription(uint64_t id) override { remove(id); }
    bool hasSubscription(uint64_t id) const override { return liveAt(*this, id) != entries_.end(); }

private:
    using Entries = std::vector<std::unique_ptr<Entry>>;

    // The live entry with the handle, or the end (for a list and a const one).
    template <class Self>
    static auto liveAt(Self& self, uint64_t handle) {
        auto& entries = self.entries_;
        auto it = std::lower_bound(entries.begin(), entries.end(), handle,
                                   [](const std::unique_ptr<Entry>& e, uint64_t h) { return e->handle < h; });
        return it != entries.end() && (*it)->handle == handle && (*it)->live ? it : entries.end();
    }

    struct Depth {
        explicit Depth(ListenerList& l) : list(l) { ++list.depth_; }
        ~Depth() {
            if (--list.depth_ == 0 && list.dirty_) list.compact();
        }
        ListenerList& list;
    };

    void kill(typename Entries::iterator it) {
        (*it)->live = false;
        --live_;
        if (depth_ > 0) {
            dirty_ = true;
            return;
        }
        // Out of the list before it is destroyed: its captures may end other
        // subscriptions of this list.
        std::unique_ptr<Entry> gone = std::move(*it);
        entries_.erase(it);
    }
    void compact() {
        dirty_ = false;
        // The live entries move up in order; the dead ones end up behind
        // them and are destroyed once the list is whole again.
        auto keep = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->live) std::swap(*keep++, *it);
        Entries gone(std::make_move_iterator(keep), std::make_move_iterator(entries_.end()));
        entries_.erase(keep, entries_.end());
    }

    Entries entries_;  // by handle, which is registration order
    size_t live_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
    SubscriptionAnchor anchor_{this};
};

}  // namespace plat
