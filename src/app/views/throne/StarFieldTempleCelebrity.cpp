/*
 * Fills a podium from a cached kill ranking and shows one of its rows at a time. The handed types
 * and the selected tab decide which ranking buildPodium copies; loadView and selectTab then draw
 * the first row with show, or the empty state with showEmpty. The step buttons start a slide whose
 * middle calls show again, out of sight of the old place. position_ ties these together: it counts
 * from 1, and 0 marks the empty state, in which stepping and "more" do nothing. Figure data and
 * texture sheets are loaded by hand, so onCleanup has to release them.
 */
#include "app/views/throne/StarFieldTempleCelebrity.h"

#include "app/Mgr.h"
#include "app/constant/whole/Rankings.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/tabs/TabBarTwoBtnLayer.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/RankingMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/throne/ThroneValues.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/UIParticle.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
namespace tv = thronevalues;
namespace rl = WholeDefine::RankingListType;
// loadView loads and onCleanup unloads by walking this one list, so a sheet added here is also
// released.
const char* const kCelebritySheets[] = {"heroviewtp", "ranktp"};
// Light enough to read at 3:1 on the whole green button, its lit upper half
// too, where the ranking button's title stands.
constexpr plat::Color kSoilYellow{255, 235, 170, 255};
constexpr plat::Color kCelebrityGrey{150, 150, 150, 255};
constexpr int64_t kStandInHero = 10000;

// Strictly below 960: a window exactly 960 high keeps the normal layout.
bool lowScreen() { return plat::Director::shared().getWinSize().height < 960; }
}  // namespace

std::shared_ptr<StarFieldTempleCelebrity> StarFieldTempleCelebrity::create(std::optional<int64_t> currentType,
                                                                           std::optional<int64_t> historyType) {
    // Plain new instead of make_shared, because the constructor is private.
    std::shared_ptr<StarFieldTempleCelebrity> screen(new StarFieldTempleCelebrity());
    screen->setName(kName);
    screen->currentType_ = currentType;
    screen->historyType_ = historyType;
    // The current war is the starting list, matching the first tab; loadView builds its podium
    // from kind_ before any tab is pressed.
    screen->kind_ = rl::RL_THRONE_WAR_KILLS_PID;
    return screen;
}

void StarFieldTempleCelebrity::translateWidget() { setTitle(i18nText("Celebrity")); }

void StarFieldTempleCelebrity::loadView() {
    // tabs_ doubles as the "already built" mark, so a second call adds nothing.
    if (tabs_) return;
    buildPodium();
    for (const char* sheet : kCelebritySheets) mgr<ResLoadMgr>().loadUITexturePacker(sheet);
    const plat::Size win = plat::Director::shared().getWinSize();
    tabs_ = TabBarTwoBtnLayer::create();
    tabs_->setName("tabs_celebrity");
    tabs_->hideTopLineImg();
    tabs_->setAnchorPoint({0.5f, 1});
    tabs_->setPosition(win.width / 2, win.height - look::kTitleBarHeight);
    addChild(tabs_, 2);
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("Celebrity_btn_1");
    titles.title[1] = i18nText("Celebrity_btn_2");
    titles.listener =
        plat::weakly(this, [](StarFieldTempleCelebrity& self, plat::ui::Widget& b) { self.selectTab(b.getTag()); });
    tabs_->setTitle(titles);
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        loaded->root->setTouchEnabled(false);
        loaded->root->setPosition(0, 0);
        addChild(loaded->root, 1);
    }
    const auto hook = [this](const char* name, void (StarFieldTempleCelebrity::*fn)()) {
        widgets_.require<UIButton>(name).onButtonClicked(
            plat::weakly(this, [fn](StarFieldTempleCelebrity& self, ButtonEvent&) { (self.*fn)(); }));
    };
    hook("btn_pre", &StarFieldTempleCelebrity::btnPrevious);
    hook("btn_nex", &StarFieldTempleCelebrity::btnNext);
    hook("btn_more", &StarFieldTempleCelebrity::btnMore);
    widgets_.require<plat::ui::Text>("lab_more").setString(i18nText("Celebrity_btn_3"));
    // The badge's resting place is kept once, here. show runs in the middle of a slide, when img_1
    // is displaced by 55, so emitters placed from its momentary position would stay off centre
    // after the slide ends.
    particleAnchor_ = widgets_.require("img_1").getPosition();
    if (lowScreen()) {
        for (const char* name : {"img_animation_1", "panel_medal"}) {
            auto& n = widgets_.require(name);
            n.setPosition(n.getPositionX(), n.getPositionY() - 230);
        }
        auto& bottom = widgets_.require("panel_role_bottom");
        bottom.setPosition(bottom.getPositionX(), bottom.getPositionY() - 36);
    }
    // Heroes that come later leave the stand-in figure: the entry picks its
    // hero only when it is shown again.
    tabs_->clickBtnByIndex(1);
    // podium_ is already filled here, so the first drawing does not depend on the click above
    // reaching the listener.
    if (podium_.empty())
        showEmpty();
    else
        show(1);
}

