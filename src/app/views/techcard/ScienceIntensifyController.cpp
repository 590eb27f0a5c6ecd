/*
 * Raises one target card by using up other copies of it. openPicker offers the targets, the select
 * event brings the choice to takeTarget, and buildMaterials then lists the copies that can be
 * spent. Each tick among them calls redraw, which previews the gain and sets the button.
 * sendIntensify may ask first, send marks the screen as waiting, and the manager's events end the
 * wait through onResult or the answer listener. target_ and materials_ are shared records, so
 * ticks made in a list are read here directly.
 */
#include "app/views/techcard/ScienceIntensifyController.h"
#include "app/views/techcard/ScienceCardScreens.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/constant/whole/ScienceCards.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/buttons/BottomButtonOne.h"
#include "app/kit/images/SizedImage.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/models/TipWindow.h"
#include "app/models/gViewEvent.h"
#include "app/util/I18n.h"
#include "app/views/techcard/ScienceCardSelectController.h"
#include "app/views/techcard/ScienceCardViewEvents.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
namespace op = WholeDefine::scienceCardOperType;
// Rounds to the nearest whole number, halves away from zero, so 12.5 is written as 13 and no
// decimals reach the label.
std::string whole(double v) { return std::to_string(static_cast<int64_t>(std::llround(v))); }
}  // namespace

// ---- the screen ----

std::shared_ptr<ScienceIntensifyController> ScienceIntensifyController::create() {
    std::shared_ptr<ScienceIntensifyController> screen(new ScienceIntensifyController());
    screen->setName("ScienceIntensifyController");
    screen->setContentSize(plat::Director::shared().getWinSize());
    return screen;
}

// Works out level, experience text and bar fill without touching a widget. With 150 of 400 gained
// and materials worth 100 it gives "150/400(+100)" and 62, since 62.5 is floored.
ScienceIntensifyController::Display ScienceIntensifyController::displayOf(const ScienceCardItem* target,
                                                                          double materials) {
    if (!target) return {};
    // A full card is answered before the next level's cost is read, so the text and the full bar
    // do not depend on that figure.
    if (target->isFullLv()) return {std::to_string(target->lv_), i18nText("tech_max_level"), 100};
    const double e = static_cast<double>(target->getUpgradeExp());
    const double s = target->getNextLevelUpgradeExp();
    std::string exp = whole(e) + "/" + whole(s);
    if (materials > 0) exp += "(+" + whole(materials) + ")";
    // Flooring keeps the bar below 100 until the level is really reached: 399 of 400 gives 99.
    // Materials worth more than the level needs are capped at 100, and a cost of zero or less
    // gives a full bar instead of a division by zero.
    const float percent = s > 0 ? static_cast<float>(std::min(100.0, std::floor((e + materials) / s * 100))) : 100;
    return {std::to_string(target->lv_), exp, percent};
}

