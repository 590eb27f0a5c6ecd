#pragma once
// A reader's fields of one message type, resolved once from the type's
// descriptor: a decoded message holds every field of its type but the
// unsent members of a oneof, in name order, so where each field stands in
// it is known before any record is read. A read then looks at one place
// instead of searching the record by name; a record of another shape (a
// oneof member sent, a record not from the decoder) is searched by name.
// The same reads serve a body read in place (PbView.h), by the fields'
// numbers resolved once, so that one reader serves records and bodies.
#include "platform/core/Record.h"
#include "platform/pb/PbView.h"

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
    // A list's numbers, each read as `whole` reads one.
    class Wholes;
    Wholes wholes(const Record& message, size_t k) const;
    // Whether the message holds field `k`: a oneof's member only when sent.
    bool has(const Record& message, size_t k) const { return (*this)(message, k) != nullptr; }

    // The same reads of a message of a body read in place.
    int64_t whole(const WireMessage& message, size_t k) const { return message.whole(fieldOf(message, k)); }
    double real(const WireMessage& message, size_t k) const { return message.real(fieldOf(message, k)); }
    bool truth(const WireMessage& message, size_t k) const { return message.truth(fieldOf(message, k)); }
    std::string text(const WireMessage& message, size_t k) const {
        return std::string(message.text(fieldOf(message, k)));
    }
    WireMessage record(const WireMessage& message, size_t k) const { return message.record(fieldOf(message, k)); }
    WireList list(const WireMessage& message, size_t k) const { return message.list(fieldOf(message, k)); }
    WireNumbers wholes(const WireMessage& message, size_t k) const { return message.wholes(fieldOf(message, k)); }
    bool has(const WireMessage& message, size_t k) const { return message.has(fieldOf(message, k)); }

private:
    // Field `k` of the message's type: resolved once for the reader's type,
    // looked up by name in a message of another.
    WireField fieldOf(const WireMessage& message, size_t k) const {
        if (resolved_.load(std::memory_order_acquire) && message.type() == descriptor_) return wire_[k];
        return lookUpField(message, k);
    }
    WireField lookUpField(const WireMessage& message, size_t k) const;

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
    mutable const google::protobuf::Descriptor* descriptor_ = nullptr;
    mutable std::vector<WireField> wire_;  // by index
};

// The numbers of a list of a record, as whole numbers (0 where one is not).
class MessageFields::Wholes {
public:
    class iterator {
    public:
        using value_type = int64_t;
        explicit iterator(Record::array_t::const_iterator at) : at_(at) {}
        int64_t operator*() const { return numberAs<int64_t>(*at_).value_or(0); }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator!=(const iterator& o) const { return at_ != o.at_; }
        bool operator==(const iterator& o) const { return at_ == o.at_; }

    private:
        Record::array_t::const_iterator at_;
    };
    explicit Wholes(const Record& list) : list_(list.get_ref<const Record::array_t&>()) {}
    iterator begin() const { return iterator(list_.begin()); }
    iterator end() const { return iterator(list_.end()); }
    size_t size() const { return list_.size(); }

private:
    const Record::array_t& list_;
};

inline MessageFields::Wholes MessageFields::wholes(const Record& message, size_t k) const {
    return Wholes(list(message, k));
}

}  // namespace plat::pb
