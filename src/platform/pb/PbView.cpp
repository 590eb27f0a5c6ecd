/*
 * Parses a serialized protobuf message into flat tables that point into its bytes, and answers
 * typed reads from those tables. WireTypes turns a descriptor into a plan once and keeps it;
 * WireBody::parse follows the plan, queueing nested messages as it meets them and reading the
 * queue to its end. A WireMessage is then a type with a range of entries, and a WireField tells
 * how to interpret an entry's raw value and what to give when there is none. Texts and nested
 * messages are views, so the body and its bytes must outlive them.
 */
#include "platform/pb/PbView.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include "platform/core/Record.h"
#include "platform/pb/PbCodec.h"
#include "platform/pb/PbWireIn.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

// A body is read breadth first: a message's entries are all read before
// those of any message it holds, so that each message's entries stand
// together in the one table and a nested message is a range of it. A
// singular message sent twice is read as one message of both chunks, which
// is what merging them gives.

namespace plat::pb {

namespace gp = google::protobuf;
using FD = gp::FieldDescriptor;

// What the body's reading needs of a field, from its descriptor.
struct WirePlanField {
    const FD* fd = nullptr;
    uint32_t number = 0;
    uint32_t wire = 0;      // the wire type of one value
    bool packable = false;  // a repeated number: packed or one by one
    bool message = false;   // a nested message or a map's entry
    // Set for proto3 strings only; bytes fields and proto2 strings are taken unchecked.
    bool utf8 = false;
    bool group = false;
    int oneof = -1;  // index of its real oneof, or -1
    int slot = -1;   // a singular message: where the parse keeps the message it is read into
    // The nested type's plan, filled in after all fields of the owning plan are listed; null
    // unless message is set.
    const WirePlan* sub = nullptr;
};

// How to read one message type. It holds nothing of a particular body, so many parses can share it
// once make() has finished it.
struct WirePlan {
    const gp::Descriptor* d = nullptr;
    bool mapEntry = false;  // a map's entry: a key or value of another wire type is skipped
    // How many fields have a slot, which is the size slots_ gets for each message of this type.
    uint32_t slots = 0;
    std::vector<WirePlanField> fields;
    std::vector<int32_t> dense;  // field number -> index + 1, for small numbers
    // Field number -> index for numbers past the end of dense, here without the + 1.
    std::unordered_map<uint32_t, uint32_t> sparse;

