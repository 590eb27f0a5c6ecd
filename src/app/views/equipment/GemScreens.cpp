/*
 * Shows one equipment piece with its gem sockets and added properties, and carries the player
 * through filling or emptying a socket. The socket screen reads the piece from EquipCardMgr and,
 * on a tap, pushes either the gem choice or the removal list, handing over the piece and the
 * socket number. Those two screens act through EquipCardMgr and then pop themselves; they pass
 * nothing back. The socket screen redraws because it listens for changes of its piece. The removal
 * list takes its rows from gemdown::rows and recomputes them whenever the bag or the shops change.
 */
#include "app/views/equipment/GemScreens.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Equipment.h"
#include "app/constant/whole/Heroes.h"
#include "app/constant/whole/Sound.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/items/EquipCell.h"
#include "app/kit/text/TitleStrips.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/logic/ShopLogic.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"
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
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// These heights share out the window: the bar takes the bottom 100 points, a gap of 10 follows,
// and the top 101 are kept free. In a window 960 high the list between them gets 960 - 101 - 10 -
// 100 = 749.
constexpr float kGemBarHeight = 100;
constexpr float kGemPanelHeight = 420;
constexpr float kGemTop = 101;
const plat::Size kSocketButton(180, 56);

float gemWinHeight() { return plat::Director::shared().getWinSize().height; }

// The parent holds the button through addChild; the returned pointer owns nothing and is good only
// as long as the button stays in its parent.
UIPushButton* gemButton(plat::Node& parent, const std::string& name, const char* image, float x, float y) {
    auto b = factory::newButton({image, "", "", std::string(), "", std::nullopt, {}, {}});
    b->setName(name);
    b->setPosition(x, y);
    parent.addChild(b, 1);
    return b.get();
}

// As with gemButton, the parent owns the text. Later code finds these texts again by name, so a
// name changed here must change in every lookup too.
plat::ui::Text* gemText(plat::Node& parent, const std::string& name, float size, float x, float y) {
    auto t = equipviews::startText(name, size, x, y);
    parent.addChild(t, 1);
    return t.get();
}

// Binds a tap to a member function. The screen goes in through plat::weakly and comes back as a
// reference, so the handler itself holds no bare pointer to it.
template <class S>
void gemBind(UIPushButton* b, S* screen, void (S::*action)()) {
    functionCommon::registerButtonEvent(b, plat::weakly(screen, [action](S& s, UIButton&) { (s.*action)(); }));
}

// Outside a navigation stack this does nothing. Callers make it their last step, since the screen
// may be on its way out afterwards.
void gemPop(UIViewController& screen) {
    if (auto* stack = screen.navigationController()) stack->popViewControllerAnimated(true);
}

}  // namespace

namespace gemsockets {

// The answer has three states, and callers must tell them apart: no value when the piece does not
// report the socket, 0 for an open but empty one, otherwise the gem's id. With slot_ {1: 75000, 2:
// 0}, socket 1 gives 75000, socket 2 gives 0 and socket 3 gives no value.
std::optional<int64_t> socketGem(const EquipCardItem& item, int k) {
    auto it = item.slot_.find(k);
    if (it == item.slot_.end()) return std::nullopt;
    return it->second;
}

}  // namespace gemsockets

namespace gemdown {

// The order of the rows is fixed: the free removal first, then the three tools. Shop id 0 marks
// the free row, and the removal list tests for it wherever that row differs. Every call builds the
// rows anew from the current stock.
std::vector<Row> rows(int64_t gemLevel) {
    namespace cate = WholeDefine::GemDown_Cate;
    std::vector<Row> out{{0, cate::Down_Normal, 0, 0, true, false}};
    // Paired by index with kToolShops, so both must keep the same order, or a tool would be sold
    // under another tool's removal category.
    const int64_t cates[3] = {cate::Down_Primary, cate::Down_Middle, cate::Down_High};
    for (int i = 0; i < 3; ++i) {
        Row r;
        r.shopID = kToolShops[i];
        r.downCate = cates[i];
        // A category without a level in the table gets the limit 0, which shuts its row for gems
        // of level 1 and up.
        r.limit = EquipGemLT::GetGemDownLV(cates[i]).value_or(0);
        const auto own = ShopLogic::GetOwnStateInfo(r.shopID);
        r.owned = own ? own->Count : 0;
        // No stock record counts as none owned, which turns the row into buy and use at once.
        r.buy = r.owned <= 0;
        // The limit is inclusive: a tool with limit 5 takes out a level 5 gem but not a level 6
        // one. Stock plays no part here, as a tool not owned can still be bought.
        r.enabled = r.limit >= gemLevel;
        out.push_back(r);
    }
    return out;
}

}  // namespace gemdown

