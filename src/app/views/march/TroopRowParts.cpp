/*
 * Helpers that load a troop row's layout and adjust the widgets in it. `loadRow` comes first,
 * because it fills the `WidgetStore` that `placeCounts` looks its widgets up in. The placing
 * helpers work out positions from measured widths, and mirror them in the Arabic version.
 */
#include "app/views/march/TroopRowParts.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/ccs.h"
#include "app/models/barracks/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace varo::troopRow {

namespace {
constexpr const char* kSliderTrack = "#slider_small_bk_new_1.png";
}  // namespace

// The name and touch flags are set even when loading fails, but the row then gets no content and
// no size. Touch is off afterwards, so a row that wants taps must turn it on after this call.
bool loadRow(plat::ui::Layout& row, const char* name, const char* layout, WidgetStore& widgets) {
    row.setName(name);
    row.setTouchEnabled(false);
    row.setSwallowTouches(false);
    auto loaded = ccs::loadLayer(layout, &widgets);
    if (!loaded) return false;
    row.setContentSize(loaded->root->getContentSize());
    row.addChild(loaded->root);
    return true;
}

void showSliderStandIns(plat::ui::Slider& slider) {
    plat::Sprite* ball = slider.ball();
    // Only a ball whose picture is a placeholder is replaced; a slider with real art stays as it
    // is.
    if (!ball || !ball->isPlaceholder()) return;
    const plat::Size size = slider.getContentSize();
    // A slider 30 high gets a 36 by 36 ball; the track takes the slider's full size and goes
    // behind at z -2.
    ball->setImage(ball->getImageName(), {size.height + 6, size.height + 6});
    auto track = ccs::newImageView({kSliderTrack, true, {}, size});
    track->setName("img_slider_track");
    track->setPosition(size.width / 2, size.height / 2);
    slider.addChild(track, -2);
}

std::string iconOf(int64_t troopID) {
    // Without a configured icon, troop 1001 gives "1001.png".
    return DescriptionLT::GetIcon(troopID).value_or(std::to_string(troopID) + ".png");
}

plat::Label::Ptr addLevelLabel(plat::ui::Text& name, int64_t troopID, float fontSize) {
    const int64_t level = mgr<BarracksMgr>().GetTroopLevel(troopID).value_or(1);
    auto label = ccs::newLabel(i18nText("troopLevel", {{"level", level}}), fontSize, name.getTextColor());
    const bool arabic = functionCommon::isArabLanguageVersion();
    const float w = name.getContentSize().width;
    // The left edge whatever the anchor: a name at x 100, anchored at 0.5 and 60 wide, starts at
    // 70. The level then starts at 140, or in Arabic ends at 60.
    const float left = name.getPositionX() - name.getAnchorPoint().x * w;
    label->setAnchorPoint({arabic ? 1.0f : 0.0f, name.getAnchorPoint().y});
    label->setPosition(arabic ? left - kLevelGap : left + w + kLevelGap, name.getPositionY());
    label->setName("lab_level");
    if (name.getParent()) name.getParent()->addChild(label, 10);
    return label;
}

// Chains the widgets outwards from the caption. With the caption at 20 and 80 wide, a gap of 5 and
// an image 30 wide, the image is centred on 120 and the count stands at 140; a count 50 wide puts
// the limit at 190. The limit follows the count's width, so call this again when the count's text
// changes. The image may be missing, but without any of the three texts nothing moves.
void placeCounts(const WidgetStore& widgets, float gap) {
    auto* caption = widgets.get<plat::ui::Text>("lab_pop");
    auto* image = widgets.get("img_population");
    auto* count = widgets.get<plat::ui::Text>("lab_troop_count");
    auto* limit = widgets.get<plat::ui::Text>("lab_troop_limit_count");
    if (!caption || !count || !limit) return;
    const float dir = functionCommon::isArabLanguageVersion() ? -1.0f : 1.0f;
    float x = caption->getPositionX() + dir * (caption->getContentSize().width + gap);
    if (image) {
        const float w = image->getContentSize().width;
        image->setPosition(x + dir * w / 2, image->getPositionY());
        x += dir * (w + gap);
    }
    count->setPosition(x, count->getPositionY());
    limit->setPosition(x + dir * count->getContentSize().width, limit->getPositionY());
}

}  // namespace varo::troopRow