// Copies the rows ranked 1 to 3 of the ranking kind_ names, in list order. The podium stays empty
// when the type for this tab was not handed over, when it differs from kind_, or when the ranking
// is not cached. As the rows are copies, a later change of the cached list does not alter what is
// on show until the next tab selection.
void StarFieldTempleCelebrity::buildPodium() {
    podium_.clear();
    const bool current = kind_ == rl::RL_THRONE_WAR_KILLS_PID;
    const auto& handed = current ? currentType_ : historyType_;
    if (!handed || *handed != kind_) return;
    const auto* list = mgr<RankingMgr>().GetRankList(kind_);
    if (!list) return;
    for (const auto& row : list->rankingList)
        if (row.ranking >= 1 && row.ranking <= 3) podium_.push_back(row);
}

// Tags 1 and 2 stand for the current war and the past wars; other tags change nothing. The podium
// is rebuilt before the layout check, so a call that comes before the widgets exist still leaves
// the data ready for loadView.
void StarFieldTempleCelebrity::selectTab(int tag) {
    if (tag != 1 && tag != 2) return;
    kind_ = tag == 1 ? rl::RL_THRONE_WAR_KILLS_PID : rl::RL_THRONE_WAR_KILLS_PID_HISTORY;
    buildPodium();
    if (!widgets_.get("img_1")) return;
    if (podium_.empty())
        showEmpty();
    else
        show(1);
}

void StarFieldTempleCelebrity::show(size_t position) {
    // position counts from 1, while the vector counts from 0. The upper bound also matters for a
    // running slide: it carries the place chosen when it began, and a tab switch may have
    // shortened the podium since. With place 3 pending and one row left, the call is dropped.
    if (position == 0 || position > podium_.size()) return;
    // A strip left by the empty state has to go first; clearing the pointer lets showEmpty build a
    // new one later.
    if (strip_) {
        strip_->removeFromParent(true);
        strip_ = nullptr;
    }
    position_ = position;
    const RankCmd::Row& row = podium_[position - 1];
    shownPlayer_ = row.id;
    const bool current = kind_ == rl::RL_THRONE_WAR_KILLS_PID;
    const int64_t score = int64_t(row.score);
    widgets_.require<plat::ui::Text>("lab_integra")
        .setString(current ? i18nText("Celebrity_integra", {{"integra", score}})
                           : i18nText("Celebrity_honor", {{"honor", score}}));
    widgets_.require<plat::ui::Text>("lab_name").setString(i18nText("Celebrity_name", {{"name", row.name}}));
    // With a single row there is nowhere to step to, and step refuses it as well.
    const bool steps = podium_.size() >= 2;
    widgets_.require("btn_pre").setVisible(steps);
    widgets_.require("btn_nex").setVisible(steps);
    widgets_.require<UIButton>("btn_more").setButtonEnabled(true);
    widgets_.require<plat::ui::Text>("lab_more").setTextColor(kSoilYellow);
    auto& first = widgets_.require<plat::ui::ImageView>("img_1");
    auto& second = widgets_.require<plat::ui::ImageView>("img_2");
    auto& third = widgets_.require<plat::ui::ImageView>("img_3");
    for (plat::ui::ImageView* badge : {&first, &second, &third}) badge->setVisible(true);
    // The badge follows the row's ranking and not its place in the list, so the two may differ
    // when rankings repeat or are missing.
    first.loadTexture("#icon_rank_" + std::to_string(row.ranking) + ".png");
    second.loadTexture("#icon_rank_" + std::to_string(tv::followingBadge(row.ranking)) + ".png");
    third.loadTexture("#icon_rank_" + std::to_string(tv::precedingBadge(row.ranking)) + ".png");
    drawParticles();
    drawFigure(row.id);
}