// ---- the gem-socket screen ----

std::shared_ptr<SettingGemsViewController> SettingGemsViewController::create(ObjectIdPair equip) {
    // Only the piece is stored here. The widgets come in loadView, their handlers in bindWidget,
    // the texts in translateWidget and the piece's state in viewDidLoad.
    std::shared_ptr<SettingGemsViewController> screen(new SettingGemsViewController());
    screen->setName("SettingGemsViewController");
    screen->equip_ = equip;
    return screen;
}

// Builds the widgets without any state of the piece. It must run before the other stages, which
// use panel_, list_, slots_ and buttons_ unchecked. Socket k, counted from 1, sits at index k - 1
// of both slots_ and buttons_.
void SettingGemsViewController::loadView() {
    SimpleControllerBase::loadView();
    auto bar = plat::Node::create();
    bar->setName("panel_buttons");
    bar->setContentSize({640, kGemBarHeight});
    addChild(bar, 3);
    left_ = gemButton(*bar, "btn_left", "button_confirm_normal_1.png", 160, 50);
    right_ = gemButton(*bar, "btn_right", "button_levelUp.png", 480, 50);
    factory::ListParams p;
    // The lower bound of 0 keeps a very low window from giving the list a negative height.
    p.size = plat::Size{640, std::max(0.0f, gemWinHeight() - kGemTop - 10 - kGemBarHeight)};
    list_ = factory::newListView(p);
    list_->setName("list_gems");
    list_->setPosition(0, 10 + kGemBarHeight);
    addChild(list_, 2);
    auto panel = plat::Node::create();
    panel->setName("equip_setting_gem");
    panel->setContentSize({640, kGemPanelHeight});
    panel_ = panel.get();
    auto img = plat::Node::create();
    img->setName("img_equip");
    // In the Arabic layout the picture moves to the mirrored place, x = 640 - 90 = 550.
    img->setPosition(functionCommon::isArabLanguageVersion() ? 640 - 90 : 90, kGemPanelHeight - 90);
    panel->addChild(img);
    gemText(*panel, "lab_need", 20, 180, kGemPanelHeight - 40);
    gemText(*panel, "lab_cate", 20, 180, kGemPanelHeight - 75);
    gemText(*panel, "lab_des", 18, 180, kGemPanelHeight - 135)->setTextAreaSize({420, 60});
    gemText(*panel, "lab_tips", 18, 30, kGemPanelHeight - 190);
    for (int k = 1; k <= gemsockets::kSockets; ++k) {
        // Sockets 1, 2 and 3 are centred at x = 120, 320 and 520.
        const float x = 120 + static_cast<float>(k - 1) * 200;
        auto slot = factory::newImageView("frame_gem_slot.png");
        slot->setName("img_slot_" + std::to_string(k));
        slot->setPosition(x, 135);
        slots_.push_back(slot.get());
        panel->addChild(slot);
        buttons_.push_back(gemButton(*panel, "btn_" + std::to_string(k), "button_confirm_normal_1.png", x, 35));
        // The sockets stand 200 points apart: each button keeps within its own.
        buttons_.back()->setButtonSize(kSocketButton.width, kSocketButton.height);
        buttons_.back()->setTag(k);
    }
    // The panel must be the first item of the list: the title added in translateWidget comes
    // second, and loadEquipInfo inserts the property block at the third place.
    list_->pushBackCustomItem(panel);
}

