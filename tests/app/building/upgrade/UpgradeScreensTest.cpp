// The upgrade and build screens over the demo city on the screen test kit:
// the buttons and panels by verdict and gold, the requirement rows' kinds,
// their live refresh and where their buttons lead, the build queue rule on
// both upgrade screens, one gold tap spending once, and an upgrade of the
// castle from its screen against the test server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

#include "app/Mgr.h"
#include "app/building/upgrade/UpgradeFixture.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/macros.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/building/ResourceCellLayer.h"
#include "app/kit/building/ResourceRewardLayer.h"
#include "app/kit/building/UpgradeRules.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/GeneralLogicRules.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/support/ReadingMirror.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/building/upgrade/BuildingBuildViewController.h"
#include "app/views/building/upgrade/BuildingUpgradeController.h"
#include "app/views/building/upgrade/BuildingUpgradeViewController.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/uiloader.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/engine/TextMeasurer.h"
#include "platform/engine/Utf8.h"
#include "platform/render/Offscreen.h"
#include "platform/ui/Text.h"

namespace upgradetest {
namespace {

using namespace varo;
namespace OS = StateDefine::OperateState;
using Row = ResourceCellLayer;
// The castle's ObjectID. The tests address the city's castle as this type with instance 1.
constexpr int64_t kCastle = 20000;

// ---- the rules both screens share ----

TEST(UpgradeRules, ButtonsAndPanelByVerdictAndGold) {
    // The price is a lower bound that includes itself: 500 gold pays 500, while 499 turns the gold
    // button off and its price red. A missing prerequisite switches off everything and shows no
    // red even at 0 gold, since gold could not help. The now panel belongs to short resources
    // alone.
    struct Case {
        const char* what;
        int64_t verdict;
        std::optional<double> price;
        int64_t gold;
        upgrade::ButtonStates want;  // normal, gold, goldRed, nowPanel
    } cases[] = {
        {"all met, gold to spare", OS::NotCond, 500, 900, {true, true, false, false}},
        {"all met, exactly the price", OS::NotCond, 500, 500, {true, true, false, false}},
        {"all met, one gold short", OS::NotCond, 500, 499, {true, false, true, false}},
        {"a prerequisite missing, rich", OS::PrepositionLack, 500, 99999, {false, false, false, false}},
        {"a prerequisite missing, poor", OS::PrepositionLack, 500, 0, {false, false, false, false}},
        {"queue full, gold enough", OS::QueueFull, 500, 500, {false, true, false, false}},
        {"queue full, gold short", OS::QueueFull, 500, 10, {false, false, true, false}},
        {"resources short, gold enough", OS::ResourceLack, 1200, 1200, {false, true, false, true}},
        {"resources short, gold short", OS::ResourceLack, 1200, 1199, {false, false, true, true}},
        {"no price never stops", OS::NotCond, std::nullopt, 0, {true, true, false, false}},
        {"at the top level", BuildingLogic::Verdict::MaxLevel, 0, 100, {false, false, false, false}},
        {"already at work", BuildingLogic::Verdict::Busy, 10, 100, {false, false, false, false}},
        {"a locked block", BuildingLogic::Verdict::Locked, 10, 100, {false, false, false, false}},
    };
    // ButtonStates is compared as a whole, so one wrong flag fails the case, and the case's name
    // tells which one it was.
    for (const auto& c : cases) EXPECT_EQ(upgrade::buttonStates(c.verdict, c.price, c.gold), c.want) << c.what;
    EXPECT_EQ(upgrade::priceText(1234567), "1,234,567");
    // A missing price gives an empty text, not "0", which would read as free.
    EXPECT_EQ(upgrade::priceText(std::nullopt), "");
}

// The first build needs nothing. A second one is sent when the extra queue is held and otherwise
// leads to the offer of that queue. With two running nothing happens either way, as there is no
// third queue to offer.
TEST(UpgradeRules, TheBuildQueueRule) {
    struct Case {
        size_t running;
        bool extraQueue;
        upgrade::QueueStep want;
    } cases[] = {
        {0, false, upgrade::QueueStep::Send},    {0, true, upgrade::QueueStep::Send},
        {1, false, upgrade::QueueStep::Offer},   {1, true, upgrade::QueueStep::Send},
        {2, false, upgrade::QueueStep::Nothing}, {2, true, upgrade::QueueStep::Nothing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(upgrade::queueRule(c.running, c.extraQueue), c.want)
            << c.running << " running, extra " << c.extraQueue;
    // An icon 120 wide is scaled down to 52/120, about 0.43, while one 100 wide keeps its size.
    EXPECT_EQ(Row::rewardIconScale(120), 52.0f / 120);
    EXPECT_EQ(Row::rewardIconScale(100), 1.0f);
}

// ---- the screens ----

class UpgradeScreens : public UpgradeTest {
protected:
    void SetUp() override { loadDemoCity(); }

    // Dereferences the current city, which exists once loadDemoCity has succeeded. It is looked up
    // on each call, so it follows the pushes.
    const CityItem& city() { return *mgr<CityMgr>().GetCurrentCityItem(); }
    // Computed anew on each call, so a result taken before a push does not show that push.
    BuildingLogic::UpgradeCheck castleCheck() { return BuildingLogic::IsCanUpgradeBuilding(kCastle, 1); }
    // Every cost of the castle's next level held (or none of it).
    void payable(bool enough) {
        // The check is a temporary that the loop keeps alive, so the costs being walked stay the
        // same while the pushes inside change the city's resources.
        for (const auto& [id, pair] : castleCheck().record.ResourceCond) setResource(id, enough ? pair.needed : 0);
    }
    // The builds running besides the castle: the first `n` other buildings.
    void runBuilds(size_t n) {
        // Buildings already at work are skipped and not counted, so call stopBuilds first: with
        // one build running, runBuilds(1) would start another and the final check would find 2.
        // Buildings of level 0 or below are passed over as well.
        size_t started = 0;
        for (const auto& b : BuildingLogic::city::buildings(city())) {
            if (started == n) break;
            if (b.type == kCastle || b.busy() || b.level <= 0) continue;
            const auto* item = city().GetBuilding({b.type, b.instance});
            // Level and slot are pushed back unchanged, so only the timer is new. Each build gets
            // its own timer id: 7700 for the first, 7701 for the second.
            standBuilding(b.type, b.instance, b.level, item->mapBlock_.posInfo.x, 600, 7700 + int64_t(started));
            ++started;
        }
        // Also fails when the city has fewer than n idle buildings. Like any ASSERT in a helper,
        // it does not stop the calling test.
        ASSERT_EQ(upgrade::runningBuilds(), n);
    }
    void stopBuilds() {
        for (const auto& b : BuildingLogic::city::buildings(city()))
            if (b.busy()) {
                const auto* item = city().GetBuilding({b.type, b.instance});
                // The default remaining of 0 ends the work. The level is pushed back as it was, so
                // the build is dropped and not completed.
                standBuilding(b.type, b.instance, b.level, item->mapBlock_.posInfo.x);
            }
    }
    // Opens a screen by its name as the openers do and returns the top one.
    template <class T>
    T& open(const ScreenName& name, plat::Record args) {
        // Opening goes through the registry, so the screen is also listed in opened(). The frame
        // that follows lets the stack settle before its top is read.
        EXPECT_TRUE(ScreenRegistry::global().open(name, args));
        kit.stepFrames(1);
        auto* top = dynamic_cast<T*>(stack().topViewController());
        // A reference has to be returned, so a wrong or missing top screen throws; gtest reports
        // that as a failure of the test with the screen's name.
        if (!top) throw std::runtime_error("not on top: " + name.str());
        return *top;
    }
    // A null button counts as not enabled, so only a true result proves that the button was found.
    // The same holds for the label in red().
    static bool enabled(UIButton* b) { return b && b->isButtonEnabled(); }
    static bool red(plat::ui::Text* l) { return l && l->getTextColor() == macros::COLOR_RED; }
};

TEST_F(UpgradeScreens, TheFullScreenFollowsTheVerdictAndTheGold) {
    stopBuilds();
    // Gold is given relative to the price, because the price depends on the castle's costs and on
    // the state of each case. An offset of 0 means exactly enough and -1 means one short.
    struct Case {
        const char* what;
        bool payable;
        size_t running;
        int64_t goldOff;  // gold held = price + goldOff
        int64_t verdict;
        upgrade::ButtonStates want;
    } cases[] = {
        {"all met, exactly the price", true, 0, 0, OS::NotCond, {true, true, false, false}},
        {"all met, one gold short", true, 0, -1, OS::NotCond, {true, false, true, false}},
        {"resources short, gold enough", false, 0, 0, OS::ResourceLack, {false, true, false, true}},
        {"resources short, gold short", false, 0, -1, OS::ResourceLack, {false, false, true, true}},
        {"two builds running", true, 2, 5, OS::QueueFull, {false, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The steps build on each other: running builds end first, then the resources are set,
        // then the new builds start. Only then is the check read, so that its verdict and price
        // belong to this case.
        stopBuilds();
        payable(c.payable);
        runBuilds(c.running);
        const auto check = castleCheck();
        // Makes sure that the setup really produced the intended verdict before the screen is
        // judged by it.
        ASSERT_EQ(check.state, c.verdict);
        const auto price = upgrade::goldPrice(check.record);
        ASSERT_TRUE(price && *price > 0);
        // Set before the screen opens, so the first drawing of the buttons already sees this gold.
        // With a price of 500 and an offset of -1 the player holds 499.
        setGold(static_cast<int64_t>(*price) + c.goldOff);
        auto& screen = open<BuildingUpgradeViewController>(VARO_SCREEN("BuildingUpgradeViewController"),
                                                           plat::Record{{"ObjectID", kCastle}, {"PrivateID", 1}});
        EXPECT_EQ(screen.title(), i18nText("upgrade"));
        EXPECT_EQ(enabled(screen.button("btn_upgrade")), c.want.normal);
        EXPECT_EQ(enabled(screen.button("btn_instant_build")), c.want.gold);
        // Both gold buttons follow the same flag, although only one of the two panels that hold
        // them is shown at a time.
        EXPECT_EQ(enabled(screen.button("btn_upgrade_now")), c.want.gold);
        EXPECT_EQ(kit.isShown("panel_upgrade_now"), c.want.nowPanel);
        EXPECT_EQ(kit.isShown("panel_upgrade"), !c.want.nowPanel);
        EXPECT_EQ(red(screen.label("lab_gold")), c.want.goldRed);
        EXPECT_EQ(red(screen.label("lab_gold_now")), c.want.goldRed);
        // The price shown is the rules' price to finish at once.
        EXPECT_EQ(screen.label("lab_gold")->getString(), upgrade::priceText(price));
        EXPECT_EQ(screen.label("lab_gold_now")->getString(), upgrade::priceText(price));
        const auto* castle = city().GetBuilding({kCastle, 1});
        EXPECT_EQ(screen.label("lab_cur_level")->getString(),
                  std::to_string(castle->level()) + "/" + std::to_string(BuildLT::GetBuildingMaxLevel(kCastle)));
        // Clears the stack, so the next case opens its screen from the root and not on top of this
        // one.
        stack().popToRootViewControllerAnimated();
        kit.stepFrames(1);
    }
}

TEST_F(UpgradeScreens, AMissingPrerequisiteStopsEveryButtonWhateverTheGold) {
    stopBuilds();
    // A building of the city whose next level asks for another building.
    int64_t subject = 0, subjectInstance = 0, type = 0;
    double needed = 0;
    for (const auto& b : BuildingLogic::city::buildings(city())) {
        // The break below leaves only the inner loop, so the test on subject makes the outer loop
        // pass over the remaining buildings once one is found.
        if (b.level <= 0 || subject) continue;
        // Looks for a building prerequisite with a needed level above 1, so that one level less
        // still leaves a standing building. The city must also have an instance of that type,
        // since its level is what gets lowered.
        for (const auto& [id, pair] : BuildingLogic::IsCanUpgradeBuilding(b.type, b.instance).record.Preposition)
            if (BuildingLogic::isBuildId(id) && pair.needed > 1 && BuildingLogic::GetBuildingPrivateID(id)) {
                subject = b.type, subjectInstance = b.instance, type = id, needed = pair.needed;
                break;
            }
    }
    ASSERT_NE(subject, 0) << "some building's next level asks for another one";
    const auto instance = BuildingLogic::GetBuildingPrivateID(type);
    const auto* item = city().GetBuilding({type, *instance});
    // Puts the required building exactly one level short: if level 5 is needed, it stands at 4 on
    // its old slot.
    standBuilding(type, *instance, static_cast<int64_t>(needed) - 1, item->mapBlock_.posInfo.x);
    ASSERT_EQ(BuildingLogic::IsCanUpgradeBuilding(subject, subjectInstance).state, OS::PrepositionLack);
    // Far more gold than any price here should ask, so a disabled gold button can only come from
    // the prerequisite.
    setGold(99999999);
    auto& screen =
        open<BuildingUpgradeViewController>(VARO_SCREEN("BuildingUpgradeViewController"),
                                            plat::Record{{"ObjectID", subject}, {"PrivateID", subjectInstance}});
    for (const char* name : {"btn_upgrade", "btn_instant_build", "btn_upgrade_now"})
        EXPECT_FALSE(enabled(screen.button(name))) << name;
    // The panel's row of that building is red with its button to go there.
    auto& rows = screen.resourceRewardLayer()->resCellList();
    // The row is found by the required building's type, which it carries as its resource id.
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r->resourceid() == type; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ((*row)->kind(), Row::Kind::BuildingPrerequisite);
    EXPECT_FALSE((*row)->met());
    EXPECT_TRUE((*row)->buttonShown());
    EXPECT_EQ((*row)->nameLabel()->getTextColor(), macros::COLOR_RED);
    // Its button goes back to the city, to that building.
    navigator().clearSteps();
    (*row)->btnGetResourceCallback();
    ASSERT_FALSE(navigator().steps().empty());
}

TEST_F(UpgradeScreens, TheRowsOfEachKind) {
    // The expected marks follow one pattern. A met row has the yes mark and no button. An unmet
    // row has either a button and no mark, when the player can do something about it, or the no
    // mark without a button. An empty text means that the text is not compared.
    struct Case {
        const char* what;
        std::function<void(Row&)> set;
        Row::Kind kind;
        bool met;
        bool button;
        std::string mark;
        std::string text;
    } cases[] = {
        {"a building reached", [](Row& r) { r.setBuildCondition(20001, 5, 5); }, Row::Kind::BuildingPrerequisite, true,
         false, Row::kYes, ""},
        {"a building short", [](Row& r) { r.setBuildCondition(20001, 4, 5); }, Row::Kind::BuildingPrerequisite, false,
         true, "", ""},
        {"a technology short", [](Row& r) { r.setBuildCondition(50001, 0, 1); }, Row::Kind::TechnologyPrerequisite,
         false, false, Row::kNo, ""},
        {"an item held exactly", [](Row& r) { r.setBuildCondition(102016, 2, 2); }, Row::Kind::ItemPrerequisite, true,
         false, Row::kYes, ""},
        {"an item short", [](Row& r) { r.setBuildCondition(102016, 1, 2); }, Row::Kind::ItemPrerequisite, false, true,
         "", ""},
        {"an id of no range", [](Row& r) { r.setBuildCondition(351, 1, 30); }, Row::Kind::OtherPrerequisite, false,
         false, Row::kNo, ""},
        {"food held exactly", [](Row& r) { r.setCondition(357, 1500, 1500); }, Row::Kind::Resource, true, false,
         Row::kYes, "1,500/1,500"},
        {"food short", [](Row& r) { r.setCondition(357, 1499, 1500); }, Row::Kind::Resource, false, true, "",
         "1,499/1,500"},
        {"a cost that is no resource", [](Row& r) { r.setCondition(345, 0, 3); }, Row::Kind::Resource, false, false,
         Row::kNo, "0/3"},
        {"a build running",
         [](Row& r) {
             // Without the second value this is a build row, and the true third value puts the
             // queue-full line on top. The end time is empty, so the second line is expected with
             // an empty time.
             r.setBuildQueue({"", std::nullopt, true, std::nullopt});
         },
         Row::Kind::BuildQueue, false, true, "",
         i18nText("build_queue_full") + "\n" + i18nText("build_queue_endtime", {{"time", ""}})},
        {"a research running",
         [](Row& r) {
             // The second value being set makes this a research row. Its first line says that the
             // queue is full even though the third value is false.
             r.setBuildQueue({"20:00", int64_t{3}, false, std::nullopt});
         },
         Row::Kind::ResearchQueue, false, false, Row::kNo,
         i18nText("research_queue_full") + "\n" + i18nText("build_queue_endtime", {{"time", "20:00"}})},
        // A build whose record the row follows counts its time left, which
        // "Ends at" would misname.
        {"a build running with its record",
         [](Row& r) {
             // With 600 left in the record the second line reads 00:10:00, and the end date passed
             // along does not appear. The first line is a single blank, because the queue is not
             // marked as full.
             auto record = std::make_shared<TimeInfo>();
             record->remaining = 600;
             r.setBuildQueue({"2027-01-01 11:00:00", std::nullopt, false, Row::QueuedBuild{20003, 2, record}});
         },
         Row::Kind::BuildQueue, false, true, "", " \n" + i18nText("remaining_time", {{"time", "00:10:00"}})},
        {"the extra queue free", [](Row& r) { r.setExtraBuildQueue(true); }, Row::Kind::ExtraBuildQueue, false, true,
         "", i18nText("mail_hero_idle")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto row = Row::create();
        // The row is put on the scene before its setter runs, so it is set up in the same
        // surroundings as on a real screen.
        show(row);
        c.set(*row);
        EXPECT_EQ(row->kind(), c.kind);
        EXPECT_EQ(row->met(), c.met);
        EXPECT_EQ(row->buttonShown(), c.button);
        EXPECT_EQ(row->markImage(), c.mark);
        if (!c.text.empty()) {
            EXPECT_EQ(row->text(), c.text);
        }
        // The name's colour is checked only for buildings, items and resources; for the other
        // kinds this test makes no claim about it.
        if (c.kind == Row::Kind::BuildingPrerequisite || c.kind == Row::Kind::ItemPrerequisite ||
            c.kind == Row::Kind::Resource) {
            EXPECT_EQ(row->nameLabel()->getTextColor(), c.met ? macros::COLOR_WHITE : macros::COLOR_RED);
        }
        row->removeFromParent();
    }
}

// A name may end in a figure ("Army Research 3"): in Chinese the level
// needed must not run into it, or level 1 reads as level 31. Whatever the
// name, the level stands apart from it.
TEST_F(UpgradeScreens, AResearchNameEndingInADigitKeepsApartFromTheLevelInChinese) {
    // The language is global and takes both calls to switch. It is set back to English at the end,
    // since later tests compare English texts.
    functionCommon::setGameLanguage(LanguageType::CHINESE);
    functionCommon::setMultiLanguagePostfix();
    const std::string name = DescriptionLT::GetName(50002);
    ASSERT_FALSE(name.empty());
    auto row = Row::create();
    show(row);
    row->setBuildCondition(50002, 0, 1);
    const std::string shown = row->nameLabel()->getString();
    // Finds the name inside the label and then looks at the single character behind it. If the
    // name stood at the very end, substr would give an empty string, which also differs from "1".
    const size_t at = shown.find(name);
    ASSERT_NE(at, std::string::npos) << shown;
    EXPECT_NE(shown.substr(at + name.size(), 1), "1") << "the level runs into the name: " << shown;
    row->removeFromParent();
    functionCommon::setGameLanguage(LanguageType::ENGLISH);
    functionCommon::setMultiLanguagePostfix();
}

// A row's go button leads on with its chevron. Drawn with the game's
// sheet, the Arabic version's is the English one's mirror image, so that it
// points the way a line reads there; a running build's speed-up button in
// the same place keeps its picture as drawn.
TEST_F(UpgradeScreens, TheGoChevronPointsTheWayOnInArabic) {
    // The pixels of the real picture are compared below, so the sheet has to be loaded. It is
    // removed again at the end so that other tests run without it.
    ASSERT_TRUE(plat::SpriteFrameCache::shared().addSpriteFramesWithFile("CommonPerfect.plist"));
    plat::render::OffscreenTarget target;
    ASSERT_TRUE(target.ok());
    struct Drawn {
        std::vector<plat::Color> left, right;  // from the middle outwards
        // Starts as true, so the final expectation fails unless the drawing has actually filled it
        // in.
        bool speedUpTurned = true;
    };
    // Draws one row in the given language, samples the button's picture along its middle line,
    // then turns the same row into a running build to see whether that picture is flipped.
    const auto drawnIn = [&](int language) {
        functionCommon::setGameLanguage(language);
        functionCommon::setMultiLanguagePostfix();
        auto row = Row::create();
        show(row);
        row->setCondition(357, 1499, 1500);  // food short: the go button
        // The cast is to a reference, so a button of another type throws instead of leading to a
        // null access.
        auto& go = dynamic_cast<UIPushButton&>(*row->button());
        const auto& picture = *go.sprites().front();
        EXPECT_TRUE(picture.getImageName().find("button_go") != std::string::npos) << picture.getImageName();
        // The picture's box in world coordinates, so the samples below hit it wherever the row and
        // its button are placed.
        const plat::Rect r = picture.nodeToWorldTransform().applyToRect(
            plat::Rect(0, 0, picture.getContentSize().width, picture.getContentSize().height));
        // The pixels are read from this frame, so it has to be drawn after the setter and before
        // the sampling.
        target.drawFrame();
        Drawn d;
        const float mid = r.minX() + r.size.width / 2, y = r.minY() + r.size.height / 2;
        // Samples lie half a unit off the middle and then one unit apart, up to 40 percent of the
        // width, which keeps them off the picture's edges. For a width of 50 that gives 20
        // samples, from 0.5 to 19.5. Equal indexes in left and right are equally far from the
        // middle.
        for (float dx = 0.5f; dx < r.size.width * 0.4f; dx += 1) {
            d.right.push_back(target.pixelAtDesign({mid + dx, y}));
            d.left.push_back(target.pixelAtDesign({mid - dx, y}));
        }
        // The same row and button are reused, so a flip left over from the go picture would show
        // up here. The sprite is asked for again after the setter.
        row->setBuildQueue({"", std::nullopt, true, std::nullopt});
        d.speedUpTurned = go.sprites().front()->isFlippedX();
        row->removeFromParent();
        return d;
    };
    const Drawn english = drawnIn(LanguageType::ENGLISH), arabic = drawnIn(LanguageType::ARABIC);
    functionCommon::setGameLanguage(LanguageType::ENGLISH);
    functionCommon::setMultiLanguagePostfix();
    // The sum of the channel differences: (10, 20, 30) against (40, 0, 30) gives 30 + 20 + 0 = 50.
    const auto apart = [](plat::Color a, plat::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    int asDrawn = 0, lopsided = 0;
    // Keeps the largest difference found anywhere along the line. One index serves both languages,
    // which relies on the picture having the same width in both.
    for (size_t i = 0; i < english.left.size(); ++i) {
        asDrawn = std::max(asDrawn, apart(english.right[i], arabic.right[i]));
        lopsided = std::max(lopsided, apart(english.left[i], english.right[i]));
    }
    // The English right half read outwards is the Arabic left half, up to
    // the one pixel that the picture's middle may fall off the samples by.
    int mirrored = 1 << 20;
    // Tries the mirror image at three offsets and keeps the best one. For each offset the worst
    // sample counts, so a single place that does not match spoils it.
    for (int shift : {-1, 0, 1}) {
        int worst = 0;
        // The first and last samples are left out so that i + shift stays inside the list: with 20
        // samples i runs from 1 to 18 and the index from 0 to 19.
        for (size_t i = 1; i + 1 < english.right.size(); ++i)
            worst = std::max(worst, apart(english.right[i], arabic.left[i + shift]));
        mirrored = std::min(mirrored, worst);
    }
    // The first two checks give the third its meaning. A symmetric picture would equal its own
    // mirror image, and an unturned arrow has to be told apart from a turned one.
    EXPECT_GT(lopsided, 200) << "the chevron points one way";
    EXPECT_GT(asDrawn, 200) << "the Arabic chevron is not the English one";
    EXPECT_LT(mirrored, 60) << "the Arabic chevron is its mirror image";
    EXPECT_FALSE(english.speedUpTurned);
    EXPECT_FALSE(arabic.speedUpTurned);
    plat::SpriteFrameCache::shared().removeSpriteFramesFromFile("CommonPerfect.plist");
}

// In Arabic a row reads from the right: each part stands where the English
// row's mirror image puts it (a picture's box mirrored, a text starting at
// the mirrored place and set to the right), in every kind of row and in a
// row given a second setter, which must not turn it back.
TEST_F(UpgradeScreens, TheRowsReadRightToLeftInArabic) {
    // Each case is set up twice, once per language, by the same setter, so the two rows differ in
    // nothing but the language.
    struct Case {
        const char* what;
        std::function<void(Row&)> set;
    } cases[] = {
        {"food short, its go button", [](Row& r) { r.setCondition(357, 1499, 1500); }},
        {"a building reached, its mark", [](Row& r) { r.setBuildCondition(20001, 5, 5); }},
        {"a build running, two lines and a speed-up",
         [](Row& r) {
             r.setBuildQueue({"", std::nullopt, true, std::nullopt});
         }},
        {"a reward", [](Row& r) { r.setReward(357, 100); }},
        {"a cost, then a build running",
         [](Row& r) {
             // The second setter runs on a row that is already laid out. Mirroring the parts once
             // more on each call would bring them back to the English side.
             r.setCondition(357, 1499, 1500);
             r.setBuildQueue({"", std::nullopt, true, std::nullopt});
         }},
    };
    using Box = std::pair<float, float>;  // left and right, from the row's left
    // Returns the left and right edge of each visible part together with the row's width, measured
    // in world coordinates so that nested parents do not matter.
    const auto boxesIn = [&](int language, const Case& c) {
        functionCommon::setGameLanguage(language);
        functionCommon::setMultiLanguagePostfix();
        auto row = Row::create();
        show(row);
        c.set(*row);
        // The row's own left edge, subtracted from every box, so the place of the row on the scene
        // plays no part.
        const float origin = row->nodeToWorldTransform().apply({0, 0}).x;
        std::map<std::string, Box> boxes;
        for (const char* name :
             {"img_icon", "img_yes", "btn_getresource", "lab_name", "lab_queue_full", "lab_queue_time"}) {
            auto* part = uiloader::shared().seekNodeByName(row.get(), name);
            // Missing and hidden parts are left out. The comparison of the two maps' sizes below
            // therefore also checks that both languages show the same parts.
            if (!part || !part->isVisible()) continue;
            const plat::Rect r = part->nodeToWorldTransform().applyToRect(
                plat::Rect(0, 0, part->getContentSize().width, part->getContentSize().height));
            boxes[name] = {r.minX() - origin, r.maxX() - origin};
            if (auto* text = dynamic_cast<plat::ui::Text*>(part)) {
                EXPECT_EQ(text->label().getHorizontalAlignment(),
                          language == LanguageType::ARABIC ? plat::TextHAlignment::Right : plat::TextHAlignment::Left)
                    << name;
            }
        }
        const float width = row->getContentSize().width;
        row->removeFromParent();
        return std::pair{boxes, width};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [english, width] = boxesIn(LanguageType::ENGLISH, c);
        const auto arabic = boxesIn(LanguageType::ARABIC, c).first;
        ASSERT_EQ(arabic.size(), english.size());
        for (const auto& [name, en] : english) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(arabic.count(name));
            const Box ar = arabic.at(name);
            // In a row 400 wide, an English part from 10 to 60 must end at 400 - 10 = 390 in
            // Arabic. One unit of tolerance covers rounding.
            EXPECT_NEAR(ar.second, width - en.first, 1) << "starts at the mirrored place";
            // A text's length is its language's own.
            if (!name.starts_with("lab_")) {
                // The other edge of the same example: 400 - 60 = 340. It is checked for pictures
                // and buttons only.
                EXPECT_NEAR(ar.first, width - en.second, 1) << "the mirror image's box";
            }
        }
    }
    functionCommon::setGameLanguage(LanguageType::ENGLISH);
    functionCommon::setMultiLanguagePostfix();
}

// Above the rows, the head reads from the right in Arabic as they do: the
// picture at the right, the level and the times beside it; the two headings
// over the rows start at the right.
TEST_F(UpgradeScreens, TheHeadAndTheHeadingsReadRightToLeftInArabic) {
    // A factory and not a single screen, so every call builds a new one in the language set at
    // that moment.
    const auto castleScreen = [&] {
        auto screen = BuildingUpgradeViewController::create();
        screen->setBuildingID(kCastle, 1);
        show(screen);
        return screen;
    };
    testutil::expectTurnedOverInArabic(castleScreen,
                                       {"img_build_icon_bg", "img_building", "btn_info", "lab_cur_level",
                                        "lab_original_time", "lab_real_time", "lab_explanation"},
                                       "panel_upgrade_title");
    testutil::expectTurnedOverInArabic(castleScreen, {"lab_info1", "lab_info2", "img_div1"}, "scroll_view");
}

TEST_F(UpgradeScreens, AResourceRowTurnsMetWhenTheResourcesArrive) {
    // The city's stock is set to the amount the row is given, so the row starts in agreement with
    // the city and only the later pushes change it.
    setResource(358, 100);
    auto row = Row::create();
    show(row);
    row->setCondition(358, 100, 5000);
    EXPECT_FALSE(row->met());
    // Exactly the needed amount arrives. The row is not touched by the test here, so it can turn
    // only by hearing the city's change, for which it has to be on the scene.
    setResource(358, 5000);
    EXPECT_TRUE(row->met()) << "without a rebuild";
    EXPECT_EQ(row->markImage(), Row::kYes);
    EXPECT_EQ(row->text(), "5,000/5,000");
    // The change works in both directions: 10 of 5,000 makes the row unmet and red again.
    setResource(358, 10);
    EXPECT_FALSE(row->met());
    EXPECT_EQ(row->nameLabel()->getTextColor(), macros::COLOR_RED);
}

TEST_F(UpgradeScreens, WhereTheRowButtonsLead) {
    struct Case {
        const char* what;
        std::function<void(Row&)> set;
        std::string opened;
        plat::Record args;
    } cases[] = {
        {"the sharing item", [](Row& r) { r.setBuildCondition(102016, 0, 1); }, "FBSharedController",
         plat::Record{{"tab", 2}}},
        {"the extra queue", [](Row& r) { r.setExtraBuildQueue(false); }, "BuffShopControllerNew",
         plat::Record::object()},
        {"food", [](Row& r) { r.setCondition(357, 0, 10); }, "ResourceGetController", plat::Record{{"resource", 357}}},
        {"a running build",
         [](Row& r) {
             // Only the timer id matters here. It must reach the speed-up screen together with the
             // building's type and instance, so that the items are used on the right build.
             auto record = std::make_shared<TimeInfo>();
             record->timeID = 8123;
             r.setBuildQueue({"", std::nullopt, false, Row::QueuedBuild{20003, 2, record}});
         },
         "UseItemsController",
         plat::Record{{"cateid", 2605},
                      {"title", i18nText("speedup_build")},
                      {"queueCate", 1},
                      {"timeID", 8123},
                      {"ObjectID", 20003},
                      {"PrivateID", 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that the first entry afterwards is the screen opened by this
        // row's button.
        ScreenRegistry::global().clearOpened();
        auto row = Row::create();
        show(row);
        c.set(*row);
        row->btnGetResourceCallback();
        const auto& opened = ScreenRegistry::global().opened();
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.front().name, c.opened);
        EXPECT_EQ(opened.front().args, c.args);
        stack().popToRootViewControllerAnimated();
        row->removeFromParent();
    }
    // A technology row has no way to its technology.
    ScreenRegistry::global().clearOpened();
    // Even when its callback is called directly, a technology row opens nothing. That matches its
    // display, which has no button.
    auto tech = Row::create();
    tech->setBuildCondition(50001, 0, 1);
    tech->btnGetResourceCallback();
    EXPECT_TRUE(ScreenRegistry::global().opened().empty());
}

TEST_F(UpgradeScreens, ThePanelsQueueRowsFollowTheRunningBuildsAndTheExtraQueue) {
    stopBuilds();
    // A queue row says full once the builds use up one queue plus the extra one: one running
    // without the extra queue is full, one with it is not, and two are full in either case.
    struct Case {
        size_t running;
        bool extra;
        bool full;
    } cases[] = {{1, false, true}, {1, true, false}, {2, false, true}, {2, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.running) + " running, extra " + std::to_string(c.extra));
        stopBuilds();
        setExtraBuildQueue(c.extra);
        runBuilds(c.running);
        // The panel is created after the buff and the builds are in place, so its first set of
        // rows already reflects the case.
        auto panel = ResourceRewardLayer::create();
        show(panel);
        panel->setBuildingID(kCastle, 1);
        size_t queueRows = 0;
        for (const auto& row : panel->resCellList()) {
            if (row->kind() != Row::Kind::BuildQueue) continue;
            ++queueRows;
            // Only the first line is compared, because the second one holds the running time. A
            // single blank stands there when a queue is still free.
            EXPECT_EQ(row->text().substr(0, row->text().find('\n')), c.full ? i18nText("build_queue_full") : " ");
            EXPECT_TRUE(row->buttonShown());
        }
        EXPECT_EQ(queueRows, c.running);
        // A build that ends rebuilds the panel: its row goes.
        stopBuilds();
        size_t after = 0;
        // Adds up the comparisons as 0 or 1, which counts the build rows left after the rebuild.
        for (const auto& row : panel->resCellList()) after += row->kind() == Row::Kind::BuildQueue;
        EXPECT_EQ(after, 0u);
        panel->removeFromParent();
    }
}

// ---- the build queue rule and the requests ----

TEST_F(UpgradeScreens, TheCompactScreensNormalButtonObeysTheQueueRule) {
    // At most one of the two outcomes is expected: the request goes out or the extra queue is
    // offered. With two builds running neither happens.
    struct Case {
        size_t running;
        bool extra;
        bool sent;
        bool offered;
    } cases[] = {{0, false, true, false}, {1, false, false, true}, {1, true, true, false}, {2, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.running) + " running, extra " + std::to_string(c.extra));
        stopBuilds();
        payable(true);
        setExtraBuildQueue(c.extra);
        runBuilds(c.running);
        ScreenRegistry::global().clearOpened();
        const size_t before = upgradeModes().size();
        auto& screen = open<BuildingUpgradeController>(VARO_SCREEN("BuildingUpgradeController"),
                                                       plat::Record{{"ObjectID", kCastle}, {"PrivateID", 1}});
        // With one build running and no extra queue the button stays enabled, because tapping it
        // is how the player gets to the offer.
        EXPECT_EQ(enabled(screen.button("btn_upgrade")), c.running < 2);
        // Called directly and not by a tap, so in the case of two builds the handler itself has to
        // refuse, not just the disabled button.
        screen.btnUpgradeClick();
        EXPECT_EQ(screen.sending(), c.sent);
        // The compact screen sends its request when the zoom back has ended, and the recording
        // camera holds that end back until this call. Without it no request would be counted.
        camera.finishMoves();
        ASSERT_TRUE(handleRepliesSoFar());
        const auto modes = upgradeModes();
        // Compared with the count taken before the screen opened, since the server keeps the
        // requests of the earlier cases too.
        EXPECT_EQ(modes.size() - before, c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(modes.back(), upgrade::ProductionMode::PM_Resources);
        }
        const auto names = openedNames();
        EXPECT_EQ(std::find(names.begin(), names.end(), "PropWindow") != names.end(), c.offered);
        if (c.offered) {
            const auto& args = ScreenRegistry::global().opened().back().args;
            EXPECT_EQ(args["objID"], 42013);
            EXPECT_EQ(args["managerID"], 2501);
        }
        stack().popToRootViewControllerAnimated();
        kit.stepFrames(1);
        // Leaving a screen also asks the city to zoom back. Ending that move here keeps its
        // callback from running in the next case.
        camera.finishMoves();
    }
}

TEST_F(UpgradeScreens, TheFullScreenOffersTheExtraQueueWithOneBuildRunning) {
    stopBuilds();
    payable(true);
    setExtraBuildQueue(false);
    runBuilds(1);
    auto& screen = open<BuildingUpgradeViewController>(VARO_SCREEN("BuildingUpgradeViewController"),
                                                       plat::Record{{"ObjectID", kCastle}, {"PrivateID", 1}});
    // The verdict alone allows the upgrade with one build running. The queue rule comes in only at
    // the tap, so an enabled button does not mean that a request will follow.
    ASSERT_TRUE(enabled(screen.button("btn_upgrade"))) << "the rules let a second build start";
    const size_t before = upgradeModes().size();
    click("btn_upgrade");
    ASSERT_TRUE(handleRepliesSoFar());
    // The replies have been waited for, so a request sent by the tap would have reached the server
    // by now.
    EXPECT_EQ(upgradeModes().size(), before) << "nothing sent";
    EXPECT_EQ(openedNames().back(), "PropWindow");
    EXPECT_EQ(stack().topViewController(), &screen) << "the screen stays under the offer";
}

TEST_F(UpgradeScreens, OneGoldTapSpendsOnceUntilTheCityAnswers) {
    stopBuilds();
    payable(true);
    const auto price = upgrade::goldPrice(castleCheck().record);
    // Gold is well above the price, so a second tap cannot be stopped by a lack of gold; only the
    // request already under way can stop it.
    setGold(static_cast<int64_t>(*price) + 100000);
    // The compact screen: the request waits for the city to zoom back.
    auto& compact = open<BuildingUpgradeController>(VARO_SCREEN("BuildingUpgradeController"),
                                                    plat::Record{{"ObjectID", kCastle}, {"PrivateID", 1}});
    EXPECT_EQ(compact.label("lab_dm_count")->getString(), upgrade::priceText(price));
    EXPECT_EQ(compact.label("lab_immediately")->getString(), i18nText("upgrade_now"))
        << "the button buys what is missing and finishes now";
    const size_t before = upgradeModes().size();
    // Two gold taps and a normal one before the city is back: whichever button follows, the first
    // tap has to win, and one request in all may go out.
    compact.btnImmediatelyClick();
    compact.btnImmediatelyClick();
    compact.btnUpgradeClick();
    EXPECT_FALSE(enabled(compact.button("btn_immediately")));
    // Shows that the request is really waiting and not merely on its way: the server has answered
    // something sent later and still has no upgrade.
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(upgradeModes().size(), before) << "nothing goes out before the city is back";
    camera.finishMoves();
    ASSERT_TRUE(handleRepliesSoFar());
    auto modes = upgradeModes();
    ASSERT_EQ(modes.size(), before + 1);
    // The compact screen's gold button asks for PM_Replace, while the full screen's instant button
    // further down asks for PM_Instant. The two are not interchangeable.
    EXPECT_EQ(modes.back(), upgrade::ProductionMode::PM_Replace);
    // A single "back" is expected: sending the request and leaving the screen share one zoom.
    EXPECT_EQ(camera.moves, (std::vector<std::string>{"upgrade 20000 1", "back"}));

    // The full screen: a second tap of either gold button is held until the
    // answer or the next push; after it the buttons work again.
    stopBuilds();
    // The costs are read again here, so they are those of the castle's next level as it stands
    // after the first request.
    payable(true);
    auto screen = BuildingUpgradeViewController::create();
    screen->setBuildingID(kCastle, 1);
    show(screen);
    // The screen is placed on the scene without the navigation stack, so the steps of its loading
    // are called by hand. It also stays there after sending, which lets the test look at its
    // buttons afterwards.
    screen->translateWidget();
    screen->viewDidLoad();
    ASSERT_TRUE(enabled(screen->button("btn_instant_build")));
    screen->btnInstantCallback();
    screen->btnInstantCallback();
    screen->btnNowCallback();
    EXPECT_FALSE(enabled(screen->button("btn_instant_build")));
    EXPECT_FALSE(enabled(screen->button("btn_upgrade_now")));
    ASSERT_TRUE(handleRepliesSoFar());
    modes = upgradeModes();
    // One request from the compact screen and one from this one; the two extra taps added nothing.
    ASSERT_EQ(modes.size(), before + 2);
    EXPECT_EQ(modes.back(), upgrade::ProductionMode::PM_Instant);
    screen->refreshUpgradeBtn();
    // The expected state is worked out from the city as it is after the answer and not assumed.
    // The check that follows makes sure this state is an enabled button, as otherwise the
    // comparison would prove little.
    const auto now = castleCheck();
    EXPECT_EQ(enabled(screen->button("btn_instant_build")),
              upgrade::buttonStates(now.state, upgrade::goldPrice(now.record), upgrade::heldGold()).gold)
        << "the answer lets the buttons go";
    EXPECT_TRUE(upgrade::buttonStates(now.state, upgrade::goldPrice(now.record), upgrade::heldGold()).gold)
        << "the castle one level up may go on at once";
    screen->removeFromParent();
}

// Through the test server as the player does it: the castle's upgrade
// screen, a tap on upgrade, the castle's queue starts.
TEST_F(UpgradeScreens, TheCastlesUpgradeStartsItsQueue) {
    stopBuilds();
    payable(true);
    std::vector<std::string> queueEvents;
    // Listens from before the tap, so the event that adds the queue cannot be missed.
    auto hearing = mgr<TimeQueueMgr>().addModuleEventListener(
        [&](const TimeQueueMgr::QueueChanged& e) { queueEvents.push_back(e.op + " " + std::to_string(e.queueType)); });
    auto& screen = open<BuildingUpgradeViewController>(VARO_SCREEN("BuildingUpgradeViewController"),
                                                       plat::Record{{"ObjectID", kCastle}, {"PrivateID", 1}});
    ASSERT_TRUE(enabled(screen.button("btn_upgrade")));
    // Copied as a number before the tap, because the building is updated by the server's answer.
    const int64_t level = city().GetBuilding({kCastle, 1})->level();
    click("btn_upgrade");
    ASSERT_TRUE(stepUntil([&] { return BuildingLogic::city::building(city(), kCastle, 1)->busy(); }));
    EXPECT_EQ(upgradeModes().back(), upgrade::ProductionMode::PM_Resources);
    // Queue type 1 is the same number that standBuilding gives its builds as queueCate.
    EXPECT_NE(std::find(queueEvents.begin(), queueEvents.end(), "ADD 1"), queueEvents.end());
    EXPECT_EQ(city().GetBuilding({kCastle, 1})->level(), level) << "the level rises when the queue ends";
    // All other builds were stopped at the start, so the one counted is the castle's.
    EXPECT_EQ(upgrade::runningBuilds(), 1u);
    EXPECT_NE(stack().topViewController(), &screen) << "the screen left after sending";
}

TEST_F(UpgradeScreens, TheBuildScreenSendsTheBuildOnItsSlot) {
    // A building that does not stand yet has no instance, so the screen gets the type and the
    // slot's tag instead of a PrivateID.
    auto& screen = open<BuildingBuildViewController>(VARO_SCREEN("BuildingBuildViewController"),
                                                     plat::Record{{"ObjectID", 21000}, {"tag", 2010}});
    // Before it is built the level reads as 0 of the type's highest level.
    EXPECT_EQ(screen.label("lab_cur_level")->getString(), "0/" + std::to_string(BuildLT::GetBuildingMaxLevel(21000)));
    EXPECT_EQ(screen.button("btn_upgrade_now")->getButtonLabel()->getString(), i18nText("build_now"));
    EXPECT_NE(i18nText("build_now"), i18nText("btn_title_build")) << "the gold button says it is not the normal build";
    screen.btnNormalCallback();
    ASSERT_TRUE(handleRepliesSoFar());
    // The whole list is compared, so this also proves that exactly one create request arrived.
    EXPECT_EQ(createModes(), (std::vector<int64_t>{upgrade::ProductionMode::PM_Resources}));
}

TEST_F(UpgradeScreens, LeavingTheCompactScreenAnyWayZoomsTheCityBack) {
    auto* main = stack().mainLayer();
    ASSERT_TRUE(main);
    open<BuildingUpgradeController>(VARO_SCREEN("BuildingUpgradeController"),
                                    plat::Record{{"ObjectID", kCastle}, {"PrivateID", 1}});
    EXPECT_EQ(camera.moves, (std::vector<std::string>{"upgrade 20000 1"}));
    EXPECT_FALSE(main->sideButtonsShown());
    // The title bar's return button.
    stack().popViewControllerAnimated();
    kit.stepFrames(1);
    EXPECT_EQ(camera.moves, (std::vector<std::string>{"upgrade 20000 1", "back"}));
    EXPECT_TRUE(main->sideButtonsShown());
    camera.finishMoves();
    ASSERT_TRUE(handleRepliesSoFar());
    // Checked only after the zoom has ended and the replies are in, since a request of this screen
    // would go out at that point.
    EXPECT_TRUE(upgradeModes().empty()) << "leaving sends nothing";
}

// Resources arriving while a screen is open: the food that completes the
// costs turns both screens' buttons on.
TEST_F(UpgradeScreens, FoodArrivingRefreshesTheButtonsOfBothScreens) {
    stopBuilds();
    payable(false);
    setGold(0);
    // A copy of the costs, taken while nothing is held, so the needed amounts stay at hand while
    // the resources arrive one by one.
    const auto costs = castleCheck().record.ResourceCond;
    // Without food among the costs the lookup further down would throw and the last step would
    // test nothing.
    ASSERT_TRUE(costs.count(upgrade::kFood));
    // One screen lies on the stack and the other is put straight on the scene, so both are alive
    // at the same time and hear the same pushes.
    auto& compact = open<BuildingUpgradeController>(VARO_SCREEN("BuildingUpgradeController"),
                                                    plat::Record{{"ObjectID", kCastle}, {"PrivateID", 1}});
    EXPECT_FALSE(enabled(compact.button("btn_upgrade")));
    auto full = BuildingUpgradeViewController::create();
    full->setBuildingID(kCastle, 1);
    show(full);
    full->translateWidget();
    full->viewDidLoad();
    EXPECT_FALSE(enabled(full->button("btn_upgrade")));
    EXPECT_TRUE(kit.isShown("panel_upgrade_now"));
    // Everything except food arrives first. The buttons must stay off until the last cost is met,
    // not turn on with the first push.
    for (const auto& [id, pair] : costs)
        if (id != upgrade::kFood) setResource(id, pair.needed);
    EXPECT_FALSE(enabled(full->button("btn_upgrade"))) << "food is still short";
    setResource(upgrade::kFood, costs.at(upgrade::kFood).needed);
    EXPECT_TRUE(enabled(compact.button("btn_upgrade")));
    EXPECT_TRUE(enabled(full->button("btn_upgrade")));
    EXPECT_FALSE(full->widgets().get("panel_upgrade_now")->isVisible());
    EXPECT_TRUE(full->widgets().get("panel_upgrade")->isVisible());
    full->removeFromParent();
}

// After a request the full screen goes back to the building's home screen
// when the level after next is within reach, else to the city; an upgrade
// to the top level always goes to the city.
TEST_F(UpgradeScreens, AfterARequestTheFullScreenGoesHomeOrToTheCity) {
    stopBuilds();
    constexpr int64_t kFarm = 21000;
    const int64_t top = BuildLT::GetBuildingMaxLevel(kFarm);
    const auto* farm = city().GetBuilding({kFarm, 1});
    ASSERT_TRUE(farm);
    // The slot is copied out now, as the farm is pushed anew for each case below and has to stay
    // where it is.
    const int64_t tag = farm->mapBlock_.posInfo.x;
    // Splits the level's conditions and checks only the prerequisites, so missing resources do not
    // make a level unreachable. A level without conditions counts as reachable.
    auto reachable = [&](int64_t level) {
        const auto cond = BuildLT::GetBuildCond(kFarm, level).value_or(BuildingLogic::AmountMap{});
        const auto split = GeneralLogic::SeparateCond(cond, GeneralLogic::prerequisiteRanges());
        return BuildingLogic::checkBuildingCond(split.inList).state == OS::NotCond;
    };
    std::optional<int64_t> homeLevel, cityLevel;
    // Picks the lowest farm level of each sort, so the test does not depend on fixed numbers in
    // the tables. With a top level of 30 it would try levels 1 to 28, as level + 2 has to exist.
    for (int64_t level = 1; level + 2 <= top; ++level) {
        if (!homeLevel && reachable(level + 2)) homeLevel = level;
        if (!cityLevel && !reachable(level + 2)) cityLevel = level;
    }
    ASSERT_TRUE(homeLevel && cityLevel);
    struct Case {
        const char* what;
        int64_t level;
        bool home;
    } cases[] = {{"the level after next within reach", *homeLevel, true},
                 {"the level after next out of reach", *cityLevel, false},
                 {"the last level", top - 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        standBuilding(kFarm, 1, c.level, tag);
        auto home = std::make_shared<SimpleControllerBase>();
        // A plain screen stands in for the building's home screen underneath. The test keeps it
        // alive, so its address stays valid for the comparison after the stack has changed.
        stack().pushViewController(home, false, true);
        auto screen = BuildingUpgradeViewController::create();
        screen->setBuildingID(kFarm, 1);
        stack().pushViewController(screen);
        kit.stepFrames(1);
        screen->btnInstantCallback();
        kit.stepFrames(1);
        // The city: the stack holds no screen.
        EXPECT_EQ(stack().topViewController(), c.home ? home.get() : nullptr);
        ASSERT_TRUE(handleRepliesSoFar());
        stack().popToRootViewControllerAnimated();
        kit.stepFrames(1);
    }
}

TEST_F(UpgradeScreens, TheMoreInformationButtonShowsWithItsCallback) {
    auto screen = BuildingUpgradeViewController::create();
    screen->setBuildingID(kCastle, 1);
    show(screen);
    auto* info = screen->widgets().get("btn_info");
    ASSERT_TRUE(info);
    // Hidden as long as no callback is set, because a tap would lead nowhere. Setting an empty
    // callback hides it again.
    EXPECT_FALSE(info->isVisible());
    BuildingUpgradeBaseController* heard = nullptr;
    screen->setMoreInfoCallBack([&](BuildingUpgradeBaseController& s) { heard = &s; });
    EXPECT_TRUE(info->isVisible());
    screen->btnMoreInfoCallBack();
    // The callback receives the screen it was set on, so one handler can serve several screens.
    EXPECT_EQ(heard, screen.get());
    screen->setMoreInfoCallBack({});
    EXPECT_FALSE(info->isVisible());
    screen->removeFromParent();
}

// A research panel: research queue rows with the missing mark and no
// button, and no rewards even when the answer carries some.
TEST_F(UpgradeScreens, AResearchPanelShowsResearchQueuesAndNoRewards) {
    // Replaces the research check with a fixed answer holding two end times, one cost that is
    // short and a reward. The hook is global and is cleared as soon as the panel has been filled.
    upgrade::setResearchCheck([](int64_t, std::optional<int64_t>) {
        BuildingLogic::UpgradeCheck check;
        check.state = OS::QueueFull;
        check.record.EndTime = {"2027-01-01 10:00:00", "2027-01-01 11:00:00"};
        check.record.ResourceCond = {{357, {100, 500}}};
        check.record.Reward = {{345, 5}};
        return check;
    });
    auto panel = ResourceRewardLayer::create();
    show(panel);
    panel->setTechnologyID(50001, 1);
    upgrade::setResearchCheck({});
    EXPECT_EQ(panel->idType(), ResourceRewardLayer::Technology);
    std::vector<Row::Kind> kinds;
    for (const auto& row : panel->resCellList()) kinds.push_back(row->kind());
    // The order counts too: the queue rows come above the resource, and the reward in the answer
    // leaves no row.
    EXPECT_EQ(kinds, (std::vector<Row::Kind>{Row::Kind::ResearchQueue, Row::Kind::ResearchQueue, Row::Kind::Resource}));
    const auto& first = *panel->resCellList().front();
    EXPECT_EQ(first.markImage(), Row::kNo);
    EXPECT_FALSE(first.buttonShown());
    // The answer lists 10:00 before 11:00 and the panel puts 11:00 first, so the rows run against
    // the order of the list.
    EXPECT_EQ(first.text(), i18nText("research_queue_full") + "\n" +
                                i18nText("build_queue_endtime", {{"time", "2027-01-01 11:00:00"}}))
        << "the last end time on top";
    EXPECT_EQ(kit.text("lab_info1"), i18nText("research_condition"));
    panel->removeFromParent();
}

// The code points of a line as they stand from left to right, without the
// direction marks that draw as nothing.
std::u32string shownLeftToRight(const std::string& line) {
    const plat::TextLine laid = plat::singleLine(line);
    // The runs are cut out by code point and not by byte, so the UTF-8 text is converted first;
    // Arabic letters take more than one byte each.
    const std::u32string logical = plat::utf8ToCodePoints(line);
    std::u32string shown;
    for (const plat::TextRun& run : laid.runs) {
        std::u32string part = logical.substr(run.start, run.length);
        // A run from right to left is stored in reading order, so it is reversed to get the order
        // on screen: stored abc stands as cba.
        if (run.rightToLeft()) std::reverse(part.begin(), part.end());
        for (char32_t c : part)
            if (c < 0x2066 || c > 0x2069) shown += c;
    }
    return shown;
}

// A research queue's end, a date with its time, reads left to right inside
// the Arabic line: its numbers laid out from the right read
// "11:00:00 2027-01-01".
TEST_F(UpgradeScreens, AQueuesEndDateAndTimeReadLeftToRightInArabic) {
    functionCommon::setGameLanguage(LanguageType::ARABIC);
    functionCommon::setMultiLanguagePostfix();
    auto row = Row::create();
    show(row);
    row->setBuildQueue({"2027-01-01 11:00:00", int64_t{3}, false, std::nullopt});
    const std::string text = row->text();
    // Keeps the second line, the one with the end time. Without a line break find gives npos, and
    // adding 1 wraps to 0, so the whole text would be searched.
    const std::string line = text.substr(text.find('\n') + 1);
    EXPECT_NE(shownLeftToRight(line).find(U"2027-01-01 11:00:00"), std::u32string::npos) << line;
    row->removeFromParent();
    functionCommon::setGameLanguage(LanguageType::ENGLISH);
    functionCommon::setMultiLanguagePostfix();
}

}  // namespace
}  // namespace upgradetest
