/*
 * Builds the page of one hero and keeps it current. init creates the widgets once, updateView
 * fills them for a given hero, and the manager events then refresh single parts. The page keeps
 * only the hero's id pair and looks the record up again in each refresh, leaving the widgets as
 * they are when there is none. updatePieces also decides what the upgrade button will do and
 * stores that in isEnough_ for the tap. The subscriptions last until onCleanup.
 */
#include "app/views/hero/HeroUnlockView.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/NamedItems.h"
#include "app/constant/StateDefine.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/bars/LoadingBarCommon.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/moreinfo/BuildingMoreInfo.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/hero/HeroLogic.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/views/hero/HeroPageActions.h"
#include "app/views/hero/HeroViewRules.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// Windows at least this high keep the layout's own positions; lower ones are squeezed by
// layoutForScreen.
constexpr float kUnlockTallScreen = 1136;
// The rename button stops giving way to the state text once it comes this close to the window's
// right edge.
constexpr float kRenameRoomMargin = 15;
constexpr int kBadgeZ = 5;
constexpr float kBadgeHalf = 18;

// Null when the manager has no such hero, so callers test the result. They fetch it anew each time
// and do not store the pointer across events.
const HeroItem* unlockHero(ObjectIdPair id) { return mgr<HeroMgr>().GetHeroItemByID(id); }

using heropage::tip;

// A hero without a configured icon falls back to its id: 10001 gives "avatar_10001.png".
std::string unlockAvatarOf(int64_t heroID) {
    return "avatar_" + DescriptionLT::GetIcon(heroID).value_or(std::to_string(heroID) + ".png");
}

}  // namespace

std::shared_ptr<HeroUnlockView> HeroUnlockView::create(ObjectIdPair hero) {
    return plat::makeNode<HeroUnlockView>(hero);
}