void SettingGemsViewController::bindWidget() {
    SimpleControllerBase::bindWidget();
    // Each handler captures its own k by value, since the loop variable is gone when the tap
    // comes.
    for (int k = 1; k <= gemsockets::kSockets; ++k)
        functionCommon::registerButtonEvent(
            buttons_[size_t(k - 1)],
            plat::weakly(this, [k](SettingGemsViewController& s, UIButton&) { s.setButtonCallBack(k); }));
    gemBind(left_, this, &SettingGemsViewController::decompositionButtonCallBack);
    gemBind(right_, this, &SettingGemsViewController::getGemCallBack);
}

void SettingGemsViewController::translateWidget() {
    setTitle(DescriptionLT::GetName(equip_.ObjectID));
    if (auto* t = dynamic_cast<plat::ui::Text*>(panel_->getChildByName("lab_tips")))
        t->setString(i18nText("setting_gem_tips"));
    if (auto* t = dynamic_cast<plat::ui::Text*>(panel_->getChildByName("lab_des")))
        t->setString(DescriptionLT::GetDes(equip_.ObjectID).value_or(""));
    left_->setButtonLabelString(i18nText("equip_decomposition"));
    right_->setButtonLabelString(i18nText("buy_gems"));
    // The title is added only while the list has fewer than two items, so a second call changes
    // texts without adding another title and pushing the property block from its place.
    if (list_->getItems().size() < 2)
        list_->pushBackCustomItem(titlestrips::newCreateTitle(i18nText("equipinfo_property_add"), true).strip);
}

// Gives an empty string both when the panel has no child of that name and when the child is not a
// text.
std::string SettingGemsViewController::text(const std::string& name) const {
    auto* t = dynamic_cast<plat::ui::Text*>(panel_->getChildByName(name));
    return t ? t->getString() : std::string();
}

// k counts from 1; a number outside the sockets gives null. Inside the range the buttons must
// already exist, so loadView has to have run.
UIPushButton* SettingGemsViewController::socketButton(int k) const {
    return k >= 1 && k <= gemsockets::kSockets ? buttons_[size_t(k - 1)] : nullptr;
}

// Fills in what depends only on the kind of piece once, then draws sockets and properties through
// the same two loaders that refreshLayer uses, and last starts listening for changes.
void SettingGemsViewController::viewDidLoad() {
    SimpleControllerBase::viewDidLoad();
    if (auto* img = panel_->getChildByName("img_equip")) {
        auto cell = EquipCell::create();
        cell->resetData(equip_, {});
        cell->hideBg();
        const plat::Size size = cell->getContentSize();
        // Shifts the cell back by half its scaled size so that its middle falls on img_equip. A
        // cell 100 wide at scale 0.9 moves by -45.
        cell->setPosition(-size.width * cell->getScaleX() / 2, -size.height * cell->getScaleY() / 2);
        img->addChild(cell);
    }
    // Three cases: no limit record leaves the label as it was, an empty list says that nothing is
    // needed, and otherwise the needs are joined end to end, so any space between them must come
    // from the equip_need text.
    const auto limits = EquipGemLT::GetEquipLimit(equip_.ObjectID);
    if (limits) {
        std::string need;
        for (const auto& [id, value] : *limits)
            need += i18nText("equip_need",
                             {{"name", DescriptionLT::GetName(id)}, {"value", functionCommon::plainNumberText(value)}});
        if (auto* t = dynamic_cast<plat::ui::Text*>(panel_->getChildByName("lab_need")))
            t->setString(limits->empty() ? i18nText("equip_not_need") : need);
    }
    // Only the first post is named. It is checked to lie in 0 to 3 before it is used as an index,
    // because a negative value would turn into a huge size_t.
    const auto posts = HeroLT::GetPostByCate(EquipGemLT::GetHeroCate(equip_.ObjectID).value_or(0));
    if (!posts.empty() && posts.front() >= 0 && posts.front() < 4)
        if (auto* t = dynamic_cast<plat::ui::Text*>(panel_->getChildByName("lab_cate")))
            t->setString(i18nText("equip_cate", {{"cate", WholeDefine::City_Position_Name()[size_t(posts.front())]}}));
    loadGemInfo();
    loadEquipInfo();
    // The listener captures a bare this, so it must not outlive the screen; handler_ is kept to
    // cancel it in onCleanup.
    handler_ = mgr<EquipCardMgr>().addObjectIDEventListener<EquipCardMgr::EquipmentChanged>(
        equip_.ObjectID, equip_.PrivateID, [this] { refreshLayer(); });
}

