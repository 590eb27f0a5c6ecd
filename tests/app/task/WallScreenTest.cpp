// The honour wall on the screen kit: the achievement cell's stars, level
// and progress over all levels, the medal grid of three columns with its
// cells placed one per tick, the name that shrinks to fit, the tabs built
// on their first showing and the model's changes redrawn in place.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Rankings.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/task/TaskScreens.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "app/views/player/PlayerMainMessageController.h"
#include "app/views/task/WallCells.h"
#include "app/views/task/WallController.h"
#include "app/widgets/UIButton.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace {

using plat::Record;
using varo::WallAchievementCell;
using varo::WallController;
using varo::WallMedalCell;
namespace gc = varo::globalcmd;
namespace Wall = varo::WholeDefine::WallListType;

// Task type 4 puts the record on the wall: the tests also send 60103 without a type, and it gets
// no cell. The single target gives the progress, finish out of goal.
Record achievement(int64_t id, int64_t status, int64_t finish, int64_t goal) {
    return {{"TaskID", id},
            {"status", status},
            {"taskType", 4},
            {"targetGroup", Record::array({{{"targetNum", goal}, {"targetFinishNum", finish}}})}};
}

// A medal that is selected is the one worn; wornMedal() reads its id once the list is in.
Record medal(int64_t id, int64_t lv, bool locked, bool selected) {
    return {{"achievementMedalID", id}, {"achievementMedalLv", lv}, {"isLocked", locked}, {"isSelected", selected}};
}

class WallScreen : public taskscreens::TaskScreens {
protected:
    void SetUp() override {
        // The texts the cells are read by.
        auto& texts = varo::TextCatalogue::shared();
        // The table is copied, changed and registered again under the same locale, so the texts
        // not named here keep their wording. The progress pattern makes 5 of 50 read "5/50", which
        // the cell tests compare with.
        varo::StringTable en = *texts.table("en_us");
        en["wall_achievement_Num"] = "%{finish}/%{goal}";
        en["task_finish"] = "Done";
        en["wall_medal_wear"] = "Wear";
        en["wall_medal_had_wear"] = "Worn";
        texts.registerLocale("en_us", std::move(en));
    }
    // Hands the manager a whole task list. An ASSERT in a helper returns from the helper only, so
    // a failed reply is reported while the calling test runs on.
    static void empireList(Record records) {
        ASSERT_TRUE(testutil::handReply(gc::CMD_GAME_TASK, gc::STC_TASK_GET_TASK_LIST_BACK, "tutorial.GroupTaskPB",
                                        {{"taskGroup", std::move(records)}}));
    }
    // Hands over a progress push, which changes or adds the records it names and leaves the
    // others; empireList() replaces the list.
    static void empirePush(Record records) {
        ASSERT_TRUE(testutil::handReply(gc::CMD_GAME_TASK, gc::STC_SYN_CLIENT_TASK_PROCESS, "tutorial.GroupTaskPB",
                                        {{"taskGroup", std::move(records)}}));
    }
    static void medalList(Record medals) {
        ASSERT_TRUE(testutil::handReply(gc::CMD_GAME_TASK, gc::STC_REQUEST_ACHIEVEMENT_MEDAL_LIST_BACK,
                                        "tutorial.AchievementMedalListPB", {{"achievementList", std::move(medals)}}));
    }
    // The server's answer to wearing a medal, with err 0 for success; the tests use it to change
    // the worn medal without a tap.
    static void medalWorn(int64_t id) {
        ASSERT_TRUE(testutil::handReply(gc::CMD_GAME_TASK, gc::STC_LIGHT_ACHIEVEMENT_MEDAL_BACK,
                                        "tutorial.AchievementMedalPB", {{"err", 0}, {"achievementMedalID", id}}));
    }
    std::shared_ptr<WallController> openWall(int64_t type) { return open(WallController::create(type)); }
    // Steps the cell timer until every cell is placed.
    void placeAll(const WallController& wall, size_t achievements, size_t medals) {
        // The loop is bounded, so a wall that stops placing cells cannot hang the test. Running
        // out of ticks is not reported here; callers check the number of cells afterwards.
        for (int i = 0; i < 400; ++i) {
            if (wall.achievementCells().size() >= achievements && wall.medalCells().size() >= medals) return;
            kit.advance(WallController::kCellInterval);
        }
    }
    // Reads the stars left to right, true for the lit picture. Hidden stars are left out, so an
    // empty result means that the row gives way to the level label, while five false values mean a
    // visible row with none lit.
    static std::vector<bool> stars(const WallAchievementCell& cell) {
        std::vector<bool> lit;
        for (int i = 1; i <= WallAchievementCell::kStars; ++i) {
            auto* star = cell.widgets().get<plat::ui::ImageView>("img_star_" + std::to_string(i));
            if (star && star->isVisible()) lit.push_back(star->getImage() == "#img_pve_star.png");
        }
        return lit;
    }
};

