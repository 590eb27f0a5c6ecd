#include "platform/pb/PbCodec.h"

#include <algorithm>

#include <set>

#include "platform/core/Paths.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include "platform/core/Record.h"
#include "platform/pb/PbWireIn.h"
#include "platform/pb/PbWireOut.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

// Bodies are read straight from the wire into the record, and records written
// straight to the wire, by a plan made once per message type from its
// descriptor: no intermediate message is built. The bytes written are those
// libprotobuf writes for the same values (fields by number, proto3 defaults
// left out, repeated scalars packed where the type says).

namespace plat::pb {

namespace gp = google::protobuf;
using wire::isUtf8;
using wire::Sink;
using FD = gp::FieldDescriptor;

namespace {

using namespace wire;

class CollectErrors : public gp::DescriptorPool::ErrorCollector {
public:
    void AddError(const std::string& filename, const std::string& element, const gp::Message*, ErrorLocation,
                  const std::string& message) override {
        if (!text.empty()) text += "; ";
        text += filename + ": " + element + ": " + message;
    }
    std::string text;
};

// Errors are built from the leaf outwards: the leaf states the problem, each
// level on the way back puts its field name in front.
bool fail(std::string& error, std::string what) {
    error = std::move(what);
    return false;
}

void prefix(std::string& error, const std::string& segment) {
    if (error.empty() || error.front() == '[' || error.front() == ':')
        error = segment + error;
    else
        error = segment + "." + error;
}

const char* kindOf(const Record& v) { return v.type_name(); }

// ---- plans ----------------------------------------------------------------

struct MessagePlan;

struct FieldPlan {
    const FD* fd = nullptr;
    std::string name;
    uint32_t number = 0;
    FD::Type type = FD::TYPE_INT32;
    FD::CppType cpp = FD::CPPTYPE_INT32;
    uint32_t wire = kVarint;  // the wire type of one value
    bool repeated = false;
    bool packable = false;  // a repeated number: read packed or one by one
    bool packed = false;    // written packed
    bool isMap = false;
    bool presence = false;  // written even when it holds its default
    bool utf8 = false;
    int oneof = -1;                    // index of its real oneof in the message, or -1
    const MessagePlan* sub = nullptr;  // the message type, or the map's entry type
    const gp::EnumDescriptor* enumType = nullptr;
    std::vector<const std::string*> enumNames;  // names by number, for small non-negative numbers
    Record scalarDefault;

    Record enumValue(int32_t number) const {
        if (number >= 0 && static_cast<size_t>(number) < enumNames.size()) {
            if (const std::string* n = enumNames[static_cast<size_t>(number)]) return *n;
            return number;
        }
        if (const gp::EnumValueDescriptor* v = enumType->FindValueByNumber(number)) return v->name();
        return number;  // a value newer than our descriptor: keep the number
    }
};

struct MessagePlan {
    const gp::Descriptor* d = nullptr;
    std::vector<FieldPlan> fields;   // by name: the record's key order
    std::vector<uint16_t> byNumber;  // indices of `fields` by field number
    std::vector<int32_t> dense;      // field number -> index + 1, for small numbers
    std::unordered_map<uint32_t, uint16_t> sparse;
    bool acyclic = false;
    bool finished = false;
    bool mapEntry = false;     // a map's entry: a key or value of another wire type is skipped, as libprotobuf does
    bool countsLists = false;  // holds a list of messages or texts, whose length is counted before it is read
    // The single texts, messages and enums outside a oneof: the decoder
    // gives them their defaults after the body when it did not carry them.
    std::vector<uint16_t> filledAfter;
    // What each field's entry holds before the body is read, by index of `fields`.
    enum class Initial : uint8_t { None, Object, List, Nothing, Default };
    std::vector<Initial> initial;
    // The record of an absent message (acyclic types), kept once: an absent
    // message borrows its entries (`lender`), so it costs nothing until read.
    std::shared_ptr<const Record> defaults;
    std::shared_ptr<const Record::object_t> lender;

    const FieldPlan* find(uint32_t number) const {
        if (number < dense.size()) {
            int32_t i = dense[number];
            return i ? &fields[static_cast<size_t>(i - 1)] : nullptr;
        }
        auto it = sparse.find(number);
        return it == sparse.end() ? nullptr : &fields[it->second];
    }
    const FieldPlan* mapKey() const { return find(1); }
    const FieldPlan* mapValue() const { return find(2); }
};

Record scalarDefaultOf(const FD& f) {
    switch (f.cpp_type()) {
        case FD::CPPTYPE_INT32:
            return f.default_value_int32();
        case FD::CPPTYPE_INT64:
            return f.default_value_int64();
        case FD::CPPTYPE_UINT32:
            return f.default_value_uint32();
        case FD::CPPTYPE_UINT64:
            return f.default_value_uint64();
        case FD::CPPTYPE_DOUBLE:
            return f.default_value_double();
        case FD::CPPTYPE_FLOAT:
            return static_cast<double>(f.default_value_float());
        case FD::CPPTYPE_BOOL:
            return f.default_value_bool();
        case FD::CPPTYPE_STRING:
            return f.default_value_string();
        case FD::CPPTYPE_ENUM: {
            int number = f.default_value_enum()->number();
            const gp::EnumValueDescriptor* v = f.enum_type()->FindValueByNumber(number);
            return v ? Record(v->name()) : Record(number);
        }
        case FD::CPPTYPE_MESSAGE:
            break;
    }
    return nullptr;
}

class Plans {
public:
    // The plan of the type with every plan it reaches; built under the
    // caller's exclusive lock, read without one afterwards.
    const MessagePlan* build(const gp::Descriptor* d) {
        const MessagePlan* p = make(d);
        for (MessagePlan* q : unfinished_) finish(*q);
        unfinished_.clear();
        return p;
    }

