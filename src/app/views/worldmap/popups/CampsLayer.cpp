/*
 * Builds the window for an army standing on a map tile and lets the player's relation to the
 * army's holder decide which buttons appear. init works the relation out once from the tile's
 * block and stores it; btnAttack reads the stored value at the press, so one button serves for
 * recall and for attack. The registration at the end lets the window be opened by name.
 */
#include "app/views/worldmap/popups/CampsLayer.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/worldmap/BlockData.h"
#include "app/util/I18n.h"
#include "app/widgets/UIButton.h"

#include "platform/core/WeakCallback.h"

namespace varo {

std::shared_ptr<CampsLayer> CampsLayer::create(const BlockRow& row) {
    return plat::makeNode<CampsLayer>(plat::beforeInit([](CampsLayer& layer) { layer.initWindow(); }), row);
}

void CampsLayer::init(const BlockRow& row) {
    // setUp has to come first: block_, read below, and the widgets behind showButton and hook are
    // ready only after it.
    setUp(row, kLayout);
    setTitle(i18nText("camps_title"));
    const auto [holderID, holder] = block_->GetBlongPlayer();
    holderID_ = holderID;
    // A holder without a record counts as alliance 0 here, and fillHolderLines then gets a null
    // pointer.
    relation_ = tilepopup::relationOf(holderID, holder ? holder->aid : 0);
    fillHolderLines(holder.get(), row.point);
    const tilepopup::CampButtons shown = tilepopup::campButtons(relation_);
    showButton("btn_data", shown.data);
    showButton("btn_detect", shown.detect);
    showButton("btn_attack", shown.attack);
    showButton("btn_collect", shown.collect);
    if (auto* b = button("btn_detect")) b->setButtonLabelString(i18nText("btn_title_detect"));
    // attackLabel may be null; the button then keeps the caption it has.
    if (auto* b = button("btn_attack"); b && shown.attackLabel) b->setButtonLabelString(i18nText(shown.attackLabel));
    hook("btn_data", [this] {
        openPlayerInfo(holderID_);
        closeWindow();
    });
    // The camp stays under the scouting window.
    hook("btn_detect", [this] { openScouting(block_->GetPoint()); });
    // No closeWindow here, since btnAttack closes the window itself.
    hook("btn_attack", [this] { btnAttack(); });
    hook("btn_collect", [this] {
        openBookmark();
        closeWindow();
    });
}

// Own recalls the army by the ID in the tile's row, Enemy marches on the tile. Another relation
// sends nothing, and the window closes in each case.
void CampsLayer::btnAttack() {
    if (relation_ == tilepopup::Relation::Own)
        mgr<ArmyMgr>().ReqCallBackArmy(block_->data().armyInfo.armyID);
    else if (relation_ == tilepopup::Relation::Enemy)
        marchOn(block_->GetPoint(), false);
    closeWindow();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    CampsLayer::kName, ScreenKind::Window,
    [](const plat::Record& args) {
        auto layer = CampsLayer::create(TilePopup::rowAt(args));
        // The layer owns what reopenWhenCached returns, so the callback holds the layer weakly; a
        // strong pointer there would make the two keep each other alive.
        layer->own(TilePopup::reopenWhenCached(
            CampsLayer::kName, args, plat::weakly(layer.get(), [](CampsLayer& self) { self.closeWindow(); })));
        return layer;
    },
    ScreenOptions().demo(R"({"kingdom": 2, "x": 97, "y": 97})").z(TilePopup::kZOrder)};
}  // namespace

}  // namespace varo