void HeroUnlockView::init(ObjectIdPair hero) {
    setName("HeroUnlockView");
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize({win.width, win.height - kStrip - kTitle});
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        loaded->root->setContentSize(getContentSize());
        addChild(loaded->root);
    }
    // The root was resized to the window, so the top panel has to be placed from the new height: a
    // page 1000 high and a panel 300 high give y 700.
    if (auto* top = widgets_.get("panel_top"))
        top->setPosition(top->getPositionX(), getContentSize().height - top->getContentSize().height);
    auto button = [this](const char* name, void (HeroUnlockView::*action)()) {
        functionCommon::registerButtonEvent(
            &widgets_.require<UIButton>(name),
            plat::weakly(this, [action](HeroUnlockView& self, UIButton&) { (self.*action)(); }));
    };
    button("btn_upgrade", &HeroUnlockView::btnUpgradeCallback);
    button("btn_exp_add", &HeroUnlockView::btnExpCallback);
    button("btn_skill", &HeroUnlockView::btnSkillCallback);
    button("btn_pro", &HeroUnlockView::btnTalentCallback);
    button("btn_position", &HeroUnlockView::btnPositionCallback);
    button("btn_change_name", &HeroUnlockView::btnRenameCallback);
    functionCommon::registerWidgetTouchEventListener(
        &widgets_.require("img_name"), plat::weakly(this, [](HeroUnlockView& self, plat::ui::Widget&) {
            // The army entry is looked up at the tap, not at registration, because the hero may
            // join or leave an army while the page is open. Without an entry the tap does nothing.
            const HeroItem* h = unlockHero(self.hero_);
            if (!h) return;
            auto entry = heroview::armyEntryOf(*h);
            if (!entry) return;
            ScreenRegistry::global().open(
                VARO_SCREEN("HeroLocationWindow"),
                {{"armyID", entry->armyInfo.armyID},
                 {"queueID", entry->queueID},
                 {"heroID", {{"ObjectID", self.hero_.ObjectID}, {"PrivateID", self.hero_.PrivateID}}},
                 {"heroName", mgr<HeroMgr>().GetHeroName(self.hero_).value_or("")}});
        }));
    // Slots count from 1 in the widget names, the tags and slotCallback; only the index into
    // equipSlot_ is zero-based.
    for (int slot = 1; slot <= 6; ++slot)
        if (auto* s = widgets_.get("img_equip_" + std::to_string(slot))) {
            s->setTag(slot);
            functionCommon::registerWidgetTouchEventListener(
                s, plat::weakly(this, [slot](HeroUnlockView& self, plat::ui::Widget&) { self.slotCallback(slot); }));
        }
    layoutForScreen();
    expBar_ = LoadingBarCommon::create(std::string("loadingbar_hero_exp.json"));
    if (auto* panel = widgets_.get("panel_exp_bar")) {
        expBar_->setName("exp_bar");
        expBar_->setAnchorPoint({0.5f, 0.5f});
        expBar_->setIgnoreAnchorPointForPosition(false);
        expBar_->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
        // The bar fits its panel: a wider one would cover the level beside it.
        const float barWidth = expBar_->getContentSize().width;
        // A 250-wide bar in a 200-wide panel is scaled to 0.8; a narrower one keeps its size.
        if (barWidth > panel->getContentSize().width && barWidth > 0)
            expBar_->setScale(panel->getContentSize().width / barWidth);
        expBar_->setEffetLightPosition(false);
        expBar_->removeLightEffect();
        expBar_->addSpecialEffect();
        panel->addChild(expBar_);
    }
    updateView(hero);
    // The listeners from here on capture a bare this, unlike the tap handlers above, so listening_
    // must not outlive the view; onCleanup clears it. They are added after the first updateView,
    // when the widgets are already filled.
    listening_ += mgr<HeroMgr>().addEventListener<HeroMgr::HeroNameSuccess>([this] { updateNameAndState(); });
    // Refreshes of other items are ignored. For the rename item this opens the same window that
    // btnRenameCallback opens directly when the bag already holds one.
    listening_ += mgr<ItemCenter>().addEventListener([this](const ItemCenter::NameRefresh& e) {
        if (e.objID == SpecialItem::HERO_CHANGE_NAME) openRename();
    });
    listening_ += mgr<HeroMgr>().addEventListener<HeroMgr::AddExpSuccess>([this] { updateLevel(); });
    listening_ += mgr<HeroMgr>().addEventListener<HeroMgr::ChangePosSuccess>([this] { updatePosition(); });
    listening_ += mgr<WorldMapMgr>().addEventListener<WorldMapMgr::WorldmapData>([this] { setHeroArmyListState(); });
    listening_ += mgr<OtherMgr>().addEventListener(
        [this](const OtherMgr::HeroBeArrest& e) { setHeroBeArrestInfo(e.playerIdList); });
    listening_ += mgr<BagMgr>().addModuleEventListener<BagMgr::GoodsChanged>([this] {
        updateStars();
        updatePieces();
    });
    // A star-up holds its button until the hero's answer (or its new row).
    listening_ += mgr<HeroMgr>().addEventListener<HeroMgr::StarAnswered>([this] { updatePieces(); });
    // The guide gets the same action as a tap on the skill button, so both lead to one method.
    mgr<GuideMgr>().SetGuideWidget(
        WholeDefine::guideID::op_AddSkill, 4, widgets_.get("btn_skill"),
        plat::weakly(this, [](HeroUnlockView& self, plat::Node&) { self.btnSkillCallback(); }));
}

