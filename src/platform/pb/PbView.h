#pragma once
// A protobuf body read in place: the wire bytes parsed once, against the
// type's descriptor, into one flat table of entries for the whole body (a
// field's number, its wire type and its value: a number as sent, or where
// a text, bytes, a packed list or a nested message lies in the bytes), with
// no record, no node per message and no copy of a text. A reader of a large
// body reads from it what it would read of the record the codec makes
// (PbCodec.h), at a fraction of the cost: the same values for the same
// bytes, absent fields as their defaults, the last of a singular field sent
// twice, a message sent twice merged, a oneof's last member sent, packed
// and unpacked lists alike.
//
// The body refuses what the codec refuses (bytes cut short, lengths past
// the end, nesting past the codec's bound, a known field of another wire
// type, a text that is not UTF-8) and skips what it skips (fields the type
// does not know; in a map's entry, inside its map or read as a body of its
// own, a key or value of another wire type too, as libprotobuf does): every
// read afterwards stays within the bytes.
//
// The view reads the bytes where they lie: the caller keeps them alive and
// unchanged for as long as it reads the body or any message or text of it
// (`text` gives views into them).
//
// Where the record differs: a type that holds itself stands for its absent
// child with an empty record there; the view reads it as an absent message
// of its type (the same numbers and texts, but an enum reads as its default
// value's name instead of nothing).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Descriptor;
class FieldDescriptor;
}  // namespace google::protobuf

namespace plat::pb {

class DescriptorRegistry;
class WireBody;
struct WirePlan;
struct WirePlanField;

// What a field's value reads as.
enum class WireKind : uint8_t {
    None,  // no field of the message's type: every read gives nothing
    Signed32,
    Signed64,
    Unsigned32,
    Unsigned64,
    Zigzag32,
    Zigzag64,
    Real64,
    Real32,
    Truth,
    Enum,
    Text,
    Message,
};

// A field as a reader finds it in its message type, resolved once
// (`MessageFields` keeps one per field it names).
struct WireField {
    const google::protobuf::FieldDescriptor* fd = nullptr;
    const google::protobuf::Descriptor* sub = nullptr;  // a message field's type
    uint32_t number = 0;
    uint32_t wire = 0;  // the wire type of one value
    WireKind kind = WireKind::None;
    bool repeated = false;
    bool map = false;
    bool oneof = false;  // in a oneof: present only when sent, and then last of its members
    // What it reads as when the body does not carry it.
    int64_t defaultWhole = 0;
    double defaultReal = 0;
    bool defaultTruth = false;
    std::string_view defaultText;

    // The field of that descriptor, or no field for null.
    static WireField of(const google::protobuf::FieldDescriptor* fd);
};

// One field's value in the table, as sent.
struct WireEntry {
    uint32_t tag;    // field number << 3 | wire type
    uint32_t aux;    // a length-delimited value's length; a nested message's index in the body
    uint64_t value;  // a number as sent (varint or fixed); a length-delimited value's offset in the bytes
    uint32_t number() const { return tag >> 3; }
    uint32_t wire() const { return tag & 7; }
};

class WireList;
class WireNumbers;

// A message of a parsed body: the body, the message's entries and its type.
// Small and copyable; it reads as long as its body and the bytes live. A
// message the body does not carry reads every field as its default; one of
// no type (a oneof's member not sent, a field of a type that has none of
// that name) reads every field as nothing: 0, "", an empty list.
class WireMessage {
public:
    WireMessage() = default;

    const google::protobuf::Descriptor* type() const { return type_; }
    // The field of that name in the message's type (no field when none).
    WireField field(std::string_view name) const;

