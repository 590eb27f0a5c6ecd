// Wire bodies of the tests' own message types (a field of every kind, maps
// of every key kind, a type that holds itself), read by the wire codec and
// by libprotobuf, its oracle: both read a body or both refuse it (the codec
// also refuses a known field of another wire type, which libprotobuf keeps
// as an unknown one, and a body nested deeper than its bound); what the
// codec reads equals what it reads of libprotobuf's own rewriting of the
// body; what it writes of it again, libprotobuf reads as an equal message.
// The body view (PbView.h) is held against the codec: it takes what the
// codec takes and refuses what it refuses, and every read of a body it
// takes gives what the same read of the codec's record gives.
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/field_comparator.h>
#include <google/protobuf/util/message_differencer.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "TreePaths.h"
#include "fuzz/codec/ViewReads.h"
#include "platform/core/Record.h"
#include "platform/pb/PbCodec.h"
#include "platform/pb/PbView.h"

namespace codecfuzz {

namespace gp = google::protobuf;

constexpr const char* kTypes[] = {"codectest.Kinds", "codectest.Node", "codectest.Everything", "codectest.Lists"};

plat::pb::DescriptorRegistry& registry() {
    static plat::pb::DescriptorRegistry r;
    return r;
}

const plat::pb::WireTypes& wireTypes() {
    static const plat::pb::WireTypes types(registry());
    return types;
}

gp::DynamicMessageFactory& factory() {
    static gp::DynamicMessageFactory f;
    return f;
}

// libprotobuf's reading of a body, nested at most `depth` deep, or null
// when it refuses it.
std::unique_ptr<gp::Message> libraryRead(const gp::Descriptor* type, std::string_view body, int depth = 100) {
    std::unique_ptr<gp::Message> m(factory().GetPrototype(type)->New());
    gp::io::CodedInputStream stream(reinterpret_cast<const uint8_t*>(body.data()), static_cast<int>(body.size()));
    stream.SetRecursionLimit(depth);
    if (!m->MergePartialFromCodedStream(&stream) || !stream.ConsumedEntireMessage() || !m->IsInitialized())
        return nullptr;
    return m;
}

// libprotobuf's reflection may list a map's key once for each time it came
// (what a map holds is its last value): each map keeps its last entry of a
// key, at every level, so that two messages compare by what they hold.
void lastEntryOfEachKey(gp::Message& m) {
    const gp::Reflection* r = m.GetReflection();
    std::vector<const gp::FieldDescriptor*> fields;
    r->ListFields(m, &fields);
    for (const gp::FieldDescriptor* f : fields) {
        if (f->cpp_type() != gp::FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (!f->is_repeated()) {
            lastEntryOfEachKey(*r->MutableMessage(&m, f));
            continue;
        }
        for (int i = 0; i < r->FieldSize(m, f); ++i) lastEntryOfEachKey(*r->MutableRepeatedMessage(&m, f, i));
        if (!f->is_map()) continue;
        std::map<std::string, std::unique_ptr<gp::Message>> byKey;
        for (int i = 0; i < r->FieldSize(m, f); ++i) {
            const gp::Message& entry = r->GetRepeatedMessage(m, f, i);
            std::string key;
            gp::TextFormat::PrintFieldValueToString(entry, entry.GetDescriptor()->field(0), -1, &key);
            byKey[key].reset(entry.New());
            byKey[key]->CopyFrom(entry);
        }
        r->ClearField(&m, f);
        for (auto& [key, entry] : byKey) r->AddMessage(&m, f)->CopyFrom(*entry);
    }
}

bool equivalentMessages(const gp::Message& a, const gp::Message& b) {
    gp::util::DefaultFieldComparator fields;
    fields.set_treat_nan_as_equal(true);
    gp::util::MessageDifferencer differ;
    differ.set_field_comparator(&fields);
    // The record holds every field, an absent message as its defaults (an
    // empty record where its type holds itself), and the codec may write
    // one as an empty message: equivalent, set or not.
    differ.set_message_field_comparison(gp::util::MessageDifferencer::EQUIVALENT);
    return differ.Compare(a, b);
}

}  // namespace codecfuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace codecfuzz;
    fuzz::quietLog();
    // libprotobuf's own lines (a text that is no UTF-8 ...) go nowhere.
    gp::SetLogHandler(nullptr);
    const std::string res = std::string(VARO_BINARY_DIR) + "/res/pb/";
    const std::string tests = std::string(VARO_BINARY_DIR) + "/tests/pb/";
    std::string error;
    for (const std::string& path : {res + "ObjectID.pb", res + "TimeInfoPB.pb", tests + "codec_test.pb"})
        FUZZ_CHECK(registry().loadFile(path, error));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace codecfuzz;
    fuzz::Input in(data, size);
    const std::string type = kTypes[in.choose(std::size(kTypes))];
    const std::string_view body = in.rest();
    const gp::Descriptor* descriptor = registry().findMessage(type);
    FUZZ_CHECK(descriptor != nullptr);