// Squeezes the page into a low window. At height 960 the hero panel is scaled to (960 - 426) /
// 710, about 0.75, and the equipment columns become 960 - 461 = 499 high. It may run only once per
// view, because the skill and talent buttons are moved by 30 relative to where they stand.
void HeroUnlockView::layoutForScreen() {
    const plat::Size win = plat::Director::shared().getWinSize();
    if (win.height >= kUnlockTallScreen) return;
    const float scale = (win.height - 426) / 710;
    if (scale >= 1) return;
    widgets_.require("panel_hero").setScale(scale);
    const float column = win.height - 461;
    for (const char* name : {"panel_equip_left", "panel_equip_right"})
        if (auto* c = widgets_.get(name)) {
            c->setPosition(c->getPositionX(), 40);
            c->setContentSize({c->getContentSize().width, column});
        }
    if (auto* skill = widgets_.get("btn_skill")) {
        skill->setPosition(220, skill->getPositionY() - 30);
        skill->setScale(0.85f);
    }
    if (auto* talent = widgets_.get("btn_pro")) {
        talent->setPosition(win.width - 220, talent->getPositionY() - 30);
        talent->setScale(0.85f);
    }
    auto slot = [this](int n) { return widgets_.get("img_equip_" + std::to_string(n)); };
    // Slots shrink only when the column falls below 480: a window 900 high leaves 439 and a scale
    // of about 0.91, while 499 leaves them at full size.
    for (int n = 1; n <= 6; ++n)
        if (auto* s = slot(n); s && column < 480) s->setScale(column / 480);
    for (int n : {2, 5})
        if (auto* s = slot(n)) s->setPosition(s->getPositionX(), column / 2);
    // Slot 1 mirrors slot 3 about the middle of the column, as slot 4 does slot 6 below: with slot
    // 3 at y 60 in a column of 499, slot 1 goes to 439.
    if (auto* s1 = slot(1); s1 && slot(3)) s1->setPosition(s1->getPositionX(), column - slot(3)->getPositionY());
    if (auto* s4 = slot(4); s4 && slot(6)) s4->setPosition(s4->getPositionX(), column - slot(6)->getPositionY());
}

// Switches the page to a hero, also when it already shows another. The capture box is hidden first
// so that the previous hero's captor does not stay on view, and isEnough_ is reset because
// updatePieces leaves it untouched when the hero has no record.
void HeroUnlockView::updateView(ObjectIdPair hero) {
    figure_.release();
    hero_ = hero;
    isEnough_ = false;
    if (box_) box_->setVisible(false);
    updateStars();
    updateNameAndState();
    updatePieces();
    updateFigure();
    updateLevel();
    updatePosition();
    updateEquip();
    updateSkillPoint();
}

void HeroUnlockView::updateStars() {
    auto* panel = widgets_.get("panel_star");
    const HeroItem* h = unlockHero(hero_);
    if (!panel || !h) return;
    // Loops over a copy of the child list, since removeChild changes the original. Matching by
    // name spares whatever else the panel holds.
    for (auto& child : std::vector<plat::Node::Ptr>(panel->getChildren()))
        if (child->getName() == "star") panel->removeChild(child.get());
    const plat::Size size = panel->getContentSize();
    // The clamp comes before the cast: a negative star count turned into size_t would ask for an
    // enormous row.
    const auto xs = heroview::rowCentres(static_cast<size_t>(std::max<int64_t>(h->star_, 0)), kStarSpacing, size.width);
    for (float x : xs) {
        auto star = factory::newImageView(factory::ImageParams{"star_large.png", false, {}, plat::Size{80, 80}});
        star->setName("star");
        star->setScale(0.4f);
        star->setPosition(x, size.height / 2);
        panel->addChild(star);
    }
}

// Counts the star nodes actually in the panel, not the hero's star value, so it tells what the
// last updateStars drew.
size_t HeroUnlockView::starCount() const {
    size_t n = 0;
    if (auto* panel = widgets_.get("panel_star"))
        for (const auto& c : panel->getChildren()) n += c->getName() == "star";
    return n;
}

