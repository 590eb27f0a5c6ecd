/*
 * Shows the player's own items of one production bonus and, under them, a text block with a button
 * to the alliance. refill gathers the matching bag entries into owned_ and starts a timer; addNext
 * turns one entry into a cell on each tick, and when they run out it stops the timer and calls
 * placeBlock. A bag change of one of these items starts refill again, which rebuilds the cells,
 * while the block is built once and then only moved.
 */
#include "app/views/buff/BuffResourcesController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/items/ItemsCell.h"
#include "app/util/I18n.h"
#include "app/views/buff/BuffRows.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"

namespace varo {

namespace {
constexpr float kRowGap = 6;
}  // namespace

std::shared_ptr<BuffResourcesController> BuffResourcesController::create(int64_t propertyID) {
    return plat::makeNode<BuffResourcesController>(propertyID);
}

void BuffResourcesController::translateWidget() { setTitle(i18nText("buff_name_" + std::to_string(propertyID_))); }

// The property must be set before the title and the item list are read, and rowsLayer_ must exist
// before refill starts the ticks that add cells to it.
void BuffResourcesController::init(int64_t propertyID) {
    propertyID_ = propertyID;
    setName("BuffResourcesController");
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    auto layer = factory::newLayer();
    rowsLayer_ = layer.get();
    addChild(layer, 1);
    bagListener_ = mgr<BagMgr>().addModuleEventListener([this](const BagMgr::GoodsChanged& e) {
        if (e.op != "CHANGE") return;
        // Changes of other items are ignored. For silver the list is empty, so no bag change
        // refills its screen.
        const auto& ids = buffs::productionItems(propertyID_);
        if (std::find(ids.begin(), ids.end(), e.id.ObjectID) != ids.end()) refill();
    });
    refill();
}

// Can run in the middle of a fill. Cells, entries and next_ are reset together, because addNext
// takes a row's place from cells_.size() and its entry from next_. The block stays where the last
// fill put it until this one ends.
void BuffResourcesController::refill() {
    for (auto* cell : cells_) cell->removeFromParent();
    cells_.clear();
    owned_.clear();
    next_ = 0;
    const auto& ids = buffs::productionItems(propertyID_);
    for (const auto& [tab, entries] : mgr<BagMgr>().GetShopBagInfo())
        for (const auto& [objectID, entry] : entries)
            if (std::find(ids.begin(), ids.end(), objectID) != ids.end()) owned_.push_back(entry);
    // The bag is walked tab by tab, so the order is set here: for food, 42068 comes before 42069.
    std::sort(owned_.begin(), owned_.end(),
              [](const auto& a, const auto& b) { return a.GoodID.ObjectID < b.GoodID.ObjectID; });
    // With nothing owned, the first tick goes straight to placeBlock, so the block appears all the
    // same.
    timer_ = schedule([this](double) { addNext(); }, kRowInterval);
}

void BuffResourcesController::addNext() {
    const float top = getContentSize().height - kTopHeight;
    if (next_ < owned_.size()) {
        const auto& entry = owned_[next_++];
        ItemsCellParam p;
        p.shopType = 2;
        p.bag = entry;
        p.objID = entry.GoodID.ObjectID;
        auto cell = ItemsCell::create(p);
        const float h = cell->getContentSize().height + kRowGap;
        // The new cell is not in cells_ yet, hence the + 1. With top at 855 and cells 114 high
        // plus the gap of 6, the rows sit at 735 and 615.
        cell->setPosition(10, top - h * float(cells_.size() + 1));
        cells_.push_back(cell.get());
        rowsLayer_->addChild(cell);
        return;
    }
    // Reached one tick after the last row. Without the cancel, placeBlock would run again on every
    // tick.
    timer_.cancel();
    placeBlock();
}

void BuffResourcesController::placeBlock() {
    const float top = getContentSize().height - kTopHeight;
    // A cell's y is its lower edge. After rows at 735 and 615 the block goes to 515; with no rows
    // and top at 855 it goes to 755.
    const float lastBottom = cells_.empty() ? top : cells_.back()->getPositionY();
    // Built on the first call only. The children sit relative to the block, so moving the block
    // moves texts and button together.
    if (!block_) {
        auto block = factory::newLayer();
        block_ = block.get();
        addChild(block, 1);
        const std::string id = std::to_string(propertyID_);
        const std::string name = i18nText("buff_name_" + id);
        auto first =
            factory::newLabel(i18nText("buff_res_desc1", {{"name", name}, {"add", i18nText("buff_add_" + id)}}), 22);
        first->setDimensions(580, 0);
        first->setPosition(320, 0);
        block->addChild(first);
        auto second = factory::newLabel(i18nText("buff_res_desc2", {{"name", name}}), 22);
        second->setDimensions(580, 0);
        second->setPosition(320, -40);
        block->addChild(second);
        // Without the layout or its button the two texts still show. The store serves only to find
        // the button; the block takes the loaded root as its child.
        if (auto loaded = factory::loadLayer("anniu.json")) {
            WidgetStore store{"BuffResourcesController"};
            functionCommon::getAllChildFromWidget(loaded->root.get(), store);
            if (auto* b = store.get<UIPushButton>("btn_moreinfo")) {
                b->setButtonLabelString(i18nText("alliance_shop"));
                functionCommon::registerButtonEvent(b, [](UIButton&) { generalUtil::jumpToAlliance(); });
            }
            loaded->root->setPosition(0, -150);
            block->addChild(loaded->root);
        }
    }
    block_->setPosition(0, lastBottom - kBlockGap);
}

// Both callbacks hold a bare this and must end before the screen goes.
void BuffResourcesController::onCleanup() {
    bagListener_.cancel();
    timer_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {

// args: {Detail: 417 food, 419 wood, 416 stone, 418 ore or 425 silver}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){"BuffResourcesController", ScreenKind::Screen,
                                                        [](const plat::Record& args) {
                                                            return BuffResourcesController::create(plat::field<int64_t>(
                                                                args, "Detail", PropertyAdditionID::FoodProduction));
                                                        },
                                                        ScreenOptions().demo(R"({"Detail": 417})")};

}  // namespace

}  // namespace varo