void SettingGemsViewController::refreshLayer() {
    // The suit rows are pushed to the end of the list and loadEquipInfo does not take them out
    // again. Clearing the flag first keeps a refresh from adding them a second time.
    isHaveSuitProperty_ = false;
    loadGemInfo();
    loadEquipInfo();
}

// Redraws every socket from the manager's current record. When the piece is no longer found, all
// sockets are drawn as locked.
void SettingGemsViewController::loadGemInfo() {
    const EquipCardItem* item = mgr<EquipCardMgr>().GetEquipInfo(equip_);
    for (int k = 1; k <= gemsockets::kSockets; ++k) {
        plat::Node& slot = *slots_[size_t(k - 1)];
        UIPushButton& button = *buttons_[size_t(k - 1)];
        // Takes out the lock or gem cell of the last pass; otherwise the new one would be stacked
        // on top of it.
        slot.removeAllChildren();
        const auto gem = item ? gemsockets::socketGem(*item, k) : std::nullopt;
        // A socket the piece does not report stays locked and takes no tap.
        button.setButtonEnabled(gem.has_value());
        if (!gem) {
            auto lock = factory::newImageView("lock_1.png");
            lock->setName("img_lock");
            lock->setPosition(slot.getContentSize().width / 2, slot.getContentSize().height / 2);
            slot.addChild(lock);
            button.setButtonLabelString(i18nText("btn_setting_gems"));
            button.fitButtonLabels(kSocketButton.width - 12);
            continue;
        }
        button.setButtonLabelString(i18nText(*gem != 0 ? "btn_unequip" : "btn_setting_gems"));
        button.fitButtonLabels(kSocketButton.width - 12);
        // An empty socket keeps its bare frame, with the button enabled to choose a gem.
        if (*gem == 0) continue;
        auto cell = ObjectCell::create();
        const int64_t id = *gem;
        cell->resetData(objectCateID::GEM, ObjectIdPair{id, 0}, [id](plat::Node&, const ObjectIdPair&, bool markOnly) {
            if (!markOnly) SimpleObjInfoWindow::open(i18nText("gem"), id);
        });
        // Name and count are hidden because the cell stands for the one gem in the socket, not for
        // a stack in the bag.
        for (const char* hidden : {"lab_obj_name", "lab_obj_num", "img_obj_num_bk"})
            if (auto* w = cell->widgets().get(hidden)) w->setVisible(false);
        cell->setScale(0.85f);
        cell->setName("gem_cell");
        const plat::Size size = cell->getContentSize();
        // Centres the cell by its scaled size: in a slot 120 wide, a cell 100 wide goes to x = 60
        // - 42.5 = 17.5.
        cell->setPosition(slot.getContentSize().width / 2 - size.width * 0.85f / 2,
                          slot.getContentSize().height / 2 - size.height * 0.85f / 2);
        slot.addChild(cell);
    }
}