void HeroUnlockView::updateNameAndState() {
    const HeroItem* h = unlockHero(hero_);
    auto* name = widgets_.get<plat::ui::Text>("lab_name");
    auto* state = widgets_.get<plat::ui::Text>("lab_state");
    if (!h || !name || !state) return;
    name->setString(mgr<HeroMgr>().GetHeroName(hero_).value_or(""));
    const heroview::StateText st = heroview::stateText(h->state_);
    state->setString("  " + i18nText(st.key));
    state->setTextColor(st.colour);
    // fitStateLabel may have left a smaller font from an earlier call; the size is restored before
    // the widths are measured.
    state->setFontSize(kStateFont);
    const float win = plat::Director::shared().getWinSize().width;
    const float nameW = name->getContentSize().width, stateW = state->getContentSize().width;
    // Both labels get the same x, where the name ends and the state begins. In a window 640 wide,
    // a name of 200 and a state of 100 meet at 320 + 50 = 370, so the pair spans 170 to 470 and is
    // centred.
    const float joint = win / 2 + (nameW - stateW) / 2;
    name->setPosition(joint, name->getPositionY());
    state->setPosition(joint, state->getPositionY());
    if (auto* plate = widgets_.get("img_name")) {
        plate->setContentSize({nameW + stateW + 10, plate->getContentSize().height});
        plate->setPosition(win / 2, plate->getPositionY());
    }
    const bool held = h->state_ == StateDefine::HeroState::BeCaptured || h->state_ == StateDefine::HeroState::Dead;
    if (held && h->capturedPlayerID_ && h->capturedCityID_) {
        auto& others = mgr<OtherMgr>();
        // If the captor's player or city data is not at hand, the box is left for the HeroBeArrest
        // event, which calls setHeroBeArrestInfo later.
        if (others.GetPlayerData(*h->capturedPlayerID_) &&
            others.GetCityData(*h->capturedPlayerID_, *h->capturedCityID_))
            setHeroBeArrestInfo({*h->capturedPlayerID_});
    } else if (box_) {
        // Reached by a free hero and also by a captured or dead one whose captor ids are missing.
        box_->setVisible(false);
    }
    // Comes last: it may replace the state text with the army's activity, and it ends in
    // fitStateLabel, which starts from the name position set above.
    setHeroArmyListState();
}

void HeroUnlockView::setHeroArmyListState() {
    const HeroItem* h = unlockHero(hero_);
    auto* state = widgets_.get<plat::ui::Text>("lab_state");
    if (!h || !state) return;
    // An entry without an activity text leaves the label as it was; only a hero with no entry at
    // all goes back to the text of its own state.
    if (auto entry = heroview::armyEntryOf(*h)) {
        if (auto text = heroview::activityText(*entry)) {
            state->setString("  " + i18nText(text->key));
            state->setTextColor(text->colour);
        }
    } else {
        const heroview::StateText st = heroview::stateText(h->state_);
        state->setString(i18nText(st.key));
        state->setTextColor(st.colour);
    }
    // Runs after either branch, as a new text has a new width.
    fitStateLabel();
}

// Makes the state text fit between the name and the rename button by shrinking the font and
// pushing the button right, 10 at a time, and cuts the text only when neither step applies any
// more.
void HeroUnlockView::fitStateLabel() {
    auto* name = widgets_.get<plat::ui::Text>("lab_name");
    auto* state = widgets_.get<plat::ui::Text>("lab_state");
    auto* rename = widgets_.get("btn_change_name");
    if (!name || !state || !rename) return;
    const float win = plat::Director::shared().getWinSize().width;
    state->setPosition(name->getPositionX() + 15, state->getPositionY());
    // Font and button return to their starting values, so repeated calls do not add up to an ever
    // smaller text or a wandering button.
    state->setFontSize(kStateFont);
    rename->setPosition(kRenameX, rename->getPositionY());
    const float half = rename->getContentSize().width / 2;
    // The space runs from the state label's x to the left edge of the rename button, less a gap of
    // 5.
    float room = kRenameX - half - state->getPositionX() - 5;
    // With room 100 and a text 118 wide, the first pass sets size 21, moves the button and makes
    // the room 110. If the text then measures 108 it no longer exceeds the room, but it is over
    // 110 - 10 = 100 and is cut to 100. The button's right-hand limit ends the shrinking in the
    // same way.
    for (int size = 21; size >= 10; --size) {
        if (state->getContentSize().width > room &&
            rename->getPositionX() + rename->getContentSize().width < win - kRenameRoomMargin) {
            state->setFontSize(float(size));
            room += 10;
            rename->setPosition(rename->getPositionX() + 10, rename->getPositionY());
            continue;
        }
        if (state->getContentSize().width > room - 10)
            state->setString(functionCommon::convertOmissionText(room - 10, state->getString(), size - 1).text);
        break;
    }
}

