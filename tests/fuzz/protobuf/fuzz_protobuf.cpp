// Protobuf bodies decoded as every message type of the build's descriptor
// sets, by name, and through the command layer's cmdbintotable: a body that
// decodes gives a record that encodes again as the same type and decodes
// once more (unless it holds an enum number the descriptor does not name);
// one that does not gives the type's defaults.
#include <string>
#include <vector>

#include "Descriptors.h"
#include "FuzzSupport.h"
#include "app/command/CmdPB.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"
#include "platform/pb/PbCodec.h"

namespace {

std::vector<std::string>& typeNames() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::quietProtobuf();
    typeNames() = fuzz::registerEveryDescriptorSet();
    FUZZ_CHECK(!typeNames().empty());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const std::string& type = typeNames()[in.choose(typeNames().size())];
    const bool throughCommand = in.flag();
    const std::string_view body = in.rest();
    auto& registry = plat::pb::DescriptorRegistry::shared();

    plat::Record defaults;
    std::string error;
    FUZZ_CHECK(registry.decode(type, {}, defaults, error));

    plat::Record record;
    const bool decoded = registry.decode(type, body, record, error);
    if (decoded) {
        FUZZ_CHECK(record.is_object());
        std::string again;
        if (registry.encode(type, record, again, error)) {
            plat::Record second;
            FUZZ_CHECK(registry.decode(type, again, second, error));
        } else if (error.find(" is not a value of ") == std::string::npos) {
            // An enum number newer than the descriptor decodes as that number,
            // and the encoder refuses numbers its enum does not name, so that
            // a client mistake is not sent; any other refusal is a fault.
            std::fprintf(stderr, "%s: a decoded record does not encode again: %s\n", type.c_str(), error.c_str());
            FUZZ_CHECK(false);
        }
    }

    if (throughCommand) {
        // The body as the message's binary block.
        plat::CommandMessage message;
        message.WriteBinary(body.data(), body.size());
        plat::Record table = varo::CmdPB::cmdbintotable(type, message);
        FUZZ_CHECK(table.is_object());
        FUZZ_CHECK(fuzz::sameRecord(table, decoded ? record : defaults));
    }
    return 0;
}
