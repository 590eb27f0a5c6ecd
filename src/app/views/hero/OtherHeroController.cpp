/*
 * Shows another player's heroes from the ids that create copies out of the hero manager's cache.
 * loadView prepares the layout and the controls once and then calls showHero, the single path that
 * draws a hero: paging and the update listener go through it as well. showHero looks the hero up
 * afresh, fills the widgets, plays the voice, then moves the listener and the figure to that hero.
 * current_ counts from 1 and showHero wraps it at both ends. onCleanup ends the listening and
 * gives back the figure and the atlas.
 */
#include "app/views/hero/OtherHeroController.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/bars/LoadingBarCommon.h"
#include "app/kit/moreinfo/BuildingMoreInfo.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/hero/HeroMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/views/hero/HeroPageActions.h"
#include "app/views/hero/HeroViewRules.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr int kPropertiesZ = 99;
constexpr float kTipWidth = 350;

// Out-of-range posts fall back to civilian just as heroview::positionKey does, so the description
// still matches the name shown above it.
const char* postTipKey(int64_t post) {
    static const char* const keys[] = {"tip_civilian", "tip_commander", "tip_aediles", "tip_vindicator"};
    return post >= 0 && post < 4 ? keys[post] : keys[0];
}
}  // namespace

std::shared_ptr<OtherHeroController> OtherHeroController::create(int64_t playerID, std::optional<ObjectIdPair> hero) {
    std::shared_ptr<OtherHeroController> screen(new OtherHeroController());
    screen->setName("OtherHeroController");
    screen->playerID_ = playerID;
    // Follows the argument, not the number of heroes found, so a list that happens to hold one
    // hero still keeps its paging buttons.
    screen->single_ = hero.has_value();
    // The list as it is cached now: a list arriving later does not fill an
    // open screen.
    if (auto list = mgr<HeroMgr>().GetOtherPlayerHeroList(playerID, hero))
        for (const auto* entry : *list)
            if (entry) screen->heroes_.push_back(entry->heroID);
    return screen;
}

ObjectIdPair OtherHeroController::currentHero() const { return heropage::heroOnPage(heroes_, current_); }

void OtherHeroController::translateWidget() {
    setTitle(i18nText("hero_title"));
    heropage::translateDetailTexts(widgets_);
}

void OtherHeroController::loadView() {
    // A second call would bind the buttons and add the experience bar again.
    if (loaded_) return;
    loaded_ = true;
    heropage::loadDetailLayout(*this, widgets_, kLayout, kAtlas);
    // Has to run before showHero, which fills the experience bar made here.
    fixControls();
    auto button = [this](const char* name, void (OtherHeroController::*action)()) {
        functionCommon::bindButton(widgets_.get<UIButton>(name), this, action);
    };
    button("btn_nex", &OtherHeroController::next);
    button("btn_pre", &OtherHeroController::previous);
    // The button under "hero_property" shows the bonuses here.
    button("btn_boost", &OtherHeroController::showProperties);
    // With no hero to draw, showHero is never reached and the paging buttons go. The bonuses
    // button stays bound, and showProperties does nothing on an empty list.
    if (heroes_.empty()) {
        setText(widgets_, "lab_name", "");
        for (const char* name : {"btn_medal", "btn_nex", "btn_pre"}) setShown(widgets_, name, false);
        return;
    }
    if (single_) {
        setShown(widgets_, "btn_nex", false);
        setShown(widgets_, "btn_pre", false);
    }
    showHero(1);
}

void OtherHeroController::fixControls() {
    // A stranger's hero: no state, no own actions, post and place shown off.
    for (const char* name : {"lab_state", "panel_state", "btn_skillpoint", "lab_skillpoint", "btn_more", "btn_list",
                             "lab_list", "btn_medal", "lab_medal", "btn_fragment", "panel_img", "panel_red_icon",
                             "panel_medal_icon", "panel_fragment_level", "panel_fragment_lock"})
        setShown(widgets_, name, false);
    // These stay visible to show the post but take no taps.
    for (const char* name : {"btn_pos", "btn_lab"})
        if (auto* b = widgets_.get<UIButton>(name)) {
            b->setVisible(true);
            b->setButtonEnabled(false);
        }
    expBar_ = heropage::addExpBar(widgets_, false);
}

