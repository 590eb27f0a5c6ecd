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

#include "platform/engine/Filter.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Sprite.h"

namespace plat {
class Armature;
}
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

// An armature of the file name + ".json" (registered once), playing the
// animation when one is named; touch off, anchored at its centre.
std::shared_ptr<plat::Armature> createArmature(const std::string& name, const std::string& animation = {});

// Filters by name ("GRAY", "GAUSSIAN_VBLUR", "GAUSSIAN_HBLUR").
plat::FilteredSprite::Ptr newOneFilteredSprite();
// An empty name clears the filter.
void setFilterForOneFilteredSprite(const std::string& filter, plat::FilteredSprite& sprite);
// The sprite's image through the grey filter, or through both blurs.
plat::FilteredSprite::Ptr createGraySprite(const plat::Sprite& sprite);
plat::FilteredSprite::Ptr createBlurSprite(const plat::Sprite& sprite);
// A blurred snapshot of the running scene, the visible size.
plat::FilteredSprite::Ptr sceneBlurring();
// The node drawn once into a texture of its content size.
plat::RenderTexture::Ptr getRenderSpr(plat::Node& node);
// A grey snapshot of the node centred on the screen (the node is put back).
plat::FilteredSprite::Ptr createGraySpriteFormatCenter(plat::Node& node);
// The node and its descendants drawn grey; nine-slice images keep colour.
void setNodeGray(plat::Node& node);

// Four bands from black at alpha 200 to clear, dark at each edge of the
// visible size, 0.4 of it deep.
plat::Node::Ptr createGradient();

}  // namespace varo::functionCommon
