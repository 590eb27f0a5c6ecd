/*
 * Shows equipment suits in a table under three tabs and marks where a craft is running.
 * EquipSuitListControl loads the suits of the chosen tab and hands them to EquipInfoDataSource,
 * which fills recycled cells with EquipinfoSuitCell rows; tapping a row opens its suit screen. The
 * running recipe is read from EquipGemLogic at two levels: craftingSuitType finds the tab to mark,
 * setButtonState the row. Merge queue events update the tab mark, while a row checks again when it
 * is refilled or when the suit screen calls back.
 */
#include "app/views/equipment/CraftTab.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/LookupSupport.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/logic/EquipGemLogic.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/equipment/StartText.h"
#include "app/views/equipment/SuitScreen.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr float kSuitRowWidth = 640;
constexpr float kSuitIconWidth = 100;
constexpr float kSuitTextWidth = 330;
constexpr int kCraftTabGuideStep = 8;

// One cycle takes a second, down to opacity 100 and back to 255. The action never ends by itself,
// so whoever reuses the node must stop it and restore the opacity.
void blinkForever(plat::Node& node) {
    node.runAction(plat::RepeatForever::create(
        plat::Sequence::create({plat::FadeTo::create(0.5, 100), plat::FadeTo::create(0.5, 255)})));
}

}  // namespace

namespace crafttab {

// The bounds are exclusive: level 39 is still blue, 40 is purple, 54 is purple and 55 is orange.
std::string suitFrame(int64_t level) {
    if (level < 20) return "frame_green_1.png";
    if (level < 40) return "frame_blue_1.png";
    if (level < 55) return "frame_purple_1.png";
    return "frame_orange_1.png";
}

std::optional<int64_t> craftingSuitType() {
    const int64_t recipe = EquipGemLogic::GetCurMakeEquipID();
    if (recipe == 0) return std::nullopt;
    // The recipe is first translated through GetMerialList; where that finds nothing, the recipe's
    // own id is used for the suit lookup. The result can still be empty, and markCraftingTab then
    // sets no mark.
    const auto design = EquipGemLT::GetMerialList(recipe);
    return EquipGemLT::GetEquipmentSuitTypeByEquipID(design.value_or(recipe));
}

}  // namespace crafttab

// ---- the suit row ----

std::shared_ptr<EquipinfoSuitCell> EquipinfoSuitCell::create(const config::Row& suit) {
    return plat::makeNode<EquipinfoSuitCell>(suit);
}

