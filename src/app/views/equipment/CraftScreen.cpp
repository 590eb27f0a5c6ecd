/*
 * Builds the craft screen once and then repaints it from a snapshot of the design's needs. init
 * creates the widgets, keeps raw pointers to them and takes mergeInfo_; refreshView copies that
 * snapshot into slots, costs and odds and ends in readRunningCraft, which picks this design's
 * queue entry and drives the countdown. Stock events replace the snapshot, while silver, queue and
 * merge events only repaint from it. Both craft buttons end in send, which checks silver and
 * materials before a request goes to EquipCardMgr. Subscriptions in always_ last until cleanup,
 * those in shown_ only from onEnter to onExit.
 */
#include "app/views/equipment/CraftScreen.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/command/TimeInfo.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Quality.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/tables/NewStyleTable.h"
#include "app/models/ErrHandle.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/equipment/SimpleObjInfoWindow.h"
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

// The guide step that onEnter binds to the craft button; the guide then calls btnCraftCallback
// just as a tap does.
constexpr int kCraftGuideStep = 14;
constexpr float kCraftSlotSize = 90;
const plat::Color kCraftPurple{207, 172, 252};
// A red that still reads on the screen's dark ground.
const plat::Color kCraftShortRed{255, 80, 80};

// White has no case of its own and comes out of the default branch, together with any quality not
// listed here.
plat::Color colourOf(int64_t quality) {
    switch (quality) {
        case WholeDefine::Colors::GREEN:
            return macros::COLOR_GREEN1;
        case WholeDefine::Colors::BLUE:
            return plat::Color{0, 160, 255};
        case WholeDefine::Colors::PURPLE:
            return kCraftPurple;
        case WholeDefine::Colors::ORANGE:
            return plat::Color{255, 220, 0};
        case WholeDefine::Colors::RED:
            return macros::COLOR_RED;
        default:
            return plat::Color{255, 255, 255};
    }
}

// Counts a merge entry of any design, whereas readRunningCraft looks for this design only. So the
// queue can be busy while running_ is null and no countdown shows.
bool craftQueueBusy() { return !QueueLogic::GetMergeEquipTimeQueue().empty(); }

}  // namespace

namespace craftscreen {

std::string silverText(int64_t need) { return functionCommon::convertSousandToK(static_cast<double>(need)); }

// Always returns kRates texts, so callers may index it by rate. Entry i is looked up under WHITE +
// i; without a match, or without that colour in the match, the chance stays 0. A match holding
// only WHITE and WHITE + 2 gives real values at 0 and 2 and zero at 1 and 3.
std::vector<std::string> rateTexts(const std::vector<EquipGemLogic::Unit>& units) {
    const auto match = EquipGemLogic::GetEquipIDByMList(units);
    std::vector<std::string> texts;
    for (int i = 0; i < kRates; ++i) {
        double chance = 0;
        if (match)
            if (auto it = match->rate.find(WholeDefine::Colors::WHITE + i); it != match->rate.end())
                chance = it->second;
        texts.push_back(functionCommon::convertPercent(chance).value_or("0%"));
    }
    return texts;
}

// Having exactly the needed amount is enough: own 3 of 3 passes, 2 of 3 fails. An empty list
// passes too, so send tests mergeInfo_ separately.
bool materialsCovered(const std::vector<EquipGemLogic::Unit>& units) {
    return std::all_of(units.begin(), units.end(), [](const EquipGemLogic::Unit& u) { return u.own >= u.value; });
}

}  // namespace craftscreen

std::shared_ptr<SimpleCraftController> SimpleCraftController::create(int64_t designID) {
    return plat::makeNode<SimpleCraftController>(designID);
}