// Fills the capture box, called both from updateNameAndState and from the HeroBeArrest event. It
// needs the captor's ids, the captor among the given players, and both player and city data; if
// one is missing the box stays as it is. A hero neither captured nor dead has the box hidden.
void HeroUnlockView::setHeroBeArrestInfo(const std::vector<int64_t>& players) {
    const HeroItem* h = unlockHero(hero_);
    if (!h) return;
    const bool captured = h->state_ == StateDefine::HeroState::BeCaptured;
    const bool dead = h->state_ == StateDefine::HeroState::Dead;
    if (!captured && !dead) {
        if (box_) box_->setVisible(false);
        return;
    }
    if (!h->capturedPlayerID_ || !h->capturedCityID_) return;
    // The event can concern other players, whose data says nothing about this hero.
    if (std::find(players.begin(), players.end(), *h->capturedPlayerID_) == players.end()) return;
    auto& others = mgr<OtherMgr>();
    auto player = others.GetPlayerDataNotRequest(*h->capturedPlayerID_);
    auto city = others.GetCityData(*h->capturedPlayerID_, *h->capturedCityID_);
    if (!player || !city) return;
    captorCity_ = city->point;
    // Built on first need and then reused. The members keep raw pointers to nodes owned by the
    // widget tree, so whoever removes the box from its parent must reset them as well.
    if (!box_) {
        auto box = factory::newLayer();
        box->setName("capture_box");
        auto bg = functionCommon::createScale9Image("btm_frame.png", 280, 100, {35, 35, 1, 1});
        bg->setAnchorPoint({0.5f, 0.f});
        boxBg_ = bg.get();
        box->addChild(bg);
        auto label = [&](const char* n, plat::Color c) {
            auto t = plat::ui::Text::create("", "", 24);
            t->setName(n);
            // The width is fixed and the height left at 0, so long texts wrap and the label grows;
            // the heights are therefore read only after the strings are set.
            t->setTextAreaSize({250, 0});
            t->setTextHorizontalAlignment(functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right
                                                                                  : plat::TextHAlignment::Left);
            t->setTextColor(c);
            t->setTouchEnabled(true);
            functionCommon::registerWidgetTouchEventListener(
                t.get(), plat::weakly(this, [](HeroUnlockView& self, plat::ui::Widget&) { self.jumpToCaptor(); }));
            box->addChild(t, 1);
            return t.get();
        };
        captor_ = label("lab_captured", macros::COLOR_LEMON_YELLOW);
        place_ = label("lab_coordinate", macros::COLOR_WHITE);
        box_ = box.get();
        if (auto* top = widgets_.get("panel_top")) {
            box->setPosition(top->getContentSize().width / 2, -110);
            top->addChild(box, kBadgeZ);
        } else {
            addChild(box, kBadgeZ);
        }
    }
    place_->setString(i18nText("captured_coordinate", {{"K", std::to_string(city->point.kingdom)},
                                                       {"X", std::to_string(city->point.x)},
                                                       {"Y", std::to_string(city->point.y)}}));
    captor_->setTextColor(heroview::stateText(h->state_).colour);
    captor_->setString(i18nText(captured ? "captured_by" : "kill_by", {{"name", player->playerName}}));
    const float ph = place_->getContentSize().height, ch = captor_->getContentSize().height;
    // Stacked from the bottom with margins of 10 and a gap of 5. Heights of 30 for the place and
    // 60 for the captor give centres at 25 and 75 and a background of 30 + 60 + 25 = 115.
    place_->setPosition(0, 10 + ph / 2);
    captor_->setPosition(0, 10 + ph + 5 + ch / 2);
    boxBg_->setContentSize({280, ph + ch + 25});
    box_->setVisible(true);
}