    const MessagePlan* find(const std::string& fullName) const {
        auto it = byName_.find(fullName);
        return it == byName_.end() ? nullptr : it->second;
    }
    void name(const std::string& fullName, const MessagePlan* p) { byName_.emplace(fullName, p); }

private:
    MessagePlan* make(const gp::Descriptor* d) {
        auto it = plans_.find(d);
        if (it != plans_.end()) return it->second.get();
        auto owned = std::make_unique<MessagePlan>();
        MessagePlan* p = owned.get();
        plans_.emplace(d, std::move(owned));
        unfinished_.push_back(p);
        p->d = d;
        p->mapEntry = d->options().map_entry();
        p->fields.resize(static_cast<size_t>(d->field_count()));
        std::vector<const FD*> byName;
        for (int i = 0; i < d->field_count(); ++i) byName.push_back(d->field(i));
        std::sort(byName.begin(), byName.end(), [](const FD* a, const FD* b) { return a->name() < b->name(); });
        uint32_t maxNumber = 0;
        for (size_t i = 0; i < byName.size(); ++i) {
            const FD& f = *byName[i];
            FieldPlan& fp = p->fields[i];
            fp.fd = &f;
            fp.name = f.name();
            fp.number = static_cast<uint32_t>(f.number());
            fp.type = f.type();
            fp.cpp = f.cpp_type();
            fp.wire = wireOf(f.type());
            fp.repeated = f.is_repeated();
            fp.isMap = f.is_map();
            fp.packable = fp.repeated && fp.wire != kLen && fp.wire != kStartGroup;
            fp.packed = fp.packable && f.is_packed();
            // A map entry writes its key and value even when they hold defaults.
            fp.presence =
                !fp.repeated && (f.cpp_type() == FD::CPPTYPE_MESSAGE || f.containing_oneof() ||
                                 f.file()->syntax() != gp::FileDescriptor::SYNTAX_PROTO3 || d->options().map_entry());
            fp.utf8 = f.type() == FD::TYPE_STRING && f.file()->syntax() == gp::FileDescriptor::SYNTAX_PROTO3;
            if (const gp::OneofDescriptor* o = f.real_containing_oneof()) fp.oneof = o->index();
            if (f.cpp_type() == FD::CPPTYPE_ENUM) {
                fp.enumType = f.enum_type();
                for (int k = 0; k < fp.enumType->value_count(); ++k) {
                    int n = fp.enumType->value(k)->number();
                    if (n < 0 || n >= 4096) continue;
                    if (static_cast<size_t>(n) >= fp.enumNames.size()) fp.enumNames.resize(static_cast<size_t>(n) + 1);
                    // The first value of a number names it, as the descriptor's own lookup does.
                    if (!fp.enumNames[static_cast<size_t>(n)])
                        fp.enumNames[static_cast<size_t>(n)] = &fp.enumType->FindValueByNumber(n)->name();
                }
            }
            fp.scalarDefault = scalarDefaultOf(f);
            if (fp.repeated && !fp.isMap && fp.wire == kLen) p->countsLists = true;
            maxNumber = std::max(maxNumber, fp.number);
        }
        using Initial = MessagePlan::Initial;
        for (size_t i = 0; i < p->fields.size(); ++i) {
            const FieldPlan& fp = p->fields[i];
            const bool late = !fp.repeated && (fp.cpp == FD::CPPTYPE_MESSAGE || fp.cpp == FD::CPPTYPE_STRING ||
                                               fp.cpp == FD::CPPTYPE_ENUM);
            if (late && fp.oneof < 0) p->filledAfter.push_back(static_cast<uint16_t>(i));
            p->initial.push_back(fp.oneof >= 0 ? Initial::None
                                 : fp.isMap    ? Initial::Object
                                 : fp.repeated ? Initial::List
                                 : late        ? Initial::Nothing
                                               : Initial::Default);
        }
        p->byNumber.resize(p->fields.size());
        for (size_t i = 0; i < p->fields.size(); ++i) p->byNumber[i] = static_cast<uint16_t>(i);
        std::sort(p->byNumber.begin(), p->byNumber.end(),
                  [p](uint16_t a, uint16_t b) { return p->fields[a].number < p->fields[b].number; });
        p->dense.assign(std::min<uint32_t>(maxNumber, 1023) + 1, 0);
        for (size_t i = 0; i < p->fields.size(); ++i) {
            uint32_t n = p->fields[i].number;
            if (n < p->dense.size())
                p->dense[n] = static_cast<int32_t>(i + 1);
            else
                p->sparse.emplace(n, static_cast<uint16_t>(i));
        }
        // Plans of the types it holds last: a type that holds itself finds
        // its own plan already in place.
        for (FieldPlan& fp : p->fields)
            if (fp.cpp == FD::CPPTYPE_MESSAGE) fp.sub = make(fp.fd->message_type());
        return p;
    }

    // A type is acyclic when no type it reaches reaches itself: its absent
    // record is then the same wherever it stands, and is kept.
    static bool reachesACycle(const MessagePlan& p, std::vector<const MessagePlan*>& onPath,
                              std::set<const MessagePlan*>& clean) {
        if (clean.count(&p)) return false;
        if (std::find(onPath.begin(), onPath.end(), &p) != onPath.end()) return true;
        onPath.push_back(&p);
        for (const FieldPlan& f : p.fields)
            if (f.sub && reachesACycle(*f.sub, onPath, clean)) {
                onPath.pop_back();
                return true;
            }
        onPath.pop_back();
        clean.insert(&p);
        return false;
    }

    void finish(MessagePlan& p);