    const WirePlanField* find(uint32_t number) const {
        if (number < dense.size()) {
            // Zero means that no field has this number, which is why indexes are stored one
            // higher: the first field is held as 1.
            const int32_t i = dense[number];
            return i ? &fields[static_cast<size_t>(i - 1)] : nullptr;
        }
        auto it = sparse.find(number);
        return it == sparse.end() ? nullptr : &fields[it->second];
    }
};

namespace {

// Groups types by how their raw bits are interpreted, not by how they travel: int32 and sfixed32
// share a kind because the entry already holds the value's bits, while sint32 needs its zigzag
// undone.
WireKind kindOfField(const FD& f) {
    switch (f.type()) {
        case FD::TYPE_INT32:
        case FD::TYPE_SFIXED32:
            return WireKind::Signed32;
        case FD::TYPE_INT64:
        case FD::TYPE_SFIXED64:
            return WireKind::Signed64;
        case FD::TYPE_UINT32:
        case FD::TYPE_FIXED32:
            return WireKind::Unsigned32;
        case FD::TYPE_UINT64:
        case FD::TYPE_FIXED64:
            return WireKind::Unsigned64;
        case FD::TYPE_SINT32:
            return WireKind::Zigzag32;
        case FD::TYPE_SINT64:
            return WireKind::Zigzag64;
        case FD::TYPE_DOUBLE:
            return WireKind::Real64;
        case FD::TYPE_FLOAT:
            return WireKind::Real32;
        case FD::TYPE_BOOL:
            return WireKind::Truth;
        case FD::TYPE_ENUM:
            return WireKind::Enum;
        case FD::TYPE_STRING:
        case FD::TYPE_BYTES:
            return WireKind::Text;
        case FD::TYPE_MESSAGE:
        case FD::TYPE_GROUP:
            return WireKind::Message;
    }
    return WireKind::None;
}

// Only for the two real kinds. A float uses the low 32 bits of the raw value, a double all 64.
double realOfBits(const WireField& f, uint64_t raw) {
    if (f.kind == WireKind::Real32) {
        float fl;
        const auto u = static_cast<uint32_t>(raw);
        std::memcpy(&fl, &u, 4);
        return static_cast<double>(fl);
    }
    double d;
    std::memcpy(&d, &raw, 8);
    return d;
}

// An enum's number as the record holds it: a known value is its name.
bool enumNameOf(const WireField& f, uint64_t raw, std::string_view& name) {
    // A negative enum number is sent sign-extended to 64 bits, so the cut to 32 bits restores it:
    // 0xFFFFFFFFFFFFFFFF becomes 0xFFFFFFFF, which is -1.
    const gp::EnumValueDescriptor* v =
        f.fd->enum_type()->FindValueByNumber(static_cast<int32_t>(static_cast<uint32_t>(raw)));
    if (v) name = v->name();
    return v != nullptr;
}

// The path of fields to a message, for errors.
void appendName(std::string& path, const std::string& name) {
    path += '.';
    path += name;
}

}  // namespace

// ---- fields -----------------------------------------------------------------

WireField WireField::of(const FD* fd) {
    // The defaults are worked out here so that reading an absent field needs no descriptor.
    // Integers leave the switch by break and get their real default from the whole one below; the
    // other kinds set what they need and return.
    WireField f;
    if (!fd) return f;
    f.fd = fd;
    f.number = static_cast<uint32_t>(fd->number());
    f.wire = wire::wireOf(fd->type());
    f.kind = kindOfField(*fd);
    f.repeated = fd->is_repeated();
    f.map = fd->is_map();
    f.oneof = fd->real_containing_oneof() != nullptr;
    if (f.kind == WireKind::Message) f.sub = fd->message_type();
    // An absent oneof member or list holds nothing; any other field its default.
    if (f.oneof || f.repeated) return f;
    switch (fd->cpp_type()) {
        case FD::CPPTYPE_INT32:
            f.defaultWhole = fd->default_value_int32();
            break;
        case FD::CPPTYPE_INT64:
            f.defaultWhole = fd->default_value_int64();
            break;
        case FD::CPPTYPE_UINT32:
            f.defaultWhole = fd->default_value_uint32();
            break;
        case FD::CPPTYPE_UINT64:
            // Converted straight from the unsigned value, since going through the signed whole
            // default could not represent the upper half of the range.
            f.defaultReal = static_cast<double>(fd->default_value_uint64());
            f.defaultWhole = WireMessage::wholeOf(f, fd->default_value_uint64());
            return f;
        case FD::CPPTYPE_DOUBLE:
        case FD::CPPTYPE_FLOAT:
            f.defaultReal = fd->cpp_type() == FD::CPPTYPE_DOUBLE ? fd->default_value_double()
                                                                 : static_cast<double>(fd->default_value_float());
            f.defaultWhole = doubleAs<int64_t>(f.defaultReal).value_or(0);
            return f;
        case FD::CPPTYPE_BOOL:
            f.defaultTruth = fd->default_value_bool();
            return f;
        case FD::CPPTYPE_STRING:
            f.defaultText = fd->default_value_string();
            return f;
        case FD::CPPTYPE_ENUM:
            // Only the text default is set: a known enum value counts as a name, and a name read
            // as a number gives 0.
            f.defaultText = fd->default_value_enum()->name();
            return f;
        case FD::CPPTYPE_MESSAGE:
            return f;
    }
    f.defaultReal = static_cast<double>(f.defaultWhole);
    return f;
}

// ---- messages ---------------------------------------------------------------

WireField WireMessage::field(std::string_view name) const {
    return type_ ? WireField::of(type_->FindFieldByName(std::string(name))) : WireField();
}

// The entry of a oneof member, or null when it was not sent or another member came after it.
// Walking from the end, the first entry of any member decides: with members 3 and 4 sent in that
// order, asking for 3 gives null and asking for 4 gives its entry. The field must belong to a real
// oneof.
const WireEntry* WireMessage::oneofEntry(const WireField& f) const {
    const gp::OneofDescriptor* o = f.fd->real_containing_oneof();
    for (const WireEntry* e = first_ + count_; e != first_;) {
        --e;
        for (int i = 0; i < o->field_count(); ++i)
            if (e->number() == static_cast<uint32_t>(o->field(i)->number()))
                return e->number() == f.number ? e : nullptr;
    }
    return nullptr;
}

// The whole number of a real or an enum; other kinds that reach this give 0. A known enum value
// gives 0 because it stands for its name, while an unknown one has no name and gives its number.
int64_t WireMessage::slowWhole(const WireField& f, uint64_t raw) {
    switch (f.kind) {
        case WireKind::Real64:
        case WireKind::Real32:
            return doubleAs<int64_t>(realOfBits(f, raw)).value_or(0);
        case WireKind::Enum: {
            std::string_view name;
            return enumNameOf(f, raw, name) ? 0 : static_cast<int32_t>(static_cast<uint32_t>(raw));
        }
        default:
            return 0;
    }
}

double WireMessage::real(const WireField& f) const {
    if (f.repeated) return 0;
    const WireEntry* e = valueOf(f);
    if (!e) return f.defaultReal;
    switch (f.kind) {
        case WireKind::Real64:
        case WireKind::Real32: {
            // A record's reader reads a number that is not finite as none.
            const double d = realOfBits(f, e->value);
            return std::isfinite(d) ? d : 0;
        }
        case WireKind::Unsigned64:
            // Kept apart from the default case, which goes through int64_t and so has no room for
            // values of 2^63 and above.
            return static_cast<double>(e->value);
        case WireKind::Truth:
        case WireKind::Text:
        case WireKind::Message:
        case WireKind::None:
            return 0;
        case WireKind::Enum: {
            std::string_view name;
            return enumNameOf(f, e->value, name) ? 0 : static_cast<double>(static_cast<int32_t>(e->value));
        }
        default:
            return static_cast<double>(wholeOf(f, e->value));
    }
}

std::string_view WireMessage::text(const WireField& f) const {
    if (f.repeated || (f.kind != WireKind::Text && f.kind != WireKind::Enum)) return {};
    const WireEntry* e = valueOf(f);
    if (!e) return f.defaultText;
    // For a text, value is the offset in the body and aux the length, so nothing is copied.
    if (f.kind == WireKind::Text) return body_->bytes_.substr(e->value, e->aux);
    std::string_view name;
    // An enum number without a name gives an empty text; slowWhole and real give such a number
    // instead.
    return enumNameOf(f, e->value, name) ? name : std::string_view();
}

WireMessage WireMessage::record(const WireField& f) const {
    if (f.kind != WireKind::Message || f.repeated || !type_) return {};
    if (const WireEntry* e = valueOf(f)) return body_->messageAt(e->aux);
    if (f.oneof) return {};
    // An absent message that is not in a oneof is still typed, with no entries, so reads of its
    // fields give their defaults. An absent oneof member gives an untyped message instead.
    return {body_, f.sub, nullptr, 0};
}

// The list spans all entries of this message, not only the field's own, because other fields may
// stand between its elements; the number picks them out. Maps give an empty list.
WireList WireMessage::list(const WireField& f) const {
    if (f.kind != WireKind::Message || !f.repeated || f.map || !type_) return {};
    return {body_, first_, first_ + count_, f.number};
}

WireNumbers WireMessage::wholes(const WireField& f) const {
    if (!f.repeated || !type_ || f.kind == WireKind::None || f.kind == WireKind::Message || f.kind == WireKind::Text)
        return {};
    return {*this, f};
}

// For a message entry, aux is the index of the message it was read into.
WireMessage WireList::iterator::operator*() const { return body_->messageAt(at_->aux); }

// Walks every entry of the message at each call, so a loop should not ask for it repeatedly.
size_t WireList::size() const {
    size_t n = 0;
    for (const WireEntry* e = first_; e != last_; ++e) n += e->number() == number_;
    return n;
}

WireNumbers::iterator WireNumbers::begin() const {
    iterator it(this, nullptr);
    it.seek(message_.begin());
    return it;
}

// Has to step through all values, since the length of a packed run of varints does not tell how
// many it holds.
size_t WireNumbers::size() const {
    size_t n = 0;
    for (auto it = begin(); it != end(); ++it) ++n;
    return n;
}

int64_t WireNumbers::iterator::operator*() const { return WireMessage::wholeOf(owner_->field_, raw_); }

void WireNumbers::iterator::next() {
    // Values left in the current packed run come before the next entry.
    if (run_ && run_ < runEnd_) {
        readRun();
        return;
    }
    seek(at_ + 1);
}

// Stops at the next entry that yields a value, or at the end with no run set. Packed and single
// entries of one field may be mixed: a single 1 followed by a packed run of 2 and 3 reads as 1, 2,
// 3.
void WireNumbers::iterator::seek(const WireEntry* from) {
    run_ = runEnd_ = nullptr;
    const WireMessage& m = owner_->message_;
    for (at_ = from; at_ != owner_->last_; ++at_) {
        if (at_->number() != owner_->field_.number) continue;
        if (at_->wire() != wire::kLen) {
            raw_ = at_->value;
            return;
        }
        const auto* bytes = reinterpret_cast<const uint8_t*>(m.body_->bytes_.data());
        // An empty run must be passed over here, because readRun takes at least one value without
        // checking that there is one.
        if (at_->aux == 0) continue;
        run_ = bytes + at_->value;
        runEnd_ = run_ + at_->aux;
        readRun();
        return;
    }
}

// The next value of a packed run, whose values the parse found whole.
void WireNumbers::iterator::readRun() {
    switch (owner_->field_.wire) {
        case wire::kFixed32: {
            uint32_t v;
            // Copied by memcpy because a run can start at any byte offset, aligned or not.
            std::memcpy(&v, run_, 4);
            raw_ = v;
            run_ += 4;
            return;
        }
        case wire::kFixed64:
            std::memcpy(&raw_, run_, 8);
            run_ += 8;
            return;
        default:
            if (!wire::varint(run_, runEnd_, raw_)) run_ = runEnd_;
    }
}

// ---- plans ------------------------------------------------------------------

struct WireTypes::Impl {
    explicit Impl(const DescriptorRegistry& r) : registry(r) {}

