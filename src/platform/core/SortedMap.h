#pragma once
// A map kept as one vector of (key, value) pairs sorted by key: the object
// type of plat::Record. A large record is read far more than it is built
// (encoded, shown, compared), and a walk over a flat vector stays in the
// cache where the scattered nodes of a tree do not. Iteration is in key
// order, as with std::map, so written-out records keep their byte order.
//
// Unlike std::map, adding or erasing a key moves the other entries: a
// reference, pointer or iterator into the map does not outlive the next
// insert or erase on the SAME map (entries of nested maps are not moved).
// Keys are not to be changed through an iterator.
//
// A map may borrow its entries from another that it does not own (`borrow`):
// the decoder's record of an absent message borrows its type's defaults,
// kept once, so that it costs nothing until it is read. A borrowing map
// reads as the borrowed one through every const member; any other member
// (those the JSON library calls for writing and for reading alike) first
// copies the entries in, one level: objects among them borrow in turn. A
// reference into the borrowed entries stays valid while the lender lives.
#include <algorithm>
#include <compare>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace plat {

// The order of two keys. Keys of records are short texts that mostly differ
// in their first bytes: a loop over the bytes costs less than the library's
// call to compare memory, which every comparison would otherwise make.
template <class A, class B>
bool keyBefore(const A& a, const B& b) {
    if constexpr (std::is_convertible_v<const A&, std::string_view> &&
                  std::is_convertible_v<const B&, std::string_view>) {
        const std::string_view x(a), y(b);
        const size_t n = x.size() < y.size() ? x.size() : y.size();
        for (size_t i = 0; i < n; ++i)
            if (x[i] != y[i]) return static_cast<unsigned char>(x[i]) < static_cast<unsigned char>(y[i]);
        return x.size() < y.size();
    } else {
        return a < b;
    }
}

// Whether two keys are the same: by length first, then byte by byte.
template <class A, class B>
bool sameKey(const A& a, const B& b) {
    if constexpr (std::is_convertible_v<const A&, std::string_view> &&
                  std::is_convertible_v<const B&, std::string_view>) {
        const std::string_view x(a), y(b);
        if (x.size() != y.size()) return false;
        for (size_t i = 0; i < x.size(); ++i)
            if (x[i] != y[i]) return false;
        return true;
    } else {
        return !(a < b) && !(b < a);
    }
}