    std::unordered_map<const gp::Descriptor*, std::unique_ptr<MessagePlan>> plans_;
    std::unordered_map<std::string, const MessagePlan*> byName_;
    std::vector<MessagePlan*> unfinished_;
};

// The record of an absent message: every field with its default, absent
// messages nested all the way down, except where the type already stands
// further up (a type that holds itself), which is an empty record.
Record defaultsOf(const MessagePlan& p, std::vector<const MessagePlan*>& path);

Record defaultOfField(const FieldPlan& f, std::vector<const MessagePlan*>& path) {
    if (f.isMap) return Record::object();
    if (f.repeated) return Record::array();
    if (f.cpp != FD::CPPTYPE_MESSAGE) return f.scalarDefault;
    if (std::find(path.begin(), path.end(), f.sub) != path.end()) return Record::object();
    if (f.sub->finished && f.sub->acyclic) {
        Record lent(Record::value_t::object);
        lent.get_ref<Record::object_t&>().borrow(f.sub->lender);
        return lent;
    }
    path.push_back(f.sub);
    Record r = defaultsOf(*f.sub, path);
    path.pop_back();
    return r;
}

// The same record owning every entry at every level: a lender's objects
// must not borrow themselves.
Record wholly(const Record& r) {
    if (r.is_array()) {
        Record out = Record::array();
        for (const Record& v : r.get_ref<const Record::array_t&>()) out.push_back(wholly(v));
        return out;
    }
    if (!r.is_object()) return r;
    Record out = Record::object();
    auto& obj = out.get_ref<Record::object_t&>();
    for (const auto& [key, value] : r.get_ref<const Record::object_t&>()) obj.emplace(key, wholly(value));
    return out;
}

Record defaultsOf(const MessagePlan& p, std::vector<const MessagePlan*>& path) {
    Record out = Record::object();
    auto& obj = out.get_ref<Record::object_t&>();
    for (const FieldPlan& f : p.fields)
        if (f.oneof < 0) obj.appendSorted(f.name, defaultOfField(f, path));
    return out;
}

void Plans::finish(MessagePlan& p) {
    if (p.finished) return;
    std::vector<const MessagePlan*> onPath;
    std::set<const MessagePlan*> clean;
    p.acyclic = !reachesACycle(p, onPath, clean);
    if (p.acyclic) {
        // What it holds is acyclic too: finish those first so that they are kept.
        for (FieldPlan& f : p.fields)
            if (f.sub) finish(const_cast<MessagePlan&>(*f.sub));
        std::vector<const MessagePlan*> path{&p};
        // Kept whole: a borrowing record reads it from any thread.
        p.defaults = std::make_shared<const Record>(wholly(defaultsOf(p, path)));
        p.lender = std::shared_ptr<const Record::object_t>(p.defaults, &p.defaults->get_ref<const Record::object_t&>());
    }
    p.finished = true;
}

// ---- wire -> record -------------------------------------------------------

// Makes `out`, a null record, hold the value made of `args`. Destroying a
// null record does nothing, so the value is made in its place: an assignment
// makes a temporary and destroys it, an out-of-line call for every field.
template <class... Args>
void makeOverNull(Record& out, Args&&... args) {
    ::new (static_cast<void*>(&out)) Record(std::forward<Args>(args)...);
}

class Decoder {
public:
    explicit Decoder(std::string& error) : error_(error) {}

    // False with `malformed()` when the bytes do not parse, else with the
    // error set (a known field with another wire type).
    bool message(const MessagePlan& plan, const uint8_t* p, const uint8_t* end, Record& out) {
        if (++depth_ > kMaxDepth) return broken();
        const bool merge = out.is_object();  // a second occurrence of the same message merges into it
        if (out.is_null())
            makeOverNull(out, Record::value_t::object);
        else if (!merge)
            out = Record::object();
        auto& obj = out.get_ref<Record::object_t&>();
        // The slots of the messages being read stand one after another; the
        // vector only grows, so that a message costs no resizing.
        const size_t base = slotsUsed_;
        const size_t n = plan.fields.size();
        if (slots_.size() < base + n) slots_.resize(base + n);
        std::fill_n(slots_.begin() + static_cast<std::ptrdiff_t>(base), n, nullptr);
        slotsUsed_ = base + n;
        if (merge) {
            takeSlots(plan, obj, base);
            completeEntries(plan, obj, base);
        } else {
            // The slots point into the object's entries: room for every
            // field first, so that none moves while the next is added.
            // Each entry is made in place: a temporary would cost the
            // library's out-of-line destruction once a field.
            obj.reserve(n);
            // Texts and messages are filled in after the body when it does
            // not carry them, so that none is made twice.
            initialEntries(plan, obj, base);
        }
        if (!merge && plan.countsLists) reserveLists(plan, p, end, base);
        path_.push_back(&plan);
        bool ok = fields(plan, p, end, obj, base);
        if (ok) {
            // What the body did not carry reads as its default.
            for (uint16_t i : plan.filledAfter)
                if (slots_[base + i]->is_null()) makeOverNull(*slots_[base + i], defaultOfField(plan.fields[i], path_));
        }
        path_.pop_back();
        slotsUsed_ = base;
        --depth_;
        return ok;
    }

    bool malformed() const { return malformed_; }

private:
    // The entries a message holds before its body is read. Flattened: the
    // record's constructors are otherwise a call each, for every field.
    [[gnu::flatten]] void initialEntries(const MessagePlan& plan, Record::object_t& obj, size_t base) {
        using Initial = MessagePlan::Initial;
        for (size_t i = 0; i < plan.fields.size(); ++i) {
            const FieldPlan& f = plan.fields[i];
            switch (plan.initial[i]) {
                case Initial::None:
                    break;
                case Initial::Object:
                    slots_[base + i] = &obj.appendSorted(f.name, Record::value_t::object).second;
                    break;
                case Initial::List:
                    slots_[base + i] = &obj.appendSorted(f.name, Record::value_t::array).second;
                    break;
                case Initial::Nothing:
                    slots_[base + i] = &obj.appendSorted(f.name).second;
                    break;
                case Initial::Default:
                    slots_[base + i] = &obj.appendSorted(f.name, f.scalarDefault).second;
                    break;
            }
        }
    }

    // A long list would otherwise grow by doubling, each step a large block
    // that makes the allocator sweep up everything freed before it.
    void reserveLists(const MessagePlan& plan, const uint8_t* p, const uint8_t* end, size_t base) {
        counts_.assign(plan.fields.size(), 0);
        while (p < end) {
            uint64_t tag;
            if (!fieldTag(p, end, tag)) break;
            auto wire = static_cast<uint32_t>(tag & 7);
            auto number = static_cast<uint32_t>(tag >> 3);
            if (wire == kLen)
                if (const FieldPlan* f = plan.find(number)) ++counts_[static_cast<size_t>(f - plan.fields.data())];
            // A fault is found and told by the real reading.
            if (!skip(wire, number, p, end)) break;
        }
        for (size_t i = 0; i < plan.fields.size(); ++i) {
            const FieldPlan& f = plan.fields[i];
            if (counts_[i] > 1 && f.repeated && !f.isMap && f.wire == kLen && slots_[base + i])
                slots_[base + i]->get_ref<Record::array_t&>().reserve(counts_[i]);
        }
    }

    bool broken() {
        malformed_ = true;
        return false;
    }

    bool skip(uint32_t wire, uint32_t number, const uint8_t*& p, const uint8_t* end) {
        return wire::skip(wire, number, p, end, depth_);
    }

