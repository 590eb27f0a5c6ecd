/*
 * Runs a screen on which a gem or material picked from a list is merged into the next level. A
 * pick goes from the list to btnObjCallback, which stores it and lets showChosen redraw everything
 * from the bag count. A press on the combine button raises sent_ and asks the manager; the answer
 * comes back as an event, and a timer stands in for an answer that stays out. Success plays a
 * timed effect, guarded by waiting_, after which the view is reset and redrawn. The bag is watched
 * only between onEnter and onExit, while the manager's answers are heard from create until
 * onCleanup.
 */
#include "app/views/equipment/Combine.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Quality.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/tabs/TabBarTwoBtnController.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/logic/EquipGemLogic.h"
#include "app/models/ErrHandle.h"
#include "app/models/TipWindow.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/equipment/ForgeGrid.h"
#include "app/views/equipment/ObjLists.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// The list's height is the window height less kCombineListTop, and its lower edge stands at
// kCombineListY. A window 960 high gives 390, so the list ends at 505. Up to kCombineShortScreen
// the list gets 40 more: 856 gives 326 instead of 286.
constexpr float kCombineListTop = 570;
constexpr float kCombineListY = 115;
constexpr float kCombineShortScreen = 856;

bool isGemCate(int64_t cateid) { return cateid == objectCateID::GEM; }

// Replaces whatever the panel held, so it can be called on each redraw without icons piling up.
// The icon is centred by the panel's content size, which must be set before. An object without an
// icon entry gets an empty image name.
void combineIcon(plat::Node& panel, int64_t objectID, float scale) {
    panel.removeAllChildren();
    auto icon = factory::newImageView(DescriptionLT::GetIcon(objectID).value_or(""));
    icon->setName("img_icon");
    icon->setScale(scale);
    icon->setPosition(panel.getContentSize().width / 2, panel.getContentSize().height / 2);
    panel.addChild(icon);
}

}  // namespace

namespace combine {

// A gem missing from the table counts as level 0. A material without a colour falls back to white
// and so shows 1; a colour two steps above white shows 3.
int64_t levelOf(int64_t cateid, int64_t objectID) {
    if (isGemCate(cateid)) return EquipGemLT::GetGemLV(objectID).value_or(0);
    return functionCommon::GetPropertyColor(objectID).value_or(WholeDefine::Colors::WHITE) -
           WholeDefine::Colors::WHITE + 1;
}

}  // namespace combine

std::shared_ptr<ObjCombineController> ObjCombineController::create(int64_t cateid) {
    std::shared_ptr<ObjCombineController> screen(new ObjCombineController());
    screen->setName("ObjCombineController");
    screen->cateid_ = cateid;
    // Paired with unloadForgeSheet in onCleanup; the two calls must stay balanced.
    TabBarTwoBtnController::loadForgeSheet();
    // Both subscriptions are held in answers_ and end only in onCleanup. onExit leaves them alone,
    // so an answer arriving after the screen has been left still clears sent_.
    screen->answers_ += mgr<EquipCardMgr>().addEventListener<EquipCardMgr::CombineGemSuccess>(
        plat::weakly(screen.get(), [](ObjCombineController& s) { s.combineSuccess(); }));
    // A refusal lets the player ask again; the tip tells why.
    screen->answers_ += mgr<EquipCardMgr>().addEventListener<EquipCardMgr::CombineGemRefused>(
        plat::weakly(screen.get(), [](ObjCombineController& s) {
            // sent_ has to fall before showChosen runs, since showChosen enables the button only
            // while nothing is sent. The timer goes too, or it would later clear the flag of a
            // newer request.
            s.sent_ = false;
            s.resend_.cancel();
            s.showChosen();
        }));
    return screen;
}

