/*
 * Builds one ranking row and fills it for either a player or an alliance. `init` makes all the
 * child nodes once; `resetData` then stores a new param and rewrites texts, pictures, visibility
 * and places, so a table can use the same row again for other data. The taps read the stored
 * `param_`, so they act on the data last set. Positions are written for a left-to-right row and
 * pass through `rowX` and `rowAnchor`, which mirror them for Arabic.
 */
#include "app/views/rank/RankDetailCell.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/AllianceLT.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/images/SizedImage.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/DrawNode.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Label.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
// The side of the box the arrow to a player's city fits in.
constexpr float kArrowBox = 44;
// Where the name and the kingdom below it start, before mirroring.
constexpr float kNameX = 180;
const plat::Color kYellow{255, 214, 102};
const plat::Color kRankGrey{190, 190, 190};

// A medal of the ranking sheet or a file; none when neither is there.
std::optional<std::string> medalImage(int64_t rank) {
    // The sheet is tried first, and its frames are named with a leading `#`; a plain file comes
    // second. With no result the caller shows the rank as a number.
    auto name = rank::medalOf(rank);
    if (!name) return std::nullopt;
    if (plat::SpriteFrameCache::shared().getSpriteFrameByName(*name)) return "#" + *name;
    if (plat::FileUtils::shared().isFileExist(*name)) return *name;
    return std::nullopt;
}

int64_t ownKingdom() { return mgr<PlayerMgr>().GetKingdom(); }

// The row reads from the right in the Arabic version: every x of the
// left-to-right row mirrored across the row, every anchor with it.
float rowX(float x) { return functionCommon::isArabLanguageVersion() ? RankDetailCell::kWidth - x : x; }
// With a row 620 wide, an x of 180 becomes 440 and an anchor of 0 becomes 1: text that grew
// rightward from 180 now grows leftward from 440. A centred anchor of 0.5 stays as it is.
float rowAnchor(float a) { return functionCommon::isArabLanguageVersion() ? 1 - a : a; }

// The parent keeps the label alive; the returned pointer is only good as long as the label stays
// its child.
plat::Label* addLabel(plat::Node& parent, float size, plat::Color color, float x, float y, float anchorX = 0) {
    auto label = factory::newLabel("", size, color);
    label->setAnchorPoint({rowAnchor(anchorX), 0.5f});
    label->setPosition(rowX(x), y);
    parent.addChild(label);
    return label.get();
}
}  // namespace

std::shared_ptr<RankDetailCell> RankDetailCell::create(const rank::RowParam& param) {
    auto cell = plat::makeNode<RankDetailCell>();
    // The data can go in only after `init` has made the children, since `initData` writes to them
    // without null checks.
    cell->resetData(param);
    return cell;
}