    bool fields(const MessagePlan& plan, const uint8_t* p, const uint8_t* end, Record::object_t& obj, size_t base) {
        while (p < end) {
            uint64_t tag;
            if (!fieldTag(p, end, tag)) return broken();
            auto wire = static_cast<uint32_t>(tag & 7);
            auto number = static_cast<uint32_t>(tag >> 3);
            const FieldPlan* f = plan.find(number);
            if (!f) {
                // A field a newer peer may send.
                if (!skip(wire, number, p, end)) return broken();
                continue;
            }
            // Groups are a proto2 form that none of our types uses.
            if (f->type == FD::TYPE_GROUP) return broken();
            const size_t i = static_cast<size_t>(f - plan.fields.data());
            if (wire != f->wire && !(f->packable && wire == kLen)) {
                // The value must still be whole before the body counts as of another type.
                if (!skip(wire, number, p, end)) return broken();
                // An entry read as a body of its own takes what it takes inside its map.
                if (plan.mapEntry) continue;
                return fail(error_, ": field " + f->name + " (" + std::to_string(number) + ") has the wrong wire type");
            }
            if (f->oneof >= 0 && !slots_[base + i]) takeOneof(plan, obj, base, i);
            Record* slot = slots_[base + i];
            if (!field(*f, wire, p, end, *slot)) return false;
        }
        return true;
    }

    // The member of a oneof that arrives replaces any other member.
    void takeOneof(const MessagePlan& plan, Record::object_t& obj, size_t base, size_t i) {
        const FieldPlan& f = plan.fields[i];
        for (size_t j = 0; j < plan.fields.size(); ++j) {
            if (j == i || plan.fields[j].oneof != f.oneof || !slots_[base + j]) continue;
            obj.erase(plan.fields[j].name);
        }
        obj.emplace(f.name, f.cpp == FD::CPPTYPE_MESSAGE ? Record() : f.scalarDefault);
        // An object's entries move when one is added or erased.
        takeSlots(plan, obj, base);
    }

    // A record being merged into may lack entries a first reading makes:
    // the empty record that stands for an absent child of a type holding
    // itself has none. They are added as a first reading adds them, so
    // that every field has its slot.
    void completeEntries(const MessagePlan& plan, Record::object_t& obj, size_t base) {
        using Initial = MessagePlan::Initial;
        bool added = false;
        for (size_t i = 0; i < plan.fields.size(); ++i) {
            if (slots_[base + i]) continue;
            const FieldPlan& f = plan.fields[i];
            switch (plan.initial[i]) {
                case Initial::None:
                    continue;
                case Initial::Object:
                    obj.emplace(f.name, Record::object());
                    break;
                case Initial::List:
                    obj.emplace(f.name, Record::array());
                    break;
                case Initial::Nothing:
                    obj.emplace(f.name, Record());
                    break;
                case Initial::Default:
                    obj.emplace(f.name, f.scalarDefault);
                    break;
            }
            added = true;
        }
        // An object's entries move when one is added.
        if (added) takeSlots(plan, obj, base);
    }

    // Points each field's slot at its entry in the object, or at nothing.
    void takeSlots(const MessagePlan& plan, Record::object_t& obj, size_t base) {
        for (size_t i = 0; i < plan.fields.size(); ++i) {
            auto it = obj.find(plan.fields[i].name);
            slots_[base + i] = it != obj.end() ? &it->second : nullptr;
        }
    }

    bool field(const FieldPlan& f, uint32_t wire, const uint8_t*& p, const uint8_t* end, Record& slot) {
        if (f.isMap) return mapEntry(f, p, end, slot);
        if (f.cpp == FD::CPPTYPE_MESSAGE) {
            const uint8_t* chunkEnd;
            if (!length(p, end, chunkEnd)) return broken();
            Record* target = &slot;
            if (f.repeated) {
                auto& arr = slot.get_ref<Record::array_t&>();
                arr.emplace_back();
                target = &arr.back();
            }
            if (!message(*f.sub, p, chunkEnd, *target)) {
                if (f.repeated) prefix(error_, "[" + std::to_string(slot.size() - 1) + "]");
                prefix(error_, f.name);
                return false;
            }
            p = chunkEnd;
            return true;
        }
        if (!f.repeated) return scalar(f, p, end, SetIn{slot});
        auto& arr = slot.get_ref<Record::array_t&>();
        if (wire == kLen && f.wire != kLen) {
            // A packed run of numbers.
            const uint8_t* chunkEnd;
            if (!length(p, end, chunkEnd)) return broken();
            // The list grows once: a run's count is known before it is read.
            size_t count = 0;
            if (f.wire == kFixed32) count = static_cast<size_t>(chunkEnd - p) / 4;
            if (f.wire == kFixed64) count = static_cast<size_t>(chunkEnd - p) / 8;
            if (f.wire == kVarint)
                for (const uint8_t* q = p; q < chunkEnd; ++q) count += *q < 0x80;
            arr.reserve(arr.size() + count);
            while (p < chunkEnd)
                if (!scalar(f, p, chunkEnd, AppendTo{arr})) return false;
            return true;
        }
        return scalar(f, p, end, AppendTo{arr});
    }