// Order matters here: designID_ and mergeInfo_ come first, every label is made before the closing
// refreshView, and that call writes through the stored pointers without checking them.
void SimpleCraftController::init(int64_t designID) {
    setName("SimpleCraftController");
    designID_ = designID;
    if (const auto results = EquipGemLT::GetMergeResult(designID))
        for (const auto& [colour, equip] : *results) results_[colour] = static_cast<int64_t>(equip);
    // Stays empty when there is no merge state for the design. The readers below all allow for
    // that: needs read as 0, slots show as locked and send refuses.
    mergeInfo_ = EquipGemLogic::getEquipMergeInfo(designID);
    const plat::Size win = plat::Director::shared().getWinSize();
    const float top = win.height - 105;
    // Inside init this hides the member function of the same name. It files a raw pointer in
    // texts_ under the label's name, while the parent keeps the node alive. refreshView and tick
    // use the same names as keys with operator[], which would yield a null pointer for a name not
    // made here.
    auto text = [this](const std::string& name, float size, float x, float y) {
        auto t = plat::ui::Text::create("", "", size);
        t->setName(name);
        t->setPosition(x, y);
        texts_[name] = t.get();
        addChild(t, 2);
        return t.get();
    };
    auto icon =
        factory::newObjectImage(DescriptionLT::GetIcon(designID).value_or(""), {kCraftSlotSize, kCraftSlotSize});
    icon->setName("img_equip");
    icon->setPosition(320, top - 120);
    addChild(icon, 2);
    text("lab_name", 24, 320, top - 30);
    // Two rows of six slots under the piece, one connector each.
    for (int k = 0; k < craftscreen::kSlots; ++k) {
        // k counts from 0 while names and slotTapped count from 1. For k = 7 the column is 1 and
        // the row is 1, so the slot sits at x 170, y top - 370, and is named img_material_8.
        const float x = 70 + static_cast<float>(k % 6) * 100;
        const float y = top - 260 - static_cast<float>(k / 6) * 110;
        auto plug = factory::newImageView("img_plug.png");
        plug->setName("img_plug_" + std::to_string(k + 1));
        plug->setPosition(x, y + kCraftSlotSize / 2 + 8);
        plugs_.push_back(plug.get());
        addChild(plug, 1);
        auto slot = factory::newButton({"", "", "", std::nullopt, "", std::nullopt, {}, {}});
        slot->setName("img_material_" + std::to_string(k + 1));
        slot->setContentSize({kCraftSlotSize, kCraftSlotSize});
        slot->setPosition(x, y);
        slots_.push_back(slot.get());
        addChild(slot, 2);
        functionCommon::registerButtonEvent(
            slot.get(), plat::weakly(this, [k](SimpleCraftController& s, UIButton&) { s.slotTapped(k + 1); }));
    }
    auto plug0 = factory::newImageView("img_plug.png");
    plug0->setName("img_plug_0");
    plug0->setPosition(320, top - 190);
    // The connector under the piece goes to the front, so plugs_[0] belongs to the piece and
    // plugs_[n] to slot n counted from 1. readRunningCraft relies on this order to light the right
    // ones.
    plugs_.insert(plugs_.begin(), plug0.get());
    addChild(plug0, 1);
    text("lab_rate_desc", 20, 320, top - 520)->setString(i18nText("rate_desc"));
    for (int i = 1; i <= craftscreen::kRates; ++i) {
        auto rate = factory::newButton({"", "", "", std::nullopt, "", std::nullopt, {}, {}});
        rate->setName("btn_rate_" + std::to_string(i));
        rate->setContentSize({140, 40});
        // The four centres fall at 95, 245, 395 and 545. The button has no picture of its own; it
        // is only the tap area around the label placed at the same point.
        const float x = 95 + static_cast<float>(i - 1) * 150;
        rate->setPosition(x, top - 560);
        addChild(rate, 2);
        functionCommon::registerButtonEvent(
            rate.get(), plat::weakly(this, [i](SimpleCraftController& s, UIButton&) { s.rateTapped(i); }));
        text("lab_rate_" + std::to_string(i), 22, x, top - 560)
            ->setTextColor(colourOf(WholeDefine::Colors::WHITE + i - 1));
    }
    text("lab_silver", 22, 160, top - 620);
    text("lab_gold", 22, 480, top - 620);
    text("lab_time", 22, 160, top - 660);
    // The piece's time beside its picture: under it, it lay on the frame's
    // edge.
    text("lab_remaining", 22, 320 + kCraftSlotSize / 2 + 12, top - 120)->setAnchorPoint({0, 0.5f});
    // Both buttons wide enough for a longer language's caption ("Выковать
    // сразу" ran past the gold picture's own width).
    const plat::Size buttonSize{200, 60};
    auto craft = factory::newButton({"btn_pay2.png", "", "", i18nText("craft"), "", std::nullopt, {}, buttonSize});
    craft->setName("btn_craft");
    craft->setPosition(160, top - 730);
    craft_ = craft.get();
    addChild(craft, 2);
    auto instant = factory::newButton(
        {"button_shop_gold_1.png", "", "", i18nText("craft_instant"), "", std::nullopt, {}, buttonSize});
    instant->setName("btn_instant");
    instant->setPosition(480, top - 730);
    instant_ = instant.get();
    addChild(instant, 2);
    functionCommon::registerButtonEvent(
        craft_, plat::weakly(this, [](SimpleCraftController& s, UIButton&) { s.btnCraftCallback(); }));
    functionCommon::registerButtonEvent(
        instant_, plat::weakly(this, [](SimpleCraftController& s, UIButton&) { s.btnInstantCallback(); }));
    // Only the ONCE operation reloads the snapshot; other stock events are ignored. Because this
    // sits in always_, own counts are also renewed between onExit and the next onEnter.
    always_ += mgr<BagMgr>().addModuleEventListener([this](const BagMgr::GoodsChanged& e) {
        if (e.op != WholeDefine::OperateType::ONCE) return;
        mergeInfo_ = EquipGemLogic::getEquipMergeInfo(designID_);
        refreshView();
    });
    // A repaint is enough for silver: silverShort asks PlayerMgr for the current count each time,
    // and the need in mergeInfo_ does not depend on it.
    always_ += mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(objectCateID::SILVER, 0,
                                                                                  [this] { refreshView(); });
    translateWidget();
    refreshView();
}

