/*
 * Puts a player's picture on a widget, downloading it when the local file is missing or due for
 * renewal. updateIcon makes the choice: it shows a stock face or a current local file at once, and
 * otherwise parks the widget in a list shared by all who wait for that player. The download
 * callback ends in finish, which checks the file and hands each surviving widget to
 * loadAvatarTexture. Uploading runs apart from this: selectSuccess checks the saved file, sends
 * it, and switches the player's icon in the reply.
 */
#include "app/kit/images/UpdateCustomAvatar.h"

#include <filesystem>
#include <map>
#include <vector>

#include "app/Mgr.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/global.h"
#include "app/constant/whole/Player.h"
#include "app/launcher/LauncherCore.h"
#include "app/models/ErrHandle.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/gViewEvent.h"
#include "app/models/httpnet/DownloaderManager.h"
#include "app/models/httpnet/FileUploadMgr.h"
#include "app/models/player/AvatarRules.h"
#include "app/models/player/PlayerMgr.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/engine/Action.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/ui/ImageView.h"

namespace varo::UpdateCustomAvatar {

namespace {

// The widget is held weakly, so a running download does not keep the image of a closed screen
// alive.
struct Waiting {
    std::weak_ptr<plat::ui::ImageView> widget;
    std::optional<float> width;
    std::string imgName;
};

// An entry in updateIconInfo lasts from the first request until finish, and its presence is what
// marks a download as running. index_playerid keeps the downloader's own numbers, which reset
// needs for cancelling.
struct State {
    std::map<int64_t, std::vector<Waiting>> updateIconInfo;  // player id -> waiting widgets
    std::map<int, int64_t> index_playerid;                   // download index -> player id
};

State& state() {
    static State s;
    return s;
}

// Scales evenly by the ratio of widths: a content 200 wide that should be 50 gets the scale 0.25.
// Without a width, or with a content of zero width, which would divide by zero, the scale stays as
// it was.
void scaleTo(plat::ui::ImageView& widget, std::optional<float> width) {
    if (!width) return;
    const float w = widget.getContentSize().width;
    if (w > 0) widget.setScale(*width / w);
}

// The bare file name must resolve through the search path.
void ensureSearchPath() { plat::FileUtils::shared().addSearchPath(avatar::folderPath()); }

void putSpinner(plat::ui::ImageView& widget) {
    // A widget carries at most one spinner; the tag is also how loadAvatarTexture finds it to take
    // it off.
    if (widget.getChildByTag(avatar::kSpinnerTag)) return;
    auto spinner = plat::Sprite::create(avatar::kSpinner);
    const auto size = widget.getContentSize();
    spinner->setPosition(size.width / 2, size.height / 2);
    // A quarter turn each half second, so a full turn takes two seconds.
    spinner->runAction(plat::RepeatForever::create(plat::RotateBy::create(0.5, 90)));
    widget.addChild(spinner, 1, avatar::kSpinnerTag);
}

void finish(int64_t playerID, bool success) {
    State& s = state();
    auto it = s.updateIconInfo.find(playerID);
    if (it == s.updateIconInfo.end()) return;
    // The list leaves the map before any widget is touched, so a new request for the same player
    // starts afresh instead of joining a list that is already being served.
    std::vector<Waiting> waiting = std::move(it->second);
    s.updateIconInfo.erase(it);
    const std::string path = avatar::filePath(playerID);
    // What arrived must decode before any widget shows it.
    if (success && !avatar::checkImageValid(path)) {
        plat::logWarnf("UpdateCustomAvatar: the picture of player {} does not decode", playerID);
        success = false;
    }
    if (!success) {
        std::error_code ec;
        // With the file gone, the exists test in updateIcon fails and the next request downloads
        // again. The error code keeps a failed removal from throwing.
        std::filesystem::remove(path, ec);
    } else {
        recordAvatarModifyTime(playerID);
    }
    for (const auto& w : waiting) {
        auto widget = w.widget.lock();
        if (!widget) continue;
        // A failure goes through this call too, because it is what takes the spinner off.
        loadAvatarTexture(*widget, success ? w.imgName : avatar::kPlaceholder, w.width);
    }
}

}  // namespace

std::shared_ptr<plat::ui::ImageView> newAvatarView(float side) {
    factory::ImageParams p;
    p.image = avatar::kPlaceholder;
    p.size = plat::Size{side, side};
    return factory::newImageView(p);
}

bool isAvatarNeedUpdate(int64_t playerID) {
    return avatar::needsUpdate(playerID, plat::FrameLoop::shared().wallTime());
}

void recordAvatarModifyTime(int64_t playerID) {
    avatar::recordModifyTime(playerID, plat::FrameLoop::shared().wallTime());
}

// The placeholder goes on first, so each early return leaves it showing: for its own name, an app
// version without pictures, a name the search path does not find, or a file that does not decode.
// Scaling comes last because it measures the widget with the new texture set.
void loadAvatarTexture(plat::ui::ImageView& widget, const std::string& name, std::optional<float> width) {
    widget.removeChildByTag(avatar::kSpinnerTag);
    widget.loadTexture(avatar::kPlaceholder);
    if (name == avatar::kPlaceholder) return;
    if (!avatar::versionShowsPictures(launcher::getAppVersionCode())) return;
    const std::string path = plat::FileUtils::shared().fullPathForFilename(name);
    if (path.empty() || !avatar::checkImageValid(path)) return;
    // A changed file under the same name is read again.
    plat::TextureCache::shared().removeTextureForKey(name);
    widget.loadTexture(name);
    scaleTo(widget, width);
}

void updateIcon(const std::shared_ptr<plat::ui::ImageView>& widget, int64_t iconID, int64_t playerID,
                std::optional<float> width) {
    if (!widget) return;
    const auto& host = global().DN;
    if (!host || host->empty()) {
        // Only a custom picture needs the web host; a stock face shows at once
        // (a chat line that arrives before the host is known keeps its face).
        if (iconID == WholeDefine::CustomAvatarIndex) return;
        widget->loadTexture(PlayerLT::GetIcon(iconID));
        scaleTo(*widget, width);
        return;
    }
    widget->loadTexture(avatar::kPlaceholder);
    State& s = state();
    // A download for this player already runs, so the widget only joins its list; a second one
    // would write the same file.
    if (auto it = s.updateIconInfo.find(playerID); it != s.updateIconInfo.end()) {
        it->second.push_back({widget, width, avatar::fileName(playerID)});
        return;
    }
    if (iconID == WholeDefine::CustomAvatarIndex) {
        const auto id = avatar::playerIdOf(playerID);
        // Either step can come up empty, the id or the address built from it. The widget then
        // keeps the placeholder set above.
        const auto url = id ? avatar::downloadUrl(*host, *id) : std::nullopt;
        if (!url) {
            plat::logWarnf("UpdateCustomAvatar: no picture for the player id {}", playerID);
            return;
        }
        ensureSearchPath();
        const std::string name = avatar::fileName(*id);
        // Both conditions are needed: a recorded time without a file gives nothing to show, and a
        // file past its time must be fetched anew.
        if (std::filesystem::exists(avatar::filePath(*id)) && !isAvatarNeedUpdate(*id)) {
            loadAvatarTexture(*widget, name, width);
            return;
        }
        putSpinner(*widget);
        // Registered before the download starts, because finish does nothing when it finds no
        // entry for the player.
        s.updateIconInfo[*id].push_back({widget, width, name});
        DownloadParams params;
        params.url = *url;
        params.storePath = avatar::kFolder;
        params.maxBytes = avatar::kMaxBytes;
        const int64_t pid = *id;
        // Captures the player id alone, so the callback owns no widget. Any event but onProgress
        // ends the download, and any ending but onSuccess counts as a failure.
        params.downLoadCallBack = [pid](const DownloadEvent& e) {
            if (e.name == "onProgress") return;
            state().index_playerid.erase(e.index);
            finish(pid, e.name == "onSuccess");
        };
        s.index_playerid[DownloaderManager::download(std::move(params))] = *id;
        return;
    }
    widget->loadTexture(PlayerLT::GetIcon(iconID));
    scaleTo(*widget, width);
}

void selectSuccess() {
    const auto id = avatar::playerIdOf(mgr<PlayerMgr>().GetPlayerid());
    if (!id || *id == PlayerMgr::kNoPlayer) {
        plat::logWarn("UpdateCustomAvatar: no player to upload a picture for");
        return;
    }
    const std::string path = avatar::filePath(*id);
    if (!std::filesystem::exists(path)) {
        plat::logWarnf("UpdateCustomAvatar: no picture {} to upload", path);
        return;
    }
    if (!avatar::checkImageValid(path)) {
        plat::logWarnf("UpdateCustomAvatar: {} is no picture; not uploaded", path);
        return;
    }
    mgr<FileUploadMgr>().uploadFile(path, [](long status, const std::string&) {
        // Switching before the service holds the picture would show other
        // players a picture that is not there.
        if (status != 200) {
            plat::logWarnf("UpdateCustomAvatar: the upload was refused (status {})", status);
            Feedback::stopWaiting();
            ErrHandle::PopupTip(ErrHandle::tipOfKey("avatar_upload_failed"));
            return;
        }
        // The local file is the picture just uploaded, so it is stamped as current, which spares
        // updateIcon from fetching it back.
        recordAvatarModifyTime(mgr<PlayerMgr>().GetPlayerid());
        gViewEvent().dispatchEvent(ViewEvents::CustomAvatarSuccess{});
        mgr<PlayerMgr>().SetIcon(WholeDefine::CustomAvatarIndex);
    });
}

bool downloading(int64_t playerID) { return state().updateIconInfo.count(playerID) > 0; }

size_t waitingCount(int64_t playerID) {
    // Uses find because operator[] would insert an empty list, which downloading would then report
    // as a running download. Widgets destroyed meanwhile still count, since their entries stay
    // until finish.
    auto it = state().updateIconInfo.find(playerID);
    return it == state().updateIconInfo.end() ? 0 : it->second.size();
}

void reset() {
    // Cancelling needs the numbers, so the maps are emptied afterwards.
    for (const auto& [index, pid] : state().index_playerid) DownloaderManager::cancel(index);
    state() = State();
}

}  // namespace varo::UpdateCustomAvatar

namespace varo::ImagePicker {

void openPicker(int64_t playerID) {
    plat::logInfof("ImagePicker: this platform has no picture picker (player {})", playerID);
}

}  // namespace varo::ImagePicker
