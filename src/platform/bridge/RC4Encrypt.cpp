#include "platform/bridge/RC4Encrypt.h"

#include <nettle/arcfour.h>

#include "platform/core/Log.h"
#include "platform/crypto/Digest.h"
#include "platform/store/Settings.h"

namespace plat {

namespace {

// The key shared with the user centre and the web services. It is a setting
// so that a build can replace it; this is only its default.
constexpr const char* kDefaultKey = "VaroBridgeRc4Key-2026";

std::string applyArcfour(const std::string& key, std::string_view input) {
    arcfour_ctx ctx;
    arcfour_set_key(&ctx, key.size(), reinterpret_cast<const uint8_t*>(key.data()));
    std::string out(input.size(), '\0');
    arcfour_crypt(&ctx, input.size(), reinterpret_cast<uint8_t*>(out.data()),
                  reinterpret_cast<const uint8_t*>(input.data()));
    return out;
}

}  // namespace

RC4Encrypt& RC4Encrypt::shared() {
    static RC4Encrypt instance;
    return instance;
}

std::string RC4Encrypt::key() {
    std::string k = Settings::shared().getString(kKeySetting, kDefaultKey);
    if (k.size() < ARCFOUR_MIN_KEY_SIZE || k.size() > ARCFOUR_MAX_KEY_SIZE) {
        logErrorf("RC4Encrypt: the setting {} has an unusable length ({}); using the default key", kKeySetting,
                  k.size());
        k = kDefaultKey;
    }
    return k;
}

std::string RC4Encrypt::Encrypt(std::string_view plain) const { return crypto::hexLower(applyArcfour(key(), plain)); }

std::optional<std::string> RC4Encrypt::Decrypt(std::string_view cipherHex) const {
    auto bytes = crypto::fromHex(cipherHex);
    if (!bytes) return std::nullopt;
    return applyArcfour(key(), *bytes);
}

}  // namespace plat
