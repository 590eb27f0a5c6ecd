/*
 * Shows the bookmark window for one tile and sends what the player makes of it. init() fills the
 * layout and puts the proposed remark in the edit box; btnCollect() passes the box's text through
 * remarkToSend() and closes. Of the row only the point is kept, as the rest serves just to propose
 * the remark while the window is built.
 */
#include "app/views/worldmap/position/WordldPositionCollect.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Text.h"
#include "app/views/worldmap/popups/TilePopup.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Text.h"

namespace varo {

namespace mc = WholeDefine::MapBlockCate;

std::shared_ptr<WordldPositionCollect> WordldPositionCollect::create(const BlockRow& row) {
    return plat::makeNode<WordldPositionCollect>(
        plat::beforeInit([](WordldPositionCollect& window) { window.initWindow(); }), row);
}

// The text comes from the translations, the description table or the data held on the city or
// player, depending on the kind. A kind not listed, or a city or player that is not found,
// proposes an empty remark.
std::string WordldPositionCollect::defaultRemark(const BlockRow& row) {
    auto& others = mgr<OtherMgr>();
    switch (row.cate) {
        case mc::Block_Ldle:
            return i18nText("worldmap_idle_block");
        case mc::Block_Resources:
        case mc::Block_Monster:
            return DescriptionLT::GetName(row.blockID);
        case mc::Block_City: {
            const auto city = others.GetCityData(row.playerID, row.cityID);
            return city ? city->cityName : std::string();
        }
        case mc::Block_BeStationed: {
            // An ID of 0 or less names no player and is not looked up.
            const auto player = row.playerID > 0 ? others.GetPlayerDataNotRequest(row.playerID) : nullptr;
            return player ? player->playerName : std::string();
        }
        case mc::Block_Fortress:
            return i18nText("fortress");
        default:
            return {};
    }
}

// A remark of blanks alone becomes empty. Only the six ASCII blanks listed are trimmed, and those
// inside the text stay.
std::string WordldPositionCollect::remarkToSend(std::string_view typed) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const size_t first = typed.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // Cannot fail, since a non-blank was found above. For " ab " first is 1 and last is 2, which
    // gives a length of 2.
    const size_t last = typed.find_last_not_of(blanks);
    const std::string_view trimmed = typed.substr(first, last - first + 1);
    // The limit is tested on the trimmed text, so blanks at the ends don't use it up. It goes by
    // calcCharCount() because size() would count bytes, several for one non-ASCII character.
    if (functionCommon::calcCharCount(trimmed) <= kRemarkMax) return std::string(trimmed);
    return functionCommon::utf8sub(trimmed, 1, kRemarkMax);
}

void WordldPositionCollect::init(const BlockRow& row) {
    setName(kName);
    point_ = row.point;
    setContentSize(plat::Director::shared().getWinSize());
    auto* body = addCentredLayout(kLayout, widgets_);
    // Without the layout the window has no box, title or buttons.
    if (!body) return;
    setTitle(i18nText("collect_position"));
    widgets_.require<plat::ui::Text>("lab_pos").setString(
        i18nText("postion_fromat", {{"x", point_.x}, {"y", point_.y}}));
    auto* remark = widgets_.get<plat::ui::Text>("lab_remark");
    if (remark) remark->setString(i18nText("str_remrak"));
    if (auto* holder = widgets_.get<plat::ui::Widget>("panel_remark")) {
        box_ = plat::ui::EditBox::create({360, 40}, "bg_level.png");
        box_->setName("edit_remark");
        box_->setFontSize(22);
        box_->setPlaceHolder(i18nText("mail_send_content"));
        // The proposal is real text and not the placeholder, so it is what gets sent if the player
        // changes nothing.
        box_->setText(defaultRemark(row));
        box_->setAnchorPoint({0, 0.5f});
        box_->setPosition(0, holder->getContentSize().height / 2);
        holder->addChild(box_);
        if (functionCommon::isArabLanguageVersion() && remark && holder->getParent()) {
            // One right-to-left row: the label at the right, the box before it.
            const float width = holder->getParent()->getContentSize().width;
            remark->setAnchorPoint({1, 0.5f});
            // Must come before the box is placed, which reads the label's new position. In a row
            // 500 wide, a label at 40 moves to 460; if it is 80 wide, the box starts at 460 - 80 -
            // 10 - 360 = 10, where 10 is the gap and 360 the box's width.
            remark->setPosition(width - remark->getPositionX(), remark->getPositionY());
            holder->setPosition(remark->getPositionX() - remark->getContentSize().width - 10 - 360,
                                holder->getPositionY());
        }
    }
    if (auto* b = widgets_.get<UIButton>("btn_collect")) {
        b->setButtonLabelString(i18nText("str_collect"));
        b->onButtonClicked(plat::weakly(this, [](WordldPositionCollect& self, ButtonEvent&) { self.btnCollect(); }));
    }
    widgets_.require<UIButton>("btn_close")
        .onButtonClicked(plat::weakly(this, [](WordldPositionCollect& self, ButtonEvent&) { self.closeWindow(); }));
}

void WordldPositionCollect::btnCollect() {
    // The window closes without waiting for the answer. If the layout had no remark panel there is
    // no box, and an empty remark is sent.
    mgr<PlayerMgr>().RequestSetCollect(point_.x, point_.y, remarkToSend(box_ ? box_->getText() : std::string()));
    closeWindow();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    WordldPositionCollect::kName, ScreenKind::Window,
    [](const plat::Record& args) { return WordldPositionCollect::create(TilePopup::rowAt(args)); },
    ScreenOptions().demo(R"({"kingdom": 2, "x": 102, "y": 103})").z(WordldPositionCollect::kZOrder)};
}  // namespace

}  // namespace varo
