/*
 * Builds the widgets that screens place from code, turning parameter structs into nodes and
 * filling in a default for what a caller leaves out. The small label, image and layer factories
 * are the base: title strips, text blocks and item icons are put together from them and handed
 * back for the caller to add to a screen. Composite results also carry raw pointers to inner
 * widgets, which do not own them, so the returned root must be kept while those pointers are used.
 * Sizes are read when a widget is built and are not followed afterwards. The Arabic version is
 * handled at build time too, by swapping anchors, sides and layout files.
 */
#include "app/controllers/ccs.h"

#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/list/UIListView.h"
#include "app/widgets/uiloader.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace varo::ccs {

namespace {

// The side of an object's picture (an item's, a building's icon) in a cell.
constexpr float kObjectIconSide = 90;
// What a button's title leaves of its width.
constexpr float kTitleMargin = 12;

float visibleWidth() { return plat::Director::shared().getVisibleSize().width; }

// The ending is compared case-sensitively and something must stand before it: "a.ttf" counts as a
// font file, while ".ttf" alone or "a.TTF" goes to the system font path in newLabel.
bool isFontFile(const std::string& font) {
    auto ends = [&](const char* ext) {
        const std::string e(ext);
        return font.size() > e.size() && font.compare(font.size() - e.size(), e.size(), e) == 0;
    };
    return ends(".ttf") || ends(".ttc") || ends(".otf");
}

plat::Label::Ptr whiteLabel(const std::string& text, float size) { return newLabel(text, size, macros::COLOR_WHITE); }

// Used only when a text block is given no alignment of its own. Any answer of getTextAlign other
// than Right falls to the left.
plat::TextHAlignment readingAlign() {
    return functionCommon::getTextAlign() == functionCommon::TextAlign::Right ? plat::TextHAlignment::Right
                                                                              : plat::TextHAlignment::Left;
}

// The wrapped label of the text blocks.
plat::Label::Ptr blockLabel(const TextParams& p) {
    LabelParams l;
    l.text = p.text;
    l.size = p.fontSize.value_or(22);
    l.color = p.color.value_or(macros::COLOR_WHITE);
    l.align = p.align.value_or(readingAlign());
    // The height of 0 leaves the label to grow with its wrapped lines. Callers read the label's
    // content height afterwards to size the cell or layout around it, so a fixed height here would
    // break their sums.
    l.dimensions = plat::Size(p.width, 0);
    return newLabel(l);
}

// The level badge and label of gems and equipment.
std::pair<plat::Scale9Sprite::Ptr, plat::Label::Ptr> levelBadge(int64_t objectId, int64_t cate) {
    // Badge and label come back unparented and without a position. Both are anchored at the middle
    // of their left edge, so callers give the point where each starts, and the label must be added
    // after the badge to be drawn over it.
    auto badge = plat::Scale9Sprite::create("#bg_level.png", {3, 3, 4, 4}, {50, 25});
    badge->setAnchorPoint({0, 0.5f});
    // Every category but GEM is looked up as equipment, so callers check for GEM or EQUIPMENT
    // first. An object without a level still gets a label, with an empty level filled into the
    // text.
    const auto level = cate == objectCateID::GEM ? EquipGemLT::GetGemLV(objectId) : EquipGemLT::GetEquipLV(objectId);
    auto label = whiteLabel(i18nText("level_short", {{"level", level ? std::to_string(*level) : std::string()}}), 20);
    label->setAnchorPoint({0, 0.5f});
    return {badge, label};
}

int64_t categoryOf(int64_t objectId) { return ItemLibClassify::GetCateIDOID(objectId); }

// Where the detail of an icon goes: at the windows' order, or just over the
// window the icon lies in when that one stands higher (a battle's result),
// which would hide it.
int detailZOrder(const plat::Node& icon) {
    // Climbs from the icon to the ancestor that hangs directly under the running scene, since that
    // node's order decides what covers the detail.
    const plat::Node* top = &icon;
    while (top->getParent() && top->getParent() != functionCommon::runningScene()) top = top->getParent();
    // A null parent here means that the climb ended at the root of a tree outside the running
    // scene, whose order says nothing about the windows, so kWindow is used. In the scene, a
    // window at kWindow + 5 gives kWindow + 6, and one at kWindow or below gives kWindow.
    const bool inScene = top->getParent() != nullptr;
    return inScene && top->getLocalZOrder() > functionCommon::PopupZ::kWindow ? top->getLocalZOrder() + 1
                                                                              : functionCommon::PopupZ::kWindow;
}

// The order of the cases matters: a troop opens its own window even when obtainBuy is set, and
// obtainBuy is looked at only for the other categories. With 0 there, the plain detail window
// opens for objectId.
void openItemDetail(int64_t objectId, int64_t cate, int64_t obtainBuy, int zOrder) {
    plat::Record args = plat::Record::object();
    DeclaredScreen window;
    if (cate == objectCateID::ARMY) {
        window = VARO_SCREEN("EliteTroopInfoLayer");
        args["troopID"] = objectId;
    } else if (obtainBuy != 0) {
        window = VARO_SCREEN("BagItemWindow");
        args = {{"objID", obtainBuy}, {"type", 1}, {"shopId", obtainBuy}, {"priceGet", 50}, {"notPopErr", true}};
    } else {
        window = VARO_SCREEN("ExchangeDetailWindow");
        args = {{"goalKey", objectId}, {"title", i18nText("items_lab_info")}};
    }
    // The registry can return nothing for a window; the tap then only leaves an error in the log
    // and no widget is added.
    if (auto node = ScreenRegistry::global().make(window, args))
        functionCommon::addWidgetToCurWindow(node, zOrder);
    else
        plat::logErrorf("ccs.createItemLayer: the window {} is not available", window.name);
}

}  // namespace

