#pragma once
// The factories with which screens build widgets in code: nodes, layers,
// labels, images, scroll views, push buttons, list views and the loading of
// a layout file; and a few published defaults.
#include <memory>
#include <optional>
#include <string>

#include "app/widgets/UIPushButton.h"
#include "app/widgets/uiloader.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace plat::ui {
class ImageView;
class ScrollView;
}  // namespace plat::ui

namespace varo {
class UIListView;
}

namespace varo::factory {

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
    // at; a title wider than it shrinks to it. Absent, a button with a
    // title or a plain button's picture (look::kPlainButtonPictures, PlainButtons.h) takes
    // its size from its place (UIButton::sizeFromPlace) and any other shows
    // its picture's size.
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

}  // namespace varo::factory
