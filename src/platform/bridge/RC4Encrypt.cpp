#include "platform/bridge/RC4Encrypt.h"

#include <nettle/arcfour.h>

#include "platform/core/Log.h"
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

std::string toHex(std::string_view bytes) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        out += hex[b >> 4];
        out += hex[b & 0x0F];
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> fromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = hexValue(text[i]), lo = hexValue(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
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

std::string RC4Encrypt::Encrypt(std::string_view plain) const { return toHex(applyArcfour(key(), plain)); }

std::optional<std::string> RC4Encrypt::Decrypt(std::string_view cipherHex) const {
    auto bytes = fromHex(cipherHex);
    if (!bytes) return std::nullopt;
    return applyArcfour(key(), *bytes);
}

}  // namespace plat
