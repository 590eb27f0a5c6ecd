/*
 * Keeps one record as a file with two texts: the serialized values and their signature. The
 * callback given to init() supplies the values on save() and receives them, or an error code, on
 * load(). init() has to run first, since the path and the signature depend on the name and phrase
 * it stores.
 */
#include "platform/store/GameStateStore.h"

#include <nettle/hmac.h>

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/store/Settings.h"

namespace plat {

void GameStateStore::init(Callback callback, const std::string& fileName, const std::string& phrase) {
    callback_ = std::move(callback);
    fileName_ = fileName;
    phrase_ = phrase;
    if (callback_) callback_({"init", fileName_, kNone, Record::object()});
}

std::string GameStateStore::filePath() const { return writablePath() + "/" + fileName_; }

std::string GameStateStore::sign(const std::string& data) const {
    hmac_sha256_ctx ctx;
    hmac_sha256_set_key(&ctx, phrase_.size(), reinterpret_cast<const uint8_t*>(phrase_.data()));
    hmac_sha256_update(&ctx, data.size(), reinterpret_cast<const uint8_t*>(data.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    hmac_sha256_digest(&ctx, SHA256_DIGEST_SIZE, digest);
    std::string hex;
    // Two hex digits and the terminating zero; the 32 digest bytes become 64 characters.
    char buf[3];
    for (uint8_t b : digest) {
        std::snprintf(buf, sizeof buf, "%02x", b);
        hex += buf;
    }
    return hex;
}

void GameStateStore::load() {
    // Each outcome of load() leaves through here exactly once; without a callback the result is
    // dropped.
    auto report = [&](int code, Record values) {
        if (callback_) callback_({"load", fileName_, code, std::move(values)});
    };
    std::string text;
    if (!readFile(filePath(), text)) return report(kMissingFile, Record::object());
    std::optional<Record> file = parseRecord(text, kMaxStoreDepth);
    if (!file || !file->is_object() || !file->contains("data") || !(*file)["data"].is_string() ||
        !file->contains("sig") || !(*file)["sig"].is_string())
        return report(kBadContents, Record::object());
    const std::string& data = (*file)["data"].get_ref<const std::string&>();
    // The signature covers the stored text byte for byte, so it is checked on that text before
    // parsing. Signing a record serialized anew could fail merely because spacing or number format
    // differed.
    if (sign(data) != (*file)["sig"].get_ref<const std::string&>()) return report(kBadSignature, Record::object());
    std::optional<Record> values = parseRecord(data, kMaxStoreDepth);
    if (!values || !values->is_object()) return report(kBadContents, Record::object());
    report(kNone, std::move(*values));
}

bool GameStateStore::save() {
    Record values = Record::object();
    if (callback_) values = callback_({"save", fileName_, kNone, Record::object()});
    // Without a callback, or when it returns something other than an object, an empty object is
    // signed and written, which load() accepts as valid.
    if (!values.is_object()) values = Record::object();
    const std::string data = values.dump();
    // The values go in as a string, not as a nested object: {"gold":5} is stored as the text
    // "{\"gold\":5}", keeping the signed bytes intact.
    Record file = {{"data", data}, {"sig", sign(data)}};
    if (!writeFileAtomic(filePath(), file.dump())) {
        logErrorf("game state: cannot write {}", filePath());
        return false;
    }
    return true;
}

}  // namespace plat
