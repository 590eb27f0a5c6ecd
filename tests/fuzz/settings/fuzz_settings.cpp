// Settings files as the client finds them in its writable folder: every key
// reads through every typed getter, the file the client writes back is never
// out of proportion to the one it read, and it reads back as the same
// settings.
#include "FuzzSupport.h"
#include "platform/core/Paths.h"
#include "platform/store/Settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::startInScratch(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = fuzz::scratch() / "settings.json";
    fuzz::writeBytes(file, fuzz::bytesOf(data, size));
    auto& settings = plat::Settings::shared();
    settings.load(file.string());

    std::string text;
    FUZZ_CHECK(plat::readFile(file.string(), text));
    const plat::Record parsed = plat::Record::parse(text, nullptr, false);
    std::vector<std::string> keys;
    if (!parsed.is_discarded() && parsed.is_object())
        for (const auto& [key, value] : parsed.items()) keys.push_back(key);
    for (const std::string& key : keys) {
        (void)settings.getInteger(key, -1);
        (void)settings.getFloat(key, -1);
        (void)settings.getBool(key, false);
        (void)settings.getString(key, "");
    }
    // The client's first write after a start.
    settings.setInteger("fuzz_written", 1);
    FUZZ_CHECK(settings.flush());
    std::string written;
    FUZZ_CHECK(plat::readFile(file.string(), written));
    FUZZ_CHECK(written.size() <= 64 * size + 4096);

    // What was written is what reads back.
    const plat::Record before = plat::Record::parse(written);
    settings.load(file.string());
    FUZZ_CHECK(settings.getInteger("fuzz_written") == 1);
    FUZZ_CHECK(settings.flush());
    std::string again;
    FUZZ_CHECK(plat::readFile(file.string(), again));
    FUZZ_CHECK(fuzz::sameRecord(plat::Record::parse(again), before));
    return 0;
}