    // The plan of the type with every plan it reaches, under the exclusive lock.
    WirePlan* make(const gp::Descriptor* d) {
        // A type already planned, or being planned further up the recursion, is returned as it
        // stands.
        auto it = plans.find(d);
        if (it != plans.end()) return it->second.get();
        auto owned = std::make_unique<WirePlan>();
        WirePlan* p = owned.get();
        // Entered in the map before its fields are read, so that a type reaching itself finds this
        // entry instead of recursing without end. The plan is held by pointer, so its address
        // stays the same when the map grows.
        plans.emplace(d, std::move(owned));
        p->d = d;
        p->mapEntry = d->options().map_entry();
        uint32_t maxNumber = 0;
        for (int i = 0; i < d->field_count(); ++i) {
            const FD& f = *d->field(i);
            WirePlanField fp;
            fp.fd = &f;
            fp.number = static_cast<uint32_t>(f.number());
            fp.wire = wire::wireOf(f.type());
            // Length-delimited types and groups cannot be packed, so a repeated string or message
            // stays one entry per element.
            fp.packable = f.is_repeated() && fp.wire != wire::kLen && fp.wire != wire::kStartGroup;
            fp.message = f.type() == FD::TYPE_MESSAGE;
            fp.group = f.type() == FD::TYPE_GROUP;
            fp.utf8 = f.type() == FD::TYPE_STRING && f.file()->syntax() == gp::FileDescriptor::SYNTAX_PROTO3;
            // The synthetic oneof behind a proto3 optional field does not count, so such a field
            // keeps -1.
            if (const gp::OneofDescriptor* o = f.real_containing_oneof()) fp.oneof = o->index();
            if (fp.message && !f.is_repeated()) fp.slot = static_cast<int>(p->slots++);
            p->fields.push_back(fp);
            maxNumber = std::max(maxNumber, fp.number);
        }
        // The table covers numbers up to 1023 at most. With fields 1, 2 and 5000 it has 1024
        // places and 5000 goes to sparse; with a highest number of 5 it has 6.
        p->dense.assign(std::min<uint32_t>(maxNumber, 1023) + 1, 0);
        for (size_t i = 0; i < p->fields.size(); ++i) {
            const uint32_t n = p->fields[i].number;
            if (n < p->dense.size())
                p->dense[n] = static_cast<int32_t>(i + 1);
            else
                p->sparse.emplace(n, static_cast<uint32_t>(i));
        }
        // The types it holds last: a type that holds itself finds its own plan.
        for (WirePlanField& fp : p->fields)
            if (fp.message) fp.sub = make(fp.fd->message_type());
        return p;
    }

