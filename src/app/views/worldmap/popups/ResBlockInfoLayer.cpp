/*
 * Shows a resource tile and keeps the window up to date while it is open. init does the lasting
 * work once: fixed texts, mirroring, button handlers and the subscription to tile changes.
 * drawState redraws whatever depends on the tile's state and runs again through onTileChanged.
 * While the look calls for a progress bar, a timer runs tick each second to renew the amounts and
 * the time left. btnAttack goes by the state_ that the last drawState stored.
 */
#include "app/views/worldmap/popups/ResBlockInfoLayer.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/bars/LoadingBarResCollect.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/BlockData.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/UIButton.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

#include "platform/core/WeakCallback.h"

namespace varo {

std::shared_ptr<ResBlockInfoLayer> ResBlockInfoLayer::create(const BlockRow& row) {
    return plat::makeNode<ResBlockInfoLayer>(plat::beforeInit([](ResBlockInfoLayer& layer) { layer.initWindow(); }),
                                             row);
}

void ResBlockInfoLayer::init(const BlockRow& row) {
    setUp(row, kLayout);
    setTitle(DescriptionLT::GetName(row.blockID));
    for (auto [name, key] : {std::pair{"lab_desc_up", "worldmap_res_desc1"}, {"lab_desc_down", "worldmap_res_desc2"}})
        if (auto* t = widgets_.get<plat::ui::Text>(name)) {
            t->setTextAreaSize({kTextWidth, 0});
            t->setString(i18nText(key));
        }
    setText("lab_owner", i18nText("worldmap_owner_lab"));
    // The layout's colour has to be saved before the first drawState, which may paint the name
    // white; later draws return to it from here.
    nameColour_ = widgets_.require<plat::ui::Text>("lab_owner_name").getTextColor();
    setText("lab_attack", i18nText("btn_title_attack"));
    setText("lab_scout", i18nText("btn_title_detect"));
    setText("lab_enemy_info", i18nText("btn_title_info"));
    // The layout ships no right-to-left file: in Arabic the texts start at
    // the right, as the resource row and the bar do; the owner's caption at
    // the right, the name from it, its info button at the left; the buttons
    // turned over.
    functionCommon::setAraVersionbPosition(
        widgets_, {"btn_res_info", "btn_attack", "btn_scout", "btn_player_info", "btn_collect"},
        {"lab_desc_up", "lab_desc_down", "lab_remain_title", "lab_owner", "lab_owner_name"});
    // The attack (or "Back to Base") button's icon at its caption's right.
    for (const char* part : {"img_attack", "lab_attack"})
        if (auto* n = widgets_.get(part)) functionCommon::mirrorAcrossMiddleForArabic(*n);
    // The handlers read block_ and state_ at the press, so they follow a tile that changed after
    // the window opened.
    hook("btn_attack", [this] { btnAttack(); });
    hook("btn_scout", [this] {
        openScouting(block_->GetPoint());
        closeWindow();
    });
    hook("btn_player_info", [this] {
        openPlayerInfo(block_->data().playerID);
        closeWindow();
    });
    hook("btn_res_info", [] {
        ScreenRegistry::global().open(VARO_SCREEN("WindowWithALabel"), {{"title", i18nText("block_info_title")},
                                                                        {"content", i18nText("block_info_content")}});
    });
    hook("btn_collect", [this] {
        openBookmark();
        closeWindow();
    });
    // The event is raised for other tiles too; x and y pick out the one shown.
    changes_ = mgr<WorldMapMgr>().addModuleEventListener([this](const WorldMapMgr::BlockChanged& e) {
        if (e.point.x == block_->GetPoint().x && e.point.y == block_->GetPoint().y) onTileChanged();
    });
    drawState();
}

// Takes the tile's new data from the cache and redraws the window with it.
void ResBlockInfoLayer::onTileChanged() {
    auto fresh = mgr<WorldMapMgr>().GetPointData(block_->GetPoint());
    // A tile that left the cache keeps what it showed.
    if (!fresh) return;
    // This destroys the former block, so no reference into its row may be kept across the call.
    // drawState fetches its own afterwards.
    block_ = std::make_unique<BlockData>(fresh->data(), countdown_);
    drawState();
}

// Can run any number of times. It first takes down the timer and the bar of the previous state, so
// that a tile no longer gathered keeps neither and repeated draws do not pile up bars.
void ResBlockInfoLayer::drawState() {
    timer_.cancel();
    if (bar_) {
        bar_->removeFromParent();
        bar_.reset();
    }
    const BlockRow& row = block_->data();
    // 0 means that nobody gathers; a player record is looked up for a positive ID alone.
    const int64_t gatherer = row.gatherData ? row.gatherData->armyInfo.playerID : 0;
    auto& others = mgr<OtherMgr>();
    const auto gathererRecord = gatherer > 0 ? others.GetPlayerData(gatherer) : nullptr;
    // A gatherer whose record is not at hand is classed with alliance 0.
    state_ = tilepopup::gatheringOf(gatherer, gathererRecord ? gathererRecord->aid : 0);
    const tilepopup::GatherLook look = tilepopup::gatherLook(state_);

    const auto [resource, left] = row.lastResource;
    setText("lab_res_name", i18nText("worldmap_res_num", {{"res", DescriptionLT::GetName(resource)}}));
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_res"))
        if (auto picture = DescriptionLT::GetIcon(resource)) icon->loadTexture("#" + *picture);
    // The amount as the row has it. If there is a bar, tick overwrites it below with what is left
    // after the gathering so far.
    setText("lab_res_num", std::to_string(left));

    auto* owner = widgets_.get<plat::ui::Text>("lab_owner_name");
    if (owner) {
        std::string name = i18nText("worldmap_no_owner");
        // The name is that of the row's player. An allianceTay of "ABC" and the name "Rook" give
        // "(ABC)Rook"; a player without a record gives an empty name, not the text for no owner.
        if (state_ != tilepopup::Gathering::Nobody) {
            const auto holder = row.playerID > 0 ? others.GetPlayerData(row.playerID) : nullptr;
            name = holder ? holder->playerName : std::string();
            if (holder && !holder->allianceTay.empty()) name = "(" + holder->allianceTay + ")" + name;
        }
        owner->setString(name);
        // Set in both cases, because the widget outlives a redraw and would otherwise keep the
        // colour of the earlier state.
        owner->setTextColor(look.whiteName ? plat::Color{255, 255, 255, 255} : nameColour_);
    }
    showButton("btn_attack", look.attack);
    // The caption has to be set before it is measured below.
    if (look.attackLabel) setText("lab_attack", i18nText(look.attackLabel));
    // The caption keeps to the button's part right of its icon.
    auto& caption = widgets_.require<plat::ui::Text>("lab_attack");
    // The content size leaves the scale out, so shrinking on an earlier draw does not distort this
    // measurement. A caption twice as wide as kAttackCaptionWidth gets scale 0.5; one that fits
    // goes back to 1.
    const float width = caption.getContentSize().width;
    caption.setScale(width > kAttackCaptionWidth ? kAttackCaptionWidth / width : 1.0f);
    // A look without an icon of its own brings back the attack icon, which an earlier state may
    // have replaced.
    widgets_.require<plat::ui::ImageView>("img_attack")
        .loadTexture(look.attackIcon ? std::string("#") + look.attackIcon : "#icon_mini_attack.png");
    showButton("btn_scout", look.scout);
    showButton("btn_player_info", look.playerInfo);
    widgets_.require<plat::ui::Text>("lab_desc_down").setVisible(!look.bar);
    // tick alone writes a time here, so without this line the last one would remain after the
    // gathering has ended.
    setText("lab_remain_title", "");
    // Comes after the name, picture and amount are set, since the row is laid out by their widths.
    placeResourceRow();
    if (!look.bar) return;
    if (auto* panel = widgets_.get("panel_bar")) {
        bar_ = LoadingBarResCollect::create();
        bar_->setName("bar_gather");
        bar_->setResImage(DescriptionLT::GetIcon(resource).value_or(""));
        // 400 by 36, at its origin as the layout's holder is: put at the
        // holder's middle it ran past the window.
        bar_->setLBSize(plat::Size{kGatherBarWidth, kGatherBarHeight});
        bar_->setPosition(0, 0);
        panel->addChild(bar_);
    }
    // Called once directly, so that the bar and the time are filled in without waiting for the
    // timer's first second.
    tick();
    timer_ = schedule([this](double) { tick(); }, 1.0);
}

void ResBlockInfoLayer::tick() {
    // The live block counts the gathering; the copy is its fallback.
    auto live = mgr<WorldMapMgr>().GetPointData(block_->GetPoint());
    // now refers into live, which therefore stays in a local variable until the end of the method.
    const BlockData& now = live ? *live : *block_;
    const auto& gather = now.data().gatherData;
    const double total = gather ? double(gather->maxGather) : 0;
    // Rounded down to whole units: with 12.7 gathered from a row holding 500, the window shows 12
    // gathered and 488 left.
    const int64_t gathered = int64_t(std::floor(now.gatheredResource()));
    // Without gathering data or its time information the time left is 0.
    const int64_t left = gather && gather->timeInfo ? gather->timeInfo->remaining : 0;
    if (bar_) {
        barText_ = i18nText("resource_carry_value", {{"value", gathered}, {"total", int64_t(total)}});
        // The bar takes a percentage: 50 of 200 gives 25, and anything above the total stops at
        // 100. A total of 0 gives 0 and avoids the division.
        bar_->refreshView(total > 0 ? std::min(100.0, double(gathered) / total * 100) : 0, barText_);
        // The bar's end shows the time left too: else its layout's 00:00:00.
        bar_->setRemainTime(double(left));
    }
    setText("lab_res_num", std::to_string(now.data().lastResource.second - gathered));
    setText("lab_remain_title",
            i18nText("goblin_shop_time", {{"time", functionCommon::getTimeStringBySeconds(double(left))}}));
}

// Lines up picture and amount behind the name. With the name at x 20 and 100 wide, a picture 40
// wide at scale 0.5 starts at 125 and ends at 145, and the amount starts at 150. In Arabic, in a
// parent 500 wide, the name's right end is at 480, the picture's at 375 and the amount's at 350.
void ResBlockInfoLayer::placeResourceRow() {
    auto* name = widgets_.get<plat::ui::Text>("lab_res_name");
    auto* icon = widgets_.get<plat::ui::ImageView>("img_res");
    auto* num = widgets_.get<plat::ui::Text>("lab_res_num");
    // The three are placed together or not at all.
    if (!name || !icon || !num) return;
    const bool arab = functionCommon::isArabLanguageVersion();
    const float dir = arab ? -1.f : 1.f;
    if (arab && name->getParent()) {
        // The row reads from the right: the name at the mirrored place.
        const float width = name->getParent()->getContentSize().width;
        // The name is flipped once, as this method runs on each redraw: in a parent 500 wide, 20
        // becomes 480, and a second flip would bring it back to 20.
        if (!mirrored_) name->setPosition(width - name->getPositionX(), name->getPositionY());
        name->setAnchorPoint({1, 0.5f});
        mirrored_ = true;
    }
    // Side by side, 5 points apart, from the name's far edge.
    float x = name->getPositionX() + dir * name->getContentSize().width;
    for (plat::Node* part : {static_cast<plat::Node*>(icon), static_cast<plat::Node*>(num)}) {
        x += dir * kRowGap;
        // Each part is anchored at the edge facing the name, so tick can change the amount's
        // length without a new layout.
        part->setAnchorPoint({arab ? 1.f : 0.f, 0.5f});
        part->setPosition(x, part->getPositionY());
        // The width is multiplied by the scale, because the content size is the unscaled one.
        x += dir * part->getContentSize().width * part->getScaleX();
    }
}

// The player's own gathering army is called back by its ID, which needs the row's gathering data.
// In the remaining cases the button marches on the tile; the window closes after both.
void ResBlockInfoLayer::btnAttack() {
    const BlockRow& row = block_->data();
    if (state_ == tilepopup::Gathering::Own && row.gatherData)
        mgr<ArmyMgr>().ReqCallBackArmy(row.gatherData->armyInfo.armyID);
    else
        marchOn(row.point, false);
    closeWindow();
}

// The timer and the subscription both call into this object, so they end before the base class
// cleans up. The base call must stay, since this overrides its cleanup.
void ResBlockInfoLayer::onCleanup() {
    timer_.cancel();
    changes_.cancel();
    TilePopup::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    ResBlockInfoLayer::kName, ScreenKind::Window,
    [](const plat::Record& args) {
        auto layer = ResBlockInfoLayer::create(TilePopup::rowAt(args));
        // The layer owns the returned value, and the weak callback keeps that from turning into a
        // circle of ownership.
        layer->own(TilePopup::reopenWhenCached(
            ResBlockInfoLayer::kName, args,
            plat::weakly(layer.get(), [](ResBlockInfoLayer& self) { self.closeWindow(); })));
        return layer;
    },
    ScreenOptions().demo(R"({"kingdom": 2, "x": 103, "y": 96})").z(TilePopup::kZOrder)};
}  // namespace

}  // namespace varo