TEST_F(WallScreen, TheLevelShowsAsStarsUpToSixThenAsX) {
    struct Case {
        int64_t id;  // type 150, levels 1 .. 10 from 66100
        std::vector<bool> lit;
        std::string level;
    };
    // The count shown is the level less one, which is the id less 66100. 66103 is level 4 and
    // lights three stars, 66105 is level 6 and lights all five, and 66106 is level 7, where the
    // row is hidden and the label reads X6.
    const Case cases[] = {
        {66100, {false, false, false, false, false}, ""},
        {66103, {true, true, true, false, false}, ""},
        {66105, {true, true, true, true, true}, ""},
        {66106, {}, "X6"},
        {66109, {}, "X9"},
    };
    for (const auto& c : cases) {
        // The cell is created from the record's address, so the record is declared ahead of it and
        // stays in scope for all the checks of the case.
        varo::TaskCmd::GameTask record;
        record.TaskID = c.id;
        auto cell = kit.show(WallAchievementCell::create(&record));
        EXPECT_EQ(stars(*cell), c.lit) << c.id;
        EXPECT_EQ(shown(cell->widgets(), "lab_level"), !c.level.empty()) << c.id;
        if (!c.level.empty()) {
            EXPECT_EQ(textOf(cell->widgets(), "lab_level"), c.level) << c.id;
        }
        cell->removeFromParent();
    }
}

TEST_F(WallScreen, CumulativeKindsCountTheLowerLevelsGoals) {
    // 66192: type 159 at level 3; 66102: type 150 at level 3.
    const std::map<int64_t, int64_t> goals{{66190, 10}, {66191, 20}, {66100, 10}, {66101, 20}};
    auto goalOf = [&](int64_t id) -> std::optional<int64_t> {
        auto it = goals.find(id);
        return it == goals.end() ? std::nullopt : std::optional<int64_t>(it->second);
    };
    struct Case {
        int64_t id, finish, goal;
        WallAchievementCell::Progress shown;
    };
    // For 66192 the goals of 66190 and 66191, 10 and 20, are added to both sides: 5 + 30 = 35
    // finished out of 50 + 30 = 80. 66102 has lower levels in the map as well, yet stays at 5 of
    // 50 because its kind does not add up.
    const Case cases[] = {
        {66192, 5, 50, {35, 80}},
        {66190, 5, 50, {5, 50}},  // level 1: nothing below
        {66102, 5, 50, {5, 50}},  // not cumulative
    };
    for (const auto& c : cases)
        EXPECT_EQ(WallAchievementCell::progressOf(c.id, c.finish, c.goal, goalOf), c.shown) << c.id;
    // With the table's own goals (100 and 500 below level 3).
    EXPECT_EQ(WallAchievementCell::tableGoal(66191), 500);
    // The same sum over the table: 5 + 100 + 500 = 605 of 1000 + 100 + 500 = 1600.
    EXPECT_EQ(WallAchievementCell::progressOf(66192, 5, 1000, WallAchievementCell::tableGoal),
              (WallAchievementCell::Progress{605, 1600}));
}

