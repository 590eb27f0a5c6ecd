// The demo account is one world: where two screens show a figure of one
// thing, they show the same. Over loopback from the main scene, each pair
// of screens is opened by its registered name, as a player reaches it, and
// the figure read on both screens' widgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/config/ltable/TaskLT.h"
#include "app/config/ltable/VIPLT.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/constant/whole/Events.h"
#include "app/constant/whole/Heroes.h"
#include "app/constant/whole/Rankings.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/activity/ServerClock.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/scenes/ScreenHost.h"
#include "app/support/MainSceneJourney.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/ui/TableView.h"

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

void tableTexts(plat::ui::TableView& table, const std::string& path, Texts& out);

// The texts of the shown labels under `node`, each with its path of names.
void shownTexts(const plat::Node& node, const std::string& path, Texts& out) {
    for (const auto& child : node.getChildren()) {
        if (!child->isVisible()) continue;
        const std::string p = path + "/" + child->getName();
        if (auto* l = dynamic_cast<const plat::Label*>(child.get())) out.emplace_back(p, l->getString());
        if (auto* table = dynamic_cast<plat::ui::TableView*>(child.get()))
            tableTexts(*table, p, out);
        else
            shownTexts(*child, p, out);
    }
}

// A table builds only the rows in view: it is scrolled through as a player
// scrolls it, half a view at a time, and each row read once.
void tableTexts(plat::ui::TableView& table, const std::string& path, Texts& out) {
    std::map<size_t, Texts> rows;
    table.jumpToTop();
    const float step = std::max(1.0f, table.getContentSize().height / 2);
    for (size_t moves = 0; moves <= table.numberOfCells() + 1 && rows.size() < table.numberOfCells(); ++moves) {
        for (size_t i = 0; i < table.numberOfCells(); ++i)
            if (auto* cell = table.cellAtIndex(i); cell && !rows.count(i))
                shownTexts(*cell, path + "/" + cell->getName(), rows[i]);
        const plat::Vec2 at = table.getContentOffset();
        table.setContentOffset({at.x, at.y + step});
    }
    table.jumpToTop();
    for (auto& [index, texts] : rows) out.insert(out.end(), texts.begin(), texts.end());
}

// The whole numbers of a text, read as a player reads them: "Troop upkeep:
// 6,390/h" holds 6390, "12/84" holds 12 and 84.
std::vector<int64_t> numbersIn(const std::string& text) {
    std::vector<int64_t> out;
    int64_t n = 0;
    bool inNumber = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            n = (inNumber ? n : 0) * 10 + (c - '0');
            inNumber = true;
        } else if (inNumber && c == ',' && i + 1 < text.size() &&
                   std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            continue;  // a thousands separator
        } else if (inNumber) {
            out.push_back(n);
            inNumber = false;
        }
    }
    if (inNumber) out.push_back(n);
    return out;
}

// A countdown "HH:MM:SS" in seconds.
std::optional<int64_t> secondsIn(const std::string& text) {
    const auto parts = numbersIn(text);
    if (parts.size() < 3 || text.find(':') == std::string::npos) return std::nullopt;
    return parts[parts.size() - 3] * 3600 + parts[parts.size() - 2] * 60 + parts.back();
}

// How a figure is read from the labels that match it.
enum class Read {
    First,      // the first label's number
    Countdown,  // the first label's countdown in seconds
    Sum,        // every label's number together (a list's rows)
    Count,      // how many labels there are (a list's rows)
};

// One figure on one screen: the shown labels whose path holds `widget` and
// whose text starts with `text` (the lines a screen names alone by their
// words), read as `read` says, at their `index`-th whole number. "" as the
// screen: the main scene.
struct Figure {
    const char* screen;
    const char* widget;
    int index = 0;
    Read read = Read::First;
    const char* text = "";
    // Which of the matching labels: a list's row.
    int nth = 0;
};

struct WorldPair {
    const char* what;
    Figure one, other;
    // Countdowns read a moment apart: the later may be lower by that much.
    int64_t slack = 0;
};

