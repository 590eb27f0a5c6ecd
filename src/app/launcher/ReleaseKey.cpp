#include "app/launcher/ReleaseKey.h"

namespace varo::update {

namespace {
// The release key's public half (pkgtool keygen prints it).
constexpr const char* kBuiltInKey = "3e12bd1847cc0aa24ec1799a0e907d048fb6a6997de8207ad961cc50a8e78b59";

std::string& trusted() {
    static std::string key = kBuiltInKey;
    return key;
}
}  // namespace

const std::string& trustedReleaseKey() { return trusted(); }

void setTrustedReleaseKey(std::string publicKeyHex) {
    trusted() = publicKeyHex.empty() ? std::string(kBuiltInKey) : std::move(publicKeyHex);
}

}  // namespace varo::update
