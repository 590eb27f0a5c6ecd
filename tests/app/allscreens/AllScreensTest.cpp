// Every registered scene, screen, window and overlay, opened headless through
// its own registration as `client --open NAME` opens it (with its sample
// arguments), in each of the four played languages: none may crash, log an
// error or leave the picture unchanged, show a text the player should never
// read, let a label's text run off the screen, out of its box or over another
// label, let a widget run off the screen or out of its row or window, lay
// one frame partly on another or one plain-framed button on another, draw a small picture scaled
// whole where it should be stretched, show the "?" stand-in for a named
// object or two objects in one picture, or, as a full screen, let the main
// layer's bars be seen through it.
// A screen may declare a known exception with its reason in kKnownFaults
// below; the check lists those instead of failing on them.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "TreePaths.h"
#include "app/ModuleMgr.h"
#include "app/allscreens/ContentChecks.h"
#include "app/allscreens/ScreenChecks.h"
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/constant/global.h"
#include "app/controllers/AppScenes.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/overlays/CloudLayer.h"
#include "app/kit/overlays/LoadingIndicatorLayer.h"
#include "app/kit/screen/BackKey.h"
#include "app/launcher/Launcher.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/ScreenHost.h"
#include "app/support/ArtNames.h"
#include "app/support/ClientSheets.h"
#include "app/support/DemoCipherKey.h"
#include "app/support/NetworkFrames.h"
#include "app/support/StartOfPlayFixture.h"
#include "app/util/I18n.h"
#include "app/util/Localize.h"
#include "app/util/TextCatalogue.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/main/startup/StartupChain.h"
#include "platform/engine/Director.h"
#include "platform/engine/FreeTypeMeasurer.h"
#include "platform/http/HttpClient.h"
#include "platform/net/LNetCenter.h"
#include "platform/render/TextureStore.h"
#include "platform/store/Settings.h"
#include "platform/testkit/ScreenKit.h"
#include "testserver/TestServer.h"
#include "testserver/http/HttpTestServer.h"

using namespace varo;

