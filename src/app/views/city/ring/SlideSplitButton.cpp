/*
 * Lays up to five buttons on an arc under a building and closes itself after one tap. init builds
 * a slot per entry through makeSlot, lets the buttons grow in and starts two kinds of repeated
 * work: tick refreshes countdowns each second, and flipCycle turns an icon between two faces with
 * an action each. slots_ is the shared state; callbacks reach it by index and through weak
 * references, since the ring may be gone when they fire. tapSlot runs the action of the face
 * showing, then the owner's clean-up, then removes the ring.
 */
#include "app/views/city/ring/SlideSplitButton.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Guide.h"
#include "app/models/ErrHandle.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/techcard/ScienceCardMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/ActionManager.h"
#include "platform/engine/OrbitCamera.h"
#include "platform/engine/ParticleSystem.h"

namespace varo {

namespace BOL = BuildingOpenLogic;
namespace G = WholeDefine::guideID;

namespace {

// The running building timer of the building in the current city, or 0.
int64_t runningBuildingTimer(ObjectIdPair id) {
    // Only a positive timer id counts, which leaves 0 free to mean that nothing runs; makeSlot
    // uses the result directly as a condition.
    for (const QueueRecord& q : QueueLogic::GetBuildingTimeQueue())
        if (q.ObjectID == id.ObjectID && q.PrivateID == id.PrivateID && q.timeID() > 0) return q.timeID();
    return 0;
}

int64_t blockStateOf(ObjectIdPair id) {
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    const BuildingItem* b = city ? city->GetBuilding(id) : nullptr;
    // Without a current city or a matching building the state is normal, so a cancel tap then goes
    // ahead without asking.
    return b ? b->mapBlock_.blockState : StateDefine::BlockState::Normal_State;
}

void cancelQueue(int64_t timeID) { mgr<TimeQueueMgr>().CancelTimeQueue(timeID); }

}  // namespace

// The degrees between neighbouring buttons. Fuller rings use a smaller step; a single button needs
// none.
float SlideSplitButton::rotation(size_t count) {
    switch (count) {
        case 2:
        case 3:
            return 30;
        case 4:
        case 5:
            return 25;
        default:
            return 0;
    }
}

std::vector<float> SlideSplitButton::angles(size_t count) {
    const float step = rotation(count);
    // Half the whole spread, so the fan is symmetric about 0. Four buttons at 25 degrees start at
    // 37.5 and go on to 12.5, -12.5 and -37.5; three at 30 give 30, 0 and -30. The check for 0
    // keeps the unsigned subtraction from wrapping round.
    const float first = step * float(count > 0 ? count - 1 : 0) / 2;
    std::vector<float> out;
    for (size_t i = 0; i < count; ++i) out.push_back(first - float(i) * step);
    return out;
}

std::vector<double> SlideSplitButton::growTimes(size_t count) {
    std::vector<double> out;
    // Each button takes longer to grow than the one before it. Up to three buttons the extra is
    // 0.125 seconds each, so three take 0.075, 0.2 and 0.325. From four on, the shared 0.375
    // limits it: five go up by 0.075 and the last takes 0.375.
    for (size_t i = 0; i < count; ++i)
        out.push_back(0.075 + std::min(0.125 * double(i), (0.375 / double(count)) * double(i)));
    return out;
}

SlideSplitButton::Ptr SlideSplitButton::create(Entries entries, Options options) {
    return plat::makeNode<SlideSplitButton>(plat::constructWith(std::move(options)), std::move(entries));
}

SlideSplitButton::SlideSplitButton(Options options) : options_(std::move(options)) {
    setContentSize(kBackgroundSize);
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(false);
}

void SlideSplitButton::init(Entries entries) {
    if (entries.size() > 5) {
        plat::logWarnf("SlideSplitButton: {} entries for building {}; the ring shows the first 5", entries.size(),
                       oid());
        entries.resize(5);
    }
    auto bg = plat::Sprite::create(kBackground, kBackgroundSize);
    bg->setAnchorPoint({0.5f, 0.5f});
    bg->setPosition(kBackgroundSize.width / 2, kBackgroundSize.height / 2);
    bg->setName("bg");
    // The frame is a faint arc behind the buttons; without its art the
    // stand-in box must not hide the building the ring belongs to.
    if (bg->isPlaceholder()) bg->setOpacity(kPlaceholderFrameOpacity);
    addChild(bg, 0);

    const std::vector<float> turn = angles(entries.size());
    const std::vector<double> grow = growTimes(entries.size());
    // makeSlot copies what it needs from the entry and leaves it whole, because the flip flag is
    // still read from entries below. All slots are in place before any action starts, as guideHook
    // chooses its targets by the number of slots.
    for (size_t i = 0; i < entries.size(); ++i) slots_.push_back(makeSlot(i, entries[i], turn[i]));

    for (size_t i = 0; i < slots_.size(); ++i) {
        plat::ui::Button* btn = slots_[i].btn;
        btn->setScale(kGrowFrom);
        btn->setVisible(false);
        btn->runAction(
            plat::Sequence::create({plat::Show::create(), plat::ScaleTo::create(grow[i], 1),
                                    plat::CallFunc::create(plat::weakly(this, &SlideSplitButton::guideHook))}));
    }
    // An icon flips only if its entry asks for it and its slot has a countdown layer.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].refreshFlag && entries[i].flip) {
            slots_[i].flipping = true;
            runAction(plat::Sequence::create(
                {plat::DelayTime::create(kFlipStart),
                 plat::CallFunc::create(plat::weakly(this, [i](SlideSplitButton& self) { self.flipCycle(i); }))}));
        }

