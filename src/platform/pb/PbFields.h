#pragma once
// A reader's fields of one message type, resolved once from the type's
// descriptor: a decoded message holds every field of its type but the
// unsent members of a oneof, in name order, so where each field stands in
// it is known before any record is read. A read then looks at one place
// instead of searching the record by name; a record of another shape (a
// oneof member sent, a record not from the decoder) is searched by name.
#include "platform/core/Record.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

namespace plat::pb {

class DescriptorRegistry;

class MessageFields {
public:
    // The type by full name and the field names the reader uses, by index.
    // Resolved at the first read that finds the type in the shared
    // registry (until then records are searched by name), from any thread.
    MessageFields(std::string typeName, std::initializer_list<const char*> names);

    // Field `k`'s value in `message`, or null when it holds none. The look
    // at the field's place is inline: a reader of a large body makes it for
    // every field of every message.
    const Record* operator()(const Record& message, size_t k) const {
        if (resolved_.load(std::memory_order_acquire) && message.is_object()) {
            const auto& object = message.get_ref<const Record::object_t&>();
            if (place_[k] >= 0 && object.size() == size_) {
                const auto& entry = *(object.begin() + place_[k]);
                if (sameKey(entry.first, names_[k])) return &entry.second;
            }
        }
        return lookUp(message, k);
    }
    // The same as a whole number, a real number, a truth and a text (the
    // fallback when absent or of another kind), a record (an empty one) and
    // a list (an empty one).
    int64_t whole(const Record& message, size_t k) const {
        const Record* v = (*this)(message, k);
        return v ? numberAs<int64_t>(*v).value_or(0) : 0;
    }
    double real(const Record& message, size_t k) const;
    bool truth(const Record& message, size_t k) const;
    std::string text(const Record& message, size_t k) const;
    const Record& record(const Record& message, size_t k) const;
    const Record& list(const Record& message, size_t k) const;

private:
    bool resolved() const;
    // The field's value when the record is not (yet) seen as a decoded
    // message of the type: resolved first, then looked up by name.
    const Record* lookUp(const Record& message, size_t k) const;

    std::string type_;
    std::vector<std::string> names_;
    mutable std::mutex mutex_;
    mutable std::atomic<bool> resolved_{false};
    mutable std::vector<int> place_;  // by index: where the field stands, or -1
    mutable size_t size_ = 0;         // entries of a decoded message without oneof members
};

}  // namespace plat::pb