template <class Key, class T, class IgnoredCompare = std::less<>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class SortedMap {
public:
    using key_type = Key;
    using mapped_type = T;
    // The key is not const so that entries can move within the vector.
    using value_type = std::pair<Key, T>;
    // Transparent, so that a key is found by any text without a copy.
    using key_compare = std::less<>;
    using allocator_type = typename std::allocator_traits<Allocator>::template rebind_alloc<value_type>;
    using Container = std::vector<value_type, allocator_type>;
    using size_type = typename Container::size_type;
    using difference_type = typename Container::difference_type;
    using reference = value_type&;
    using const_reference = const value_type&;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using reverse_iterator = typename Container::reverse_iterator;
    using const_reverse_iterator = typename Container::const_reverse_iterator;

    SortedMap() = default;
    explicit SortedMap(const allocator_type& alloc) : items_(alloc) {}
    SortedMap(const SortedMap&) = default;
    SortedMap(SortedMap&& other) noexcept : items_(std::move(other.items_)), lender_(std::move(other.lender_)) {}
    SortedMap& operator=(const SortedMap&) = default;
    SortedMap& operator=(SortedMap&& other) noexcept {
        items_ = std::move(other.items_);
        lender_ = std::move(other.lender_);
        return *this;
    }
    template <class It>
    SortedMap(It first, It last) {
        insert(first, last);
    }
    SortedMap(std::initializer_list<value_type> init) { insert(init.begin(), init.end()); }

    iterator begin() { return own().begin(); }
    iterator end() { return own().end(); }
    const_iterator begin() const noexcept { return view().begin(); }
    const_iterator end() const noexcept { return view().end(); }
    const_iterator cbegin() const noexcept { return view().cbegin(); }
    const_iterator cend() const noexcept { return view().cend(); }
    reverse_iterator rbegin() { return own().rbegin(); }
    reverse_iterator rend() { return own().rend(); }
    const_reverse_iterator rbegin() const noexcept { return view().rbegin(); }
    const_reverse_iterator rend() const noexcept { return view().rend(); }

    bool empty() const noexcept { return view().empty(); }
    size_type size() const noexcept { return view().size(); }
    size_type max_size() const noexcept { return items_.max_size(); }
    void clear() noexcept {
        items_.clear();
        lender_.reset();
    }
    void reserve(size_type n) { own().reserve(n); }
    void swap(SortedMap& other) noexcept {
        items_.swap(other.items_);
        lender_.swap(other.lender_);
    }
    friend void swap(SortedMap& a, SortedMap& b) noexcept { a.swap(b); }

    // Reads as `lender` from now on, until written; the entries held are dropped.
    void borrow(std::shared_ptr<const SortedMap> lender) {
        items_.clear();
        while (lender && lender->lender_) lender = lender->lender_;
        lender_ = std::move(lender);
    }
    bool borrowing() const noexcept { return lender_ != nullptr; }
    // Forgets the lender without copying its entries: the map is then empty.
    // A record about to be freed drops what it borrows this way (see
    // plat::releaseRecord), so that freeing it copies nothing.
    void dropBorrowed() noexcept { lender_.reset(); }

    template <class K>
    iterator find(const K& key) {
        auto it = lowerBound(key);
        return it != end() && sameKey(key, it->first) ? it : end();
    }
    template <class K>
    const_iterator find(const K& key) const {
        const Container& items = view();
        auto it = std::lower_bound(items.begin(), items.end(), key,
                                   [](const value_type& v, const K& k) { return keyBefore(v.first, k); });
        return it != items.end() && sameKey(key, it->first) ? it : items.end();
    }
    template <class K>
    size_type count(const K& key) const {
        return find(key) == end() ? 0 : 1;
    }
    template <class K>
    bool contains(const K& key) const {
        return find(key) != end();
    }
    template <class K>
    iterator lower_bound(const K& key) {
        return lowerBound(key);
    }
    template <class K>
    const_iterator lower_bound(const K& key) const {
        const Container& items = view();
        return std::lower_bound(items.begin(), items.end(), key,
                                [](const value_type& v, const K& k) { return keyBefore(v.first, k); });
    }

    template <class K>
    T& at(const K& key) {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("key not found");
        return it->second;
    }
    template <class K>
    const T& at(const K& key) const {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("key not found");
        return it->second;
    }
    T& operator[](const key_type& key) { return emplace(key).first->second; }
    T& operator[](key_type&& key) { return emplace(std::move(key)).first->second; }
    template <class K, class = std::enable_if_t<!std::is_convertible_v<K&&, const key_type&>>>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key)).first->second;
    }

    // Adds the key with a value made of `args` unless the key is there
    // already. A key after the last one is appended without a search, the
    // common case of a record built or decoded in key order.
    template <class K, class... Args>
    std::pair<iterator, bool> emplace(K&& key, Args&&... args) {
        own();
        if (items_.empty() || keyBefore(items_.back().first, key)) {
            items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                                std::forward_as_tuple(std::forward<Args>(args)...));
            return {std::prev(items_.end()), true};
        }
        auto it = lowerBound(key);
        if (it != end() && sameKey(key, it->first)) return {it, false};
        it = items_.emplace(it, std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                            std::forward_as_tuple(std::forward<Args>(args)...));
        return {it, true};
    }
    // Appends an entry whose key the caller knows sorts after every key
    // held (a decoder writing a type's fields in name order).
    template <class K, class... Args>
    value_type& appendSorted(K&& key, Args&&... args) {
        return own().emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                                  std::forward_as_tuple(std::forward<Args>(args)...));
    }
    // The hint is not needed: the append fast path covers building in order.
    template <class K, class... Args>
    iterator emplace_hint(const_iterator, K&& key, Args&&... args) {
        return emplace(std::forward<K>(key), std::forward<Args>(args)...).first;
    }
    template <class K, class... Args>
    std::pair<iterator, bool> try_emplace(K&& key, Args&&... args) {
        return emplace(std::forward<K>(key), std::forward<Args>(args)...);
    }
    template <class K, class V>
    std::pair<iterator, bool> insert_or_assign(K&& key, V&& value) {
        auto [it, added] = emplace(std::forward<K>(key), std::forward<V>(value));
        if (!added) it->second = std::forward<V>(value);
        return {it, added};
    }
    std::pair<iterator, bool> insert(const value_type& v) { return emplace(v.first, v.second); }
    std::pair<iterator, bool> insert(value_type&& v) { return emplace(std::move(v.first), std::move(v.second)); }
    // A range is appended and then put in order once, so that a large
    // unsorted range costs n log n and not n^2. Where a key comes twice, the
    // entry already in the map (or the first of the range) stays, as with
    // std::map.
    template <class It, class = std::enable_if_t<std::is_convertible_v<
                            typename std::iterator_traits<It>::iterator_category, std::input_iterator_tag>>>
    void insert(It first, It last) {
        own();
        const size_type old = items_.size();
        for (; first != last; ++first) items_.emplace_back(*first);
        restoreOrder(old);
    }
    void insert(std::initializer_list<value_type> init) { insert(init.begin(), init.end()); }

    template <class K, class = std::enable_if_t<!std::is_convertible_v<const K&, const_iterator>>>
    size_type erase(const K& key) {
        auto it = find(key);
        if (it == end()) return 0;
        items_.erase(it);
        return 1;
    }
    // Positions come from the non-const members, so the map owns its entries.
    iterator erase(const_iterator pos) { return items_.erase(pos); }
    iterator erase(iterator pos) { return items_.erase(pos); }
    iterator erase(const_iterator first, const_iterator last) { return items_.erase(first, last); }

    friend bool operator==(const SortedMap& a, const SortedMap& b) { return a.view() == b.view(); }
    friend auto operator<=>(const SortedMap& a, const SortedMap& b) { return a.view() <=> b.view(); }