// --- basic nodes ---

plat::Node::Ptr newNode() { return plat::Node::create(); }

// A plain holder for other widgets. Touch and swallowing are switched off so that it does not keep
// touches from what lies beneath; an owner that wants them turns them on itself, as
// createItemLayer does with swallowing.
plat::Node::Ptr newLayer() {
    auto layer = plat::Node::create();
    layer->setTouchEnabled(false);
    layer->setSwallowTouches(false);
    return layer;
}

// The other label factories here end in this one, so a change of default or anchor reaches titles,
// text blocks, badges and button titles alike. Callers rely on the centre anchor when they place a
// label at the middle of its holder.
plat::Label::Ptr newLabel(const LabelParams& p) {
    const float size = p.size.value_or(24);
    const auto h = p.align.value_or(plat::TextHAlignment::Left);
    const auto v = p.valign.value_or(plat::TextVAlignment::Top);
    auto label = isFontFile(p.font) ? plat::Label::createWithTTF(p.text, p.font, size, p.dimensions, h, v)
                                    : plat::Label::createWithSystemFont(p.text, p.font, size, p.dimensions, h, v);
    if (p.color) label->setTextColor(*p.color);
    // Applied after creation, so it wins over size: with size 20 and fontSize 26 the label ends at
    // 26.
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
        // Fitting to the picture is switched off before the size is set, so that the requested
        // size holds instead of the picture's own. Without a size the view keeps following its
        // picture.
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
    // viewRect wins when both are given. A size of 200 x 300 alone becomes the rectangle (0, 0,
    // 200, 300), and with neither the view is 0 x 0.
    o.viewRect = p.viewRect.value_or(plat::Rect(0, 0, size.width, size.height));
    o.direction = p.direction.value_or(UIListView::DIRECTION_VERTICAL);
    o.alignment = p.alignment.value_or(UIListView::ALIGNMENT_VCENTER);
    o.async = p.async;
    return UIListView::create(o);
}

UIPushButton::Ptr newButton(const ButtonParams& p) {
    // An empty name becomes an Image without a name, so a state that has no picture is passed on
    // as absent and not as a file called "".
    auto image = [](const std::string& name) { return name.empty() ? UIButton::Image{} : UIButton::Image{name}; };
    auto button = UIPushButton::create({image(p.normal), image(p.pressed), image(p.disabled)}, p.options);
    if (p.text) button->setButtonLabel(newLabel(*p.text, p.fontSize.value_or(24), std::nullopt, p.font));
    if (p.size) {
        button->setButtonSize(p.size->width, p.size->height);
        // The title has to be set before this step, which fits the labels the button already has.
        // A button 120 wide leaves its title 108. Without a size the title is not fitted at all.
        button->fitButtonLabels(p.size->width - kTitleMargin);
    }
    return button;
}

std::optional<uiloader::Loaded> loadLayer(const std::string& file, WidgetStore* root) {
    return uiloader::shared().load(file, root);
}

