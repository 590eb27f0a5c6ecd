/*
 * Lists the pieces that fit one hero slot and keeps three things in step with the selected one:
 * the info row, the comparison panel and the wear button. buildList sets the selection, bindWidget
 * makes the labels and buttons, and viewDidLoad fills them, so it needs both to have run. A tap in
 * the list replaces the selection and redraws from it, while a bag change rebuilds the list and
 * then redraws. Wearing or taking off a piece leaves the screen.
 */
#include "app/views/equipment/SlotScreen.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Sound.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroLogic.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/equipment/CompareLayer.h"
#include "app/views/equipment/ForgeGrid.h"
#include "app/views/equipment/ObjLists.h"
#include "app/views/equipment/SimpleObjInfoWindow.h"
#include "app/views/equipment/StartText.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr float kSlotListBottom = 628;
constexpr float kSlotRebuiltBottom = 630;
constexpr float kSlotInfoY = 550;
constexpr float kSlotArabFit = 305;
constexpr int kSlotGuideStep = 7;

float slotDisplayHeight() { return plat::Director::shared().getWinSize().height; }
}  // namespace

namespace slotscreen {

// Short displays move the list and the info row down by the same amount: at a height of 959 the
// list's bottom goes from 628 to 482 and the info row from 550 to 404. At exactly 960 nothing
// moves.
float adjustHeight(float displayHeight) { return displayHeight < 960 ? 146.0f : 0.0f; }

std::string postIcon(int64_t post) {
    switch (post) {
        case 0:
            return "icon_civilian.png";
        case 1:
            return "icon_commander.png";
        case 2:
            return "icon_aediles.png";
        case 3:
            return "icon_vindicator.png";
        default:
            return {};
    }
}

}  // namespace slotscreen

std::shared_ptr<EquipInfoViewController> EquipInfoViewController::create(const Params& params) {
    std::shared_ptr<EquipInfoViewController> screen(new EquipInfoViewController());
    screen->setName("EquipInfoViewController");
    screen->params_ = params;
    screen->adjustHeight_ = slotscreen::adjustHeight(slotDisplayHeight());
    return screen;
}

// Used for the first build and again on bag changes, so an earlier list is taken off the screen
// before list_ is replaced. It also resets select_, which callers must then show through
// checkEquipButton and loadEquipInfoLayer.
void EquipInfoViewController::buildList(float bottom) {
    if (list_) list_->removeFromParent();
    std::vector<ObjectIdPair> pieces;
    for (const auto& piece : HeroLogic::GetEquipList(params_.heroid.ObjectID, params_.slot)) pieces.push_back(piece.id);
    // A fixed order: by level, then by kind and instance.
    std::sort(pieces.begin(), pieces.end(), [](const ObjectIdPair& a, const ObjectIdPair& b) {
        // A piece without a level in the table counts as level 0 here and so sorts first.
        const int64_t la = EquipGemLT::GetEquipLV(a.ObjectID).value_or(0);
        const int64_t lb = EquipGemLT::GetEquipLV(b.ObjectID).value_or(0);
        if (la != lb) return la < lb;
        // The instance id settles the last tie, because std::sort does not keep equal elements in
        // their incoming order. Two pieces of the same kind with instances 7 and 3 come out as 3,
        // 7 each time, so a rebuild does not shuffle them.
        return a.ObjectID != b.ObjectID ? a.ObjectID < b.ObjectID : a.PrivateID < b.PrivateID;
    });
    // The piece handed in at opening wins, then the first in sorted order, and with no pieces at
    // all there is no selection. This has to come before the vector is moved into the list's
    // parameters below, since it reads the front element.
    select_ = params_.equipid ? params_.equipid
                              : (pieces.empty() ? std::nullopt : std::optional<ObjectIdPair>(pieces.front()));
    HeroEquipScrollLayer::Params p;
    p.equiplist = std::move(pieces);
    p.defaultSelectID = select_;
    p.callback = plat::weakly(this, [](EquipInfoViewController& s, HeroEquipScrollLayer&, plat::Node&,
                                       const ObjectIdPair& id) { s.cellButtonCallBack(id); });
    list_ = HeroEquipScrollLayer::create(std::move(p));
    list_->setName("list_equipment");
    list_->setPosition(0, bottom - adjustHeight_);
    addChild(list_, 3);
}

