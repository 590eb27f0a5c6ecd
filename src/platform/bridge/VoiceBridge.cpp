/*
 * Holds a voice controller that can be swapped at run time, starting with one that only logs, and
 * a desktop controller that simulates recording. DesktopVoice measures the time between two
 * recordClicked() calls, writes a tone of that length and puts the file's name and duration in a
 * setting. Both ways of ending a recording run through finish().
 */
#include "platform/bridge/VoiceBridge.h"

#include <cmath>
#include <utility>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/store/Settings.h"

namespace plat::bridge {

namespace {

class LoggingVoice : public AudioController {
public:
    bool getMicState() override { return false; }
    void startRecordMic(const std::string&) override {
        logInfo("AudioController: no voice component; no permission asked");
    }
    void recordClicked(int64_t) override { logInfo("AudioController: no voice component; nothing recorded"); }
    void stopRecording() override {}
    void playClicked(const std::string& fileName) override {
        logInfof("AudioController: no voice component; {} not played", fileName);
    }
    void stopPlaying() override {}
    bool getPlayState() override { return false; }
    bool getRecordState() override { return false; }
};

// Does not hold null: it starts with a LoggingVoice and setAudioController() swaps null for a new
// one, so audioController() can dereference it unchecked.
std::shared_ptr<AudioController>& installedVoice() {
    static std::shared_ptr<AudioController> controller = std::make_shared<LoggingVoice>();
    return controller;
}

// Appends the lowest `bytes` bytes, least significant first, whatever the host's byte order: 8000
// (0x1F40) in 4 bytes gives 40 1F 00 00.
void putWavLittle(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

constexpr uint32_t kVoiceRate = 8000;

}  // namespace

AudioController& audioController() { return *installedVoice(); }

void setAudioController(std::shared_ptr<AudioController> controller) {
    installedVoice() = controller ? std::move(controller) : std::make_shared<LoggingVoice>();
}

std::string voiceWav(double seconds) {
    // A negative length counts as 0 and gives a header without samples; 1.5 seconds give 12000
    // samples.
    const uint32_t samples = uint32_t(std::max(0.0, seconds) * kVoiceRate);
    std::string out = "RIFF";
    // The RIFF size covers what follows this field: 36 more header bytes and two per sample, 24036
    // for 1.5 seconds.
    putWavLittle(out, 36 + samples * 2, 4);
    out += "WAVEfmt ";
    putWavLittle(out, 16, 4);
    putWavLittle(out, 1, 2);  // PCM
    putWavLittle(out, 1, 2);  // mono
    putWavLittle(out, kVoiceRate, 4);
    // Bytes per second, then bytes per sample, then bits per sample; the three must agree with
    // each other and with the rate.
    putWavLittle(out, kVoiceRate * 2, 4);
    putWavLittle(out, 2, 2);
    putWavLittle(out, 16, 2);
    out += "data";
    putWavLittle(out, samples * 2, 4);
    out.reserve(out.size() + samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        const double v = std::sin(2 * M_PI * 440.0 * i / kVoiceRate) * 2000;
        // The cast to int16_t comes first so that a negative sample keeps its two's complement
        // bits: -2 is written as 0xFFFE.
        putWavLittle(out, uint32_t(int16_t(v)) & 0xFFFF, 2);
    }
    return out;
}

DesktopVoice::DesktopVoice(bool microphoneAllowed, VoicePlayer player)
    : allowed_(microphoneAllowed), player_(std::move(player)) {}

void DesktopVoice::startRecordMic(const std::string& text) {
    ++permissionRequests_;
    logInfof("DesktopVoice: the microphone is asked for ({})", text);
}

void DesktopVoice::recordClicked(int64_t playerID) {
    if (!allowed_) {
        logInfo("DesktopVoice: the microphone is not allowed; nothing recorded");
        return;
    }
    if (recording_) {
        // The second tap's playerID is ignored; the file is named after the first tap's.
        finish(true);
        return;
    }
    recording_ = true;
    playerID_ = playerID;
    startedAt_ = FrameLoop::shared().wallTime();
}

void DesktopVoice::stopRecording() {
    if (recording_) finish(false);
}

// A recording stopped by the screen (a tab change) is not handed over, nor
// one of a second or less (the screen shows no upload for those).
void DesktopVoice::finish(bool handOver) {
    // Cleared before the early returns, so a dropped recording still lets the next tap start a new
    // one.
    recording_ = false;
    const double seconds = std::max(0.0, FrameLoop::shared().wallTime() - startedAt_);
    if (!handOver || seconds <= 1) return;
    const std::string folder = writablePath() + "/" + kVoiceFolder;
    if (std::string why = makePrivateFolder(folder); !why.empty()) {
        logErrorf("DesktopVoice: {}; the recording is dropped", why);
        return;
    }
    // The counter keeps names apart when two recordings end in the same second: player 7 at second
    // 1000 gets 7_1000_1.wav, then 7_1000_2.wav.
    const std::string name = std::to_string(playerID_) + "_" + std::to_string(int64_t(FrameLoop::shared().wallTime())) +
                             "_" + std::to_string(++counter_) + ".wav";
    if (!writeFileAtomic(folder + "/" + name, voiceWav(seconds))) {
        logErrorf("DesktopVoice: {} could not be written; the recording is dropped", name);
        return;
    }
    char length[32];
    std::snprintf(length, sizeof length, "%.1f", seconds);
    // Set only once the file is written, so the name handed over has a file behind it. The length
    // is rounded to a tenth: 2.46 seconds end the text with "_time_2.5".
    Settings::shared().setString(kVoiceHandOverKey, name + "_time_" + length);
}

void DesktopVoice::playClicked(const std::string& fileName) {
    // Noted before the attempt, so lastPlayed() also names a file that could not be played.
    lastPlayed_ = fileName;
    const std::string path = writablePath() + "/" + kVoiceFolder + "/" + fileName;
    if (!player_.play || !player_.play(path)) logInfof("DesktopVoice: {} cannot be played; skipped", fileName);
}

void DesktopVoice::stopPlaying() {
    if (player_.stop) player_.stop();
}

bool DesktopVoice::getPlayState() { return player_.playing && player_.playing(); }

}  // namespace plat::bridge
