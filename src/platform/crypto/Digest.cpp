/*
 * Converts bytes to and from hexadecimal text and wraps nettle's MD5 and SHA-256 contexts. A
 * digest object is initialised when built and takes its input in any number of updates; hexDigest
 * then finishes the hash and writes it through hexLower. The one-shot functions run the same steps
 * on a local object.
 */
#include "platform/crypto/Digest.h"

#include <nettle/md5.h>
#include <nettle/sha2.h>

namespace plat::crypto {

namespace {
std::string hexWith(std::string_view bytes, const char* digits) {
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, since a negative char would index before the digit table; 0xAF picks digits[10]
    // and digits[15].
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 0xF];
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string hexUpper(std::string_view bytes) { return hexWith(bytes, "0123456789ABCDEF"); }
std::string hexLower(std::string_view bytes) { return hexWith(bytes, "0123456789abcdef"); }

std::optional<std::string> fromHex(std::string_view hex) {
    // An empty text passes and yields an empty string, which is not the same as nullopt.
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hexValue(hex[i]), lo = hexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "4f" gives 4 << 4 | 15 = 79, one byte.
        out += static_cast<char>(hi << 4 | lo);
    }
    return out;
}

struct Md5::Impl {
    md5_ctx ctx;
};

Md5::Md5() : impl_(std::make_unique<Impl>()) { md5_init(&impl_->ctx); }
// Defined here, where Impl is complete: unique_ptr cannot delete an incomplete type.
Md5::~Md5() = default;

void Md5::update(std::string_view bytes) {
    md5_update(&impl_->ctx, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
}

std::string Md5::hexDigest() {
    uint8_t digest[MD5_DIGEST_SIZE];
    // nettle also resets the context here, which lets the object start over.
    md5_digest(&impl_->ctx, sizeof digest, digest);
    return hexLower(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest));
}

struct Sha256::Impl {
    sha256_ctx ctx;
};

Sha256::Sha256() : impl_(std::make_unique<Impl>()) { sha256_init(&impl_->ctx); }
Sha256::~Sha256() = default;

void Sha256::update(std::string_view bytes) {
    sha256_update(&impl_->ctx, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
}

std::string Sha256::hexDigest() {
    uint8_t digest[SHA256_DIGEST_SIZE];
    // Resets the context as for Md5, so later updates begin a new hash; 32 bytes become 64 digits.
    sha256_digest(&impl_->ctx, sizeof digest, digest);
    return hexLower(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest));
}

std::string md5Hex(std::string_view bytes) {
    Md5 md5;
    md5.update(bytes);
    return md5.hexDigest();
}

std::string sha256Hex(std::string_view bytes) {
    Sha256 sha;
    sha.update(bytes);
    return sha.hexDigest();
}

}  // namespace plat::crypto