namespace {

// Known faults of other parts, each to go when its cause is mended: none.
const std::vector<std::string> kKnownLines = {};

// What their flows fill, not their factories: the login flow fills the
// login scene, the update check the launcher scene; the main scene's city
// and world views are not built yet, and the queue panel shows running
// queues, of which the client has none yet.
const std::set<std::string> kFilledLater = {"AllTimeQueueView", "LauncherScene", "LoginScene", "MainScene"};

// The known exceptions, in one list: a screen ("*": every screen that shows
// that widget, a part shared by several), the kind of finding it is let off
// (screenchecks' kinds), the widget the finding names (a part of its path or
// text; empty: any of that kind), why, and the languages it is found in
// ("ru", "ar,ru"; empty: every one). Each goes when its cause is mended: a
// screen's own exception that none of its findings needs fails the run.
struct KnownFault {
    const char* screen;
    const char* check;
    const char* widget;
    const char* reason;
    const char* languages = "";
};
const KnownFault kKnownFaults[] = {
    // Not a fault: the bar's rule puts both badges on the button's corner,
    // the later one on top.
    {"MainBottomLayer", "overlap", "", "the alliance button's count and gift badges share one corner by design"},
    // What the check's own stage makes, or the game's design: a part of other
    // screens opened alone over the city, the city under the main screen.
    {"*", "over-widget", "MainCityLayer/city_scroll",
     "the city scrolls under the main screen's bars and side buttons: its buildings pass under their texts"},
    {"NewStyleTableWithHead", "contrast", "",
     "a part of other screens shown alone over the city: its screens put it on their panel"},
    {"LabelsView", "contrast", "",
     "a part of other screens shown alone over the city: its screens put it on their panel"},
    {"ObjetcItem", "contrast", "",
     "a part of other screens shown alone over the city: its screens put it on their panel"},
    {"ObjetcWideItem", "contrast", "",
     "a part of other screens shown alone over the city: its screens put it on their panel"},
    {"CircleScroll", "contrast", "",
     "a part of other screens shown alone over the city: its screens put it on their panel"},
    {"MovieScene", "blank-button", "MovieLayer",
     "the skip button of the opening film is its art alone (the film's own picture)"},
    // Found by the stricter checks and left for their screens: each names the
    // fault ("stand-in": the placeholder of art the tree does not ship).
    {"MainBottomLayer", "over-widget", "badge/lab_count",
     "the alliance button's gift badge stands over its count badge on the one corner by design"},
    {"MainFortUpgrade", "contrast", "panel_content/lab_name",
     "the level-up burst of light plays over the reward rows for its first 2.5 s, when the check looks", "ar,en"},
    {"BonusController", "small-text", "lab_count_",
     "the login bonus cell's counts in the gold font at half size, as the game draws them"},
    // Not a name: another player's hero hides its level and experience behind
    // question marks, as the game does.
    {"OtherHeroController", "unknown-name", "lab_level", "another player's hero level is never shown: \"??\""},
    {"OtherHeroController", "unknown-name", "lab_countdown",
     "another player's hero experience is never shown: \"????? / ?????\""},
    {"MailInvestigateController", "text", "MailResourceCell",
     "a scouting report of the lowest level hides the silver amount and says it is \"Unknown\" by design", "en"},
    {"NewhandRewardController", "small-text", "NewhandActRewardRowLayer/item_reward_",
     "the newcomer rewards' gold counts at the reward icons' 0.7 scale"},
    // Found by the checks of every list, of keys shown blank, of names made of
    // ids and of the glossary, and left for their screens or the demo's data.
    {"SelectServerWindow", "empty-list", "server_list",
     "the server choice opened alone over the main scene has no server list: the login screen fetches it"},
    {"PlayerReviewController", "glossary", "PlayerReviewCell/lab_content",
     "a player's own words in the demo's reviews, not a text of the game", "en"},
    // Object pictures: tasks of one type and quality are one kind, told apart
    // by their texts.
    {"MainActivityLayer", "shared-picture", "AllianceActivityCell/img_icon",
     "the legion's tasks of one type and quality share their kind's picture; their texts tell them apart"},
    {"WallController", "shared-picture", "WallAchievementCell",
     "the wall's achievements of one type and quality share their kind's picture; their texts tell them apart"},
};

bool inLanguage(const KnownFault& k, std::string_view language) {
    const std::string_view languages = k.languages;
    if (languages.empty()) return true;
    for (size_t at = 0; at < languages.size(); at += 3)
        if (languages.substr(at, 2) == language) return true;
    return false;
}

bool covers(const KnownFault& k, const std::string& screen, const std::string& language,
            const screenchecks::Finding& f) {
    return (screen == k.screen || std::string_view(k.screen) == "*") && f.kind == k.check &&
           f.detail.find(k.widget) != std::string::npos && inLanguage(k, language);
}

bool declared(const std::string& screen, const std::string& language, const screenchecks::Finding& f) {
    return std::any_of(std::begin(kKnownFaults), std::end(kKnownFaults),
                       [&](const KnownFault& k) { return covers(k, screen, language, f); });
}

// The exceptions a screen declares for a language that none of its findings
// there needs: a mended fault whose exception would hide its return.
std::vector<const KnownFault*> unneeded(const std::string& screen, const std::string& language,
                                        const std::vector<screenchecks::Finding>& findings) {
    std::vector<const KnownFault*> out;
    for (const KnownFault& k : kKnownFaults)
        if (screen == k.screen && inLanguage(k, language) &&
            std::none_of(findings.begin(), findings.end(),
                         [&](const screenchecks::Finding& f) { return covers(k, screen, language, f); }))
            out.push_back(&k);
    return out;
}

// A developer's panels: a player build does not open them.
const std::set<std::string> kDeveloperOnly = {"TotalController"};

struct Language {
    const char* code;
    int64_t kind;
};
const Language kLanguages[] = {{"en", LanguageType::ENGLISH},
                               {"ar", LanguageType::ARABIC},
                               {"zh", LanguageType::CHINESE},
                               {"ru", LanguageType::RUSSIAN}};

struct Case {
    Language language;
    std::string name;
};

// How gtest names a case in its messages.
void PrintTo(const Case& c, std::ostream* os) { *os << c.language.code << " " << c.name; }

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Language& language : kLanguages)
        for (const std::string& name : ScreenRegistry::global().names()) cases.push_back({language, name});
    return cases;
}