TEST_F(WallScreen, TheAchievementCellShowsProgressRewardAndClaim) {
    struct Case {
        Record record;
        std::string progress;
        bool bar, claim;
    };
    // The text and bar follow the numbers, while the claim button follows the status: 66103 stands
    // at 50 of 50 with status 0, so it reads done and has no bar, but offers nothing to claim.
    // 66192 shows its cumulative progress here too.
    const Case cases[] = {
        {achievement(66102, 0, 5, 50), "5/50", true, false},
        {achievement(66192, 0, 5, 1000), "605/1600", true, false},
        // Reached but not yet claimable: done all the same.
        {achievement(66103, 0, 50, 50), varo::i18nText("task_finish"), false, false},
        {achievement(66104, 1, 50, 50), varo::i18nText("task_finish"), false, true},
    };
    for (const auto& c : cases) {
        empireList(Record::array({c.record}));
        auto wall = openWall(Wall::Wl_personage_achievement);
        placeAll(*wall, 1, 0);
        ASSERT_EQ(wall->achievementCells().size(), 1u);
        auto& cell = *wall->achievementCells().front();
        const int64_t id = c.record["TaskID"].get<int64_t>();
        EXPECT_EQ(textOf(cell.widgets(), "lab_progress"), c.progress) << id;
        EXPECT_EQ(shown(cell.widgets(), "img_progress"), c.bar) << id;
        EXPECT_EQ(shown(cell.widgets(), "btn_get"), c.claim) << id;
        EXPECT_EQ(textOf(cell.widgets(), "lab_name"), varo::DescriptionLT::GetName(id)) << id;
        // Forgets what opening the wall sent, so the count below is that of claim() alone. Calling
        // claim() on a cell without the button must send nothing.
        sink.actions.clear();
        cell.claim();
        EXPECT_EQ(sink.actions.size(), c.claim ? 1u : 0u) << id;
        // Taken down before the next case hands over its list, which would otherwise reach this
        // wall as well.
        wall->removeFromParent();
    }
}

TEST_F(WallScreen, AchievementsComeOnePerTickClaimableFirst) {
    // Sent with the unfinished 66103 in front, so the order checked below comes from the wall and
    // not from the message. 60103 has no task type and must not get a cell: four records, three
    // cells.
    empireList(Record::array({achievement(66103, 0, 1, 5),
                              achievement(66101, 1, 5, 5),
                              achievement(66102, 1, 5, 5),
                              {{"TaskID", 60103}, {"status", 0}}}));
    auto wall = openWall(Wall::Wl_personage_achievement);
    EXPECT_EQ(wall->title(), varo::i18nText("more_help_wall"));
    // Opening builds the list but places nothing yet; cells come from the timer only.
    EXPECT_EQ(wall->achievementCells().size(), 0u);
    kit.advance(WallController::kCellInterval);
    kit.advance(WallController::kCellInterval);
    // Two intervals may have placed one or two cells, depending on how the first tick falls; the
    // test asks only that some came and not all.
    EXPECT_GE(wall->achievementCells().size(), 1u);
    EXPECT_LT(wall->achievementCells().size(), 3u);
    placeAll(*wall, 3, 0);
    std::vector<int64_t> ids;
    for (const auto& cell : wall->achievementCells()) ids.push_back(cell->taskID());
    // The two claimable ones lead, in the order of their ids, and the one under way follows.
    EXPECT_EQ(ids, (std::vector<int64_t>{66101, 66102, 66103}));
    EXPECT_EQ(wall->achievementList()->getItems().size(), 3u);
    // The medal tab was never shown: its list is not built.
    EXPECT_FALSE(wall->medalsBuilt());
}

TEST_F(WallScreen, SevenMedalsFillThreeRowsOfThreeThreeAndOne) {
    Record medals = Record::array();
    // 950 and 951 are unlocked and the five after them locked; locked medals take a place in the
    // grid like the others.
    for (int64_t id = 950; id <= 956; ++id) medals.push_back(medal(id, 1, id > 951, false));
    medalList(medals);
    auto wall = openWall(Wall::Wl_Hero_medal);
    EXPECT_EQ(wall->shownTab(), 2);
    EXPECT_FALSE(wall->achievementsBuilt());
    // Rows are rounded up: seven cells in threes need three rows. The count and the grid's height
    // are known at once, before the timer has placed the cells.
    EXPECT_EQ(wall->medalRows(), 3u);
    EXPECT_EQ(wall->medalGrid()->getContentSize().height, 3 * WallController::kRowHeight);
    placeAll(*wall, 0, 7);
    std::map<float, int> perRow;
    // Cells lower in the grid have a smaller y. With the sign turned, the map's ascending order
    // runs from the top row down, so the short row must come last.
    for (const auto& cell : wall->medalCells()) ++perRow[-cell->getPositionY()];
    std::vector<int> rows;
    for (const auto& [y, n] : perRow) rows.push_back(n);
    EXPECT_EQ(rows, (std::vector<int>{3, 3, 1}));
    EXPECT_EQ(wall->medalCells()[1]->getPositionX() - wall->medalCells()[0]->getPositionX(),
              WallController::kCellSpacing);
    // Choosing the achievement tab builds its list then.
    wall->showTab(1);
    EXPECT_TRUE(wall->achievementsBuilt());
    // The medal list is hidden by the switch and not thrown away.
    EXPECT_FALSE(wall->medalList()->isVisible());
}