const WorldPair kPairs[] = {
    // A march goes out under each commander: the castle's count of them is
    // the overview's number of march slots.
    {"the march slots on the castle and the army overview",
     {"MainBuildViewController", "", 0, Read::First, "March slots:"},
     {"ArmyDetailsControll", "army_details/lab_march", 1}},
    // The march list's rows go by army, the last sent first: the occupying
    // army 3 is the second.
    {"the troops of the occupying march in its hero's window and on the march list",
     {"HeroLocationWindow", "lab_soldier"},
     {"ArmyListController", "lab_armycount", 0, Read::First, "", 1}},
    {"the marches on the army overview and the march list",
     {"ArmyDetailsControll", "army_details/lab_march"},
     {"ArmyListController", "lab_pos", 0, Read::Count}},
    {"the troops' upkeep on the army overview and the castle",
     {"ArmyDetailsControll", "army_details/lab_cost"},
     {"MainBuildViewController", "lab_upkeep"}},
    {"the troops' upkeep on the castle and the farm",
     {"MainBuildViewController", "lab_upkeep"},
     {"FarmViewController", "nongchang/lab_totalhourlyupkeep"}},
    {"the own alliance's members on its hub and its information",
     {"AllianceViewController", "lab_members_value"},
     {"AllianceInfoController", "lab_info_3"}},
    {"the own alliance's power on its hub and its information",
     {"AllianceViewController", "lab_power_value"},
     {"AllianceInfoController", "lab_info_2"}},
    {"the own alliance's members on its hub and its member list",
     {"AllianceViewController", "lab_members_value"},
     {"AllianceMemberController", "AllianceMemInfoCell/lab_power", 0, Read::Count}},
    // The server sums an alliance's power from its members'.
    {"the own alliance's power on its hub and its members' on the member list together",
     {"AllianceViewController", "lab_power_value"},
     {"AllianceMemberController", "AllianceMemInfoCell/lab_power", 0, Read::Sum}},
    {"the player's power in the header and the player's page",
     {"", "main_header/btn_power/lab_power"},
     {"PlayerMainMessageController", "lab_medal_0"}},
    // Each done empire quest's row on the empire quest list has its claim
    // button, "Done".
    {"the empire quests done on the task hub and the empire quest list",
     {"TaskViewController", "lab_unfinish_num", 0, Read::First, "Completed:"},
     {"MainTaskController", "", 0, Read::Count, "Done"}},
    // A daily quest that waits has its start button.
    {"the daily quests that wait on the task hub and the daily list",
     {"TaskViewController", "TaskCell_2611", 0, Read::First, "Unfinished:"},
     {"DaliyTaskController", "", 0, Read::Count, "Start"}},
    {"the running daily quest's countdown on the task hub and the daily list",
     {"TaskViewController", "TaskCell_2611/ren_wu_jie_mian_huadong/panel_loadingbar/bar_task/lab_countdown", 0,
      Read::Countdown},
     {"DaliyTaskController", "bar_running/panel/panel_progressbar/lab_countdown", 0, Read::Countdown},
     30},
    {"the daily list's reset on the task hub and the daily list",
     {"TaskViewController", "TaskCell_2611/ren_wu_jie_mian_huadong/panel_time_info_bg/lab_lasttime", 0,
      Read::Countdown},
     {"DaliyTaskController", "panel_top/lab_last_time", 0, Read::Countdown},
     30},
};

class DemoWorld : public testutil::MainSceneJourney {
protected:
    std::shared_ptr<plat::Node> shown;

    void SetUp() override {
        enterMainScene();
        closeTips();
        varo::ScreenRegistry::global().setHost(
            [this](const varo::ScreenEntry& entry, const std::shared_ptr<plat::Node>& node, const plat::Record& args) {
                shown = node;
                return varo::showRegistered(entry, node, args);
            });
    }

