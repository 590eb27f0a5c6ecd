/*
 * Shows one talent and lets the player use it or go on to its hero's screen. The view keeps the
 * talent's id, not its record, and looks the record up in HeroMgr for each draw, tick and button
 * press. draw fills the widgets and starts a one-second countdown when the rule line asks for one;
 * tick then rewrites the time until the counting ends and draws once more. Hiding leaves the node
 * in place, so upTalentDate can show it again for another talent.
 */
#include "app/views/hero/HeroTalentDetailView.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/constant/StateDefine.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/launcher/Launcher.h"
#include "app/models/gViewEvent.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/hero/TalentItem.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/hero/HeroTalentRules.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
const TalentItem* talentOf(int64_t talentID) { return mgr<HeroMgr>().getTalentItemByID(talentID); }
// Goes from the talent to its hero through the config table, then to the player's record of that
// hero. Callers must expect null, which is also the answer when the table names no hero.
const HeroItem* heroOfTalent(int64_t talentID) {
    const auto heroID = HeroLT::getHeroIDByTalentID(talentID);
    return heroID ? mgr<HeroMgr>().GetHeroItemByID(*heroID) : nullptr;
}
}  // namespace

std::shared_ptr<HeroTalentDetailView> HeroTalentDetailView::create(const TalentItem& talent) {
    std::shared_ptr<HeroTalentDetailView> view(new HeroTalentDetailView());
    view->setName("HeroTalentDetailView");
    view->talentID_ = talent.talentID_;
    if (auto loaded = factory::loadLayer(kLayout, &view->widgets_)) {
        view->setContentSize(loaded->root->getContentSize());
        const plat::Size win = plat::Director::shared().getWinSize();
        // Tablets and short screens leave less room above the bar.
        if (Launcher::current().model == "ipad" || win.height < 960) loaded->root->setScaleY(0.9f);
        functionCommon::registerWidgetTouchEventListener(
            loaded->root.get(),
            plat::weakly(view.get(), [](HeroTalentDetailView& self, plat::ui::Widget&) { self.VisibleViewWindow(); }));
        view->addChild(loaded->root);
    }
    functionCommon::bindButton(view->widgets_.get<UIButton>("btn_close"), view.get(),
                               &HeroTalentDetailView::VisibleViewWindow);
    functionCommon::bindButton(view->widgets_.get<UIButton>("btn_use"), view.get(), &HeroTalentDetailView::useOrSee);
    // The hero's records are replaced on every update: the talent is found
    // again by its id.
    view->heroEvents_ = mgr<HeroMgr>().addModuleEventListener<HeroMgr::HeroChanged>([raw = view.get()] {
        // draw leaves an active countdown alone, so the old one is cancelled first and the new
        // record decides whether another starts. The raw pointer relies on heroEvents_ being
        // cancelled in onCleanup.
        raw->countdown_.cancel();
        raw->draw();
    });
    view->draw();
    return view;
}

// Plays a short pop from 1 to 1.1 and back, 0.2 seconds in all. Old actions are stopped and the
// scale reset first, so entering again in mid-pop doesn't start from a leftover scale.
void HeroTalentDetailView::onEnter() {
    plat::Node::onEnter();
    stopAllActions();
    setScale(1);
    runAction(plat::Sequence::create({plat::ScaleTo::create(kPopTime, kPopScale), plat::ScaleTo::create(kPopTime, 1)}));
}

void HeroTalentDetailView::upTalentDate(const TalentItem& talent) {
    talentID_ = talent.talentID_;
    countdown_.cancel();
    setVisible(true);
    draw();
}

void HeroTalentDetailView::draw() {
    const TalentItem* talent = talentOf(talentID_);
    if (!talent) {
        plat::logErrorf("HeroTalentDetailView: no talent {}", talentID_);
        return;
    }
    setText(widgets_, "lab_title", DescriptionLT::GetName(talentID_));
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon")) {
        if (auto file = DescriptionLT::GetIcon(talentID_)) icon->loadTexture(*file);
        if (auto* sprite = icon->imageSprite()) sprite->setGray(!talent->activation_);
    }
    if (auto* des = widgets_.get<plat::ui::Text>("lab_des")) {
        des->setString(DescriptionLT::GetDes(talentID_).value_or(""));
        const bool arabic = functionCommon::isArabLanguageVersion();
        des->setTextHorizontalAlignment(arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
    }
    // The rule line settles the time text, the button's label and state, and whether a countdown
    // is needed; tick and useOrSee ask the same function, so the three agree.
    const herotalent::PopUpLine line = herotalent::popUpLine(*talent);
    setText(widgets_, "lab_time",
            i18nText(line.timeKey, {{"time", functionCommon::getTimeStringBySeconds(double(line.seconds))}}));
    auto* button = widgets_.get<UIButton>("btn_use");
    if (button) {
        button->setButtonLabelString(i18nText(line.buttonKey));
        button->setButtonEnabled(line.buttonEnabled);
    }
    if (line.counting && !countdown_.active()) countdown_ = schedule([this](double) { tick(); }, 1.0);
    // Must come after the rule line has set the button, because captivity overrides both its label
    // and its enabled state.
    if (button && heldByCaptor()) {
        button->setButtonEnabled(false);
        button->setButtonLabelString(i18nText("hero_state_becaptured"));
    }
}

