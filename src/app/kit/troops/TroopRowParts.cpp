#include "app/kit/troops/TroopRowParts.h"

#include <algorithm>
#include <utility>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace varo::troopRow {

namespace {
constexpr const char* kSliderTrack = "#slider_small_bk_new_1.png";
}  // namespace

// On failure the row is already named and has its touch settings, but has no size and no children.
bool loadRow(plat::ui::Layout& row, const char* name, const char* layout, WidgetStore& widgets) {
    row.setName(name);
    row.setTouchEnabled(false);
    row.setSwallowTouches(false);
    auto loaded = factory::loadLayer(layout, &widgets);
    if (!loaded) return false;
    row.setContentSize(loaded->root->getContentSize());
    row.addChild(loaded->root);
    return true;
}

// A ball that is not a placeholder means the art loaded, and the slider is left alone. Otherwise
// the ball becomes a square 6 larger than the slider's height, so a slider 20 high gets a ball of
// 26.
void showSliderStandIns(plat::ui::Slider& slider) {
    plat::Sprite* ball = slider.ball();
    if (!ball || !ball->isPlaceholder()) return;
    const plat::Size size = slider.getContentSize();
    ball->setImage(ball->getImageName(), {size.height + 6, size.height + 6});
    auto track = factory::newImageView({kSliderTrack, true, {}, size});
    // keepSliderBallBefore finds the track by this name to resize it, so the two strings must
    // match.
    track->setName("img_slider_track");
    track->setPosition(size.width / 2, size.height / 2);
    slider.addChild(track, -2);
}

// Both nodes are measured by their own positions, so they must lie in the same parent space.
// Example: slider from 100 to 300, `next` starting at 300, gap 6, ball 40 wide. The new width is
// 300 - 6 - 20 - 100 = 174, so the ball at the end is centred on 274 and its edge stops at 294.
void keepSliderBallBefore(plat::ui::Slider& slider, const plat::Node& next, float gap) {
    const plat::Sprite* ball = slider.ball();
    const float half = ball ? ball->getContentSize().width * ball->getScaleX() / 2 : 0;
    const plat::Size size = slider.getContentSize();
    const float left = slider.getPositionX() - slider.getAnchorPoint().x * size.width;
    const float room = next.getPositionX() - next.getAnchorPoint().x * next.getContentSize().width - gap - half - left;
    // No room at all, or a slider that already ends early enough, leaves everything unchanged; the
    // slider is never lengthened.
    if (room <= 0 || room >= size.width) return;
    slider.setContentSize({room, size.height});
    // The left edge stays put: the position is recomputed because the anchor now applies to a
    // narrower width.
    slider.setPosition(left + slider.getAnchorPoint().x * room, slider.getPositionY());
    if (auto* track = slider.getChildByName("img_slider_track")) {
        track->setContentSize({room, size.height});
        track->setPosition(room / 2, size.height / 2);
    }
}

std::string iconOf(int64_t troopID) {
    return DescriptionLT::GetIcon(troopID).value_or(std::to_string(troopID) + ".png");
}

// Each call makes a new label and reuses none. A name without a parent gets its label returned but
// attached nowhere.
plat::Label::Ptr addLevelLabel(plat::ui::Text& name, int64_t troopID, float fontSize, std::optional<float> bound) {
    const int64_t level = mgr<BarracksMgr>().GetTroopLevel(troopID).value_or(1);
    auto label = factory::newLabel(i18nText("troopLevel", {{"level", level}}), fontSize, name.getTextColor());
    // Left-anchored, so the branches below can place it by its left edge; sharing the name's
    // vertical anchor lets both use the same y.
    label->setAnchorPoint({0.0f, name.getAnchorPoint().y});
    label->setName("lab_level");
    const float w = name.getContentSize().width, lw = label->getContentSize().width;
    const float left = name.getPositionX() - name.getAnchorPoint().x * w;
    const float y = name.getPositionY();
    const bool arabic = functionCommon::isArabLanguageVersion();
    if (arabic && name.getAnchorPoint().x >= 0.5f) {
        // A name kept to the right (a mirrored row): the level before it,
        // both shrinking together where they would pass `bound` leftwards.
        const float right = left + w, pair = w + kLevelGap + lw;
        // Example: right edge 300, name 100 and level 40 wide, bound 180. The pair is 150 but has
        // 120, so both scale by 0.8: the level covers 180 to 212 and the name 220 to 300. A bound
        // beyond the right edge gives scale 0.
        const float fit = bound && pair > 0 && right - pair < *bound ? std::max(0.0f, right - *bound) / pair : 1;
        if (fit < 1) {
            name.setScale(fit * name.getScaleX());
            label->setScale(fit);
            name.setPosition(right - (1 - name.getAnchorPoint().x) * w * fit, y);
        }
        label->setPosition(right - pair * fit, y);
    } else {
        // A name kept to the left: after the name, or in Arabic at the
        // name's start with the name after it, so that the two read right to
        // left inside the row rather than the level running off its left
        // edge. Both shrink together where they would pass `bound`.
        const float pair = w + kLevelGap + lw;
        // Same sum from the other side: left 10, bound 130 and the same widths again give 0.8,
        // with the name from 10 to 90 and the level from 98 to 130.
        const float fit = bound && pair > 0 && left + pair > *bound ? std::max(0.0f, *bound - left) / pair : 1;
        if (fit < 1) {
            name.setScale(fit * name.getScaleX());
            label->setScale(fit);
        }
        // Offset of whichever comes second, the gap shrinking too. In Arabic the example above
        // puts the level at 10 and the name at 50.
        const float first = (arabic ? lw : w) * fit + kLevelGap * fit;
        if (arabic) {
            label->setPosition(left, y);
            name.setPosition(left + first + name.getAnchorPoint().x * w * fit, y);
        } else {
            name.setPosition(left + name.getAnchorPoint().x * w * fit, y);
            label->setPosition(left + first, y);
        }
    }
    if (name.getParent()) name.getParent()->addChild(label, 10);
    return label;
}