// The texts' glossary in `language`, read once a process.
const screenchecks::Glossary& glossary(const std::string& language) {
    static const std::string text = [] {
        std::ifstream in(std::string(VARO_SOURCE_DIR) + "/src/app/glossary.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    static std::map<std::string, screenchecks::Glossary> byLanguage;
    auto it = byLanguage.find(language);
    if (it == byLanguage.end()) it = byLanguage.emplace(language, screenchecks::glossaryOf(text, language)).first;
    return it->second;
}

// The English texts of the interface keys and of the objects' names and
// descriptions that the language shown writes otherwise: one of them shown
// whole was taken from the English tables. The language list writes each
// language in its own name ("English").
const std::set<std::string>& englishTexts(const std::string& language) {
    static std::map<std::string, std::set<std::string>> byLanguage;
    if (auto it = byLanguage.find(language); it != byLanguage.end()) return it->second;
    const std::map<std::string, std::pair<const char*, const char*>> tables = {
        {"zh", {"zh_cn", ""}}, {"ar", {"arab", "_AR"}}, {"ru", {"russia", "_RU"}}};
    std::set<std::string>& out = byLanguage[language];
    const auto table = tables.find(language);
    if (table == tables.end()) return out;
    static const std::regex word("[A-Za-z]{2,}");
    const auto add = [&out](const std::string& english, const std::string* shown) {
        if ((!shown || *shown != english) && std::regex_search(english, word)) out.insert(english);
    };
    const StringTable* en = TextCatalogue::shared().table("en_us");
    const StringTable* own = TextCatalogue::shared().table(table->second.first);
    if (en && own)
        for (const auto& [key, text] : *en) {
            auto it = own->find(key);
            add(text, it == own->end() ? nullptr : &it->second);
        }
    const auto rows = [](const std::string& suffix) {
        std::ifstream in(std::string(VARO_BINARY_DIR) + "/res/config/L_Description" + suffix + ".json");
        std::map<int64_t, nlohmann::json> byId;
        for (const auto& row : nlohmann::json::parse(in, nullptr, false))
            if (row.is_object() && row.contains("Index")) byId[row["Index"].get<int64_t>()] = row;
        return byId;
    };
    const auto ownRows = rows(table->second.second);
    for (const auto& [id, row] : rows("_EN"))
        for (const char* field : {"Name", "Des", "MoreInfo"}) {
            if (!row.contains(field) || !row[field].is_string()) continue;
            std::optional<std::string> shown;
            if (auto it = ownRows.find(id);
                it != ownRows.end() && it->second.contains(field) && it->second[field].is_string())
                shown = it->second[field].get<std::string>();
            add(row[field].get<std::string>(), shown ? &*shown : nullptr);
        }
    out.erase("English");
    return out;
}

// The launcher and the loading layer show one tip drawn at random, so the
// screens' check meets a different one each run: every tip is held to the
// glossary here, in each language.
TEST(ScreenChecksText, EveryLoadingTipKeepsToTheGlossary) {
    std::ifstream in(std::string(VARO_SOURCE_DIR) + "/res/launcher/L_Tip.json");
    const auto tables = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(tables.is_object());
    const std::map<std::string, std::string> languages = {
        {"en_us", "en"}, {"zh_cn", "zh"}, {"arab", "ar"}, {"russia", "ru"}};
    for (const auto& [locale, language] : languages) {
        ASSERT_TRUE(tables.contains(locale)) << locale;
        const auto& tips = tables[locale].value("tips", nlohmann::json::array());
        EXPECT_FALSE(tips.empty()) << locale;
        for (const auto& tip : tips) {
            const std::string text = tip.value("Tip", "");
            const auto off = screenchecks::offGlossary(text, glossary(language));
            EXPECT_FALSE(off.has_value()) << locale << " \"" << text << "\": " << off.value_or("");
        }
    }
}

// A text row is shown only where its screen puts it, some only by chance (a
// tip, a prompt drawn at random): every row of every texts.txt is held to
// the glossary here, its placeholders (%{name}) left out.
TEST(ScreenChecksText, EveryTextRowKeepsToTheGlossary) {
    const std::vector<std::string> languages = {"en", "zh", "ar", "ru"};
    size_t rows = 0;
    std::vector<std::string> off;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(VARO_SOURCE_DIR) + "/src/app")) {
        if (entry.path().filename() != "texts.txt") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::vector<std::string> cells;
            for (size_t from = 0;;) {
                const size_t bar = line.find('|', from);
                cells.push_back(line.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
                if (bar == std::string::npos) break;
                from = bar + 1;
            }
            ++rows;
            for (size_t i = 0; i < languages.size() && i + 1 < cells.size(); ++i) {
                std::string text = cells[i + 1];
                for (size_t at; (at = text.find("%{")) != std::string::npos;) {
                    const size_t end = text.find('}', at);
                    text.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
                }
                if (auto word = screenchecks::offGlossary(text, glossary(languages[i])))
                    off.push_back(entry.path().parent_path().filename().string() + " " + cells[0] + " (" +
                                  languages[i] + "): " + *word);
            }
        }
    }
    EXPECT_GT(rows, 1000u) << "the texts were read";
    EXPECT_TRUE(off.empty()) << off.size() << " rows:\n"
                             << [&] {
                                    std::string all;
                                    for (const auto& o : off) all += "  " + o + "\n";
                                    return all;
                                }();
}

