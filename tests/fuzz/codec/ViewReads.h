#pragma once
// What a reader reads of a body read in place (plat::pb::WireMessage)
// against what it reads of the codec's record of the same bytes, field by
// field at every level: each number as a whole and a real number, each
// truth and text, which oneof member is held, each list of messages and of
// numbers. Maps and lists of texts are no reads the view offers.
#include "platform/core/Record.h"
#include "platform/pb/PbView.h"

#include <google/protobuf/descriptor.h>

#include <cmath>
#include <string>

namespace viewreads {

inline bool sameReal(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The first read that differs, as "path: what", or empty.
inline std::string firstDifference(const plat::Record& record, const plat::pb::WireMessage& view,
                                   const std::string& path = "") {
    namespace gp = google::protobuf;
    using FD = gp::FieldDescriptor;
    const gp::Descriptor* type = view.type();
    if (!type) return record.is_object() && !record.empty() ? path + ": the view holds no message" : "";
    // The record stands for an absent child of a type that holds itself
    // with an empty record: the view reads it as an absent message of its
    // type, whose enums read as their default's name and whose fields it holds.
    const bool emptyChild = record.is_object() && record.empty() && type->field_count() > 0;
    for (int i = 0; i < type->field_count(); ++i) {
        const FD& fd = *type->field(i);
        const std::string at = path + "." + fd.name();
        const plat::pb::WireField f = view.field(fd.name());
        const plat::Record* v = plat::entryOf(record, fd.name());
        if (!emptyChild && (v != nullptr) != view.has(f)) return at + ": held in one only";
        if (fd.is_map() || (fd.is_repeated() && fd.cpp_type() == FD::CPPTYPE_STRING)) continue;
        if (fd.cpp_type() == FD::CPPTYPE_MESSAGE && !fd.is_repeated()) {
            if (emptyChild) continue;
            static const plat::Record none = plat::Record::object();
            const plat::Record& sub = v && v->is_object() ? *v : none;
            if (std::string d = firstDifference(sub, view.record(f), at); !d.empty()) return d;
            continue;
        }
        if (fd.cpp_type() == FD::CPPTYPE_MESSAGE) {
            const plat::Record empty = plat::Record::array();
            const plat::Record& list = v && v->is_array() ? *v : empty;
            const plat::pb::WireList messages = view.list(f);
            if (messages.size() != list.size()) return at + ": lists of another length";
            size_t k = 0;
            for (const plat::pb::WireMessage m : messages) {
                if (std::string d = firstDifference(list[k], m, at + "[" + std::to_string(k) + "]"); !d.empty())
                    return d;
                ++k;
            }
            continue;
        }
        if (fd.is_repeated()) {
            const plat::Record empty = plat::Record::array();
            const plat::Record& list = v && v->is_array() ? *v : empty;
            const plat::pb::WireNumbers numbers = view.wholes(f);
            if (numbers.size() != list.size()) return at + ": lists of another length";
            size_t k = 0;
            for (const int64_t n : numbers)
                if (n != plat::numberAs<int64_t>(list[k++]).value_or(0)) return at + ": another number in the list";
            continue;
        }
        if (plat::field<int64_t>(record, fd.name().c_str(), 0) != view.whole(f)) return at + ": another whole number";
        if (!sameReal(plat::field<double>(record, fd.name().c_str(), 0.0), view.real(f)))
            return at + ": another real number";
        if ((v && v->is_boolean() && v->get<bool>()) != view.truth(f)) return at + ": another truth";
        if (emptyChild && fd.cpp_type() == FD::CPPTYPE_ENUM) continue;
        const std::string text = v && v->is_string() ? v->get<std::string>() : std::string();
        if (text != view.text(f)) return at + ": another text";
    }
    return "";
}

}  // namespace viewreads
