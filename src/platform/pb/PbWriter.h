#pragma once
// Writing a protobuf body straight from the values at hand, with no record
// between: a send names its type's fields once (`WriteFields`, resolved to
// their numbers and kinds from the descriptor at the first body), then
// writes values by index into a buffer kept from one body to the next.
//
//     static const plat::pb::WriteFields kList("tutorial.TroopProductPB", {"troop", "productionMode"});
//     static const plat::pb::WriteFields kPair("tutorial.TroopAmountPB", {"key", "value"});
//     writer.begin(kList);
//     for (auto [k, v] : troop) {
//         writer.open(0, kPair);
//         writer.whole(0, k);
//         writer.whole(1, v);
//         writer.close();
//     }
//     writer.whole(1, mode);
//     if (writer.finish()) send(writer.bytes());
//
// The bytes are those the codec's encode writes for the record of the same
// values, so fields go in number order (an out-of-order field is an error,
// as is a field written twice): proto3 defaults are left out where the field
// has no presence, repeated numbers are packed where the type says, and a
// value is taken by the same rules (a whole real for a whole number, a name
// or a known number for an enum, UTF-8 for a proto3 string). The first
// fault stops the body: the rest is ignored, `finish` is false and `error`
// names the field ("tutorial.TroopProductPB.troop[2].value: expected a whole
// number, got string"), and no bytes are handed out.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace google::protobuf {
class Descriptor;
class EnumDescriptor;
class FieldDescriptor;
}  // namespace google::protobuf

namespace plat::pb {

class DescriptorRegistry;

namespace wire {
struct OutBuffer;
class Sink;
}  // namespace wire

// One named field, as the writer needs it: its key made once.
struct WriteField {
    std::string name;
    const google::protobuf::FieldDescriptor* fd = nullptr;  // null: no such field
    uint32_t number = 0;
    int type = 0;  // google::protobuf::FieldDescriptor::Type
    int cpp = 0;   // google::protobuf::FieldDescriptor::CppType
    uint32_t wire = 0;
    bool repeated = false;
    bool packed = false;
    bool presence = false;  // written even when it holds its default
    bool utf8 = false;
    const google::protobuf::Descriptor* sub = nullptr;
    const google::protobuf::EnumDescriptor* enumType = nullptr;
    char key[5] = {};
    uint8_t keySize = 0;
};

// A message type's fields as a sender names them, by index. Resolved at the
// first body that uses it, in the registry given (the shared one by
// default), from any thread; until the type is registered no body of it can
// be written.
class WriteFields {
public:
    WriteFields(std::string typeName, std::initializer_list<const char*> names);
    WriteFields(std::string typeName, std::initializer_list<const char*> names, const DescriptorRegistry& registry);
    ~WriteFields();
    WriteFields(const WriteFields&) = delete;
    WriteFields& operator=(const WriteFields&) = delete;

    const std::string& typeName() const { return type_; }
    size_t size() const { return names_.size(); }
    // The type's descriptor and the fields, or null when the type is not
    // registered (yet).
    const google::protobuf::Descriptor* descriptor() const;
    const WriteField& field(size_t k) const { return fields_[k]; }

private:
    std::string type_;
    std::vector<std::string> names_;
    const DescriptorRegistry* registry_;
    mutable std::mutex mutex_;
    mutable std::atomic<const google::protobuf::Descriptor*> resolved_{nullptr};
    mutable std::vector<WriteField> fields_;
};

class BodyWriter {
public:
    BodyWriter();
    ~BodyWriter();
    BodyWriter(const BodyWriter&) = delete;
    BodyWriter& operator=(const BodyWriter&) = delete;

    // Starts a body of the type, dropping whatever was written before. False
    // (and every write ignored) when the type is not registered.
    bool begin(const WriteFields& type);

    // One value of field `k` of the message being written.
    void whole(size_t k, int64_t v) { scalar(k, Given::whole(v)); }
    void unsignedWhole(size_t k, uint64_t v) { scalar(k, Given::unsignedWhole(v)); }
    void real(size_t k, double v) { scalar(k, Given::real(v)); }
    void truth(size_t k, bool v) { scalar(k, Given::truth(v)); }
    // A text for a string or bytes field, or an enum value's name.
    void text(size_t k, std::string_view v) { scalar(k, Given::text(v)); }

