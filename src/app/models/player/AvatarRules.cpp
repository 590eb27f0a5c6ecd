/*
 * Holds the id, path, freshness and version checks for uploaded avatar pictures, and verifies a
 * picture file on disk. downloadUrl passes its id through playerIdOf, while fileName, filePath and
 * settingsKey take the id as given. needsUpdate and recordModifyTime share one settings entry per
 * player, the time of the last download in seconds. checkImageValid reads the whole file, walks
 * its PNG chunks and inflates the pixels with zlib as a test.
 */
#include "app/models/player/AvatarRules.h"

#include <zlib.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/launcher/VersionNumber.h"
#include "app/models/httpnet/DownloaderManager.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace varo::avatar {

std::optional<int64_t> playerIdOf(int64_t id) {
    if (id <= 0) return std::nullopt;
    return id;
}

std::optional<int64_t> playerIdOf(std::string_view text) {
    // The largest int64, 9223372036854775807, has 19 digits. A 19-digit number above it passes
    // here and is refused by from_chars as out of range.
    if (text.empty() || text.size() > 19) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return playerIdOf(value);
}

std::string fileName(int64_t playerID) { return "custom_" + std::to_string(playerID) + ".png"; }

std::string folderPath() { return DownloaderManager::cacheFolder() + "/" + kFolder; }

std::string filePath(int64_t playerID) { return folderPath() + "/" + fileName(playerID); }

std::optional<std::string> downloadUrl(const std::string& host, int64_t playerID) {
    auto id = playerIdOf(playerID);
    if (!id || host.empty()) return std::nullopt;
    const bool hasScheme = host.rfind("http://", 0) == 0 || host.rfind("https://", 0) == 0;
    return (hasScheme ? host : "http://" + host) + kCachePath + fileName(*id);
}

std::string settingsKey(int64_t playerID) { return "avatar" + std::to_string(playerID); }

bool needsUpdate(int64_t playerID, double now) {
    const std::string stored = plat::Settings::shared().getString(settingsKey(playerID), "0");
    double at = 0;
    auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), at);
    if (ec != std::errc()) at = 0;
    // A missing entry reads as 0 and so counts as stale. A stored 1000 is still fresh at 87400,
    // exactly 86400 later, and stale at 87401.
    return now - at > kFreshSeconds;
}

void recordModifyTime(int64_t playerID, double now) {
    plat::Settings::shared().setString(settingsKey(playerID), std::to_string(static_cast<int64_t>(now)));
    plat::Settings::shared().flush();
}

namespace {

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

bool versionShowsPictures(std::string_view appVersion) {
    // A version text that does not read is not trusted to show them.
    const auto order = update::compareVersions(appVersion, kFirstVersionShowing);
    return order && *order > 0;
}

bool checkImageValid(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (data.size() < 8 || !std::equal(kSignature, kSignature + 8, reinterpret_cast<const unsigned char*>(data.data())))
        return false;
    // Every chunk's CRC must hold, IHDR first, IEND last, and the image data
    // must inflate to exactly the rows the header declares.
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    size_t pos = 8;
    uint32_t width = 0, height = 0;
    int bitDepth = 0, colorType = 0, interlace = 0;
    std::string idat;
    bool first = true, ended = false;
    // The 12 bytes are the length, type and CRC fields, four each, around a chunk's data.
    while (pos + 12 <= data.size() && !ended) {
        const uint32_t length = bigEndian32(bytes + pos);
        // The loop condition keeps this subtraction from wrapping. At pos 8 in a 45-byte file a
        // chunk may hold at most 45 - 8 - 12 = 25 bytes.
        if (length > data.size() - pos - 12) return false;
        const std::string type(data, pos + 4, 4);
        const unsigned char* body = bytes + pos + 8;
        // The CRC covers the type and the data but not the length field.
        uLong crc = crc32(0L, bytes + pos + 4, static_cast<uInt>(length + 4));
        if (crc != bigEndian32(body + length)) return false;
        // Refuses both a first chunk other than IHDR and a second IHDR later on.
        if (first != (type == "IHDR")) return false;
        if (type == "IHDR") {
            if (length != 13) return false;
            width = bigEndian32(body);
            height = bigEndian32(body + 4);
            bitDepth = body[8];
            colorType = body[9];
            interlace = body[12];
        } else if (type == "IDAT") {
            // The IDAT chunks together form one zlib stream, so they are joined before inflating.
            idat.append(reinterpret_cast<const char*>(body), length);
        } else if (type == "IEND") {
            ended = true;
        }
        first = false;
        pos += 12 + length;
    }
    if (!ended || idat.empty() || width == 0 || height == 0) return false;
    // The side limit must come before the buffer is sized: 2048 by 2048 with four 16-bit channels
    // already expects 33556480 bytes. Interlaced images are refused because the size below counts
    // a single pass.
    if (width > uint32_t(kMaxSide) || height > uint32_t(kMaxSide) || interlace != 0) return false;
    int channels = 0;
    switch (colorType) {
        case 0:
            channels = 1;
            break;
        case 2:
            channels = 3;
            break;
        case 3:
            channels = 1;
            break;
        case 4:
            channels = 2;
            break;
        case 6:
            channels = 4;
            break;
        default:
            return false;
    }
    if (bitDepth != 1 && bitDepth != 2 && bitDepth != 4 && bitDepth != 8 && bitDepth != 16) return false;
    // Rounds up to whole bytes; the next line adds one filter byte per row. Ten 1-bit pixels take
    // (10 + 7) / 8 = 2 bytes, so 4 rows need 4 * 3 = 12.
    const uint64_t rowBytes = (uint64_t(width) * uint64_t(channels) * uint64_t(bitDepth) + 7) / 8;
    const uint64_t expected = uint64_t(height) * (rowBytes + 1);
    // With the spare byte, a stream one byte too long ends with outLength 13 against 12 expected;
    // a longer one makes uncompress fail for lack of room.
    std::vector<unsigned char> out(expected + 1);
    uLongf outLength = static_cast<uLongf>(out.size());
    const int rc = uncompress(out.data(), &outLength, reinterpret_cast<const Bytef*>(idat.data()),
                              static_cast<uLong>(idat.size()));
    if (rc != Z_OK || outLength != expected) {
        plat::logWarnf("avatar: {} holds no image that decodes", path);
        return false;
    }
    return true;
}

}  // namespace varo::avatar
