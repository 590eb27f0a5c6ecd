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
#include <algorithm>
#include <compare>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace plat {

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
    template <class It>
    SortedMap(It first, It last) {
        insert(first, last);
    }
    SortedMap(std::initializer_list<value_type> init) { insert(init.begin(), init.end()); }

    iterator begin() noexcept { return items_.begin(); }
    iterator end() noexcept { return items_.end(); }
    const_iterator begin() const noexcept { return items_.begin(); }
    const_iterator end() const noexcept { return items_.end(); }
    const_iterator cbegin() const noexcept { return items_.cbegin(); }
    const_iterator cend() const noexcept { return items_.cend(); }
    reverse_iterator rbegin() noexcept { return items_.rbegin(); }
    reverse_iterator rend() noexcept { return items_.rend(); }
    const_reverse_iterator rbegin() const noexcept { return items_.rbegin(); }
    const_reverse_iterator rend() const noexcept { return items_.rend(); }

    bool empty() const noexcept { return items_.empty(); }
    size_type size() const noexcept { return items_.size(); }
    size_type max_size() const noexcept { return items_.max_size(); }
    void clear() noexcept { items_.clear(); }
    void reserve(size_type n) { items_.reserve(n); }
    void swap(SortedMap& other) noexcept { items_.swap(other.items_); }
    friend void swap(SortedMap& a, SortedMap& b) noexcept { a.swap(b); }

    template <class K>
    iterator find(const K& key) {
        auto it = lowerBound(key);
        return it != end() && !(key < it->first) ? it : end();
    }
    template <class K>
    const_iterator find(const K& key) const {
        return const_cast<SortedMap*>(this)->find(key);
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
        return const_cast<SortedMap*>(this)->lowerBound(key);
    }

    template <class K>
    T& at(const K& key) {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("key not found");
        return it->second;
    }
    template <class K>
    const T& at(const K& key) const {
        return const_cast<SortedMap*>(this)->at(key);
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
        if (items_.empty() || items_.back().first < key) {
            items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                                std::forward_as_tuple(std::forward<Args>(args)...));
            return {std::prev(items_.end()), true};
        }
        auto it = lowerBound(key);
        if (it != end() && !(key < it->first)) return {it, false};
        it = items_.emplace(it, std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                            std::forward_as_tuple(std::forward<Args>(args)...));
        return {it, true};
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
    iterator erase(const_iterator pos) { return items_.erase(pos); }
    iterator erase(iterator pos) { return items_.erase(pos); }
    iterator erase(const_iterator first, const_iterator last) { return items_.erase(first, last); }

    friend bool operator==(const SortedMap& a, const SortedMap& b) { return a.items_ == b.items_; }
    friend auto operator<=>(const SortedMap& a, const SortedMap& b) { return a.items_ <=> b.items_; }

private:
    template <class K>
    iterator lowerBound(const K& key) {
        return std::lower_bound(items_.begin(), items_.end(), key,
                                [](const value_type& v, const K& k) { return v.first < k; });
    }

    // Entries from `from` on were appended in any order: sorts them in,
    // keeping the first entry of each key.
    void restoreOrder(size_type from) {
        auto keyLess = [](const value_type& a, const value_type& b) { return a.first < b.first; };
        auto mid = items_.begin() + static_cast<difference_type>(from);
        bool inOrder = true;
        for (auto it = mid; it != items_.end() && inOrder; ++it)
            inOrder = it == items_.begin() || std::prev(it)->first < it->first;
        if (inOrder) return;
        std::stable_sort(mid, items_.end(), keyLess);
        std::inplace_merge(items_.begin(), mid, items_.end(), keyLess);
        auto sameKey = [](const value_type& a, const value_type& b) {
            return !(a.first < b.first || b.first < a.first);
        };
        items_.erase(std::unique(items_.begin(), items_.end(), sameKey), items_.end());
    }

    Container items_;
};

}  // namespace plat