void ScienceIntensifyController::loadView() {
    const plat::Size win = getContentSize();
    const float top = win.height - 105;
    auto panel = plat::ui::Layout::create();
    panel->setName("panel_card");
    panel->setContentSize({win.width, 300});
    panel->setPosition(0, top - 300);
    addChild(panel, 1);
    SlotRecord empty;
    // State 2 is the empty slot, the same state takeTarget returns to when nothing is chosen. A
    // tap on it opens the picker.
    empty.state = 2;
    empty.materialClick = true;
    empty.callback =
        plat::weakly(this, [](ScienceIntensifyController& self, const ScienceCardMgr::Card&) { self.openPicker(); });
    auto slot = ScienceCardBlank::create(empty);
    slot->setPosition(180, 150);
    panel->addChild(slot);
    slot_ = slot.get();
    auto lv = factory::newLabel("", 26, plat::Color{255, 255, 255});
    lv->setName("lab_lv");
    lv->setPosition(460, 210);
    panel->addChild(lv);
    lv_ = lv.get();
    auto exp = factory::newLabel("", 22, plat::Color{255, 255, 255});
    exp->setName("lab_exp");
    exp->setPosition(460, 150);
    panel->addChild(exp);
    exp_ = exp.get();
    // The tree's bar: its back and its fill drawn at the size it is given.
    auto bar = LoadingBarBase::sized({240, 24});
    bar->setName("progress_card_exp");
    if (auto* fill = bar->progressbar()) look::fillInReadingDirection(*fill);
    bar->setPosition(460, 110);
    panel->addChild(bar);
    bar_ = bar.get();
    auto more = plat::ui::Button::create("btn_node.png");
    more->setName("btn_more");
    more->ignoreContentAdaptWithSize(false);
    more->setContentSize({56, 56});
    more->setPosition(win.width - 44, 260);
    panel->addChild(more);
    functionCommon::registerWidgetTouchEventListener(
        more.get(), [](plat::ui::Widget&) { sciencecardscreens::tip("strength_str", i18nText("intensive_card_tip")); });
    // Read from the right in Arabic: the card at the right, its figures, the
    // bar and the help button turned over with it.
    functionCommon::setAraVersionbPosition({{slot_, mirrorkind::mAnchor},
                                            {lv_, mirrorkind::mAnchor},
                                            {exp_, mirrorkind::mAnchor},
                                            {bar_, mirrorkind::mAnchor},
                                            {more.get(), mirrorkind::mAnchor}});
    const float stripY = top - 300 - 22;
    sciencecardscreens::strip(*this, "select_intensive_material", stripY);
    bottom_ = sciencecardscreens::addActionBar(*this, "confirm_intensive",
                                               plat::weakly(this, &ScienceIntensifyController::sendIntensify));
    const float bottomH = bottom_->getContentSize().height;
    auto hint = factory::newLabel(i18nText("select_intensive_science_card"), 22, plat::Color{255, 255, 255});
    hint->setName("lab_hint");
    hint->setDimensions(350, 0);
    hint->setAlignment(plat::TextHAlignment::Center);
    // The hint sits in the middle of the area the list will take. The two share that space, so
    // takeTarget shows one and hides the other.
    hint->setPosition(win.width / 2, (stripY - 22 + bottomH) / 2);
    addChild(hint, 2);
    hint_ = hint.get();
    auto list = ScienceCardListViewLayer::create(this, win.width, stripY - 22 - bottomH);
    list->setPosition(0, bottomH);
    // Hidden until there is a target, because the materials depend on which card is chosen.
    list->setVisible(false);
    addChild(list, 1);
    list_ = list.get();

    select_ = gViewEvent().addEventListener<ViewEvents::ScienceCardSelect>([this] { takeTarget(); });
    // Only the intensify type is taken; the same event also reports other operations, such as a
    // fuse.
    merge_ = mgr<ScienceCardMgr>().addEventListener([this](const ScienceCardMgr::MergeRefresh& e) {
        if (e.type == op::TitanTechCardIntensify) onResult(e.targetCardID);
    });
    answered_ = mgr<ScienceCardMgr>().addEventListener([this](const ScienceCardMgr::RequestAnswered& e) {
        // If onResult came first it has already cleared waiting_, and this returns without
        // redrawing, so the button stays off as onResult left it. Otherwise any answer, whatever
        // its error, ends the wait.
        if (e.request != ScienceCardMgr::Request::Operate || !waiting_) return;
        waiting_ = false;
        redraw();
    });
    redraw();
}

void ScienceIntensifyController::translateWidget() { setTitle(i18nText("titan_science_card")); }

// Builds a new target list for each opening, so no earlier choice is ticked. target_ holds its own
// reference to the former record and stays in force until the select event arrives.
void ScienceIntensifyController::openPicker() {
    targetList_.clear();
    for (const auto& card : mgr<ScienceCardMgr>().getIntenSiveScienceCard()) {
        auto r = std::make_shared<SelectRecord>();
        r->cardItem = card;
        r->replace = true;
        // Makes the list single-choice: a tap on another card is never refused but takes the tick
        // from the former one. The first tap finds remembered_ null and has nothing to clear.
        r->checkMostCardNum = plat::weakly(this, [](ScienceIntensifyController& self, ScienceCardClickSelect& tapped) {
            if (self.remembered_ && self.remembered_ != &tapped) {
                for (const auto& rec : self.targetList_) {
                    if (!rec->isSelect) continue;
                    // If the remembered widget still shows the ticked record, the change goes
                    // through the widget so that its look follows. If it shows a different record
                    // by now, only the data is changed.
                    if (self.remembered_->record() == rec)
                        self.remembered_->setSelected();
                    else
                        rec->isSelect = false;
                }
            }
            self.remembered_ = &tapped;
            return true;
        });
        r->callback = plat::weakly(this, &ScienceIntensifyController::redraw);
        targetList_.push_back(r);
    }
    // This is a bare pointer to a widget of a picker list, so it is forgotten before a new picker
    // opens and again once the choice is taken.
    remembered_ = nullptr;
    if (auto stack = gNavigationController())
        stack->pushViewController(ScienceCardSelectController::create(targetList_));
}

void ScienceIntensifyController::buildMaterials() {
    materials_.clear();
    if (!target_) return;
    const auto& t = *target_->cardItem;
    for (const auto& card : mgr<ScienceCardMgr>().getScienceCardDataList()) {
        // Keeps cards with the target's ObjectID_ but a different PrivateID_. For a target 7/1,
        // card 7/2 is offered, while 7/1 itself and 8/3 are passed over.
        if (card->ObjectID_ != t.ObjectID_ || card->PrivateID_ == t.PrivateID_) continue;
        auto r = std::make_shared<SelectRecord>();
        r->cardItem = card;
        // Materials have no upper count here, so each tick is allowed; the callback below then
        // brings the preview up to date.
        r->checkMostCardNum = [](ScienceCardClickSelect&) { return true; };
        r->callback = plat::weakly(this, &ScienceIntensifyController::redraw);
        materials_.push_back(r);
    }
}