// The Arabic variant is used only if a candidate name exists and it resolves to a file. Otherwise
// the plain file is loaded, so a layout without a variant still opens in the Arabic version.
std::optional<uiloader::Loaded> loadCsbLayer(const std::string& file, WidgetStore* root) {
    if (functionCommon::isArabLanguageVersion()) {
        const std::string variant = functionCommon::csbArabicCandidate(file);
        if (!variant.empty() && !plat::ui::LayoutReader::shared().resolve(variant).empty())
            return uiloader::shared().load(variant, root);
    }
    return uiloader::shared().load(file, root);
}

// --- title strips and text blocks ---

namespace {
// The nine-slice strip, the label on it and the layer that holds both.
struct Strip {
    plat::Scale9Sprite::Ptr sprite;
    plat::Label::Ptr label;
    plat::Node::Ptr inner;
};
// Sprite and label become children of inner, both centred on the visible width. The struct's
// shared pointers let callers restyle them before wrap puts inner into its layout.
Strip makeStrip(const std::string& text, std::optional<plat::Size> size, plat::Color color, float fontSize) {
    Strip s;
    s.sprite = plat::Scale9Sprite::create("#number_bk_2_1.png", {}, size.value_or(plat::Size{}));
    // Read back from the sprite and not from the parameter, because the size may be absent and the
    // height then comes from the sprite itself.
    const float h = s.sprite->getContentSize().height;
    s.inner = newLayer();
    s.inner->setContentSize({visibleWidth(), h});
    s.sprite->setPosition(visibleWidth() / 2, h / 2);
    s.inner->addChild(s.sprite);
    s.label = newLabel(text, fontSize, color);
    s.label->setPosition(visibleWidth() / 2, h / 2);
    s.inner->addChild(s.label);
    return s;
}

// Puts the strip into a layout that is taller by extra, raised by innerY: that much space lies
// below the strip and extra - innerY above it. The returned label and sprite pointers are plain
// views into the tree under outer.
TitleStrip wrap(Strip s, float extra, float innerY) {
    auto outer = plat::ui::Layout::create();
    outer->setAnchorPoint({0, 0});
    outer->setContentSize({visibleWidth(), s.sprite->getContentSize().height + extra});
    s.inner->setPosition(0, innerY);
    outer->addChild(s.inner);
    return {outer, s.label.get(), s.sprite.get()};
}
}  // namespace

TitleStrip createTitle(const std::string& text, bool ignoreTopLine, std::optional<plat::Size> size) {
    // The space below is 10 either way. With ignoreTopLine the extra 10 is used up by it and the
    // strip touches the top; without it, 20 leaves another 10 above.
    return wrap(makeStrip(text, size, macros::COLOR_YELLOW, 30), ignoreTopLine ? 10 : 20, 10);
}

TitleStrip newCreateTitle(const std::string& text, bool, std::optional<float> fontSize) {
    Strip s = makeStrip(text, plat::Size(635, 70), macros::COLOR_SOIL_YELLOW, fontSize.value_or(30));
    const plat::Size bg = s.sprite->getContentSize();
    plat::logInfof("imgBg:getContentSize().width {} {}", bg.width, bg.height);
    // For a strip 70 high the layout is 80 high, with 5 below the strip and 5 above. The size was
    // copied out beforehand because s is given away here.
    return wrap(std::move(s), 10, 5);
}