void ObjCombineController::loadView() {
    SimpleControllerBase::loadView();
    // The upper part hangs from this height, so it moves with the window, while the buy and
    // combine buttons keep a fixed distance from the bottom.
    const float top = plat::Director::shared().getWinSize().height - 105;
    // x and y name the panel's centre, and the position set is its lower left corner: a panel 100
    // wide at x 120 starts at 70. The node tree owns the panel; the members keep bare pointers.
    auto panel = [this](const std::string& name, float x, float y, float w, float h, plat::Node* parent = nullptr) {
        auto p = plat::Node::create();
        p->setName(name);
        p->setContentSize({w, h});
        p->setPosition(x - w / 2, y - h / 2);
        (parent ? parent : static_cast<plat::Node*>(this))->addChild(p, 1);
        return p.get();
    };
    // Arabic mirrors the row: the chosen item stands on the right and its result on the left.
    const bool arab = functionCommon::isArabLanguageVersion();
    const float curX = arab ? 520 : 120, resultX = arab ? 120 : 520;
    // The upper part holds everything above the item list's tabs (whose top
    // stands 505 points up); the slots bob 10 points either way within it.
    cur_ = panel("panel_cur_obj", curX, top - 70, 100, 100);
    // The group spans the full 640 width and its lower edge lies at top - 180. Its children use
    // its own coordinates, so the result at 110 lands at top - 70, level with the chosen item, and
    // the level text at 45 lands at top - 135. Hiding the group hides both at once.
    resultGroup_ = panel("panel_obj_combine_info", 320, top - 90, 640, 180);
    result_ = panel("panel_combine_obj", resultX, 110, 100, 100, resultGroup_);
    auto text = [this](const std::string& name, float x, float y, plat::Node* parent = nullptr) {
        auto t = plat::ui::Text::create("", "", 22);
        t->setName(name);
        t->setPosition(x, y);
        (parent ? parent : static_cast<plat::Node*>(this))->addChild(t, 2);
        return t.get();
    };
    curLevel_ = text("lab_cur_obj_name", curX, top - 135);
    resultLevel_ = text("lab_combine_obj_name", resultX, 45, resultGroup_);
    preview_ = panel("panel_obj_combine", 320, top - 240, 150, 150);
    // Odd slots take the upper place and even ones the lower: 1 and 3 at top - 200, 2 and 4 at top
    // - 285. Slots 1 and 2 form the left column, 3 and 4 the right one.
    const auto slotY = [top](int k) { return top - 200 - static_cast<float>((k - 1) % 2) * 85; };
    for (int k = 1; k <= combine::kSources; ++k)
        slots_.push_back(panel("panel_obj_" + std::to_string(k), k <= 2 ? 110 : 530, slotY(k), 80, 80));
    // The places of the chosen item, its result and the four sources stay
    // drawn while they are empty, so the screen shows where a choice goes.
    auto place = [this](const std::string& name, float x, float y, float side) {
        // The frames are siblings of the panels, one layer below them. As children they would
        // vanish when combineIcon empties a panel or resetView hides a slot.
        auto frame = factory::newImageView("frame_gem_slot.png");
        frame->setName(name);
        frame->setScale9Enabled(true);
        frame->setContentSize({side, side});
        frame->setPosition(x, y);
        addChild(frame, 0);
    };
    place("img_place_cur", curX, top - 70, 100);
    place("img_place_result", resultX, top - 70, 100);
    for (int k = 1; k <= combine::kSources; ++k)
        place("img_place_" + std::to_string(k), k <= 2 ? 110 : 530, slotY(k), 80);
    effect_ = panel("panel_gem_effect", 320, top - 240, 300, 300);
    tip_ = text("lab_tip", 320, top - 320);
    auto button = [this](const std::string& name, const char* image, float x, float y) {
        auto b = factory::newButton({image, "", "", std::string(), "", std::nullopt, {}, {}});
        b->setName(name);
        b->setPosition(x, y);
        addChild(b, 3);
        return b.get();
    };
    // The info button is the small "i" in the corner, clear of the result.
    info_ = button("btn_info", "btn_info.png", arab ? 40 : 600, top - 30);
    buy_ = button("btn_buy", "button_confirm_normal_1.png", 160, 60);
    combine_ = button("btn_combine", "button_levelUp.png", 480, 60);
}

void ObjCombineController::bindWidget() {
    SimpleControllerBase::bindWidget();
    effect_->setVisible(false);
    // The slots bob up and down, one after another.
    for (size_t k = 0; k < slots_.size(); ++k) {
        plat::Node& slot = *slots_[k];
        // The rest position is taken once, before any movement. The moves go to absolute points
        // around it, so the slot doesn't drift however long the loop runs. The delays are 0.2,
        // 0.4, 0.6 and 0.8 seconds.
        const plat::Vec2 at = slot.getPosition();
        slot.runAction(plat::Sequence::create(
            {plat::DelayTime::create(0.2 * double(k + 1)), plat::CallFunc::create([&slot, at] {
                 slot.runAction(plat::RepeatForever::create(plat::Sequence::create(
                     {plat::MoveTo::create(2, {at.x, at.y + 10}), plat::MoveTo::create(2, {at.x, at.y - 10})})));
             })}));
    }
    const auto bind = [this](UIPushButton* b, void (ObjCombineController::*action)()) {
        functionCommon::registerButtonEvent(
            b, plat::weakly(this, [action](ObjCombineController& s, UIButton&) { (s.*action)(); }));
    };
    bind(combine_, &ObjCombineController::btnCombineCallback);
    bind(buy_, &ObjCombineController::btnBuyCallback);
    bind(info_, &ObjCombineController::btnInfoCallback);
    // Nothing is chosen yet, so the button starts off; showChosen is what turns it on after a
    // pick.
    combine_->setButtonEnabled(false);
    resetView();
}