// Takes the first ticked record as the target. With no tick the screen returns to its empty form:
// no materials, list hidden, hint shown.
void ScienceIntensifyController::takeTarget() {
    target_ = nullptr;
    for (const auto& r : targetList_)
        if (r->isSelect) {
            target_ = r;
            break;
        }
    remembered_ = nullptr;
    SlotRecord s;
    s.materialClick = true;
    if (target_) {
        // The materials must be rebuilt before the list is refreshed and before the closing
        // redraw, which adds up their experience; otherwise copies of the former target would
        // still count.
        buildMaterials();
        s.state = 3;
        s.cardItem = target_->cardItem;
        slot_->setCardState(s);
        list_->setVisible(true);
        list_->refreshListLayer();
        hint_->setVisible(false);
    } else {
        materials_.clear();
        s.state = 2;
        slot_->setCardState(s);
        list_->setVisible(false);
        hint_->setVisible(true);
    }
    redraw();
}

// Sums the ticked materials and shows them as a gain on the target. Ticks worth 100 and 50 appear
// as (+150). It changes neither the records nor the list, so it can run on each tap.
void ScienceIntensifyController::redraw() {
    double worth = 0;
    bool ticked = false;
    for (const auto& m : materials_)
        if (m->isSelect) {
            worth += m->cardItem->getTotalExp();
            ticked = true;
        }
    const ScienceCardItem* target = target_ ? target_->cardItem.get() : nullptr;
    const Display d = displayOf(target, worth);
    lv_->setString(d.level);
    exp_->setString(d.exp);
    bar_->setLBPercent(d.percent);
    // A separate flag records the tick because worth alone would not tell a material of zero
    // experience from no material at all.
    bottom_->setButtonEnabled(!waiting_ && target && !target->isFullLv() && ticked);
}

// The first equipped material is enough to ask, and the return keeps several equipped cards from
// asking several times. The request then goes out only through the callback.
void ScienceIntensifyController::sendIntensify() {
    if (waiting_ || !target_) return;
    for (const auto& m : materials_)
        if (m->isSelect && mgr<ScienceCardMgr>().checkIsEquip(*m->cardItem)) {
            sciencecardscreens::confirmThenSend("intensive_equip_card_check",
                                                plat::weakly(this, &ScienceIntensifyController::send));
            return;
        }
    send();
}

void ScienceIntensifyController::send() {
    // The confirm callback may come after the target was dropped or another request was sent, so
    // both conditions are tested again before target_ is read.
    if (waiting_ || !target_) return;
    std::vector<ObjectIdPair> ids;
    for (const auto& m : materials_)
        if (m->isSelect) ids.push_back(m->cardItem->id());
    // One request at a time: the button comes back with the answer.
    waiting_ = true;
    // The button is switched off directly, since the figures have not changed. It happens before
    // the call, so an answer that came back at once would not be overwritten.
    bottom_->setButtonEnabled(false);
    mgr<ScienceCardMgr>().RequestChangeScienceCard(op::TitanTechCardIntensify, target_->cardItem->id(), ids);
}

// Ends the wait first, so redraw no longer sees a pending request. A card found under the id means
// success and gets the effect and sound; otherwise the slot is set back to the current target, if
// there is one.
void ScienceIntensifyController::onResult(const ObjectIdPair& id) {
    waiting_ = false;
    SlotRecord s;
    s.state = 3;
    s.materialClick = true;
    if (auto card = mgr<ScienceCardMgr>().getScienceCardItem(id)) {
        s.cardItem = card;
        slot_->setCardState(s);
        slot_->playEffect();
        // Spent copies must not stay on offer, so the list is read from the manager again and the
        // old ticks go with the old records.
        buildMaterials();
        list_->setVisible(true);
        list_->refreshListLayer();
        redraw();
        bottom_->setButtonEnabled(false);
        functionCommon::playSoundDeffectWithName("getreward.aac");
        return;
    }
    if (target_) {
        s.cardItem = target_->cardItem;
        slot_->setCardState(s);
    }
    // With no target this just empties the materials, and the list is hidden to match.
    buildMaterials();
    list_->setVisible(bool(target_));
    list_->refreshListLayer();
    redraw();
}

void ScienceIntensifyController::onCleanup() {
    // These listeners hold a bare this and must stop before the base cleanup. The manager's
    // refresh event follows last, for views that still listen.
    select_.cancel();
    merge_.cancel();
    answered_.cancel();
    SimpleControllerBase::onCleanup();
    mgr<ScienceCardMgr>().dispatchEvent(ScienceCardMgr::DisplayViewRefresh{});
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ScienceIntensifyController", ScreenKind::Screen,
    [](const plat::Record&) { return ScienceIntensifyController::create(); }, ScreenOptions().delay(1)};
}  // namespace

}  // namespace varo
