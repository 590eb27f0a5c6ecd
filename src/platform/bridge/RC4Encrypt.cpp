/*
 * Turns text into hexadecimal cipher text and back with one Arcfour pass, which serves both
 * directions because the cipher XORs its keystream onto the input. Encrypt and Decrypt look the
 * key up anew on each call, so a changed setting or platform key takes effect with the next
 * message. A key of unfit length counts as no key.
 */
#include "platform/bridge/RC4Encrypt.h"

#include <nettle/arcfour.h>

#include "platform/core/Log.h"
#include "platform/crypto/Digest.h"
#include "platform/store/Settings.h"

namespace plat {

namespace {

bool usable(const std::string& k) { return k.size() >= ARCFOUR_MIN_KEY_SIZE && k.size() <= ARCFOUR_MAX_KEY_SIZE; }

std::string& platformKey() {
    static std::string k;
    return k;
}

// Expects a key that usable() accepted. The context is keyed afresh per call, so each message
// starts at the beginning of the keystream, which is what lets Decrypt undo Encrypt without a
// shared position. The output is as long as the input; Encrypt's hexadecimal then doubles it, 5
// bytes becoming 10 digits.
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

void RC4Encrypt::setPlatformKey(std::string key) { platformKey() = std::move(key); }

std::string RC4Encrypt::key() {
    const auto& settings = Settings::shared();
    if (settings.has(kKeySetting)) {
        std::string k = settings.getString(kKeySetting);
        if (usable(k)) return k;
        logErrorf("RC4Encrypt: the setting {} has an unusable length ({}); the platform's key is used", kKeySetting,
                  k.size());
    }
    return usable(platformKey()) ? platformKey() : std::string();
}

std::string RC4Encrypt::Encrypt(std::string_view plain) const {
    const std::string k = key();
    if (k.empty()) {
        logErrorf("RC4Encrypt: no cipher key (neither the setting {} nor the platform's); nothing enciphered",
                  kKeySetting);
        return {};
    }
    return crypto::hexLower(applyArcfour(k, plain));
}

std::optional<std::string> RC4Encrypt::Decrypt(std::string_view cipherHex) const {
    const std::string k = key();
    auto bytes = crypto::fromHex(cipherHex);
    if (!bytes || k.empty()) return std::nullopt;
    return applyArcfour(k, *bytes);
}

}  // namespace plat