void SimpleCraftController::translateWidget() { setTitle(i18nText("craft")); }

// Uses find rather than operator[], so asking for an unknown name gives an empty string and leaves
// no null entry in texts_.
std::string SimpleCraftController::text(const std::string& name) const {
    auto it = texts_.find(name);
    return it == texts_.end() ? std::string() : it->second->getString();
}

// The second half of the MergeCond pair is the amount required. No snapshot or no silver entry
// means 0.
int64_t SimpleCraftController::silverNeed() const {
    if (!mergeInfo_) return 0;
    auto it = mergeInfo_->MergeCond.find(objectCateID::SILVER);
    return it == mergeInfo_->MergeCond.end() ? 0 : it->second.second;
}

bool SimpleCraftController::silverShort() const {
    return mgr<PlayerMgr>().GetGoodsCount(objectCateID::SILVER) < silverNeed();
}

// Repaints everything from mergeInfo_ without reloading it, so a caller with newer stock must
// replace the snapshot first. Each slot takes one of three looks: locked beyond the last material,
// framed icon when covered, blinking plus sign when short. With 4 materials, slots 1 to 4 show a
// material state and 5 to 12 the lock.
void SimpleCraftController::refreshView() {
    const std::vector<EquipGemLogic::Unit> units = mergeInfo_ ? mergeInfo_->cond : std::vector<EquipGemLogic::Unit>{};
    for (size_t k = 0; k < slots_.size(); ++k) {
        UIPushButton& slot = *slots_[k];
        // Slots are rebuilt from nothing on each pass; otherwise pictures would pile up and the
        // endless blink of an earlier pass would keep running over the new icon.
        slot.removeAllChildren();
        const plat::Vec2 mid{kCraftSlotSize / 2, kCraftSlotSize / 2};
        // Every picture of a slot is the slot's size: the quality frames drawn
        // at their own lay over the next slots.
        const plat::Size size{kCraftSlotSize, kCraftSlotSize};
        if (k >= units.size()) {
            // A locked slot is still a slot: its empty back under the lock.
            auto back = factory::newImageView({"img_add_bg.png", true, {}, size});
            back->setName("img_add_bg");
            back->setPosition(mid);
            slot.addChild(back);
            auto lock = factory::newImageView("lock_1.png");
            lock->setName("img_lock");
            lock->setPosition(mid);
            slot.addChild(lock);
            continue;
        }
        const auto& unit = units[k];
        const std::string icon = DescriptionLT::GetIcon(unit.key).value_or("");
        if (unit.own >= unit.value) {
            auto frame = factory::newImageView({functionCommon::getEquipCellBg1(unit.key), true, {}, size});
            frame->setName("img_frame");
            frame->setPosition(mid);
            slot.addChild(frame);
            auto image = factory::newObjectImage(icon, {kCraftSlotSize, kCraftSlotSize});
            image->setName("img_icon");
            image->setPosition(mid);
            slot.addChild(image);
            continue;
        }
        auto frame = factory::newImageView({"frame_blue_2.png", true, {}, size});
        frame->setName("img_frame");
        frame->setPosition(mid);
        slot.addChild(frame);
        auto backdrop = factory::newImageView({"img_add_bg.png", true, {}, size});
        backdrop->setName("img_add_bg");
        backdrop->setPosition(mid);
        slot.addChild(backdrop);
        // The plus sign and the missing material take turns.
        auto sign = factory::newImageView("img_add.png");
        sign->setName("img_add");
        sign->setPosition(mid);
        slot.addChild(sign);
        // Shared so that the flag outlives this loop and keeps its value from one run of the
        // callback to the next. The texture changes at opacity 0, between fade-out and fade-in, so
        // the swap itself is not seen: the first comes after 1.5 seconds, then one every 3
        // seconds.
        auto showing = std::make_shared<bool>(true);
        sign->runAction(plat::RepeatForever::create(plat::Sequence::create(
            {plat::FadeTo::create(1.5, 0),
             plat::CallFunc::create(plat::weakly(sign,
                                                 [showing, icon](plat::ui::ImageView& s) {
                                                     *showing = !*showing;
                                                     s.loadTexture(*showing ? std::string("img_add.png") : icon);
                                                     s.setScale(*showing ? 1.0f : 0.5f);
                                                 })),
             plat::FadeTo::create(1.5, 255)})));
    }
    const int64_t need = silverNeed();
    texts_["lab_silver"]->setString(craftscreen::silverText(need));
    texts_["lab_silver"]->setTextColor(silverShort() ? kCraftShortRed : plat::Color{255, 255, 255});
    // Stays 0 when the design has no gold entry under InstantCraft, and the label then shows that
    // zero.
    double gold = 0;
    if (mergeInfo_)
        if (auto it = mergeInfo_->InstantCraft.find(objectCateID::GOLD); it != mergeInfo_->InstantCraft.end())
            gold = it->second;
    texts_["lab_gold"]->setString(functionCommon::plainNumberText(gold));
    texts_["lab_time"]->setString(
        functionCommon::getTimeStringBySeconds(static_cast<double>(EquipGemLogic::GetMergeTime(designID_))));
    texts_["lab_name"]->setString(DescriptionLT::GetName(designID_));
    const std::vector<std::string> rates = craftscreen::rateTexts(units);
    for (int i = 0; i < craftscreen::kRates; ++i)
        texts_["lab_rate_" + std::to_string(i + 1)]->setString(rates[size_t(i)]);
    readRunningCraft();
}

