/*
 * Builds the cell of one equipment piece, 640 wide, whose single button crafts, unfolds the needed
 * materials or leads to a shop. The state is derived one way: piece to design id, design id to
 * merge record, both to an action, and the action to the button's label. A tap follows the stored
 * action, and a bag batch derives it again before touching any open rows. Unfolding and folding
 * change the cell's height and then call the owner's callback. The material panel owns the rows;
 * the cell holds bare pointers to them, valid only while the panel keeps them.
 */
#include "app/views/equipment/DesignCell.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Modules.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/tables/NewStyleTable.h"
#include "app/kit/text/TitleStrips.h"
#include "app/models/general/BagMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/equipment/CraftScreen.h"
#include "app/views/equipment/StartText.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr float kDesignWidth = 640;
constexpr float kDesignIconWidth = 100;

bool designArab() { return functionCommon::isArabLanguageVersion(); }
// Mirrors an x about the 640 width for the Arabic version: 60 becomes 580 and 614 becomes 26. Only
// the point moves, so a node that is not anchored at its middle also needs its anchor turned
// round.
float designX(float x) { return designArab() ? kDesignWidth - x : x; }
// Where the not-enough line ends, inside the cell's frame, and how wide it
// may be, right of the property table.
constexpr float kLessMaterialEnd = 614, kLessMaterialWidth = 150;

}  // namespace

namespace designcell {

Action actionOf(const std::optional<EquipGemLogic::DesignState>& design, bool hasDesign) {
    if (!hasDesign) return Action::Exchange;
    // This must come before the sum below: all_of is true for an empty list, so a design without
    // units would otherwise count as covered and give Craft.
    if (!design || design->cond.empty()) return Action::Look;
    // Each unit is compared with its own figure, and equal is enough: 5 owned of 5 needed passes,
    // 4 of 5 does not. A single short unit turns the whole design to Look.
    const bool covered = std::all_of(design->cond.begin(), design->cond.end(),
                                     [](const EquipGemLogic::Unit& u) { return u.own >= u.value; });
    return covered ? Action::Craft : Action::Look;
}

// Picks the first match in a fixed order. The goblin stock counts only when its tab 0 lists the
// piece, while the limit shop is taken merely for being open, with no look at its goods. A goblin
// shop without data or without tab 0 falls through to the next test, and the last return needs no
// condition, so there is a screen for any piece.
std::pair<std::string, plat::Record> shopFor(int64_t equipID) {
    auto& shops = mgr<ShopMgr>();
    if (const auto* goblin = shops.GetShopInfo(objectCateID::GOBLIN_SHOP_ITEM)) {
        if (auto tab = goblin->find(0); tab != goblin->end())
            for (const auto& goods : tab->second)
                for (const auto& r : goods.result)
                    if (r.key == equipID)
                        return {VARO_SCREEN("ExchangeShopController"), {{"managerID", objectCateID::GOBLIN_SHOP_ITEM}}};
    }
    if (shops.GetShopOpen(objectCateID::LIMIT_SHOP_ITEM))
        return {VARO_SCREEN("ExchangeShopController"), {{"managerID", objectCateID::LIMIT_SHOP_ITEM}}};
    return {VARO_SCREEN("GoblinShopController"), plat::Record::object()};
}

}  // namespace designcell

// ---- the material row ----

std::shared_ptr<EquipMaterialInfoCell> EquipMaterialInfoCell::create(const EquipGemLogic::Unit& data) {
    return plat::makeNode<EquipMaterialInfoCell>(data);
}

