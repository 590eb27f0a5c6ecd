// What the tutorial engine asks of the screens: where its overlays go, the
// city flag, the script actions that open and close screens, its sounds and
// the end of the tutorial. Installed when the program loads; the overlays
// can also be opened by name to be looked at.
#include <algorithm>
#include <memory>

#include "app/Mgr.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/global.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/main/MainScreen.h"
#include "app/logic/HospitalLogic.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/util/I18n.h"
#include "app/views/guide/GuideOverlays.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"

namespace varo {

namespace {

constexpr int64_t kGuideFirstChapter = 310000;

// On the main layer when there is one, else on the running scene.
void guideAddToMain(const std::shared_ptr<plat::Node>& node, int z, bool onScene) {
    MainScreen* main = mainScreen();
    if (!onScene && main) {
        main->mainNode().addChild(node, z);
        return;
    }
    functionCommon::addWidgetToCurWindow(node, z);
}

void guideCloseView() {
    if (!global().inMainCity) {
        if (MainScreen* main = mainScreen()) main->tapHomeButton();
    }
    functionCommon::popToMain();
}

void guideBuildAt(int64_t type) {
    guideCloseView();
    gViewEvent().dispatchEvent(ViewEvents::CityMoveToEmptyBlock{type < Build_Cate::Build_Farm, type});
}

// The building whose heal screen the heal task's guide opens: that of the
// first wounded troop's kind, the barracks when nobody is wounded.
int64_t guideHealBuilding() {
    namespace troops = WholeDefine::mergeTroopList;
    auto in = [](const auto& list, int64_t id) { return std::find(list.begin(), list.end(), id) != list.end(); };
    for (const auto& entry : HospitalLogic::GetHospitalInfo().entries) {
        if (entry.injured <= 0) continue;
        if (in(troops::Armor, entry.ObjectID)) return Build_Cate::Build_ArmouredBase;
        if (in(troops::Plane, entry.ObjectID)) return Build_Cate::Build_Airport;
        return Build_Cate::Build_Barrack;
    }
    return Build_Cate::Build_Barrack;
}

// The alliance screen scrolled to a menu entry; without a known alliance
// the one-line window that asks the player to join one.
void guideOpenAllianceMenu(int64_t entry) {
    AllianceBaseMgr& alliances = mgr<AllianceBaseMgr>();
    if (alliances.GetAllianceID() && alliances.GetAllianceInfoByAID()) {
        ScreenRegistry::global().open(VARO_SCREEN("AllianceViewController"), {{"index", entry}});
        return;
    }
    ScreenRegistry::global().open(VARO_SCREEN("WindowWithALabel"), {{"title", i18nText("tip_default_title")},
                                                                    {"content", i18nText("tip_no_alliance_join")}});
}

// To the alliance president's city on the world map, when the client
// knows where it stands.
void guideOpenWorld() {
    int64_t president = 0;
    ObjectIdPair city;
    if (!mgr<AllianceBaseMgr>().getLeaderCityPositionInfo(president, city)) {
        plat::logInfof("GuideMgr: the president's city is not known yet");
        return;
    }
    MainScreen* main = mainScreen();
    if (!main) return;
    plat::logInfof("GuideMgr: to the world map, where president {} stands", president);
    main->gotoWorldMapPos();
}

class GuideViewHooks final : public GuideHooks {
public:
    void popDialogue(const std::string& text, int64_t heroid, std::function<void()> callback,
                     bool onRunningScene) override {
        auto layer =
            GuideDialogueLayer::create({text, heroid, std::move(callback), GuideDialogueLayer::kDefaultOpacity});
        guideAddToMain(layer, GuideDialogueLayer::kZOrder, onRunningScene);
    }
    void addShade(plat::Node& widget, std::function<void(plat::Node&)> action, const GuideStep& step) override {
        functionCommon::addWidgetToCurWindow(GuideShadeLayer::create(widget, std::move(action), step.delay),
                                             GuideShadeLayer::kZOrder);
    }
    void addUnforced(plat::Node& widget, const GuideStep& step) override {
        functionCommon::addWidgetToCurWindow(GuideUnforced::create(widget, step, 1), GuideUnforced::kZOrder);
    }
    std::shared_ptr<plat::Node> addBlocker(bool onMainLayer) override {
        auto layer = GuideBlockLayer::create();
        guideAddToMain(layer, GuideShadeLayer::kZOrder, !onMainLayer);
        return layer;
    }
    bool inMainCity() const override { return global().inMainCity; }
    void runAction(const std::string& name) override {
        ScreenRegistry& screens = ScreenRegistry::global();
        if (name == "closeView") {
            guideCloseView();
        } else if (name == "openChangeNameWin") {
            guideCloseView();
            plat::Record args = plat::Record::object();
            args["title"] = i18nText("title_change_name");
            screens.open(VARO_SCREEN("ChangeNameWindow"), args);
        } else if (name == "openBarrier" || name == "openBarrierUnlessShown") {
            plat::Record args = plat::Record::object();
            args["chapterID"] = kGuideFirstChapter;
            screens.open(VARO_SCREEN("BarrierController"), args);
        } else if (name == "openHeroView") {
            screens.open(VARO_SCREEN("HeroController"));
        } else if (name == "openBarrack") {
            plat::Record args = plat::Record::object();
            args["troopID"] = 80000;
            functionCommon::openBuilding(Build_Cate::Build_Barrack, args);
        } else if (name == "openHeal") {
            functionCommon::openTreatController(guideHealBuilding());
        } else if (name == "openWorld") {
            guideOpenWorld();
        } else if (name == "buildQuarry") {
            guideBuildAt(Build_Cate::Build_Quarry);
        } else if (name == "buildAirfield") {
            guideBuildAt(Build_Cate::Build_Airport);
        } else if (name == "buildSmithy") {
            guideBuildAt(Build_Cate::Build_Smithy);
        } else if (name == "buildInstitute") {
            guideBuildAt(Build_Cate::Build_Institute);
        } else if (name == "buildVilla") {
            guideBuildAt(Build_Cate::Build_Villa);
        } else {
            plat::logInfof("GuideMgr: the action {} has nothing to do here", name);
        }
    }
    void runActionOn(const std::string& name, int64_t first, int64_t second) override {
        ScreenRegistry& screens = ScreenRegistry::global();
        if (name == "openFinder") {
            screens.open(VARO_SCREEN("CreepsAndResFindLayer"), {{"tab", first}, {"kind", second}});
        } else if (name == "openBag") {
            screens.open(VARO_SCREEN("ShopBagviewController"), {{"shopType", 2}, {"itemType", first}});
        } else if (name == "openAllianceMenu") {
            guideOpenAllianceMenu(first);
        } else if (name == "openBuilding") {
            functionCommon::openBuilding(first);
        } else {
            plat::logInfof("GuideMgr: the action {} ({}, {}) has nothing to do here", name, first, second);
        }
    }
    void moveCity(const ViewEvents::CityGuideMove& move) override {
        gViewEvent().dispatchEvent(ViewEvents::CityGuideMove{move});
    }
    void addMarker(plat::Node& widget, int64_t guideID, bool needHide, bool addToParent, bool flag) override {
        GuideMarker::put(widget, guideID, needHide, addToParent, flag);
    }
    void playSound(const std::string& key) override { functionCommon::playSoundDeffect(key); }
    void tutorialFinished() override {
        // On this platform the end of the tutorial offers the limit
        // challenge, when the city shows and no full-screen screen is open.
        auto stack = gNavigationController();
        if (!stack || stack->getParent() || !global().inMainCity) return;
        ToDoMgr& todo = mgr<ToDoMgr>();
        if (todo.popTodoLayer(i18nText("limit_challenge_recommend"))) todo.setCloseCallBack();
    }
};

const bool gGuideHooksInstalled = [] {
    static GuideViewHooks hooks;
    GuideMgr::setHooks(&hooks);
    return true;
}();

// Looked at alone: a dialogue line of the first guide, and a shade over a
// button in the lower half of the screen.
const ScreenRegistration VARO_UNIQUE_NAME(dialogueRegistration){
    "GuideDialogueLayer", ScreenKind::Overlay,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        const int64_t guide = plat::field<int64_t>(args, "guideID", WholeDefine::guideID::op_Welcome);
        const int64_t step = plat::field<int64_t>(args, "step", 2);
        auto layer = GuideDialogueLayer::create(
            {i18nText(GuideMgr::dialogueKey(guide, step, std::nullopt)), 0, {}, GuideDialogueLayer::kDefaultOpacity});
        return functionCommon::addWidgetToCurWindow(layer, GuideDialogueLayer::kZOrder) ? layer : nullptr;
    },
    ScreenOptions().demo(R"({"guideID": 102, "step": 2})")};

const ScreenRegistration VARO_UNIQUE_NAME(shadeRegistration){
    "GuideShadeLayer", ScreenKind::Overlay, [](const plat::Record&) -> std::shared_ptr<plat::Node> {
        plat::Scene* scene = functionCommon::runningScene();
        if (!scene) return nullptr;
        // A stand-in target where the bottom bar's campaign button sits.
        auto target = plat::Node::create();
        target->setName("guide_demo_target");
        target->setContentSize({120, 110});
        target->setAnchorPoint({0.5f, 0.5f});
        target->setPosition(250, 60);
        scene->addChild(target, 1);
        auto shade = GuideShadeLayer::create(*target, {}, std::nullopt);
        return functionCommon::addWidgetToCurWindow(shade, GuideShadeLayer::kZOrder) ? shade : nullptr;
    }};

}  // namespace

}  // namespace varo