void ObjCombineController::translateWidget() {
    const bool gem = isGemCate(cateid_);
    setTitle(i18nText(gem ? "gem_combine" : "material_combine"));
    combine_->setButtonLabelString(i18nText("btn_title_combine"));
    buy_->setButtonLabelString(i18nText(gem ? "btn_title_buy_gem" : "btn_title_buy_material"));
}

void ObjCombineController::viewDidLoad() {
    SimpleControllerBase::viewDidLoad();
    const float win = plat::Director::shared().getWinSize().height;
    const float growth = win <= kCombineShortScreen ? 40 : 0;
    const float height = std::max(0.0f, win - kCombineListTop + growth);
    // Just one of the two lists is built, and refreshList tells the category by which pointer is
    // set. Both lists report a pick to btnObjCallback.
    if (isGemCate(cateid_)) {
        gems_ = ObjTabListLayer::create(
            cateid_, height, plat::weakly(this, [](ObjCombineController& s, plat::Node&, const ObjectIdPair& id) {
                s.btnObjCallback(id);
            }));
        gems_->setPosition({0, kCombineListY});
        addChild(gems_, 2);
    } else {
        std::vector<GridEntry> data = EquipGemLogic::GetMergeList(cateid_);
        // The row count is kept so that refreshList can tell whether rows were added or removed
        // since.
        dataIndex_ = data.size();
        ForgeListviewLayer::Params p;
        p.viewRect = plat::Rect(0, kCombineListY, 640, height);
        p.data = std::move(data);
        p.dataType = objectCateID::MATERIAL;
        p.callback = plat::weakly(
            this, [](ObjCombineController& s, plat::Node&, const ObjectIdPair& id) { s.btnObjCallback(id); });
        materials_ = ForgeListviewLayer::create(std::move(p));
        addChild(materials_, 2);
    }
    showChosen();
}

bool ObjCombineController::combineEnabled() const { return combine_ && combine_->isButtonEnabled(); }

int ObjCombineController::slotsShown() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](plat::Node* s) { return s->isVisible(); }));
}

std::string ObjCombineController::tip() const { return tip_ && tip_->isVisible() ? tip_->getString() : std::string(); }

// Hides the parts that depend on a choice but keeps the choice itself, along with the chosen
// item's icon and level text. A redraw needs showChosen afterwards.
void ObjCombineController::resetView() {
    for (auto* slot : slots_) slot->setVisible(false);
    resultGroup_->setVisible(false);
    preview_->setVisible(false);
    tip_->setVisible(false);
}

// Takes a pick from either list. The button goes off first, so both early returns leave it off;
// only showChosen at the end can turn it on again.
void ObjCombineController::btnObjCallback(const ObjectIdPair& objectID) {
    combine_->setButtonEnabled(false);
    // A pick during the effect ends it at once. Otherwise its timer would fire later and redraw
    // over the new choice.
    if (waiting_) endEffect();
    // A gem at its top level is answered on the screen itself, with the tip in place of slots and
    // result. A material of the top colour gets a tip window instead, if there is a host to open
    // it.
    if (isGemCate(cateid_) && EquipGemLogic::CheckGemMaxLv(objectID)) {
        tip_->setString(i18nText("cannot_combine_already"));
        tip_->setVisible(true);
        resultGroup_->setVisible(false);
        preview_->setVisible(false);
        for (auto* slot : slots_) slot->setVisible(false);
        return;
    }
    if (!isGemCate(cateid_) && EquipGemLogic::CheckMaterialMaxColor(objectID)) {
        SimpleTipParam t;
        t.title = i18nText("tip_default_title");
        t.content = i18nText("cannot_combine_already");
        t.textKey = "cannot_combine_already";
        if (TipWindow* host = ErrHandle::tipWindow()) host->openSimpleTip(t, 99);
        return;
    }
    // The reset must come before showChosen, which shows the tip and the result group but doesn't
    // hide them. Without it, the tip of an item the player had too few of would stay beside one
    // with enough.
    resetView();
    curObjID_ = objectID;
    showChosen();
}