    // Where a decoded value goes: a singular field's entry, which holds its
    // default of the same kind (overwritten in place) or nothing yet, or a
    // new value at the end of a list. A value is made as an empty one of its
    // kind and then set: the library's conversion from a number or a text
    // destroys the record it fills first, and an assignment makes and
    // destroys a temporary, each an out-of-line call for every field.
    template <class V>
    static constexpr Record::value_t kindOf() {
        if constexpr (std::is_same_v<V, int64_t>) return Record::value_t::number_integer;
        if constexpr (std::is_same_v<V, uint64_t>) return Record::value_t::number_unsigned;
        if constexpr (std::is_same_v<V, double>) return Record::value_t::number_float;
        if constexpr (std::is_same_v<V, bool>) return Record::value_t::boolean;
        if constexpr (std::is_same_v<V, std::string_view>) return Record::value_t::string;
    }
    template <class V>
    static void put(Record& r, V v) {
        // The kind is known to be V's: the checked access would be a call.
        if constexpr (std::is_same_v<V, int64_t>) *r.get_ptr<Record::number_integer_t*>() = v;
        if constexpr (std::is_same_v<V, uint64_t>) *r.get_ptr<Record::number_unsigned_t*>() = v;
        if constexpr (std::is_same_v<V, double>) *r.get_ptr<Record::number_float_t*>() = v;
        if constexpr (std::is_same_v<V, bool>) *r.get_ptr<Record::boolean_t*>() = v;
        if constexpr (std::is_same_v<V, std::string_view>) r.get_ptr<std::string*>()->assign(v.data(), v.size());
    }
    struct SetIn {
        Record& out;
        template <class V>
        [[gnu::always_inline]] void operator()(V v) const {
            if constexpr (std::is_same_v<V, std::string_view>) {
                // A text is made at its length at once.
                if (out.is_null()) {
                    makeOverNull(out, std::string(v));
                    return;
                }
            } else if (out.is_null()) {
                makeOverNull(out, kindOf<V>());
            }
            if (out.type() == kindOf<V>())
                put(out, v);
            else
                out = v;
        }
        void operator()(Record&& v) const {
            if (out.is_null())
                makeOverNull(out, std::move(v));
            else
                out = std::move(v);
        }
    };
    struct AppendTo {
        Record::array_t& arr;
        template <class V>
        [[gnu::always_inline]] void operator()(V v) const {
            put(arr.emplace_back(kindOf<V>()), v);
        }
        void operator()(Record&& v) const { arr.emplace_back(std::move(v)); }
    };

    template <class Store>
    bool scalar(const FieldPlan& f, const uint8_t*& p, const uint8_t* end, const Store& out) {
        uint64_t raw = 0;
        switch (f.wire) {
            case kVarint:
                if (!varint(p, end, raw)) return broken();
                break;
            case kFixed64:
                if (end - p < 8) return broken();
                std::memcpy(&raw, p, 8);
                p += 8;
                break;
            case kFixed32: {
                if (end - p < 4) return broken();
                uint32_t v;
                std::memcpy(&v, p, 4);
                raw = v;
                p += 4;
                break;
            }
            case kLen: {
                const uint8_t* chunkEnd;
                if (!length(p, end, chunkEnd)) return broken();
                const auto* s = reinterpret_cast<const char*>(p);
                const auto n = static_cast<size_t>(chunkEnd - p);
                if (f.utf8 && !isUtf8(s, n)) return broken();
                out(std::string_view(s, n));
                p = chunkEnd;
                return true;
            }
            default:
                return broken();
        }
        switch (f.type) {
            case FD::TYPE_INT32:
            case FD::TYPE_SFIXED32:
                out(static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(raw))));
                break;
            case FD::TYPE_INT64:
            case FD::TYPE_SFIXED64:
                out(static_cast<int64_t>(raw));
                break;
            case FD::TYPE_UINT32:
            case FD::TYPE_FIXED32:
                out(uint64_t{static_cast<uint32_t>(raw)});
                break;
            case FD::TYPE_UINT64:
            case FD::TYPE_FIXED64:
                out(uint64_t{raw});
                break;
            case FD::TYPE_SINT32: {
                auto u = static_cast<uint32_t>(raw);
                out(static_cast<int64_t>(static_cast<int32_t>((u >> 1) ^ (~(u & 1) + 1))));
                break;
            }
            case FD::TYPE_SINT64:
                out(static_cast<int64_t>((raw >> 1) ^ (~(raw & 1) + 1)));
                break;
            case FD::TYPE_BOOL:
                out(raw != 0);
                break;
            case FD::TYPE_DOUBLE: {
                double d;
                std::memcpy(&d, &raw, 8);
                out(d);
                break;
            }
            case FD::TYPE_FLOAT: {
                float fl;
                auto u = static_cast<uint32_t>(raw);
                std::memcpy(&fl, &u, 4);
                out(static_cast<double>(fl));
                break;
            }
            case FD::TYPE_ENUM:
                out(f.enumValue(static_cast<int32_t>(static_cast<uint32_t>(raw))));
                break;
            default:
                return broken();
        }
        return true;
    }

    // One entry of a map: its key and value, the later of two equal keys kept.
    bool mapEntry(const FieldPlan& f, const uint8_t*& p, const uint8_t* end, Record& map) {
        const uint8_t* chunkEnd;
        if (!length(p, end, chunkEnd)) return broken();
        const FieldPlan& keyField = *f.sub->mapKey();
        const FieldPlan& valueField = *f.sub->mapValue();
        Record key = keyField.scalarDefault;
        Record value = valueField.cpp == FD::CPPTYPE_MESSAGE ? Record() : valueField.scalarDefault;
        while (p < chunkEnd) {
            uint64_t tag;
            if (!fieldTag(p, chunkEnd, tag)) return broken();
            auto wire = static_cast<uint32_t>(tag & 7);
            auto number = static_cast<uint32_t>(tag >> 3);
            const FieldPlan* part = number == 1 ? &keyField : number == 2 ? &valueField : nullptr;
            if (!part || wire != part->wire) {
                if (!skip(wire, number, p, chunkEnd)) return broken();
                continue;
            }
            if (part->cpp == FD::CPPTYPE_MESSAGE) {
                const uint8_t* valueEnd;
                if (!length(p, chunkEnd, valueEnd)) return broken();
                if (!message(*part->sub, p, valueEnd, value)) {
                    prefix(error_, f.name);
                    return false;
                }
                p = valueEnd;
            } else if (!scalar(*part, p, chunkEnd, SetIn{part == &keyField ? key : value})) {
                return false;
            }
        }
        if (value.is_null()) {
            // A map holds a value for every key: one of a type that stands
            // further up (a type holding itself) reads as an empty body does,
            // as libprotobuf, which writes it, reads it back; not as the
            // empty record of an absent child.
            if (valueField.sub && std::find(path_.begin(), path_.end(), valueField.sub) != path_.end()) {
                if (!message(*valueField.sub, chunkEnd, chunkEnd, value)) return false;
            } else {
                value = defaultOfField(valueField, path_);
            }
        }
        std::string text = key.is_string() ? key.get<std::string>() : key.dump();
        map.get_ref<Record::object_t&>()[std::move(text)] = std::move(value);
        return true;
    }

