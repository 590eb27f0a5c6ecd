/*
 * Draws four tech-card slots and turns taps and events into equips and redraws. A cell reads its
 * card id from the city manager, looks the card up among the player's cards and shows either the
 * card or the empty look. A tap opens the card's display or the picker; the picker's choice comes
 * back as a ScienceCardSelect event, which the layer passes to the city manager. The cells change
 * only when TitanTechRefresh arrives, so the city manager's slot list stays the one source for
 * what is drawn.
 */
#include "app/views/titan/cabinet/TaitanScienceLayer.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/whole/Equipment.h"
#include "app/constant/whole/Quality.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/screen/ScienceCardSelectEvent.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/techcard/ScienceCardMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/titan/cabinet/CabinetRules.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr float kSlotNameWidth = 170;
constexpr float kSlotNameSize = 18;

// Colours 210 to 213 map to frames 1 to 4, so 212 gives icon_sci_card_3.png. A colour outside that
// range falls back to frame 1.
std::string slotFrameOfQuality(int64_t colour) {
    const int64_t n = colour >= 210 && colour <= 213 ? colour - 209 : 1;
    return "icon_sci_card_" + std::to_string(n) + ".png";
}
std::string slotIconOfPanel(int panel) {
    switch (panel) {
        case 2:
            return "icon_sci_type_millity.png";
        case 3:
            return "icon_sci_type_defend.png";
        default:
            return "icon_sci_type_affairs.png";
    }
}
// A name the layout does not hold is skipped.
void slotShown(const WidgetStore& w, const std::string& name, bool on) {
    if (auto* n = w.get(name)) n->setVisible(on);
}

}  // namespace

// ---- one slot ----

std::shared_ptr<TaitanScienceCell> TaitanScienceCell::create(int panel, int64_t slot, int64_t cardCategory) {
    return plat::makeNode<TaitanScienceCell>(panel, slot, cardCategory);
}

void TaitanScienceCell::init(int panel, int64_t slot, int64_t cardCategory) {
    setName("slot_" + std::to_string(slot));
    panel_ = panel;
    slot_ = slot;
    category_ = cardCategory;
    // The slot's colour limit is read before refreshData, which filters the player's cards by it,
    // and is later handed to the picker.
    color_ = BuildLT::getTechSoltColor(slot);
    // Loading fills widgets_, so the lookups below must come after it.
    if (auto loaded = factory::loadCsbLayer(kLayout, &widgets_)) {
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    }
    // The plus shows on an empty slot and the icon on a filled one. Both share one handler, which
    // works out the slot's state itself.
    for (const char* name : {"img_plus", "img_icon"})
        if (auto* n = widgets_.get(name))
            functionCommon::registerWidgetTouchEventListener(
                n, plat::weakly(this, [](TaitanScienceCell& self, plat::ui::Widget&) { self.imgPlusCallBack(); }));
    if (auto* index = widgets_.get<plat::ui::ImageView>("img_icon_index")) index->loadTexture(slotIconOfPanel(panel));
    if (auto* quality = widgets_.get<plat::ui::Text>("lab_quality")) {
        // A white slot takes every card of its category and says nothing.
        quality->setString(color_ == WholeDefine::Colors::WHITE || color_ == 0
                               ? ""
                               : i18nText("taitan_desc_quality_" + std::to_string(color_)));
        quality->setTextHorizontalAlignment(functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right
                                                                                    : plat::TextHAlignment::Left);
    }
    refreshData();
}

// The empty look. It clears shown_ too, so that shownCard matches what is on the screen and
// refreshCellListData can compare it with the slot list.
void TaitanScienceCell::setDataVisible() {
    shown_ = {};
    slotShown(widgets_, "img_bg", false);
    slotShown(widgets_, "img_unlock_bg", true);
    slotShown(widgets_, "img_plus", true);
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon")) {
        icon->setVisible(false);
    }
    setText(widgets_, "lab_title", "");
    setText(widgets_, "lab_content", "");
    for (int k = 1; k <= 3; ++k) slotShown(widgets_, "img_skill_" + std::to_string(k), false);
}

