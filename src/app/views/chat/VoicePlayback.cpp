/*
 * Plays, stops and fetches the voice files behind chat bubbles, and keeps each bubble's spinner
 * and animation in step. A tap enters through playAudioCallBack, which plays a local file at once
 * or downloads it first and plays it from the callback. A register shared by all functions here
 * lists the bubbles tapped so far, so that starting one can reset the others. A bubble joins the
 * register at its first tap with an acceptable file name and leaves it through forget.
 */
#include "app/views/chat/VoicePlayback.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/constant/global.h"
#include "app/models/httpnet/DownloaderManager.h"
#include "app/views/chat/ChatRules.h"
#include "app/views/chat/DialogCell.h"
#include "platform/bridge/VoiceBridge.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Url.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"

namespace varo::voiceplayback {

namespace {
struct VoiceRegistered {
    // Weak, so the register keeps no bubble alive; users lock it and must expect null.
    std::weak_ptr<plat::Node> bubble;
    int64_t identify = 0;
    bool loading = false;
};
std::vector<VoiceRegistered>& voiceBubbles() {
    static std::vector<VoiceRegistered> list;
    return list;
}
// The pointer returned points into the vector, so it holds only until an entry is added or erased.
// An expired entry locks to null and matches no bubble.
VoiceRegistered* registeredOf(DialogCell& bubble) {
    for (auto& r : voiceBubbles())
        if (r.bubble.lock().get() == &bubble) return &r;
    return nullptr;
}
void setSpinner(DialogCell& bubble, bool shown) {
    if (auto* spin = bubble.widgets().get<plat::ui::ImageView>("img_downLoad")) spin->setVisible(shown);
    if (auto* play = bubble.widgets().get<plat::Node>("btn_downLoad")) play->setVisible(!shown);
}
void setAnimating(DialogCell& bubble, bool on) {
    if (auto* speex = bubble.widgets().get<plat::ui::ImageView>("img_speex"))
        speex->loadTexture(on ? "speex_1.png" : "speex_3.png");
}
// The other bubbles go back to the resting picture first, except those still loading. The old
// sound is stopped before the new one starts, as there is a single audio controller.
void playFile(DialogCell& bubble, const std::string& file) {
    for (auto& r : voiceBubbles())
        if (auto other = std::dynamic_pointer_cast<DialogCell>(r.bubble.lock()); other && other.get() != &bubble)
            if (!r.loading) setAnimating(*other, false);
    auto& voice = plat::bridge::audioController();
    voice.stopPlaying();
    voice.playClicked(file);
    setAnimating(bubble, true);
}
}  // namespace

std::string localPath(const std::string& file) {
    if (!chatrules::safeVoiceName(file)) return {};
    const std::filesystem::path folder = std::filesystem::path(plat::writablePath()) / plat::bridge::kVoiceFolder;
    // The comparison is on the path text alone, so it works before the file exists. A name such as
    // "../x" would give a relative path starting with ".." and be refused.
    const std::filesystem::path path = (folder / file).lexically_normal();
    // A plain name cannot leave the folder; the check stays for what the
    // name rule might let through one day.
    const auto rel = path.lexically_relative(folder);
    if (rel.empty() || *rel.begin() == "..") return {};
    return path.string();
}

std::string downloadUrl(const std::string& host, const std::string& file) {
    // Just the name is encoded; the slashes of kDownloadPath must stay as they are.
    return httpUrl(host, std::string(kDownloadPath) + plat::urlEncode(file));
}

bool isPlaying() { return plat::bridge::audioController().getPlayState(); }

void stopAnimation(DialogCell& bubble) { setAnimating(bubble, false); }

void forget(DialogCell& bubble) {
    auto& list = voiceBubbles();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const VoiceRegistered& r) {
                                  auto locked = r.bubble.lock();
                                  // Entries whose bubble is already gone are swept out in the same
                                  // pass.
                                  return !locked || locked.get() == &bubble;
                              }),
               list.end());
}

void stopAll() {
    plat::bridge::audioController().stopPlaying();
    for (auto& r : voiceBubbles())
        if (auto b = std::dynamic_pointer_cast<DialogCell>(r.bubble.lock())) setAnimating(*b, false);
}

void playAudioCallBack(DialogCell& bubble, const std::string& file, int64_t, int64_t identify,
                       const std::shared_ptr<VoiceMarker>& marker, bool own) {
    const std::string path = localPath(file);
    if (path.empty()) {
        plat::logErrorf("PlayAudioView: the voice file name of line {} is refused", identify);
        return;
    }
    VoiceRegistered* entry = registeredOf(bubble);
    if (!entry) {
        voiceBubbles().push_back({bubble.weak_from_this(), identify, false});
        entry = &voiceBubbles().back();
    }
    if (!plat::fileExists(path)) {
        if (own) {
            plat::logWarnf("PlayAudioView: the own recording {} is gone", file);
            return;
        }
        const auto& host = global().DN;
        if (!host || host->empty()) {
            plat::logError("PlayAudioView: no web host chosen; nothing downloaded");
            return;
        }
        // A tap during the download ends here, so one bubble never has two downloads running.
        if (entry->loading) return;
        entry->loading = true;
        setSpinner(bubble, true);
        DownloadParams p;
        p.url = downloadUrl(*host, file);
        p.storePath = "voice";
        p.maxBytes = kMaxVoiceBytes;
        p.owner = bubble.weak_from_this();
        // The answer may come after the bubble has gone, and weakly then skips the call. The entry
        // is looked up again and not captured, because taps on other bubbles may have moved the
        // vector's contents meanwhile.
        p.downLoadCallBack = plat::weakly(&bubble, [file, identify, marker](DialogCell& cell, const DownloadEvent& e) {
            if (e.name == "onProgress") return;
            if (auto* r = registeredOf(cell)) r->loading = false;
            setSpinner(cell, false);
            if (e.name != "onSuccess") {
                plat::logWarnf("PlayAudioView: the voice file of line {} did not come", identify);
                return;
            }
            // The line is marked only once its file has arrived, so a failed download leaves the
            // marker untouched.
            if (marker) marker->mark(identify, [] {});
            playFile(cell, file);
        });
        DownloaderManager::download(std::move(p));
        return;
    }
    const int64_t last = marker ? marker->mark(identify, [] {}) : -1;
    auto& voice = plat::bridge::audioController();
    if (last != identify && !entry->loading) {
        playFile(bubble, file);
    } else if (voice.getPlayState()) {
        voice.stopPlaying();
        setAnimating(bubble, false);
    } else {
        playFile(bubble, file);
    }
    // The entry pointer is still valid here: playFile walks the register but neither adds nor
    // erases.
    entry->loading = false;
}

}  // namespace varo::voiceplayback