    std::string& error_;
    bool malformed_ = false;
    int depth_ = 0;
    std::vector<Record*> slots_;
    size_t slotsUsed_ = 0;
    std::vector<const MessagePlan*> path_;
    std::vector<size_t> counts_;
};

// ---- record -> wire -------------------------------------------------------

// The numbers are read where the record holds them: the library's
// conversions are a call and a switch over every kind, for every field.
bool toInt64(const Record& v, int64_t lo, int64_t hi, int64_t& out, std::string& error) {
    if (const auto* u = v.get_ptr<const Record::number_unsigned_t*>()) {
        if (*u > static_cast<uint64_t>(hi)) return fail(error, ": whole number out of range");
        out = static_cast<int64_t>(*u);
        return true;
    }
    if (const auto* s = v.get_ptr<const Record::number_integer_t*>()) {
        out = *s;
    } else if (const auto* real = v.get_ptr<const Record::number_float_t*>()) {
        const double d = *real;
        if (!std::isfinite(d) || std::trunc(d) != d || d < -9.2233720368547758e18 || d >= 9.2233720368547758e18)
            return fail(error, ": expected a whole number, got " + v.dump());
        out = static_cast<int64_t>(d);
    } else {
        return fail(error, std::string(": expected a whole number, got ") + kindOf(v));
    }
    if (out < lo || out > hi) return fail(error, ": whole number out of range");
    return true;
}

bool toUInt64(const Record& v, uint64_t hi, uint64_t& out, std::string& error) {
    if (const auto* u = v.get_ptr<const Record::number_unsigned_t*>()) {
        out = *u;
    } else if (const auto* s = v.get_ptr<const Record::number_integer_t*>()) {
        if (*s < 0) return fail(error, ": negative value for an unsigned field");
        out = static_cast<uint64_t>(*s);
    } else if (const auto* real = v.get_ptr<const Record::number_float_t*>()) {
        const double d = *real;
        if (!std::isfinite(d) || std::trunc(d) != d || d < 0 || d >= 1.8446744073709552e19)
            return fail(error, ": expected a whole number, got " + v.dump());
        out = static_cast<uint64_t>(d);
    } else {
        return fail(error, std::string(": expected a whole number, got ") + kindOf(v));
    }
    if (out > hi) return fail(error, ": whole number out of range");
    return true;
}

bool toEnum(const Record& v, const FieldPlan& f, int32_t& out, std::string& error) {
    const gp::EnumDescriptor* e = f.enumType;
    if (v.is_string()) {
        const gp::EnumValueDescriptor* ev = e->FindValueByName(v.get_ref<const std::string&>());
        if (!ev) return fail(error, ": " + v.get<std::string>() + " is not a value of " + e->full_name());
        out = ev->number();
        return true;
    }
    int64_t n = 0;
    if (!toInt64(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), n, error))
        return fail(error, std::string(": expected a name of ") + e->full_name() + ", got " + kindOf(v));
    if (!e->FindValueByNumber(static_cast<int>(n)))
        return fail(error, ": " + std::to_string(n) + " is not a value of " + e->full_name());
    out = static_cast<int32_t>(n);
    return true;
}

// Map keys travel as object keys (texts); the entry's key field takes its own type.
bool keyValue(const std::string& key, const FieldPlan& keyField, Record& out, std::string& error) {
    if (keyField.cpp == FD::CPPTYPE_STRING) {
        out = key;
        return true;
    }
    if (keyField.cpp == FD::CPPTYPE_BOOL) {
        if (key != "true" && key != "false") return fail(error, ": map key " + key + " is not true or false");
        out = key == "true";
        return true;
    }
    try {
        size_t used = 0;
        if (!key.empty() && key[0] == '-') {
            long long n = std::stoll(key, &used);
            out = static_cast<int64_t>(n);
        } else {
            unsigned long long n = std::stoull(key, &used);
            out = static_cast<uint64_t>(n);
        }
        if (used != key.size()) throw std::invalid_argument(key);
    } catch (const std::exception&) {
        return fail(error, ": map key " + key + " is not a whole number");
    }
    return true;
}

class Encoder {
public:
    Encoder(Sink& out, std::string& error) : out_(out), error_(error) {}

    bool message(const MessagePlan& plan, const Record& rec) {
        if (!rec.is_object())
            return fail(error_, std::string(": expected a record for ") + plan.d->full_name() + ", got " + kindOf(rec));
        path_.push_back(&plan);
        const bool written = fields(plan, rec);
        path_.pop_back();
        return written;
    }

private:
    bool fields(const MessagePlan& plan, const Record& rec) {
        const size_t base = given_.size();
        const size_t n = plan.fields.size();
        given_.resize(base + n, nullptr);
        // The record's keys and the plan's fields are both in name order.
        size_t fi = 0;
        for (const auto& [key, value] : rec.get_ref<const Record::object_t&>()) {
            if (value.is_null()) continue;  // null stands for "not given"
            // Mostly the key is the next field's own, so that is tried first.
            while (fi < n && !sameKey(plan.fields[fi].name, key) && keyBefore(plan.fields[fi].name, key)) ++fi;
            if (fi == n || !sameKey(plan.fields[fi].name, key)) {
                fail(error_, ": no such field in " + plan.d->full_name());
                prefix(error_, key);
                given_.resize(base);
                return false;
            }
            given_[base + fi] = &value;
        }
        for (uint16_t i : plan.byNumber) {
            const Record* v = given_[base + i];
            if (!v) continue;
            const FieldPlan& f = plan.fields[i];
            const size_t mark = out_.size();
            if (!field(f, *v)) {
                prefix(error_, f.name);
                given_.resize(base);
                return false;
            }
            // Of two members of a oneof the later by name is the one set;
            // the other is checked all the same.
            if (f.oneof >= 0 && laterMemberGiven(plan, base, i)) out_.truncate(mark);
        }
        given_.resize(base);
        return true;
    }

    bool laterMemberGiven(const MessagePlan& plan, size_t base, size_t i) const {
        for (size_t j = i + 1; j < plan.fields.size(); ++j)
            if (plan.fields[j].oneof == plan.fields[i].oneof && given_[base + j]) return true;
        return false;
    }

