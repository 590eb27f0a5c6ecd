/*
 * Writes protobuf wire bytes directly from caller values, checking each against its field's
 * descriptor. `begin` resolves the type and pushes a root frame; after that a scalar, list or
 * nested message goes through `take`, which enforces field order on the top frame, and then
 * through `put`, which converts and emits it. `open` and `close` push and pop frames while the
 * sink keeps a place for each message's length. A fault at any step sets `failed_`, which turns
 * later writes into no-ops until the next `begin`, and `bytes` yields data only after a successful
 * `finish`.
 */
#include "platform/pb/PbWriter.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/wire_format_lite.h>

#include <cmath>
#include <cstring>
#include <limits>

#include <fmt/format.h>

#include "platform/pb/PbCodec.h"
#include "platform/pb/PbWireOut.h"

namespace plat::pb {

namespace gp = google::protobuf;
using FD = gp::FieldDescriptor;
using WFL = gp::internal::WireFormatLite;

namespace {

// A name the type lacks is no error here: it comes back with a null `fd`, and `take` reports it
// when that field is first written.
WriteField writeFieldOf(const std::string& name, const gp::Descriptor& type) {
    WriteField w;
    w.name = name;
    const FD* f = type.FindFieldByName(name);
    if (!f) return w;
    w.fd = f;
    w.number = static_cast<uint32_t>(f->number());
    w.type = f->type();
    w.cpp = f->cpp_type();
    w.wire = WFL::WireTypeForFieldType(static_cast<WFL::FieldType>(f->type()));
    w.repeated = f->is_repeated();
    w.packed =
        w.repeated && w.wire != WFL::WIRETYPE_LENGTH_DELIMITED && w.wire != WFL::WIRETYPE_START_GROUP && f->is_packed();
    // As the codec decides it: messages, oneof members, proto2 fields and a
    // map entry's key and value are written even at their defaults.
    w.presence =
        !w.repeated && (f->cpp_type() == FD::CPPTYPE_MESSAGE || f->containing_oneof() ||
                        f->file()->syntax() != gp::FileDescriptor::SYNTAX_PROTO3 || type.options().map_entry());
    // Bytes fields and proto2 strings stay unchecked, so they may carry arbitrary data.
    w.utf8 = f->type() == FD::TYPE_STRING && f->file()->syntax() == gp::FileDescriptor::SYNTAX_PROTO3;
    if (f->cpp_type() == FD::CPPTYPE_MESSAGE) w.sub = f->message_type();
    if (f->cpp_type() == FD::CPPTYPE_ENUM) w.enumType = f->enum_type();
    // The key is the field number and wire type as a varint, low seven bits first. Field 16 with
    // wire type 2 gives 16 * 8 + 2 = 130, stored as 0x82 0x01. Field numbers stop at 2^29 - 1, so
    // the key fits in 32 bits and never needs more than the five bytes of `key`.
    uint64_t key = (uint64_t{w.number} << 3) | w.wire;
    while (key >= 0x80) {
        w.key[w.keySize++] = static_cast<char>(key | 0x80);
        key >>= 7;
    }
    w.key[w.keySize++] = static_cast<char>(key);
    return w;
}

// What a field takes, for its error.
std::string expectedOf(const WriteField& f) {
    // Must come before the switch: `cpp` describes one element, and a repeated field would
    // otherwise be reported as wanting a single value.
    if (f.repeated) return "a list";
    switch (f.cpp) {
        case FD::CPPTYPE_INT32:
        case FD::CPPTYPE_INT64:
        case FD::CPPTYPE_UINT32:
        case FD::CPPTYPE_UINT64:
            return "a whole number";
        case FD::CPPTYPE_DOUBLE:
        case FD::CPPTYPE_FLOAT:
            return "a number";
        case FD::CPPTYPE_BOOL:
            return "true or false";
        case FD::CPPTYPE_ENUM:
            return "a name of " + f.enumType->full_name();
        case FD::CPPTYPE_STRING:
            return "a text";
        default:
            return "a record for " + f.sub->full_name();
    }
}

}  // namespace

// ---- the fields -------------------------------------------------------------

WriteFields::WriteFields(std::string typeName, std::initializer_list<const char*> names)
    : WriteFields(std::move(typeName), names, DescriptorRegistry::shared()) {}

// Nothing is looked up yet, so a static instance may be built before its type is registered. The
// registry is kept by pointer and has to outlive this object.
WriteFields::WriteFields(std::string typeName, std::initializer_list<const char*> names,
                         const DescriptorRegistry& registry)
    : type_(std::move(typeName)), names_(names.begin(), names.end()), registry_(&registry) {}

WriteFields::~WriteFields() = default;

// Double-checked locking: once resolved, callers take only the atomic load. A failed lookup is not
// remembered, so a type registered later is found by a later call.
const gp::Descriptor* WriteFields::descriptor() const {
    // Acquire pairs with the release store below: a thread that sees the pointer also sees
    // `fields_` completely filled.
    if (const gp::Descriptor* d = resolved_.load(std::memory_order_acquire)) return d;
    std::lock_guard lock(mutex_);
    // Another thread may have resolved the type while this one waited; the mutex already gives the
    // ordering, so relaxed is enough.
    if (const gp::Descriptor* d = resolved_.load(std::memory_order_relaxed)) return d;
    const gp::Descriptor* d = registry_->findMessage(type_);
    if (!d) return nullptr;
    fields_.clear();
    fields_.reserve(names_.size());
    for (const std::string& name : names_) fields_.push_back(writeFieldOf(name, *d));
    // Has to stay last. From here on `fields_` no longer changes, which is what lets `field` read
    // it without the lock and lets the writer hold pointers into it.
    resolved_.store(d, std::memory_order_release);
    return d;
}

// ---- the writer -------------------------------------------------------------

BodyWriter::BodyWriter() : buffer_(std::make_unique<wire::OutBuffer>()), out_(std::make_unique<wire::Sink>(*buffer_)) {}

BodyWriter::~BodyWriter() = default;

// Resets all state, so a writer can be reused after a failed or abandoned body. The type is kept
// by pointer in the frame and must live until the body is done.
bool BodyWriter::begin(const WriteFields& type) {
    out_->dropIfLarge();
    out_->truncate(0);
    frames_.clear();
    list_ = nullptr;
    failed_ = finished_ = false;
    error_.clear();
    if (!type.descriptor()) {
        failed_ = true;
        error_ = "unknown message type " + type.typeName();
        return false;
    }
    // A `lastNumber` of 0 lies below every valid field number, so any field may come first.
    frames_.push_back({&type, 0, 0, 0, 0, 0});
    return true;
}

// Only the first fault is kept, since later ones are often just its consequences. The path is
// rebuilt from the frames: a frame with `fieldInParent` 0 and `entry` 2, whose parent's field 0 is
// the repeated `troop`, adds ".troop[2]".
void BodyWriter::fail(const std::string& what, const std::string& field, const std::string& element) {
    if (failed_) return;
    failed_ = true;
    error_.clear();
    if (!frames_.empty()) error_ = frames_.front().type->typeName();
    for (size_t i = 1; i < frames_.size(); ++i) {
        const WriteField& f = frames_[i - 1].type->field(frames_[i].fieldInParent);
        error_ += "." + f.name;
        if (f.repeated) error_ += "[" + std::to_string(frames_[i].entry) + "]";
    }
    if (!field.empty()) error_ += (error_.empty() ? "" : ".") + field;
    error_ += element + what;
}

// The gate for every field write. It records the field number before the value is examined, so a
// default that ends up left out still counts as written, and writing that field again is refused.
const WriteField* BodyWriter::take(size_t k, bool entry) {
    if (failed_) return nullptr;
    if (frames_.empty() || finished_) {
        fail("a value written outside a body");
        return nullptr;
    }
    Frame& top = frames_.back();
    if (k >= top.type->size()) {
        fail(": no field " + std::to_string(k) + " is named for " + top.type->typeName());
        return nullptr;
    }
    const WriteField& f = top.type->field(k);
    if (!f.fd) {
        fail(": no such field in " + top.type->typeName(), f.name);
        return nullptr;
    }
    // The codec writes fields by number, each once, a repeated message's
    // entries one after another.
    if (f.number < top.lastNumber || (f.number == top.lastNumber && !(entry && f.repeated))) {
        fail(f.number == top.lastNumber ? ": written twice" : ": written after a field of a higher number", f.name);
        return nullptr;
    }
    // Counts earlier entries of the same field: three `open` calls in a row on one repeated field
    // give 0, 1 and 2, and `open` keeps that as the entry's index for error paths.
    top.run = f.number == top.lastNumber ? top.run + 1 : 0;
    top.lastNumber = f.number;
    return &f;
}

void BodyWriter::scalar(size_t k, const Given& v) {
    const WriteField* f = take(k, false);
    if (!f) return;
    if (f->repeated || f->cpp == FD::CPPTYPE_MESSAGE) {
        fail(": expected " + expectedOf(*f) + ", got " + v.kindName(), f->name);
        return;
    }
    // `put` leaves its reason in `what_`; the field's name is added only here. A zero for a proto3
    // number without presence passes and writes nothing.
    if (!put(*f, v, true, !f->presence)) fail(what_, f->name);
}

bool BodyWriter::startList(size_t k) {
    const WriteField* f = take(k, false);
    if (!f) return false;
    if (f->cpp == FD::CPPTYPE_MESSAGE) {
        fail(": holds messages, written one by one with open", f->name);
        return false;
    }
    if (!f->repeated) {
        fail(": expected " + expectedOf(*f) + ", got array", f->name);
        return false;
    }
    list_ = f;
    // The field's stored key carries the element's wire type, so a packed run needs a
    // length-delimited tag of its own. The start is noted before the tag so that `endList` can
    // take the tag back as well.
    if (f->packed) {
        listStart_ = out_->size();
        out_->tag(f->number, WFL::WIRETYPE_LENGTH_DELIMITED);
        listAt_ = out_->open();
    }
    return true;
}

void BodyWriter::listValue(size_t i, const Given& v) {
    if (failed_ || !list_) return;
    // Defaults are not skipped inside a list: {5, 0, 7} must keep its zero, or the reader would
    // get two entries. Unpacked entries each repeat the key.
    if (!put(*list_, v, !list_->packed, false)) fail(what_, list_->name, "[" + std::to_string(i) + "]");
}

void BodyWriter::endList() {
    const WriteField* f = list_;
    // Cleared even after a failure, so no later value can land in a list that has ended.
    list_ = nullptr;
    if (failed_ || !f || !f->packed) return;
    // An empty run is left out, as the codec leaves out an empty list.
    if (out_->size() == listAt_ + 1)
        out_->truncate(listStart_);
    else
        out_->close(listAt_);
}

// The parent's frame keeps its `lastNumber` while the child is written, so after `close` another
// entry of the same field can follow.
void BodyWriter::open(size_t k, const WriteFields& type) {
    const WriteField* f = take(k, true);
    if (!f) return;
    if (f->cpp != FD::CPPTYPE_MESSAGE) {
        fail(": expected " + expectedOf(*f) + ", got object", f->name);
        return;
    }
    // A group also has the message C++ type, but on the wire it is framed by start and end tags,
    // not by a length.
    if (f->type == FD::TYPE_GROUP) {
        fail(": unsupported field type (a group)", f->name);
        return;
    }
    // Descriptors are compared by address, so a type of the same name resolved in another registry
    // does not match. The call also resolves the nested type's fields on first use; an
    // unregistered type gives null and is refused here.
    if (type.descriptor() != f->sub) {
        fail(": holds " + f->sub->full_name() + ", written as " + type.typeName(), f->name);
        return;
    }
    // Read before the push, while the top frame is still the parent's.
    const size_t entry = frames_.back().run;
    out_->raw(f->key, f->keySize);
    const size_t at = out_->open();
    frames_.push_back({&type, k, at, 0, entry, 0});
}

void BodyWriter::close() {
    if (failed_) return;
    // The root frame has no length to fill in and is ended by `finish`, so at least two frames are
    // needed here.
    if (frames_.size() < 2 || finished_) {
        fail(": closed with no message open");
        return;
    }
    out_->close(frames_.back().lengthAt);
    frames_.pop_back();
}

bool BodyWriter::finish() {
    if (failed_) return false;
    if (frames_.empty()) {
        fail("no body begun");
        return false;
    }
    if (frames_.size() > 1) {
        fail(": left open");
        return false;
    }
    // The root frame stays on the stack; this flag is what makes `take` and `close` refuse
    // anything further.
    finished_ = true;
    return true;
}

// A write attempted after `finish` sets `failed_`, and the view then becomes empty again.
std::string_view BodyWriter::bytes() const { return finished_ && !failed_ ? out_->view() : std::string_view(); }

// ---- values -----------------------------------------------------------------

// A whole number from what was given, as the codec takes one from a record.
bool BodyWriter::signedOf(const Given& v, int64_t lo, int64_t hi, int64_t& out) {
    switch (v.kind) {
        case Given::Unsigned:
            // Compared as unsigned before the cast, because a value above 2^63 - 1 would turn
            // negative. The lower bound needs no test: callers pass a negative `lo`.
            if (v.u > static_cast<uint64_t>(hi)) return refuse(": whole number out of range");
            out = static_cast<int64_t>(v.u);
            return true;
        case Given::Whole:
            out = v.i;
            break;
        case Given::Real:
            // The limits are -2^63, which fits, and 2^63, which does not, hence `<` on one side
            // and `>=` on the other. They must be tested before the cast, which is undefined for
            // values out of range. 3.0 passes; 3.5, NaN and infinity are refused.
            if (!std::isfinite(v.d) || std::trunc(v.d) != v.d || v.d < -9.2233720368547758e18 ||
                v.d >= 9.2233720368547758e18)
                return refuse(fmt::format(": expected a whole number, got {}", v.d));
            out = static_cast<int64_t>(v.d);
            break;
        default:
            return refuseKind("a whole number", v);
    }
    // Catches narrower fields: 3000000000 is a valid int64 but is refused for an int32.
    if (out < lo || out > hi) return refuse(": whole number out of range");
    return true;
}

bool BodyWriter::unsignedOf(const Given& v, uint64_t hi, uint64_t& out) {
    switch (v.kind) {
        case Given::Unsigned:
            out = v.u;
            break;
        case Given::Whole:
            // Without this the cast would wrap, turning -1 into 18446744073709551615.
            if (v.i < 0) return refuse(": negative value for an unsigned field");
            out = static_cast<uint64_t>(v.i);
            break;
        case Given::Real:
            // The upper limit is 2^64, the first double that no longer fits.
            if (!std::isfinite(v.d) || std::trunc(v.d) != v.d || v.d < 0 || v.d >= 1.8446744073709552e19)
                return refuse(fmt::format(": expected a whole number, got {}", v.d));
            out = static_cast<uint64_t>(v.d);
            break;
        default:
            return refuseKind("a whole number", v);
    }
    if (out > hi) return refuse(": whole number out of range");
    return true;
}

// Always returns false, so a check can store its reason and leave in one statement. A later call
// replaces the reason, which the enum case of `put` relies on.
bool BodyWriter::refuse(std::string what) {
    what_ = std::move(what);
    return false;
}

bool BodyWriter::refuseKind(const char* expected, const Given& v) {
    // Written into the kept text piece by piece: joining temporaries here
    // set off a false out-of-bounds warning of the compiler's string code.
    what_ = ": expected ";
    what_ += expected;
    what_ += ", got ";
    what_ += v.kindName();
    return false;
}

// In each case the value is converted and checked before any byte goes out, so a refused value
// leaves nothing half written. The default test comes before the key for the same reason: a
// skipped field must leave no trace.
bool BodyWriter::put(const WriteField& f, const Given& v, bool withTag, bool skipDefault) {
    wire::Sink& out = *out_;
    switch (f.cpp) {
        case FD::CPPTYPE_INT32:
        case FD::CPPTYPE_INT64: {
            const bool narrow = f.cpp == FD::CPPTYPE_INT32;
            int64_t n;
            if (!signedOf(v, narrow ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int64_t>::min(),
                          narrow ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int64_t>::max(), n))
                return false;
            if (skipDefault && n == 0) return true;
            if (withTag) out.raw(f.key, f.keySize);
            // Zigzag keeps small negative numbers short: -1 becomes 1 and 1 becomes 2, each a
            // single byte.
            if (f.type == FD::TYPE_SINT32) {
                out.zigzag32(static_cast<int32_t>(n));
            } else if (f.type == FD::TYPE_SINT64) {
                out.zigzag64(n);
            } else if (f.type == FD::TYPE_SFIXED32) {
                out.fixed32(static_cast<uint32_t>(static_cast<int32_t>(n)));
            } else if (f.type == FD::TYPE_SFIXED64) {
                out.fixed64(static_cast<uint64_t>(n));
            } else {
                out.varint(static_cast<uint64_t>(n));  // a negative int32 takes ten bytes, as on any peer
            }
            return true;
        }
        case FD::CPPTYPE_UINT32:
        case FD::CPPTYPE_UINT64: {
            uint64_t n;
            if (!unsignedOf(v,
                            f.cpp == FD::CPPTYPE_UINT32 ? std::numeric_limits<uint32_t>::max()
                                                        : std::numeric_limits<uint64_t>::max(),
                            n))
                return false;
            if (skipDefault && n == 0) return true;
            if (withTag) out.raw(f.key, f.keySize);
            if (f.type == FD::TYPE_FIXED32)
                out.fixed32(static_cast<uint32_t>(n));
            else if (f.type == FD::TYPE_FIXED64)
                out.fixed64(n);
            else
                out.varint(n);
            return true;
        }
        case FD::CPPTYPE_DOUBLE:
        case FD::CPPTYPE_FLOAT: {
            double d;
            if (v.kind == Given::Real)
                d = v.d;
            else if (v.kind == Given::Whole)
                d = static_cast<double>(v.i);
            else if (v.kind == Given::Unsigned)
                d = static_cast<double>(v.u);
            else
                return refuseKind("a number", v);
            if (!wire::realFits(d, f.cpp == FD::CPPTYPE_DOUBLE)) return refuse(": real number out of range");
            const wire::RealBits r = wire::realBits(d, f.cpp == FD::CPPTYPE_DOUBLE);
            // Tests the encoded bits rather than `d`: -0.0 equals 0 as a double but has its sign
            // bit set, so it is still written.
            if (skipDefault && r.bits == 0) return true;
            if (withTag) out.raw(f.key, f.keySize);
            out.real(r);
            return true;
        }
        case FD::CPPTYPE_BOOL:
            // Numbers are not taken as truth values, not even 0 or 1.
            if (v.kind != Given::Truth) return refuseKind("true or false", v);
            if (skipDefault && !v.i) return true;
            if (withTag) out.raw(f.key, f.keySize);
            out.varint(v.i ? 1 : 0);
            return true;
        case FD::CPPTYPE_ENUM: {
            int32_t n;
            if (v.kind == Given::Text) {
                const gp::EnumValueDescriptor* ev = f.enumType->FindValueByName(std::string(v.s));
                if (!ev) return refuse(": " + std::string(v.s) + " is not a value of " + f.enumType->full_name());
                n = ev->number();
            } else {
                int64_t whole;
                // The reason `signedOf` stored is overwritten, so a number outside int32 is also
                // reported as a missing enum name.
                if (!signedOf(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), whole))
                    return refuse(": expected a name of " + f.enumType->full_name() + ", got " + v.kindName());
                // Only declared numbers pass, even though proto3 enums are open on the wire.
                if (!f.enumType->FindValueByNumber(static_cast<int>(whole)))
                    return refuse(": " + std::to_string(whole) + " is not a value of " + f.enumType->full_name());
                n = static_cast<int32_t>(whole);
            }
            // Zero can stand for the default because `scalar` asks for skipping only on fields
            // without presence, which are proto3 ones, and there an enum's first value must be 0.
            if (skipDefault && n == 0) return true;
            if (withTag) out.raw(f.key, f.keySize);
            // Widened with its sign first, so a negative enum value takes ten bytes, as a negative
            // int32 does.
            out.varint(static_cast<uint64_t>(static_cast<int64_t>(n)));
            return true;
        }
        case FD::CPPTYPE_STRING:
            if (v.kind != Given::Text) return refuseKind("a text", v);
            if (f.utf8 && !wire::isUtf8(v.s.data(), v.s.size())) return refuse(": expected UTF-8 text");
            if (skipDefault && v.s.empty()) return true;
            // `withTag` is not consulted: strings and bytes are never packed, so each entry needs
            // its key.
            out.raw(f.key, f.keySize);
            out.bytes(v.s);
            return true;
        // Not reached for messages in normal use, as `scalar` and `startList` turn them away
        // first.
        default:
            return refuse(": expected " + expectedOf(f) + ", got " + v.kindName());
    }
}

}  // namespace plat::pb