void StarFieldTempleCelebrity::drawParticles() {
    // show calls this for every place, so the old emitters are taken down first or they would pile
    // up.
    removeParticles();
    auto* badges = widgets_.require("img_1").getParent();
    if (!badges) return;
    struct Emitter {
        const char* file;
        float dx, dy, scale;
        int z;  // behind the badges below 0, in front above
    };
    static constexpr Emitter kEmitters[] = {
        {"chibanleft03.plist", -25, -20, 1, -1},
        {"chibanright03.plist", 25, -20, 1, -1},
        {"lizi_yishan.plist", 0, -20, 1.3f, 1},
    };
    for (const Emitter& e : kEmitters) {
        auto emitter = UIParticle::create({e.file, particleAnchor_.x + e.dx, particleAnchor_.y + e.dy});
        emitter->setName(e.file);
        emitter->setScale(e.scale);
        badges->addChild(emitter, e.z);
        particles_.push_back(std::move(emitter));
    }
}

void StarFieldTempleCelebrity::removeParticles() {
    for (auto& emitter : particles_) emitter->removeFromParent(true);
    particles_.clear();
}

// Replaces the figure in panel_hero. Order matters: the old figure leaves the panel before its
// armature data is unloaded, and figureFile_ and figureHero_ are cleared before anything can fail,
// so an early return leaves neither naming a figure that is not there.
void StarFieldTempleCelebrity::drawFigure(int64_t playerID) {
    // The highest-level hero cached; the stand-in while none is.
    int64_t hero = kStandInHero;
    int64_t best = -1;
    if (auto heroes = mgr<HeroMgr>().GetOtherPlayerHeroList(playerID))
        for (const HeroCmd::HeroDetail* h : *heroes)
            if (h && h->heroData.baseProperty.lv > best) {
                best = h->heroData.baseProperty.lv;
                hero = h->heroID.ObjectID;
            }
    if (figure_) {
        figure_->removeFromParent(true);
        figure_.reset();
    }
    if (!figureFile_.empty()) plat::ArmatureDataManager::shared().removeArmatureFileInfo(figureFile_);
    figureFile_.clear();
    figureHero_.reset();
    auto* panel = widgets_.get("panel_hero");
    if (!panel) return;
    // The names come from the integer id; a missing file leaves the panel empty.
    const std::string name = tv::heroArmature(hero);
    if (!plat::ArmatureDataManager::shared().addArmatureFileInfo(name + ".json")) {
        plat::logInfof("StarFieldTempleCelebrity: no figure for hero {}", hero);
        return;
    }
    // Set only once the file has loaded, so the unloading here and in onCleanup covers just what
    // was really added.
    figureFile_ = name + ".json";
    figure_ = plat::Armature::create(name);
    figure_->setName("hero_figure");
    figure_->getAnimation().play("Animation1");
    figure_->setAnchorPoint({0.5f, 0});
    figure_->setPosition(panel->getContentSize().width / 2, tv::heroOffset(hero, lowScreen()));
    figure_->setScale(lowScreen() ? 0.62f : 0.85f);
    panel->addChild(figure_);
    figureHero_ = hero;
}

// Clears the texts, badges, emitters and figure and lays a notice strip across the screen.
// figureFile_ is left set: the armature data is still loaded, and the next drawFigure or onCleanup
// unloads it under that name.
void StarFieldTempleCelebrity::showEmpty() {
    position_ = 0;
    shownPlayer_ = 0;
    widgets_.require<plat::ui::Text>("lab_name").setString("");
    widgets_.require<plat::ui::Text>("lab_integra").setString("");
    widgets_.require("btn_pre").setVisible(false);
    widgets_.require("btn_nex").setVisible(false);
    widgets_.require<UIButton>("btn_more").setButtonEnabled(false);
    widgets_.require<plat::ui::Text>("lab_more").setTextColor(kCelebrityGrey);
    for (const char* name : {"img_1", "img_2", "img_3"}) widgets_.require(name).setVisible(false);
    removeParticles();
    if (figure_) {
        figure_->removeFromParent(true);
        figure_.reset();
    }
    figureHero_.reset();
    // Moving between two empty tabs keeps the strip that is already up. The parent owns it; strip_
    // is a bare pointer used to find and remove it.
    if (strip_) return;
    const plat::Size win = plat::Director::shared().getWinSize();
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto label = WindowParts::label(i18nText("lab_startime"), 24, kSoilYellow,
                                    arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Center, {580, 0});
    // The strip grows with a wrapped text but is never lower than 60: a label 30 high gives 52 and
    // so 60, one 100 high gives 122.
    const float height = std::max(60.f, label->getContentSize().height + 22);
    auto strip = WindowParts::stretched("spr9_gray_1.png", {win.width, height});
    strip->setName("strip_empty");
    strip->setPosition(win.width / 2, win.height / 2 + height / 2);
    label->setPosition(win.width / 2 - (arabic ? 210 : 0), height / 2);
    strip->addChild(label);
    addChild(strip, 3);
    strip_ = strip.get();
}