// Replaces the property block as a whole instead of updating its rows. Without a piece the block
// has no rows and height 0, but it is still inserted.
void SettingGemsViewController::loadEquipInfo() {
    const EquipCardItem* item = mgr<EquipCardMgr>().GetEquipInfo(equip_);
    if (block_) {
        list_->removeItem(block_);
        block_ = nullptr;
    }
    auto block = plat::Node::create();
    block->setName("panel_property_block");
    std::vector<std::shared_ptr<EquipCompareCellLayer>> rows;
    if (item)
        for (const auto& [k, v] : item->GetProperty()) {
            EquipCompareCellLayer::Params p;
            p.key = k;
            p.value = v;
            p.isHideBg = false;
            rows.push_back(EquipCompareCellLayer::create(p));
        }
    // The height of the first row is used for all of them, so the rows need equal heights.
    const float rowHeight = rows.empty() ? 0 : rows.front()->getContentSize().height;
    const float height = rowHeight * static_cast<float>(rows.size());
    block->setContentSize({640, height});
    for (size_t i = 0; i < rows.size(); ++i) {
        // y grows upwards, so the first property gets the highest place. Three rows of 40 make a
        // block of 120 and stand at y = 80, 40 and 0.
        rows[i]->setPosition(310 - rows[i]->getContentSize().width / 2, height - rowHeight * static_cast<float>(i + 1));
        block->addChild(rows[i]);
    }
    // The place counts from 1: the block goes behind the panel and the title and is then found at
    // index 2.
    list_->insertCustomItem(block, 3);
    // The item that wraps the block, so the next update removes it.
    block_ = list_->getItems().size() >= 3 ? list_->getItems()[2].get() : nullptr;
    ++blocks_;
    const auto suit = EquipGemLT::GetSuitAddProperty(equip_.ObjectID);
    if (isHaveSuitProperty_ && suit) {
        list_->pushBackCustomItem(titlestrips::newCreateTitle(i18nText("suit_equipinfo_property_add"), true).strip);
        for (const auto& b :
             EquipGemLT::GetEquipmentSuitProperty(*suit).value_or(std::vector<GeneralLogic::KeyNumRate>{})) {
            EquipCompareCellLayer::Params p;
            // In a suit entry num carries the property and key the number shown as the suit's
            // count. An entry with key 2, num 5 and rate 10 becomes property 5 with value 10 for
            // numSuit 2.
            p.key = static_cast<int64_t>(b.num);
            p.value = b.rate;
            p.numSuit = b.key;
            p.isHideBg = false;
            list_->pushBackCustomItem(EquipCompareCellLayer::create(p));
            ++suitRows_;
        }
    }
    list_->reload();
}

// Reads the socket again at the moment of the tap instead of relying on what was drawn. A gem such
// as 75000 leads to the removal list, 0 to the gem choice, and an unreported socket to nothing.
void SettingGemsViewController::setButtonCallBack(int k) {
    const EquipCardItem* item = mgr<EquipCardMgr>().GetEquipInfo(equip_);
    const auto gem = item ? gemsockets::socketGem(*item, k) : std::nullopt;
    if (!gem) return;
    auto stack = gNavigationController();
    if (!stack) return;
    if (*gem != 0)
        stack->pushViewController(GemDownItemsController::create(equip_, {*gem, 0}, k), false);
    else
        stack->pushViewController(SelectGemController::create(equip_, k), false);
}

// Asks before the piece is broken up: only the left button gets a callback, and the right one just
// carries the cancel title.
void SettingGemsViewController::decompositionButtonCallBack() {
    SimpleWindow::Param p;
    p.title = i18nText("equip_destroy_title");
    p.content = i18nText("equip_destroy_warm");
    p.lBtnTitle = i18nText("btn_disintegrate");
    p.rBtnTitle = i18nText("btn_title_cancel");
    p.lBtnCallback = plat::weakly(this, [](SettingGemsViewController& s) { s.destroyEquip(); });
    functionCommon::addWidgetToCurWindow(SimpleWindow::create(std::move(p)), 99);
}

// The screen leaves right after the call, since the piece it shows is the one being broken up.
void SettingGemsViewController::destroyEquip() {
    mgr<EquipCardMgr>().DisintegrateEquip(equip_);
    gemPop(*this);
}

void SettingGemsViewController::getGemCallBack() {
    navigator().pushViewController(VARO_SCREEN("PropGetController"),
                                   {{"managerid", objectCateID::GEM_GET_MORE_SHOP_ITEM},
                                    {"title", DescriptionLT::GetName(objectCateID::GEM_GET_MORE_SHOP_ITEM)},
                                    {"isCanUse", true}},
                                   false);
}

// Ends the listening started in viewDidLoad, whose callback would otherwise still point at this
// screen.
void SettingGemsViewController::onCleanup() {
    SimpleControllerBase::onCleanup();
    handler_.cancel();
}

// ---- the gem choice ----

