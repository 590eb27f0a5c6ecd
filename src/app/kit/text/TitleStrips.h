#pragma once
// The title strips of lists and pages: a nine-slice strip of the visible
// width with its title, and the strip with an icon and a plus button.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace plat::ui {
class Layout;
}

namespace varo::titlestrips {

struct TitleStrip {
    std::shared_ptr<plat::ui::Layout> strip;
    plat::Label* label = nullptr;
    plat::Scale9Sprite* imgBg = nullptr;
};
TitleStrip createTitle(const std::string& text, bool ignoreTopLine, std::optional<plat::Size> size = std::nullopt);
TitleStrip newCreateTitle(const std::string& text, bool ignoreTopLine, std::optional<float> fontSize = std::nullopt);
struct TitleIcon {
    plat::Node::Ptr wrapper;
    plat::Label* label = nullptr;
    UIPushButton* button = nullptr;
};
TitleIcon createTitleIcon(const std::string& text, bool ignoreTopLine, const std::string& iconImage,
                          std::function<void()> callback);

}  // namespace varo::titlestrips