TEST_F(WallScreen, LockedAndUnlockedMedalsLookApart) {
    medalList(Record::array({medal(950, 3, false, true), medal(951, 1, true, false)}));
    auto wall = openWall(Wall::Wl_Hero_medal);
    placeAll(*wall, 0, 2);
    ASSERT_EQ(wall->medalCells().size(), 2u);
    const auto& worn = *wall->medalCells()[0];
    const auto& locked = *wall->medalCells()[1];
    EXPECT_EQ(wall->wornMedal(), 950);
    ASSERT_NE(worn.icon()->imageSprite(), nullptr);
    ASSERT_NE(locked.icon()->imageSprite(), nullptr);
    // Both medals have a picture; the locked one's is drawn grey. The pointers are asserted first
    // because the checks here read through them.
    EXPECT_FALSE(worn.icon()->imageSprite()->isGray());
    EXPECT_TRUE(locked.icon()->imageSprite()->isGray());
    // Level 3 reads X3 on the unlocked medal. The locked one has a level of 1 in its record, but
    // its label stays hidden.
    EXPECT_EQ(textOf(worn.widgets(), "lab_level"), "X3");
    EXPECT_FALSE(shown(locked.widgets(), "lab_level"));
    // The check mark and the glow belong to the worn medal.
    EXPECT_TRUE(shown(worn.widgets(), "img_check"));
    EXPECT_FALSE(shown(locked.widgets(), "img_check"));
    EXPECT_TRUE(shown(worn.widgets(), "img_glow"));
    EXPECT_FALSE(shown(locked.widgets(), "img_glow"));
    // The window's text: the property and its value in per cent (950 at 3: 417, 0.05).
    EXPECT_NE(worn.unlockedText().find(varo::i18nText("wall_medal_attribute")), std::string::npos);
    // The value 0.05 has to appear as 5%, so the text must scale it by 100. The text is printed on
    // failure since only a part of it is compared.
    EXPECT_NE(worn.unlockedText().find("5%"), std::string::npos) << worn.unlockedText();
}

TEST_F(WallScreen, AMedalTapOffersToWearItOrTellsHowToGetIt) {
    medalList(Record::array({medal(950, 3, false, true), medal(951, 1, false, false), medal(952, 1, true, false)}));
    auto wall = openWall(Wall::Wl_Hero_medal);
    placeAll(*wall, 0, 3);
    ASSERT_EQ(wall->medalCells().size(), 3u);
    // Looks for both kinds of window among the running scene's direct children. A kind that is not
    // open stays null, and if two of a kind were open the later child would be taken, which is why
    // each case removes its windows.
    auto windows = [&] {
        std::pair<varo::SimpleTipWindow*, varo::WindowWithALabel*> found{nullptr, nullptr};
        for (const auto& child : running()->getChildren()) {
            if (auto* tip = dynamic_cast<varo::SimpleTipWindow*>(child.get()))
                found.first = tip;
            else if (auto* text = dynamic_cast<varo::WindowWithALabel*>(child.get()))
                found.second = text;
        }
        return found;
    };
    struct Case {
        size_t cell;
        bool tip;
        const char* button;
        size_t sent;
    };
    // The cells come in the order of the list, so indexes 0, 1 and 2 are medals 950, 951 and 952.
    const Case cases[] = {
        {0, true, "Worn", 0},  // worn already: the button does nothing
        {1, true, "Wear", 1},
        {2, false, nullptr, 0},  // locked: how to get it
    };
    for (const auto& c : cases) {
        sink.actions.clear();
        wall->medalCells()[c.cell]->open();
        auto [tip, text] = windows();
        // Held: the sure button closes its window.
        std::vector<std::shared_ptr<plat::Node>> held;
        // Owning pointers keep the windows alive after the sure button has taken them off the
        // scene; without them the removal at the end of the case could touch a destroyed node. A
        // window that is not open is null and is skipped.
        for (auto* w : {static_cast<plat::Node*>(tip), static_cast<plat::Node*>(text)})
            if (w) held.push_back(w->shared_from_this());
        EXPECT_EQ(tip != nullptr, c.tip) << c.cell;
        EXPECT_EQ(text != nullptr, !c.tip) << c.cell;
        if (tip) {
            ASSERT_NE(tip->sureButton(), nullptr);
            EXPECT_EQ(tip->sureButton()->getButtonLabel()->getString(), c.button) << c.cell;
            tip->btnSureCallback();
            // Only requests to wear a medal are counted, so other actions recorded meanwhile do
            // not disturb the result.
            const size_t lights = static_cast<size_t>(
                std::count(sink.actions.begin(), sink.actions.end(), gc::CTS_LIGHT_ACHIEVEMENT_MEDAL));
            EXPECT_EQ(lights, c.sent) << c.cell;
        }
        // Clears the scene of a window that no button closed, such as the text for a locked medal,
        // before the next case looks for its own.
        for (const auto& w : held) w->removeFromParent();
    }
}