// Empty until the box has been built; a hidden box still returns its last text, and captorPlace
// behaves alike.
std::string HeroUnlockView::captorText() const { return captor_ ? captor_->getString() : std::string(); }
std::string HeroUnlockView::captorPlace() const { return place_ ? place_->getString() : std::string(); }

// Both labels of the box lead here; before the captor's city has been found once there is no
// target and the tap does nothing.
void HeroUnlockView::jumpToCaptor() {
    if (captorCity_) heropage::openJumpWindow(*captorCity_);
}

// Sets the piece count and the upgrade button, and records in isEnough_ whether a tap would star
// the hero up, so that the label and btnUpgradeCallback agree.
void HeroUnlockView::updatePieces() {
    const HeroItem* h = unlockHero(hero_);
    if (!h) return;
    const heroview::Pieces p = heroview::piecesOf(*h);
    widgets_.require<plat::ui::ImageView>("img_head").loadTexture(unlockAvatarOf(hero_.ObjectID));
    widgets_.require<plat::ui::Text>("lab_pieces_count").setString(heroview::countText(p));
    auto* b = widgets_.get<UIButton>("btn_upgrade");
    if (!b) return;
    const heroview::StarButton state = heroview::unlockedPageButton(*h, p);
    isEnough_ = state.action == heroview::StarButton::Action::StarUp;
    b->setButtonLabelString(i18nText(state.key));
    // A star-up out holds the button until its answer.
    const bool out = isEnough_ && mgr<HeroMgr>().starUpsOut() > 0;
    b->setButtonEnabled(state.enabled && !out);
}

// Captivity is tested first, so a captured hero's button never stars up or opens the shop,
// whatever isEnough_ says.
void HeroUnlockView::btnUpgradeCallback() {
    const HeroItem* h = unlockHero(hero_);
    if (!h) return;
    if (h->state_ == StateDefine::HeroState::BeCaptured) {
        // A missing isBlackmail_ counts as false: the player gets the tip instead of the ransom
        // window.
        if (!h->isBlackmail_.value_or(false)) {
            tip("tip_default_title", "tip_errdefine_1013");
            return;
        }
        heropage::openRansomWindow(*h);
        return;
    }
    if (isEnough_) {
        // Repeats the test from updatePieces, because a tap can arrive before the button has been
        // redrawn.
        if (mgr<HeroMgr>().starUpsOut() > 0) return;
        mgr<HeroMgr>().updateHeroStar(*h);
        // Redraws at once so that the request just sent shows on the button without waiting for an
        // event.
        updatePieces();
        return;
    }
    navigator().pushViewController(VARO_SCREEN("HeroFlagMentShop"), {{"heroID", hero_.ObjectID}}, false);
}

void HeroUnlockView::updateFigure() {
    auto* panel = widgets_.get("panel_hero");
    if (!panel) return;
    // The old figure leaves the panel before the new one is made, otherwise both would stand
    // there. figureNode_ is a raw pointer and is replaced before anything else reads it.
    if (figureNode_) panel->removeChild(figureNode_);
    auto figure = figure_.make(hero_.ObjectID, true);
    figure->setPosition(panel->getContentSize().width / 2, 0);
    figureNode_ = figure.get();
    panel->addChild(figure);
}

std::string HeroUnlockView::expText() const { return expBar_ ? expBar_->text() : std::string(); }
float HeroUnlockView::expPercent() const { return expBar_ ? static_cast<float>(expBar_->percent()) : 0; }

