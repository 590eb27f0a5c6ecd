#pragma once
// The device's voice component (the game's AudioController): the
// microphone's permission, a recording toggled by two taps, the playing of
// a sound file by name, and their states. A kept recording is handed to the
// game through the setting "audio" as "<file>_time_<seconds>". A phone
// build installs the native component; without one the calls are logged
// and nothing records or plays.
//
// The desktop stand-in (DesktopVoice) "records" between two taps on the
// game clock into a sound file it makes (a WAV of a soft tone as long as
// the recording) in the writable folder's voice folder, hands its name over
// through "audio" (not a recording of a second or less, nor one the screen
// stopped), and plays files through a player the program gives it (the
// mixer). Its microphone is allowed unless the `--platform` file says
// `"voice": {"microphone": false}`.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plat::bridge {

class AudioController {
public:
    virtual ~AudioController() = default;
    virtual bool getMicState() = 0;
    virtual void startRecordMic(const std::string& text) = 0;
    virtual void recordClicked(int64_t playerID) = 0;
    virtual void stopRecording() = 0;
    virtual void playClicked(const std::string& fileName) = 0;
    virtual void stopPlaying() = 0;
    virtual bool getPlayState() = 0;
    virtual bool getRecordState() = 0;
};

// The installed component (a logging one when none is installed).
AudioController& audioController();
// Installs one; null goes back to the logging one.
void setAudioController(std::shared_ptr<AudioController> controller);

// The settings key of the hand-over.
inline constexpr const char* kVoiceHandOverKey = "audio";
// The folder of the writable storage that holds voice files (inside the
// downloads' cache folder, so that one name finds a recording or a download).
inline constexpr const char* kVoiceFolder = "cache/voice";

// What the desktop stand-in plays through: the program gives the mixer's
// calls (a full path; false when it cannot play the file).
struct VoicePlayer {
    std::function<bool(const std::string& path)> play;
    std::function<void()> stop;
    std::function<bool()> playing;
};

class DesktopVoice : public AudioController {
public:
    DesktopVoice(bool microphoneAllowed, VoicePlayer player);

    bool getMicState() override { return allowed_; }
    void startRecordMic(const std::string& text) override;
    void recordClicked(int64_t playerID) override;
    void stopRecording() override;
    void playClicked(const std::string& fileName) override;
    void stopPlaying() override;
    bool getPlayState() override;
    bool getRecordState() override { return recording_; }

    // Tests and the desktop: a permission granted later.
    void allowMicrophone(bool allowed) { allowed_ = allowed; }
    int permissionRequests() const { return permissionRequests_; }
    const std::string& lastPlayed() const { return lastPlayed_; }

private:
    void finish(bool handOver);

    bool allowed_;
    VoicePlayer player_;
    bool recording_ = false;
    double startedAt_ = 0;
    int64_t playerID_ = 0;
    int64_t counter_ = 0;
    int permissionRequests_ = 0;
    std::string lastPlayed_;
};

// A WAV file's bytes: 8 kHz mono 16-bit, a soft tone of that many seconds.
std::string voiceWav(double seconds);

}  // namespace plat::bridge
