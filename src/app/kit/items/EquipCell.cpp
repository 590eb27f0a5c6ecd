/*
 * Draws one piece of equipment in a reusable cell and passes taps on it to the list. The layout is
 * loaded once in init; after that resetData points the cell at a piece, swaps the update
 * subscription and fills the widgets held in widgets_. An update of the piece comes back through
 * refreshLayer, which redraws the gems alone. A tap and a missing selection frame both go out
 * through the same callback, told apart by its last argument. The subscription holds a bare
 * pointer to the cell, so onCleanup has to cancel it.
 */
#include "app/kit/items/EquipCell.h"

#include <string>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/Quality.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr const char* kGemSlot = "img_gem_slot_";
std::string gemSlotName(int64_t socket) { return kGemSlot + std::to_string(socket); }
std::string iconOf(int64_t objectID) { return "#" + DescriptionLT::GetIconOrUnknown(objectID); }
}  // namespace

// The cell takes the layout's unscaled size, so a scale below 1 leaves a margin around the art: a
// layout 200 wide at 0.9 draws 180 wide, with 10 free on each side. On false nothing has been
// added to the cell.
bool loadCellLayout(plat::ui::Layout& cell, WidgetStore& widgets, const char* file, plat::Size fallback, float scale) {
    auto loaded = factory::loadLayer(file, &widgets);
    if (!loaded) {
        cell.setContentSize(fallback);
        return false;
    }
    const plat::Size size = loaded->root->getContentSize();
    cell.setContentSize(size);
    loaded->root->setAnchorPoint({0.5f, 0.5f});
    loaded->root->setPosition({size.width / 2, size.height / 2});
    loaded->root->setScale(scale);
    cell.addChild(loaded->root);
    return true;
}

std::shared_ptr<EquipCell> EquipCell::create() { return plat::makeNode<EquipCell>(); }

void EquipCell::realseJsonNode() { mgr<ResLoadMgr>().removeJsonNode(kLayout); }

void EquipCell::init() {
    if (!loadCellLayout(*this, widgets_, kLayout, {150, 170}, kScale)) return;
    if (auto* button = widgets_.get("btn_equip")) {
        // Lets the touch go on to what lies beneath the button, so a list can still scroll when
        // the drag starts on a cell.
        button->setSwallowTouches(false);
        functionCommon::registerWidgetTouchEventListener(button, [this](plat::ui::Widget&) { btnEquipCallback(); });
    }
}

plat::Node* EquipCell::button() const { return widgets_.get("btn_equip"); }

plat::Node* EquipCell::selectionFrame() const {
    plat::Node* button = widgets_.optional("btn_equip", "a cell whose layout did not load has none");
    if (!button || !button->getParent()) return nullptr;
    return button->getParent()->getChildByTag(kSelectedTag);
}

// The new piece and callback are stored before refreshImg runs at the end, because that call
// compares against objectID_ and may invoke callback_.
void EquipCell::resetData(const ObjectIdPair& objectID, Callback callback, std::optional<int> tag,
                          std::optional<ObjectIdPair> imgID) {
    // Ends the subscription to the previous piece first, so its updates no longer redraw a cell
    // that now shows another one.
    listener_.cancel();
    objectID_ = objectID;
    callback_ = std::move(callback);
    listener_ = mgr<EquipCardMgr>().addObjectIDEventListener<EquipCardMgr::EquipmentChanged>(
        objectID.ObjectID, objectID.PrivateID, [this] { refreshLayer(); });
    if (tag)
        if (auto* b = button()) b->setTag(*tag);

    widgets_.require<plat::ui::ImageView>("img_equip").loadTexture(iconOf(objectID.ObjectID));
    widgets_.require<plat::ui::ImageView>("img_equip_bk")
        .loadTexture("#" + functionCommon::getEquipCellBg1(objectID.ObjectID));
    // A piece in neither store keeps what the cell showed before.
    if (const EquipCardItem* item = mgr<EquipCardMgr>().GetEquipInfo(objectID)) {
        widgets_.require<plat::ui::Text>("lab_equip_level").setString("LV." + std::to_string(item->lv_));
        // The layout sets the number of sockets: the loop stops at the first number without a
        // widget, so the slot names must run on without a gap.
        for (int64_t socket = EquipCardItem::kFirstSocket;; ++socket) {
            auto* gem =
                widgets_.optional<plat::ui::ImageView>(gemSlotName(socket), "as many sockets as the layout has");
            if (!gem) break;
            auto it = item->slot_.find(socket);
            // A socket missing from slot_ and one holding 0 both count as empty.
            const bool filled = it != item->slot_.end() && it->second > 0;
            gem->setVisible(filled);
            if (filled) gem->loadTexture(iconOf(it->second));
        }
        widgets_.require("img_select").setVisible(!item->isNotWearOnHero());
    }
    refreshImg(imgID);
}

void EquipCell::refreshLayer() {
    if (!objectID_) return;
    showGems();
}

// Needs objectID_ to be set, which refreshLayer checks. Each icon is hidden first and shown again
// only for a filled socket.
void EquipCell::showGems() {
    const EquipCardItem* item = mgr<EquipCardMgr>().GetEquipInfo(*objectID_);
    for (int64_t socket = EquipCardItem::kFirstSocket;; ++socket) {
        auto* gem = widgets_.optional<plat::ui::ImageView>(gemSlotName(socket), "as many sockets as the layout has");
        if (!gem) break;
        gem->setVisible(false);
        // Goes on instead of stopping, so that a piece no longer found has its remaining icons
        // hidden too.
        if (!item) continue;
        auto it = item->slot_.find(socket);
        if (it != item->slot_.end() && it->second > 0) {
            gem->loadTexture(iconOf(it->second));
            gem->setVisible(true);
        }
    }
}

// Without imgID the frame is left as it is. If this cell's piece is the selected one, its frame is
// shown, or the callback is asked with markOnly true to put one there; otherwise a frame left from
// earlier use is hidden.
void EquipCell::refreshImg(std::optional<ObjectIdPair> imgID) {
    if (!imgID) return;
    plat::Node* frame = selectionFrame();
    if (objectID_ && *imgID == *objectID_) {
        if (frame)
            frame->setVisible(true);
        else if (callback_)
            if (auto* b = button()) callback_(*b, *objectID_, true);
        return;
    }
    if (frame) frame->setVisible(false);
}

void EquipCell::setGemViewEnabled(bool on) { widgets_.require("img_gem_bk").setVisible(on); }

// resetData sets img_select again from the piece it finds, so a call meant to hide the mark has to
// come after it.
void EquipCell::setLevelEquipedEnabled(bool on) {
    widgets_.require("lab_equip_level").setVisible(on);
    widgets_.require("img_select").setVisible(on);
}

void EquipCell::setJsonLayerTouchEnabled(bool on) {
    setTouchEnabled(on);
    if (auto* b = button()) b->setTouchEnabled(on);
}

void EquipCell::hideBg() { widgets_.require("img_equip_bk").setVisible(false); }

void EquipCell::btnEquipCallback() {
    // Before the first resetData there is no piece to report, so a tap does nothing.
    if (!callback_ || !objectID_) return;
    plat::Node* b = button();
    if (!b) return;
    // The list numbers its cells; the button carries the cell's number.
    b->setTag(getTag());
    callback_(*b, *objectID_, false);
}

void EquipCell::onCleanup() {
    listener_.cancel();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
