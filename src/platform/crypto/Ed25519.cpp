/*
 * Signs and verifies through nettle with keys and signatures given as hexadecimal text. Private
 * and public keys are decoded by keyBytes, and raw bytes reach nettle only once their length is
 * right; keys and signatures produced here leave through hexLower.
 */
#include "platform/crypto/Ed25519.h"

#include <nettle/eddsa.h>
#include <sys/random.h>

#include "platform/crypto/Digest.h"

namespace plat::crypto {

namespace {
const uint8_t* bytesOf(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

std::optional<std::string> keyBytes(std::string_view hex) {
    auto bytes = fromHex(hex);
    // nettle's functions take no key length and read 32 bytes, so a shorter key would be read past
    // its end.
    if (!bytes || bytes->size() != ED25519_KEY_SIZE) return std::nullopt;
    return bytes;
}
}  // namespace

bool ed25519Verify(std::string_view publicKeyHex, std::string_view message, std::string_view signatureHex) {
    auto key = keyBytes(publicKeyHex);
    auto signature = fromHex(signatureHex);
    // The same holds for the signature: verification reads 64 bytes without being told a size.
    if (!key || !signature || signature->size() != ED25519_SIGNATURE_SIZE) return false;
    return ed25519_sha512_verify(bytesOf(*key), message.size(), reinterpret_cast<const uint8_t*>(message.data()),
                                 bytesOf(*signature)) == 1;
}

std::optional<std::string> ed25519PublicKey(std::string_view privateKeyHex) {
    auto priv = keyBytes(privateKeyHex);
    if (!priv) return std::nullopt;
    std::string pub(ED25519_KEY_SIZE, '\0');
    ed25519_sha512_public_key(reinterpret_cast<uint8_t*>(pub.data()), bytesOf(*priv));
    return hexLower(pub);
}

std::optional<std::string> ed25519Sign(std::string_view privateKeyHex, std::string_view message) {
    auto priv = keyBytes(privateKeyHex);
    if (!priv) return std::nullopt;
    // Signing needs the public key too, because it goes into the signature's hash; deriving it
    // here keeps the pair matched.
    std::string pub(ED25519_KEY_SIZE, '\0');
    ed25519_sha512_public_key(reinterpret_cast<uint8_t*>(pub.data()), bytesOf(*priv));
    std::string signature(ED25519_SIGNATURE_SIZE, '\0');
    ed25519_sha512_sign(bytesOf(pub), bytesOf(*priv), message.size(), reinterpret_cast<const uint8_t*>(message.data()),
                        reinterpret_cast<uint8_t*>(signature.data()));
    return hexLower(signature);
}

std::optional<std::string> ed25519NewPrivateKey() {
    std::string key(ED25519_KEY_SIZE, '\0');
    size_t filled = 0;
    while (filled < key.size()) {
        // getrandom may return fewer bytes than asked: after 20 of 32, the next call asks for the
        // other 12.
        const ssize_t n = getrandom(key.data() + filled, key.size() - filled, 0);
        if (n <= 0) return std::nullopt;
        filled += static_cast<size_t>(n);
    }
    return hexLower(key);
}

}  // namespace plat::crypto
