// The version service's reply, which gates every update: read for its
// config value and the server's version. What it takes is a config of
// whole digits (a sign allowed) and a version of dotted whole numbers that
// compares with the client's own.
#include <string>

#include "FuzzSupport.h"
#include "app/launcher/Updatemgr.h"
#include "app/launcher/VersionNumber.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    std::string config, version, why;
    if (!varo::readVersionReply(body, config, version, why)) {
        FUZZ_CHECK(!why.empty());
        return 0;
    }
    const size_t digits = config.rfind('-', 0) == 0 ? 1 : 0;
    FUZZ_CHECK(config.size() > digits && config.find_first_not_of("0123456789", digits) == std::string::npos);
    FUZZ_CHECK(varo::update::parseVersion(version).has_value());
    FUZZ_CHECK(varo::update::compareVersions("1.0.0", version).has_value());
    return 0;
}