    // The figure as the player reads it, the screen opened for it and closed
    // again; nothing where the screen or the widget is not there.
    // The shown labels of a screen, each with its path; the screen opened
    // for them and closed again. "" as the screen: the main scene.
    std::optional<Texts> textsOf(const std::string& screen) {
        Texts texts;
        if (screen.empty()) {
            shownTexts(mainLayer(), "", texts);
            return texts;
        }
        const varo::ScreenEntry* entry = varo::ScreenRegistry::global().find(screen);
        if (!entry) return std::nullopt;
        shown.reset();
        if (entry->options.beforeOpen) entry->options.beforeOpen(entry->demoArgs());
        if (entry->options.openDelay > 0) settle(entry->options.openDelay);
        if (!varo::ScreenRegistry::global().open(screen, entry->demoArgs())) return std::nullopt;
        // As --open does, past the screen's own requests and its entrance.
        settle(std::max(1.0, entry->options.openDelay));
        if (shown) shownTexts(*shown, "", texts);
        back();
        settle(0.5);
        closeTips();
        return texts;
    }

    std::optional<int64_t> read(const Figure& f) {
        const auto shownNow = textsOf(f.screen);
        if (!shownNow) return std::nullopt;
        const Texts& texts = *shownNow;
        std::optional<int64_t> together;
        int skip = f.nth;
        for (const auto& [path, text] : texts) {
            if (path.find(f.widget) == std::string::npos || text.rfind(f.text, 0) != 0) continue;
            if (f.read != Read::Count && skip-- > 0) continue;
            if (f.read == Read::Countdown) return secondsIn(text);
            if (f.read == Read::Count) {
                together = together.value_or(0) + 1;
                continue;
            }
            const auto numbers = numbersIn(text);
            if (numbers.size() <= size_t(f.index)) continue;
            if (f.read == Read::First) return numbers[size_t(f.index)];
            together = together.value_or(0) + numbers[size_t(f.index)];
        }
        return together;
    }
};