// The running scene's pixels; with VARO_SCREEN_PICTURES set, also written
// to LANGUAGE/NAME.png in that folder, to look at.
std::vector<uint32_t> picture(const std::string& file = {}) {
    const char* folder = std::getenv("VARO_SCREEN_PICTURES");
    return screenchecks::picture(folder && !file.empty() ? std::string(folder) + "/" + file + ".png" : std::string());
}

// The client as --open runs it against the local test server with the demo
// account: the registry with every core object, bound to a real loopback
// connection to the server, the demo account's store house and city loaded,
// the start of play's first data asked for, the main scene entered.
class AllScreensTest : public ::testing::TestWithParam<Case> {
protected:
    plat::testkit::ScreenKit kit;
    plat::LogCapture log;
    plat::LNetCenter center{plat::NetCenterOptions{1024 * 1024, std::chrono::milliseconds(5000)}};
    std::shared_ptr<Svrconn> conn;
    // The game's commands sent while connected, for settle() to know what
    // the server still owes an answer.
    size_t sent = 0;
    CommandSinkFn sink{[this](const plat::CommandMessage& m) {
        if (conn->CheckLNState()) ++sent;
        conn->sendcmd(m);
    }};
    std::unique_ptr<testserver::TestServer> server;
    // The demo's web service (binding, invitations), on the channel's web
    // domain as run-demo points it.
    std::unique_ptr<testserver::HttpTestServer> web;
    // settle() waits for every message the server sent to reach the client.
    std::optional<testsupport::Arrivals> arrivals;
    std::shared_ptr<screenchecks::ErrorLines> errors = std::make_shared<screenchecks::ErrorLines>(kKnownLines);
    // Every picture found missing in the case, the main scene's under the
    // screen too: the screen shows them.
    std::shared_ptr<screenchecks::MissingPictures> pictures = std::make_shared<screenchecks::MissingPictures>();
    std::shared_ptr<plat::Node> shown;