    // Whether the message holds the field: any field of its type, but a
    // oneof's member only when it was sent last of its members.
    bool has(const WireField& f) const {
        if (!type_ || f.kind == WireKind::None) return false;
        return !f.oneof || oneofEntry(f) != nullptr;
    }
    // The field's value as a whole number, a real number, a truth and a text
    // (nothing when absent or of another kind), as the record's readers read
    // the value the codec decodes: a number out of range, a known enum
    // value (decoded as its name) and a truth read as no whole number.
    int64_t whole(const WireField& f) const {
        if (f.repeated) return 0;
        const WireEntry* e = valueOf(f);
        return e ? wholeOf(f, e->value) : f.defaultWhole;
    }
    // A value as sent read as `whole` reads it.
    static int64_t wholeOf(const WireField& f, uint64_t raw) {
        switch (f.kind) {
            case WireKind::Signed32:
                return static_cast<int32_t>(static_cast<uint32_t>(raw));
            case WireKind::Signed64:
                return static_cast<int64_t>(raw);
            case WireKind::Unsigned32:
                return static_cast<uint32_t>(raw);
            case WireKind::Unsigned64:
                return raw > uint64_t{INT64_MAX} ? 0 : static_cast<int64_t>(raw);
            case WireKind::Zigzag32: {
                const auto u = static_cast<uint32_t>(raw);
                return static_cast<int32_t>((u >> 1) ^ (~(u & 1) + 1));
            }
            case WireKind::Zigzag64:
                return static_cast<int64_t>((raw >> 1) ^ (~(raw & 1) + 1));
            default:
                return slowWhole(f, raw);
        }
    }
    double real(const WireField& f) const;
    bool truth(const WireField& f) const {
        if (f.repeated || f.kind != WireKind::Truth) return false;
        const WireEntry* e = valueOf(f);
        return e ? e->value != 0 : f.defaultTruth;
    }
    std::string_view text(const WireField& f) const;
    // A nested message; an absent one of its type, or of none when the
    // field holds no single message.
    WireMessage record(const WireField& f) const;
    // A repeated message field's messages in the order sent; empty when the
    // field is no list of messages (a map reads as none).
    WireList list(const WireField& f) const;
    // A repeated number field's values, packed or not, each read as `whole`
    // reads one.
    WireNumbers wholes(const WireField& f) const;

    // Its entries, in the order sent (merged occurrences one after another).
    const WireEntry* begin() const { return first_; }
    const WireEntry* end() const { return first_ + count_; }

private:
    friend class WireBody;
    friend class WireList;
    friend class WireNumbers;
    WireMessage(const WireBody* body, const google::protobuf::Descriptor* type, const WireEntry* first, uint32_t count)
        : body_(body), type_(type), first_(first), count_(count) {}

    // The entry whose value the field holds: the last one sent.
    const WireEntry* valueOf(const WireField& f) const {
        if (!type_ || f.kind == WireKind::None) return nullptr;
        if (f.oneof) return oneofEntry(f);
        for (const WireEntry* e = first_ + count_; e != first_;) {
            --e;
            if (e->number() == f.number) return e;
        }
        return nullptr;
    }
    const WireEntry* oneofEntry(const WireField& f) const;
    static int64_t slowWhole(const WireField& f, uint64_t raw);

    const WireBody* body_ = nullptr;
    const google::protobuf::Descriptor* type_ = nullptr;
    const WireEntry* first_ = nullptr;
    uint32_t count_ = 0;
};

// The messages of one repeated field of a message.
class WireList {
public:
    class iterator {
    public:
        using value_type = WireMessage;
        WireMessage operator*() const;
        iterator& operator++() {
            ++at_;
            settle();
            return *this;
        }
        bool operator!=(const iterator& o) const { return at_ != o.at_; }
        bool operator==(const iterator& o) const { return at_ == o.at_; }

    private:
        friend class WireList;
        iterator(const WireBody* body, const WireEntry* at, const WireEntry* end, uint32_t number)
            : body_(body), at_(at), end_(end), number_(number) {
            settle();
        }
        void settle() {
            while (at_ != end_ && at_->number() != number_) ++at_;
        }
        const WireBody* body_;
        const WireEntry* at_;
        const WireEntry* end_;
        uint32_t number_;
    };