    timer_ = plat::RepeatForever::create(plat::Sequence::create(
        {plat::DelayTime::create(1), plat::CallFunc::create(plat::weakly(this, &SlideSplitButton::tick))}));
    runAction(timer_);
}

SlideSplitButton::Slot SlideSplitButton::makeSlot(size_t index, BOL::Entry& entry, float angle) {
    Slot slot;
    slot.mType = entry.mType;
    slot.callback = entry.callback;
    slot.callback1 = entry.callback1;
    slot.param = entry.param;
    slot.iconName = entry.iconName;
    slot.flipImage = entry.flipImage;
    slot.checkWorkingFun = entry.checkWorkingFun;

    std::string icon = entry.iconName;
    if (entry.mType == BOL::upgradeBuilding) {
        // While the building's timer runs, the upgrade button becomes a cancel button. The
        // callback holds the ids by value, since the confirmation can be answered after the ring
        // has closed.
        if (const int64_t timeID = runningBuildingTimer(options_.building)) {
            icon = kCancelIcon;
            slot.cancel = true;
            const ObjectIdPair id = options_.building;
            slot.callback = [id, timeID](const plat::Record&) {
                // The block state is read at the tap, not when the ring was built, so it is the
                // current state that decides whether to ask first.
                if (blockStateOf(id) != StateDefine::BlockState::UnderConstruction) {
                    cancelQueue(timeID);  // a demolition stops at once
                    return;
                }
                TipWindow* tips = ErrHandle::tipWindow();
                // With no window to ask in, nothing is cancelled and the timer runs on.
                if (!tips) {
                    plat::logWarnf("SlideSplitButton: no window host to confirm the cancel of timer {}", timeID);
                    return;
                }
                tips->openSureTip({.title = i18nText("tip_cancle_title"),
                                   .content = i18nText("tip_build_cancle_content"),
                                   .lBtnCallback = [timeID] { cancelQueue(timeID); },
                                   .rBtnCallback = {},
                                   .textKey = "tip_build_cancle_content"},
                                  kConfirmZ);
            };
        }
    }
    // The slot keeps the icon actually shown, so a flip back to the normal face restores the
    // cancel icon and not the entry's own.
    slot.iconName = icon;

    // All slot nodes share this pivot and differ only in rotation. The inner layer sits one radius
    // below it, so turning the node swings the button along the arc, and the opposite rotation of
    // the inner layer keeps the button upright.
    const plat::Vec2 pivot{kBackgroundSize.width / 2, kPivotHeight};
    slot.node = plat::ui::Layout::create();
    slot.node->setContentSize(kButtonSize);
    slot.node->setAnchorPoint({0.5f, 0.5f});
    slot.node->setPosition(pivot);
    slot.node->setRotation(angle);
    slot.node->setName("slot" + std::to_string(index + 1));
    slot.node->setTouchEnabled(false);
    addChild(slot.node, 1);

    auto inner = plat::ui::Layout::create();
    inner->setContentSize(kButtonSize);
    inner->setAnchorPoint({0.5f, 0.5f});
    inner->setPosition(kButtonSize.width / 2, kButtonSize.height / 2 - radius());
    inner->setRotation(-angle);
    inner->setScale(kInnerScale);
    inner->setName("moveLayer");
    inner->setTouchEnabled(false);
    slot.node->addChild(inner);
    slot.moveLayer = inner.get();

    auto btn = plat::ui::Button::create(kButtonImage, kButtonImage, kButtonImage);
    btn->ignoreContentAdaptWithSize(false);
    btn->setContentSize(kButtonSize);
    // Anchored at its top edge, the button scales downwards from there as it grows in.
    btn->setAnchorPoint({0.5f, 1});
    btn->setPosition(kButtonSize.width / 2, kButtonSize.height);
    btn->setName("btn");
    inner->addChild(btn);
    // The slot's plain pointers own nothing: the node tree keeps the button, its icon and the
    // inner layer alive as long as the ring holds them.
    slot.btn = btn.get();

    auto iconSprite = plat::Sprite::create(icon, {80, 80});
    iconSprite->setAnchorPoint({0.5f, 0.5f});
    iconSprite->setPosition(kButtonSize.width / 2, kButtonSize.height / 2);
    iconSprite->setName("icon");
    btn->addChild(iconSprite, 2);
    slot.icon = iconSprite.get();

    if ((entry.mType == BOL::cabinet || entry.mType == BOL::cardList) && !mgr<ScienceCardMgr>().isCardDataBack()) {
        auto spinner = plat::Sprite::create(kSpinner, {60, 60});
        spinner->setAnchorPoint({0.5f, 0.5f});
        spinner->setPosition(kButtonSize.width / 2, kButtonSize.height / 2);
        spinner->setName("spinner");
        btn->addChild(spinner, 4);
        spinner->runAction(plat::RepeatForever::create(plat::RotateBy::create(1, float(kSpinnerDegreesPerSecond))));
    }

    if (entry.trainProgress) {
        if (auto countdown = entry.trainProgress(); countdown && countdown->layer) {
            countdown->layer->setPosition(kButtonSize.width / 2, 0);
            countdown->layer->setName("countdown");
            btn->addChild(countdown->layer, 3);
            // This flag is what tick looks for. A countdown without a refresh function gets an
            // empty one, so tick can call it unchecked.
            slot.refreshFlag = true;
            slot.refresh = countdown->refresh ? countdown->refresh : [] {};
        }
    }
    if (!slot.refresh) slot.refresh = [] {};

    // The handler holds the index and not a reference to the slot, which is still a local here and
    // is moved into a growing vector afterwards.
    functionCommon::registerWidgetTouchEventListener(
        btn.get(), plat::weakly(this, [index](SlideSplitButton& self, plat::ui::Widget&) { self.tapSlot(index); }),
        functionCommon::TapSound::none());
    return slot;
}