void EquipInfoViewController::loadView() {
    SimpleControllerBase::loadView();
    buildList(kSlotListBottom);
    // The listener holds a plain this, so the subscription is kept in bag_ and cancelled in
    // onCleanup. It starts after the first build, so a bag event finds a list to replace.
    bag_ = mgr<BagMgr>().addModuleEventListener([this](const BagMgr::GoodsChanged&) { bagEventCallBack(); });
}

void EquipInfoViewController::bindWidget() {
    // The label and button members are plain pointers; the nodes themselves are kept by the
    // parents they are added to here, so the pointers hold only as long as those parents keep
    // their children.
    SimpleControllerBase::bindWidget();
    const bool arab = functionCommon::isArabLanguageVersion();
    auto info = plat::Node::create();
    info->setName("panel_info_bg");
    info->setContentSize({640, 78});
    info->setPosition(0, kSlotInfoY - adjustHeight_);
    info_ = info.get();
    addChild(info, 2);
    auto text = [&](const std::string& name, float size, float x, float y) {
        auto t = equipviews::startText(name, size, x, y);
        info->addChild(t);
        return t.get();
    };
    // Name and level start at the same place; loadEquipInfoLayer sets them side by side once their
    // texts, and so their widths, are known.
    name_ = text("lab_name", 24, 25, 55);
    level_ = text("lab_level", 22, 25, 55);
    // Clear of the help button, which stays at the right.
    cate_ = text("lab_cate", 20, arab ? 100 : 25, 20);
    name_->setTextColor(macros::COLOR_SOIL_YELLOW);
    level_->setTextColor(macros::COLOR_SOIL_YELLOW);
    auto icon = factory::newImageView("");
    icon->setName("img_cate");
    icon->setScale(0.5f);
    icon->setPosition(arab ? 640 - 300 : 250, 20);
    cateIcon_ = icon.get();
    info->addChild(icon);
    // Takes x for left-to-right reading and mirrors it in the Arabic version, so callers pass one
    // value for both directions.
    auto button = [&](plat::Node& parent, const std::string& name, const char* image, float x, float y) {
        auto b = factory::newButton({image, "", "", std::string(), "", std::nullopt, {}, {}});
        b->setName(name);
        b->setPosition(arab ? 640 - x : x, y);
        parent.addChild(b);
        return b.get();
    };
    // The helper mirrors x, so the Arabic value is mirrored beforehand: 40 becomes 640 - 40 = 600,
    // the same place as in the other languages.
    help_ = button(*info, "btn_help", "btn_info.png", arab ? 40 : 600, 40);
    auto compare = plat::Node::create();
    compare->setName("panel_equip_compare");
    addChild(compare, 1);
    // The comparison is made with the piece handed in at opening, not with the selection; the
    // selected piece reaches it later through setCompareEquipInfo.
    compare_ = EquipCompareLayer::create(params_.equipid, params_.heroid, adjustHeight_);
    compare_->setPosition(0, 111);
    compare->addChild(compare_);
    auto buttons = plat::Node::create();
    buttons->setName("panel_btn_bg");
    buttons->setContentSize({640, 100});
    addChild(buttons, 2);
    // With a width of 190 the three buttons span 15 to 205, 225 to 415 and 435 to 625, leaving 20
    // between them. In the Arabic version 110 and 530 change places and the middle one stays.
    insert_ = button(*buttons, "btn_insert", "button_confirm_normal_1.png", 110, 55);
    gem_ = button(*buttons, "btn_gem", "button_confirm_normal_1.png", 320, 55);
    equip_ = button(*buttons, "btn_equip", "button_levelUp.png", 530, 55);
    // Three to a row, 210 points apart, each of its place's size.
    for (UIPushButton* b : {insert_, gem_, equip_}) b->setButtonSize(190, 60);
    // Takes a pointer to a member function, so the four buttons share one way of registering and
    // each action stays a plain method without arguments.
    const auto bind = [this](UIPushButton* b, void (EquipInfoViewController::*action)()) {
        functionCommon::registerButtonEvent(
            b, plat::weakly(this, [action](EquipInfoViewController& s, UIButton&) { (s.*action)(); }));
    };
    bind(equip_, &EquipInfoViewController::equipButtonCallBack);
    bind(insert_, &EquipInfoViewController::settingGemsButtonCallBack);
    bind(gem_, &EquipInfoViewController::viewGemsButtonCallBack);
    bind(help_, &EquipInfoViewController::helpButtonCallBack);
}

