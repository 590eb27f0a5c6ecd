/*
 * Turns ids, points and text handed in by the caller into captions, textures and laid-out nodes.
 * The functions keep no state and do not call one another, so they can be used in any order; what
 * they make is returned or written into the nodes passed by reference. One pair mirrors itself: a
 * map point is packed into an argument record and read back from it under the same three names.
 */
#include "app/views/throne/ThroneParts.h"

#include <algorithm>

#include "app/constant/whole/Throne.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/ui/ImageView.h"

namespace varo::throneparts {

const char* titleKey(int64_t throneID) {
    namespace th = WholeDefine::Thorne;
    // There is no failure result: an id that matches none of the four barracks falls to the
    // default and gets the throne's key.
    switch (throneID) {
        case th::EastBarrack:
            return "throne_barrack_east_title";
        case th::WestBarrack:
            return "throne_barrack_west_title";
        case th::SouthBarrack:
            return "throne_barrack_south_title";
        case th::NorthBarrack:
            return "throne_barrack_north_title";
        default:
            return "starfield_name";
    }
}

std::string mailTitle(int64_t mailsLeft) { return i18nText("btn_starmail") + " (" + std::to_string(mailsLeft) + ")"; }

void drawHeraldry(plat::ui::ImageView& badge, plat::ui::ImageView& flag, int64_t badgeID, int64_t flagID,
                  bool hideWithout) {
    if (badgeID > 0 && flagID > 0) {
        const AllianceLogic::Badge b = AllianceLogic::badgeOf(flagID, badgeID);
        badge.setVisible(true);
        badge.loadTexture("#" + b.badgeFrame);
        flag.loadTexture("#" + b.flagFrame);
        flag.setVisible(badgeID <= AllianceLogic::kBadgeInternal);
        return;
    }
    // With an id missing and `hideWithout` false nothing is touched, so a badge drawn earlier
    // stays on view.
    if (hideWithout) {
        badge.setVisible(false);
        flag.setVisible(false);
    }
}

std::shared_ptr<plat::Node> noticeList(const std::string& text, plat::Size size, float textWidth) {
    factory::ListParams p;
    p.viewRect = plat::Rect(0, 0, size.width, size.height);
    auto list = factory::newListView(p);
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto label = WindowParts::label(text, 20, plat::Color{255, 255, 255, 255},
                                    arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {textWidth, 0});
    label->setName("lab_notice");
    auto row = factory::newNode();
    // The row takes its height from the label after wrapping, so the label has to be built first;
    // the list scrolls by this height.
    row->setContentSize({size.width, label->getContentSize().height});
    label->setPosition(size.width / 2, row->getContentSize().height / 2);
    row->addChild(label);
    list->insertCustomItem(row);
    list->reload();
    return list;
}

plat::Record pointArgs(const MapPoint& point) { return {{"kingdom", point.kingdom}, {"x", point.x}, {"y", point.y}}; }

MapPoint pointOfArgs(const plat::Record& args) {
    // Anything but an object gives a default MapPoint, and a field that is absent reads as 0.
    if (!args.is_object()) return {};
    return {plat::field<int64_t>(args, "kingdom", 0), plat::field<int64_t>(args, "x", 0),
            plat::field<int64_t>(args, "y", 0)};
}

void noAllianceTip() {
    ScreenRegistry::global().open(VARO_SCREEN("WindowWithALabel"), {{"title", i18nText("tip_default_title")},
                                                                    {"content", i18nText("tip_no_alliance_join")}});
}

float growWithText(plat::Node& layout, plat::Node& background, const plat::Node& text, float room,
                   const std::vector<plat::Node*>& above, plat::Size least) {
    // Text of height 120 in a room of 80 gives 40; shorter text gives 0, never a shrink. The
    // growth is measured against `room`, not against earlier growth, so a second call on the same
    // window would add it again.
    const float growth = std::max(0.f, text.getContentSize().height - room);
    for (plat::Node* node : above)
        if (node) node->setPosition(node->getPositionX(), node->getPositionY() + growth);
    // The background keeps its bottom edge and its horizontal centre.
    const plat::Size was = background.getContentSize();
    const plat::Size now{std::max(was.width, least.width), std::max(was.height + growth, least.height)};
    const plat::Vec2 anchor = background.getAnchorPoint();
    background.setContentSize(now);
    // A position names the anchor point, so a larger size spreads to both sides of it. With anchor
    // 0.5 and a height going from 200 to 240, the move up by 20 leaves the bottom edge where it
    // was.
    background.setPosition(background.getPositionX() + (anchor.x - 0.5f) * (now.width - was.width),
                           background.getPositionY() + anchor.y * (now.height - was.height));
    const plat::Size frame = layout.getContentSize();
    layout.setContentSize({std::max(frame.width, now.width), std::max(frame.height + growth, now.height)});
    return growth;
}

}  // namespace varo::throneparts
