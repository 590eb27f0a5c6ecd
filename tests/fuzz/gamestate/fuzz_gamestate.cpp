// The signed game-state file as the client finds it in its writable folder,
// each input taken both as the file and as the data text of a file signed
// with the phrase (a local setting, so a crafted file may well carry a good
// signature): a file gives its values or one of the error codes, and values
// that load save and load again unchanged.
#include <functional>

#include "FuzzSupport.h"
#include "platform/core/Paths.h"
#include "platform/store/GameStateStore.h"

namespace {

constexpr const char* kPhrase = "fuzz-phrase";

struct Run {
    plat::GameStateStore store;
    int error = -1;
    plat::Record loaded;
    plat::Record toSave = plat::Record::object();

    Run() {
        store.init(
            [this](const plat::GameStateStore::StoreEvent& e) -> plat::Record {
                if (e.name == "load") {
                    error = e.errorCode;
                    loaded = e.values;
                }
                return toSave;
            },
            "state.varo", kPhrase);
    }
};

// Loads the file and, when it gives values, saves them and loads them again.
void loadSaveLoad(const std::function<void(Run&)>& writeFile, size_t size) {
    Run run;
    writeFile(run);
    run.store.load();
    FUZZ_CHECK(run.error >= plat::GameStateStore::kNone && run.error <= plat::GameStateStore::kBadSignature);
    FUZZ_CHECK(run.loaded.is_object());
    if (run.error != plat::GameStateStore::kNone) {
        FUZZ_CHECK(run.loaded.empty());
        return;
    }
    Run again;
    again.toSave = run.loaded;
    FUZZ_CHECK(again.store.save());
    std::string written;
    FUZZ_CHECK(plat::readFile(again.store.filePath(), written));
    FUZZ_CHECK(written.size() <= 8 * size + 4096);
    again.store.load();
    FUZZ_CHECK(again.error == plat::GameStateStore::kNone);
    FUZZ_CHECK(fuzz::sameRecord(again.loaded, run.loaded));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::startInScratch(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The input as the file.
    loadSaveLoad([&](Run& run) { fuzz::writeBytes(run.store.filePath(), bytes); }, size);
    // The input as the data text of a file signed with the phrase.
    loadSaveLoad(
        [&](Run& run) {
            const std::string text(bytes);
            const plat::Record file = {{"data", text}, {"sig", run.store.sign(text)}};
            // Bytes that are not UTF-8 cannot stand in a JSON file: replaced,
            // they break the signature, which the load reports.
            fuzz::writeBytes(run.store.filePath(), file.dump(-1, ' ', false, plat::Record::error_handler_t::replace));
        },
        size);
    return 0;
}
