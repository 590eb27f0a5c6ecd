#include "platform/pb/PbCodec.h"

#include <algorithm>

#include <set>

#include "platform/core/Paths.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <mutex>
#include <vector>

namespace plat::pb {

namespace gp = google::protobuf;
using FD = gp::FieldDescriptor;

namespace {

class CollectErrors : public gp::DescriptorPool::ErrorCollector {
public:
    void AddError(const std::string& filename, const std::string& element, const gp::Message*, ErrorLocation,
                  const std::string& message) override {
        if (!text.empty()) text += "; ";
        text += filename + ": " + element + ": " + message;
    }
    std::string text;
};

// ---- record -> message ----------------------------------------------------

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

bool toInt64(const Record& v, int64_t lo, int64_t hi, int64_t& out, std::string& error) {
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi)) return fail(error, ": whole number out of range");
        out = static_cast<int64_t>(u);
        return true;
    }
    if (v.is_number_integer()) {
        out = v.get<int64_t>();
    } else if (v.is_number_float()) {
        double d = v.get<double>();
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
    if (v.is_number_unsigned()) {
        out = v.get<uint64_t>();
    } else if (v.is_number_integer()) {
        int64_t s = v.get<int64_t>();
        if (s < 0) return fail(error, ": negative value for an unsigned field");
        out = static_cast<uint64_t>(s);
    } else if (v.is_number_float()) {
        double d = v.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d || d < 0 || d >= 1.8446744073709552e19)
            return fail(error, ": expected a whole number, got " + v.dump());
        out = static_cast<uint64_t>(d);
    } else {
        return fail(error, std::string(": expected a whole number, got ") + kindOf(v));
    }
    if (out > hi) return fail(error, ": whole number out of range");
    return true;
}

// Proto3 string fields must hold UTF-8; the peer's parser refuses anything else.
bool isUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 4;
        if (extra == 4 || s.size() - i <= extra) return false;  // a bad lead byte, or cut short
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (size_t k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

bool toEnum(const Record& v, const FD& field, int& out, std::string& error) {
    const gp::EnumDescriptor* e = field.enum_type();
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
    out = static_cast<int>(n);
    return true;
}

bool fillMessage(const Record& rec, gp::Message& msg, std::string& error);

// One value of a field: the singular value, or one element of a repeated field.
bool putValue(const Record& v, gp::Message& msg, const FD& f, std::string& error) {
    const gp::Reflection& r = *msg.GetReflection();
    const bool rep = f.is_repeated();
    switch (f.cpp_type()) {
        case FD::CPPTYPE_INT32: {
            int64_t n;
            if (!toInt64(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), n, error))
                return false;
            rep ? r.AddInt32(&msg, &f, static_cast<int32_t>(n)) : r.SetInt32(&msg, &f, static_cast<int32_t>(n));
            return true;
        }
        case FD::CPPTYPE_INT64: {
            int64_t n;
            if (!toInt64(v, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), n, error))
                return false;
            rep ? r.AddInt64(&msg, &f, n) : r.SetInt64(&msg, &f, n);
            return true;
        }
        case FD::CPPTYPE_UINT32: {
            uint64_t n;
            if (!toUInt64(v, std::numeric_limits<uint32_t>::max(), n, error)) return false;
            rep ? r.AddUInt32(&msg, &f, static_cast<uint32_t>(n)) : r.SetUInt32(&msg, &f, static_cast<uint32_t>(n));
            return true;
        }
        case FD::CPPTYPE_UINT64: {
            uint64_t n;
            if (!toUInt64(v, std::numeric_limits<uint64_t>::max(), n, error)) return false;
            rep ? r.AddUInt64(&msg, &f, n) : r.SetUInt64(&msg, &f, n);
            return true;
        }
        case FD::CPPTYPE_DOUBLE:
        case FD::CPPTYPE_FLOAT: {
            if (!v.is_number()) return fail(error, std::string(": expected a number, got ") + kindOf(v));
            double d = v.get<double>();
            if (f.cpp_type() == FD::CPPTYPE_DOUBLE)
                rep ? r.AddDouble(&msg, &f, d) : r.SetDouble(&msg, &f, d);
            else
                rep ? r.AddFloat(&msg, &f, static_cast<float>(d)) : r.SetFloat(&msg, &f, static_cast<float>(d));
            return true;
        }
        case FD::CPPTYPE_BOOL: {
            if (!v.is_boolean()) return fail(error, std::string(": expected true or false, got ") + kindOf(v));
            rep ? r.AddBool(&msg, &f, v.get<bool>()) : r.SetBool(&msg, &f, v.get<bool>());
            return true;
        }
        case FD::CPPTYPE_ENUM: {
            int n;
            if (!toEnum(v, f, n, error)) return false;
            rep ? r.AddEnumValue(&msg, &f, n) : r.SetEnumValue(&msg, &f, n);
            return true;
        }
        case FD::CPPTYPE_STRING: {
            if (!v.is_string()) return fail(error, std::string(": expected a text, got ") + kindOf(v));
            if (f.type() == FD::TYPE_STRING && f.file()->syntax() == gp::FileDescriptor::SYNTAX_PROTO3 &&
                !isUtf8(v.get_ref<const std::string&>()))
                return fail(error, ": expected UTF-8 text");
            rep ? r.AddString(&msg, &f, v.get<std::string>()) : r.SetString(&msg, &f, v.get<std::string>());
            return true;
        }
        case FD::CPPTYPE_MESSAGE: {
            gp::Message* sub = rep ? r.AddMessage(&msg, &f) : r.MutableMessage(&msg, &f);
            return fillMessage(v, *sub, error);
        }
    }
    return fail(error, ": unsupported field type");
}