void EquipinfoSuitCell::init(const config::Row& suit) {
    setName("EquipinfoSuitCell");
    setContentSize({kSuitRowWidth, crafttab::kRowHeight});
    auto background = factory::newImageView({"spr9_gray_1.png", true, {}, plat::Size{620, 130}});
    background->setName("Image_6");
    background->setPosition(kSuitRowWidth / 2, crafttab::kRowHeight / 2);
    image6_ = background.get();
    addChild(background);
    // Arabic mirrors the row: the picture moves from x 80 to 560 and the arrow from 570 to 70,
    // with the description aligned right.
    const bool arab = functionCommon::isArabLanguageVersion();
    const float iconX = arab ? kSuitRowWidth - 80 : 80;
    auto frame = factory::newImageView("frame_green_1.png");
    frame->setName("img_equip_bg");
    frame->setPosition(iconX, crafttab::kRowHeight / 2);
    frameView_ = frame.get();
    addChild(frame, 1);
    auto icon = factory::newImageView("");
    icon->setName("img_icon");
    icon->setPosition(iconX, crafttab::kRowHeight / 2);
    icon_ = icon.get();
    addChild(icon, 2);
    // A button without a picture, laid over frame and icon at a higher z so that it takes the
    // taps. It shares its handler with the arrow.
    auto picture = factory::newButton({"", "", "", std::nullopt, "", std::nullopt, {}, {}});
    picture->setName("btn_picture");
    picture->setContentSize({120, 120});
    picture->setPosition(iconX, crafttab::kRowHeight / 2);
    picture_ = picture.get();
    addChild(picture, 3);
    auto name = equipviews::startText("lab_name", 24, 150, 106);
    name_ = name.get();
    addChild(name, 1);
    auto level = equipviews::startText("lab_lv", 20, 150, 78);
    level_ = level.get();
    addChild(level, 1);
    auto desc = equipviews::startText("lab_des", 18, 150, 40);
    desc->setTextAreaSize({kSuitTextWidth, 50});
    desc->setTextHorizontalAlignment(arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
    desc_ = desc.get();
    addChild(desc, 1);
    auto property = plat::Node::create();
    property->setName("panel_property");
    property_ = property.get();
    addChild(property, 1);
    auto arrow = factory::newButton({std::string(crafttab::kArrow), "", "", std::nullopt, "", std::nullopt, {}, {}});
    arrow->setName("btn_arrow");
    arrow->setPosition(arab ? 70 : kSuitRowWidth - 70, crafttab::kRowHeight / 2);
    arrow_ = arrow.get();
    addChild(arrow, 3);
    const auto open = plat::weakly(this, [](EquipinfoSuitCell& self, UIButton&) { self.openSuit(); });
    functionCommon::registerButtonEvent(arrow_, open);
    functionCommon::registerButtonEvent(picture_, open);
    // Has to come last, because it writes to every child created above.
    resetData(suit);
}

// Serves new rows and recycled ones alike, so it must set everything that depends on the suit;
// whatever it left out would still show the previous suit. A missing SuitID becomes 0 with an
// empty name, a missing Lv becomes 1.
void EquipinfoSuitCell::resetData(const config::Row& suit) {
    suit_ = suit;
    suitID_ = ltable::wholeCell(suit, "SuitID").value_or(0);
    equipIDs_ = EquipGemLT::GetEquipmentSuitEquipID(suitID_).value_or(std::vector<int64_t>{});
    // Needs the new equipIDs_, since the mark depends on whether the running recipe belongs to
    // them.
    setButtonState();
    name_->setString(suitID_ ? DescriptionLT::GetName(suitID_) : std::string());
    const int64_t level = ltable::wholeCell(suit, "Lv").value_or(1);
    level_->setString(i18nText("troop_lab_level", {{"value", std::to_string(level)}}));
    desc_->setString(DescriptionLT::GetDes(suitID_).value_or(""));
    icon_->loadTexture(DescriptionLT::GetIcon(suitID_).value_or(""));
    // Measured after the texture is loaded, as the width is that of the new icon. An icon 160 wide
    // is scaled to 0.625; one of 100 or less keeps its size.
    const float width = icon_->getContentSize().width;
    icon_->setScale(width > kSuitIconWidth ? kSuitIconWidth / width : 1.0f);
    frame_ = crafttab::suitFrame(level);
    frameView_->loadTexture(frame_);
    property_->removeAllChildren();
    property_->setVisible(false);
}

void EquipinfoSuitCell::setButtonState() {
    const int64_t recipe = EquipGemLogic::GetCurMakeEquipID();
    marked_ = recipe != 0 && EquipGemLT::isBelongSuit(recipe, equipIDs_);
    // Any earlier blink is ended and the opacity reset before a state is chosen. Otherwise a
    // recycled row could keep blinking, stay half faded, or run two blinks at once.
    arrow_->stopAllActions();
    arrow_->setOpacity(255);
    if (marked_) {
        arrow_->setButtonImage(UIPushButton::NORMAL, {std::string(crafttab::kForgeMark)});
        arrow_->setScale(0.5f);
        blinkForever(*arrow_);
    } else {
        arrow_->setButtonImage(UIPushButton::NORMAL, {std::string(crafttab::kArrow)});
        arrow_->setScale(1.0f);
    }
}

void EquipinfoSuitCell::openSuit() {
    auto stack = gNavigationController();
    if (!stack || !suit_) return;
    // The row hands over a copy of its suit and a weak callback, so the suit screen can have the
    // craft mark checked again without keeping the row alive.
    stack->pushViewController(
        EquipmentSuitInfo::create(*suit_, plat::weakly(this, [](EquipinfoSuitCell& self) { self.setButtonState(); })),
        false);
}

// ---- the table's rows ----

std::pair<float, float> EquipInfoDataSource::cellSizeForTable(plat::ui::TableView&, size_t) {
    // Height comes first in this pair, width second.
    return {crafttab::kRowHeight, kSuitRowWidth};
}

plat::ui::TableViewCell::Ptr EquipInfoDataSource::tableCellAtIndex(plat::ui::TableView& table, size_t index) {
    auto cell = table.dequeueCell();
    if (!cell) cell = plat::ui::TableViewCell::create();
    if (index >= infoList_.size()) return cell;
    // A recycled cell already holds a row under kContentTag and only gets new data; a fresh cell
    // has none, so one is created and tagged for the next reuse.
    if (auto* row = dynamic_cast<EquipinfoSuitCell*>(cell->getChildByTag(kContentTag))) {
        row->resetData(infoList_[index]);
    } else {
        auto made = EquipinfoSuitCell::create(infoList_[index]);
        made->setTag(kContentTag);
        cell->addChild(made);
    }
    return cell;
}

void EquipInfoDataSource::refresh(std::vector<config::Row> infoList) {
    infoList_ = std::move(infoList);
    reloadTable();
}

// ---- the tab layer ----

std::shared_ptr<EquipSuitListControl> EquipSuitListControl::create(float remainHeight) {
    return plat::makeNode<EquipSuitListControl>(remainHeight);
}

void EquipSuitListControl::init(float remainHeight) {
    setName("EquipSuitListControl");
    height_ = remainHeight;
    setContentSize({kSuitRowWidth, remainHeight});
    auto bar = TabBarThreeBtnLayer::create();
    bar->setName("tabbar_suits");
    bar->setAnchorPoint({0.5f, 1});
    bar->setPosition(kSuitRowWidth / 2, remainHeight);
    tabBar_ = bar.get();
    addChild(bar, 2);
    // The table gets what the tab bar leaves, and never a negative height when the layer is lower
    // than the bar.
    const float tableHeight = std::max(0.0f, remainHeight - bar->getContentSize().height);
    table_ = plat::ui::TableView::create({kSuitRowWidth, tableHeight});
    table_->setName("table_suits");
    table_->setVerticalFillOrder(plat::ui::TableView::FillOrder::TopDown);
    addChild(table_, 1);
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("hero_skill_type_atk");
    titles.title[1] = i18nText("hero_skill_type_res");
    titles.title[2] = i18nText("hero_skill_type_def");
    // Button tags count from 1 and tab types from 0, hence the subtraction: tag 3 selects type 2.
    titles.listener = plat::weakly(
        this, [](EquipSuitListControl& self, plat::ui::Widget& button) { self.selectTab(button.getTag() - 1); });
    tabBar_->setTitle(titles);
    // Only merge queue events matter here. ADD looks up the tab of the running craft again, REMOVE
    // takes the mark off the bar. The listener captures a bare this and is cancelled in onCleanup.
    queue_ = mgr<TimeQueueMgr>().addModuleEventListener([this](const TimeQueueMgr::QueueChanged& e) {
        if (e.queueType != WholeDefine::QueueType::EquipMergeProQue) return;
        if (e.op == WholeDefine::OperateType::ADD) markCraftingTab();
        if (e.op == WholeDefine::OperateType::REMOVE) tabBar_->removeObjLayer();
    });
    markCraftingTab();
    selectTab(0);
}

// Out-of-range types are clamped, so 5 selects tab 2. The first call creates the data source and
// later ones swap its list, which is why init must have made the table and the bar beforehand.
void EquipSuitListControl::selectTab(int64_t type) {
    type_ = std::clamp<int64_t>(type, 0, 2);
    if (auto* b = tabBar_->tab(static_cast<int>(type_))) tabBar_->updateBtnView(*b);
    std::vector<config::Row> suits = EquipGemLT::GetEquipmentMaxQualitySuitList(type_);
    if (!source_) {
        source_ = TableViewDataSourceBase::make<EquipInfoDataSource>(table_, std::move(suits));
        table_->reloadData();
    } else {
        source_->refresh(std::move(suits));
    }
    // Read only after the reload, so that the guide points at a row of the new list. An empty tab
    // has no first cell; the guide widget is then left as it was, but the guide is still
    // triggered.
    auto* first = table_->cellAtIndex(0);
    auto* row =
        first ? dynamic_cast<EquipinfoSuitCell*>(first->getChildByTag(TableViewDataSourceBase::kContentTag)) : nullptr;
    auto& guide = mgr<GuideMgr>();
    if (row) guide.SetGuideWidget(WholeDefine::guideID::op_MergeEquip, kCraftTabGuideStep, row->guideImage());
    guide.StartTriggerGuide(WholeDefine::guideID::op_MergeEquip);
}

void EquipSuitListControl::markCraftingTab() {
    const auto type = crafttab::craftingSuitType();
    if (!type) return;
    auto mark = factory::newImageView(crafttab::kForgeMark);
    mark->setName("img_forge_mark");
    mark->setScale(0.4f);
    // The suit type serves directly as the tab index, the same numbering selectTab uses.
    tabBar_->addObjLayer(static_cast<int>(*type), mark);
}

void EquipSuitListControl::onCleanup() {
    queue_.cancel();
    plat::Node::onCleanup();
}

}  // namespace varo