    bool field(const FieldPlan& f, const Record& v) {
        if (f.isMap) return map(f, v);
        if (!f.repeated) {
            if (standsForAbsent(f, v)) return true;
            return value(f, v, true, !f.presence);
        }
        if (!v.is_array()) return fail(error_, std::string(": expected a list, got ") + kindOf(v));
        const auto& arr = v.get_ref<const Record::array_t&>();
        if (f.packed) {
            if (arr.empty()) return true;
            out_.tag(f.number, kLen);
            const size_t at = out_.open();
            for (size_t i = 0; i < arr.size(); ++i)
                if (!value(f, arr[i], false, false)) return element(i);
            out_.close(at);
            return true;
        }
        for (size_t i = 0; i < arr.size(); ++i)
            if (!value(f, arr[i], true, false)) return element(i);
        return true;
    }

    // What a decoded record holds for an absent child of a type that holds
    // itself (an empty record where the type stands further up) is not
    // written: the child was not sent, and written as an empty one it would
    // nest the body a level deeper at each reading and writing.
    bool standsForAbsent(const FieldPlan& f, const Record& v) {
        if (f.cpp != FD::CPPTYPE_MESSAGE || f.oneof >= 0 || f.sub->acyclic || !v.is_object()) return false;
        return v == defaultOfField(f, path_);
    }

    bool element(size_t i) {
        prefix(error_, "[" + std::to_string(i) + "]");
        return false;
    }

    bool map(const FieldPlan& f, const Record& v) {
        if (!v.is_object()) return fail(error_, std::string(": expected an object for a map, got ") + kindOf(v));
        const FieldPlan& keyField = *f.sub->mapKey();
        const FieldPlan& valueField = *f.sub->mapValue();
        for (const auto& [k, val] : v.get_ref<const Record::object_t&>()) {
            out_.tag(f.number, kLen);
            const size_t at = out_.open();
            Record key;
            if (!keyValue(k, keyField, key, error_) || !value(keyField, key, true, !keyField.presence) ||
                (!val.is_null() && !value(valueField, val, true, !valueField.presence))) {
                prefix(error_, "[" + k + "]");
                return false;
            }
            out_.close(at);
        }
        return true;
    }

    // One value, checked and written with its tag (or bare inside a packed
    // run); a default is left out where the field has no presence.
    bool value(const FieldPlan& f, const Record& v, bool withTag, bool skipDefault) {
        switch (f.cpp) {
            case FD::CPPTYPE_INT32: {
                int64_t n;
                if (!toInt64(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), n, error_))
                    return false;
                if (skipDefault && n == 0) return true;
                if (withTag) out_.tag(f.number, f.wire);
                if (f.type == FD::TYPE_SINT32) {
                    out_.zigzag32(static_cast<int32_t>(n));
                } else if (f.type == FD::TYPE_SFIXED32) {
                    out_.fixed32(static_cast<uint32_t>(static_cast<int32_t>(n)));
                } else {
                    out_.varint(static_cast<uint64_t>(n));
                }
                return true;
            }
            case FD::CPPTYPE_INT64: {
                int64_t n;
                if (!toInt64(v, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), n, error_))
                    return false;
                if (skipDefault && n == 0) return true;
                if (withTag) out_.tag(f.number, f.wire);
                if (f.type == FD::TYPE_SINT64)
                    out_.zigzag64(n);
                else if (f.type == FD::TYPE_SFIXED64)
                    out_.fixed64(static_cast<uint64_t>(n));
                else
                    out_.varint(static_cast<uint64_t>(n));
                return true;
            }
            case FD::CPPTYPE_UINT32:
            case FD::CPPTYPE_UINT64: {
                uint64_t n;
                const uint64_t hi = f.cpp == FD::CPPTYPE_UINT32 ? std::numeric_limits<uint32_t>::max()
                                                                : std::numeric_limits<uint64_t>::max();
                if (!toUInt64(v, hi, n, error_)) return false;
                if (skipDefault && n == 0) return true;
                if (withTag) out_.tag(f.number, f.wire);
                if (f.type == FD::TYPE_FIXED32)
                    out_.fixed32(static_cast<uint32_t>(n));
                else if (f.type == FD::TYPE_FIXED64)
                    out_.fixed64(n);
                else
                    out_.varint(n);
                return true;
            }
            case FD::CPPTYPE_DOUBLE:
            case FD::CPPTYPE_FLOAT: {
                if (!v.is_number()) return fail(error_, std::string(": expected a number, got ") + kindOf(v));
                const double d = v.get<double>();
                if (!wire::realFits(d, f.cpp == FD::CPPTYPE_DOUBLE)) return fail(error_, ": real number out of range");
                const wire::RealBits r = wire::realBits(d, f.cpp == FD::CPPTYPE_DOUBLE);
                if (skipDefault && r.bits == 0) return true;
                if (withTag) out_.tag(f.number, f.wire);
                out_.real(r);
                return true;
            }
            case FD::CPPTYPE_BOOL: {
                if (!v.is_boolean()) return fail(error_, std::string(": expected true or false, got ") + kindOf(v));
                const bool b = v.get<bool>();
                if (skipDefault && !b) return true;
                if (withTag) out_.tag(f.number, f.wire);
                out_.varint(b ? 1 : 0);
                return true;
            }
            case FD::CPPTYPE_ENUM: {
                int32_t n;
                if (!toEnum(v, f, n, error_)) return false;
                if (skipDefault && n == 0) return true;
                if (withTag) out_.tag(f.number, f.wire);
                out_.varint(static_cast<uint64_t>(static_cast<int64_t>(n)));
                return true;
            }
            case FD::CPPTYPE_STRING: {
                if (!v.is_string()) return fail(error_, std::string(": expected a text, got ") + kindOf(v));
                const auto& s = v.get_ref<const std::string&>();
                if (f.utf8 && !isUtf8(s.data(), s.size())) return fail(error_, ": expected UTF-8 text");
                if (skipDefault && s.empty()) return true;
                out_.tag(f.number, kLen);
                out_.bytes(s);
                return true;
            }
            case FD::CPPTYPE_MESSAGE: {
                if (f.type == FD::TYPE_GROUP) return fail(error_, ": unsupported field type (a group)");
                out_.tag(f.number, kLen);
                const size_t at = out_.open();
                if (!message(*f.sub, v)) return false;
                out_.close(at);
                return true;
            }
        }
        return fail(error_, ": unsupported field type");
    }

    Sink& out_;
    std::string& error_;
    std::vector<const Record*> given_;
    std::vector<const MessagePlan*> path_;  // the types being written, outermost first
};

}  // namespace