private:
    const Container& view() const noexcept { return lender_ ? lender_->items_ : items_; }

    // The entries, copied in from the lender first when the map borrows.
    Container& own() {
        if (lender_) [[unlikely]]
            copyIn();
        return items_;
    }
    [[gnu::noinline]] void copyIn() {
        const std::shared_ptr<const SortedMap> lender = std::move(lender_);
        items_.reserve(lender->items_.size());
        for (const value_type& entry : lender->items_)
            items_.emplace_back(entry.first, lentValue(lender, entry.second));
    }

    // A copy of a lent value; an object in it borrows from the lender's own
    // object in turn (sharing the lender's owner), so that a copy goes one
    // level down only.
    static T lentValue(const std::shared_ptr<const SortedMap>& lender, const T& value) {
        if constexpr (requires { value.is_object(); }) {
            if (value.is_object()) {
                using Object = typename T::object_t;
                if constexpr (std::is_same_v<Object, SortedMap>) {
                    T copy(T::value_t::object);
                    copy.template get_ref<Object&>().borrow(
                        std::shared_ptr<const SortedMap>(lender, &value.template get_ref<const Object&>()));
                    return copy;
                }
            }
        }
        return value;
    }

    template <class K>
    iterator lowerBound(const K& key) {
        own();
        return std::lower_bound(items_.begin(), items_.end(), key,
                                [](const value_type& v, const K& k) { return keyBefore(v.first, k); });
    }

    // Entries from `from` on were appended in any order: sorts them in,
    // keeping the first entry of each key.
    void restoreOrder(size_type from) {
        auto keyLess = [](const value_type& a, const value_type& b) { return keyBefore(a.first, b.first); };
        auto mid = items_.begin() + static_cast<difference_type>(from);
        bool inOrder = true;
        for (auto it = mid; it != items_.end() && inOrder; ++it)
            inOrder = it == items_.begin() || keyBefore(std::prev(it)->first, it->first);
        if (inOrder) return;
        std::stable_sort(mid, items_.end(), keyLess);
        std::inplace_merge(items_.begin(), mid, items_.end(), keyLess);
        auto sameEntryKey = [](const value_type& a, const value_type& b) { return sameKey(a.first, b.first); };
        items_.erase(std::unique(items_.begin(), items_.end(), sameEntryKey), items_.end());
    }

    Container items_;
    std::shared_ptr<const SortedMap> lender_;
};

}  // namespace plat
