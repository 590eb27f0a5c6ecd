/*
 * Draws one board message as a row: badge, author line, text and age, mirrored for Arabic. The
 * message is fixed at creation, but the author's data comes from a shared player cache, so that
 * part is filled when the data is at hand and again when the cache reports a change for this
 * author. A tap hands the message to the listener the owner has set.
 */
#include "app/views/alliance/AllianceReviewCell.h"

#include "app/Mgr.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"

namespace varo {

std::shared_ptr<AllianceReviewCell> AllianceReviewCell::create(const Message& message) {
    return plat::makeNode<AllianceReviewCell>(message);
}

void AllianceReviewCell::init(const Message& message) {
    message_ = message;
    setName("AllianceReviewCell");
    setContentSize({kWidth, kHeight});
    const bool arab = functionCommon::isArabLanguageVersion();
    auto panel = plat::ui::Layout::create();
    panel->setName("panel_data");
    panel->setContentSize({kWidth, kHeight});
    panel_ = panel.get();
    addChild(panel);
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth, kHeight - 8});
    bg->setPosition(kWidth / 2, kHeight / 2);
    panel->addChild(bg, -1);
    auto badge = plat::Node::create();
    badge->setName("panel_badge");
    badge->setContentSize({150, 150});
    badge->setScale(0.8f);
    // The badge panel is 150 wide at scale 0.8, so it takes up 120 points. Mirrored it starts at
    // 620 - 140 = 480 and ends at 600, the same 20 points from the edge as on the other side.
    badge->setPosition(arab ? kWidth - 140 : 20, (kHeight - 120) / 2);
    badge_ = badge.get();
    panel->addChild(badge);
    const float textX = arab ? kWidth - 160 : 160;
    auto label = [&](const std::string& name, float size, plat::Color color, plat::Size dimensions) {
        factory::LabelParams lp;
        lp.size = size;
        lp.color = color;
        lp.dimensions = dimensions;
        lp.align = arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
        auto l = factory::newLabel(lp);
        l->setName(name);
        // Anchored at the top, so a longer text grows downwards from a fixed upper edge, and at
        // the side from which the language is read.
        l->setAnchorPoint({arab ? 1.f : 0.f, 1});
        panel->addChild(l);
        return l.get();
    };
    name_ = label("lab_name", 24, {255, 214, 102}, {});
    name_->setPosition(textX, kHeight - 14);
    // The text stands 25 points below the name.
    text_ = label("lab_message", 22, {255, 255, 255}, {kTextWidth, 0});
    text_->setPosition(textX, kHeight - 14 - 25 - 10);
    days_ = label("lab_days", 18, {180, 180, 180}, {});
    days_->setAnchorPoint({arab ? 0.f : 1.f, 0});
    days_->setPosition(arab ? 20 : kWidth - 20, 12);
    functionCommon::registerWidgetTouchEventListener(
        panel_, plat::weakly(this, [](AllianceReviewCell& self, plat::ui::Widget&) { self.discussWindow(); }));
    refreshView();
    // Each row hears the changes of all players, so the id is compared before anything is redrawn.
    handlePlayer_ = mgr<OtherMgr>().addModuleEventListener([this](const OtherMgr::PlayerChanged& e) {
        if (e.PlayerID == message_.playerID) refreshPlayerInfo(message_.playerID);
    });
}

void AllianceReviewCell::refreshView() {
    text_->setString(message_.content);
    // The height is known only once the text is set. A wrapped text 170 high exceeds 158 and goes
    // from size 22 to 18; one of exactly 158 keeps its size.
    if (text_->getContentSize().height > kTallText) text_->setSystemFontSize(kTallFontSize);
    days_->setString(functionCommon::convertTimeToTimeBeforeString(double(message_.interval)));
    refreshPlayerInfo(message_.playerID);
}

void AllianceReviewCell::refreshPlayerInfo(int64_t pid) {
    // Not cached yet: the line stays until the cache reports the author.
    auto player = mgr<OtherMgr>().GetPlayerData(pid);
    if (!player) return;
    // Tag "ABC" and name "Brannoc" give "(ABC)Brannoc"; without a tag the name stands alone.
    name_->setString(player->allianceTay.empty() ? player->playerName
                                                 : "(" + player->allianceTay + ")" + player->playerName);
    // This can run many times for one row. Clearing first keeps badges from piling up and removes
    // the old one when the author no longer has an alliance.
    badge_->removeAllChildren();
    if (player->aid != 0) {
        auto image = AllianceLogic::getAllianceBadgeImage(player->AllHeraldryBottom, player->AllHeraldryTop);
        if (image.layer) {
            // The centre of the 150 by 150 panel, in its own unscaled coordinates.
            image.layer->setPosition(75, 75);
            badge_->addChild(image.layer);
        }
    }
}

void AllianceReviewCell::discussWindow() {
    // Calling an empty std::function would throw, so a row without a listener ignores the tap.
    if (details_) details_(message_);
}

void AllianceReviewCell::onCleanup() {
    // The listener holds a bare pointer to this row, so it must end before the row does.
    handlePlayer_.cancel();
    plat::Node::onCleanup();
}

}  // namespace varo