// Takes one step past either end: with 4 heroes, 5 becomes 1 and 0 becomes 4. It is also the
// redraw for the current hero, called with current_ when the listener reports a change.
void OtherHeroController::showHero(size_t index) {
    if (heroes_.empty()) return;
    if (index > heroes_.size()) index = 1;
    if (index == 0) index = heroes_.size();
    current_ = index;
    const ObjectIdPair id = currentHero();
    auto& heroes = mgr<HeroMgr>();
    const HeroCmd::HeroDetail* entry = heroes.GetOtherPlayerHeroByID(playerID_, id);
    if (!entry) return;
    // Another player's level and experience are never shown.
    setText(widgets_, "lab_level", "??");
    if (expBar_) expBar_->refreshView(100, std::string("????? / ?????"));
    const int64_t post = heroes.GetOtherPlayerHeroPost(playerID_, id);
    setText(widgets_, "lab_pos", i18nText(heroview::positionKey(post)));
    // The disabled picture has to change too, because fixControls disables this button.
    if (auto* pos = widgets_.get<UIButton>("btn_pos"))
        for (const char* state : {"normal", "pressed", "disabled"})
            pos->setButtonImage(state, {heroview::positionIcon(post)});
    if (auto* tip = widgets_.get<plat::ui::Text>("lab_pos_des")) {
        tip->setTextAreaSize({kTipWidth, 0});
        tip->setString(i18nText(postTipKey(post)));
    }
    const HeroCmd::HeroName& name = entry->heroData.heroName;
    // nameStr counts only when its flag is set; otherwise the name comes from the description
    // table by object id.
    setText(widgets_, "lab_name", name.flag ? name.nameStr : DescriptionLT::GetName(id.ObjectID));
    heropage::fitNamePlate(widgets_, plateEnds_);
    const auto& slots = entry->heroData.equipSlot;
    // The slot list may hold fewer than six entries. Slot 1 reads slots[0], and a slot beyond the
    // end passes null, so the previous hero's equipment does not stay on it.
    for (int slot = 1; slot <= 6; ++slot)
        if (auto* s = widgets_.get<plat::ui::ImageView>(heropage::slotWidgetName(slot)))
            heropage::drawWornEquip(*s, size_t(slot) <= slots.size() ? &slots[size_t(slot - 1)] : nullptr,
                                    "frame_blue_2.png");
    // Comes before the new voice, so that quick paging does not pile one voice on another.
    functionCommon::stopAllDeffect();
    // Only a hero of the table names a voice.
    if (heroview::figureArmature(id.ObjectID)) {
        functionCommon::playSoundDeffect(std::to_string(id.ObjectID));
        ++voices_;
    }
    moveListener();
    createFigure();
}

void OtherHeroController::moveListener() {
    const ObjectIdPair h = currentHero();
    // The single field is overwritten, so the screen keeps a subscription for the shown hero only.
    // The callback holds the screen weakly and reads current_ when it fires, not when it was
    // registered.
    heroListener_ = mgr<HeroMgr>().addObjectIDEventListener<HeroMgr::HeroUpdated>(
        h.ObjectID, h.PrivateID, plat::weakly(this, [](OtherHeroController& s) { s.showHero(s.current_); }));
}

void OtherHeroController::createFigure() {
    auto* panel = widgets_.get("panel_hero");
    if (!panel) return;
    // The panel would otherwise collect one figure for each hero shown. figureNode_ is a plain
    // pointer that keeps nothing alive; the panel holds the node as its child until this removal.
    if (figureNode_) panel->removeChild(figureNode_);
    // Only an id of the hero table makes a file name (HeroFigure's rule).
    auto figure = figure_.make(currentHero().ObjectID, true);
    // Half the panel's width across and 5 up from its lower edge.
    figure->setPosition(panel->getContentSize().width / 2, 5);
    figureNode_ = figure.get();
    panel->addChild(figure);
}

void OtherHeroController::next() {
    if (!heroes_.empty()) showHero(current_ + 1);
}

void OtherHeroController::previous() {
    // current_ is at least 1, so the unsigned subtraction goes no lower than 0, which showHero
    // turns into the last hero.
    if (!heroes_.empty()) showHero(current_ - 1);
}

void OtherHeroController::showProperties() {
    if (heroes_.empty()) return;
    const ObjectIdPair h = currentHero();
    NewStyleFormParam param;
    param.title = i18nText("hero_property");
    // The player's id goes along with the hero's, so that the bonuses are looked up for the player
    // on show and not for the user.
    param.info = BuildingMoreInfo::sectionsOf(MoreInfoLogic::GetHeroMoreInfo(h.ObjectID, h.PrivateID, playerID_));
    functionCommon::addWidgetToCurWindow(NewStyleForm::create(std::move(param)), kPropertiesZ);
}

void OtherHeroController::onCleanup() {
    // Cancelled first, so that no hero update can redraw the screen while its figure is being
    // released. The atlas goes last, after the figure and the base class are done with it.
    heroListener_.cancel();
    figure_.release();
    SimpleControllerBase::onCleanup();
    mgr<ResLoadMgr>().unloadUITexturePacker(kAtlas);
}

namespace {
// args: {playerID}, optional {heroID: {ObjectID, PrivateID}}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "OtherHeroController", ScreenKind::Screen,
    [](const plat::Record& args) {
        std::optional<ObjectIdPair> hero;
        if (args.is_object())
            if (auto it = args.find("heroID"); it != args.end() && it->is_object())
                hero =
                    ObjectIdPair{plat::field<int64_t>(*it, "ObjectID", 0), plat::field<int64_t>(*it, "PrivateID", 0)};
        return OtherHeroController::create(plat::field<int64_t>(args, "playerID", 0), hero);
    },
    ScreenOptions()
        .demo(R"({"playerID": 5002})")
        // As the profile and the pop-ups that open it do: the list is asked
        // for first, and the screen shows what has arrived when it opens.
        .before([](const plat::Record& args) {
            mgr<HeroMgr>().ReqOtherHeroList(plat::field<int64_t>(args, "playerID", 0));
        })
        .delay(1)};
}  // namespace

}  // namespace varo