TitleIcon createTitleIcon(const std::string& text, bool ignoreTopLine, const std::string& iconImage,
                          std::function<void()> callback) {
    Strip s = makeStrip(text, std::nullopt, macros::COLOR_YELLOW, 30);
    plat::Label& label = *s.label;
    // Colour and size replace the yellow and 30 that makeStrip was given, so this label differs
    // from the one of createTitle.
    label.setTextColor(macros::COLOR_WHITE);
    label.setSystemFontSize(26);
    // The middle height of the strip, shared by label, icon and button so that they stand on one
    // line.
    const float y = label.getPositionY();
    const bool arabic = functionCommon::isArabLanguageVersion();
    // The anchor moves to the edge where the text starts, so a longer text grows away from the
    // icon. Left to right, the icon ends at 190 and the text starts at 195; in the Arabic version
    // the text ends at 405 and the icon starts at 410. Anchors and positions must change together
    // to keep that gap of 5.
    label.setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
    label.setPosition(arabic ? 405 : 195, y);

    auto icon = plat::Sprite::create(iconImage);
    icon->setAnchorPoint({arabic ? 0.0f : 1.0f, 0.5f});
    icon->setPosition(arabic ? 410 : 190, y);
    // Brings the icon to a width of 50 whatever its picture's size: one 100 wide is scaled by 0.5.
    // A width of 0 is left alone, as it would be divided by.
    if (icon->getContentSize().width > 0) icon->setScale(50 / icon->getContentSize().width);
    s.inner->addChild(icon);

    auto button =
        UIPushButton::create({{"button_talk_green.png"}, {"button_talk_green.png"}, {"button_talk_green.png"}}, {});
    button->setPosition(554, y);
    // Lets a touch on the button also reach what lies beneath it.
    button->setSwallowTouches(false);
    // The button keeps its own copy of the callback, so the caller's may go out of scope. An empty
    // callback is allowed and the tap then does nothing.
    functionCommon::registerButtonEvent(button.get(), [callback = std::move(callback)](UIButton&) {
        if (callback) callback();
    });
    auto plus = plat::Sprite::create("#button_plus_gth.png");
    button->addChild(plus);
    s.inner->addChild(button);

    // Icon and button must be in inner before this line, since moving s leaves its pointers empty.
    TitleStrip strip = wrap(std::move(s), ignoreTopLine ? 10 : 20, 10);
    auto wrapper = newLayer();
    const plat::Size ss = strip.strip->getContentSize();
    // The wrapper adds 8 below the strip: a layout 70 high gives a wrapper 78 high, with the
    // layout starting at 8.
    wrapper->setContentSize({ss.width, ss.height + 8});
    strip.strip->setPosition(0, 8);
    wrapper->addChild(strip.strip);
    return {wrapper, strip.label, button.get()};
}

void crateScrollText(const TextParams& p, plat::Node& parentLayer) {
    auto list = plat::ui::ListView::create({p.width, p.height});
    auto label = blockLabel(p);
    auto item = plat::ui::Layout::create();
    // The cell takes the full height of the wrapped text, not the height of the view, so a text
    // 500 high in a view 300 high can be scrolled.
    item->setContentSize({p.width, label->getContentSize().height});
    label->setPosition(p.width / 2, label->getContentSize().height / 2);
    item->addChild(label);
    list->pushBackCustomItem(item);
    list->doLayout();
    parentLayer.addChild(list);
}

std::shared_ptr<plat::ui::Layout> createTextLayer(const TextParams& p) {
    auto label = blockLabel(p);
    auto layout = plat::ui::Layout::create();
    layout->setAnchorPoint({0, 0});
    const float w = visibleWidth();
    // heightSpace is split evenly above and below the text, and a positive correctSpace then moves
    // the text up without changing the layout. For a label 60 high with 20 and 5, the layout is 80
    // high and the label's centre stands at 45. The text wraps at p.width, though the layout is as
    // wide as the screen.
    const float h = label->getContentSize().height + p.heightSpace;
    layout->setContentSize({w, h});
    label->setPosition(w / 2, h / 2 + p.correctSpace);
    layout->addChild(label, 10);
    return layout;
}

// The place is worked out once from the label's present width, so a later change of its text does
// not move the tail. With the label at x 100 and 80 wide, the tail starts at 180, or in the Arabic
// version ends at 20.
plat::Label::Ptr addLabelToTail(plat::Label& label, const std::string& text, std::optional<plat::Color> color) {
    auto tail = newLabel(text, label.getSystemFontSize(), color.value_or(macros::COLOR_GREEN));
    const bool arabic = functionCommon::isArabLanguageVersion();
    tail->setAnchorPoint({arabic ? 1.0f : 0.0f, label.getAnchorPoint().y});
    const float w = label.getContentSize().width;
    tail->setPosition(arabic ? label.getPositionX() - w : label.getPositionX() + w, label.getPositionY());
    // A label without a parent gives a tail without one; the caller then has to add it.
    if (label.getParent()) label.getParent()->addChild(tail, 10);
    return tail;
}

plat::Label::Ptr addLabelToTail(plat::ui::Text& label, const std::string& text, std::optional<plat::Color> color) {
    auto tail = newLabel(text, label.label().getSystemFontSize(), color.value_or(macros::COLOR_GREEN));
    const bool arabic = functionCommon::isArabLanguageVersion();
    const float w = label.getContentSize().width;
    // Works out the left edge from the anchor, so that any anchor will do. At x 200 with anchor
    // 0.5 and width 80 the left edge is 160: the tail starts at 240, or in the Arabic version ends
    // at 160.
    const float left = label.getPositionX() - label.getAnchorPoint().x * w;
    tail->setAnchorPoint({arabic ? 1.0f : 0.0f, label.getAnchorPoint().y});
    tail->setPosition(arabic ? left : left + w, label.getPositionY());
    if (label.getParent()) label.getParent()->addChild(tail, 10);
    return tail;
}

