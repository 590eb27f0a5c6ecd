/*
 * Builds widgets from parameter structs, filling in defaults for what the caller leaves out, and
 * returns them without a parent. The short forms for labels and images fill a struct and call the
 * full form, so the rules live in one place. Order counts within a builder: a picture is loaded
 * before its size is set, and a button gets its title before its size. Layout loading is passed on
 * to the shared uiloader.
 */
#include "app/widgets/WidgetFactories.h"

#include "app/util/functionCommon/Language.h"
#include "app/widgets/PlainButtons.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Log.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ScrollView.h"

namespace varo::factory {

namespace {

// The match is on the ending, case included, and needs something before it: "a.ttf" is a font
// file, while "a.TTF" and a bare ".ttf" are taken as system font names.
bool isFontFile(const std::string& font) {
    auto ends = [&](const char* ext) {
        const std::string e(ext);
        return font.size() > e.size() && font.compare(font.size() - e.size(), e.size(), e) == 0;
    };
    return ends(".ttf") || ends(".ttc") || ends(".otf");
}

}  // namespace

// --- basic nodes ---

plat::Node::Ptr newNode() { return plat::Node::create(); }

plat::Node::Ptr newLayer() {
    auto layer = plat::Node::create();
    layer->setTouchEnabled(false);
    layer->setSwallowTouches(false);
    return layer;
}

plat::Label::Ptr newLabel(const LabelParams& p) {
    const float size = p.size.value_or(24);
    const auto h = p.align.value_or(plat::TextHAlignment::Left);
    const auto v = p.valign.value_or(plat::TextVAlignment::Top);
    auto label = isFontFile(p.font) ? plat::Label::createWithTTF(p.text, p.font, size, p.dimensions, h, v)
                                    : plat::Label::createWithSystemFont(p.text, p.font, size, p.dimensions, h, v);
    if (p.color) label->setTextColor(*p.color);
    if (p.fontSize) label->setSystemFontSize(*p.fontSize);
    label->setAnchorPoint({0.5f, 0.5f});
    plat::logDebug("label create Label");
    return label;
}

plat::Label::Ptr newLabel(const std::string& text, float size, std::optional<plat::Color> color,
                          const std::string& font) {
    LabelParams p;
    p.text = text;
    p.size = size;
    p.color = color;
    p.font = font;
    return newLabel(p);
}

std::shared_ptr<plat::ui::ImageView> newImageView(const ImageParams& p) {
    auto view = std::make_shared<plat::ui::ImageView>();
    if (p.scale9) {
        view->setScale9Enabled(true);
        view->setCapInsets(p.capInsets);
    }
    view->loadTexture(p.image);
    if (p.size) {
        // Without this the view would go on taking the picture's size and the given one would not
        // hold.
        view->ignoreContentAdaptWithSize(false);
        view->setContentSize(*p.size);
    }
    view->setAnchorPoint({0.5f, 0.5f});
    return view;
}

std::shared_ptr<plat::ui::ImageView> newObjectImage(const std::string& image, plat::Size standIn) {
    auto view = newImageView(image);
    if (view->showsMissingPicture()) {
        view->ignoreContentAdaptWithSize(false);
        view->setContentSize(standIn);
    }
    return view;
}

std::shared_ptr<plat::ui::ImageView> newImageView(const std::string& image) {
    ImageParams p;
    p.image = image;
    return newImageView(p);
}

std::shared_ptr<plat::ui::ScrollView> newScrollView(const ScrollParams& p) {
    auto view = plat::ui::ScrollView::create(p.viewSize);
    view->setDirection(p.horizontal.value_or(false) ? plat::ui::ScrollView::Direction::Horizontal
                                                    : plat::ui::ScrollView::Direction::Vertical);
    if (p.innerSize) view->setInnerContainerSize(*p.innerSize);
    return view;
}

// --- the toolkit's widgets ---

std::shared_ptr<UIListView> newListView(const ListParams& p) {
    UIListView::Options o;
    const plat::Size size = p.size.value_or(plat::Size());
    // A given viewRect wins and size is then ignored; a size of 300 x 200 alone gives (0, 0, 300,
    // 200).
    o.viewRect = p.viewRect.value_or(plat::Rect(0, 0, size.width, size.height));
    o.direction = p.direction.value_or(UIListView::DIRECTION_VERTICAL);
    o.alignment = p.alignment.value_or(UIListView::ALIGNMENT_VCENTER);
    o.async = p.async;
    return UIListView::create(o);
}

UIPushButton::Ptr newButton(const ButtonParams& p) {
    // An empty name must become an empty list, not a list holding an empty name, because
    // UIPushButton's constructor skips only the empty list.
    auto image = [](const std::string& name) { return name.empty() ? UIButton::Image{} : UIButton::Image{name}; };
    auto button = UIPushButton::create({image(p.normal), image(p.pressed), image(p.disabled)}, p.options);
    // The text is tested for presence, not content, so an empty string still makes a label and,
    // without a size, has the button sized from its place.
    if (p.text) button->setButtonLabel(newLabel(*p.text, p.fontSize.value_or(24), std::nullopt, p.font));
    if (p.size)
        button->setButtonSize(p.size->width, p.size->height);
    else if (p.text || look::plainButtonPicture(p.normal))
        button->sizeFromPlace();
    return button;
}

std::optional<uiloader::Loaded> loadLayer(const std::string& file, WidgetStore* root) {
    return uiloader::shared().load(file, root);
}

std::optional<uiloader::Loaded> loadCsbLayer(const std::string& file, WidgetStore* root) {
    if (functionCommon::isArabLanguageVersion()) {
        // The variant is used only when there is a name for it and the reader can resolve it;
        // otherwise the plain file is loaded. Once it resolves, its load result is returned as it
        // is, even an empty one.
        const std::string variant = functionCommon::csbArabicCandidate(file);
        if (!variant.empty() && !plat::ui::LayoutReader::shared().resolve(variant).empty())
            return uiloader::shared().load(variant, root);
    }
    return uiloader::shared().load(file, root);
}

}  // namespace varo::factory