    // Every value of a repeated field at once, packed where the field is.
    template <class Range>
    void list(size_t k, const Range& values) {
        if (!startList(k)) return;
        size_t i = 0;
        for (const auto& v : values) listValue(i++, givenOf(v));
        endList();
    }

    // A nested message of field `k` (one entry of it, for a repeated field),
    // in the fields of its type; `close` ends it. A message opened and closed
    // with nothing in it is written empty, as an empty record is.
    void open(size_t k, const WriteFields& type);
    void close();

    // Ends the body: true when every write fitted and every message opened
    // was closed. The bytes stay valid until the next `begin`.
    bool finish();
    std::string_view bytes() const;
    const std::string& error() const { return error_; }

private:
    struct Given {
        enum Kind : uint8_t { Whole, Unsigned, Real, Truth, Text } kind;
        int64_t i = 0;
        uint64_t u = 0;
        double d = 0;
        std::string_view s;
        static Given whole(int64_t v) { return {Whole, v, 0, 0, {}}; }
        static Given unsignedWhole(uint64_t v) { return {Unsigned, 0, v, 0, {}}; }
        static Given real(double v) { return {Real, 0, 0, v, {}}; }
        static Given truth(bool v) { return {Truth, v ? 1 : 0, 0, 0, {}}; }
        static Given text(std::string_view v) { return {Text, 0, 0, 0, v}; }
        const char* kindName() const { return kind == Truth ? "boolean" : kind == Text ? "string" : "number"; }
    };
    template <class V>
    static Given givenOf(const V& v) {
        if constexpr (std::is_same_v<V, bool>)
            return Given::truth(v);
        else if constexpr (std::is_floating_point_v<V>)
            return Given::real(static_cast<double>(v));
        else if constexpr (std::is_integral_v<V> && std::is_unsigned_v<V>)
            return Given::unsignedWhole(static_cast<uint64_t>(v));
        else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
            return Given::whole(static_cast<int64_t>(v));
        else
            return Given::text(std::string_view(v));
    }

    // One open message: its fields, where its length goes, the last field
    // number written and the entries written of a repeated message field.
    struct Frame {
        const WriteFields* type = nullptr;
        size_t fieldInParent = 0;
        size_t lengthAt = 0;
        uint32_t lastNumber = 0;
        size_t entry = 0;  // its place among its field's entries
        size_t run = 0;    // the entries of `lastNumber` before the last
    };

    // The field `k` of the open message, checked to come in number order
    // (`entry`: as one more entry of a repeated message).
    const WriteField* take(size_t k, bool entry);
    void scalar(size_t k, const Given& v);
    bool startList(size_t k);
    void listValue(size_t i, const Given& v);
    void endList();
    // One value with its key (bare inside a packed run), a default left out
    // where `skipDefault`; false with `what_` set when it does not fit.
    bool put(const WriteField& f, const Given& v, bool withTag, bool skipDefault);
    bool signedOf(const Given& v, int64_t lo, int64_t hi, int64_t& out);
    bool unsignedOf(const Given& v, uint64_t hi, uint64_t& out);
    bool refuse(std::string what);
    bool refuseKind(const char* expected, const Given& v);
    // Stops the body with the error at the open message's field.
    void fail(const std::string& what, const std::string& field = {}, const std::string& element = {});

    std::unique_ptr<wire::OutBuffer> buffer_;
    std::unique_ptr<wire::Sink> out_;
    std::vector<Frame> frames_;
    const WriteField* list_ = nullptr;  // the repeated field being written
    size_t listStart_ = 0;              // where its packed run starts
    size_t listAt_ = 0;                 // its packed run's length, when packed
    std::string what_;                  // why the last value did not fit
    bool failed_ = false;
    bool finished_ = false;
    std::string error_;
};

}  // namespace plat::pb