// Map keys travel as object keys (texts); the entry's key field takes its own type.
bool keyValue(const std::string& key, const FD& keyField, Record& out, std::string& error) {
    if (keyField.cpp_type() == FD::CPPTYPE_STRING) {
        out = key;
        return true;
    }
    if (keyField.cpp_type() == FD::CPPTYPE_BOOL) {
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

bool putMap(const Record& v, gp::Message& msg, const FD& f, std::string& error) {
    if (!v.is_object()) return fail(error, std::string(": expected an object for a map, got ") + kindOf(v));
    const gp::Reflection& r = *msg.GetReflection();
    const FD& keyField = *f.message_type()->map_key();
    const FD& valueField = *f.message_type()->map_value();
    for (auto it = v.begin(); it != v.end(); ++it) {
        gp::Message* entry = r.AddMessage(&msg, &f);
        Record key;
        if (!keyValue(it.key(), keyField, key, error) || !putValue(key, *entry, keyField, error) ||
            (!it.value().is_null() && !putValue(it.value(), *entry, valueField, error))) {
            prefix(error, "[" + it.key() + "]");
            return false;
        }
    }
    return true;
}

bool putField(const Record& v, gp::Message& msg, const FD& f, std::string& error) {
    if (f.is_map()) return putMap(v, msg, f, error);
    if (!f.is_repeated()) return putValue(v, msg, f, error);
    if (!v.is_array()) return fail(error, std::string(": expected a list, got ") + kindOf(v));
    for (size_t i = 0; i < v.size(); ++i) {
        if (!putValue(v[i], msg, f, error)) {
            prefix(error, "[" + std::to_string(i) + "]");
            return false;
        }
    }
    return true;
}

bool fillMessage(const Record& rec, gp::Message& msg, std::string& error) {
    const gp::Descriptor& d = *msg.GetDescriptor();
    if (!rec.is_object())
        return fail(error, std::string(": expected a record for ") + d.full_name() + ", got " + kindOf(rec));
    for (auto it = rec.begin(); it != rec.end(); ++it) {
        if (it.value().is_null()) continue;  // null stands for "not given"
        const FD* f = d.FindFieldByName(it.key());
        if (!f) {
            fail(error, ": no such field in " + d.full_name());
            prefix(error, it.key());
            return false;
        }
        if (!putField(it.value(), msg, *f, error)) {
            prefix(error, it.key());
            return false;
        }
    }
    return true;
}

// ---- message -> record ----------------------------------------------------

// A field number that the type knows but that arrived with another wire type
// ends up among the unknown fields: the body was written as some other type.
bool knownFieldWithWrongWireType(const gp::Message& msg, std::string& error) {
    const gp::UnknownFieldSet& unknown = msg.GetReflection()->GetUnknownFields(msg);
    for (int i = 0; i < unknown.field_count(); ++i) {
        int number = unknown.field(i).number();
        if (const FD* f = msg.GetDescriptor()->FindFieldByNumber(number)) {
            error = ": field " + f->name() + " (" + std::to_string(number) + ") has the wrong wire type";
            return true;
        }
    }
    return false;
}

class RecordWriter {
public:
    bool write(const gp::Message& msg, Record& out, std::string& error) {
        if (knownFieldWithWrongWireType(msg, error)) return false;
        const gp::Descriptor& d = *msg.GetDescriptor();
        const gp::Reflection& r = *msg.GetReflection();
        out = Record::object();
        path_.push_back(&d);
        for (int i = 0; i < d.field_count(); ++i) {
            const FD& f = *d.field(i);
            const gp::OneofDescriptor* oneof = f.real_containing_oneof();
            if (oneof && r.GetOneofFieldDescriptor(msg, oneof) != &f) continue;
            Record& slot = out[f.name()];
            bool ok = f.is_map()        ? writeMap(msg, f, slot, error)
                      : f.is_repeated() ? writeRepeated(msg, f, slot, error)
                                        : writeSingular(msg, f, slot, error);
            if (!ok) {
                prefix(error, f.name());
                path_.pop_back();
                return false;
            }
        }
        path_.pop_back();
        return true;
    }

private:
    bool writeSingular(const gp::Message& msg, const FD& f, Record& out, std::string& error) {
        const gp::Reflection& r = *msg.GetReflection();
        switch (f.cpp_type()) {
            case FD::CPPTYPE_INT32:
                out = r.GetInt32(msg, &f);
                return true;
            case FD::CPPTYPE_INT64:
                out = r.GetInt64(msg, &f);
                return true;
            case FD::CPPTYPE_UINT32:
                out = r.GetUInt32(msg, &f);
                return true;
            case FD::CPPTYPE_UINT64:
                out = r.GetUInt64(msg, &f);
                return true;
            case FD::CPPTYPE_DOUBLE:
                out = r.GetDouble(msg, &f);
                return true;
            case FD::CPPTYPE_FLOAT:
                out = static_cast<double>(r.GetFloat(msg, &f));
                return true;
            case FD::CPPTYPE_BOOL:
                out = r.GetBool(msg, &f);
                return true;
            case FD::CPPTYPE_ENUM:
                out = enumValue(f, r.GetEnumValue(msg, &f));
                return true;
            case FD::CPPTYPE_STRING:
                out = r.GetString(msg, &f);
                return true;
            case FD::CPPTYPE_MESSAGE:
                return writeSub(r.GetMessage(msg, &f), r.HasField(msg, &f), out, error);
        }
        return fail(error, ": unsupported field type");
    }

    bool writeElement(const gp::Message& msg, const FD& f, int i, Record& out, std::string& error) {
        const gp::Reflection& r = *msg.GetReflection();
        switch (f.cpp_type()) {
            case FD::CPPTYPE_INT32:
                out = r.GetRepeatedInt32(msg, &f, i);
                return true;
            case FD::CPPTYPE_INT64:
                out = r.GetRepeatedInt64(msg, &f, i);
                return true;
            case FD::CPPTYPE_UINT32:
                out = r.GetRepeatedUInt32(msg, &f, i);
                return true;
            case FD::CPPTYPE_UINT64:
                out = r.GetRepeatedUInt64(msg, &f, i);
                return true;
            case FD::CPPTYPE_DOUBLE:
                out = r.GetRepeatedDouble(msg, &f, i);
                return true;
            case FD::CPPTYPE_FLOAT:
                out = static_cast<double>(r.GetRepeatedFloat(msg, &f, i));
                return true;
            case FD::CPPTYPE_BOOL:
                out = r.GetRepeatedBool(msg, &f, i);
                return true;
            case FD::CPPTYPE_ENUM:
                out = enumValue(f, r.GetRepeatedEnumValue(msg, &f, i));
                return true;
            case FD::CPPTYPE_STRING:
                out = r.GetRepeatedString(msg, &f, i);
                return true;
            case FD::CPPTYPE_MESSAGE:
                return write(r.GetRepeatedMessage(msg, &f, i), out, error);
        }
        return fail(error, ": unsupported field type");
    }

    bool writeRepeated(const gp::Message& msg, const FD& f, Record& out, std::string& error) {
        out = Record::array();
        int n = msg.GetReflection()->FieldSize(msg, &f);
        for (int i = 0; i < n; ++i) {
            Record item;
            if (!writeElement(msg, f, i, item, error)) {
                prefix(error, "[" + std::to_string(i) + "]");
                return false;
            }
            out.push_back(std::move(item));
        }
        return true;
    }

    bool writeMap(const gp::Message& msg, const FD& f, Record& out, std::string& error) {
        out = Record::object();
        const gp::Reflection& r = *msg.GetReflection();
        int n = r.FieldSize(msg, &f);
        for (int i = 0; i < n; ++i) {
            const gp::Message& entry = r.GetRepeatedMessage(msg, &f, i);
            const FD& keyField = *f.message_type()->map_key();
            Record key, value;
            if (!writeSingular(entry, keyField, key, error) ||
                !writeSingular(entry, *f.message_type()->map_value(), value, error))
                return false;
            out[key.is_string() ? key.get<std::string>() : key.dump()] = std::move(value);
        }
        return true;
    }

    // An absent nested message reads as its defaults, except where its type
    // is already being written further up (a recursive type), which would
    // never end: there it is an empty record.
    bool writeSub(const gp::Message& sub, bool present, Record& out, std::string& error) {
        if (!present) {
            for (const gp::Descriptor* d : path_)
                if (d == sub.GetDescriptor()) {
                    out = Record::object();
                    return true;
                }
        }
        return write(sub, out, error);
    }

    static Record enumValue(const FD& f, int number) {
        if (const gp::EnumValueDescriptor* v = f.enum_type()->FindValueByNumber(number)) return v->name();
        return number;  // a value newer than our descriptor: keep the number
    }

    std::vector<const gp::Descriptor*> path_;
};

}  // namespace

struct DescriptorRegistry::Impl {
    gp::DescriptorPool pool;
    gp::DynamicMessageFactory factory{&pool};
    std::mutex addMutex;

    // An empty message of the type, or null with the error set.
    std::unique_ptr<gp::Message> newMessage(const std::string& fullName, std::string& error) {
        const gp::Descriptor* d = pool.FindMessageTypeByName(fullName);
        if (!d) {
            error = "unknown message type " + fullName;
            return nullptr;
        }
        return std::unique_ptr<gp::Message>(factory.GetPrototype(d)->New());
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
    std::lock_guard<std::mutex> lock(impl_->addMutex);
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
    return impl_->pool.FindFileByName(protoFileName) != nullptr;
}

const gp::Descriptor* DescriptorRegistry::findMessage(const std::string& fullName) const {
    return impl_->pool.FindMessageTypeByName(fullName);
}

bool DescriptorRegistry::encode(const std::string& fullName, const Record& record, std::string& out,
                                std::string& error) const {
    std::unique_ptr<gp::Message> msg = impl_->newMessage(fullName, error);
    if (!msg) return false;
    if (!fillMessage(record, *msg, error)) {
        prefix(error, fullName);
        return false;
    }
    out.clear();
    if (!msg->SerializeToString(&out)) {
        error = fullName + ": cannot be serialized";
        return false;
    }
    return true;
}

bool DescriptorRegistry::decode(const std::string& fullName, std::string_view bytes, Record& out,
                                std::string& error) const {
    std::unique_ptr<gp::Message> msg = impl_->newMessage(fullName, error);
    if (!msg) return false;
    if (!msg->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        error = fullName + ": the body does not parse as this type";
        return false;
    }
    Record rec;
    if (!RecordWriter().write(*msg, rec, error)) {
        prefix(error, fullName);
        return false;
    }
    out = std::move(rec);
    return true;
}

bool encode(const std::string& fullName, const Record& record, std::string& out, std::string& error) {
    return DescriptorRegistry::shared().encode(fullName, record, out, error);
}

bool decode(const std::string& fullName, std::string_view bytes, Record& out, std::string& error) {
    return DescriptorRegistry::shared().decode(fullName, bytes, out, error);
}

}  // namespace plat::pb
