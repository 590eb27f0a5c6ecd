/*
 * Shows a strip of five resource tabs with the held amounts and reports a tapped tab to its owner.
 * The table from tabs() drives everything: each button carries its resource id as its tag, and a
 * tap finds its tab again through that id. Taps have no effect and counts stay undrawn until
 * setLabText supplies a listener. An item type of 0 selects the form in which setButtonEnabled
 * lights all tabs.
 */
#include "app/kit/building/ResourceGetTab.h"

#include "app/Mgr.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/building/ProductionPanels.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/functionCommon/Format.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"

namespace varo {

// The position in this table is also the index into lit_, so highlight and isHighlighted depend on
// the same order.
const std::array<ResourceGetTab::Tab, 5>& ResourceGetTab::tabs() {
    static const std::array<Tab, 5> all = {{{"btn_stone", "img_stone", "lab_stone", objectCateID::STONE},
                                            {"btn_wood", "img_wood", "lab_wood", objectCateID::WOOD},
                                            {"btn_ore", "img_ore", "lab_ore", objectCateID::ORE},
                                            {"btn_food", "img_food", "lab_food", objectCateID::FOOD},
                                            {"btn_silver", "img_silver", "lab_silver", objectCateID::SILVER}}};
    return all;
}

std::shared_ptr<ResourceGetTab> ResourceGetTab::create(std::optional<int64_t> itemType) {
    return plat::makeNode<ResourceGetTab>(itemType);
}

void ResourceGetTab::init(std::optional<int64_t> itemType) {
    setName("ResourceGetTab");
    setContentSize(plat::Director::shared().getWinSize());
    // A missing type and a type of 0 differ: missing falls back to stone with one tab lit, while 0
    // is kept and turns on the alliance mode.
    itemType_ = itemType.value_or(objectCateID::STONE);
    allianceMode_ = itemType_ == 0;
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
        // The layout ships no right-to-left file: in Arabic the strip reads
        // from the right, stone's tab there, each count read from its icon.
        functionCommon::mirrorRowForArabic(*loaded->root);
    }
    for (const auto& tab : tabs()) {
        auto* b = widgets_.get<UIPushButton>(tab.button);
        if (!b) continue;
        b->setTag(int(tab.resource));
        functionCommon::setAraVersionbPosition(widgets_, {tab.icon}, {tab.label});
        functionCommon::registerButtonEvent(b, plat::weakly(this, [](ResourceGetTab& self, UIButton& pressed) {
                                                if (auto* push = dynamic_cast<UIPushButton*>(&pressed))
                                                    self.tabButtonCallBack(*push);
                                            }));
        // In alliance mode every tab starts unlit; the creator calls setButtonEnabled to light
        // them.
        highlight(tab.resource, !allianceMode_ && tab.resource == itemType_);
    }
}

UIPushButton* ResourceGetTab::tabButton(int64_t resource) const {
    for (const auto& tab : tabs())
        if (tab.resource == resource) return widgets_.get<UIPushButton>(tab.button);
    return nullptr;
}

// The state is kept in lit_ beside the image change, since isHighlighted answers from there and
// not from the button. An id without a tab changes nothing.
void ResourceGetTab::highlight(int64_t resource, bool on) {
    for (size_t i = 0; i < tabs().size(); ++i) {
        if (tabs()[i].resource != resource) continue;
        lit_[i] = on;
        widgets_.require<UIPushButton>(tabs()[i].button).loadTextureNormal(on ? kSelectedImage : kNormalImage);
    }
}

bool ResourceGetTab::isHighlighted(int64_t resource) const {
    for (size_t i = 0; i < tabs().size(); ++i)
        if (tabs()[i].resource == resource) return lit_[i];
    return false;
}

std::string ResourceGetTab::countText(int64_t resource) const {
    for (const auto& tab : tabs())
        if (tab.resource == resource) return homes::textOf(widgets_, tab.label);
    return {};
}

// May be called again to replace the listener. The goods subscriptions are made only the first
// time, otherwise each further call would add five more and every change would redraw the counts
// repeatedly.
void ResourceGetTab::setLabText(Listener listener) {
    listener_ = std::move(listener);
    if (goodsListeners_.size() == 0) {
        for (const auto& tab : tabs())
            goodsListeners_ += mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(
                tab.resource, 0, [this] { refreshPlayerProperty(); });
    }
    refreshPlayerProperty();
}

void ResourceGetTab::refreshPlayerProperty() {
    auto& player = mgr<PlayerMgr>();
    for (const auto& tab : tabs())
        homes::setLabel(widgets_, tab.label,
                        functionCommon::convertNumberWithUnit(double(player.GetGoodsCount(tab.resource))));
}

// The listener may close the strip or set another listener while it runs. So it is called through
// a copy, the tag is read beforehand, and no member is touched afterwards unless the weak pointer
// still locks.
void ResourceGetTab::tabButtonCallBack(UIPushButton& button) {
    if (!listener_) return;
    auto listener = listener_;
    std::weak_ptr<plat::Node> weak = weak_from_this();
    const int64_t tapped = button.getTag();
    listener(button);
    if (!weak.lock()) return;  // the owner closed over the tap
    for (const auto& tab : tabs()) highlight(tab.resource, tab.resource == tapped);
    // The line above has left just the tapped tab lit; this form shows all of them lit, so they
    // are lit again.
    if (allianceMode_) setButtonEnabled();
}

void ResourceGetTab::setButtonEnabled() {
    for (const auto& tab : tabs()) highlight(tab.resource, true);
}

// The goods callbacks hold a bare this, so they are dropped before the base cleanup.
void ResourceGetTab::onCleanup() {
    goodsListeners_.clear();
    plat::ui::Layout::onCleanup();
}

namespace {

// args: {itemType}: the chosen resource, 0 for the form with every tab lit.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ResourceGetTab", ScreenKind::Window,
    [](const plat::Record& args) {
        auto bar = ResourceGetTab::create(plat::field<int64_t>(args, "itemType", objectCateID::STONE));
        // The listener does nothing but is still needed: without one, tabButtonCallBack returns
        // before it moves the highlight. This call also starts the counts.
        bar->setLabText([](UIPushButton&) {});
        if (bar->allianceMode()) bar->setButtonEnabled();
        bar->setPosition(0, 400);
        return bar;
    },
    ScreenOptions().demo(R"({"itemType": 360})").z(99)};

}  // namespace

}  // namespace varo