TEST_F(WallScreen, ALongMedalNameShrinksToEighteenAtTheSmallest) {
    medalList(Record::array({medal(950, 1, false, false)}));
    auto wall = openWall(Wall::Wl_Hero_medal);
    placeAll(*wall, 0, 1);
    auto& cell = *wall->medalCells().front();
    auto* name = cell.widgets().get<plat::ui::Text>("lab_name");
    ASSERT_NE(name, nullptr);
    // Half an em a letter: 17 letters at 24 are 204 wide, 18 are 216.
    const std::pair<size_t, float> cases[] = {{17, 24}, {18, 22}, {40, 18}};
    for (const auto& [letters, size] : cases) {
        // Put back to 24 for each case, since the adjustment leaves the label at the size it
        // found; the next name would otherwise start from the smaller one.
        name->setFontSize(24);
        name->setString(std::string(letters, 'a'));
        cell.setNameLabelAdjustFontSize();
        EXPECT_EQ(name->getFontSize(), size) << letters;
    }
}

TEST_F(WallScreen, WearingRedrawsTheCellWornBeforeAndTheNewOne) {
    struct Case {
        bool wornBefore;
        size_t redraws;
    };
    // With 950 worn before, its cell loses the mark and that of 951 gains it: two redraws. With
    // none worn only the new cell changes: one.
    for (const auto& c : {Case{true, 2}, Case{false, 1}}) {
        medalList(Record::array({medal(950, 1, false, c.wornBefore), medal(951, 1, false, false)}));
        auto wall = openWall(Wall::Wl_Hero_medal);
        placeAll(*wall, 0, 2);
        medalWorn(951);
        // Each case opens its own wall, so the count starts from nothing and includes no redraw of
        // the case before.
        EXPECT_EQ(wall->redraws(), c.redraws) << c.wornBefore;
        EXPECT_EQ(wall->wornMedal(), 951);
        EXPECT_FALSE(wall->medalCells()[0]->isSelected());
        EXPECT_TRUE(wall->medalCells()[1]->isSelected());
        wall->removeFromParent();
    }
}

TEST_F(WallScreen, PushedAchievementsRedrawInPlaceAndTopLevelsRebuild) {
    // The ids are levels 2, 9 and 10 of one kind, all unfinished, so 66101 stands first until a
    // push changes that.
    empireList(Record::array({achievement(66101, 0, 1, 5), achievement(66108, 0, 1, 5), achievement(66109, 0, 1, 5)}));
    auto wall = openWall(Wall::Wl_personage_achievement);
    placeAll(*wall, 3, 0);
    // Kept to tell a redraw from a rebuild: after a redraw the first cell is this same object,
    // after a rebuild another one.
    const auto first = wall->achievementCells().front();
    // A push that finishes 66108 (level 9): redrawn in place, now first.
    empirePush(Record::array({achievement(66108, 1, 5, 5)}));
    EXPECT_EQ(wall->achievementCells().front(), first);
    // The cells keep their places and take new records, so the object that showed 66101 now shows
    // 66108.
    EXPECT_EQ(first->taskID(), 66108);
    EXPECT_TRUE(shown(first->widgets(), "btn_get"));
    // An empty push changes nothing on screen.
    const size_t redraws = wall->redraws();
    // The record is not one of the wall's, so for the wall the push is empty.
    empirePush(Record::array({{{"TaskID", 60103}, {"status", 0}}}));
    EXPECT_EQ(wall->redraws(), redraws);
    // 66109 is at level 10: the list is built again.
    empirePush(Record::array({achievement(66109, 1, 5, 5)}));
    // A rebuild drops the cells at once and hands the placing back to the timer, so they have to
    // be waited for again.
    EXPECT_TRUE(wall->achievementCells().empty());
    placeAll(*wall, 3, 0);
    EXPECT_NE(wall->achievementCells().front(), first);
    // A new achievement grows the list: it gets its cell.
    empirePush(Record::array({achievement(66110, 0, 0, 5)}));
    placeAll(*wall, 4, 0);
    // The three placed cells stay and the fourth is added for 66110.
    EXPECT_EQ(wall->achievementCells().size(), 4u);
}

