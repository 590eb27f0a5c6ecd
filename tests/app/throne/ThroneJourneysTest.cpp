// The throne war as a player reaches it, over loopback to the demo account:
// the world map, a barrack of the throne (30152, free while its war runs)
// and its pop-up, the garrison screen, its scouting confirmed and the
// guards filling the garrison, and back on the map with no window left. As
// the king (the demo's crowning, which the throne's pop-up sets off): a
// title conferred on 5003 from his city's pop-up, the bomb aimed at a tile
// past the map, at a good one and at the throne itself, an army moved on
// the mini map, and the king's mail that leaves one less.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/globalcmd.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/support/MainSceneJourney.h"
#include "app/throne/ThroneRoads.h"
#include "app/util/I18n.h"
#include "app/views/worldmap/MapLayer.h"
#include "platform/ui/EditBox.h"

namespace {

// The journeys tap through the main scene as lists of steps that walk() plays in order. A test
// only builds its list first, so whatever a step needs from the screen is looked up by a function
// when the step's turn comes. The scenario is chosen by crowned(), which the king's fixture below
// overrides.
class ThroneJourneys : public testutil::ThroneRoads<testutil::MainSceneJourney> {
protected:
    void SetUp() override {
        auto scenario = startofplay::demoAccount();
        // The flag has to be in the scenario before enterMainScene takes it.
        if (crowned()) scenario["state"]["throneKing"] = true;
        enterMainScene(true, scenario);
        closeTips();
    }
    // SetUp calls this after the object is fully built, so a derived fixture's answer counts.
    virtual bool crowned() const { return false; }
    // The box of that name given the text, as a player types it, then the
    // button to tap.
    std::function<plat::Node*()> typed(const std::vector<std::pair<std::string, std::string>>& boxes,
                                       const std::string& button) {
        // Everything is captured by value, since the step runs long after typed() has returned.
        // The boxes are looked up at that time too; if one is not there, the function gives null
        // and no button.
        return [this, boxes, tap = widget(button)]() -> plat::Node* {
            for (const auto& [name, text] : boxes) {
                auto* box = dynamic_cast<plat::ui::EditBox*>(widget(name)());
                if (!box) return nullptr;
                // Emptied first, so the text replaces what an earlier step left instead of joining
                // it: 120 typed after 351 must not read 351120. It also makes a second call give
                // the same result as the first.
                box->setText("");
                box->beginEditing();
                kit.keyboard().type(text);
                kit.keyboard().dismiss();
            }
            return tap();
        };
    }
};

TEST_F(ThroneJourneys, ABarracksGarrisonScoutedFromItsPopUpAndBackOnTheMap) {
    // what, tap, screen on top, texts shown, window, until, missing
    std::vector<Step> steps = {
        {"the world", widget("img_btn_bg"), "", {"World Guide"}, "WorldIntroducedWindow", {}, ""},
        {"the world guide, closed", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
    };
    // The road from the map to the garrison and back is shared through ThroneRoads. The steps
    // before it only get past the world guide that opens on the first visit.
    const auto garrison = barracksGarrisonScouted();
    steps.insert(steps.end(), garrison.begin(), garrison.end());
    walk(steps);
}

// The same journeys with the throneKing flag set in the scenario. The player is not king from the
// start: the crown comes with the throne's pop-up, so the tests here begin with
// toTheCrownedThrone().
class ThroneKingJourneys : public ThroneJourneys {
protected:
    bool crowned() const override { return true; }
    // The walk to the throne's pop-up, which crowns the player.
    std::vector<Step> toTheCrownedThrone() {
        using varo::i18nText;
        // The (3) on the mail button is the number of king's mails left, and it also shows that
        // the crown has arrived before the next step begins.
        return {
            {"the world", widget("img_btn_bg"), "", {"World Guide"}, "WorldIntroducedWindow", {}, ""},
            {"the world guide, closed", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
            {"the throne's tile, and the crown",
             throneTile(175, 175),
             "",
             {i18nText("btn_starmail") + " (3)"},
             "StarFieldTempleBarracksLayer",
             {},
             ""},
        };
    }
    // Counts the bomb requests received since the start, not since the last call, so tests compare
    // it with a count taken earlier.
    size_t launches() const {
        return receivedFor(varo::globalcmd::CMD_THRONE_WAR_PLAYER_MODULE, varo::globalcmd::CTS_THRONE_NWEPONE).size();
    }
};

TEST_F(ThroneKingJourneys, ATitleConferredOnAPlayerFromHisCityAndBackOnTheMap) {
    using varo::i18nText;
    auto steps = toTheCrownedThrone();
    // Read from the description table, so the steps find the row by the same text the list shows
    // for title 901.
    const std::string title = varo::DescriptionLT::GetName(901);
    // The throne's pop-up has done its work by crowning the player and is closed first, so the
    // city can be tapped on the map. The title list stays open after the conferring, now with
    // Isolde's name in it, and is left by its own return button.
    const std::vector<Step> rest = {
        {"the pop-up, closed", widget("btn_close"), "", {}, "", [this] { return windows().empty(); }, ""},
        {"Isolde's city", mapTile(96, 105), "", {i18nText("appointment_str")}, "OtherCityInfoLayer", {}, ""},
        {"appoint",
         widget("btn_appoint"),
         "TitleListController",
         {title},
         "",
         [this] { return windows().empty(); },
         ""},
        {"the first vacant title of level 2",
         inRowShowing("TitleDataCell", title, "btn_details"),
         "TitleListController",
         {"Isolde"},
         "",
         {},
         ""},
        {"back on the map", titleBar("btn_return"), "", {}, "", [this] { return windows().empty(); }, ""},
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    walk(steps);
}

TEST_F(ThroneKingJourneys, TheBombAimedPastTheMapAtATileAndAtTheThrone) {
    using varo::i18nText;
    auto steps = toTheCrownedThrone();
    // Taken before any step runs. The refused 351 must leave this count as it is, and the two
    // launches that follow make it one and two more.
    const size_t before = launches();
    const auto maps = [this] {
        return receivedFor(varo::globalcmd::CMD_WORLD_MAP_MODULE, varo::globalcmd::CTS_REQUEST_MAPDATA).size();
    };
    // One step's tap writes this count and its condition reads it. Both are separate functions
    // copied into the step, so they share it through a pointer. It cannot be taken up here,
    // because walking the map asks for map data as well.
    auto mapsBefore = std::make_shared<size_t>(0);
    // The box check stops 351 before a request is sent. The throne's own tile passes that check:
    // its request does go out, which is why the count rises to two more, and the refusal comes
    // back as error 3711.
    const std::vector<Step> rest = {
        {"the bomb", widget("btn_arms"), "", {i18nText("launcher_bomb_str")}, "LauncherBombWindow", {}, ""},
        {"351 for x",
         typed({{"edit_x", "351"}, {"edit_y", "0"}}, "btn_launcher"),
         "",
         {i18nText("content_input_limit")},
         "LauncherBombWindow",
         [this, before] { return launches() == before; },
         ""},
        {"120, 95",
         [mapsBefore, maps, tap = typed({{"edit_x", "120"}, {"edit_y", "95"}}, "btn_launcher")]() -> plat::Node* {
             *mapsBefore = maps();
             // The count is taken first and the bomb sent after, so only map requests that follow
             // the tap satisfy the condition.
             return tap();
         },
         "",
         {i18nText("launcher_bomb_success")},
         "",
         [this, before, maps, mapsBefore] { return launches() == before + 1 && maps() > *mapsBefore; },
         ""},
        {"the tip, closed", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
        {"the throne again", throneTile(175, 175), "", {}, "StarFieldTempleBarracksLayer", {}, ""},
        {"the bomb again", widget("btn_arms"), "", {}, "LauncherBombWindow", {}, ""},
        {"the throne's own tile",
         typed({{"edit_x", "175"}, {"edit_y", "175"}}, "btn_launcher"),
         "",
         {i18nText("tip_errdefine_3711")},
         "",
         [this, before] { return launches() == before + 2; },
         ""},
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    walk(steps);
}

TEST_F(ThroneKingJourneys, AnArmyMovedOnTheMiniMapFromTheThroneToABarrack) {
    using varo::i18nText;
    auto steps = toTheCrownedThrone();
    // Compared with exactly 1 below: the whole walk may send a single move.
    const auto moves = [this] {
        return receivedFor(varo::globalcmd::CMD_WORLD_MAP_MODULE, varo::globalcmd::CTS_MOVE_TO_OTHER_THRONE).size();
    };
    // Attacking the barrack opens the mini map because the king already has an army on the throne.
    // That army is picked with btn_march, then its target with btn_upper, and only the second tap
    // sends the move.
    const std::vector<Step> rest = {
        {"the pop-up, closed", widget("btn_close"), "", {}, "", [this] { return windows().empty(); }, ""},
        {"barrack 30152",
         throneTile(180, 170),
         "",
         {i18nText("btn_starAttack")},
         "StarFieldTempleBarracksLayer",
         {},
         ""},
        {"attack: the armies already there",
         widget("btn_attack"),
         "StarFieldTempleMiniMap",
         {i18nText("throne_occupand")},
         "",
         [this] { return windows().empty(); },
         ""},
        {"the army on the throne", widget("btn_march"), "StarFieldTempleMiniMap", {}, "", {}, ""},
        {"to barrack 30152",
         widget("btn_upper"),
         "",
         {},
         "",
         [this, moves] { return moves() == 1 && windows().empty(); },
         ""},
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    walk(steps);
}

TEST_F(ThroneKingJourneys, TheKingsMailToEveryPlayerLeavesOneLess) {
    using varo::i18nText;
    auto steps = toTheCrownedThrone();
    // The pop-up is opened a second time to read the button anew: it showed (3) on the way here
    // and must show (2) after one mail.
    const std::vector<Step> rest = {
        {"the king's mail",
         widget("btn_mail"),
         "MailSendController",
         {i18nText("all_player_str")},
         "",
         [this] { return windows().empty(); },
         ""},
        {"written and sent",
         typed({{"edit_title", "Hear me"}, {"edit_content", "The crown stands"}}, "btn_send"),
         "",
         {i18nText("mail_send_success")},
         "",
         {},
         ""},
        {"the tip, closed", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
        {"the throne again",
         throneTile(175, 175),
         "",
         {i18nText("btn_starmail") + " (2)"},
         "StarFieldTempleBarracksLayer",
         {},
         ""},
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    walk(steps);
}

}  // namespace