TEST(DemoWorldReading, ReadsFiguresAsAPlayerDoes) {
    EXPECT_EQ(numbersIn("Troop upkeep: 6,390/h"), (std::vector<int64_t>{6390}));
    EXPECT_EQ(numbersIn("12/84"), (std::vector<int64_t>{12, 84}));
    EXPECT_EQ(numbersIn("Troops: 1, 2"), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(secondsIn("Resets in 03:59:16"), 3 * 3600 + 59 * 60 + 16);
    EXPECT_EQ(secondsIn("12/84"), std::nullopt);
}

// Every title the demo's title lists hand out is a row of the title table:
// a title the table lacks shows its holder under no title at all.
TEST(DemoWorldData, TheTitleListsGiveTheTablesTitles) {
    std::set<int64_t> titles;
    for (const auto& row : varo::PlayerLT::getThroneTitleList())
        if (auto id = row.integer("TitleID")) titles.insert(*id);
    ASSERT_FALSE(titles.empty());
    const plat::Record scenario = startofplay::demoAccount();
    size_t given = 0;
    for (const auto& rule : scenario["rules"])
        for (const auto& sent : rule.value("send", plat::Record::array())) {
            if (sent.value("action", std::string()) != "STC_REQUEST_THRONE_WAR_TITLE_LIST_BACK") continue;
            const plat::Record list = sent["record"]["titleData"].value("titleList", plat::Record::array());
            for (const auto& pair : list) {
                if (!pair["value"].is_number()) continue;  // an echo of the request
                ++given;
                EXPECT_TRUE(titles.count(pair["value"].get<int64_t>()))
                    << "player " << pair["key"].dump() << " holds title " << pair["value"].dump();
            }
        }
    EXPECT_GT(given, 0u);
}

// Every object of the record, however deep, in the order it is written.
void forEachObject(const plat::Record& record, const std::function<void(const plat::Record&)>& visit) {
    if (record.is_object()) {
        visit(record);
        for (const auto& [key, value] : record.items()) forEachObject(value, visit);
    } else if (record.is_array()) {
        for (const auto& item : record) forEachObject(item, visit);
    }
}

// A player's power is one figure: the power ranking gives each player the
// power of the player's own record (the city's card, the profile).
TEST(DemoWorldData, ThePowerRankingGivesEachPlayerThePowerOfTheirRecord) {
    const plat::Record scenario = startofplay::demoAccount();
    std::map<int64_t, int64_t> power;
    std::vector<std::pair<int64_t, int64_t>> ranked;  // player, score
    for (const auto& rule : scenario["rules"])
        for (const auto& sent : rule.value("send", plat::Record::array())) {
            const std::string action = sent.value("action", std::string());
            const plat::Record record = sent.value("record", plat::Record::object());
            if (action == "STC_NOTITY_PLAYERDATA")
                for (const auto& p : record.value("listData", plat::Record::array()))
                    // An echo of the request ("$request...") names no one.
                    if (p["playerID"].is_number() && p.value("power", plat::Record()).is_number())
                        power[p["playerID"].get<int64_t>()] = p["power"].get<int64_t>();
            if (action == "STC_REQUEST_RANKING_LIST_BACK" &&
                record.value("rankingType", plat::Record()) == varo::WholeDefine::RankingListType::RL_PowerRank_PID)
                for (const auto& row : record.value("rankingList", plat::Record::array()))
                    if (row["id"].is_number() && row.value("score", plat::Record()).is_number())
                        ranked.emplace_back(row["id"].get<int64_t>(), row["score"].get<int64_t>());
        }
    size_t compared = 0;
    for (const auto& [player, score] : ranked) {
        if (!power.count(player)) continue;
        ++compared;
        EXPECT_EQ(score, power[player]) << "player " << player << "'s power in the ranking";
    }
    EXPECT_GT(compared, 0u);
}

// A resource tile holds its own resource: what is left is of the kind the
// tile's row gives and within its total (a silver mine's pop-up reads
// "Silver left:").
TEST(DemoWorldData, EachResourceTileHoldsItsOwnResource) {
    size_t tiles = 0;
    forEachObject(startofplay::demoAccount(), [&](const plat::Record& o) {
        if (!o.contains("blockID") || !o.contains("lastResource")) return;
        const int64_t block = o["blockID"].get<int64_t>();
        SCOPED_TRACE("tile " + std::to_string(block));
        const auto total = varo::WorldMapLT::GetTotalResource(block);
        ASSERT_TRUE(total && total->size() == 1u);
        ++tiles;
        EXPECT_EQ(o["lastResource"]["key"].get<int64_t>(), total->begin()->first);
        EXPECT_LE(o["lastResource"]["value"].get<double>(), total->begin()->second);
    });
    EXPECT_GT(tiles, 0u);
}

// Mails and chat lines were sent before the server's clock at the start of
// play: none is dated later than the moment the player reads it.
TEST(DemoWorldData, MailsAndChatLinesAreSentBeforeTheServersClock) {
    const plat::Record scenario = startofplay::demoAccount();
    std::optional<int64_t> now;
    forEachObject(scenario, [&](const plat::Record& o) {
        if (o.value("action", std::string()) == "STC_REQUEST_SERVICETIME_BACK")
            now = varo::ServerClock::wallSecondsOf(o["record"]["beginTime"].get<std::string>());
    });
    ASSERT_TRUE(now);
    size_t dated = 0;
    forEachObject(scenario, [&](const plat::Record& o) {
        if (!o.contains("sendTime") || !o["sendTime"].is_string()) return;
        const std::string sent = o["sendTime"].get<std::string>();
        const auto at = varo::ServerClock::wallSecondsOf(sent);
        ASSERT_TRUE(at) << sent;
        ++dated;
        EXPECT_LE(*at, *now) << "sent at " << sent;
    });
    EXPECT_GT(dated, 0u);
}

// Every army the demo player has out is led by a commander of the player's
// own, away with it: the march slots (the commanders) hold every army out,
// and the commanders left at home are the ones a new march can take.
TEST(DemoWorldData, EveryArmyOutIsLedByACommanderAwayWithIt) {
    constexpr int64_t kPlayer = 5001, kCity = 30001, kInMarch = 1, kIdle = 0;
    const plat::Record scenario = startofplay::demoAccount();
    const auto armyOf = [](const plat::Record& info) { return info.value("playerID", int64_t(0)) == kPlayer; };
    std::set<int64_t> out;  // the armies on the kingdom map
    for (const auto& m : scenario["worldMap"].value("marches", plat::Record::array()))
        if (armyOf(m["march"]["armyInfo"])) out.insert(m["march"]["armyInfo"]["armyID"].get<int64_t>());
    // A camp holds its army, a gathered tile the army gathering on it.
    const auto at = [](const plat::Record& r, const char* key) {
        return r.is_object() && r.contains(key) ? r[key] : plat::Record();
    };
    for (const auto& b : scenario["worldMap"].value("blocks", plat::Record::array()))
        for (const plat::Record& info : {at(b, "armyInfo"), at(at(b, "gatherData"), "armyInfo")})
            if (info.is_object() && armyOf(info)) out.insert(info["armyID"].get<int64_t>());
    std::map<int64_t, int64_t> leaderOf, stateOf;
    std::set<int64_t> commanders;
    for (const auto& rule : scenario["rules"]) {
        const plat::Record when = rule.value("when", plat::Record::object());
        for (const auto& sent : rule.value("send", plat::Record::array())) {
            const std::string action = sent.value("action", std::string());
            const plat::Record record = sent.value("record", plat::Record::object());
            if (action == "STC_REQUEST_ARMYLIST_BACK")
                for (const auto& a : record.value("armyList", plat::Record::array()))
                    leaderOf[a["armyID"].get<int64_t>()] = a["heroID"]["ObjectID"].get<int64_t>();
            // The account's own libraries: the newcomer's role has a city of its own.
            if (action != "STC_REQUEST_ITEM_STORE_HOUSE_BACK" || when.contains("target")) continue;
            for (const auto& item : record.value("item", plat::Record::array())) {
                if (item.contains("heroData"))
                    stateOf[item["objectid"]["ObjectID"].get<int64_t>()] =
                        item["heroData"]["baseProperty"].value("state", int64_t(0));
                if (!item.contains("cityData") || item["objectid"]["ObjectID"] != kCity) continue;
                for (const auto& post : item["cityData"]["cityPosition"]["positionList"])
                    if (post["position"] == varo::WholeDefine::City_Position::Commander)
                        for (const auto& hero : post["heroID"]) commanders.insert(hero["ObjectID"].get<int64_t>());
            }
        }
    }
    ASSERT_FALSE(out.empty());
    ASSERT_FALSE(commanders.empty());
    std::set<int64_t> leaders;
    for (const auto& [army, hero] : leaderOf) {
        SCOPED_TRACE("army " + std::to_string(army) + " led by " + std::to_string(hero));
        EXPECT_TRUE(leaders.insert(hero).second) << "a hero leads one army";
        EXPECT_TRUE(commanders.count(hero)) << "a march goes out under a commander";
        EXPECT_EQ(stateOf.count(hero) ? stateOf[hero] : -1, kInMarch) << "the player's own hero, away with it";
    }
    for (int64_t army : out) EXPECT_TRUE(leaderOf.count(army)) << "army " << army << " on the map has no leader";
    EXPECT_LE(out.size(), commanders.size()) << "more armies out than march slots";
    size_t home = 0;
    for (int64_t hero : commanders) home += stateOf.count(hero) && stateOf[hero] == kIdle;
    EXPECT_EQ(home + leaders.size(), commanders.size());
    EXPECT_GE(home, 1u) << "a new march can go";
}

TEST_F(DemoWorld, TwoScreensShowOneFigureOfOneThing) {
    for (const WorldPair& p : kPairs) {
        const auto one = read(p.one), other = read(p.other);
        ASSERT_TRUE(one && other) << p.what << ": " << (one ? p.other.screen : p.one.screen) << " shows no "
                                  << (one ? p.other.widget : p.one.widget);
        EXPECT_LE(*one - *other, p.slack) << p.what;
        EXPECT_GE(*one, *other) << p.what;
    }
}

// The marches the overview lists and the commanders the march set-up offers
// fit in the march slots that the overview and the castle count.
TEST_F(DemoWorld, TheMarchesAndTheCommandersAtHomeFitTheSlots) {
    const auto marches = read({"ArmyDetailsControll", "army_details/lab_march", 0});
    const auto slots = read({"ArmyDetailsControll", "army_details/lab_march", 1});
    const auto castle = read({"MainBuildViewController", "", 0, Read::First, "March slots:"});
    const auto home = read({"MarchController", "lab_hero_level", 0, Read::Count});
    ASSERT_TRUE(marches && slots && castle && home);
    EXPECT_EQ(*slots, *castle);
    EXPECT_GE(*marches, 1) << "the demo's marches are listed";
    EXPECT_GE(*home, 1) << "a commander is at home for a new march";
    EXPECT_LE(*marches + *home, *slots);
}

// A bar that reads "done/goal" stands short of its goal while the level or
// the goal it counts toward is not reached: the demo's figures fit the
// tables' thresholds.
TEST_F(DemoWorld, BarsStandShortOfTheirGoals) {
    const struct {
        const char* what;
        Figure done, goal;
    } kBars[] = {
        {"the VIP points toward the next level (VIP 3 of the demo)",
         {"VIPControllerNew", "lab_VIP_experience", 0},
         {"VIPControllerNew", "lab_VIP_experience", 1}},
    };
    for (const auto& b : kBars) {
        const auto done = read(b.done), goal = read(b.goal);
        ASSERT_TRUE(done && goal) << b.what;
        EXPECT_LT(*done, *goal) << b.what;
    }
}

// A building screen the demo opens shows a building of the demo city: each
// hospital heals within its capacity ("Wounded: 30/0" was the armoured
// base's hospital with no armoured base), each production home produces.
TEST_F(DemoWorld, TheBuildingScreensShowBuildingsOfTheCity) {
    // "200/2k": the figures with their units.
    const auto figures = [](const std::string& text) {
        std::vector<double> out;
        for (size_t i = 0; i < text.size();) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
                ++i;
                continue;
            }
            size_t used = 0;
            double v = std::stod(text.substr(i), &used);
            i += used;
            if (i < text.size() && (text[i] == 'k' || text[i] == 'K')) v *= 1e3, ++i;
            if (i < text.size() && (text[i] == 'm' || text[i] == 'M')) v *= 1e6, ++i;
            out.push_back(v);
        }
        return out;
    };
    for (const char* hospital : {"ArmyTreatController", "ArmorTreatController", "PlaneTreatController"}) {
        const auto texts = textsOf(hospital);
        ASSERT_TRUE(texts) << hospital;
        std::vector<double> title;
        for (const auto& [path, text] : *texts)
            if (path.find("lab_title") != std::string::npos) title = figures(text);
        ASSERT_EQ(title.size(), 2u) << hospital;
        EXPECT_GT(title[1], 0) << hospital;
        EXPECT_LE(title[0], title[1]) << hospital << ": the wounded within the capacity";
    }
    for (const char* home : {"SilverHomeViewController", "MineHomeViewController"}) {
        const auto output = read({home, "lab_hourlyincome"});
        ASSERT_TRUE(output) << home;
        EXPECT_GT(*output, 0) << home;
    }
}