    AllScreensTest() {
        plat::addLogSink(pictures);
        resetGlobal();
        resetModuleMgrForTests();
        auto& registry = gModuleMgr();
        registry.registerManager("gViewEvent", [](const plat::Record& p) { return std::make_shared<ViewEventBus>(p); });
        // The game's own texts and tables in the player's language, as the
        // client sets them before its registry starts, measured as the
        // client measures them. The tables are read once a process, as the
        // client reads them once: no screen changes them.
        [[maybe_unused]] static const bool tables =
            (TextCatalogue::shared().reset(), localize::registerStringTables(), true);
        // Each case's pictures come from a renderer of its own over much the
        // same art (the main scene's, the common sheets): each file is
        // decoded once a process.
        [[maybe_unused]] static const bool decoded =
            (plat::render::TextureStore::keepDecodedFiles(kDecodedBytes), true);
        // The language as a player's choice holds it: the setting too, which
        // the settings screen shows and the loading tips follow.
        plat::Settings::shared().setInteger(functionCommon::kDefaultLanguageKey, GetParam().language.kind);
        functionCommon::setGameLanguage(GetParam().language.kind);
        // The desktop's language is the run's, as the device's is a phone
        // player's: the push token tells it to the server.
        ::setenv("LC_ALL", (std::string(GetParam().language.code) + ".UTF-8").c_str(), 1);
        functionCommon::setMultiLanguagePostfix();
        plat::setTextMeasurer(std::make_shared<plat::FreeTypeTextMeasurer>());
        // Every core object, as the client has them (the role window reads
        // the login record), then the connection to the test server.
        conn = std::make_shared<Svrconn>(plat::Record{{"id", "svrconn"}}, center);
        arrivals.emplace(center);
        registry.registerCoreObject("svrconn", [this](ModuleMgr&) { return conn; });
        registry.init();
        ItemLibClassify::installCategoryResolver();
        CmdPB::setSvrConn(&sink);
        testutil::useDemoCipherKey();
        app::resetScenesForTests();
        installSceneBuilders({[] {}, [] {}});
        BackKey::attachTo(kit.scene());
        installScreenHost();
        // As with the client's --open, the opened screen is seen alone.
        StartupChain::holdPopUps(true);
        // The node the host shows is the one the checks look at.
        ScreenRegistry::global().setHost(
            [this](const ScreenEntry& entry, const std::shared_ptr<plat::Node>& node, const plat::Record& args) {
                shown = node;
                return showRegistered(entry, node, args);
            });
    }
    ~AllScreensTest() override {
        screenchecks::forgetPictures();
        plat::removeLogSink(errors);
        plat::removeLogSink(pictures);
        StartupChain::holdPopUps(false);
        ScreenRegistry::global().setHost({});
        ScreenRegistry::global().clearOpened();
        CloudLayer::hide();
        LoadingIndicatorLayer::stop();
        kit.scene().removeAllChildren();
        app::resetScenesForTests();
        CmdPB::reset();
        resetModuleMgrForTests();
        conn.reset();
        plat::HttpClient::shared().cancelAll();
        if (web) web->stop();
        server.reset();
        resetGlobal();
        ::unsetenv("LC_ALL");
        functionCommon::setGameLanguage(LanguageType::ENGLISH);
        functionCommon::setMultiLanguagePostfix();
    }

    // The decoded files a process keeps: the main scene's and the common
    // sheets' and most screens' own (a shard runs in 31 s with 128 MB, in
    // 40 s with 64, in 113 s with none).
    static constexpr size_t kDecodedBytes = size_t(128) << 20;