// Rewrites just the time while the line still counts. When counting ends, the countdown is
// cancelled before draw, so that draw can start a fresh one if the record has moved on to another
// counting phase.
void HeroTalentDetailView::tick() {
    const TalentItem* talent = talentOf(talentID_);
    if (!talent) {
        countdown_.cancel();
        return;
    }
    const herotalent::PopUpLine line = herotalent::popUpLine(*talent);
    if (!line.counting) {
        countdown_.cancel();
        draw();
        return;
    }
    setText(widgets_, "lab_time",
            i18nText(line.timeKey, {{"time", functionCommon::getTimeStringBySeconds(double(line.seconds))}}));
}

// A captured or dead hero whose captor and captor's city are known cannot
// use its talents. Asking for an unknown captor fetches it for next time.
bool HeroTalentDetailView::heldByCaptor() const {
    const HeroItem* hero = heroOfTalent(talentID_);
    if (!hero) return false;
    if (hero->state_ != StateDefine::HeroState::BeCaptured && hero->state_ != StateDefine::HeroState::Dead)
        return false;
    // Zero stands for no captor here, whether the field is empty or holds 0.
    const int64_t captor = hero->capturedPlayerID_.value_or(0);
    if (captor == 0 || !hero->capturedCityID_ || hero->capturedCityID_->ObjectID == 0) return false;
    auto& other = mgr<OtherMgr>();
    // The city is asked for only once the captor's player data is there. Until both are known the
    // hero doesn't count as held, and the button keeps what the rule line gave it.
    return other.GetPlayerData(captor) && other.GetCityData(captor, *hero->capturedCityID_);
}

void HeroTalentDetailView::useOrSee() {
    const TalentItem* talent = talentOf(talentID_);
    const HeroItem* hero = heroOfTalent(talentID_);
    if (!talent || !hero) return;
    // Checked again at the press, since the button shows the state of the last draw and tick
    // doesn't refresh it.
    if (!herotalent::popUpLine(*talent).buttonEnabled || heldByCaptor()) return;
    if (talent->activation_) {
        mgr<HeroMgr>().UseActiveSkill(*hero, talentID_);
    } else {
        // The id is copied before the event goes out, so the screen's arguments don't depend on
        // the hero record afterwards. With the bar open, the event closes it, which already hides
        // this pop-up; the hide at the end then repeats harmlessly.
        const ObjectIdPair id = hero->id();
        gViewEvent().dispatchEvent(ViewEvents::HeroTalentExpandToggle{});
        navigator().pushViewController(VARO_SCREEN("HeroTalentDetailController"),
                                       {{"heroID", {{"ObjectID", id.ObjectID}, {"PrivateID", id.PrivateID}}}}, false);
    }
    VisibleViewWindow();
}

void HeroTalentDetailView::VisibleViewWindow() {
    countdown_.cancel();
    setVisible(false);
    if (onHidden_) onHidden_();
}

// Tells the owner that the pop-up is gone even when it is removed without being hidden first. A
// bar that is itself being cleaned up takes its callback away beforehand.
void HeroTalentDetailView::onCleanup() {
    countdown_.cancel();
    heroEvents_.cancel();
    if (onHidden_) onHidden_();
    plat::Node::onCleanup();
}

namespace {
// args: {talentID}; the talent bar makes it itself, this shows it alone.
const ScreenRegistration VARO_UNIQUE_NAME(popUp){
    "HeroTalentDetailView", ScreenKind::Window,
    [](const plat::Record& args) -> plat::Node::Ptr {
        // Without a talentID the screen falls back to the same id as its demo.
        const int64_t id = plat::field<int64_t>(args, "talentID", 59800);
        const TalentItem* talent = talentOf(id);
        if (!talent) {
            plat::logWarnf("HeroTalentDetailView: no talent {} to show", id);
            return nullptr;
        }
        auto view = HeroTalentDetailView::create(*talent);
        const plat::Size win = plat::Director::shared().getWinSize();
        const plat::Size size = view->getContentSize();
        view->setPosition((win.width - size.width) / 2, (win.height - size.height) / 2);
        return view;
    },
    ScreenOptions().demo(R"({"talentID": 59800})")};
}  // namespace

}  // namespace varo
