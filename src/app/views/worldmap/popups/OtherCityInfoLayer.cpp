/*
 * Shows another player's city in one of two layouts, depending on whether its holder is a friend
 * of the player. init decides that first, then wires the buttons common to both variants, and the
 * friend variant returns before the enemy buttons are touched. holderID_ and city_ are kept for
 * handlers that run later. btnHelp and btnSave check a building or a capacity before opening their
 * screen, and btnTax asks for confirmation first.
 */
#include "app/views/worldmap/popups/OtherCityInfoLayer.h"

#include "app/Mgr.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/window/WindowNewStyleTip.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/BlockData.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/worldmap/popups/TilePopupRules.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIButton.h"

#include "platform/core/WeakCallback.h"

namespace varo {

std::shared_ptr<OtherCityInfoLayer> OtherCityInfoLayer::create(const BlockRow& row) {
    return plat::makeNode<OtherCityInfoLayer>(plat::beforeInit([](OtherCityInfoLayer& layer) { layer.initWindow(); }),
                                              row);
}

void OtherCityInfoLayer::init(const BlockRow& row) {
    // setUp needs the layout's name, and the layout depends on the holder, whom block_ cannot give
    // before setUp has run. A temporary block over the same row breaks the circle.
    BlockData probe(row, countdown_);
    const auto [holderID, holder] = probe.GetBlongPlayer();
    holderID_ = holderID;
    // Alliance 0 stands for a holder without an alliance record as well as for one not known yet.
    const int64_t holderAid = holder ? holder->aid : 0;
    friend_ = tilepopup::isFriend(holderAid);
    setUp(row, friend_ ? kFriendLayout : kEnemyLayout);
    // city_ may be null. The title is then empty and the holder lines take the point from the row.
    city_ = block_->GetCityData().second;
    setTitle(city_ ? city_->cityName : std::string());
    showCityPicture(city_.get());
    fillHolderLines(holder.get(), city_ ? city_->point : row.point);
    // These two buttons change sides without being turned over: in a parent 600 wide, a button at
    // x 100 moves to 500. The height stays.
    if (functionCommon::isArabLanguageVersion())
        for (const char* name : {"btn_data", "btn_collect"})
            if (auto* b = button(name); b && b->getParent())
                b->setPosition(b->getParent()->getContentSize().width - b->getPositionX(), b->getPositionY());
    // An unknown holder is passed as nullopt, so that a missing kingdom is not mistaken for a
    // kingdom number.
    const bool king = tilepopup::kingsRights(holder ? std::optional(holder->kingdom) : std::nullopt);
    showButton("btn_appoint", king);
    if (auto* b = button("btn_appoint")) b->setButtonLabelString(i18nText("appointment_str"));
    hook("btn_data", [this] {
        openPlayerInfo(holderID_);
        closeWindow();
    });
    hook("btn_collect", [this] {
        openBookmark();
        closeWindow();
    });
    hook("btn_appoint", [this] {
        ScreenRegistry::global().open(VARO_SCREEN("TitleListController"), {{"playerID", holderID_}});
        closeWindow();
    });
    if (friend_) {
        setText("lab_help", i18nText("btn_title_res_help"));
        setText("lab_save", i18nText("btn_title_save"));
        hook("btn_help", [this] { btnHelp(); });
        hook("btn_save", [this] { btnSave(); });
        // The friend layout is complete here; the button names below belong to the enemy variant.
        return;
    }
    const struct {
        const char* name;
        const char* label;
    } labels[] = {{"btn_detect", "btn_title_detect"},
                  {"btn_assembly", "btn_title_assembly"},
                  {"btn_attack", "btn_title_attack"},
                  {"btn_invite", "chat_info_invite"},
                  {"btn_tax", "tax_title_str"}};
    for (const auto& l : labels)
        if (auto* b = button(l.name)) b->setButtonLabelString(i18nText(l.label));
    enableButton("btn_assembly", tilepopup::rallyEnabled());
    enableButton("btn_invite", tilepopup::inviteEnabled(holderAid));
    showButton("btn_tax", king);
    // Copied for the handlers, which run long after the row reference has ended.
    const MapPoint point = row.point;
    hook("btn_detect", [this, point] {
        // Unlike the pop-up of a camp, this one closes once scouting has been opened.
        openScouting(point);
        closeWindow();
    });
    hook("btn_assembly", [this, point] {
        // The button's state dates from the opening, so the rule is asked again at the press; a
        // refusal leaves the window open.
        if (!tilepopup::rallyEnabled()) return;
        ScreenRegistry::global().open(VARO_SCREEN("AllianceDeclareWindow"), {{"point", pointRecord(point)}});
        closeWindow();
    });
    hook("btn_attack", [this, point] {
        marchOn(point, true);
        closeWindow();
    });
    hook("btn_invite", [this, holderAid] {
        // The rule runs again at the press, with the alliance the holder had when the window
        // opened.
        if (!tilepopup::inviteEnabled(holderAid)) return;
        mgr<AllianceBaseMgr>().InviteSomeOne(holderID_);
        closeWindow();
    });
    // No closeWindow here, as btnTax does it.
    hook("btn_tax", [this] { btnTax(); });
}

// Resource aid needs a market above level 0 in the player's current city. Having no current city
// counts as having no market, and either way the window closes at the end.
void OtherCityInfoLayer::btnHelp() {
    auto* city = mgr<CityMgr>().GetCurrentCityItem();
    if (city && city->GetBuildingLevel(kMarket).first > 0) {
        plat::Record args = {{"playerID", holderID_}};
        // The city's ID is added when the city is known; otherwise the market screen gets just the
        // player's ID.
        if (city_) args["cityID"] = {{"ObjectID", city_->cityID.ObjectID}, {"PrivateID", city_->cityID.PrivateID}};
        ScreenRegistry::global().open(VARO_SCREEN("MarketHelpController"), args);
    } else {
        functionCommon::noBuildPopWindow(kMarket);
    }
    closeWindow();
}

void OtherCityInfoLayer::btnSave() {
    // The city is looked up again instead of using city_, so the capacity is the one held now and
    // not the one from the opening. Missing data and a capacity of 0 lead to the same tip.
    const auto again = mgr<OtherMgr>().GetCityData(holderID_, block_->data().cityID);
    if (again && again->embassyCapacity > 0) {
        ScreenRegistry::global().open(
            VARO_SCREEN("SupportController"),
            {{"mType", BattleQueue_Cate::BattleQueue_Help},
             {"playerID", holderID_},
             {"cityID", {{"ObjectID", again->cityID.ObjectID}, {"PrivateID", again->cityID.PrivateID}}},
             {"point", pointRecord(again->point)}});
    } else {
        ScreenRegistry::global().open(VARO_SCREEN("SimpleTipWindow"),
                                      {{"content", i18nText("tip_embassy_capacity_not_enough")}});
    }
    closeWindow();
}

// Sends nothing itself. It puts up a confirmation window whose callback makes the tax request, and
// then closes this pop-up.
void OtherCityInfoLayer::btnTax() {
    WindowNewStyleTip::Param param;
    param.WindowType = WindowNewStyleTip::SHOW_SELECT_CHECK_WITH_ERROR;
    param.titleText = i18nText("tax_title_str");
    param.textContent = i18nText("tax_content_str");
    // The holder's ID is copied into the callback instead of capturing this, because this pop-up
    // closes at once and may be gone when the player confirms.
    param.callback = [holder = holderID_] { mgr<WorldMapMgr>().ReqThroneWarTax(holder); };
    param.eventBindList = {std::string(WorldMapMgr::TaxBackRefresh::name)};
    functionCommon::addWidgetToCurWindow(WindowNewStyleTip::create(std::move(param)), kZOrder);
    closeWindow();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    OtherCityInfoLayer::kName, ScreenKind::Window,
    [](const plat::Record& args) {
        auto layer = OtherCityInfoLayer::create(TilePopup::rowAt(args));
        layer->own(TilePopup::reopenWhenCached(
            OtherCityInfoLayer::kName, args,
            plat::weakly(layer.get(), [](OtherCityInfoLayer& self) { self.closeWindow(); })));
        return layer;
    },
    ScreenOptions().demo(R"({"kingdom": 2, "x": 104, "y": 97})").z(TilePopup::kZOrder)};
}  // namespace

}  // namespace varo