TEST_F(WallScreen, CleaningUpStopsTheCellsComing) {
    empireList(Record::array({achievement(66101, 0, 1, 5), achievement(66102, 0, 1, 5)}));
    auto wall = openWall(Wall::Wl_personage_achievement);
    // Stops after the first of two cells, so that one is still to come when the wall is removed.
    placeAll(*wall, 1, 0);
    ASSERT_EQ(wall->achievementCells().size(), 1u);
    wall->removeFromParent();
    kit.advance(1);
    // The wall is off the scene but still held by the test, so its cells can be counted. A timer
    // that outlived the removal would have placed the second one.
    EXPECT_EQ(wall->achievementCells().size(), 1u);
}

}  // namespace

// The badge counts records with status 1, so 8004 at 1 of 4 is not in it.
TEST_F(WallScreen, ThePlayerPagesMedalsEntryCountsTheFinishedAchievementsUntilNoneIsLeft) {
    empireList(Record::array({achievement(8001, 1, 5, 5), achievement(8002, 1, 3, 3), achievement(8003, 1, 1, 1),
                              achievement(8004, 0, 1, 4)}));
    auto page = kit.show(varo::PlayerMainMessageController::create());
    ASSERT_NE(page->medalBadge(), nullptr);
    EXPECT_EQ(kit.textOf(*page->medalBadge()->countLabel()), "3") << "three finished, one under way";
    EXPECT_EQ(page->medalBadge()->getParent(), page->bottomButtons().at(2)) << "on the medals entry";
    // A whole list replaces the one before: 8001 to 8003 are gone with it, and the remaining 8004
    // is unfinished. The page is already open, so the badge has to follow the list without being
    // built again.
    empireList(Record::array({achievement(8004, 0, 2, 4)}));
    EXPECT_EQ(page->medalBadge(), nullptr) << "none finished: no badge";
}

TEST_F(WallScreen, ThePlayerPagesButtonsOpenTheWallOnTheirTabs) {
    auto& screens = varo::ScreenRegistry::global();
    // No medal chosen: no medal button.
    auto plain = kit.show(varo::PlayerMainMessageController::create());
    ASSERT_NE(plain->medalButton(), nullptr);
    // The button exists but is hidden; the page looks for a chosen medal when it is shown, which
    // is why a second page is opened after the list arrives.
    EXPECT_FALSE(plain->medalButton()->isVisible());
    plain->removeFromParent();
    medalList(Record::array({medal(950, 3, false, true), medal(951, 1, true, false)}));
    auto page = kit.show(varo::PlayerMainMessageController::create());
    ASSERT_TRUE(page->medalButton()->isVisible()) << "950 is chosen";
    // The wall opens on the tab of the list kind (1 the achievements, 2 the
    // medals); the kind goes as its number, not its name.
    struct Case {
        const char* button;
        int64_t kind;
        int tab;
    };
    for (const auto& c :
         {Case{"wall_medal", Wall::Wl_personage_achievement, 1}, Case{"btn_medal", Wall::Wl_Hero_medal, 2}}) {
        SCOPED_TRACE(c.button);
        // The record of opened screens is shared by the whole registry, so it is emptied before
        // each click and exactly one entry must follow.
        screens.clearOpened();
        click(c.button);
        ASSERT_EQ(screens.opened().size(), 1u);
        const auto& opened = screens.opened().front();
        EXPECT_EQ(opened.name, "WallController");
        // The key is spelled as the page sends it and has to match on both sides.
        ASSERT_TRUE(opened.args.contains("WTyep"));
        ASSERT_TRUE(opened.args["WTyep"].is_number_integer()) << opened.args.dump();
        EXPECT_EQ(opened.args["WTyep"].get<int64_t>(), c.kind);
        // The wall is made from the very arguments the click passed on, so the test covers the way
        // from button to tab. It is not put on a scene, so the loading steps are called by hand,
        // in order, before the tab is read.
        auto wall = std::dynamic_pointer_cast<WallController>(screens.make(opened.name, opened.args));
        ASSERT_NE(wall, nullptr);
        wall->loadView();
        wall->bindWidget();
        wall->translateWidget();
        wall->viewDidLoad();
        EXPECT_EQ(wall->shownTab(), c.tab);
    }
    screens.clearOpened();
}