void TaitanScienceCell::refreshData() {
    const ObjectIdPair id = mgr<CityMgr>().getTaitanTechList(slot_);
    // The card is drawn only while the player's cards hold it and it fits
    // the slot.
    ScienceCardMgr::Card card;
    // An ObjectID of 0 means the slot holds nothing, and the search is skipped. The list is
    // already narrowed to the slot's colour limit and category, so a card that is held but does
    // not fit is not found and the slot is drawn empty.
    if (id.ObjectID != 0)
        for (const auto& c : mgr<ScienceCardMgr>().getScienceCardTypeDataList(color_, category_))
            if (c && c->id() == id) card = c;
    if (!card) return setDataVisible();
    // Set only once the card is found, so a slot whose listed card could not be drawn keeps {0,
    // 0}, differs from the list and is tried again at the next refresh.
    shown_ = id;
    if (auto* bg = widgets_.get<plat::ui::ImageView>("img_bg")) {
        bg->loadTexture(slotFrameOfQuality(card->qualityColor));
        bg->setVisible(true);
    }
    slotShown(widgets_, "img_unlock_bg", false);
    slotShown(widgets_, "img_plus", false);
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon")) {
        icon->loadTexture(DescriptionLT::GetIconOrUnknown(id.ObjectID));
        icon->setScale(0.5f);
        icon->setVisible(true);
    }
    setText(
        widgets_, "lab_title",
        functionCommon::convertOmissionText(kSlotNameWidth, DescriptionLT::GetName(id.ObjectID), kSlotNameSize).text);
    const auto benefits = BuildLT::getTechBenifit(id.ObjectID, card->lv_);
    // The layout has three bonus places. With two benefits, img_skill_1 and img_skill_2 are shown
    // and img_skill_3 is hidden; a fourth benefit would not be drawn. The icon inside place 2 is
    // named img_skill_2_2.
    for (size_t k = 1; k <= 3; ++k) {
        const bool on = k <= benefits.size();
        slotShown(widgets_, "img_skill_" + std::to_string(k), on);
        if (!on) continue;
        const std::string small = "img_skill_" + std::to_string(k) + "_" + std::to_string(k);
        if (auto* i = widgets_.get<plat::ui::ImageView>(small))
            i->loadTexture(DescriptionLT::GetIconOrUnknown(benefits[k - 1].key));
    }
    setText(widgets_, "lab_content", i18nText("recharge_lv", {{"lv", card->lv_}}));
}

// Asks the city manager at the time of the tap instead of trusting shown_, so the choice follows
// the current slot state even if the cell has not been redrawn.
void TaitanScienceCell::imgPlusCallBack() {
    auto& city = mgr<CityMgr>();
    if (city.getTaiTanTechCardState(slot_)) {
        const ObjectIdPair id = city.getTaitanTechList(slot_);
        ScreenRegistry::global().open(
            VARO_SCREEN("ScienceCardDisplay"),
            plat::Record{{"ObjectID", id.ObjectID}, {"PrivateID", id.PrivateID}, {"slot", slot_}, {"unequip", true}});
        return;
    }
    // The picker lists the cards that fit, nothing ticked, one at most.
    ScreenRegistry::global().open(VARO_SCREEN("ScienceCardSelectController"),
                                  plat::Record{{"slotID", slot_}, {"color", color_}, {"cate", category_}});
}

// ---- the panel ----

std::shared_ptr<TaitanScienceLayer> TaitanScienceLayer::create(int panel, plat::Size size) {
    return plat::makeNode<TaitanScienceLayer>(panel, size);
}

void TaitanScienceLayer::init(int panel, plat::Size size) {
    setName("TaitanScienceLayer");
    setContentSize(size);
    panel_ = panel;
    slots_ = cabinetrules::slotsOf(panel);
    const int64_t category = cabinetrules::cardCategoryOf(panel);
    const float cellW = 200, cellH = 300, top = size.height - 20;
    for (size_t i = 0; i < slots_.size(); ++i) {
        auto cell = TaitanScienceCell::create(panel, slots_[i], category);
        // The first slot stands alone in the middle and the other three form a row below it. In a
        // panel 640 wide and 900 high, top is 880: the first cell is at (220, 580), the others at
        // x 20, 220 and 420 with y 270.
        const plat::Vec2 at =
            i == 0 ? plat::Vec2{size.width / 2 - cellW / 2, top - cellH}
                   : plat::Vec2{size.width / 2 - cellW * 1.5f + cellW * float(i - 1), top - 2 * cellH - 10};
        cell->setPosition(at);
        // A plain pointer for lookup by slot; the child added next keeps the cell alive.
        cells_[slots_[i]] = cell.get();
        addChild(cell);
    }
    // Both listeners hold a plain this, so onCleanup has to cancel them before the layer goes
    // away.
    selected_ = gViewEvent().addEventListener<ViewEvents::ScienceCardSelect>(
        [this](const ViewEvents::ScienceCardSelect& e) { btnRefresh(e.slotID, e.cardID); });
    refreshed_ = mgr<CityMgr>().addEventListener<CityMgr::TitanTechRefresh>(
        [this](const CityMgr::TitanTechRefresh& e) { refreshCellListData(e.slotID); });
}

// Null for a slot that belongs to another panel.
TaitanScienceCell* TaitanScienceLayer::cell(int64_t slot) const {
    auto it = cells_.find(slot);
    return it == cells_.end() ? nullptr : it->second;
}

void TaitanScienceLayer::btnRefresh(int64_t slot, ObjectIdPair card) {
    // The event is heard by whichever layers exist, so a slot of another panel is ignored here, as
    // is an empty card id.
    if (card.ObjectID == 0 || !cells_.count(slot)) return;
    auto& city = mgr<CityMgr>();
    // Nothing is redrawn at this point; the cells wait for TitanTechRefresh.
    city.GettaitanTech(WholeDefine::equipment_operate::equipment, city.GetCurrentCityID().value_or(ObjectIdPair{}),
                       card, slot);
}

void TaitanScienceLayer::refreshCellListData(int64_t slot) {
    // A card moved from another slot of the panel leaves that one empty too.
    for (auto& [id, c] : cells_)
        if (id == slot || c->shownCard() != mgr<CityMgr>().getTaitanTechList(id)) c->refreshData();
}

void TaitanScienceLayer::onCleanup() {
    selected_.cancel();
    refreshed_.cancel();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