// Redraws the choice from the current bag count, so it can be called again after any change: a
// pick, a refusal, a timeout or the end of the effect.
void ObjCombineController::showChosen() {
    if (!curObjID_) {
        combine_->setButtonEnabled(false);
        return;
    }
    const double count = mgr<BagMgr>().GetCountByOID(curObjID_->ObjectID);
    // With none left in the bag the choice is dropped. Both ids are cleared together, so
    // btnCombineCallback finds no result to ask for.
    if (count <= 0) {
        curObjID_.reset();
        combineOID_.reset();
        combine_->setButtonEnabled(false);
        return;
    }
    combineIcon(*cur_, curObjID_->ObjectID, isGemCate(cateid_) ? 1.0f : 0.8f);
    curLevel_->setString(
        i18nText("troopLevel", {{"level", std::to_string(combine::levelOf(cateid_, curObjID_->ObjectID))}}));
    // Empty when the item merges into nothing; then the result group stays as it was, and the
    // button stays off even with enough items.
    combineOID_ = EquipGemLT::GetGemMergeID(curObjID_->ObjectID);
    if (combineOID_) {
        resultGroup_->setVisible(true);
        combineIcon(*result_, *combineOID_, isGemCate(cateid_) ? 1.0f : 0.8f);
        resultLevel_->setString(
            i18nText("troopLevel", {{"level", std::to_string(combine::levelOf(cateid_, *combineOID_))}}));
    }
    // Holding 3 gives three filled slots, the tip and a dead button. Holding 9 gives four filled
    // slots, the preview and, if nothing is sent, a live button.
    if (count >= combine::kSources) {
        if (combineOID_) {
            combineIcon(*preview_, *combineOID_, isGemCate(cateid_) ? 1.0f : 0.8f);
            preview_->setVisible(true);
            // showChosen may run again while the preview is pulsing. Stopping the old loop keeps
            // two fades from working against each other.
            preview_->stopAllActions();
            preview_->runAction(plat::RepeatForever::create(
                plat::Sequence::create({plat::FadeTo::create(2, 255), plat::FadeTo::create(2, 0)})));
        }
        // Once sent, the button waits for the answer: a second tap would
        // spend four more.
        combine_->setButtonEnabled(combineOID_.has_value() && !sent_);
    } else {
        combine_->setButtonEnabled(false);
        tip_->setString(
            i18nText(isGemCate(cateid_) ? "combine_gem_not_enough_tip" : "combine_material_not_enough_tip"));
        tip_->setVisible(true);
    }
    // The bag count is a double, so it is capped at kSources before the conversion to int.
    const int shown = static_cast<int>(std::min<double>(count, combine::kSources));
    for (int k = 0; k < combine::kSources; ++k) {
        slots_[size_t(k)]->setVisible(k < shown);
        if (k < shown) combineIcon(*slots_[size_t(k)], curObjID_->ObjectID, isGemCate(cateid_) ? 1.0f : 0.6f);
    }
}

// The request names the item to be made, not the four that are spent. sent_ is checked here as
// well as in the button state, so a direct call can't send twice either.
void ObjCombineController::btnCombineCallback() {
    if (!combineOID_ || *combineOID_ <= 0 || sent_) return;
    sent_ = true;
    combine_->setButtonEnabled(false);
    WaitingView::startWaiting(combine_);
    mgr<EquipCardMgr>().MergeGemOrMaterial(*combineOID_);
    // Without an answer the button comes back with the waiting indicator's end.
    resend_ = schedule(
        [this](double) {
            // The timer cancels itself so that it fires once. sent_ is cleared before showChosen,
            // which would otherwise leave the button off.
            resend_.cancel();
            sent_ = false;
            showChosen();
        },
        WaitingView::_default_waiting_time);
}