void RankDetailCell::init() {
    setName("RankDetailCell");
    setContentSize({kWidth, rank::kRowHeight});
    // The background is 6 lower than the row, which leaves a gap between neighbouring rows.
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth, rank::kRowHeight - 6});
    bg->setPosition(kWidth / 2, rank::kRowHeight / 2);
    addChild(bg, -1);

    auto medal = plat::ui::ImageView::create();
    medal->setPosition(rowX(50), rank::kRowHeight / 2);
    medal_ = medal.get();
    addChild(medal);
    // The number stands at the same place as the medal; `initData` shows one of the two.
    rank_ = addLabel(*this, 30, kYellow, 50, rank::kRowHeight / 2, 0.5f);

    auto avatar = plat::ui::ImageView::create();
    avatar->setPosition(rowX(130), rank::kRowHeight / 2);
    avatar_ = avatar.get();
    addChild(avatar);
    auto badge = plat::ui::ImageView::create();
    badge->setPosition(rowX(130), rank::kRowHeight / 2);
    badge_ = badge.get();
    addChild(badge, 1);

    auto name = plat::ui::Text::create("", {}, 24);
    name->setAnchorPoint({rowAnchor(0), 0.5f});
    name->setPosition(rowX(kNameX), 72);
    name->setTouchEnabled(true);
    name->setSwallowTouches(false);
    name->addClickEventListener(
        plat::weakly(this, [](RankDetailCell& self, plat::ui::Widget&) { self.infoCallBack(); }));
    name_ = name.get();
    addChild(name);
    auto line = plat::DrawNode::create();
    line_ = line.get();
    addChild(line);
    extra_ = addLabel(*this, 22, kRankGrey, kNameX, 72);
    kingdom_ = addLabel(*this, 20, kRankGrey, kNameX, 40);
    position_ = addLabel(*this, 20, kRankGrey, kNameX + 150, 40);
    value_ = addLabel(*this, 24, plat::colors::White, 520, rank::kRowHeight / 2, 0.5f);

    auto arrow = plat::ui::Button::create("btn_arrow_right.png");
    // The arrow is scaled whole into its 44-point box: nine-sliced to that
    // box, its picture (70 by 90) left only a thin bar of its edges.
    const plat::Size natural = arrow->getContentSize();
    // The smaller ratio keeps the whole picture in the box: for 70 by 90 the ratios are about 0.63
    // and 0.49, so 0.49 is taken and the arrow becomes about 34 by 44. A picture without a size
    // keeps scale 1, which avoids dividing by zero.
    const float fit =
        natural.width > 0 && natural.height > 0 ? std::min(kArrowBox / natural.width, kArrowBox / natural.height) : 1.f;
    arrow->setScale(fit);
    arrow->setPosition(rowX(595), rank::kRowHeight / 2);
    // It points toward the row's end, the reading direction's.
    if (functionCommon::isArabLanguageVersion()) arrow->setScaleX(-fit);
    arrow->setSwallowTouches(false);
    arrow->addClickEventListener(
        plat::weakly(this, [](RankDetailCell& self, plat::ui::Widget&) { self.arrowCallBack(); }));
    arrow_ = arrow.get();
    addChild(arrow);
}

// Only stores the data and the row's kind. The nodes keep showing the former data until `initData`
// runs.
void RankDetailCell::setCellValue(const rank::RowParam& param) {
    param_ = param;
    alliance_ = rank::isAllianceList(param.rType);
}

void RankDetailCell::resetData(const rank::RowParam& param) {
    setCellValue(param);
    initData();
}

