/*
 * Reads a reader's fields from decoded messages at positions worked out once from the type's
 * descriptor, giving a fallback value instead of an error. Construction only stores the names;
 * resolved() fills the tables under the mutex when first needed, and the lookups use them or fall
 * back to a search by name. The typed reads here go through operator(), where null means absent.
 */
#include "platform/pb/PbFields.h"

#include <algorithm>

#include <google/protobuf/descriptor.h>

#include "platform/core/Record.h"
#include "platform/pb/PbCodec.h"

namespace plat::pb {

MessageFields::MessageFields(std::string typeName, std::initializer_list<const char*> names)
    : type_(std::move(typeName)), names_(names.begin(), names.end()) {}

// A failure is not remembered: while the registry lacks the type, each call takes the mutex and
// asks again.
bool MessageFields::resolved() const {
    if (resolved_.load(std::memory_order_acquire)) return true;
    std::lock_guard lock(mutex_);
    if (resolved_.load(std::memory_order_relaxed)) return true;
    const google::protobuf::Descriptor* d = DescriptorRegistry::shared().findMessage(type_);
    if (!d) return false;
    // The decoder's key order: the fields outside a oneof, by name.
    std::vector<std::string> keys;
    for (int i = 0; i < d->field_count(); ++i)
        if (!d->field(i)->real_containing_oneof()) keys.push_back(d->field(i)->name());
    std::sort(keys.begin(), keys.end());
    size_ = keys.size();
    descriptor_ = d;
    wire_.clear();
    for (const std::string& name : names_) wire_.push_back(WireField::of(d->FindFieldByName(name)));
    // With fields b, a and c, the sorted keys are a, b, c and the name c gets place 2. A oneof
    // member, or a name the type lacks, keeps -1.
    place_.assign(names_.size(), -1);
    for (size_t k = 0; k < names_.size(); ++k) {
        auto it = std::lower_bound(keys.begin(), keys.end(), names_[k]);
        if (it != keys.end() && *it == names_[k]) place_[k] = static_cast<int>(it - keys.begin());
    }
    // Stored last, with release, so a thread whose acquire load sees true also sees the filled
    // tables.
    resolved_.store(true, std::memory_order_release);
    return true;
}

const Record* MessageFields::lookUp(const Record& message, size_t k) const {
    if (!message.is_object()) return nullptr;
    const auto& object = message.get_ref<const Record::object_t&>();
    // An equal size does not prove the shape, so the key at the place is compared too.
    if (resolved() && place_[k] >= 0 && object.size() == size_) {
        const auto& entry = *(object.begin() + place_[k]);
        if (sameKey(entry.first, names_[k])) return &entry.second;
    }
    return entryOf(message, names_[k]);
}

WireField MessageFields::lookUpField(const WireMessage& message, size_t k) const {
    if (resolved() && message.type() == descriptor_) return wire_[k];
    return message.field(names_[k]);
}

double MessageFields::real(const Record& message, size_t k) const {
    const Record* v = (*this)(message, k);
    return v ? numberAs<double>(*v).value_or(0.0) : 0.0;
}

bool MessageFields::truth(const Record& message, size_t k) const {
    const Record* v = (*this)(message, k);
    return v && v->is_boolean() && v->get<bool>();
}

std::string MessageFields::text(const Record& message, size_t k) const {
    const Record* v = (*this)(message, k);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

const Record& MessageFields::record(const Record& message, size_t k) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const Record empty = Record::object();
    const Record* v = (*this)(message, k);
    return v && v->is_object() ? *v : empty;
}

const Record& MessageFields::list(const Record& message, size_t k) const {
    static const Record empty = Record::array();
    const Record* v = (*this)(message, k);
    return v && v->is_array() ? *v : empty;
}

}  // namespace plat::pb