void addBlankCircle(plat::Node*, bool) {}

// --- items ---

plat::Node::Ptr createItemObject(int type, const plat::Record& params) {
    if (type != 0 && type != 1) return nullptr;
    return ScreenRegistry::global().make(type == 0 ? VARO_SCREEN("ObjetcItem") : VARO_SCREEN("ObjetcWideItem"), params);
}

namespace {
constexpr float kItemFrameSide = 100;
}  // namespace

// The mark of pieces or level, the icon and the frame overlap, so the order of adding and the
// z-orders decide what is seen: frame first, icon over it, count on top at 50. itemBg and itemIcon
// point at children of the returned layer.
ItemLayer createItemLayer(int64_t objectId, int64_t count, bool tapForDetail, int bgType, int64_t obtainBuy) {
    (void)bgType;
    ItemLayer item;
    item.layer = newLayer();
    // The icon, the badges and the count below are placed for a frame of
    // 100 points: a frame picture of another size is scaled to it (without
    // art the frame stands in at that size).
    const plat::Size fs(kItemFrameSide, kItemFrameSide);
    auto frame = plat::Sprite::create("#" + functionCommon::getQualityFrame1(objectId), fs);
    item.layer->setContentSize(fs);
    const float drawn = frame->getContentSize().width;
    // The frame is drawn at 120 across, 10 beyond the layer on each side: a picture 80 wide is
    // scaled by 1.2 * 1.25 = 1.5. A width of 0 skips the division and leaves 1.2.
    frame->setScale(1.2f * (drawn > 0 ? kItemFrameSide / drawn : 1.0f));
    frame->setPosition(fs.width / 2, fs.height / 2);
    item.layer->addChild(frame);
    item.itemBg = frame.get();

    const int64_t cate = categoryOf(objectId);
    DescriptionLT::IconParams iconParams;
    iconParams.isBig = cate == objectCateID::CHIP_COIN;
    // A missing icon stands in at the object pictures' size, not at 0 x 0.
    auto icon = plat::Sprite::create("#" + DescriptionLT::GetIcon(objectId, iconParams).value_or(std::string()),
                                     {kObjectIconSide, kObjectIconSide});
    icon->setPosition(fs.width / 2 - 9, 54);
    // The drawn width works out as 47.5 plus 0.3 of the picture's own: 74.5 for one 90 wide, 104.5
    // for one 190 wide. Larger pictures therefore still show larger, but by much less.
    if (icon->getContentSize().width > 0) icon->setScale(((fs.width - 5) / icon->getContentSize().width) / 2 + 0.3f);
    item.layer->addChild(icon);
    item.itemIcon = icon.get();

    if (cate == objectCateID::ARMY_PIECES) {
        auto pieces = plat::Sprite::create("#icon_troop_pieces2.png");
        pieces->setPosition(20, fs.height - 20);
        item.layer->addChild(pieces, 3);
    } else if (cate == objectCateID::GEM || cate == objectCateID::EQUIPMENT) {
        auto [badge, label] = levelBadge(objectId, cate);
        badge->setPosition(0, 90);
        label->setPosition(5, 90);
        item.layer->addChild(badge);
        item.layer->addChild(label);
    }
    // A count of 1 or less shows no badge. Its place at 113 lies outside the layer's 100 because
    // the frame is drawn out to 110.
    if (count > 1) {
        auto circle = plat::Sprite::create("#icon_red_circle.png");
        circle->setPosition(113, 103);
        item.layer->addChild(circle, 50);
        auto number = whiteLabel(std::to_string(count), 20);
        number->setPosition(113, 106);
        item.layer->addChild(number, 50);
    }
    // Undoes the setting of newLayer, whether or not the item opens a detail.
    item.layer->setSwallowTouches(true);
    if (tapForDetail)
        functionCommon::addWidgetTouchEventListener(item.layer.get(), [objectId, cate, obtainBuy](plat::Node& icon) {
            // The order is worked out at the tap and not at creation, because the layer has no
            // parent yet when it is built and its window is known only later.
            openItemDetail(objectId, cate, obtainBuy, detailZOrder(icon));
        });
    return item;
}

