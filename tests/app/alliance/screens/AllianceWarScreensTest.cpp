// The War Halls, a rally's detail and the two rally pop-ups over loopback
// with the demo account (player 5001 of alliance 71, War Halls of level 3,
// three slot items): the rallies as the demo answers them (5002's on 5003
// with three armies, the player's own on the rebels with five slots open,
// 5006's that has set off; one against member 5010).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/TimeLoadingBarBase.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/tabs/TabBarTwoBtnLayer.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtLogic.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/support/ScreenFixture.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/alliance/PalaceOfWarScreens.h"
#include "app/views/alliance/RallyWindows.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/CheckBox.h"

namespace alliancewartest {
namespace {

using namespace varo;
using Slot = AllianceBattleInfoController::Slot;

// The ids of the demo's rallies. The first three are listed in the halls' opening tab; kAgainst is
// the one in the defence tab.
constexpr int64_t kOthersRally = 9501, kOwnRally = 9502, kSetOffRally = 9503, kAgainst = 9601;

class AllianceWarScreens : public testutil::ScreenFixture {
protected:
    // The order matters: the rallies are asked for only once the client knows its alliance, and
    // the registry is emptied last, so that openedNames() lists just what a test itself opens.
    void SetUp() override {
        loadDemoCity();
        mgr<PlayerMgr>().SetPayerid(5001);
        auto& base = mgr<AllianceBaseMgr>();
        base.Init();
        ASSERT_TRUE(stepUntil([&] { return base.GetAllianceID() == 71; }));
        mgr<AllianceExtMgr>().AllianceDeclareBattleData();
        // The three are the rallies of the opening tab; the one against a member is not in this
        // count.
        ASSERT_TRUE(stepUntil([] { return AllianceExtLogic::GetDeclareSize() == 3; }));
        // The membership's answer asks for the rallies again: that answer
        // is in before a test holds on to the halls' cells.
        ASSERT_TRUE(settleNetwork());
        ScreenRegistry::global().clearOpened();
    }
    // The names in the order the screens were opened. Comparing the whole list also shows that
    // nothing else was opened besides.
    static std::vector<std::string> openedNames() {
        std::vector<std::string> out;
        for (const auto& o : ScreenRegistry::global().opened()) out.push_back(o.name);
        return out;
    }
    // A missing label reads "(none)" and not an empty text, since a gathering rally's lab_state is
    // expected to be there and empty.
    static std::string text(const WidgetStore& widgets, const char* name) {
        auto* l = widgets.get<plat::Label>(name);
        return l ? l->getString() : "(none)";
    }
};

// Plain TESTs, as these rules need no city and no server. The armies come first, then Free up to
// the open slots, then, for the leader only, Locked up to the most. With 2 armies, 3 open and a
// most of 5 that is 2 Army, 3 - 2 = 1 Free and 5 - 3 = 2 Locked. With 9 open and a most of 2 the
// open slots are cut to 2, which leaves 2 Free and none locked.
TEST(AllianceWarSlots, TheRowsOfASlotListByArmiesOpenSlotsAndTheViewer) {
    struct Case {
        const char* what;
        size_t armies;
        int64_t open;
        bool leader;
        int64_t most;
        std::vector<Slot> rows;
    };
    const Case cases[] = {
        {"the leader sees the locked slots",
         2,
         3,
         true,
         5,
         {Slot::Army, Slot::Army, Slot::Free, Slot::Locked, Slot::Locked}},
        {"a member does not", 2, 3, false, 5, {Slot::Army, Slot::Army, Slot::Free}},
        {"every open slot taken: a member sees the armies only", 3, 3, false, 5, {Slot::Army, Slot::Army, Slot::Army}},
        {"no slot open, no army", 0, 0, true, 2, {Slot::Locked, Slot::Locked}},
        {"more open than the most: the most holds", 0, 9, false, 2, {Slot::Free, Slot::Free}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AllianceBattleInfoController::slotsOf(c.armies, c.open, c.leader, c.most), c.rows);
    }
}

// From 1 at five, each further slot multiplies the cost by five: 1, 5, 25. The own rally, with its
// five slots open, asks for the first of these.
TEST(AllianceWarSlots, TheNextSlotCostsFiveTimesTheOneBefore) {
    EXPECT_EQ(AllianceExtLogic::GetOpenHelpSlotItemCount(5), 1);
    EXPECT_EQ(AllianceExtLogic::GetOpenHelpSlotItemCount(6), 5);
    EXPECT_EQ(AllianceExtLogic::GetOpenHelpSlotItemCount(7), 25);
}

TEST_F(AllianceWarScreens, TheTabsCountTheRalliesAndListTheirKind) {
    auto halls = kit.show(PalaceOfWarController::create());
    halls->viewDidLoad();
    // The cells are built from the halls' answer, so nothing is read from them before it is in.
    ASSERT_TRUE(stepUntil([&] { return halls->answered(); }));
    ASSERT_NE(halls->tabs()->leftBadge(), nullptr);
    ASSERT_NE(halls->tabs()->rightBadge(), nullptr);
    EXPECT_EQ(halls->cells().size(), 3u);
    // The countdown of a gathering rally, "Marching" for the one that set off.
    for (auto* cell : halls->cells()) {
        SCOPED_TRACE(cell->declareID());
        const bool setOff = cell->declareID() == kSetOffRally;
        // A bar and the "marching" text exclude each other: the rally that has set off has no bar,
        // and the gathering ones have a bar and an empty lab_state.
        EXPECT_EQ(cell->bar() == nullptr, setOff);
        EXPECT_EQ(text(cell->widgets(), "lab_state"), setOff ? i18nText("marching") : "");
    }
    // The cells keep a fixed order, which the indexes here rely on: kOthersRally is the first. Its
    // 4.5k is the 4500 that the join test takes from 20000.
    EXPECT_EQ(text(halls->cells()[0]->widgets(), "lab_troop"), "4.5k/20k") << "every army sent, on its way or not";
    EXPECT_EQ(text(halls->cells()[1]->widgets(), "lab_def_name"), "Rebels Lv.1") << "a monster by its name";
    EXPECT_EQ(text(halls->cells()[2]->widgets(), "lab_def_name"), i18nText("fortress"));
    // The tab switch changes what cells() holds, so it is read again here and no cell from the
    // first tab is kept.
    halls->twoBtnCheck(PalaceOfWarController::kDefence);
    ASSERT_EQ(halls->cells().size(), 1u);
    EXPECT_EQ(halls->cells()[0]->declareID(), kAgainst);
    EXPECT_TRUE(halls->cells()[0]->actionButton()->isVisible()) << "a member's city may be reinforced";
}

TEST_F(AllianceWarScreens, ABarThatRunsOutGivesWayToMarching) {
    auto halls = kit.show(PalaceOfWarController::create());
    halls->viewDidLoad();
    ASSERT_TRUE(stepUntil([&] { return halls->answered(); }));
    // Despite the variable's name this is the cell of kOthersRally, found by its id and not by its
    // place. The pointer is held while time is advanced, so the halls must not rebuild their cells
    // meanwhile; the settled network in SetUp sees to that.
    PalaceOfWarCell* own = nullptr;
    for (auto* c : halls->cells())
        if (c->declareID() == kOthersRally) own = c;
    ASSERT_NE(own, nullptr);
    // The bar must be there first, or its absence afterwards would prove nothing.
    ASSERT_NE(own->bar(), nullptr);
    // Longer than what is left of this rally's countdown. No answer from the server is waited for:
    // the bar's own end changes the cell.
    kit.advance(302);
    EXPECT_EQ(own->bar(), nullptr);
    EXPECT_EQ(text(own->widgets(), "lab_state"), i18nText("marching"));
}

TEST_F(AllianceWarScreens, TheLookButtonOpensTheRallysDetailByItsID) {
    auto halls = kit.show(PalaceOfWarController::create());
    halls->viewDidLoad();
    ASSERT_TRUE(stepUntil([&] { return halls->answered(); }));
    // Steps from showing the halls are dropped, so the list holds the button's push alone.
    navigator().clearSteps();
    halls->cells()[0]->btnActionCheck();
    EXPECT_EQ(navigator().steps(), std::vector<std::string>{"push AllianceBattleInfoController"});
    ASSERT_FALSE(ScreenRegistry::global().opened().empty());
    // The fallback of 0 is no rally's id here, so a missing argument fails the check too.
    EXPECT_EQ(ScreenRegistry::global().opened().back().args.value("declareID", 0), kOthersRally);
}

TEST_F(AllianceWarScreens, JoiningARallyAsksTheMarchForTheRoomLeftOrSaysWhyNot) {
    // Another member's rally, gathering: the march screen for what room is left.
    auto others = kit.show(AllianceBattleInfoController::create(kOthersRally));
    // Three armies and three open slots still free. No Locked row follows, as the player does not
    // lead this rally.
    EXPECT_EQ(others->slots(),
              (std::vector<Slot>{Slot::Army, Slot::Army, Slot::Army, Slot::Free, Slot::Free, Slot::Free}));
    EXPECT_EQ(text(others->header()->widgets(), "lab_troop"), "4.5k/20k") << "the committed troops";
    others->btnAddArmy();
    ASSERT_EQ(openedNames(), std::vector<std::string>{"MarchController"});
    const auto& args = ScreenRegistry::global().opened().back().args;
    // Joining asks for the march screen with mType 5; declaring a rally, in the last window test,
    // asks for 4.
    EXPECT_EQ(args.value("mType", 0), 5);
    // The room left is the rally's capacity less the troops already committed, 15500, and not the
    // whole capacity.
    EXPECT_EQ(args.value("maxCount", 0), 20000 - 4500);
    EXPECT_EQ(args.value("declareID", 0), kOthersRally);
    EXPECT_EQ(args["point"].value("x", 0), 101);
    // The own rally: the leader sends no army to it, and sees the locked slots.
    ScreenRegistry::global().clearOpened();
    auto own = kit.show(AllianceBattleInfoController::create(kOwnRally));
    // Five slots are open, indexes 0 to 4, so index 5 is the first locked one. The size is checked
    // first because the index is not.
    ASSERT_GE(own->slots().size(), 6u);
    EXPECT_EQ(own->slots()[5], Slot::Locked);
    // The tips are counted from here: one more for the own rally, and a second for the one that
    // has set off.
    const size_t shown = tips.tips.size();
    own->btnAddArmy();
    ASSERT_EQ(tips.tips.size(), shown + 1);
    EXPECT_EQ(tips.tips.back().textKey, "tip_alliance_helpself_tip");
    // Set off: nobody joins any more.
    auto late = kit.show(AllianceBattleInfoController::create(kSetOffRally));
    late->btnAddArmy();
    ASSERT_EQ(tips.tips.size(), shown + 2);
    EXPECT_EQ(tips.tips.back().textKey, "tip_alliance_help_tip");
    EXPECT_TRUE(openedNames().empty());
    // Opening the next slot of the own rally costs one item.
    own->btnOpenSlot();
    ASSERT_EQ(openedNames(), std::vector<std::string>{"OpenHelpSlotWindow"});
    // The cost for five open slots, as GetOpenHelpSlotItemCount(5) gives it.
    EXPECT_EQ(ScreenRegistry::global().opened().back().args.value("need", 0), 1);
    EXPECT_EQ(ScreenRegistry::global().opened().back().args.value("oid", 0), 102020);
}

// The helpers of the own legion each show its tag, the player among them:
// her record names her legion as the member list does.
TEST_F(AllianceWarScreens, EveryHelperFromTheOwnLegionShowsItsTag) {
    auto others = kit.show(AllianceBattleInfoController::create(kOthersRally));
    // The tag shown beside each helper's name, keyed by that name.
    std::map<std::string, std::string> tagOf;
    // A std::function and not auto, because the lambda calls itself by name. A name and a tag are
    // paired only when both are direct children of the same node, so one helper's name is never
    // matched with another's tag.
    const std::function<void(plat::Node&)> walk = [&](plat::Node& node) {
        auto* name = dynamic_cast<plat::Label*>(node.getChildByName("lab_name"));
        auto* tag = dynamic_cast<plat::Label*>(node.getChildByName("lab_alliance"));
        if (name && tag) tagOf[name->getString()] = tag->getString();
        for (const auto& child : node.getChildren()) walk(*child);
    };
    // The map is emptied and filled again at each step, since the rows may change as answers come
    // in; what remains is what the screen shows at the end.
    ASSERT_TRUE(stepUntil([&] {
        tagOf.clear();
        walk(*others);
        return tagOf.count("Aurelia") && tagOf.count("Tamsin") && tagOf.count("Odran");
    }));
    // Checked before the comparison: three empty tags would be equal as well.
    EXPECT_FALSE(tagOf["Tamsin"].empty());
    for (const char* member : {"Aurelia", "Odran"}) EXPECT_EQ(tagOf[member], tagOf["Tamsin"]) << member;
}

TEST_F(AllianceWarScreens, TheSlotWindowHoldsItsButtonUntilTheAnswer) {
    struct Case {
        int64_t need;
        bool enabled;
    };
    // Three items owned.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{3, true}, Case{5, false}}) {
        SCOPED_TRACE(c.need);
        auto w = OpenHelpSlotWindow::create(102020, c.need);
        EXPECT_EQ(w->owned(), 3);
        EXPECT_EQ(w->openButton()->isButtonEnabled(), c.enabled);
    }
    auto w = kit.show(OpenHelpSlotWindow::create(102020, 1));
    // Called directly, so the second call gets past the disabled button and the window itself must
    // hold it back.
    w->btnOpenCheck();
    w->btnOpenCheck();
    EXPECT_FALSE(w->openButton()->isButtonEnabled());
    EXPECT_FALSE(w->isClosed()) << "open until the answer";
    // The request has reached the server before the wait for the closing begins, so a window that
    // closed without asking would fail here.
    ASSERT_TRUE(waitForRequests(globalcmd::CMD_ALLIANCE_MEMBER_MODULE, globalcmd::CTS_OPEN_ALLIANCE_HELP, 1));
    ASSERT_TRUE(stepUntil([&] { return w->isClosed(); }));
    EXPECT_EQ(receivedFor(globalcmd::CMD_ALLIANCE_MEMBER_MODULE, globalcmd::CTS_OPEN_ALLIANCE_HELP).size(), 1u)
        << "one request for two taps";
}

TEST_F(AllianceWarScreens, TheDeclarationWaitsFiveMinutesUnlessAnotherBoxIsChosen) {
    const MapPoint rebels{2, 102, 103};
    auto w = kit.show(AllianceDeclareWindow::create(rebels));
    // The first box is chosen from the start: 300 seconds.
    EXPECT_EQ(w->chosenTime(), 300);
    EXPECT_TRUE(w->box(0)->isSelected());
    EXPECT_FALSE(w->box(0)->isEnabled()) << "the chosen box cannot be taken back by a tap";
    w->btnCheck(2);
    EXPECT_EQ(w->chosenTime(), 900);
    // Choosing the same box again keeps it, where a plain check box would switch off and leave no
    // time chosen.
    w->btnCheck(2);
    EXPECT_EQ(w->chosenTime(), 900);
    // The boxes work as a group: the chosen one alone is selected, and it alone cannot be tapped.
    // Box 0 must have been given back its tap.
    for (size_t i = 0; i < AllianceDeclareWindow::kTimes.size(); ++i) {
        EXPECT_EQ(w->box(i)->isSelected(), i == 2) << i;
        EXPECT_EQ(w->box(i)->isEnabled(), i != 2) << i;
    }
    w->btnOk();
    EXPECT_TRUE(w->isClosed());
    ASSERT_EQ(openedNames(), std::vector<std::string>{"MarchController"});
    const auto& args = ScreenRegistry::global().opened().back().args;
    EXPECT_EQ(args.value("mType", 0), 4);
    // The time goes to the march screen in seconds, as the box gives it.
    EXPECT_EQ(args.value("time", 0), 900);
    // The fallback is written as an int64_t so that both sides are compared in the same type.
    EXPECT_EQ(args.value("maxCount", int64_t(0)), int64_t(*BuildLT::GetCapacity(Build_Cate::Build_WarHalls, 3)))
        << "the War Halls' capacity of their level";
    // The key is read with this spelling; under another one value() would fall back to false and
    // the check would fail.
    EXPECT_TRUE(args.value("isEnenmy", false));
}

// The two windows' buttons stand side by side: drawn with the confirm
// picture's sheet, as the game draws them, neither lies over the other in
// any language, both stay inside the window, and each title fits its
// button.
TEST_F(AllianceWarScreens, TheWindowsButtonsStandApartInEveryLanguage) {
    // Held until the end of the test, so that the pictures are there in each language's round.
    testutil::ConfirmSheet sheet;
    ASSERT_TRUE(sheet.loaded());
    testutil::useShippedTexts();
    testutil::inEachPlayedLanguage([&](const std::string& language) {
        // Made inside the loop, so that its texts and layout are those of the language in turn.
        auto declare = kit.show(AllianceDeclareWindow::create(MapPoint{2, 102, 103}));
        const auto& widgets = declare->widgets();
        testutil::expectSideBySide(*declare->contentView(), widgets.require<UIPushButton>("btn_cancel"),
                                   widgets.require<UIPushButton>("btn_ok"));
        // The title's wording is checked in English only; in the other languages the check is of
        // place and size.
        if (language == "en") {
            EXPECT_EQ(widgets.require<UIPushButton>("btn_ok").getButtonLabel()->getString(), "Rally");
        }
        // Closed before the second window is shown, so that each is measured by itself.
        declare->closeWindow();
        auto slot = kit.show(OpenHelpSlotWindow::create(102020, 1));
        testutil::expectSideBySide(*slot->contentView(), slot->widgets().require<UIPushButton>("btn_get"),
                                   slot->widgets().require<UIPushButton>("btn_jiesuo"));
        slot->closeWindow();
    });
}

TEST_F(AllianceWarScreens, TheRowsAndTheHeadersButtonsLieInsideBesideTheBarInEachLanguage) {
    testutil::ConfirmSheet sheet;
    ASSERT_TRUE(sheet.loaded());
    testutil::useShippedTexts();
    // The button inside the row's background and off its waiting bar.
    const auto expectBeside = [](const plat::Node& row, const UIPushButton* button, const plat::Node* bar) {
        SCOPED_TRACE(row.getName());
        const auto* back = row.getChildByName("img_bg");
        ASSERT_NE(back, nullptr);
        ASSERT_NE(button, nullptr);
        testutil::expectButtonWithin(testutil::drawnBox(*back), *button, 100);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(testutil::apart(testutil::drawnPicture(*button), testutil::drawnBox(*bar)));
    };
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto halls = kit.show(PalaceOfWarController::create());
        halls->viewDidLoad();
        ASSERT_TRUE(stepUntil([&] { return halls->answered(); }));
        // The rally that has set off has no bar, and expectBeside demands one, so its row is left
        // out.
        for (auto* cell : halls->cells())
            if (cell->bar()) expectBeside(*cell, cell->actionButton(), cell->bar());
        // Taken down before the detail is shown, as the detail is at the end of the round, so that
        // no screen is carried into the next language.
        halls->removeFromParent();
        auto detail = kit.show(AllianceBattleInfoController::create(kOthersRally));
        const auto* header = detail->header();
        ASSERT_NE(header, nullptr);
        // The header's button is measured by the same rule as a row's, against the header's own
        // countdown bar; kOthersRally is still gathering and so has one.
        expectBeside(*header, &header->widgets().require<UIPushButton>("btn_goto"), header->bar());
        detail->removeFromParent();
    });
}

}  // namespace
}  // namespace alliancewartest