    ::testing::AssertionResult stepUntil(const std::function<bool()>& done) {
        return testsupport::stepWithNetworkUntil(done, 10, std::chrono::milliseconds(10),
                                                 [this] { kit.stepFrames(1); });
    }
    // `seconds` of the manual clock in short steps, the network answering
    // in between (the main scene's first requests, a screen's own). Before
    // each step every command sent is answered and every message the server
    // sent has reached the client, however slow a loaded machine is: a
    // screen is looked at with the data it asked for, never a step early.
    // The bounds are only for a command the server never answers.
    // What a wait that ran out found missing (a command the connection lost
    // on its way, a message to a closed connection) is not waited for again.
    void settle(double seconds) {
        for (double t = 0; t < seconds; t += kStep) {
            if (!server->waitForAnswered(sent - lostCommands, kNetworkBound)) {
                const auto books = server->ledger();
                lostCommands = sent - std::min<size_t>(sent, books.answered + books.unanswered);
            }
            arrivals->waitForAll(*server, kNetworkBound);
            // And every web request's answer is at hand (all on loopback);
            // one that never came is not waited for again.
            if (!webLost && plat::HttpClient::shared().pending() > 0)
                webLost = !plat::HttpClient::shared().waitForFinished(kNetworkBound);
            kit.advance(kStep);
        }
    }
    static constexpr std::chrono::milliseconds kNetworkBound{2000};
    size_t lostCommands = 0;
    bool webLost = false;
    static constexpr double kStep = 0.05;
    // The steps a stage goes on past its last request: the answer is waited
    // for before the next step and handled in it.
    static constexpr int kAnsweringSteps = 4;

    void SetUp() override {
        // Parsed once a process: each case's server starts from it afresh.
        static const auto demo = testserver::TestServer::parse(startofplay::demoAccount());
        server = std::make_unique<testserver::TestServer>(demo);
        conn->connect("127.0.0.1", server->start(0), "");
        static const auto demoRecord = startofplay::demoAccount();
        web = std::make_unique<testserver::HttpTestServer>(demoRecord);
        web->start(0);
        plat::Settings::shared().setString(Launcher::kDefaultDomainKey, web->hostAndPort());
        Launcher::setCurrent(Launcher::fromSettings());
        ASSERT_TRUE(stepUntil([&] { return conn->state() == "connected" && server->openConnections() >= 1; }));
        auto& items = mgr<ItemCenter>();
        auto& city = mgr<CityMgr>();
        // The first data, as the client's start of play asks for it once the
        // store house is in (the armies, the map around the city, ...), with
        // the player's own record (the name the header and the castle show).
        mgr<DataLoadMgr>(), mgr<OtherMgr>();
        auto& player = mgr<PlayerMgr>();
        // As the login's server and role choice do: the demo player of kingdom 2, the
        // owner of the city that comes in (its name and place on the castle).
        player.SetPayerid(5001);
        player.SetKingdom(2);
        mgr<ServerMgr>().SetCurrentServerID(2);
        player.SetToken();
        player.PlayerProperty();
        items.ReqInitGameData();
        ASSERT_TRUE(stepUntil(
            [&] { return items.libdataready() && city.GetCurrentCityItem() != nullptr && !player.GetName().empty(); }));
        // The task lists, as the start of play asks for them.
        mgr<TaskMgr>().InitTask();
        // The pictures the client holds once the main scene shows.
        bool textures = false;
        testutil::loadTheClientsSheets([&textures] { textures = true; });
        // A sheet a frame: no frame waits for the network, which owes
        // nothing meanwhile.
        for (int frame = 0; frame < 600 && !textures; ++frame) kit.stepFrames(1);
        ASSERT_TRUE(textures) << "the sheets did not load in 600 frames";
    }
};