std::shared_ptr<SelectGemController> SelectGemController::create(ObjectIdPair equip, int64_t slot) {
    // The fields are set in the step before init, so the piece and the socket are in place by the
    // time the screen is built.
    return plat::makeNode<SelectGemController>(plat::beforeInit([&](SelectGemController& n) {
        n.setName("SelectGemController");
        n.equip_ = equip;
        n.slot_ = slot;
    }));
}

void SelectGemController::init() {
    const float top = gemWinHeight() - kGemTop;
    auto bar = plat::Node::create();
    bar->setName("panel_buttons");
    bar->setContentSize({640, kGemBarHeight});
    addChild(bar, 4);
    left_ = gemButton(*bar, "btn_left", "button_confirm_normal_1.png", 160, 50);
    right_ = gemButton(*bar, "btn_right", "button_levelUp.png", 480, 50);
    left_->setButtonLabelString(i18nText("btn_title_cancel"));
    right_->setButtonLabelString(i18nText("btn_title_sure"));
    // The list reports taps to choose; nothing is set into the socket until confirm runs.
    list_ = ObjListLayer::create(
        {objectCateID::GEM, plat::weakly(this, [](SelectGemController& s, const ObjectIdPair& gem) { s.choose(gem); }),
         top - 10 - kGemBarHeight});
    list_->setPosition({0, 10 + kGemBarHeight});
    addChild(list_, 1);
    setTitle(i18nText("gems_list"));
    // No bag record and an empty one are treated alike: without gems the confirm button is off.
    // This is decided once, while the screen is built.
    const auto gems = mgr<BagMgr>().GetCateBagInfo(objectCateID::GEM);
    const bool any = gems && !gems->empty();
    right_->setButtonEnabled(any);
    gemBind(left_, this, &SelectGemController::cancel);
    gemBind(right_, this, &SelectGemController::confirm);
}

void SelectGemController::cancel() { gemPop(*this); }

// The button's state depends on the bag and not on a choice, so a tap before a gem is picked can
// arrive here and is ignored.
void SelectGemController::confirm() {
    if (!chosen_) return;
    functionCommon::playSoundDeffect(WholeDefine::Sound::EQUIP_GEMS);
    mgr<EquipCardMgr>().InlayGem(equip_, *chosen_, slot_);
    gemPop(*this);
}

// ---- the removal list ----

std::shared_ptr<GemDownItemsController> GemDownItemsController::create(ObjectIdPair equip, ObjectIdPair gem,
                                                                       int64_t slot) {
    // gem_ must be set before init, which looks up the gem's level to decide which rows are
    // enabled.
    return plat::makeNode<GemDownItemsController>(plat::beforeInit([&](GemDownItemsController& n) {
        n.setName("GemDownItemsController");
        n.equip_ = equip;
        n.gem_ = gem;
        n.slot_ = slot;
    }));
}

