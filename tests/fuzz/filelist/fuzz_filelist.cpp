// The updater's signed file lists: the input, up to a zero byte, is read as
// the update's file list and as a background package's list; what follows
// the zero byte is the signature text that came with it. A list that reads
// holds only what the format allows and reads back the same once written;
// the text's own signature (made with a key of this target) verifies for its
// kind of list only, and a signature text from outside never breaks the
// check.
#include <set>

#include "FuzzSupport.h"
#include "app/launcher/FileList.h"
#include "app/launcher/VersionNumber.h"
#include "filelist/ListKey.h"
#include "platform/crypto/Ed25519.h"

namespace {

using namespace varo::update;

constexpr std::string_view kPrivateKey = fuzz::kListPrivateKey;

const std::string& publicKey() {
    static const std::string key = *plat::crypto::ed25519PublicKey(kPrivateKey);
    return key;
}

bool lowerHex(const std::string& s, size_t digits) {
    if (s.size() != digits) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

void entriesKeepTheFormat(const std::vector<FileInfo>& entries) {
    FUZZ_CHECK(entries.size() <= kMaxListEntries);
    std::set<std::string> names;
    for (const FileInfo& e : entries) {
        FUZZ_CHECK(!listNameProblem(e.name) && !packageNameProblem(e.name));
        FUZZ_CHECK(lowerHex(e.code, 32) && lowerHex(e.sha256, 64));
        FUZZ_CHECK(e.size <= (1ull << 30));
        FUZZ_CHECK(names.insert(e.name).second);
    }
}

void fileList(const std::string& text) {
    std::string error;
    auto list = parseFileList(text, error);
    if (!list) {
        FUZZ_CHECK(!error.empty());
        return;
    }
    FUZZ_CHECK(parseVersion(list->version).has_value());
    FUZZ_CHECK(list->bgkVersion >= 0);
    entriesKeepTheFormat(list->fileInfoList);
    const std::string written = serializeFileList(*list);
    auto back = parseFileList(written, error);
    FUZZ_CHECK(back && back->version == list->version && back->bgkVersion == list->bgkVersion &&
               back->fileInfoList == list->fileInfoList);
}

void backgroundList(const std::string& text) {
    std::string error;
    auto list = parseBackgroundList(text, error);
    if (!list) {
        FUZZ_CHECK(!error.empty());
        return;
    }
    FUZZ_CHECK(list->server >= 0 && list->number >= 0);
    entriesKeepTheFormat(list->fileInfoList);
    auto back = parseBackgroundList(serializeBackgroundList(*list), error);
    FUZZ_CHECK(back && back->server == list->server && back->number == list->number &&
               back->fileInfoList == list->fileInfoList);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::bytesOf(data, size);
    const size_t nul = input.find('\0');
    const std::string text(input.substr(0, nul));
    const std::string signature(nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1));

    fileList(text);
    backgroundList(text);

    // A signature from outside, against the trusted key and as a key itself.
    (void)fileListSignatureValid(text, signature, publicKey());
    (void)backgroundListSignatureValid(text, signature, publicKey());
    (void)fileListSignatureValid(text, signature, signature);

    // The text's own signature holds for its kind of list alone, and for no
    // other text.
    auto own = signFileList(text, kPrivateKey);
    FUZZ_CHECK(own && own->back() == '\n');
    FUZZ_CHECK(fileListSignatureValid(text, *own, publicKey()));
    FUZZ_CHECK(!backgroundListSignatureValid(text, *own, publicKey()));
    FUZZ_CHECK(!fileListSignatureValid(text + " ", *own, publicKey()));
    auto background = signBackgroundList(text, kPrivateKey);
    FUZZ_CHECK(background && backgroundListSignatureValid(text, *background, publicKey()));
    FUZZ_CHECK(!fileListSignatureValid(text, *background, publicKey()));
    return 0;
}