    const DescriptorRegistry& registry;
    mutable std::shared_mutex mutex;
    std::unordered_map<const gp::Descriptor*, std::unique_ptr<WirePlan>> plans;
    std::unordered_map<std::string, const WirePlan*> byName;
};

WireTypes::WireTypes(const DescriptorRegistry& registry) : impl_(std::make_unique<Impl>(registry)) {}
WireTypes::~WireTypes() = default;

WireTypes& WireTypes::shared() {
    static WireTypes types(DescriptorRegistry::shared());
    return types;
}

// The plan for a full name, made at first use. The returned pointer stays valid as long as this
// object, since plans are added but not removed.
const WirePlan* WireTypes::find(const std::string& fullName, std::string& error) const {
    {
        std::shared_lock lock(impl_->mutex);
        auto it = impl_->byName.find(fullName);
        if (it != impl_->byName.end()) return it->second;
    }
    // An unknown name is not cached, so a type added to the registry later is found by a later
    // call.
    const gp::Descriptor* d = impl_->registry.findMessage(fullName);
    if (!d) {
        error = "unknown message type " + fullName;
        return nullptr;
    }
    std::unique_lock lock(impl_->mutex);
    // Two threads may both miss the name above and arrive here one after the other; the second
    // gets the plan the first made, and its emplace changes nothing.
    const WirePlan* p = impl_->make(d);
    impl_->byName.emplace(fullName, p);
    return p;
}

// ---- parsing ----------------------------------------------------------------

namespace {

// Marks an empty slot and the parent of the outermost message. No real index reaches it: a nested
// message takes at least two bytes, a tag and a length, and a body is limited to 0x7FFFFFFF bytes.
constexpr uint32_t kNoMessage = 0xFFFFFFFF;

bool brokenBody(const std::string& fullName, std::string& error) {
    error = fullName + ": the body does not parse as this type";
    return false;
}

// A packed run's values are whole: none cut short at its end.
bool wholeRun(uint32_t wireType, const uint8_t* p, const uint8_t* end) {
    const auto n = static_cast<size_t>(end - p);
    if (wireType == wire::kFixed32) return n % 4 == 0;
    if (wireType == wire::kFixed64) return n % 8 == 0;
    uint64_t v;
    while (p < end)
        if (!wire::varint(p, end, v)) return false;
    return true;
}

}  // namespace

bool WireBody::parse(const WireTypes& types, const std::string& fullName, std::string_view bytes, std::string& error) {
    // The tables are emptied first, so a body can be parsed into again and holds nothing of the
    // previous one if the type is unknown.
    entries_.clear();
    spans_.clear();
    pending_.clear();
    chunks_.clear();
    bytes_ = {};
    const WirePlan* plan = types.find(fullName, error);
    if (!plan) return false;
    // Offsets and lengths are kept in 32 bits, so larger bodies are refused before anything is
    // read.
    if (bytes.size() > 0x7FFFFFFF) return brokenBody(fullName, error);
    bytes_ = bytes;
    spans_.push_back({plan->d, 0, 0});
    // The outermost message is entry 0 of both spans_ and pending_, at depth 1 and without a
    // parent. The two lists grow together, so one index serves both.
    pending_.push_back({plan, 0, static_cast<uint32_t>(bytes.size()), -1, -1, kNoMessage, 1});
    // The size is asked anew each round because reading a message appends the ones it holds. A
    // message whose oneof member was later replaced is read too, so broken bytes in it still fail
    // the parse.
    for (uint32_t i = 0; i < spans_.size(); ++i) {
        if (!read(i, fullName, error)) {
            entries_.clear();
            spans_.clear();
            bytes_ = {};
            return false;
        }
    }
    return true;
}

bool WireBody::read(uint32_t index, const std::string& fullName, std::string& error) {
    const Pending pending = pending_[index];  // the list grows while it is read
    const auto* base = reinterpret_cast<const uint8_t*>(bytes_.data());
    // No other message is read until this one is done, so its entries run from here without a gap.
    spans_[index].first = static_cast<uint32_t>(entries_.size());
    // Reset once per message, not per chunk, so that a nested message found in two chunks of this
    // one is merged as well.
    slots_.assign(pending.plan->slots, kNoMessage);
    if (!readChunk(index, base + pending.begin, base + pending.end, fullName, error)) return false;
    // The list of further chunks is already complete: only the parent adds to it, and the parent
    // was read before.
    for (int32_t c = pending.more; c >= 0;) {
        // A copy, because reading the chunk can append to chunks_ and move its elements.
        const Chunk chunk = chunks_[static_cast<size_t>(c)];
        if (!readChunk(index, base + chunk.begin, base + chunk.end, fullName, error)) return false;
        c = chunk.next;
    }
    spans_[index].count = static_cast<uint32_t>(entries_.size()) - spans_[index].first;
    return true;
}

bool WireBody::readChunk(uint32_t index, const uint8_t* p, const uint8_t* end, const std::string& fullName,
                         std::string& error) {
    // Refers to the plan itself, not into pending_, so it stays valid when child() makes that list
    // grow.
    const WirePlan& plan = *pending_[index].plan;
    const int depth = pending_[index].depth;
    const auto* base = reinterpret_cast<const uint8_t*>(bytes_.data());
    while (p < end) {
        uint64_t tag;
        if (!wire::fieldTag(p, end, tag)) return brokenBody(fullName, error);
        // The low three bits are the wire type and the rest the field number: tag 18 is field 2
        // with wire type 2.
        const auto wireType = static_cast<uint32_t>(tag & 7);
        const auto number = static_cast<uint32_t>(tag >> 3);
        const WirePlanField* f = plan.find(number);
        if (!f) {
            // A field a newer peer may send.
            if (!wire::skip(wireType, number, p, end, depth)) return brokenBody(fullName, error);
            continue;
        }
        // Groups are a proto2 form that none of our types uses.
        if (f->group) return brokenBody(fullName, error);
        // A repeated number is accepted in either form, whatever the schema declares: a repeated
        // int32 may come as single varints or as a length-delimited run.
        if (wireType != f->wire && !(f->packable && wireType == wire::kLen)) {
            // The value must still be whole before the body counts as of another type.
            if (!wire::skip(wireType, number, p, end, depth)) return brokenBody(fullName, error);
            if (plan.mapEntry) continue;
            error = pathOf(index, fullName) + ": field " + f->fd->name() + " (" + std::to_string(number) +
                    ") has the wrong wire type";
            return false;
        }
        // The member of a oneof that arrives replaces any other: a message
        // member sent again after another starts anew.
        if (f->oneof >= 0)
            for (const WirePlanField& other : plan.fields)
                if (other.oneof == f->oneof && &other != f && other.slot >= 0)
                    slots_[static_cast<size_t>(other.slot)] = kNoMessage;
        // What value and aux hold depends on the field: a number has its raw bits in value; a text
        // or packed run has its offset in value and length in aux; a message has its offset in
        // value and its index in aux.
        WireEntry e{static_cast<uint32_t>(tag), 0, 0};
        switch (wireType) {
            case wire::kVarint:
                if (!wire::varint(p, end, e.value)) return brokenBody(fullName, error);
                break;
            case wire::kFixed64:
                if (end - p < 8) return brokenBody(fullName, error);
                std::memcpy(&e.value, p, 8);
                p += 8;
                break;
            case wire::kFixed32: {
                if (end - p < 4) return brokenBody(fullName, error);
                uint32_t v;
                std::memcpy(&v, p, 4);
                e.value = v;
                p += 4;
                break;
            }
            case wire::kLen: {
                const uint8_t* chunkEnd;
                if (!wire::length(p, end, chunkEnd)) return brokenBody(fullName, error);
                const auto offset = static_cast<uint32_t>(p - base);
                const auto length = static_cast<uint32_t>(chunkEnd - p);
                e.value = offset;
                if (f->message) {
                    // A map's entry adds no level of its own. child() computes the depth by the
                    // same rule, so the two must change together.
                    const int childDepth = f->sub->mapEntry ? depth : depth + 1;
                    if (childDepth > wire::kMaxDepth) return brokenBody(fullName, error);
                    e.aux = child(index, *f, offset, length);
                } else if (f->packable) {
                    // Checked here once, so that readRun can later step through the run without
                    // testing for a cut value.
                    if (!wholeRun(f->wire, p, chunkEnd)) return brokenBody(fullName, error);
                    e.aux = length;
                } else {
                    if (f->utf8 && !wire::isUtf8(reinterpret_cast<const char*>(p), length))
                        return brokenBody(fullName, error);
                    e.aux = length;
                }
                // The bytes of a nested message are passed over; child() has queued them for a
                // later round of parse().
                p = chunkEnd;
                break;
            }
            default:
                return brokenBody(fullName, error);
        }
        entries_.push_back(e);
    }
    return true;
}

// The message a nested message's chunk is read into: the one this message
// already holds for a singular field, or a new one.
uint32_t WireBody::child(uint32_t parent, const WirePlanField& f, uint32_t begin, uint32_t length) {
    const uint32_t end = begin + length;
    // A singular message already met in this parent gets the new bytes as a further chunk, chained
    // in order of arrival. Sent at offsets 10 to 14 and again at 20 to 26, it stays one message,
    // and both entries carry the same index.
    if (f.slot >= 0 && slots_[static_cast<size_t>(f.slot)] != kNoMessage) {
        const uint32_t into = slots_[static_cast<size_t>(f.slot)];
        Pending& pending = pending_[into];
        const auto c = static_cast<int32_t>(chunks_.size());
        chunks_.push_back({begin, end, -1});
        // tail has a meaning only once more is set; it spares walking the chain to append.
        if (pending.more < 0)
            pending.more = c;
        else
            chunks_[static_cast<size_t>(pending.tail)].next = c;
        pending.tail = c;
        return into;
    }
    const auto index = static_cast<uint32_t>(spans_.size());
    const int depth = pending_[parent].depth;
    spans_.push_back({f.sub->d, 0, 0});
    pending_.push_back({f.sub, begin, end, -1, -1, parent, f.sub->mapEntry ? depth : depth + 1});
    // Repeated fields and map entries have no slot, so each of their chunks becomes a message of
    // its own.
    if (f.slot >= 0) slots_[static_cast<size_t>(f.slot)] = index;
    return index;
}

// Builds a name such as T.a.b by climbing from the message to the outermost one. It relies on the
// parents' spans being counted already, which holds because a message is read only after its
// parent. Elements of a repeated field are named without their position.
std::string WireBody::pathOf(uint32_t index, const std::string& fullName) const {
    std::vector<const std::string*> names;
    for (uint32_t at = index; pending_[at].parent != kNoMessage; at = pending_[at].parent) {
        const uint32_t parent = pending_[at].parent;
        const Span& s = spans_[parent];
        for (uint32_t k = s.first; k < s.first + s.count; ++k) {
            const WirePlanField* f = pending_[parent].plan->find(entries_[k].number());
            // The field must be a message before aux is compared, since for a text the same member
            // is a length that could equal the index by chance.
            if (f && f->message && entries_[k].aux == at) {
                names.push_back(&f->fd->name());
                break;
            }
        }
    }
    std::string path = fullName;
    // The names were gathered from the innermost outwards, so they are appended in reverse.
    for (auto it = names.rbegin(); it != names.rend(); ++it) appendName(path, **it);
    return path;
}

}  // namespace plat::pb
