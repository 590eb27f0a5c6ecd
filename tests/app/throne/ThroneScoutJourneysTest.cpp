// Scouting as a player does it from the world map, over loopback to the
// demo account: the guardian (its information first, then scouted), a
// barrack of the throne, another alliance's fortress and turret. Each
// pop-up's scout button, the scouting confirmed, and the list of what the
// server found there; then back on the map with no window left.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/globalcmd.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/throne/ThroneRoads.h"
#include "app/util/I18n.h"
#include "app/views/throne/GuardianViews.h"
#include "platform/engine/Director.h"
#include "platform/ui/Text.h"

namespace {

namespace gc = varo::globalcmd;
using varo::i18nText;

class ThroneScoutJourneys : public testutil::ThroneRoads<testutil::MainSceneJourney> {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    // The world map, its guide closed, then `rest`.
    void walkFromTheWorld(const std::vector<std::vector<Step>>& parts) {
        std::vector<Step> steps = {
            {"the world", widget("img_btn_bg"), "", {"World Guide"}, "WorldIntroducedWindow", {}, ""},
            {"the world guide, closed", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
        };
        for (const auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
        walk(steps);
    }
    // Holds once a scouting request of that kind named the object.
    std::function<bool()> scoutedBy(int action, const std::string& type,
                                    const std::vector<std::pair<std::string, int64_t>>& fields) const {
        return [this, action, type, fields] {
            for (const auto& body : sentBodies(gc::CMD_WORLD_MAP_MODULE, action, type)) {
                bool all = true;
                for (const auto& [name, value] : fields)
                    all = all && plat::field<int64_t>(body, name.c_str(), 0) == value;
                if (all) return true;
            }
            return false;
        };
    }
    // The seconds the guardian's pop-up counts down in its attack phase;
    // 0 without the pop-up or its count.
    static int64_t attackableFor() {
        auto* layer = testutil::firstOf<varo::TempleNpcLayer>(plat::Director::shared().getRunningScene());
        auto* time = layer ? layer->widgets().get<plat::ui::Text>("lab_time") : nullptr;
        if (!time) return 0;
        const std::string shown = time->getString();
        const std::string prefix = i18nText("str_NpcTime", {{"time", ""}});
        if (shown.rfind(prefix, 0) != 0) return 0;
        int h = 0, m = 0, sec = 0;
        if (std::sscanf(shown.c_str() + prefix.size(), "%d:%d:%d", &h, &m, &sec) != 3) return 0;
        return h * 3600 + m * 60 + sec;
    }
    static std::string guards() { return i18nText("starfield_investname", {{"name", i18nText("str_NPCprotect")}}); }
    static std::string troops(int64_t count) { return i18nText("starfield_armynum", {{"num", count}}); }
};

TEST_F(ThroneScoutJourneys, TheGuardiansInformationThenItsGuardsScoutedByItsBlock) {
    const std::vector<Step> guardian = {
        // The demo's guardian is in its attack phase, its bar at 45%.
        {"the guardian's tile",
         throneTile(175, 168),
         "",
         {i18nText("str_NpcTitle"), "45%"},
         "TempleNpcLayer",
         [this] { return attackableFor() > 0; },
         ""},
        // The description window's name and text, shown through the
        // information button over the pop-up.
        {"its information",
         widget("btn_data"),
         "",
         {i18nText("str_NpcName"), i18nText("starfield_datadesc")},
         "WindowNewStyleTip",
         {},
         ""},
        {"the information, closed",
         backKey(),
         "",
         {i18nText("starfield_investigate")},
         "",
         [this] { return windows() == std::vector<std::string>{"TempleNpcLayer"}; },
         ""},
    };
    walkFromTheWorld({guardian, scoutedFromPopUp("btn_invest", "StarFieldTempleArmyInfoLayer", {guards(), troops(8000)},
                                                 scoutedBy(gc::CTS_INVESTIGATE_THRONE_ARMY_INFO,
                                                           "tutorial.ThroneDataPB", {{"otherThroneID", 30160}}))});
}

TEST_F(ThroneScoutJourneys, AFreeBarracksGuardsScoutedFromItsPopUp) {
    const std::vector<Step> barrack = {
        {"the barrack's tile",
         throneTile(180, 170),
         "",
         {i18nText("throne_barrack_west_title"), i18nText("btn_starinvest")},
         "StarFieldTempleBarracksLayer",
         {},
         ""},
    };
    walkFromTheWorld(
        {barrack, scoutedFromPopUp("btn_investigation", "StarFieldTempleArmyInfoLayer", {guards(), troops(8000)},
                                   scoutedBy(gc::CTS_INVESTIGATE_THRONE_ARMY_INFO, "tutorial.ThroneDataPB",
                                             {{"throneID", 30152}}))});
}

TEST_F(ThroneScoutJourneys, AnotherAlliancesFortressShowsItsTwoArmiesAndTheirTroops) {
    const std::vector<Step> fortress = {
        {"Amber Crowns' fortress", throneTile(80, 150), "", {}, "FortressLayer", {}, ""},
    };
    auto scouted = scoutedFromPopUp(
        "btn_scouts", "FortressArmyInfoLayer", {troops(1200), troops(800)},
        scoutedBy(gc::CTS_INVESTIGATE_FORTRESS_ARMY_INFO, "tutorial.FortressDataPB", {{"fortressID", 1002}}));
    // The rows ask for their owner's record; the troop table opens once it
    // is in.
    const auto confirm = scouted[1].until;
    scouted[1].until = [confirm] {
        return confirm() && varo::mgr<varo::OtherMgr>().GetPlayerDataNotRequest(5004) != nullptr;
    };
    const std::vector<Step> details = {
        {"the first army's troops",
         inRowShowing("StarFieldTempleArmyInfoCell", troops(1200), "btn_details"),
         "FortressArmyInfoLayer",
         {i18nText("title_troop_detail"), varo::DescriptionLT::GetName(80001), "1200"},
         "",
         [this] { return windows().size() == 1; },
         ""},
        {"the troops, closed",
         backKey(),
         "FortressArmyInfoLayer",
         {troops(800)},
         "",
         [this] { return windows().empty(); },
         ""},
    };
    scouted.insert(scouted.end() - 1, details.begin(), details.end());
    walkFromTheWorld({fortress, scouted});
}

TEST_F(ThroneScoutJourneys, AnotherAlliancesTurretIsScoutedByItsOwnerAndShowsItsGuards) {
    const std::vector<Step> turret = {
        {"the turret of alliance 900",
         throneTile(115, 86),
         "",
         {i18nText("starfield_investigate")},
         "TurretOtherWindow",
         {},
         ""},
    };
    walkFromTheWorld({turret, scoutedFromPopUp("btn_scouts", "TurretArmyInfoLayer", {guards(), troops(2200)},
                                               scoutedBy(gc::CTS_INVESTIGATE_TURRET_ARMY_INFO, "tutorial.TurretDataPB",
                                                         {{"turretID", 30420}, {"owner", 900}}))});
}

}  // namespace
