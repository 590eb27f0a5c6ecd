#include "platform/core/RecordBuild.h"

#include <array>

namespace plat {

RecordEntry::RecordEntry(std::string_view key, std::initializer_list<RecordEntry> entries)
    : key_(key), value_(makeRecord(entries)) {}

Record makeRecord(std::initializer_list<RecordEntry> entries) {
    Record out(Record::value_t::object);
    auto& object = out.get_ref<Record::object_t&>();
    object.reserve(entries.size());
    constexpr size_t kSorted = 32;
    if (entries.size() > kSorted) {
        // Longer than any request's own braces: added one by one.
        for (const RecordEntry& e : entries) object.emplace(e.key(), e.takeValue());
        return out;
    }
    // Put in key order first, so that each entry is appended where it
    // belongs; the sort is stable, so of two equal keys the first stays.
    std::array<const RecordEntry*, kSorted> order;
    size_t n = 0;
    for (const RecordEntry& e : entries) {
        size_t at = n++;
        for (; at > 0 && keyBefore(e.key(), order[at - 1]->key()); --at) order[at] = order[at - 1];
        order[at] = &e;
    }
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && !keyBefore(order[i - 1]->key(), order[i]->key())) continue;
        object.appendSorted(order[i]->key(), order[i]->takeValue());
    }
    return out;
}

Record makeList(size_t room) {
    Record out(Record::value_t::array);
    out.get_ref<Record::array_t&>().reserve(room);
    return out;
}

}  // namespace plat
