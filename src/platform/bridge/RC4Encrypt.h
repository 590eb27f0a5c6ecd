#pragma once
// The bridge's RC4 routine: text in, cipher text out as lowercase
// hexadecimal (safe in a query or a form value). The key is the setting
// "RC4EncryptKey"; it never appears in a log line.
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class RC4Encrypt {
public:
    static constexpr const char* kKeySetting = "RC4EncryptKey";

    static RC4Encrypt& shared();

    std::string Encrypt(std::string_view plain) const;
    // The plain text of a cipher text made by Encrypt under the same key;
    // none when the text is not hexadecimal of whole bytes. The web services'
    // side of the exchange (the local test server) reads proofs with it.
    std::optional<std::string> Decrypt(std::string_view cipherHex) const;

private:
    RC4Encrypt() = default;
    static std::string key();
};

}  // namespace plat