// A turret's pop-up names the Legion that holds it, the player's own and
// another's alike.
TEST_F(DemoWorld, TheTurretPopUpsNameTheirLegion) {
    for (const char* popup : {"TurretWindow", "TurretOtherWindow"}) {
        const auto texts = textsOf(popup);
        ASSERT_TRUE(texts) << popup;
        std::string legion;
        for (const auto& [path, text] : *texts)
            if (path.find("lab_alliance") != std::string::npos) legion = text;
        EXPECT_NE(legion.find(':'), std::string::npos) << popup;
        EXPECT_GT(legion.size(), legion.find(':') + 2) << popup << ": \"" << legion << "\"";
    }
}

// A mail written to players met before names them, not their ids.
TEST_F(DemoWorld, AMailsReceiversAreNamed) {
    const auto texts = textsOf("MailSendController");
    ASSERT_TRUE(texts);
    std::string receivers;
    for (const auto& [path, text] : *texts)
        if (path.find("lab_receive") != std::string::npos) receivers = text;
    EXPECT_NE(receivers.find("Brannoc"), std::string::npos) << receivers;
    EXPECT_NE(receivers.find("Isolde"), std::string::npos) << receivers;
    EXPECT_EQ(receivers.find_first_of("0123456789"), std::string::npos) << receivers;
}

