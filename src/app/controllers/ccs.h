#pragma once
// The factories with which screens build widgets in code: nodes, layers,
// labels, images, scroll views, push buttons, the loading of a layout file,
// title strips, text blocks and the item icon with its quality frame, count
// badge and level or pieces mark; and a few published defaults.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "app/widgets/UIPushButton.h"
#include "app/widgets/uiloader.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace plat::ui {
class ImageView;
class Text;
class Layout;
class ScrollView;
}  // namespace plat::ui

namespace varo {
class UIListView;
}

namespace varo::ccs {

// Published defaults; the factories use the literal values of their rules.
inline constexpr const char* DEFAULT_TTF_FONT = "黑体";
inline constexpr int DEFAULT_TTF_FONT_SIZE = 20;
inline constexpr int DEFAULT_BTN_TITLE_SIZE = 24;
inline constexpr const char* DEFAULT_INPUT_HOLDER = "在这里输入";
inline const plat::Size DEFAULT_TEXTAREA_SIZE{40, 40};
inline constexpr plat::CapInsets DEFAULT_CAPINSETS{0, 0, 0, 0};
inline const plat::Size DEFAULT_LAYOUT_SIZE{280, 150};
inline constexpr plat::Color COLOR_WHITE{255, 255, 255};
inline constexpr int TOUCH_GROUP_TAG = 87520;

// Kinds of the mirroring records of functionCommon::setAraVersionbPosition.
inline constexpr const char* mLayer = "Layer";
inline constexpr const char* mImage = "Image";
inline constexpr const char* mLabel = "Label";
inline constexpr const char* mButton = "Button";
inline constexpr const char* mAnchor = "Anchor";

// --- basic nodes ---
plat::Node::Ptr newNode();
// Size 0 x 0, touch off, touch swallowing off.
plat::Node::Ptr newLayer();

struct LabelParams {
    std::string text;
    std::optional<float> size;  // the platform label's 24 when absent
    std::string font;           // a ".ttf"/".ttc"/".otf" name is a font file
    std::optional<plat::Color> color;
    std::optional<plat::TextHAlignment> align;
    std::optional<plat::TextVAlignment> valign;
    plat::Size dimensions;          // a width wraps
    std::optional<float> fontSize;  // replaces size after creation
};
// Anchored at its centre.
plat::Label::Ptr newLabel(const LabelParams& params);
// The common case: a text at a size, in a colour and font.
plat::Label::Ptr newLabel(const std::string& text, float size, std::optional<plat::Color> color = std::nullopt,
                          const std::string& font = {});

struct ImageParams {
    std::string image;
    bool scale9 = false;
    plat::CapInsets capInsets;
    std::optional<plat::Size> size;
};
// Anchored at its centre.
std::shared_ptr<plat::ui::ImageView> newImageView(const ImageParams& params);
std::shared_ptr<plat::ui::ImageView> newImageView(const std::string& image);
// An object's picture in a cell (an item's, a resource's icon): one that is
// missing stands in at `standIn`, never at 0 x 0; one that is found keeps
// its own size.
std::shared_ptr<plat::ui::ImageView> newObjectImage(const std::string& image, plat::Size standIn);

struct ScrollParams {
    std::optional<bool> horizontal;  // vertical when absent
    plat::Size viewSize;
    std::optional<plat::Size> innerSize;  // the size of the scroll content
};
std::shared_ptr<plat::ui::ScrollView> newScrollView(const ScrollParams& params = {});

// --- the toolkit's widgets ---
struct ButtonParams {
    std::string normal, pressed, disabled;  // an absent one is the empty name
    std::optional<std::string> text;        // a number goes in as its text
    std::string font;
    std::optional<float> fontSize;  // 24 when absent
    UIButton::Options options;
    // The size the button shows at, whatever size its pictures are drawn
    // at (absent: its picture's); a title wider than it shrinks to it.
    std::optional<plat::Size> size;
};
UIPushButton::Ptr newButton(const ButtonParams& params);
struct ListParams {
    // Absent: (0, 0) and the size, or nothing when that is absent too.
    std::optional<plat::Rect> viewRect;
    std::optional<plat::Size> size;
    std::optional<int> direction;  // vertical when absent
    std::optional<int> alignment;
    bool async = false;
};
// The game's list view (insertCustomItem adds a node at a position).
std::shared_ptr<UIListView> newListView(const ListParams& params = {});
// The layout loader's result for the file.
std::optional<uiloader::Loaded> loadLayer(const std::string& file, WidgetStore* root = nullptr);
// The same for a ".csb" name, which in the Arabic version reads its "_AR"
// variant when that exists.
std::optional<uiloader::Loaded> loadCsbLayer(const std::string& file, WidgetStore* root = nullptr);

// --- title strips and text blocks ---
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

struct TextParams {
    std::string text;
    float width = 0, height = 0;
    std::optional<float> fontSize;
    std::optional<plat::Color> color;
    std::optional<plat::TextHAlignment> align;
    float heightSpace = 0, correctSpace = 0;
};
// A list view of width x height holding the wrapped text, added to parent.
void crateScrollText(const TextParams& params, plat::Node& parentLayer);
// A layout of the visible width holding the wrapped text.
std::shared_ptr<plat::ui::Layout> createTextLayer(const TextParams& params);
// A label after the given one (before it in the Arabic version), in its
// parent; the given label is anchored at its left (Arabic: right) edge.
plat::Label::Ptr addLabelToTail(plat::Label& label, const std::string& text,
                                std::optional<plat::Color> color = std::nullopt);
// The same beside a layout's text widget, whatever its anchor, in the
// widget's parent and at its font size.
plat::Label::Ptr addLabelToTail(plat::ui::Text& label, const std::string& text,
                                std::optional<plat::Color> color = std::nullopt);
// It has no effect.
void addBlankCircle(plat::Node* sprite, bool special = false);

// --- items ---
// The generic item icon (type 0) or its wide form (type 1), made through
// the screen registry; nothing for another type or before they exist.
plat::Node::Ptr createItemObject(int type, const plat::Record& params);
struct ItemLayer {
    plat::Node::Ptr layer;
    plat::Sprite* itemBg = nullptr;
    plat::Sprite* itemIcon = nullptr;
};
ItemLayer createItemLayer(int64_t objectId, int64_t count, bool tapForDetail = false, int bgType = 0,
                          int64_t obtainBuy = 0);
// The troop-pieces mark or the level label added beside a frame, or null.
plat::Node* addItemMoreDetail(plat::Sprite& frame, int64_t objectId, int bgType = 0);
// The visual centre of a monster icon, else the centre.
plat::Vec2 imageCenterAnchorPoint(int64_t objectId);

}  // namespace varo::ccs