TEST_P(AllScreensTest, OpensAndShowsWhatAPlayerShouldSee) {
    const auto& [language, name] = GetParam();
    const ScreenEntry* entry = ScreenRegistry::global().find(name);
    ASSERT_NE(entry, nullptr);
    // Screens, windows and overlays go over the main scene, as in the client.
    if (entry->kind != ScreenKind::Scene) {
        // The login screen's road into the main scene: its staged first
        // requests, then the scene.
        functionCommon::RequestMainSceneData();
        app::enterScene("MainScene");
        kit.stepFrames(1);
    }
    // A player meets a screen once the first requests are all answered. The
    // stage goes on a few steps past the last of them: one that ended with
    // it left its answers (the M-VIP data, in every bonus total) to come in
    // before the screen read them or after, as the network was quick or not.
    settle(functionCommon::mainSceneBatches().back().delay + kAnsweringSteps * kStep);
    if (entry->kind != ScreenKind::Scene) {
        EXPECT_TRUE(mgr<ChestsMgr>().getMVipDataList().has_value()) << "the screen opens before the first data is in";
    }
    // As --open does, a screen built from the main scene's later data waits
    // for it, with the network given time to answer in a slow build.
    if (entry->options.beforeOpen) entry->options.beforeOpen(entry->demoArgs());
    if (entry->options.openDelay > 0) settle(entry->options.openDelay);
    const auto before = picture();
    ASSERT_FALSE(before.empty()) << "no offscreen renderer";

    if (kDeveloperOnly.count(name)) {
        EXPECT_FALSE(ScreenRegistry::global().open(name, entry->demoArgs())) << name << " opens in a player build";
        return;
    }
    plat::addLogSink(errors);
    // The keys the screen sets that show nothing, from its opening to its rest.
    std::optional<screenchecks::BlankKeys> blankKeys;
    blankKeys.emplace();
    const size_t askedBefore = server->received().size(), unansweredBefore = server->unanswered().size();
    ASSERT_TRUE(ScreenRegistry::global().open(name, entry->demoArgs())) << name;
    kit.stepFrames(1);
    // Past the pop-ins and the entrances (the longest, a dialogue's panel
    // sliding in after its guide, ends at 0.6 s): what a player sees at rest.
    settle(0.8);
    const auto after = picture(std::string(language.code) + "/" + name);
    if (!kFilledLater.count(name)) {
        EXPECT_NE(before, after) << name << " drew nothing";
    }

    std::vector<screenchecks::Finding> findings = blankKeys->findings();
    blankKeys.reset();
    for (const auto& line : errors->lines) findings.push_back({screenchecks::kErrorLine, line});
    // A scene is looked at whole; what goes over a scene, on its own.
    const plat::Node* subject =
        entry->kind == ScreenKind::Scene ? plat::Director::shared().getRunningScene() : shown.get();
    if (subject) {
        const auto size = plat::Director::shared().getWinSize();
        const plat::Rect screen(0, 0, size.width, size.height);
        const auto add = [&](std::vector<screenchecks::Finding> more) {
            findings.insert(findings.end(), more.begin(), more.end());
        };
        add(screenchecks::labelFindings(*subject, screen, std::string(language.code) == "en",
                                        &glossary(language.code)));
        add(screenchecks::buttonFindings(*subject, screen));
        add(screenchecks::placeFindings(*subject, screen));
        add(contentchecks::contentFindings(*subject));
        add(contentchecks::englishFindings(*subject, englishTexts(language.code)));
        add(screenchecks::scaledWholeFindings(*subject, screen));
        add(screenchecks::objectPictureFindings(*subject, artnames::buildList()));
        const auto shownLabels = screenchecks::shownLabels(*subject);
        add(screenchecks::contrastFindings(shownLabels, screenchecks::pictureUnder(shownLabels)));
        std::vector<std::string> empty;
        for (const auto& list : entry->options.emptyLists) empty.push_back(list.list);
        add(screenchecks::listFindings(*subject, entry->options.filledLists, empty));
        // Until the interface generator is in the tree, the pictures are
        // counted, not failed on.
        size_t objects = 0;
        auto art = screenchecks::artFindings(*subject, pictures->missing, artnames::buildList(),
                                             artnames::buildExcuses(), &objects);
        if (objects > 0) std::cout << "[objects " << language.code << " " << name << "] " << objects << " missing\n";
        if (artnames::interfaceArtInTree())
            add(std::move(art));
        else if (!art.empty())
            std::cout << "[art " << language.code << " " << name << "] " << art.size() << " findings left\n";
    }
    if (entry->options.waitsForData) {
        const auto requests = [](const std::vector<testserver::ReceivedCommand>& commands, size_t from) {
            std::vector<screenchecks::Request> out;
            for (size_t i = from; i < commands.size(); ++i) out.push_back({commands[i].cmd, commands[i].action});
            return out;
        };
        if (auto missing = screenchecks::dataFinding(requests(server->received(), askedBefore),
                                                     requests(server->unanswered(), unansweredBefore)))
            findings.push_back(*missing);
    }
    if (entry->kind == ScreenKind::Screen)
        if (auto seen = screenchecks::seeThroughFinding()) findings.push_back(*seen);

    for (const KnownFault* k : unneeded(name, language.code, findings))
        ADD_FAILURE() << name << " in " << language.code << " declares the exception " << k->check << " " << k->widget
                      << " (" << k->reason << ") but no longer shows it: the exception goes";
    std::vector<screenchecks::Finding> failing;
    for (auto& f : findings) {
        if (declared(name, language.code, f))
            std::cout << "[known " << language.code << " " << name << "] " << f.kind << ": " << f.detail << "\n";
        else
            failing.push_back(std::move(f));
    }
    EXPECT_TRUE(failing.empty()) << name << " in " << language.code << ":" << screenchecks::describe(failing);
}