// The buttons are tested because this may only set texts on what bindWidget has already made. The
// wear button's text depends on isEquiped_, so checkEquipButton sets it again whenever the
// selection changes.
void EquipInfoViewController::translateWidget() {
    setTitle(i18nText("equip_info"));
    if (equip_) equip_->setButtonLabelString(i18nText(isEquiped_ ? "btn_unequip" : "btn_equip"));
    if (insert_) insert_->setButtonLabelString(i18nText("btn_setting_gems"));
    if (gem_) gem_->setButtonLabelString(i18nText("btn_view_gems"));
}

void EquipInfoViewController::viewDidLoad() {
    SimpleControllerBase::viewDidLoad();
    // The selection comes from buildList and the labels from bindWidget, which is why the first
    // fill waits until here.
    loadEquipInfoLayer(select_);
    checkEquipButton();
    // The guide gets the wear button together with the same action a tap runs, so a guided step
    // and a tap have the same effect.
    mgr<GuideMgr>().SetGuideWidget(
        WholeDefine::guideID::op_PVE_Equipment, kSlotGuideStep, equip_,
        plat::weakly(this, [](EquipInfoViewController& s, plat::Node&) { s.equipButtonCallBack(); }));
}

std::string EquipInfoViewController::text(const std::string& name) const {
    if (name == "lab_name") return name_->getString();
    if (name == "lab_level") return level_->getString();
    if (name == "lab_cate") return cate_->getString();
    return {};
}

plat::Color EquipInfoViewController::levelColour() const { return level_->getTextColor(); }

void EquipInfoViewController::loadEquipInfoLayer(const std::optional<ObjectIdPair>& equipid) {
    // Without a selection, or before bindWidget has made the labels, nothing is touched and the
    // labels keep what they show.
    if (!equipid || !name_) return;
    const EquipCardItem* item = mgr<EquipCardMgr>().GetEquipInfo(*equipid);
    name_->setString(DescriptionLT::GetName(equipid->ObjectID));
    // The level of the player's own piece comes first, then the table's level for that kind, then
    // 1.
    const int64_t level = item ? item->lv_ : EquipGemLT::GetEquipLV(equipid->ObjectID).value_or(1);
    level_->setString("Lv." + std::to_string(level));
    const HeroItem* hero = mgr<HeroMgr>().GetHeroItemByID(params_.heroid);
    // Red marks a piece above the hero's level: for a level 30 piece, a hero of 29 gives red and a
    // hero of 30 gives green. An unknown hero also gives green.
    level_->setTextColor(hero && hero->lv_ < level ? macros::COLOR_RED : macros::COLOR_GREEN);
    const bool arab = functionCommon::isArabLanguageVersion();
    const float nameWidth = name_->getContentSize().width;
    const float levelWidth = level_->getContentSize().width;
    if (!arab) {
        // Set back to full size, as these labels are reused for each selection.
        name_->setScale(1);
        level_->setScale(1);
        level_->setPosition(name_->getPositionX() + nameWidth + 10, name_->getPositionY());
    } else {
        // From the left: the level, then the name, both shrunk to fit 305.
        const float sum = 10 + levelWidth + nameWidth;
        // With a level 60 wide and a name 540 wide the sum is 610, so the scale is 305 / 610 =
        // 0.5. The level then starts at 25 and the name at 25 + 30 + 10 = 65; the gap of 10 itself
        // is not scaled. A sum of 305 or less stays at full size.
        const float scale = sum > kSlotArabFit ? kSlotArabFit / sum : 1.0f;
        // Both labels were made right-anchored for the Arabic version; the positions below count
        // from the left edge, so the anchors must change first.
        level_->setAnchorPoint({0, 0.5f});
        name_->setAnchorPoint({0, 0.5f});
        level_->setScale(scale);
        name_->setScale(scale);
        level_->setPosition(25, name_->getPositionY());
        name_->setPosition(25 + levelWidth * scale + 10, name_->getPositionY());
    }
    const auto posts = HeroLT::GetPostByCate(EquipGemLT::GetHeroCate(equipid->ObjectID).value_or(0));
    cate_->setString(i18nText("recommend_str"));
    // Only the first of the matching posts is shown, and a piece without one gets an empty image
    // name.
    if (auto* icon = dynamic_cast<plat::ui::ImageView*>(cateIcon_))
        icon->loadTexture(posts.empty() ? std::string() : slotscreen::postIcon(posts.front()));
    if (item && compare_) compare_->setCompareEquipInfo(*item);
}