// Builds one cell for each row. rows_, buttons_ and cells_ run in parallel: index i means the same
// row in all three, and refreshNum and use rely on it.
void GemDownItemsController::init() {
    setTitle(i18nText("gems_item_title"));
    factory::ListParams p;
    p.size = plat::Size{640, gemWinHeight() - kGemTop};
    list_ = factory::newListView(p);
    list_->setName("list_gem_down");
    addChild(list_, 2);
    rows_ = gemdown::rows(EquipGemLT::GetGemLV(gem_.ObjectID).value_or(0));
    for (size_t i = 0; i < rows_.size(); ++i) {
        auto cell = plat::Node::create();
        cell->setName("gem_down_" + std::to_string(rows_[i].shopID));
        cell->setContentSize({640, 130});
        auto bg = factory::newImageView({"spr9_gray_1.png", true, {}, plat::Size{620, 124}});
        bg->setPosition(320, 65);
        cell->addChild(bg);
        const int64_t shown = rows_[i].shopID;
        // A tool row is framed in the colour of the gem it takes out.
        auto frame = factory::newImageView(shown == 0 ? std::string("frame_blue_1.png")
                                                      : functionCommon::getQualityFrame1(gem_.ObjectID));
        frame->setName("img_frame");
        frame->setPosition(functionCommon::isArabLanguageVersion() ? 640 - 80 : 80, 65);
        cell->addChild(frame);
        auto icon =
            factory::newImageView(shown == 0 ? std::string("102011.png") : DescriptionLT::GetIcon(shown).value_or(""));
        icon->setPosition(functionCommon::isArabLanguageVersion() ? 640 - 80 : 80, 65);
        cell->addChild(icon);
        gemText(*cell, "lab_name", 22, 150, 95)
            ->setString(shown == 0 ? i18nText("gems_free") : DescriptionLT::GetName(shown));
        gemText(*cell, "lab_des", 18, 150, 55)
            ->setString(shown == 0 ? i18nText("gems_default_down") : DescriptionLT::GetDes(shown).value_or(""));
        gemText(*cell, "lab_count", 18, 150, 22);
        auto* button =
            gemButton(*cell, "btn_use", "button_levelUp.png", functionCommon::isArabLanguageVersion() ? 90 : 550, 65);
        // The handler keeps the row's index and not a copy of the row, so use sees what refreshNum
        // last stored there.
        functionCommon::registerButtonEvent(
            button, plat::weakly(this, [i](GemDownItemsController& s, UIButton&) { s.use(i); }));
        // The free row gets neither gold icon nor price, which is why refreshNum checks both for
        // null.
        if (shown != 0) {
            // The price of buying and using at once, on the button's face.
            const float x = button->getPositionX();
            auto gold = factory::newImageView(DescriptionLT::GetIcon(objectCateID::GOLD).value_or(""));
            gold->setName("img_gold");
            gold->setScale(0.5f);
            // The icon ends a little before the price begins, whatever its art's size.
            const float priceX = x - 8;
            // With the button at x 550 the price starts at 542. An icon 80 wide, shown at half
            // size, is centred at 542 - 4 - 20 = 518 and ends at 538, 4 points before the price.
            gold->setPosition(priceX - 4 - gold->getContentSize().width * 0.5f / 2, 65);
            cell->addChild(gold, 2);
            auto price = plat::ui::Text::create("", "", 20);
            price->setName("lab_gold");
            // Anchored at its left edge, so a longer price grows to the right and does not run
            // into the icon.
            price->setAnchorPoint({0, 0.5f});
            price->setPosition(priceX, 65);
            cell->addChild(price, 2);
        }
        buttons_.push_back(button);
        cells_.push_back(cell.get());
        list_->pushBackCustomItem(cell);
    }
    refreshNum();
    list_->reload();
    // A tool gained or spent changes the bag and so can switch a row between use and buy. Both
    // listeners capture a bare this and are cancelled in onCleanup.
    bag_ = mgr<BagMgr>().addModuleEventListener([this](const BagMgr::GoodsChanged&) { refreshNum(); });
    // The tools' gold prices are the shops' goods: a list opened before they
    // came reads its prices when they come.
    shops_ = mgr<ShopMgr>().addModuleEventListener([this](const ShopMgr::ShopChanged&) { refreshNum(); });
}

// Updates the existing cells in place and creates none. This works because gemdown::rows returns
// its rows in the same order on every call.
void GemDownItemsController::refreshNum() {
    const auto fresh = gemdown::rows(EquipGemLT::GetGemLV(gem_.ObjectID).value_or(0));
    for (size_t i = 0; i < rows_.size() && i < fresh.size(); ++i) {
        rows_[i] = fresh[i];
        UIPushButton& button = *buttons_[i];
        button.setButtonEnabled(rows_[i].enabled);
        auto* count = dynamic_cast<plat::ui::Text*>(cells_[i]->getChildByName("lab_count"));
        auto* price = dynamic_cast<plat::ui::Text*>(cells_[i]->getChildByName("lab_gold"));
        // Each row takes one of three faces: the free row shows its own title, a tool in stock
        // shows the use title with the count, and a tool at 0 shows its gold price. With 3 owned
        // the count reads 3 and the price is hidden.
        const bool priced = rows_[i].shopID != 0 && rows_[i].buy;
        if (auto* gold = cells_[i]->getChildByName("img_gold")) gold->setVisible(priced);
        if (price) price->setVisible(priced);
        if (rows_[i].shopID == 0) {
            button.setButtonLabelString(i18nText("btn_title_free"));
            if (count) count->setString("");
        } else if (!priced) {
            button.setButtonLabelString(i18nText("items_lab_use"));
            if (count) count->setString(functionCommon::plainNumberText(rows_[i].owned));
        } else {
            // Bought and used at once: the gold price beside an empty title.
            double gold = 0;
            // Without a goods record the price reads 0 until a shop change brings a new pass.
            // Conditions in other currencies are passed over, and if several ask for gold the last
            // one counts.
            if (const auto goods = ShopLogic::GetInfoByShopID(rows_[i].shopID))
                for (const auto& c : goods->cond)
                    if (c.key == objectCateID::GOLD) gold = static_cast<double>(c.value);
            button.setButtonLabelString("");
            if (price) price->setString(functionCommon::plainNumberText(gold));
            if (count) count->setString("");
        }
    }
}