// The login bonus the server gives is the one the table holds: a day of
// rewards for every day of the table, none left blank.
TEST_F(DemoWorld, TheLoginBonusGivesEveryDayOfTheTable) {
    constexpr int64_t kBonus = varo::WholeDefine::DailyLoginCate::DailyLogin_Bonus;
    auto& player = varo::mgr<varo::PlayerMgr>();
    ASSERT_TRUE(settleUntil([&] { return player.IsDailyLoginDataBack(); }));
    const auto& given = player.GetDailyLoginData(kBonus).dailyRewardList;
    const int64_t days = varo::VIPLT::GetVIPLoginMaxDay(kBonus);
    ASSERT_GT(days, 0);
    ASSERT_EQ(int64_t(given.size()), days);
    for (int64_t day = 1; day <= days; ++day) {
        const auto table = varo::VIPLT::GetVIPReward(day, kBonus);
        ASSERT_TRUE(table) << "day " << day;
        std::map<int64_t, double> shown;
        for (const auto& r : given[size_t(day - 1)]) shown[r.key] += double(r.value);
        EXPECT_EQ(shown, *table) << "day " << day;
    }
}

// The limit challenge's tasks and the honour wall's achievements aim at
// what their names say: the server's goal of each is the table's ("Own Lv.1
// Barracks ×2" counts to 2), and the progress of one not done stands
// below it.
TEST_F(DemoWorld, TheTasksGoalsAreTheTablesGoals) {
    auto& tasks = varo::mgr<varo::TaskMgr>();
    tasks.reqLimitTaskData();
    ASSERT_TRUE(settleUntil([&] { return !tasks.isLimitTaskDataBack().taskList.empty(); }));
    ASSERT_FALSE(tasks.GetWallAchievement().empty());
    const struct {
        const char* what;
        std::vector<varo::TaskCmd::GameTask> list;
        std::function<std::optional<varo::TaskLT::Goal>(int64_t)> goalOf;
    } kLists[] = {
        {"the limit challenge", tasks.isLimitTaskDataBack().taskList, varo::TaskLT::GetLimitChallengedTaskTarget},
        {"the honour wall", tasks.GetWallAchievement(), varo::TaskLT::GetAchievementReachedCond},
    };
    for (const auto& l : kLists)
        for (const auto& task : l.list) {
            SCOPED_TRACE(std::string(l.what) + " " + std::to_string(task.TaskID));
            const auto goal = l.goalOf(task.TaskID);
            ASSERT_TRUE(goal && goal->size() == 4 && task.target);
            EXPECT_EQ(std::to_string(task.target->targetID), (*goal)[1]);
            EXPECT_EQ(std::to_string(task.target->targetOtherID), (*goal)[2]);
            EXPECT_EQ(std::to_string(task.target->targetNum), (*goal)[3]);
            if (task.status == 0) {
                EXPECT_LT(task.target->targetFinishNum, task.target->targetNum);
            }
        }
}

// A research or a quest that runs ends after the client's clock: its
// countdown is above nothing and within its length.
TEST_F(DemoWorld, RunningTimesEndInTheFuture) {
    const struct {
        const char* what;
        Figure left;
        int64_t length;
    } kRunning[] = {
        {"the research of Advanced Training Speed (timer 7301 of two hours)",
         {"TechController", "panel_bottom/lab_time", 0, Read::Countdown},
         7200},
        {"the running daily quest (timer 7401 of an hour)",
         {"DaliyTaskController", "bar_running/panel/panel_progressbar/lab_countdown", 0, Read::Countdown},
         3600},
    };
    for (const auto& r : kRunning) {
        const auto left = read(r.left);
        ASSERT_TRUE(left) << r.what;
        EXPECT_GT(*left, 0) << r.what;
        EXPECT_LE(*left, r.length) << r.what;
    }
}

}  // namespace