struct DescriptorRegistry::Impl {
    gp::DescriptorPool pool;
    // Adding files writes the pool and the plans; finding a type and coding
    // read them, from any thread (large bodies are decoded off the game thread).
    mutable std::shared_mutex mutex;
    Plans plans;

    // The plan of the type, or null with the error set.
    const MessagePlan* planFor(const std::string& fullName, std::string& error) {
        {
            std::shared_lock lock(mutex);
            if (const MessagePlan* p = plans.find(fullName)) return p;
        }
        std::unique_lock lock(mutex);
        if (const MessagePlan* p = plans.find(fullName)) return p;
        const gp::Descriptor* d = pool.FindMessageTypeByName(fullName);
        if (!d) {
            error = "unknown message type " + fullName;
            return nullptr;
        }
        const MessagePlan* p = plans.build(d);
        plans.name(fullName, p);
        return p;
    }
};

DescriptorRegistry::DescriptorRegistry() : impl_(std::make_unique<Impl>()) {}
DescriptorRegistry::~DescriptorRegistry() = default;

DescriptorRegistry& DescriptorRegistry::shared() {
    static DescriptorRegistry registry;
    return registry;
}

bool DescriptorRegistry::addDescriptorSet(std::string_view bytes, std::string& error) {
    gp::FileDescriptorSet set;
    if (!set.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        error = "not a descriptor set";
        return false;
    }
    std::unique_lock lock(impl_->mutex);
    for (const gp::FileDescriptorProto& file : set.file()) {
        if (impl_->pool.FindFileByName(file.name())) continue;
        for (const std::string& dep : file.dependency()) {
            if (!impl_->pool.FindFileByName(dep)) {
                error = file.name() + " imports " + dep + ", which is not registered yet";
                return false;
            }
        }
        CollectErrors errors;
        if (!impl_->pool.BuildFileCollectingErrors(file, &errors)) {
            error = errors.text.empty() ? file.name() + ": cannot be built" : errors.text;
            return false;
        }
    }
    return true;
}

std::vector<std::string> DescriptorRegistry::importsOf(std::string_view bytes) {
    gp::FileDescriptorSet set;
    std::vector<std::string> imports;
    if (!set.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return imports;
    std::set<std::string> own;
    for (const gp::FileDescriptorProto& file : set.file()) own.insert(file.name());
    for (const gp::FileDescriptorProto& file : set.file())
        for (const std::string& dep : file.dependency())
            if (!own.count(dep) && std::find(imports.begin(), imports.end(), dep) == imports.end())
                imports.push_back(dep);
    return imports;
}

bool DescriptorRegistry::loadFile(const std::string& path, std::string& error) {
    std::string bytes;
    if (!readFile(path, bytes)) {
        error = "cannot read " + path;
        return false;
    }
    if (!addDescriptorSet(bytes, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool DescriptorRegistry::hasFile(const std::string& protoFileName) const {
    std::shared_lock lock(impl_->mutex);
    return impl_->pool.FindFileByName(protoFileName) != nullptr;
}

const gp::Descriptor* DescriptorRegistry::findMessage(const std::string& fullName) const {
    std::shared_lock lock(impl_->mutex);
    return impl_->pool.FindMessageTypeByName(fullName);
}

bool DescriptorRegistry::encode(const std::string& fullName, const Record& record, std::string& out,
                                std::string& error) const {
    const MessagePlan* plan = impl_->planFor(fullName, error);
    if (!plan) return false;
    Sink sink;
    Encoder encoder(sink, error);
    if (!encoder.message(*plan, record)) {
        prefix(error, fullName);
        return false;
    }
    sink.copyTo(out);
    return true;
}

bool DescriptorRegistry::decode(const std::string& fullName, std::string_view bytes, Record& out,
                                std::string& error) const {
    const MessagePlan* plan = impl_->planFor(fullName, error);
    if (!plan) return false;
    if (bytes.size() > 0x7FFFFFFF) {
        error = fullName + ": the body does not parse as this type";
        return false;
    }
    Record rec;
    Decoder decoder(error);
    const auto* begin = reinterpret_cast<const uint8_t*>(bytes.data());
    if (!decoder.message(*plan, begin, begin + bytes.size(), rec)) {
        if (decoder.malformed())
            error = fullName + ": the body does not parse as this type";
        else
            prefix(error, fullName);
        return false;
    }
    out = std::move(rec);
    return true;
}

int fieldNumber(const std::string& fullName, const std::string& fieldName) {
    const google::protobuf::Descriptor* type = DescriptorRegistry::shared().findMessage(fullName);
    const google::protobuf::FieldDescriptor* field = type ? type->FindFieldByName(fieldName) : nullptr;
    return field ? field->number() : 0;
}

std::optional<size_t> countEntries(std::string_view bytes, int number) {
    size_t at = 0, entries = 0;
    auto varint = [&](uint64_t& v) {
        v = 0;
        for (int shift = 0; shift < 64 && at < bytes.size(); shift += 7) {
            const auto b = static_cast<uint8_t>(bytes[at++]);
            v |= uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80)) return true;
        }
        return false;
    };
    while (at < bytes.size()) {
        uint64_t key = 0, value = 0;
        if (!varint(key)) return std::nullopt;
        switch (key & 7) {
            case 0:
                if (!varint(value)) return std::nullopt;
                break;
            case 1:
            case 5: {
                const size_t width = (key & 7) == 1 ? 8 : 4;
                if (bytes.size() - at < width) return std::nullopt;
                at += width;
                break;
            }
            case 2:
                if (!varint(value) || value > bytes.size() - at) return std::nullopt;
                at += size_t(value);
                break;
            default:
                return std::nullopt;
        }
        if ((key >> 3) == uint64_t(number)) ++entries;
    }
    return entries;
}

bool encode(const std::string& fullName, const Record& record, std::string& out, std::string& error) {
    return DescriptorRegistry::shared().encode(fullName, record, out, error);
}

bool decode(const std::string& fullName, std::string_view bytes, Record& out, std::string& error) {
    return DescriptorRegistry::shared().decode(fullName, bytes, out, error);
}

}  // namespace plat::pb
