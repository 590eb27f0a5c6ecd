#pragma once
// Message digests (nettle) and their hexadecimal texts. The streaming forms
// take a large file in pieces, so a package never has to sit in memory whole.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plat::crypto {

// Each byte as two hexadecimal digits, no separators.
std::string hexUpper(std::string_view bytes);
std::string hexLower(std::string_view bytes);
// The bytes of a hexadecimal text (either case); none for an odd length or a
// character that is not a hexadecimal digit.
std::optional<std::string> fromHex(std::string_view hex);

class Md5 {
public:
    Md5();
    ~Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;
    void update(std::string_view bytes);
    // The digest as lower-case hexadecimal; the object starts over after it.
    std::string hexDigest();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    void update(std::string_view bytes);
    std::string hexDigest();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

std::string md5Hex(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);

}  // namespace plat::crypto