void SlideSplitButton::tapSlot(size_t index) {
    if (index >= slots_.size() || released_) return;
    // The action or cleanHandle may drop the last outside reference to the ring. This one keeps
    // the ring, and the slot and action referred to below, alive until the method returns.
    auto keep = shared_from_this();
    const Slot& slot = slots_[index];
    // A flipped icon stands for the second action, so the tap follows the face showing at that
    // moment.
    const BOL::Action& action = slot.isButtonFlip ? slot.callback1 : slot.callback;
    if (action)
        action(slot.param ? *slot.param : plat::Record::object());
    else
        plat::logInfof("SlideSplitButton: button {} of building {} has no action", index + 1, oid());
    released_ = true;
    // The owner's clean-up may already have taken the ring's parent away; the ring still removes
    // itself afterwards, for owners that gave no handler.
    if (options_.cleanHandle) options_.cleanHandle();
    removeFromParent();
}

void SlideSplitButton::flipCycle(size_t index) {
    if (index >= slots_.size() || !slots_[index].icon) return;
    auto turn = [](float from, float delta) { return plat::OrbitCamera::create(kFlipTurn, 1, 0, from, delta, 0, 0); };
    auto with = [this, index](auto fn) {
        return plat::CallFunc::create(
            plat::weakly(this, [index, fn](SlideSplitButton& self) { fn(self.slots_[index]); }));
    };
    // A slot without a check counts as ended, so its icon flips over and back once and then rests.
    auto ended = [](const Slot& s) { return !s.checkWorkingFun || !s.checkWorkingFun(); };
    auto normalFace = [](Slot& s) {
        s.icon->setImage(s.iconName, {80, 80});
        s.isButtonFlip = false;
    };
    // The image changes at 90 degrees, when the icon stands edge-on and the swap can't be seen.
    // Going out it turns from 0 to 90 to 180, coming back from 180 to 90 to 0, with a hold after
    // each half.
    slots_[index].icon->runAction(
        plat::Sequence::create({turn(0, 90), with([](Slot& s) {
                                    s.icon->setImage(s.flipImage, {80, 80});
                                    s.isButtonFlip = true;
                                }),
                                turn(90, 90), plat::DelayTime::create(kFlipHold), with([ended, normalFace](Slot& s) {
                                    // If the work ended during the hold, the normal face returns
                                    // before the turn back, and taps go to the first action again
                                    // from here on.
                                    if (ended(s)) normalFace(s);
                                }),
                                turn(180, -90), with(normalFace), turn(90, -90), plat::DelayTime::create(kFlipHold),
                                plat::CallFunc::create(plat::weakly(this, [index, ended](SlideSplitButton& self) {
                                    // The check is made anew after each full round. Work still
                                    // going on starts the next round from here, so the cycle is a
                                    // chain of sequences and not one endless action.
                                    if (ended(self.slots_[index]))
                                        self.slots_[index].flipping = false;
                                    else
                                        self.flipCycle(index);
                                }))}));
}