// The marks are added beside the frame, in its parent, so the frame must already have been added
// and placed; without a parent nothing is made. They do not follow the frame if it moves later.
// For gems and equipment the label is returned, while the badge is reachable only through the
// parent.
plat::Node* addItemMoreDetail(plat::Sprite& frame, int64_t objectId, int bgType) {
    const int64_t cate = categoryOf(objectId);
    plat::logInfof("物品id {}", objectId);
    plat::Node* parent = frame.getParent();
    if (!parent) return nullptr;
    const float x = frame.getPositionX(), y = frame.getPositionY();
    const float sx = frame.getScaleX(), sy = frame.getScaleY();
    if (cate == objectCateID::ARMY_PIECES) {
        auto pieces = plat::Sprite::create("#icon_troop_pieces2.png");
        pieces->setScale(sx);
        // Indexed by bgType. Entries that start from x and y are offsets from the frame, shrunk
        // with its scale: for a frame at (100, 100) scaled by 0.5, entry 0 gives (83.5, 111.5).
        // Entry 3 is a fixed point in the parent, and entry 4 is entry 0 moved 10 to the right.
        const plat::Vec2 at[] = {{x - 33 * sx, y + 23 * sy},
                                 {x - 38 * sx, y + 43 * sy},
                                 {x - 41 * sx, y + 40 * sy},
                                 {26, 92},
                                 {x - 33 * sx + 10, y + 23 * sy}};
        // A bgType outside 0 to 4 would index past the table, so it takes entry 0.
        pieces->setPosition(at[bgType >= 0 && bgType <= 4 ? bgType : 0]);
        parent->addChild(pieces, 10);
        return pieces.get();
    }
    if (cate != objectCateID::GEM && cate != objectCateID::EQUIPMENT) return nullptr;
    auto [badge, label] = levelBadge(objectId, cate);
    plat::Vec2 badgeAt, labelAt;
    // Cleared by the cases that do not measure from the frame; badge and label then keep their own
    // size.
    bool scaled = true;
    switch (bgType) {
        case 1:
            badgeAt = {x - 65 * sx, y + 54 * sy};
            labelAt = {x - 60 * sx, y + 54 * sy};
            break;
        case 2:
            // Fixed points in the parent, independent of where the frame stands and how it is
            // scaled.
            badgeAt = {9, 112};
            labelAt = {14, 112};
            scaled = false;
            break;
        case 3:
            // Both are still added to the parent, only hidden, and the label is still returned, so
            // a non-null result does not mean that a level is visible.
            badge->setVisible(false);
            label->setVisible(false);
            scaled = false;
            break;
        case 4:
            badgeAt = labelAt = {x - 49 * sx + 12, y + 25 * sy};
            break;
        default:
            badgeAt = labelAt = {x - 49 * sx, y + 25 * sy};
            break;
    }
    badge->setPosition(badgeAt);
    label->setPosition(labelAt);
    if (scaled) {
        badge->setScale(sx);
        label->setScale(sx);
    }
    parent->addChild(badge, 10);
    parent->addChild(label, 10);
    return label.get();
}

// The table is keyed by icon id, not by object id, so objects sharing an icon share its centre.
// Values are fractions of the picture from its lower left: icon 30503 gives (0.46, 0.47). An
// object without an icon id, or an icon not listed such as 30506, gives (0.5, 0.5).
plat::Vec2 imageCenterAnchorPoint(int64_t objectId) {
    static const std::map<int64_t, plat::Vec2> kCentres = {
        {30500, {0.5f, 0.28f}},  {30501, {0.5f, 0.35f}},  {30502, {0.5f, 0.32f}},  {30503, {0.46f, 0.47f}},
        {30504, {0.4f, 0.3f}},   {30505, {0.47f, 0.35f}}, {30508, {0.42f, 0.37f}}, {30509, {0.42f, 0.37f}},
        {30511, {0.42f, 0.37f}}, {30512, {0.5f, 0.37f}},  {30513, {0.5f, 0.37f}}};
    const auto icon = DescriptionLT::GetIconID(objectId);
    if (!icon) return {0.5f, 0.5f};
    auto it = kCentres.find(*icon);
    return it == kCentres.end() ? plat::Vec2(0.5f, 0.5f) : it->second;
}

}  // namespace varo::ccs
