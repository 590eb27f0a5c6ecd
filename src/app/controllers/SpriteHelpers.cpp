/*
 * Small builders and helpers for sprites: digit images, framed icons, boxes, filters and snapshots
 * of nodes. The builders return a node that the caller places, while addWorldBoxSpriteBg attaches
 * its box to the target itself. The snapshot helpers draw a node or the running scene into a
 * render texture, and the grey and blurred versions are filtered sprites made from such an image.
 * Nothing is kept between calls.
 */
#include "app/controllers/SpriteHelpers.h"

#include <algorithm>
#include <ctime>

#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/macros.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/LayerColor.h"
#include "platform/ui/ImageView.h"

namespace varo::functionCommon {

namespace {
// The prompt point's sign, as a part of its circle's side.
constexpr float kPromptSignPart = 0.6f;

plat::Vec2 centreOf(const plat::Node& n) {
    const plat::Size s = n.getContentSize();
    return {s.width / 2, s.height / 2};
}

// An object without an icon gives the bare "#".
std::string iconFrame(int64_t objectId) { return "#" + DescriptionLT::GetIcon(objectId).value_or(std::string()); }
}  // namespace

void setSpriteTexture(const std::string& name, plat::Sprite* sprite) {
    plat::logDebug("functionCommon:setSpriteTexture1 " + name);
    if (name.empty() || !sprite) return;
    // A file of that name wins; the name is tried as a sprite frame when no such file exists.
    const bool file = plat::FileUtils::shared().isFileExist(name);
    if (file) {
        sprite->setImage(name);
        return;
    }
    plat::logDebug("functionCommon:setSpriteTexture2-2 " + name + " false");
    sprite->setSpriteFrame(name);
}

std::shared_ptr<plat::ui::ImageView> createScale9Image(const std::string& file, float width, float height,
                                                       InsetRect r) {
    auto view = std::make_shared<plat::ui::ImageView>();
    view->setScale9Enabled(true);
    view->loadTexture(file);
    // The rectangle is the stretched middle; the insets are what lies
    // around it.
    const plat::Size natural = view->imageSprite() ? view->imageSprite()->getNaturalSize() : plat::Size{};
    // A 100 by 50 image with the middle {30, 10, 40, 20} leaves 100 - 30 - 40 = 30 on the right
    // and 50 - 10 - 20 = 20 at the far vertical side. The max keeps an inset from going negative
    // when the rectangle reaches past the image or no image was loaded.
    view->setCapInsets(
        {r.x, r.y, std::max(0.0f, natural.width - r.x - r.width), std::max(0.0f, natural.height - r.y - r.height)});
    // Turned off before the size is set, so that the view keeps the given size instead of taking
    // the image's own.
    view->ignoreContentAdaptWithSize(false);
    view->setContentSize({width, height});
    return view;
}

// Makes one sprite per character and lines them up from the left, so "12" with the prefix "num_"
// uses num_1.png and num_2.png. Each character in the text needs its own image. The height centres
// the digits and sizes the layer but does not scale them; an empty text gives a layer of width 0.
plat::Node::Ptr createNumByImg(const std::string& number, float height, const std::string& prefix) {
    auto layer = factory::newLayer();
    float x = 0;
    for (char c : number) {
        auto digit = plat::Sprite::create(prefix + c + ".png");
        digit->setAnchorPoint({0, 0.5f});
        digit->setPosition(x, height / 2);
        layer->addChild(digit);
        x += digit->getContentSize().width;
    }
    layer->setContentSize({x, height});
    return layer;
}

plat::Node::Ptr createNumByImg(long long number, float height, const std::string& prefix) {
    // A negative number brings its sign along, so -5 also asks for the image named prefix +
    // "-.png".
    return createNumByImg(std::to_string(number), height, prefix);
}

plat::Node::Ptr createTextWithBg(const std::string& background, const std::string& text, const std::string& font,
                                 bool noBackground) {
    auto bg = plat::Sprite::create(background);
    auto layer = factory::newLayer();
    // The layer takes the background's size even when the background is hidden below, so the
    // label's place does not depend on noBackground.
    layer->setContentSize(bg->getContentSize());
    bg->setPosition(centreOf(*layer));
    layer->addChild(bg);
    factory::LabelParams params;
    params.text = text;
    params.size = noBackground ? 18.0f : 22.0f;
    params.font = font;
    params.color = macros::COLOR_WHITE;
    params.align = plat::TextHAlignment::Center;
    auto label = factory::newLabel(params);
    label->setPosition(centreOf(*layer));
    // The label is a child of the layer and not of the background, so hiding the background leaves
    // the text visible. The tag lets a caller find the label again to change it.
    layer->addChild(label, 0, kTextWithBgLabelTag);
    if (noBackground) bg->setVisible(false);
    return layer;
}

void addWorldBoxSpriteBg(plat::Node& target, float width, float height, bool hideBadge) {
    plat::logDebug("查看底图。。。。在不在");
    auto box = factory::newLayer();
    box->setContentSize({width, height});
    auto centre = plat::Sprite::create("#icon_box_spr9.png");
    centre->setPosition(width / 2, height / 2);
    const plat::Size cs = centre->getContentSize();
    // An image that did not load may have no size; the checks here and below avoid dividing by
    // zero.
    if (cs.width > 0 && cs.height > 0) {
        // The middle is made two units narrower than the box: for a width of 200 and an image 50
        // wide the scale is 198 / 50 = 3.96.
        centre->setScaleX((width - 2) / cs.width);
        centre->setScaleY(height / cs.height);
    }
    box->addChild(centre);
    if (!hideBadge) {
        auto badge = plat::Sprite::create("#icon_box_center_bottom.png");
        badge->setAnchorPoint({0.5f, 0});
        badge->setPosition(width / 2, -9);
        if (badge->getContentSize().width > 0) badge->setScaleX(width / badge->getContentSize().width);
        box->addChild(badge);
    }
    // The left edge; the right one is its mirror image.
    auto edge = [&](bool right) {
        auto side = factory::newLayer();
        side->setContentSize({100, height});
        const float ax = right ? 1.0f : 0.0f, sign = right ? -1.0f : 1.0f;
        auto piece = [&](const char* image, float ay, plat::Vec2 at, int z) {
            auto s = plat::Sprite::create(image);
            s->setFlippedX(right);
            s->setAnchorPoint({ax, ay});
            // Offsets are written for the left edge and mirrored inside the 100 wide holder: x =
            // -30 stays -30 on the left and becomes 100 + 30 = 130 on the right.
            s->setPosition((right ? 100 : 0) + sign * at.x, at.y);
            side->addChild(s, z);
            return s;
        };
        if (!hideBadge) {
            piece("#icon_box_left_top.png", 1, {-30, height + 18}, 2);
            piece("#icon_box_left_bottom.png", 0, {-27, -15}, 2);
        }
        // The middle piece is stretched to the full height and lies at z 1, under the corner
        // pieces at z 2, which cover its ends.
        auto middle = piece("#icon_box_left_center.png", 0.5f, {-18, height / 2}, 1);
        if (middle->getContentSize().height > 0) middle->setScaleY(height / middle->getContentSize().height);
        side->setAnchorPoint({ax, 0});
        side->setPosition(right ? width + 100 : 0, 0);
        box->addChild(side);
    };
    edge(false);
    edge(true);
    box->setAnchorPoint({0.5f, 0.5f});
    box->setPosition(centreOf(target));
    target.addChild(box);
}

plat::Node::Ptr createPromptPoint() {
    auto point = plat::Sprite::create("icon_red_circle.png");
    auto plus = plat::Sprite::create("button_plus_gth.png");
    // The sign's art is drawn for the larger buttons that show it: inside
    // the circle it keeps to the circle's middle, the red ring around it.
    const float side = std::min(point->getContentSize().width, point->getContentSize().height) * kPromptSignPart;
    const float longest = std::max(plus->getContentSize().width, plus->getContentSize().height);
    // The sign is shrunk but never enlarged. A circle of 40 by 40 allows 24, so a sign whose
    // longer side is 48 gets the scale 0.5, and one of 20 keeps its size.
    if (side > 0 && longest > side) plus->setScale(side / longest);
    plus->setPosition(centreOf(*point));
    point->addChild(plus);
    return point;
}

// Builds a troop icon that can be changed later through the returned setImage. Without an object
// id the icon stays transparent until the first setImage call. With a quality frame, the returned
// layer is the outer one that holds both the frame and the icon's layer.
TroopPieces crateTroopPieces(std::optional<int64_t> objectId, bool withQualityFrame, std::optional<int64_t> count) {
    auto layer = factory::newLayer();
    layer->setContentSize({100, 110});
    auto pieces = plat::Sprite::create("icon_troop_pieces2.png");
    pieces->setAnchorPoint({0, 1});
    pieces->setPosition(2, 90);
    // Tests whether a count was given, not its value: a count of 0 hides the pieces mark as well.
    pieces->setVisible(!count);
    layer->addChild(pieces, 3);
    auto icon = plat::Sprite::create("transparent.png");
    icon->setScale(0.6f);
    icon->setPosition(40, 45);
    layer->addChild(icon, 2);

    plat::Sprite::Ptr frame;
    if (withQualityFrame)
        frame = plat::Sprite::create("#" + (objectId ? getQualityFrame1(*objectId) : std::string("frame_blue_1.png")));
    // One outer layer holds the frame and the icon: the frame is there while the icon is.
    std::function<void(int64_t)> setImage = plat::weakly(icon, [f = frame.get()](plat::Sprite& i, int64_t id) {
        const std::string image = iconFrame(id);
        plat::logDebug("图片id " + image);
        i.setSpriteFrame(image);
        if (f) f->setSpriteFrame(getQualityFrame1(id));
    });
    if (objectId) setImage(*objectId);

    TroopPieces result{layer, pieces.get(), setImage};
    if (!withQualityFrame) return result;
    auto outer = factory::newLayer();
    outer->setContentSize(frame->getContentSize());
    frame->setPosition(centreOf(*outer));
    outer->addChild(frame, 1);
    layer->setAnchorPoint({0.5f, 0.5f});
    // Makes the layer's anchor count for its position, so that the point set next is the layer's
    // centre, 5 above the middle of the frame.
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setPosition(outer->getContentSize().width / 2, outer->getContentSize().height / 2 + 5);
    outer->addChild(layer, 1);
    // The caller has to add this outer layer; the pieces pointer and setImage still reach the
    // nodes inside it.
    result.layer = outer;
    return result;
}

std::shared_ptr<plat::Armature> createArmature(const std::string& name, const std::string& animation) {
    // The data must be registered before the armature is created from it. One name serves for
    // both, so the armature in name.json has to be called name too.
    plat::ArmatureDataManager::shared().addArmatureFileInfo(name + ".json");
    auto armature = plat::Armature::create(name);
    // An empty animation name leaves the armature without a started animation, for a caller that
    // plays one itself.
    if (!animation.empty()) armature->getAnimation().play(animation);
    armature->setTouchEnabled(false);
    armature->setAnchorPoint({0.5f, 0.5f});
    return armature;
}

plat::FilteredSprite::Ptr newOneFilteredSprite() { return plat::FilteredSprite::create(); }

void setFilterForOneFilteredSprite(const std::string& filter, plat::FilteredSprite& sprite) {
    if (filter.empty())
        sprite.clearFilter();
    else
        sprite.setFilter(filter);
}

plat::FilteredSprite::Ptr createGraySprite(const plat::Sprite& sprite) {
    // The filter goes on a new sprite with the same image, so the one passed in keeps its look.
    auto gray = plat::FilteredSprite::createWithImageOf(sprite);
    gray->setFilter("GRAY");
    return gray;
}

plat::FilteredSprite::Ptr createBlurSprite(const plat::Sprite& sprite) {
    auto blur = plat::FilteredSprite::createWithImageOf(sprite);
    // The blur is split into a vertical and a horizontal pass, which together blur in both
    // directions at far less cost than one square pass.
    blur->setFilters({"GAUSSIAN_VBLUR", "GAUSSIAN_HBLUR"});
    return blur;
}

plat::FilteredSprite::Ptr sceneBlurring() {
    const plat::Size v = plat::Director::shared().getVisibleSize();
    // The texture has whole-number sides, so a fraction in the visible size is cut off: 750.5
    // becomes 750.
    auto texture = plat::RenderTexture::create(int(v.width), int(v.height));
    texture->drawScene();
    auto blur = createBlurSprite(texture->getSprite());
    blur->setFlippedX(false);
    blur->setFlippedY(false);
    return blur;
}

namespace {
// std::clock counts processor time, so the gap between the two log lines below shows work done and
// not time spent waiting.
double processClock() { return double(std::clock()) / CLOCKS_PER_SEC; }
}  // namespace

plat::RenderTexture::Ptr getRenderSpr(plat::Node& node) {
    plat::logDebug("functionCommon.getRenderSpr111 " + std::to_string(processClock()));
    const plat::Size s = node.getContentSize();
    auto texture = plat::RenderTexture::create(int(s.width), int(s.height));
    texture->drawNode(node);
    plat::logDebug("functionCommon.  getRenderSpr222 " + std::to_string(processClock()));
    return texture;
}

// Draws the node in the middle of a screen-sized texture and returns a grey sprite of that whole
// texture, not one cut to the node's size. The node is moved for the drawing and then put back.
plat::FilteredSprite::Ptr createGraySpriteFormatCenter(plat::Node& node) {
    const plat::Vec2 position = node.getPosition(), anchor = node.getAnchorPoint();
    const plat::Size v = plat::Director::shared().getVisibleSize();
    node.setAnchorPoint({0.5f, 0.5f});
    node.setPosition(v.width / 2, v.height / 2);
    auto texture = plat::RenderTexture::create(int(v.width), int(v.height));
    texture->drawNode(node);
    auto gray = createGraySprite(texture->getSprite());
    gray->setFlippedY(true);
    // Restored after the drawing is done; before it, the node would be drawn at its old place
    // instead of the centre.
    node.setAnchorPoint(anchor);
    node.setPosition(position);
    return gray;
}

// The plat:: prefix is needed: without it the name would also find this very function.
void setNodeGray(plat::Node& node) { plat::setNodeGray(node); }

plat::Node::Ptr createGradient() {
    const plat::Size v = plat::Director::shared().getVisibleSize();
    auto layer = factory::newLayer();
    layer->setContentSize(v);
    const plat::Color dark{0, 0, 0, 200}, clear{0, 0, 0, 0};
    // Each band runs from dark at its screen edge to clear towards the middle, along the direction
    // given.
    auto band = [&](plat::Size size, plat::Vec2 at, plat::Vec2 towards) {
        auto g = plat::LayerGradient::create(dark, clear, size, towards);
        g->setPosition(at);
        layer->addChild(g);
    };
    // On a screen 1000 high the upper band is 400 high and starts at y = 600. The side bands use
    // the same share of the width, so bands overlap in the corners and darken them more.
    band({v.width, 0.4f * v.height}, {0, v.height - 0.4f * v.height}, {0, -1});
    band({v.width, 0.4f * v.height}, {0, 0}, {0, 1});
    band({0.4f * v.width, v.height}, {v.width - 0.4f * v.width, 0}, {-1, 0});
    band({0.4f * v.width, v.height}, {0, 0}, {1, 0});
    return layer;
}

}  // namespace varo::functionCommon