// Called after each repaint, on entering and on each merge queue event. It clears lights, label
// and running_ first, so a craft that ended or left the queue disappears without separate
// handling. Entries with no time left do not count; if several match, the last one wins.
void SimpleCraftController::readRunningCraft() {
    for (auto* plug : plugs_)
        if (auto* effect = plug->getChildByName("effect_light")) effect->setVisible(false);
    texts_["lab_remaining"]->setString("");
    running_.reset();
    for (const QueueRecord& craft : QueueLogic::GetMergeEquipTimeQueue())
        if (craft.reelID == designID_ && craft.timeInfo && craft.timeInfo->remaining > 0) running_ = craft.timeInfo;
    if (!running_) {
        countdown_.cancel();
        return;
    }
    // One connector per material plus the one under the piece: 4 materials light plugs_[0] to
    // plugs_[4]. The minimum keeps a longer material list within the 13 connectors that exist.
    const size_t lit = std::min(plugs_.size(), (mergeInfo_ ? mergeInfo_->cond.size() : 0) + 1);
    for (size_t k = 0; k < lit; ++k) {
        plat::Node* effect = plugs_[k]->getChildByName("effect_light");
        // The light is made on first need and afterwards only shown or hidden, so repeated queue
        // events do not stack new images on a connector.
        if (!effect) {
            auto made = factory::newImageView("VIP_light_1.png");
            made->setName("effect_light");
            plugs_[k]->addChild(made);
            effect = made.get();
        }
        effect->setVisible(true);
    }
    // Fills the label at once instead of leaving it blank for the first second. A countdown
    // already active is kept, since tick reads running_ afresh each time and so follows a replaced
    // entry.
    tick();
    if (!countdown_.active()) countdown_ = schedule([this](double) { tick(); }, 1.0);
}