void EquipInfoViewController::cellButtonCallBack(const ObjectIdPair& objectid) {
    // Must come first, since checkEquipButton compares select_ and not an argument.
    select_ = objectid;
    checkEquipButton();
    loadEquipInfoLayer(select_);
}

void EquipInfoViewController::checkEquipButton() {
    // Worn means equal to the piece the screen was opened with. Without such a piece the button
    // offers to put on whatever is selected.
    isEquiped_ = params_.equipid && select_ && *params_.equipid == *select_;
    if (equip_) equip_->setButtonLabelString(i18nText(isEquiped_ ? "btn_unequip" : "btn_equip"));
}

void EquipInfoViewController::equipButtonCallBack() {
    // No selection or a hero id of 0 stops here, before the sound and before the screen closes.
    if (!select_ || params_.heroid.ObjectID == 0) return;
    functionCommon::playSoundDeffect(WholeDefine::Sound::PUT_BAG);
    if (!isEquiped_)
        mgr<EquipCardMgr>().WearEquip(params_.heroid, *select_, params_.slot);
    else
        mgr<EquipCardMgr>().UnloadEquip(params_.heroid, *select_, params_.slot);
    if (auto* stack = navigationController()) stack->popViewControllerAnimated(true);
}

void EquipInfoViewController::settingGemsButtonCallBack() {
    // The socket screen is opened only for a piece EquipCardMgr knows; it receives both halves of
    // the id, since the kind alone does not tell two equal pieces apart.
    if (!select_ || !mgr<EquipCardMgr>().GetEquipInfo(*select_)) return;
    navigator().pushViewController(VARO_SCREEN("SettingGemsViewController"),
                                   {{"ObjectID", select_->ObjectID}, {"PrivateID", select_->PrivateID}}, false);
}

// The tap callback captures nothing, so it does not depend on this screen while the gem list lies
// over it.
void EquipInfoViewController::viewGemsButtonCallBack() {
    if (auto stack = gNavigationController())
        stack->pushViewController(
            ObjListController::create(
                objectCateID::GEM,
                [](const ObjectIdPair& gem) { SimpleObjInfoWindow::open(i18nText("gem"), gem.ObjectID); }),
            false);
}

void EquipInfoViewController::helpButtonCallBack() {
    WindowWithALabel::LabelParam p;
    p.title = i18nText("equip_detail_title");
    p.content = i18nText("equip_detail_desc");
    p.scrollType = true;
    functionCommon::addWidgetToCurWindow(WindowWithALabel::create(p), 99);
}

void EquipInfoViewController::bagEventCallBack() {
    // Every bag change rebuilds the list; the selection returns to the worn
    // piece or the first one.
    buildList(kSlotRebuiltBottom);
    // buildList has just replaced select_, so the button and the labels are drawn from the new
    // value, in the same order as after a tap.
    checkEquipButton();
    loadEquipInfoLayer(select_);
}

void EquipInfoViewController::onCleanup() {
    SimpleControllerBase::onCleanup();
    bag_.cancel();
}

namespace {
// A missing key or a value that is not an object gives no pair, while an object lacking one field
// gives 0 for that half: {"ObjectID": 5} becomes 5 and 0.
std::optional<ObjectIdPair> slotPair(const plat::Record& args, const char* key) {
    if (!args.contains(key) || !args[key].is_object()) return std::nullopt;
    return ObjectIdPair{plat::field<int64_t>(args[key], "ObjectID", 0),
                        plat::field<int64_t>(args[key], "PrivateID", 0)};
}
// args: {heroid: {ObjectID, PrivateID}, slot, equipid?: {ObjectID, PrivateID}}
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "EquipInfoViewController", ScreenKind::Screen,
    [](const plat::Record& args) {
        EquipInfoViewController::Params p;
        // A missing hero becomes a default pair, whereas a missing equipid below stays empty and
        // means that no piece is worn.
        p.heroid = slotPair(args, "heroid").value_or(ObjectIdPair{});
        p.slot = plat::field<int64_t>(args, "slot", 1);
        p.equipid = slotPair(args, "equipid");
        return EquipInfoViewController::create(p);
    },
    ScreenOptions().demo(R"({"heroid": {"ObjectID": 10001, "PrivateID": 1}, "slot": 1,
                             "equipid": {"ObjectID": 1120000, "PrivateID": 3}})")};
}  // namespace

}  // namespace varo
