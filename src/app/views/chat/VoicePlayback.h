#pragma once
// Playing the voice lines of the chat screen's bubbles: a file not on the
// device is first downloaded from the web service (its name percent-encoded,
// size-capped, kept under "voice/" of the cache folder); one bubble plays at
// a time, a second tap on it stops it, a tap on another switches to it.
#include <cstdint>
#include <memory>
#include <string>

namespace varo {

class DialogCell;
class VoiceMarker;

namespace voiceplayback {

inline constexpr const char* kDownloadPath = "/gamephp/cache/audio/";
inline constexpr uint64_t kMaxVoiceBytes = 1u << 20;

void playAudioCallBack(DialogCell& bubble, const std::string& file, int64_t seconds, int64_t identify,
                       const std::shared_ptr<VoiceMarker>& marker, bool own);
bool isPlaying();
void stopAnimation(DialogCell& bubble);
// The bubble goes: it leaves the register.
void forget(DialogCell& bubble);
// Stops the playback and every animation (a tab change, the screen's end).
void stopAll();
// Where a voice file of that name is kept, or empty for a name that is
// not a plain file name.
std::string localPath(const std::string& file);
// The download address of a file on the web host.
std::string downloadUrl(const std::string& host, const std::string& file);

}  // namespace voiceplayback
}  // namespace varo