std::string testName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.language.code) + "_" + info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Registered, AllScreensTest, ::testing::ValuesIn(allCases()), testName);

// The declared exceptions, with their reasons, where a reader of the run
// finds them; each names a registered screen and a kind the checks find.
TEST(AllScreensExceptions, AreListedWithTheirReasons) {
    for (const std::string& name : ScreenRegistry::global().names())
        for (const auto& list : ScreenRegistry::global().find(name)->options.emptyLists) {
            EXPECT_NE(list.why, "") << name << " leaves " << list.list << " empty without a reason";
            std::cout << "empty in the demo: " << name << " " << list.list << ": " << list.why << "\n";
        }
    std::set<std::string> kinds(std::begin(screenchecks::kAllKinds), std::end(screenchecks::kAllKinds));
    kinds.insert(std::begin(contentchecks::kKinds), std::end(contentchecks::kKinds));
    for (const KnownFault& k : kKnownFaults) {
        if (!*k.screen) continue;
        const bool everywhere = std::string_view(k.screen) == "*";
        if (!everywhere) {
            EXPECT_NE(ScreenRegistry::global().find(k.screen), nullptr) << k.screen << " is not registered";
        }
        EXPECT_FALSE(everywhere && !*k.widget) << "an exception of every screen names its widget";
        EXPECT_TRUE(kinds.count(k.check)) << k.screen << " declares the unknown check " << k.check;
        EXPECT_STRNE(k.reason, "") << k.screen << " declares " << k.check << " without a reason";
        const std::string_view languages = k.languages;
        for (size_t at = 0; at < languages.size(); at += 3) {
            const std::string_view code = languages.substr(at, 2);
            EXPECT_TRUE(std::any_of(std::begin(kLanguages), std::end(kLanguages),
                                    [&](const Language& l) { return code == l.code; }) &&
                        (at + 2 == languages.size() || languages[at + 2] == ','))
                << k.screen << " names the languages \"" << k.languages << "\"";
        }
        std::cout << "known exception: " << k.screen << " " << k.check << (*k.widget ? " " : "") << k.widget
                  << (languages.empty() ? "" : " (") << languages << (languages.empty() ? "" : ")") << ": " << k.reason
                  << "\n";
    }
}

}  // namespace