void EquipMaterialInfoCell::init(const EquipGemLogic::Unit& data) {
    setName("EquipMaterialInfoCell");
    setContentSize({kDesignWidth, designcell::kMaterialRowHeight});
    // Stored before the widgets exist, because redraw at the end of init takes its figures from
    // data_ and not from the argument.
    data_ = data;
    const float mid = designcell::kMaterialRowHeight / 2;
    auto icon = factory::newImageView(DescriptionLT::GetIcon(data.key).value_or(""));
    icon->setName("img_icon");
    icon->setPosition(designX(60), mid);
    icon->setScale(0.4f);
    addChild(icon);
    auto name = equipviews::startText("lab_name", 20, 100, mid);
    name->setString(DescriptionLT::GetName(data.key));
    name_ = name.get();
    addChild(name);
    // Ten points after the end of the name (before its start, right to left).
    auto count = equipviews::startText("lab_count", 20, 110 + name->getContentSize().width, mid);
    count_ = count.get();
    addChild(count);
    // The picture is only a starting value; redraw replaces it as soon as the row is complete.
    auto yes = factory::newImageView("yes.png");
    yes->setName("img_yes");
    yes->setPosition(designX(420), mid);
    yes_ = yes.get();
    addChild(yes);
    auto get = equipviews::startText("lab_get", 18, 460, mid);
    get->setString(i18nText("lab_getMore"));
    addChild(get);
    auto button = factory::newButton({"btn_get.png", "", "", std::nullopt, "", std::nullopt, {}, {}});
    button->setName("btn_get");
    button->setPosition(designX(580), mid);
    addChild(button);
    // The handler captures nothing, so the row's own material plays no part in which screen opens.
    functionCommon::registerButtonEvent(button.get(), [](UIButton&) {
        navigator().pushViewController(VARO_SCREEN("PropGetController"),
                                       {{"managerid", objectCateID::MATERIAL_GET_MORE_SHOP_ITEM},
                                        {"title", DescriptionLT::GetName(objectCateID::MATERIAL_GET_MORE_SHOP_ITEM)},
                                        {"isCanUse", true}},
                                       false);
    });
    // Writes through count_ and yes_, so it has to follow the creation of both.
    redraw();
}

std::string EquipMaterialInfoCell::count() const {
    return std::to_string(data_.own) + "/" + std::to_string(data_.value);
}

// The key test protects the row's name and icon, which are set once in init: figures of another
// material would otherwise appear under the wrong name.
void EquipMaterialInfoCell::refreshDataView(const EquipGemLogic::Unit& data) {
    if (data.key != data_.key) return;
    data_ = data;
    redraw();
}

// Count, colour and mark all come from data_, so they cannot disagree. With 3 owned of 5 the row
// reads 3/5 in red with no.png; with 5 of 5 it turns green with yes.png.
void EquipMaterialInfoCell::redraw() {
    count_->setString(count());
    count_->setTextColor(covered() ? macros::COLOR_GREEN1 : macros::COLOR_RED);
    yes_->loadTexture(covered() ? "yes.png" : "no.png");
}

// ---- the design cell ----

std::shared_ptr<EquipInfoCell> EquipInfoCell::create(int64_t equipID, std::function<void()> callback) {
    return plat::makeNode<EquipInfoCell>(equipID, std::move(callback));
}