void HeroUnlockView::updateLevel() {
    const HeroItem* h = unlockHero(hero_);
    if (!h) return;
    widgets_.require<plat::ui::Text>("lab_lv").setString(std::to_string(h->lv_));
    if (!expBar_) return;
    // The comparison is strict: a hero exactly at the maximum level still shows its experience
    // figures. btnExpCallback uses the same test, so the two should change together.
    if (h->lv_ > HeroLT::getHeroMaxLevel()) {
        expBar_->refreshView(100, i18nText("hero_lv_max"));
    } else {
        const double need = h->GetUpgradeExpAndReward().Exp;
        // 300 of 1200 fills 25 percent and 1500 of 1200 is capped at 100; a need of 0 counts as
        // full, which avoids the division.
        const double fill = need > 0 ? std::min(100.0, 100.0 * double(h->exp_) / need) : 100.0;
        expBar_->refreshView(fill, std::to_string(h->exp_) + "/" + functionCommon::plainNumberText(need));
    }
    expBar_->setEffetLightPosition(true);
}

// All three button states get the same icon, so the button keeps the position's picture when
// pressed or disabled.
void HeroUnlockView::updatePosition() {
    const HeroItem* h = unlockHero(hero_);
    if (!h) return;
    if (auto* b = widgets_.get<UIButton>("btn_position"))
        for (const char* state : {"normal", "pressed", "disabled"})
            b->setButtonImage(state, {heroview::positionIcon(h->GetPosition())});
}

// None of the listeners set up in init redraws the slots; that happens through updateView.
void HeroUnlockView::updateEquip() {
    const HeroItem* h = unlockHero(hero_);
    if (!h) return;
    for (int slot = 1; slot <= 6; ++slot)
        if (auto* s = widgets_.get<plat::ui::ImageView>("img_equip_" + std::to_string(slot)))
            heropage::drawEquipSlot(*s, slot, *h, false);
}

void HeroUnlockView::updateSkillPoint() {
    const HeroItem* h = unlockHero(hero_);
    auto* skill = widgets_.get<UIButton>("btn_skill");
    if (!h || !skill) return;
    if (h->skillPoint_ > 0) {
        // The badge is created with the first unspent point and afterwards only shown or hidden,
        // so there is never a second one.
        if (!badge_) {
            auto badge = BadgeLayer::create();
            badge->setName("skill_badge");
            badge_ = badge.get();
            // At (80, 80) of the button, kept in the button's parent above it:
            // the push button lays its own children out.
            if (auto* parent = skill->getParent()) parent->addChild(badge, skill->getLocalZOrder() + kBadgeZ);
        }
        // The badge's node spans the layout's design size, so it is placed by
        // its lower-left corner: its 36-px circle centred on the point. The
        // point is counted from the button's drawn corner (a button's own
        // node has no size).
        const plat::Size size = skill->drawnButtonSize();
        const float scale = skill->getScale();
        badge_->setAnchorPoint({0, 0});
        // For an unscaled button drawn 100 by 100 at (300, 200) the badge goes to 300 + 30 - 18 =
        // 312 and 200 + 30 - 18 = 212. The scale matters on low windows, where layoutForScreen
        // sets 0.85 and x becomes 307.5.
        badge_->setPosition(skill->getPositionX() + (80 - size.width / 2) * scale - kBadgeHalf,
                            skill->getPositionY() + (80 - size.height / 2) * scale - kBadgeHalf);
        badge_->setCount(h->skillPoint_);
        badge_->setVisible(true);
    } else if (badge_) {
        badge_->setVisible(false);
    }
}