// Only displays remaining and never lowers it; the shared TimeInfo has to be updated by its owner.
// Negative values are shown as zero time.
void SimpleCraftController::tick() {
    if (!running_) return;
    texts_["lab_remaining"]->setString(
        functionCommon::getTimeStringBySeconds(static_cast<double>(std::max<int64_t>(0, running_->remaining))));
}

// Common end of both buttons. Silver is tested first, so a player short of both silver and
// materials sees the silver tip. The waiting view starts only after both tests, so a refusal
// leaves no button waiting.
void SimpleCraftController::send(bool instant, plat::Node* button) {
    if (silverShort()) return ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_errdefine_104"));
    // Nothing goes out with materials the player lacks: the server would
    // refuse, and the ids of the empty slots are not the player's.
    if (!mergeInfo_ || !craftscreen::materialsCovered(mergeInfo_->cond))
        return ErrHandle::PopupTip(ErrHandle::tipOfKey("equipment_lessMaterial"));
    WaitingView::startWaiting(button);
    EquipCardCmd::Materials list;
    // Sends the amount needed per material, not the amount owned: own 9 of 4 goes out as 4.
    for (const auto& unit : mergeInfo_->cond) list.emplace_back(unit.key, unit.value);
    mgr<EquipCardMgr>().MergeEquip(designID_, instant, list);
}

void SimpleCraftController::btnCraftCallback() {
    // The queue is tested before silver and materials, so while any craft is in it the player gets
    // the speed-up offer even if this one could not be paid for.
    if (craftQueueBusy()) {
        ErrHandle::PopupParam tip;
        tip.title = i18nText("tip_error_title");
        tip.content = i18nText("tip_errdefine_1604");
        tip.textKey = "tip_errdefine_1604";
        tip.btnTitle = i18nText("btn_title_speedup");
        tip.callback = plat::weakly(this, [](SimpleCraftController& s) { s.speedUp(); });
        return ErrHandle::PopupTip(tip);
    }
    send(false, craft_);
}

void SimpleCraftController::btnInstantCallback() { send(true, instant_); }

// Opens the item screen for the first queued craft that still has time left, whichever design it
// belongs to. If it ended while the popup was open, nothing happens.
void SimpleCraftController::speedUp() {
    for (const QueueRecord& craft : QueueLogic::GetMergeEquipTimeQueue()) {
        if (!craft.timeInfo || craft.timeInfo->remaining <= 0) continue;
        navigator().pushViewController(
            VARO_SCREEN("UseItemsController"),
            QueueLogic::speedUpArgs(craft.timeInfo->queueCate, craft.timeInfo->timeID,
                                    QueueLogic::speedTitle(craft.timeInfo->queueCate), objectCateID::SEEP_UP_ITEM),
            false);
        return;
    }
}

