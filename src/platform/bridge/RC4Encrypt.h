#pragma once
// The bridge's RC4 routine: text in, cipher text out as lowercase
// hexadecimal (safe in a query or a form value). The key is the setting
// "RC4EncryptKey" when a build sets one, else the key the platform layer
// holds (the native side's; on the desktop, the configuration file's). No
// key is written in the code; without one nothing is enciphered. The key
// never appears in a log line.
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class RC4Encrypt {
public:
    static constexpr const char* kKeySetting = "RC4EncryptKey";

    static RC4Encrypt& shared();

    // Installed by the platform layer; kept in memory only.
    static void setPlatformKey(std::string key);
    // A key of a usable length is at hand.
    bool hasKey() const { return !key().empty(); }

    // Empty (and an error logged) without a key.
    std::string Encrypt(std::string_view plain) const;
    // The plain text of a cipher text made by Encrypt under the same key;
    // none when the text is not hexadecimal of whole bytes. The web services'
    // side of the exchange (the local test server) reads proofs with it.
    // None without a key.
    std::optional<std::string> Decrypt(std::string_view cipherHex) const;

private:
    RC4Encrypt() = default;
    // The key to use, or empty when there is none.
    static std::string key();
};

}  // namespace plat
