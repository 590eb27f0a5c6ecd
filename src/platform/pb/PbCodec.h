#pragma once
// Record <-> protobuf codec over descriptor sets loaded at run time.
//
// Message types come from compiled descriptor sets (.pb files made by
// `protoc --descriptor_set_out`, one file each, imports not bundled). They are
// added to a registry in dependency order; bodies are read from the wire
// straight into records and records written straight to the wire, by a plan
// made once per type, so no generated message classes and no intermediate
// messages are needed. Encoding, decoding and finding types may run on
// several threads at once. The record
// shape (objects for messages, arrays for repeated fields, enums by name,
// 64-bit numbers as JSON numbers, bytes as raw octets in a string, absent
// fields decoded as their defaults) is described in docs/protocol-records.md.
#include "platform/core/RecordFwd.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Descriptor;
}

namespace plat::pb {

class DescriptorRegistry {
public:
    DescriptorRegistry();
    ~DescriptorRegistry();
    DescriptorRegistry(const DescriptorRegistry&) = delete;
    DescriptorRegistry& operator=(const DescriptorRegistry&) = delete;

    // The registry of the process (the client's command layer, the test server).
    static DescriptorRegistry& shared();

    // Adds every file of a serialized FileDescriptorSet. A file whose name is
    // already in the registry is skipped; a file whose imports are not in the
    // registry yet is an error; files of the set before it stay added.
    bool addDescriptorSet(std::string_view bytes, std::string& error);
    // Reads a .pb file from disk and adds it as above.
    bool loadFile(const std::string& path, std::string& error);
    // The files a descriptor set imports that it does not hold itself
    // ("TimeInfoPB.proto"); empty when the bytes are not a descriptor set.
    static std::vector<std::string> importsOf(std::string_view bytes);

    bool hasFile(const std::string& protoFileName) const;
    // The message type by full name ("NCLogin.LoginPB"), or nullptr.
    const google::protobuf::Descriptor* findMessage(const std::string& fullName) const;

    // Record -> wire bytes. `out` is replaced. False with a message naming the
    // offending field when the type is unknown or the record does not fit it.
    bool encode(const std::string& fullName, const Record& record, std::string& out, std::string& error) const;
    // Wire bytes -> complete record with every field present (absent fields
    // as defaults). False with a message when the type is unknown or the
    // bytes do not parse as that type; `out` is then left unchanged.
    bool decode(const std::string& fullName, std::string_view bytes, Record& out, std::string& error) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The number of the field of that name in the message type, or 0.
int fieldNumber(const std::string& fullName, const std::string& fieldName);
// The entries of field `number` among the top-level fields of a message's
// wire bytes, read without decoding them; nothing when the bytes are not
// fields.
std::optional<size_t> countEntries(std::string_view bytes, int number);

// Shorthands on DescriptorRegistry::shared().
bool encode(const std::string& fullName, const Record& record, std::string& out, std::string& error);
bool decode(const std::string& fullName, std::string_view bytes, Record& out, std::string& error);

}  // namespace plat::pb
