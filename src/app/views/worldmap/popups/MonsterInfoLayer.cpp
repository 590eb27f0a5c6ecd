/*
 * Fills the window of a monster tile from configuration tables, keyed by the tile's block ID:
 * name, description and picture come from DescriptionLT, the drops from WorldMapLT. init sets the
 * texts and wires the buttons, and calls showRewards once setUp has made the block and the widgets
 * available. The buttons start a rally, a march or a bookmark and then close the window.
 */
#include "app/views/worldmap/popups/MonsterInfoLayer.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/items/ItemLayers.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/worldmap/BlockData.h"
#include "app/util/I18n.h"
#include "app/views/worldmap/popups/TilePopupRules.h"
#include "app/widgets/UIButton.h"
#include "platform/core/Log.h"
#include "platform/ui/ImageView.h"

#include "platform/core/WeakCallback.h"

namespace varo {

std::shared_ptr<MonsterInfoLayer> MonsterInfoLayer::create(const BlockRow& row) {
    return plat::makeNode<MonsterInfoLayer>(plat::beforeInit([](MonsterInfoLayer& layer) { layer.initWindow(); }), row);
}

void MonsterInfoLayer::init(const BlockRow& row) {
    // The tutorial may point at this pop-up's buttons.
    mgr<GuideMgr>();
    setUp(row, kLayout);
    const int64_t id = row.blockID;
    setTitle(DescriptionLT::GetName(id));
    // A missing description gives an empty text, whereas a missing icon below leaves the layout's
    // own picture in place.
    setText("lab_pos", DescriptionLT::GetDes(id).value_or(""));
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon"))
        if (auto picture = DescriptionLT::GetIcon(id)) icon->loadTexture("#" + *picture);
    setText("lab_obtain", i18nText("fall_reward"));
    // Read from the right in Arabic, as the timed monster's pop-up: the
    // picture at the right with the description right-aligned beside it, the
    // drops heading ending at its mirrored place (anchored at its right end
    // where it started, it ran off the window's left edge), the drops and the
    // buttons in the reading order.
    functionCommon::setAraVersionbPosition(widgets_, {"img_icon", "btn_declare", "btn_attack", "btn_collect"},
                                           {"lab_pos", "lab_obtain"});
    // The icons are created here, after the layout's widgets were mirrored, so showRewards mirrors
    // each of them on its own.
    showRewards();
    setText("lab_declare", i18nText("btn_title_declare"));
    setText("lab_attack", i18nText("btn_title_attack"));
    enableButton("btn_declare", tilepopup::rallyEnabled());
    // The handlers outlive this call while row is a reference to the caller's data, so they
    // capture a copy of the point.
    const MapPoint point = row.point;
    hook("btn_declare", [this, point] {
        // Asked again at the press, since the answer may have changed after the button was
        // enabled. If rallying is off by then, nothing happens and the window stays.
        if (!tilepopup::rallyEnabled()) return;
        ScreenRegistry::global().open(VARO_SCREEN("AllianceDeclareWindow"), {{"point", pointRecord(point)}});
        closeWindow();
    });
    hook("btn_attack", [this, point] {
        marchOn(point, true);
        closeWindow();
    });
    hook("btn_collect", [this] {
        openBookmark();
        closeWindow();
    });
}

// Adds the drop icons to the reward strip. Without the strip or a reward row the window still
// opens, just without icons.
void MonsterInfoLayer::showRewards() {
    auto* strip = widgets_.get<plat::ui::Widget>("panel_reward");
    if (!strip) return;
    const auto rewards = WorldMapLT::GetRewardData(block_->GetBlockID());
    if (!rewards) {
        plat::logWarnf("MonsterInfoLayer: monster {} has no reward row", block_->GetBlockID());
        return;
    }
    const plat::Size size = strip->getContentSize();
    // Slots count from 1 and the table from 0: with two rewards, i runs over 1 and 2 and reads
    // entries 0 and 1. Entries beyond kRewardSlots are not shown.
    for (int i = 1; i <= tilepopup::kRewardSlots && i <= int(rewards->size()); ++i) {
        auto item = itemicon::createItemLayer((*rewards)[size_t(i - 1)].key, 0, true);
        // A skipped reward leaves its slot empty, because the position comes from i and not from
        // the number of icons placed. rewards_ is then shorter than the list of drops.
        if (!item.layer) continue;
        item.layer->setName("reward_" + std::to_string(i));
        item.layer->setScale(tilepopup::kRewardIconScale);
        // Anchored at the middle of its left edge, so the x below is where the icon begins and
        // half the strip's height centres it.
        item.layer->setAnchorPoint({0, 0.5f});
        item.layer->setPosition(tilepopup::rewardX(0, size.width, i), size.height / 2);
        strip->addChild(item.layer);
        // Mirroring comes last, when the icon has both its place and the parent it is mirrored
        // within.
        functionCommon::setAraVersionbPosition({{item.layer.get(), mirrorkind::mAnchor, false}});
        // A plain pointer without ownership; the strip keeps the icon alive as its child.
        rewards_.push_back(item.layer.get());
    }
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    MonsterInfoLayer::kName, ScreenKind::Window,
    [](const plat::Record& args) {
        auto layer = MonsterInfoLayer::create(TilePopup::rowAt(args));
        layer->own(
            TilePopup::reopenWhenCached(MonsterInfoLayer::kName, args,
                                        plat::weakly(layer.get(), [](MonsterInfoLayer& self) { self.closeWindow(); })));
        return layer;
    },
    ScreenOptions().demo(R"({"kingdom": 2, "x": 102, "y": 103})").z(TilePopup::kZOrder)};
}  // namespace

}  // namespace varo
