/*
 * Checks the digest, hex and Ed25519 helpers against published values, then against keys made
 * during the run. The digest test compares whole-input results, hex conversion both ways and a
 * hash fed in pieces. The Ed25519 tests first pin the output for a known key, then alter one
 * argument at a time to show that verification fails, and last sign with fresh keys, where no
 * expected text can be written down.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Digest.h"
#include "platform/crypto/Ed25519.h"

namespace {

using namespace plat::crypto;

TEST(DigestTest, KnownDigestsAndHexForms) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The byte 0x0f must give two digits, "0F"; without the leading zero the text would be "41FFF"
    // and could not be read back.
    EXPECT_EQ(hexUpper("A\x0f\xff"), "410FFF");
    EXPECT_EQ(hexLower("A\x0f\xff"), "410fff");
    EXPECT_EQ(fromHex("410fFF"), std::string("A\x0f\xff"));
    // Odd length and non-hex digits give an empty result, not a partly decoded string.
    EXPECT_FALSE(fromHex("abc"));
    EXPECT_FALSE(fromHex("zz"));

    // Pieces give the digest of the whole.
    Sha256 sha;
    sha.update("a");
    sha.update("bc");
    EXPECT_EQ(sha.hexDigest(), sha256Hex("abc"));
}

// The first vector of RFC 8032.
constexpr const char* kSecret = "9d68b2611d09c6f951f6cec145ff2f35cd9047342d34e1508eb9f3485dc22c1f";
constexpr const char* kPublic = "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a";
constexpr const char* kSignature =
    "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24"
    "655141438e7a100b";

TEST(Ed25519Test, MatchesTheStandardVectorAndRefusesEveryAlteration) {
    EXPECT_EQ(ed25519PublicKey(kSecret), kPublic);
    EXPECT_EQ(ed25519Sign(kSecret, ""), kSignature);
    EXPECT_TRUE(ed25519Verify(kPublic, "", kSignature));

    std::string flipped = kSignature;
    // The replacement is still a hex digit, so the signature keeps its form and the refusal comes
    // from the mathematics, not from parsing.
    flipped[0] = flipped[0] == 'e' ? 'f' : 'e';
    const struct {
        const char* what;
        std::string key, message, signature;
    } refused[] = {
        {"another message", kPublic, "x", kSignature},
        {"an altered signature", kPublic, "", flipped},
        {"a short signature", kPublic, "", std::string(kSignature).substr(0, 126)},
        {"a signature that is not hexadecimal", kPublic, "", std::string(128, 'g')},
        {"a key of the wrong length", std::string(kPublic).substr(2), "", kSignature},
        {"another key", *ed25519PublicKey(*ed25519NewPrivateKey()), "", kSignature},
    };
    for (const auto& c : refused) EXPECT_FALSE(ed25519Verify(c.key, c.message, c.signature)) << c.what;
}

TEST(Ed25519Test, FreshKeysSignAndVerify) {
    auto a = ed25519NewPrivateKey(), b = ed25519NewPrivateKey();
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    auto sig = ed25519Sign(*a, "file list");
    ASSERT_TRUE(sig);
    EXPECT_TRUE(ed25519Verify(*ed25519PublicKey(*a), "file list", *sig));
    EXPECT_FALSE(ed25519Verify(*ed25519PublicKey(*b), "file list", *sig));
}

}  // namespace