    WireList() = default;
    iterator begin() const { return {body_, first_, last_, number_}; }
    iterator end() const { return {body_, last_, last_, number_}; }
    size_t size() const;
    bool empty() const { return begin() == end(); }

private:
    friend class WireMessage;
    WireList(const WireBody* body, const WireEntry* first, const WireEntry* last, uint32_t number)
        : body_(body), first_(first), last_(last), number_(number) {}
    const WireBody* body_ = nullptr;
    const WireEntry* first_ = nullptr;
    const WireEntry* last_ = nullptr;
    uint32_t number_ = 0;
};

// The values of one repeated number field of a message, as whole numbers.
class WireNumbers {
public:
    class iterator {
    public:
        using value_type = int64_t;
        int64_t operator*() const;
        iterator& operator++() {
            next();
            return *this;
        }
        bool operator!=(const iterator& o) const { return !(*this == o); }
        bool operator==(const iterator& o) const { return at_ == o.at_ && run_ == o.run_; }

    private:
        friend class WireNumbers;
        iterator(const WireNumbers* owner, const WireEntry* at) : owner_(owner), at_(at) {}
        void next();
        // To the first value of the field at or after `from`.
        void seek(const WireEntry* from);
        void readRun();
        const WireNumbers* owner_;
        const WireEntry* at_;           // the entry of the value
        const uint8_t* run_ = nullptr;  // within a packed run: past the value, else null
        const uint8_t* runEnd_ = nullptr;
        uint64_t raw_ = 0;
    };

    WireNumbers() = default;
    iterator begin() const;
    iterator end() const { return {this, last_}; }
    size_t size() const;

private:
    friend class WireMessage;
    WireNumbers(const WireMessage& message, const WireField& field)
        : message_(message), field_(field), last_(message.end()) {}
    WireMessage message_;
    WireField field_;
    const WireEntry* last_ = nullptr;
};

// The plans for reading bodies in place, made once per type from a
// registry's descriptors; any thread may parse with them at once. They live
// no longer than the registry.
class WireTypes {
public:
    explicit WireTypes(const DescriptorRegistry& registry);
    ~WireTypes();
    WireTypes(const WireTypes&) = delete;
    WireTypes& operator=(const WireTypes&) = delete;

    // Over DescriptorRegistry::shared().
    static WireTypes& shared();

    // The plan of the type by full name, or null with the error set.
    const WirePlan* find(const std::string& fullName, std::string& error) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A body parsed in place. A body may be parsed again (its table's room is
// kept); the messages of the last parse then read no more.
class WireBody {
public:
    // Parses `bytes` as a message of the type; false with a message (as the
    // codec's) when the type is unknown or the bytes do not parse as it,
    // and the body then reads as an absent message of no type.
    bool parse(const WireTypes& types, const std::string& fullName, std::string_view bytes, std::string& error);
    bool parse(const std::string& fullName, std::string_view bytes, std::string& error) {
        return parse(WireTypes::shared(), fullName, bytes, error);
    }

    // The body's message.
    WireMessage root() const { return spans_.empty() ? WireMessage() : messageAt(0); }
    std::string_view bytes() const { return bytes_; }

private:
    friend class WireMessage;
    friend class WireList;
    friend class WireNumbers;

    // One message: its type and where its entries stand in the table.
    struct Span {
        const google::protobuf::Descriptor* type;
        uint32_t first;
        uint32_t count;
    };
    WireMessage messageAt(uint32_t index) const {
        const Span& s = spans_[index];
        return {this, s.type, entries_.data() + s.first, s.count};
    }
    bool read(uint32_t index, const std::string& fullName, std::string& error);
    bool readChunk(uint32_t index, const uint8_t* p, const uint8_t* end, const std::string& fullName,
                   std::string& error);
    uint32_t child(uint32_t parent, const WirePlanField& f, uint32_t begin, uint32_t length);
    std::string pathOf(uint32_t index, const std::string& fullName) const;

    std::string_view bytes_;
    std::vector<WireEntry> entries_;
    std::vector<Span> spans_;
    // The parse's scratch: each message's type, depth, the message holding
    // it and where it lies in the bytes (a message sent twice lies in two
    // chunks, read as one).
    struct Pending {
        const WirePlan* plan;
        uint32_t begin, end;
        int32_t more, tail;  // further chunks, or -1
        uint32_t parent;
        int depth;
    };
    std::vector<Pending> pending_;
    struct Chunk {
        uint32_t begin, end;
        int32_t next;
    };
    std::vector<Chunk> chunks_;
    std::vector<uint32_t> slots_;
};

}  // namespace plat::pb