void SimpleCraftController::slotTapped(int k) {
    // k counts from 1, and the upper bound is the number of materials, not of slots. With 4
    // materials a tap on slot 5 is a tap on a lock and does nothing.
    if (!mergeInfo_ || k < 1 || static_cast<size_t>(k) > mergeInfo_->cond.size()) return;
    const auto& unit = mergeInfo_->cond[size_t(k - 1)];
    if (unit.own < unit.value) {
        navigator().pushViewController(VARO_SCREEN("PropGetController"),
                                       {{"managerid", objectCateID::MATERIAL_GET_MORE_SHOP_ITEM},
                                        {"title", DescriptionLT::GetName(objectCateID::MATERIAL_GET_MORE_SHOP_ITEM)},
                                        {"isCanUse", true}},
                                       false);
        return;
    }
    SimpleObjInfoWindow::open(i18nText("material"), unit.key);
}

// A colour the design has no result for is ignored. The panel is created on the first valid tap
// and reused, so its old table must be removed before the new one is added.
void SimpleCraftController::rateTapped(int i) {
    const int64_t quality = WholeDefine::Colors::WHITE + i - 1;
    auto result = results_.find(quality);
    if (result == results_.end()) return;
    if (!tip_) {
        auto tip = factory::newImageView({"spr9_guide_text.png", true, {}, plat::Size{400, 160}});
        tip->setName("panel_property_tip");
        tip->setPosition(320, texts_["lab_rate_desc"]->getPositionY() + 100);
        tip_ = tip.get();
        addChild(tip, 5);
    }
    tip_->removeAllChildren();
    NewStyleTableParam t;
    t.tableWidth = 380;
    t.hideRowBg = true;
    for (const auto& [id, value] : EquipGemLogic::GetEquipProperty(result->second))
        t.tData.push_back({DescriptionLT::GetName(id), functionCommon::convertPercent(value).value_or("0%")});
    if (!t.tData.empty()) {
        auto table = NewStyleTable::create(t);
        table->setName("table_property");
        table->setListColor({colourOf(quality), colourOf(quality)});
        table->setTextlAlign({0, 2});
        table->setPosition(10, 10);
        tip_->addChild(table);
    }
    tip_->setVisible(true);
    // A new tap restarts the full wait: taps at 0 and 3 seconds hide the panel at 7, not at 4. The
    // scheduled call repeats by nature, as the countdown shows, so its first run cancels itself.
    tipHide_.cancel();
    tipHide_ = schedule(
        [this](double) {
            tipHide_.cancel();
            if (tip_) tip_->setVisible(false);
        },
        craftscreen::kTipSeconds);
}

void SimpleCraftController::onEnter() {
    SimpleControllerBase::onEnter();
    shown_ += mgr<TimeQueueMgr>().addModuleEventListener([this](const TimeQueueMgr::QueueChanged& e) {
        if (e.queueType == WholeDefine::QueueType::EquipMergeProQue) readRunningCraft();
    });
    shown_ += mgr<EquipCardMgr>().addEventListener<EquipCardMgr::MergeEquipmentSuccess>([this] { refreshView(); });
    mgr<GuideMgr>().SetGuideWidget(
        WholeDefine::guideID::op_MergeEquip, kCraftGuideStep, craft_,
        plat::weakly(this, [](SimpleCraftController& s, plat::Node&) { s.btnCraftCallback(); }));
    // The queue listener was dropped in onExit, so changes made since then are caught up here, and
    // the countdown stopped there is started again.
    readRunningCraft();
}

void SimpleCraftController::onExit() {
    countdown_.cancel();
    shown_.clear();
    SimpleControllerBase::onExit();
}

void SimpleCraftController::onCleanup() {
    // These listeners capture a bare this, so they must be gone before the node is. The same holds
    // for the pending hide of the tip.
    always_.clear();
    tipHide_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
// args: {designID}
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "SimpleCraftController", ScreenKind::Screen,
    [](const plat::Record& args) {
        // Without a designID in the arguments the screen opens design 1000000, the same one the
        // demo record names.
        return SimpleCraftController::create(plat::field<int64_t>(args, "designID", 1000000));
    },
    ScreenOptions().demo(R"({"designID": 1000000})")};
}  // namespace

}  // namespace varo