// Starts the effect after a successful merge. The request is over, so sent_ and its timeout are
// cleared first.
void ObjCombineController::combineSuccess() {
    sent_ = false;
    resend_.cancel();
    // The pulse may be stopped halfway through a fade, so the opacity is put back to full for the
    // length of the effect.
    preview_->stopAllActions();
    preview_->setOpacity(255);
    waiting_ = true;
    effect_->setVisible(true);
    effectEnd_ = schedule(
        [this](double) {
            // The order matters: endEffect hides the preview and the slots, then showChosen draws
            // them from the new count. With 4 left the preview returns; with 3 it stays hidden and
            // the tip shows.
            effectEnd_.cancel();
            endEffect();
            showChosen();
            preview_->setVisible(curObjID_.has_value() && combineOID_.has_value() &&
                                 mgr<BagMgr>().GetCountByOID(curObjID_->ObjectID) >= combine::kSources);
        },
        combine::kEffectSeconds);
    // The player needn't wait for the effect: with enough left the button is live at once. If it
    // is pressed during the effect, sent_ keeps the later showChosen from enabling it again.
    if (curObjID_)
        combine_->setButtonEnabled(combineOID_.has_value() &&
                                   mgr<BagMgr>().GetCountByOID(curObjID_->ObjectID) >= combine::kSources);
    // The slots fade out over the same time as the effect. Their bobbing goes on, because the fade
    // is added beside it.
    for (auto* slot : slots_) slot->runAction(plat::FadeTo::create(combine::kEffectSeconds, 0));
}

// Reached from the effect's own timer and from a pick that interrupts it; the cancel matters for
// the second. It ends with everything hidden, so the caller has to draw what comes next.
void ObjCombineController::endEffect() {
    effectEnd_.cancel();
    waiting_ = false;
    effect_->setVisible(false);
    // The fade takes the slots down to 0. Without this they would be made visible for the next
    // choice and still not be seen.
    for (auto* slot : slots_) slot->setOpacity(255);
    resetView();
}

// Does nothing before viewDidLoad has built a list. For materials only the number of rows is
// compared: 6 rows before and after go to refresh, while 6 turning into 5 goes to refreshData and
// the new count is stored.
void ObjCombineController::refreshList() {
    if (gems_) return gems_->refreshConbmineData(curObjID_);
    if (!materials_) return;
    std::vector<GridEntry> data = EquipGemLogic::GetMergeList(cateid_);
    if (data.size() == dataIndex_) return materials_->refresh(std::move(data));
    dataIndex_ = data.size();
    materials_->refreshData(std::move(data));
}

void ObjCombineController::btnBuyCallback() {
    const int64_t shop =
        isGemCate(cateid_) ? objectCateID::GEM_GET_MORE_SHOP_ITEM : objectCateID::MATERIAL_GET_MORE_SHOP_ITEM;
    navigator().pushViewController(VARO_SCREEN("PropGetController"),
                                   {{"managerid", shop}, {"title", DescriptionLT::GetName(shop)}, {"isCanUse", true}},
                                   false);
}

void ObjCombineController::btnInfoCallback() {
    WindowWithALabel::LabelParam p;
    p.title = i18nText(isGemCate(cateid_) ? "info_gem" : "info_material");
    p.content = i18nText(isGemCate(cateid_) ? "desc_gem" : "desc_materials");
    functionCommon::addWidgetToCurWindow(WindowWithALabel::create(p), 99);
}

void ObjCombineController::onEnter() {
    SimpleControllerBase::onEnter();
    // The check keeps a second onEnter from replacing a running subscription.
    if (!bag_.active())
        bag_ = mgr<BagMgr>().addModuleEventListener([this](const BagMgr::GoodsChanged&) {
            // A bag change clears the material list's selection, so the button goes off until the
            // player picks again. The gem list is given the current choice instead, through
            // refreshList.
            if (materials_) {
                materials_->resetObjectID();
                combine_->setButtonEnabled(false);
            }
            refreshList();
        });
    // The bag isn't watched while the screen is out, so changes made in that time are caught up
    // here.
    refreshList();
}

void ObjCombineController::onExit() {
    bag_.cancel();
    SimpleControllerBase::onExit();
}

// The two timers and the bag listener capture this directly, so they must be cancelled before the
// screen goes.
void ObjCombineController::onCleanup() {
    bag_.cancel();
    answers_.clear();
    effectEnd_.cancel();
    resend_.cancel();
    TabBarTwoBtnController::unloadForgeSheet();
    SimpleControllerBase::onCleanup();
}

namespace {
// args: {cate: 1003 gems | 1002 materials}
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ObjCombineController", ScreenKind::Screen,
    [](const plat::Record& args) {
        // A missing "cate" argument opens the gem version.
        return ObjCombineController::create(plat::field<int64_t>(args, "cate", objectCateID::GEM));
    },
    ScreenOptions().demo(R"({"cate": 1003})")};
}  // namespace

}  // namespace varo
