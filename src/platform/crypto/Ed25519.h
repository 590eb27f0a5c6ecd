#pragma once
// Ed25519 signatures (nettle's hogweed). Keys and signatures travel as
// lower-case hexadecimal texts: a key is 32 bytes (64 digits), a signature
// 64 bytes (128 digits). The client only verifies; signing belongs to the
// release tool, which alone holds a private key.
#include <optional>
#include <string>
#include <string_view>

namespace plat::crypto {

// True when `signatureHex` is a valid signature of `message` under the
// public key. A key or signature of the wrong form is simply not valid.
bool ed25519Verify(std::string_view publicKeyHex, std::string_view message, std::string_view signatureHex);

// The public key of a private key; none for a key of the wrong form.
std::optional<std::string> ed25519PublicKey(std::string_view privateKeyHex);
std::optional<std::string> ed25519Sign(std::string_view privateKeyHex, std::string_view message);

// A fresh private key from the system's random source; none when it fails.
std::optional<std::string> ed25519NewPrivateKey();

}  // namespace plat::crypto