// Slides to the neighbouring place. Each part moves half its way while shrinking, jumps to the
// opposite side in no time, and moves in while growing. For img_1 and direction 1 the offsets run
// +55, -55, 0, so every slide ends where it began and steps do not add up to a drift. The whole
// takes two times kHalf, 0.6 seconds.
void StarFieldTempleCelebrity::step(int direction) {
    if (podium_.size() < 2 || position_ == 0) return;
    const size_t next =
        direction > 0 ? tv::nextPlace(position_, podium_.size()) : tv::previousPlace(position_, podium_.size());
    const float d = float(direction);
    const auto slide = [&](plat::Node& n, float half, float small, float big, bool shows) {
        std::vector<plat::FinitePtr> parts = {
            plat::Spawn::create({plat::MoveBy::create(kHalf, {d * half, 0}), plat::ScaleTo::create(kHalf, small)}),
            plat::MoveBy::create(0, {-2 * d * half, 0})};
        // Only one of the four sequences carries the callback, so the content changes once per
        // step. It sits after the jump, when the parts are small and about to come back in.
        if (shows)
            parts.push_back(plat::CallFunc::create(
                plat::weakly(this, [next](StarFieldTempleCelebrity& self) { self.show(next); })));
        parts.push_back(
            plat::Spawn::create({plat::MoveBy::create(kHalf, {d * half, 0}), plat::ScaleTo::create(kHalf, big)}));
        n.runAction(plat::Sequence::create(std::move(parts)));
    };
    slide(widgets_.require("img_1"), 55, 0.7f, 1.3f, true);
    slide(widgets_.require("img_2"), 60, 0.4f, 0.8f, false);
    slide(widgets_.require("img_3"), 60, 0.4f, 0.8f, false);
    // The figure is a child of this panel, so the one that show draws halfway travels in with it.
    slide(widgets_.require("panel_hero"), 200, 0.7f, 1, false);
}

void StarFieldTempleCelebrity::btnNext() { step(1); }
void StarFieldTempleCelebrity::btnPrevious() { step(-1); }

// Opens the ranking of the selected tab; the title has to follow kind_ just as the type does.
void StarFieldTempleCelebrity::btnMore() {
    if (position_ == 0) return;
    const bool current = kind_ == rl::RL_THRONE_WAR_KILLS_PID;
    ScreenRegistry::global().open(
        VARO_SCREEN("RankDetailLayer"),
        {{"rType", kind_}, {"title", i18nText(current ? "throne_rank_player_kill" : "Celebrity_history_kill")}});
}

void StarFieldTempleCelebrity::onCleanup() {
    if (!figureFile_.empty()) plat::ArmatureDataManager::shared().removeArmatureFileInfo(figureFile_);
    for (const char* sheet : kCelebritySheets) mgr<ResLoadMgr>().unloadUITexturePacker(sheet);
    SimpleControllerBase::onCleanup();
}

namespace {
// An absent key gives nullopt and not 0, which buildPodium reads as "this ranking was not handed
// over".
std::optional<int64_t> celebrityTypeOf(const plat::Record& args, const char* key) {
    if (!args.is_object() || !args.contains(key)) return std::nullopt;
    return plat::field<int64_t>(args, key, 0);
}

const ScreenRegistration VARO_UNIQUE_NAME(registration){
    StarFieldTempleCelebrity::kName, ScreenKind::Screen,
    [](const plat::Record& args) {
        return StarFieldTempleCelebrity::create(celebrityTypeOf(args, "CurrentType"),
                                                celebrityTypeOf(args, "HistoryType"));
    },
    ScreenOptions()
        .demo(R"({"Tyep": 1, "CurrentType": 28, "HistoryType": 29})")
        .before([](const plat::Record&) {
            // Both rankings are requested, since either tab can be selected and buildPodium only
            // reads what is cached.
            mgr<RankingMgr>().ReqRankingList(rl::RL_THRONE_WAR_KILLS_PID);
            mgr<RankingMgr>().ReqRankingList(rl::RL_THRONE_WAR_KILLS_PID_HISTORY);
        })
        .delay(1)};
}  // namespace

}  // namespace varo