void EquipInfoCell::init(int64_t equipID, std::function<void()> callback) {
    setName("EquipInfoCell");
    equipID_ = equipID;
    callback_ = std::move(callback);
    setContentSize({kDesignWidth, kCellHeight});
    // The cell has two sibling panels. This one is empty, hidden and without height until the
    // materials unfold; the other holds the piece and is moved as a whole to make room under it.
    auto material = plat::Node::create();
    material->setName("panel_material");
    material->setContentSize({kDesignWidth, 0});
    material->setVisible(false);
    material_ = material.get();
    addChild(material);
    auto arms = plat::Node::create();
    arms->setName("panel_arms");
    arms->setContentSize({kDesignWidth, kCellHeight});
    arms_ = arms.get();
    addChild(arms);
    auto bg = factory::newImageView({"spr9_gray_1.png", true, {}, plat::Size{620, kCellHeight - 10}});
    bg->setName("img_bg");
    bg->setPosition(kDesignWidth / 2, kCellHeight / 2);
    arms->addChild(bg);
    auto frame = factory::newImageView(functionCommon::getQualityFrame1(equipID));
    frame->setName("img_equip_bg");
    frame->setPosition(designX(80), kCellHeight / 2 + 10);
    arms->addChild(frame, 1);
    auto icon = factory::newImageView(DescriptionLT::GetIcon(equipID).value_or(""));
    icon->setName("img_icon");
    const float width = icon->getContentSize().width;
    // Only icons over 100 wide are shrunk: 125 gives a scale of 0.8, while one of 80 keeps its
    // size. The test also keeps a zero width out of the division.
    if (width > kDesignIconWidth) icon->setScale(kDesignIconWidth / width);
    icon->setPosition(designX(74), kCellHeight / 2 + 10);
    arms->addChild(icon, 2);
    auto name = equipviews::startText("lab_name", 24, 150, kCellHeight - 30);
    name->setString(DescriptionLT::GetName(equipID));
    arms->addChild(name, 1);
    auto level = equipviews::startText("lab_lv", 20, 150, kCellHeight - 60);
    level->setString(
        i18nText("troop_lab_level", {{"value", std::to_string(EquipGemLT::GetEquipLV(equipID).value_or(1))}}));
    arms->addChild(level, 1);
    auto property = plat::Node::create();
    property->setName("panel_property");
    property->setPosition(designX(150), kCellHeight - 80);
    arms->addChild(property, 1);
    const bool russian = functionCommon::isRussiaLanguageVersion();
    NewStyleTableParam t;
    t.tableWidth = russian ? 340 : 300;
    t.rowBgWidth = 280;
    t.hideRowBg = true;
    t.fixedRows = {true, true};
    t.rowReduceSpace = 3;
    t.tDataSize = russian ? 16 : 18;
    t.isArab = designArab();
    for (const auto& [id, value] : EquipGemLogic::GetEquipProperty(equipID))
        t.tData.push_back({DescriptionLT::GetName(id), functionCommon::convertPercent(value).value_or("0%")});
    // A piece without properties gets no table, and its property panel stays empty.
    if (!t.tData.empty()) {
        auto table = NewStyleTable::create(t);
        table->setName("table_property");
        table->setTextlAlign(designArab() ? std::vector<int>{2, 0} : std::vector<int>{0, 2});
        const float h = table->getContentSize().height;
        // The Arabic x takes off the table's full width before the inset is added: -300 + 10 =
        // -290 from the panel at 490, against -10 from the panel at 150 otherwise.
        table->setPosition(designArab() ? -t.tableWidth + (russian ? 20 : 10) : -(russian ? 20 : 10), 3 - h);
        property->addChild(table);
    }
    auto button = factory::newButton({"btn_pay2.png", "", "", std::string(), "", russian ? 16.0f : 20.0f, {}, {}});
    button->setName("btn_recipes");
    button->setPosition(designX(520), kCellHeight / 2 + 10);
    button_ = button.get();
    arms->addChild(button, 2);
    functionCommon::registerButtonEvent(button_,
                                        plat::weakly(this, [](EquipInfoCell& self, UIButton&) { self.btnClick(); }));
    // A lighter red than the rows' marks, to read on the cell's ground; it
    // ends at the cell's edge, clear of the property table.
    auto less = factory::newLabel(i18nText("equipment_lessMaterial"), 18, plat::Color{255, 130, 130});
    less->setName("lab_less_material");
    // The anchor turns with the mirrored x, so the text grows inwards from the cell's edge in both
    // directions: leftwards from 614, or rightwards from 26.
    less->setAnchorPoint(designArab() ? plat::Vec2{0, 0.5f} : plat::Vec2{1, 0.5f});
    less->setPosition(designX(kLessMaterialEnd), kCellHeight / 2 + 10 - 46);
    // Inside the cell's frame, in the room the property table leaves.
    if (const float w = less->getContentSize().width; w > kLessMaterialWidth) less->setScale(kLessMaterialWidth / w);
    less->setVisible(false);
    lessMaterial_ = less.get();
    arms->addChild(less, 2);
    // Writes to button_ and lessMaterial_ without a null test, so both must exist by now. It also
    // has to run before the listener below, whose handler calls it again.
    setButtonState();
    // The listener holds a bare this, so the subscription must end before the cell does; onCleanup
    // sees to that. Goods events with an op other than ONCE change nothing here.
    bag_ = mgr<BagMgr>().addModuleEventListener([this](const BagMgr::GoodsChanged& e) {
        if (e.op == WholeDefine::OperateType::ONCE) onBagBatch();
    });
}

bool EquipInfoCell::lessMaterialShown() const { return lessMaterial_ && lessMaterial_->isVisible(); }

// Derives everything afresh from equipID_ and replaces resDataList_, but leaves open rows alone. A
// caller with unfolded rows has to bring them in line itself, as onBagBatch does.
void EquipInfoCell::setButtonState() {
    newEquipID_ = EquipGemLT::GetMerialList(equipID_);
    resDataList_ = newEquipID_ ? EquipGemLogic::getEquipMergeInfo(*newEquipID_) : std::nullopt;
    action_ = designcell::actionOf(resDataList_, newEquipID_.has_value());
    switch (action_) {
        case designcell::Action::Craft:
            button_->setButtonImage(UIPushButton::NORMAL, {"btn_pay2.png"});
            button_->setButtonLabelString(i18nText("craft"));
            lessMaterial_->setVisible(false);
            break;
        case designcell::Action::Look:
            button_->setButtonImage(UIPushButton::NORMAL, {"button_shop_gold_1.png"});
            button_->setButtonLabelString(i18nText("btn_tittle_look"));
            lessMaterial_->setVisible(true);
            break;
        case designcell::Action::Exchange:
            button_->setButtonLabelString(i18nText("exchange"));
            lessMaterial_->setVisible(false);
            break;
    }
}