// Checks the row again by itself, so an index past the end or a tool too weak for the gem does
// nothing, not even play the sound.
void GemDownItemsController::use(size_t row) {
    if (row >= rows_.size() || !rows_[row].enabled) return;
    const gemdown::Row& r = rows_[row];
    functionCommon::playSoundDeffect(WholeDefine::Sound::PUT_BAG);
    // For a tool not in stock, the purchase flag and the shop id go along in the same call, so no
    // separate purchase is made here. The free row and owned tools take the short form.
    if (r.shopID != 0 && r.buy)
        mgr<EquipCardMgr>().UnloadGem(equip_, gem_, slot_, r.downCate, true, r.shopID);
    else
        mgr<EquipCardMgr>().UnloadGem(equip_, gem_, slot_, r.downCate);
    gemPop(*this);
}

// Both listeners have to end here, as either would call refreshNum on this screen after its
// cleanup.
void GemDownItemsController::onCleanup() {
    SimpleControllerBase::onCleanup();
    bag_.cancel();
    shops_.cancel();
}

namespace {
// args: {ObjectID, PrivateID}: the piece.
const ScreenRegistration VARO_UNIQUE_NAME(socketsRegistration){
    "SettingGemsViewController", ScreenKind::Screen,
    [](const plat::Record& args) {
        // An id left out of the arguments becomes 0. The forge's equipment list opens this screen
        // by its name with both ids of the tapped piece.
        return SettingGemsViewController::create(
            {plat::field<int64_t>(args, "ObjectID", 0), plat::field<int64_t>(args, "PrivateID", 0)});
    },
    ScreenOptions().demo(R"({"ObjectID": 1030000, "PrivateID": 2})")};
// args: {ObjectID, PrivateID, slot}: the piece and its empty socket.
const ScreenRegistration VARO_UNIQUE_NAME(choiceRegistration){
    "SelectGemController", ScreenKind::Screen,
    [](const plat::Record& args) {
        // Without a slot argument the choice is for socket 1; sockets count from 1 here too.
        return SelectGemController::create(
            {plat::field<int64_t>(args, "ObjectID", 0), plat::field<int64_t>(args, "PrivateID", 0)},
            plat::field<int64_t>(args, "slot", 1));
    },
    ScreenOptions().demo(R"({"ObjectID": 1030000, "PrivateID": 2, "slot": 3})")};
// args: {ObjectID, PrivateID, gemID, slot}: the piece and the gem of one socket.
const ScreenRegistration VARO_UNIQUE_NAME(downRegistration){
    "GemDownItemsController", ScreenKind::Screen,
    [](const plat::Record& args) {
        // The gem is given by its id alone and gets the private id 0, the same pair that the
        // socket screen builds when it opens this list.
        return GemDownItemsController::create(
            {plat::field<int64_t>(args, "ObjectID", 0), plat::field<int64_t>(args, "PrivateID", 0)},
            {plat::field<int64_t>(args, "gemID", 0), 0}, plat::field<int64_t>(args, "slot", 1));
    },
    ScreenOptions().demo(R"({"ObjectID": 1030000, "PrivateID": 2, "gemID": 75000, "slot": 1})")};
}  // namespace

}  // namespace varo
