#pragma once
// Every descriptor set of the build registered with the command layer, and
// the full names of their message types (the protobuf and reply targets,
// and the seed maker).
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command/CmdPB.h"
#include "platform/core/Paths.h"

namespace fuzz {

namespace detail {
inline void addTypeNames(const std::string& scope, const google::protobuf::DescriptorProto& type,
                         std::vector<std::string>& out) {
    const std::string name = scope.empty() ? type.name() : scope + "." + type.name();
    out.push_back(name);
    for (const auto& nested : type.nested_type()) addTypeNames(name, nested, out);
}
}  // namespace detail

// libprotobuf's own lines (a text field that is no UTF-8 ...) go nowhere:
// the codec reports what fails, and a fuzzer meets millions of them.
inline void quietProtobuf() { google::protobuf::SetLogHandler(nullptr); }

// Registers every .pb of the build's resources; the message type names,
// sorted. Empty when the sets cannot be read.
inline std::vector<std::string> registerEveryDescriptorSet() {
    namespace fs = std::filesystem;
    const std::string dir = plat::buildResourceRoot() + "/pb";
    std::vector<std::string> files, names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".pb") files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    if (files.empty() || !varo::CmdPB::registerfiles(files)) return {};
    for (const std::string& f : files) {
        std::string bytes;
        google::protobuf::FileDescriptorSet set;
        if (!plat::readFile(dir + "/" + f, bytes) || !set.ParseFromString(bytes)) return {};
        for (const auto& file : set.file())
            for (const auto& type : file.message_type()) detail::addTypeNames(file.package(), type, names);
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace fuzz