void EquipInfoCell::btnClick() {
    // Comes before the switch: while the rows are open a tap folds them, whatever the action has
    // become since.
    if (unfolded_) return removeMerialCell();
    switch (action_) {
        case designcell::Action::Craft:
            if (auto stack = gNavigationController(); stack && newEquipID_)
                stack->pushViewController(SimpleCraftController::create(*newEquipID_), false);
            break;
        case designcell::Action::Look:
            addMerialCell();
            break;
        case designcell::Action::Exchange: {
            auto [screen, args] = designcell::shopFor(equipID_);
            navigator().pushViewController(screen, args, false);
            break;
        }
    }
}

void EquipInfoCell::addMerialCell() {
    // Refuses a second unfolding, which would add the height twice, and a design without a record,
    // which has no units to list.
    if (unfolded_ || !resDataList_) return;
    auto title = titlestrips::newCreateTitle(i18nText("lab_need_merial"), true);
    const float h = title.strip ? title.strip->getContentSize().height : 0;
    // With a title 40 high and three units the total is 40 + 3 * 56 = 208. The title then stands
    // at y 168 and the rows at 112, 56 and 0, filling the panel down to its foot.
    const float total = h + designcell::kMaterialRowHeight * static_cast<float>(resDataList_->cond.size());
    if (title.strip) {
        title.strip->setName("title_need_material");
        title.strip->setPosition(0, total - h);
        material_->addChild(title.strip);
    }
    float y = total - h;
    for (const auto& unit : resDataList_->cond) {
        y -= designcell::kMaterialRowHeight;
        auto row = EquipMaterialInfoCell::create(unit);
        row->setPosition(0, y);
        cellList_.push_back(row.get());
        material_->addChild(row);
    }
    material_->setContentSize({kDesignWidth, total});
    // The piece rises by the height of the rows, since y grows upwards and the rows take the foot
    // of the cell. In the example the cell grows from 190 to 398.
    arms_->setPosition(arms_->getPositionX(), arms_->getPositionY() + total);
    // Remembered for folding, because resDataList_ may have been replaced by then and its unit
    // count is no longer a measure of what was added.
    allCellHeight_ = total;
    setContentSize({kDesignWidth, getContentSize().height + total});
    unfolded_ = true;
    material_->setVisible(true);
    // Called last, so the owner meets the final size and the unfolded state.
    if (callback_) callback_();
}

// Undoes addMerialCell with the stored height, which brings the piece and the cell back to where
// they were. Without the guard a second call would still report a change to the owner.
void EquipInfoCell::removeMerialCell() {
    if (!unfolded_) return;
    arms_->setPosition(arms_->getPositionX(), arms_->getPositionY() - allCellHeight_);
    setContentSize({kDesignWidth, getContentSize().height - allCellHeight_});
    material_->removeAllChildren();
    material_->setContentSize({kDesignWidth, 0});
    material_->setVisible(false);
    allCellHeight_ = 0;
    // The rows were released with the panel's children, so their bare pointers must go too before
    // anyone asks for rows().
    cellList_.clear();
    unfolded_ = false;
    if (callback_) callback_();
}

void EquipInfoCell::onBagBatch() {
    // Runs first because both decisions below, folding and refreshing, depend on the new action
    // and the new record.
    setButtonState();
    if (!unfolded_) return;
    // Once all units are covered there is nothing left to look at, so the rows fold and the button
    // is free to craft at the next tap.
    if (action_ == designcell::Action::Craft) return removeMerialCell();
    // The units were placed once for this batch: row k shows unit k, so rows
    // of one material keep their own figures.
    if (!resDataList_) return;
    // The double bound covers a fresh record whose unit count differs from the rows built earlier;
    // the key test in refreshDataView then skips a row whose material no longer matches.
    for (size_t k = 0; k < cellList_.size() && k < resDataList_->cond.size(); ++k)
        cellList_[k]->refreshDataView(resDataList_->cond[k]);
}

void EquipInfoCell::onCleanup() {
    bag_.cancel();
    plat::Node::onCleanup();
}

}  // namespace varo
