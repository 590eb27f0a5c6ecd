#pragma once
// The rules of uploaded avatars that do not touch a widget: which player ids
// may name a picture, where the picture lives on the web host and on disk,
// when a downloaded picture is stale, and the version gate of showing one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varo::avatar {

// The folder of the pictures, inside the downloader's cache folder.
inline constexpr const char* kFolder = "custom_avatar";
inline constexpr const char* kCachePath = "/gamephp/cache/avatar/";
inline constexpr const char* kPlaceholder = "icon_limit_beauty.png";
inline constexpr const char* kSpinner = "downLoad.png";
inline constexpr int kSpinnerTag = 31415926;
inline constexpr double kFreshSeconds = 86400;
// Pictures are shown only by app versions above this one.
inline constexpr const char* kFirstVersionShowing = "1.5.7";
// An uploaded picture larger than this is not fetched.
inline constexpr uint64_t kMaxBytes = 2u << 20;
// Sides above this are refused as not showable.
inline constexpr int kMaxSide = 2048;

// A player id fit for a file name and an address: a positive 64-bit integer.
// Anything else (0, negative, a fraction, text with signs or spaces, a number
// beyond 64 bits) gives nothing.
std::optional<int64_t> playerIdOf(int64_t id);
std::optional<int64_t> playerIdOf(std::string_view text);

// "custom_<id>.png".
std::string fileName(int64_t playerID);
// The folder of the pictures on disk (absolute).
std::string folderPath();
// The picture's full path on disk.
std::string filePath(int64_t playerID);
// "http://<host>/gamephp/cache/avatar/custom_<id>.png"; none for a bad id or
// an empty host.
std::optional<std::string> downloadUrl(const std::string& host, int64_t playerID);

// "avatar<id>": the seconds since the epoch of the last download, as text.
std::string settingsKey(int64_t playerID);
// True when the picture was fetched more than a day before `now`, or never.
bool needsUpdate(int64_t playerID, double now);
void recordModifyTime(int64_t playerID, double now);

// Whether an app version shows uploaded pictures: above kFirstVersionShowing,
// compared as numbers part by part ("1.5.10" is above "1.5.9").
bool versionShowsPictures(std::string_view appVersion);

// Whether the file is a picture that can be shown: a PNG whose header reads
// and whose sides are within kMaxSide.
bool checkImageValid(const std::string& path);

}  // namespace varo::avatar