    plat::Record direct;
    std::string error;
    const bool read = registry().decode(type, body, direct, error);
    plat::pb::WireBody view;
    std::string viewError;
    const bool viewRead = view.parse(wireTypes(), type, body, viewError);
    if (read) {
        if (!viewRead) std::fprintf(stderr, "the view refuses what the codec reads: %s\n", viewError.c_str());
        FUZZ_CHECK(viewRead);
        const std::string difference = viewreads::firstDifference(direct, view.root());
        if (!difference.empty())
            std::fprintf(stderr, "%s read through the view: %s\n", type.c_str(), difference.c_str());
        FUZZ_CHECK(difference.empty());
    } else if (viewRead) {
        // The codec alone refuses an entry of a map of a type that holds
        // itself, without its value, at the depth bound (the value it makes
        // counts as a level): such a body is about as deep as the bound.
        const bool deep = error.find("does not parse") != std::string::npos && !libraryRead(descriptor, body, 96);
        if (!deep) std::fprintf(stderr, "the view reads what the codec refuses: %s\n", error.c_str());
        FUZZ_CHECK(deep);
    }
    const std::unique_ptr<gp::Message> library = libraryRead(descriptor, body);
    if (!read) {
        // A refusal libprotobuf does not make must be one of the codec's
        // own: a known field of another wire type, or a body about as deep
        // as the codec's bound (which counts the body itself and skipped
        // groups too).
        if (library && error.find("wrong wire type") == std::string::npos) {
            const bool deep = error.find("does not parse") != std::string::npos && !libraryRead(descriptor, body, 96);
            if (!deep) std::fprintf(stderr, "libprotobuf reads what the codec refuses: %s\n", error.c_str());
            FUZZ_CHECK(deep);
        }
        return 0;
    }
    FUZZ_CHECK(library != nullptr);
    library->DiscardUnknownFields();
    lastEntryOfEachKey(*library);

    std::string rewritten;
    FUZZ_CHECK(library->SerializeToString(&rewritten));
    plat::Record viaLibrary;
    FUZZ_CHECK(registry().decode(type, rewritten, viaLibrary, error));
    if (!fuzz::sameRecord(direct, viaLibrary))
        std::fprintf(stderr, "%s read:\n%s\nread of libprotobuf's rewriting:\n%s\n", type.c_str(),
                     direct.dump().c_str(), viaLibrary.dump().c_str());
    FUZZ_CHECK(fuzz::sameRecord(direct, viaLibrary));

    std::string again;
    if (!registry().encode(type, direct, again, error)) {
        // An enum number the descriptor does not name reads as that number
        // and is not written: a client mistake is not sent.
        FUZZ_CHECK(error.find(" is not a value of ") != std::string::npos);
        return 0;
    }
    const std::unique_ptr<gp::Message> reread = libraryRead(descriptor, again);
    FUZZ_CHECK(reread != nullptr);
    lastEntryOfEachKey(*reread);
    if (!equivalentMessages(*library, *reread))
        std::fprintf(stderr, "%s read:\n%s\nwritten again:\n%s\n", type.c_str(), library->DebugString().c_str(),
                     reread->DebugString().c_str());
    FUZZ_CHECK(equivalentMessages(*library, *reread));
    return 0;
}
