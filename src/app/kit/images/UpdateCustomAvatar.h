#pragma once
// Puts a player's avatar into an image widget: a stock picture by its index,
// or the player's uploaded picture, fetched once a day into the avatar
// folder through the downloader (one download per player however many
// widgets wait on it), and uploads the own picture after the picker saved
// it. Widgets destroyed while their picture downloads are skipped.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace plat::ui {
class ImageView;
}

namespace varo::UpdateCustomAvatar {

// An image widget for avatars: square, of the side given, whatever the
// picture's own size (and so still drawn while a picture is missing).
std::shared_ptr<plat::ui::ImageView> newAvatarView(float side);

// Nothing happens before a web host is chosen.
void updateIcon(const std::shared_ptr<plat::ui::ImageView>& widget, int64_t iconID, int64_t playerID,
                std::optional<float> width = std::nullopt);
// The picker saved the own picture: upload it, and switch to the custom
// avatar once the web service accepted it (status 200).
void selectSuccess();

bool isAvatarNeedUpdate(int64_t playerID);
void recordAvatarModifyTime(int64_t playerID);
// The spinner goes, the placeholder shows, and the named file replaces it
// when this app version shows uploaded pictures and the file decodes.
void loadAvatarTexture(plat::ui::ImageView& widget, const std::string& name, std::optional<float> width);

// Whether a download of the player's picture runs; how many widgets wait.
bool downloading(int64_t playerID);
size_t waitingCount(int64_t playerID);
// Forgets every running download (tests).
void reset();

}  // namespace varo::UpdateCustomAvatar

namespace varo::ImagePicker {
// The platform's picker: saves the chosen picture as the own custom file
// and calls selectSuccess. The desktop has none: it logs.
void openPicker(int64_t playerID);
}  // namespace varo::ImagePicker