// A captured or dead hero gets an error tip, while one above the maximum level is passed over
// silently, since its bar already says so.
void HeroUnlockView::btnExpCallback() {
    const HeroItem* h = unlockHero(hero_);
    if (!h) return;
    if (h->state_ == StateDefine::HeroState::BeCaptured || h->state_ == StateDefine::HeroState::Dead) {
        tip("tip_error_title", "hero_add_exp_err");
        return;
    }
    if (h->lv_ > HeroLT::getHeroMaxLevel()) return;
    navigator().pushViewController(VARO_SCREEN("PropGetController"),
                                   {{"managerid", objectCateID::HERO_GET_EXP_SHOP_ITEM},
                                    {"title", DescriptionLT::GetName(objectCateID::HERO_GET_EXP_SHOP_ITEM)},
                                    {"isCanUse", true},
                                    {"heroid", {{"ObjectID", hero_.ObjectID}, {"PrivateID", hero_.PrivateID}}}},
                                   false);
}

void HeroUnlockView::btnSkillCallback() {
    const HeroItem* h = unlockHero(hero_);
    if (!h) return;
    // The position is handed over zero-based: position 1 is sent as pos 0.
    navigator().pushViewController(VARO_SCREEN("HeroSkillController"),
                                   {{"oid", hero_.ObjectID}, {"pid", hero_.PrivateID}, {"pos", h->GetPosition() - 1}},
                                   false);
}

void HeroUnlockView::btnTalentCallback() {
    navigator().pushViewController(VARO_SCREEN("HeroTalentDetailController"),
                                   {{"heroID", {{"ObjectID", hero_.ObjectID}, {"PrivateID", hero_.PrivateID}}}}, false);
}

void HeroUnlockView::btnPositionCallback() {
    ScreenRegistry::global().open(VARO_SCREEN("PosSelectLayer"),
                                  {{"ObjectID", hero_.ObjectID}, {"PrivateID", hero_.PrivateID}});
}

// With the rename item in the bag the name window opens directly. Otherwise the item's own window
// comes first, and the NameRefresh listener in init opens the name window once that event arrives
// for the item.
void HeroUnlockView::btnRenameCallback() {
    if (mgr<BagMgr>().GetCountByOID(SpecialItem::HERO_CHANGE_NAME) > 0)
        openRename();
    else
        ScreenRegistry::global().open(VARO_SCREEN("PropWindow"), {{"objID", SpecialItem::HERO_CHANGE_NAME}});
}

void HeroUnlockView::openRename() {
    ScreenRegistry::global().open(VARO_SCREEN("ChangeNameWindow"),
                                  {{"title", i18nText("title_change_name")},
                                   {"changeobj", SpecialItem::HERO_CHANGE_NAME},
                                   {"heroID", {{"ObjectID", hero_.ObjectID}, {"PrivateID", hero_.PrivateID}}}});
}

void HeroUnlockView::slotCallback(int slot) {
    const HeroItem* h = unlockHero(hero_);
    if (!h) return;
    // The list is asked for this hero and slot; when it is empty there is nothing to choose and a
    // tip replaces the screen.
    if (HeroLogic::GetEquipList(hero_.ObjectID, slot).empty()) {
        tip("tip_error_title", "tip_error_title_equip_null");
        return;
    }
    plat::Record args{{"heroid", {{"ObjectID", hero_.ObjectID}, {"PrivateID", hero_.PrivateID}}}, {"slot", slot}};
    // Slot 1 is equipSlot_[0]. The size is tested first because the vector may hold fewer entries
    // than the six slots, and an ObjectID of 0 marks an empty slot, for which "equipid" is left
    // out of the arguments.
    if (static_cast<size_t>(slot) <= h->equipSlot_.size() && h->equipSlot_[size_t(slot - 1)].ObjectID != 0) {
        const ObjectIdPair e = h->equipSlot_[size_t(slot - 1)];
        args["equipid"] = {{"ObjectID", e.ObjectID}, {"PrivateID", e.PrivateID}};
    }
    navigator().pushViewController(VARO_SCREEN("EquipInfoViewController"), args, false);
}

// The subscriptions go first, so that no event can call into a view that is being taken down.
void HeroUnlockView::onCleanup() {
    listening_.clear();
    figure_.release();
    plat::Node::onCleanup();
}

}  // namespace varo
