#pragma once
// The public key that every file list and background package must be signed
// with. It is built into the client; its private half stays with the release
// tool (tools/pkgtool) and never enters the tree. Tests make a key pair of
// their own and trust its public half for the test's length.
#include <string>

namespace varo::update {

// The key in force: the built-in one unless a test replaced it.
const std::string& trustedReleaseKey();
// An empty key brings the built-in one back.
void setTrustedReleaseKey(std::string publicKeyHex);

}  // namespace varo::update