// A reused row may have shown the other kind before, so each branch must undo what the other
// leaves behind: the alliance branch empties the position and hides the arrow, the player branch
// hides the badge and sets the avatar back to full scale. A property newly changed in one branch
// needs its counterpart in the other.
void RankDetailCell::initData() {
    const rank::RowParam& p = param_;
    const bool arabic = functionCommon::isArabLanguageVersion();
    if (alliance_) {
        // The two heraldry values become a flag, drawn in the avatar's node, and a badge above it.
        // When the badge stands alone the flag is hidden, and both take the same scale.
        const rank::Heraldry h = rank::heraldryOf(p.allHeraldryBottom, p.allHeraldryTop);
        showSizedImage(*avatar_, std::to_string(h.flag) + ".png", {80, 80});
        avatar_->setVisible(!h.badgeAlone);
        avatar_->setScale(h.scale);
        showSizedImage(*badge_, std::to_string(h.badge) + ".png", {80, 80});
        badge_->setVisible(true);
        badge_->setScale(h.scale);
        position_->setString("");
        arrow_->setVisible(false);
        name_->setString("(" + p.allianceTag + ")" + p.name);
        // The member limit follows from the alliance's technology level. With 37 members and a
        // limit of 50 the label reads (37/50).
        const auto limit = static_cast<int64_t>(AllianceLT::GetAllianceMembeCount(p.allianceTechnologyLv));
        extra_->setString("(" + std::to_string(p.allianceHeadCount) + "/" + std::to_string(limit) + ")");
    } else {
        showSizedImage(*avatar_, PlayerLT::GetIcon(p.headImage), {70, 70});
        avatar_->setVisible(true);
        avatar_->setScale(1);
        badge_->setVisible(false);
        position_->setString("X:" + std::to_string(p.cityX) + " Y:" + std::to_string(p.cityy));
        name_->setString(p.name);
        // A player without an alliance gets an empty text rather than a pair of empty brackets.
        extra_->setString(p.allianceTag.empty() ? std::string() : "(" + p.allianceTag + ")");
        const int64_t own = ownKingdom();
        // Position and arrow have separate rules: both depend on the kind of list, the row's
        // kingdom and the player's own, but the arrow also on whether the player is king.
        position_->setVisible(rank::showsPosition(p.rType, p.kingdom, own));
        const bool king = mgr<BuffMgr>().isKing();
        arrow_->setVisible(rank::showsArrow(p.rType, p.kingdom, own, king));
    }
    // The extra label follows the name: after its end, read from the right
    // in Arabic (left of it in the mirrored row).
    const float nameWidth = name_->getContentSize().width;
    // A name 100 wide puts the label's left edge at 180 + 100 + 6 = 286; in the mirrored row its
    // right edge goes to 440 - 100 - 6 = 334. The width must be that of the new name, so this
    // comes after the name is set.
    if (arabic) {
        extra_->setAnchorPoint({1, 0.5f});
        extra_->setPosition(rowX(kNameX) - nameWidth - 6, 72);
    } else {
        extra_->setAnchorPoint({0, 0.5f});
        extra_->setPosition(kNameX + nameWidth + 6, 72);
    }
    kingdom_->setString(p.kingdomName);
    // Without the medal art the first three show their numbers too.
    if (auto medal = medalImage(p.rank)) {
        medal_->loadTexture(*medal);
        medal_->setScale(0.8f);
        medal_->setVisible(true);
        rank_->setVisible(false);
    } else {
        medal_->setVisible(false);
        rank_->setString(std::to_string(p.rank));
        rank_->setVisible(true);
    }
    value_->setString(rank::scoreText(p.rType, p.power));
    // Comes after the name is set, because the line takes its length from the name's width.
    reDrawLine();
}

// Underlines the name. The former line is cleared first, or it would remain under a shorter name.
// The left end is worked out from the anchor, so both directions fit: a name 100 wide gives 180 to
// 280 with anchor 0 at 180, and 340 to 440 with anchor 1 at 440.
void RankDetailCell::reDrawLine() {
    line_->clear();
    const float width = name_->getContentSize().width;
    const float left = name_->getPositionX() - name_->getAnchorPoint().x * width;
    line_->drawLine({left, 58}, {left + width, 58}, plat::Color{255, 255, 255}, 1);
}

// The kingdom rule is checked at the tap, for both kinds of row, so a name may be shown without
// opening a card.
void RankDetailCell::infoCallBack() {
    const rank::RowParam& p = param_;
    if (!rank::nameTapOpens(p.kingdom, ownKingdom())) return;
    if (alliance_)
        ScreenRegistry::global().open(VARO_SCREEN("AllianceInfoWindow"), {{"id", p.id},
                                                                          {"isAutoJoin", p.isAutoJoin},
                                                                          {"allianceHeadCount", p.allianceHeadCount},
                                                                          {"allianceName", p.allianceTag}});
    else
        ScreenRegistry::global().open(VARO_SCREEN("PlayerInfoWindow"), {{"oplayerID", p.id}, {"oplayeName", p.name}});
}

// An alliance row has no city to go to, and a player's coordinates must pass `canGoTo` first. The
// row's kingdom goes along with them, so the target may lie in another kingdom.
void RankDetailCell::arrowCallBack() {
    if (alliance_ || !rank::canGoTo(param_.cityX, param_.cityy)) return;
    if (auto stack = gNavigationController())
        stack->gotoWorldMapPos(MapPoint{param_.kingdom, param_.cityX, param_.cityy});
}

}  // namespace varo