namespace {
float leftOf(const plat::Node& n) { return n.getPositionX() - n.getAnchorPoint().x * n.getContentSize().width; }
// The inverse of leftOf: after the call, leftOf returns `left`.
void placeLeft(plat::Node& n, float left) {
    n.setPosition(left + n.getAnchorPoint().x * n.getContentSize().width, n.getPositionY());
}
}  // namespace

// Nothing moves if one of the three texts is missing, while the icon is optional. Example: caption
// from 10 to 70, gap 5, icon 20 wide, count 30 wide. The icon starts at 75, the count at 100 and
// the limit at 130, directly after it.
void placeCounts(const WidgetStore& widgets, float gap) {
    auto* caption = widgets.get<plat::ui::Text>("lab_pop");
    auto* image = widgets.get("img_population");
    auto* count = widgets.get<plat::ui::Text>("lab_troop_count");
    auto* limit = widgets.get<plat::ui::Text>("lab_troop_limit_count");
    if (!caption || !count || !limit) return;
    // Boxes by their edges, whatever side each widget is anchored on. The
    // caption and the icon follow the reading direction; "count/limit" is a
    // number and reads left to right in every language.
    const float pair = count->getContentSize().width + limit->getContentSize().width;
    float pairLeft = 0;
    if (functionCommon::isArabLanguageVersion()) {
        // Here `right` walks leftwards: a caption starting at 200 with the same gap and icon puts
        // the icon at 175 and ends the pair at 170.
        float right = leftOf(*caption) - gap;
        if (image) {
            placeLeft(*image, right - image->getContentSize().width);
            right -= image->getContentSize().width + gap;
        }
        pairLeft = right - pair;
    } else {
        float left = leftOf(*caption) + caption->getContentSize().width + gap;
        if (image) {
            placeLeft(*image, left);
            left += image->getContentSize().width + gap;
        }
        pairLeft = left;
    }
    placeLeft(*count, pairLeft);
    placeLeft(*limit, pairLeft + count->getContentSize().width);
}

// `sendTitle` is shown as given, so the caller passes it already translated. Buttons the layout
// lacks are skipped.
void setUpChoiceButtons(const WidgetStore& widgets, const std::string& sendTitle) {
    const std::pair<const char*, std::string> titles[] = {{"btn_march", sendTitle},
                                                          {"btn_all_queue", i18nText("all_queue")}};
    for (const auto& [name, title] : titles)
        if (auto* b = widgets.get<UIPushButton>(name)) {
            b->setButtonLabelString(title);
            b->setButtonEnabled(false);
        }
    if (auto* b = widgets.get<UIPushButton>("btn_jump_to_barrack")) {
        b->setButtonLabelString(i18nText("to_barrack"));
        functionCommon::registerButtonEvent(
            b, [](UIButton&) { functionCommon::openBuildingLayerByObjID(Build_Cate::Build_Barrack); });
    }
    if (auto* b = widgets.get<UIPushButton>("btn_tip")) {
        b->setVisible(false);
        b->setButtonEnabled(false);
    }
}

void setUpEmptyTips(const WidgetStore& widgets) {
    const std::pair<const char*, const char*> tips[] = {{"lab_not_hero_tip", "no_hero_tip"},
                                                        {"lab_not_troop_tip", "no_troop_tip"}};
    for (const auto& [name, key] : tips)
        if (auto* t = widgets.get<plat::ui::Text>(name)) {
            t->setTextAreaSize({kTipWidth, 0});
            t->setTextHorizontalAlignment(plat::TextHAlignment::Center);
            t->setString(i18nText(key));
        }
}

}  // namespace varo::troopRow
