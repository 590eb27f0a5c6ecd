#pragma once
// Image helpers: a sprite's image from a file or a loaded sprite frame,
// stretchable images of a size, numbers drawn with digit images, a text on a
// background image, the framed box of world-map pop-ups, the red "+" prompt
// point, the troop-pieces icon and the dark vignette over the screen.
// Images are named as files ("transparent.png") or as loaded sprite frames
// with a leading "#" ("#icon_box_spr9.png").
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Sprite.h"

namespace plat::ui {
class ImageView;
}

namespace varo::functionCommon {

// A file of that name wins over a loaded frame of the same name; nothing
// for an empty name or an absent sprite.
void setSpriteTexture(const std::string& name, plat::Sprite* sprite);
// The cap-inset rectangle {x, y, width, height} is the stretched middle of
// the image.
struct InsetRect {
    float x = 0, y = 0, width = 0, height = 0;
};
std::shared_ptr<plat::ui::ImageView> createScale9Image(const std::string& file, float width, float height,
                                                       InsetRect capInsets);
// The number's characters as the images prefix + character + ".png", left
// to right, each centred on the layer's height.
plat::Node::Ptr createNumByImg(const std::string& number, float height, const std::string& prefix = "sec_");
plat::Node::Ptr createNumByImg(long long number, float height, const std::string& prefix = "sec_");
// A background image with a white label at its centre (tag 1); without the
// background the image is hidden (it still gives the size) and the label is
// of size 18 instead of 22.
inline constexpr int kTextWithBgLabelTag = 1;
plat::Node::Ptr createTextWithBg(const std::string& background = "#bg_text_mainLayer.png", const std::string& text = {},
                                 const std::string& font = "Arial-BoldMT", bool noBackground = false);
// The framed box background of the world-map pop-ups, at the target's centre.
void addWorldBoxSpriteBg(plat::Node& target, float width, float height, bool hideBadge = false);
plat::Node::Ptr createPromptPoint();

struct TroopPieces {
    plat::Node::Ptr layer;
    plat::Sprite* piecesImg = nullptr;
    // Shows another object's icon (and quality frame) in the icon.
    std::function<void(int64_t objectId)> setTroopImgae;
};
TroopPieces crateTroopPieces(std::optional<int64_t> objectId, bool withQualityFrame, std::optional<int64_t> count);

// Four bands from black at alpha 200 to clear, dark at each edge of the
// visible size, 0.4 of it deep.
plat::Node::Ptr createGradient();

}  // namespace varo::functionCommon