void SlideSplitButton::glow(int64_t kind) {
    for (Slot& slot : slots_) {
        // A slot whose entry has no kind never matches. If several slots share the kind, each of
        // them glows.
        if (slot.mType != kind) continue;
        plat::ui::Button* btn = slot.btn;
        auto halo = plat::Sprite::create(kHalo, kButtonSize);
        halo->setAnchorPoint({0.5f, 0.5f});
        halo->setPosition(kButtonSize.width / 2, kButtonSize.height / 2);
        halo->setName("halo");
        // Within the button the halo lies at 1, beneath the icon at 2, the countdown at 3 and the
        // spinner at 4; the particles go on top at 5.
        btn->addChild(halo, 1);
        halo->runAction(plat::RepeatForever::create(
            plat::Sequence::create({plat::FadeTo::create(0.5, 100), plat::FadeTo::create(0.5, 255)})));
        // The plain button pointer is good here because the action runs on that very button and
        // ends with it.
        btn->runAction(plat::Sequence::create({plat::DelayTime::create(0.01), plat::CallFunc::create([btn] {
                                                   auto fx = plat::ParticleSystem::create(kGlowParticle);
                                                   fx->setPosition(kButtonSize.width / 2, kButtonSize.height / 2);
                                                   fx->setName("glow");
                                                   btn->addChild(fx, 5);
                                               })}));
    }
}

void SlideSplitButton::setUpgradeBtnLight() { glow(BOL::upgradeBuilding); }
void SlideSplitButton::setOpenBtnLight() { glow(BOL::openBuilding); }

void SlideSplitButton::tick() {
    bool any = false;
    for (Slot& slot : slots_)
        if (slot.refreshFlag) {
            any = true;
            slot.refresh();
        }
    // A ring without countdowns gives up its timer on the first tick, one second after opening.
    if (!any) stopTimer();
}

void SlideSplitButton::stopTimer() {
    if (!timer_) return;
    // The local reference keeps the action alive while it is removed, which matters when the call
    // comes from tick, inside that same action. With timer_ already empty, a second call does
    // nothing.
    plat::ActionPtr timer = std::move(timer_);
    timer_.reset();
    plat::ActionManager::shared().removeAction(timer.get());
}

void SlideSplitButton::guideHook() {
    auto& guide = mgr<GuideMgr>();
    // Runs each time a button has finished growing, so a ring of three registers the same widgets
    // three times. Guide steps go by position: the third, second or fourth button, and a ring too
    // short for a position leaves its steps out.
    if (slots_.size() >= 3) {
        plat::Node* third = slots_[2].moveLayer;
        // This step alone brings its own handler, which does the same as a tap on the third
        // button.
        guide.SetGuideWidget(G::op_ProductTank, 5, third,
                             plat::weakly(this, [](SlideSplitButton& self, plat::Node&) { self.tapSlot(2); }));
        for (auto [id, step] : {std::pair{G::op_Institute_Finish, 7},
                                {G::op_CityWall, 7},
                                {G::op_Smithy_Finish, 7},
                                {G::op_secretary_2_1, 6},
                                {G::op_secretary_2_3, 7},
                                {G::op_secretary_2_5, 6},
                                {G::op_secretary_2_4, 6},
                                {G::op_HeroExpAltar, 6}})
            guide.SetGuideWidget(id, step, third);
    }
    if (slots_.size() >= 2)
        for (auto [id, step] : {std::pair{G::op_secretary_1_1, 6},
                                {G::op_secretary_1_2, 7},
                                {G::op_secretary_1_3, 7},
                                {G::op_secretary_1_4, 6},
                                {G::op_Taitan, 6}})
            guide.SetGuideWidget(id, step, slots_[1].moveLayer);
    if (slots_.size() >= 4) guide.SetGuideWidget(G::op_secretary_2_2, 6, slots_[3].moveLayer);
    // The events go out after the widgets are registered, so a listener that answers at once can
    // already find them. They are sent whatever the number of buttons.
    for (int64_t id :
         {G::op_ProductTank, G::op_Institute_Finish, G::op_CityWall, G::op_Smithy_Finish, G::op_secretary_1_1,
          G::op_secretary_1_2, G::op_secretary_1_3, G::op_secretary_1_4, G::op_secretary_2_1, G::op_secretary_2_2,
          G::op_secretary_2_3, G::op_secretary_2_4, G::op_secretary_2_5, G::op_HeroExpAltar, G::op_Taitan})
        guide.dispatchModuleEvent(GuideMgr::GuideFinished{id});
}

void SlideSplitButton::onCleanup() {
    // The timer and the light go first, while the ring's own members are intact; the base class
    // cleans up last.
    stopTimer();
    if (options_.stopLightAction) options_.stopLightAction();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
