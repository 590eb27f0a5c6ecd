// A session played unattended over loopback on the manual clock, entered
// through the client's own login: the legs of play (a table: one row a leg)
// taken in turn for the game clock's span, the connection dropped (the
// client logs in again by itself) and the app sent to the background on a
// seeded schedule between them. At the end the stack is back at the main
// scene, no error line but the drops' came, the heap is within a bound of
// its start, and the server's books agree with the client's model (the
// goods of the store house, the gold shown, the mails): a planted doubled
// credit is found by that check, and so is a credit's push lost where no
// re-login follows.
//
// VARO_SESSION_MINUTES sets the span (ten minutes by default; scripts/soak
// plays the hour; the first round is always played whole, so every leg is
// taken once), VARO_SESSION_SEED the schedule's seed.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "HeldBytes.h"
#include "app/Mgr.h"
#include "app/activity/ActivityRoads.h"
#include "app/alliance/screens/AllianceHubJourney.h"
#include "app/campaign/CampaignRoads.h"
#include "app/command/Svrconn.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Mail.h"
#include "app/constant/whole/Player.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/lottery/LotteryRoads.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/mail/MailLogic.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/recharge/PurchaseSide.h"
#include "app/scenes/MainLayer.h"
#include "app/support/TypedTap.h"
#include "app/throne/ThroneRoads.h"
#include "app/unattended/UnattendedPlay.h"
#include "app/views/chests/TreasureBoxController.h"
#include "app/views/lottery/RouletteController.h"
#include "app/views/mail/MailCells.h"
#include "app/views/mail/MailController.h"
#include "app/views/mail/MailSendController.h"
#include "platform/engine/Director.h"

namespace {

using varo::mgr;

constexpr int64_t kBarracksSlot = 1003;
constexpr int64_t kInstituteSlot = 1007;
constexpr int64_t kAltarSlot = 1024;
constexpr int64_t kExperienceBook = 97008;
constexpr int64_t kFreeInnerSlot = 1012;
constexpr int64_t kFarmSlot = 2001;

// Reports the client sends that no server answers.
const std::pair<int, int> kUnansweredByDesign[] = {
    {varo::globalcmd::CMD_GAME_INIT, varo::globalcmd::CTS_SAVE_GAMETYPE},   // the device type
    {varo::globalcmd::CMD_NOTITY_MODULE, varo::globalcmd::CTS_SAVE_TOKEN},  // the push token, at each game start
};

double envNumber(const char* name, double fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atof(v) : fallback;
}

// The roads the features' journeys walk too.
using SessionRoads = testutil::ThroneRoads<testutil::AllianceRoads<
    testutil::LotteryRoads<testutil::PurchaseRoads<testutil::ActivityRoads<unattended::UnattendedPlay>>>>>;

class ScriptedSession : public SessionRoads {
protected:
    // One leg of play from the main scene back to it: a journey's steps
    // (MainSceneJourney). A leg a player takes once (a claim) says so.
    struct Leg {
        const char* name;
        std::vector<Step> (ScriptedSession::*steps)();
        bool once = false;
    };

    std::vector<Step> trainTroops() {
        return {
            {"the barracks", cityBuilding(kBarracksSlot), "", {}, "", {}, ""},
            {"the ring's training", ringButton("icon_pop_click_train.png"), "ArmyProductController", {}, "", {}, ""},
            {"train now", widget("btn_pro_instant"), "ArmyProductController", {}, "", {}, ""},
            {"back", titleBar("btn_return"), "", {}, "", {}, ""},
        };
    }
    // The barracks' wounded healed at once, for gold.
    std::vector<Step> healTheWounded() {
        return {
            {"the barracks", cityBuilding(kBarracksSlot), "", {}, "", {}, ""},
            {"the ring's healing", ringButton("icon_pop_cure_army.png"), "ArmyTreatController", {}, "", {}, ""},
            {"heal at once", widget("btn_treat_instant"), "ArmyTreatController", {}, "", {}, ""},
            {"back", titleBar("btn_return"), "", {}, "", {}, ""},
        };
    }
    std::vector<Step> research() {
        return {
            {"the institute", cityBuilding(kInstituteSlot), "", {}, "", {}, ""},
            {"the ring's research", ringButton("icon_pop_research.png"), "TechController", {}, "", {}, ""},
            {"the defense tree", textShown("Defense"), "TechCommonViewController", {}, "", {}, ""},
            {"back", titleBar("btn_return"), "TechController", {}, "", {}, ""},
            {"back", titleBar("btn_return"), "", {}, "", {}, ""},
        };
    }
    // A book used while more than one is held; the last is kept.
    std::vector<Step> levelAHero() {
        std::vector<Step> steps = {
            {"the hero altar", cityBuilding(kAltarSlot), "", {}, "", {}, ""},
            {"the ring's heroes", ringButton("avatar_10003.png"), "HeroController", {}, "", {}, ""},
            {"experience", widget("btn_exp_add"), "PropGetController", {}, "", {}, ""},
        };
        if (mgr<varo::PlayerMgr>().GetGoodsCount(kExperienceBook) > 1) {
            steps.push_back({"a book", textShown("Use"), "PropGetController", {}, "BagItemWindow", {}, ""});
            steps.push_back({"use one", widget("btn_use"), "PropGetController", {}, "", {}, ""});
        }
        steps.push_back({"back", titleBar("btn_return"), "HeroController", {}, "", {}, ""});
        steps.push_back({"back", titleBar("btn_return"), "", {}, "", {}, ""});
        return steps;
    }
    std::vector<Step> claimAQuest() {
        return {
            {"the task strip's icon", widget("btn_icon"), "TaskViewController", {}, "", {}, ""},
            {"the recommended quest's claim",
             widgetIn("RecommendTask", "button_complete"),
             "TaskViewController",
             {},
             "AchievementInfoController",
             {},
             ""},
            {"the back key", backKey(), "TaskViewController", {}, "", {}, ""},
            {"back", titleBar("btn_return"), "", {}, "", {}, ""},
        };
    }
    std::vector<Step> lookAtTheEvents() {
        return {
            {"the events button",
             widgetIn("ActivitySetButton", "actionButton"),
             "ActivitySetController",
             {},
             "",
             {},
             ""},
            {"back", titleBar("btn_return"), "", {}, "", {}, ""},
        };
    }
    // The newcomer login ladder's open day claimed, and home.
    std::vector<Step> claimAnEventTier() {
        auto steps = newcomerDayClaimed(mgr<varo::ItemMgr>().GetItemCount(kNewcomerDayItem, 0));
        const auto home = newcomerBackHome();
        steps.insert(steps.end(), home.begin(), home.end());
        return steps;
    }
    // The total recharge's tiers from the gold mine's permit row, and home.
    std::vector<Step> lookAtTheTotalRecharge() {
        auto steps = totalRechargeFromTheGoldMinesPermit();
        steps.push_back({"back", titleBar("btn_return"), "", {}, "", {}, ""});
        return steps;
    }
    std::vector<Step> visitTheAlliance() {
        return {
            {"the bottom bar's alliance button",
             widgetIn("btn_panel_3", "btn_bg"),
             "AllianceViewController",
             {},
             "",
             {},
             ""},
            {"back", titleBar("btn_return"), "", {}, "", {}, ""},
        };
    }

    std::vector<Step> chat() {
        auto typed = std::make_shared<bool>(false);
        return {
            {"the chat strip", widget("panel_chat"), "ChatController", {}, "", {}, ""},
            {"the input box", widget("editbox_name"), "ChatController", {}, "", {}, ""},
            {"a line typed, then send",
             [this, typed]() -> plat::Node* {
                 if (!*typed) {
                     *typed = kit.keyboard().type("Wolves, to the river") && kit.keyboard().pressReturn();
                 }
                 return seen("btn_send");
             },
             "ChatController",
             {"Wolves, to the river"},
             "",
             {},
             ""},
            {"back", titleBar("btn_return"), "", {}, "", {}, ""},
        };
    }
    // The world map from the city; its guide, shown on the first visit,
    // closed by the back key once the clouds have gone.
    std::vector<Step> toTheWorld() {
        auto guideClosed = [this] {
            const auto shown = windows();
            if (std::find(shown.begin(), shown.end(), "CloudLayer") != shown.end()) return false;
            if (std::find(shown.begin(), shown.end(), "WorldIntroducedWindow") != shown.end()) back();
            return windows().empty();
        };
        return {
            {"the world", widget("img_btn_bg"), "", {}, "", {}, ""},
            {"its guide closed", {}, "", {}, "", guideClosed, ""},
        };
    }
    Step backToTheCity() {
        return {"the city", widget("img_btn_bg"),
                "",         {},
                "",         [this] { return !mainLayer().isWorldViewType() && windows().empty(); },
                ""};
    }
    // A diamond red pack sent into the kingdom from the chat.
    std::vector<Step> sendARedPack() { return diamondPackSentIntoTheKingdom(); }
    // The player's march to a monster, its replay, and the city again.
    std::vector<Step> marchToAMonster() {
        auto replayed = [this, seen = std::make_shared<bool>(false)] {
            const auto shown = windows();
            *seen = *seen || std::find(shown.begin(), shown.end(), "BattleLayer") != shown.end();
            return *seen && shown.empty();
        };
        auto steps = toTheWorld();
        steps.insert(steps.end(), {
                                      {"the monster's tile", mapTile(102, 103), "", {}, "MonsterInfoLayer", {}, ""},
                                      {"attack", widget("btn_attack"), "MarchController", {}, "", {}, ""},
                                      {"march", widget("btn_march"), "", {}, "", replayed, ""},
                                      backToTheCity(),
                                  });
        return steps;
    }
    // A throne barrack's pop-up on the map, its garrison scouted.
    std::vector<Step> scoutTheThroneGarrison() {
        auto steps = toTheWorld();
        const auto garrison = barracksGarrisonScouted();
        steps.insert(steps.end(), garrison.begin(), garrison.end());
        steps.push_back(backToTheCity());
        return steps;
    }
    // A rally of the War Halls joined; the back keys lead home.
    std::vector<Step> joinARally() { return rallyJoinedFromTheWarHalls(); }
    // Stone sent to the president from the Market, back in the city.
    std::vector<Step> tradeAtTheMarket() {
        auto steps = toTheMarketSendFor("Brannoc");
        steps.push_back(stoneAtSixty("stone at 60 per cent"));
        steps.push_back({"send, back to the city", widget("btn_help"), "", {}, "", {}, ""});
        return steps;
    }
    // A spin of the lucky roulette and its prize window closed.
    std::vector<Step> spinTheRoulette() {
        auto prize = [] {
            return testutil::firstOf<varo::RouletteBaseRewardWin>(plat::Director::shared().getRunningScene());
        };
        auto steps = toTheLuckyRoulette();
        steps.push_back(
            {"spin", widget("btn_lucky"), "RouletteController", {}, "", [prize] { return prize() != nullptr; }, ""});
        steps.push_back({"the prize closed",
                         [prize]() -> plat::Node* { return prize(); },
                         "RouletteController",
                         {},
                         "",
                         [prize] { return prize() == nullptr; },
                         ""});
        return steps;
    }
    // The featured pack bought through the store and the purchase server,
    // through the faults the session's seed draws: the credit's answer lost
    // on the way back (the server credits and pushes, the client hears
    // "already credited" at its retry and reports the purchase then, once),
    // the purchase server down at the first post and the answer of the
    // retry's credit lost, or the credit's pushes lost in the drop that
    // follows the leg (the answer tells the success, the re-login finds the
    // diamonds in the store house's answer). The player is told one outcome
    // at a time: the purchase is safe while it waits, and the success alone
    // once the diamonds came, whichever of the push and the answer comes
    // first.
    // Then the connection drops while the receipt still waits for its
    // report, and the client's purchase side is killed and started again
    // on its home (play()). The books hold each credit to one report.
    std::vector<Step> buyAPack() {
        using varo::PurchaseReceipts;
        auto& purchases = purchaseSide->purchases();
        const bool downFirst = purchaseFaults_ == PurchaseFaults::DownThenAnswerLost;
        const bool pushLost = purchaseFaults_ == PurchaseFaults::PushLostInADrop;
        std::cout << "the purchase leg meets "
                  << (downFirst  ? "the server down, then a lost answer"
                      : pushLost ? "the credit's push lost in a drop"
                                 : "a lost answer")
                  << "\n";
        std::vector<Step> steps = featuredPackBought(*purchaseSide);
        Step& pay = steps.at(2);
        auto credited = pay.until;
        auto tipsUp = [this] {
            const auto up = windows();
            return std::count(up.begin(), up.end(), "SimpleTipWindow");
        };
        if (pushLost) {
            // The answer "1" tells the success; the pushes never come. The
            // connection drops after the leg (play()), and the diamonds come
            // with what the client asks again once back (its re-login).
            purchases.loseNextCreditPushes(1);
            pay.until = [=, this] { return credited() && tipsUp() == 1 && purchaseSide->receiptsWaiting() == 0; };
            // The voucher came in the lost push too: no window of its arrival.
            steps.at(3) = {"ok", textShown("OK"), "", {"$4.99"}, "RechargeCell", {}, ""};
            steps.erase(steps.begin() + 4);
            return steps;
        }
        purchases.loseNextCreditAnswers(1);
        auto keptAfter = [](int attempts) {
            const auto kept = varo::ReceiptFile().load();
            return kept.size() == 1 && kept[0].attempts == attempts;
        };
        if (!downFirst) {
            pay.until = [=] { return credited() && keptAfter(1) && tipsUp() == 1; };
            return steps;
        }
        purchases.failNext(1);
        const int down = purchases.counts().down;
        std::vector<Step> waits = {
            steps.at(0),
            steps.at(1),
            {"pay, no voucher, the purchase server down",
             widget("btn_recharge"),
             "",
             {"Your purchase is safe"},
             "SimpleTipWindow",
             [=, &purchases] { return purchases.counts().down == down + 1 && keptAfter(1) && tipsUp() == 1; },
             ""},
            {"ok", textShown("OK"), "", {"$4.99"}, "RechargeCell", {}, ""},
        };
        walk(waits);
        if (HasFailure()) return {};
        // The retry credits; its answer is lost, the push brings the diamonds.
        breathe(PurchaseReceipts::retryDelay(1) - 1, 0.5);
        return {
            {"the retry's credit",
             {},
             "",
             {"Top-up successful"},
             "SimpleTipWindow",
             [=] { return credited() && keptAfter(2) && tipsUp() == 1; },
             ""},
            steps.at(3),
            steps.at(4),
            steps.at(5),
        };
    }

    // A building on a free slot finished free, and a farm upgraded with gold.
    std::vector<Step> buildAndUpgrade() {
        return {
            {"a free slot inside the walls", cityBuilding(kFreeInnerSlot), "BuildingListController", {}, "", {}, ""},
            {"build the one picked", widget("btn_build"), "", {}, "", {}, ""},
            {"the queue row's free finish", widgetShowing("btn_state", "Free"), "", {}, "", {}, ""},
            {"a farm", cityBuilding(kFarmSlot), "", {}, "", {}, ""},
            {"the ring's upgrade",
             ringButton("icon_pop_click_upgrade.png"),
             "BuildingUpgradeController",
             {},
             "",
             {},
             ""},
            {"upgrade now, with gold", widget("btn_immediately"), "", {}, "", {}, ""},
        };
    }
    // A campaign zone, its replay and result, and back.
    std::vector<Step> playTheCampaign() {
        auto zone = [this] { return testutil::zonePinIn(front(), "Campaign 2-5"); };
        return {
            {"the campaign button", widgetIn("btn_panel_1", "btn_bg"), "PVEMainController", {}, "", {}, ""},
            {"chapter 2", widgetShowing("PVEChapterCell", "Chapter 2"), "BarrierController", {}, "", {}, ""},
            {"the zone 2-5", zone, "MarchController", {}, "", {}, ""},
            {"march",
             widget("btn_march"),
             "BarrierController",
             {},
             "",
             [] { return varo::mgr<varo::FightMgr>().isFightViewRunning(); },
             ""},
            {"its result", nullptr, "BarrierController", {}, "BattleResultWin", {}, ""},
            {"close the result",
             widget("btn_close"),
             "BarrierController",
             {},
             "",
             [this] { return windows().empty(); },
             ""},
            {"back", titleBar("btn_return"), "PVEMainController", {}, "", {}, ""},
            {"back", titleBar("btn_return"), "", {}, "", {}, ""},
        };
    }
    // The alliance's help asked of the player, all given.
    std::vector<Step> helpTheAlliance() {
        return {
            {"the side help button", widget("AllianceHelpButton"), "AllianceHelpController", {}, "", {}, ""},
            {"help all", widget("btn_right"), "AllianceHelpController", {}, "", {}, ""},
            {"back", backKey(), "", {}, "", {}, ""},
        };
    }

    // The mailbox from the bottom bar, and back.
    std::vector<Step> readTheMail() {
        return {
            {"the bottom bar's mail button", widgetIn("btn_panel_4", "btn_bg"), "MailController", {}, "", {}, ""},
            {"back", titleBar("btn_return"), "", {}, "", {}, ""},
        };
    }
    // Brannoc's message answered from the mailbox's personal tab.
    std::vector<Step> sendAMail() {
        namespace MType = varo::WholeDefine::MailType;
        auto personalTab = [this]() -> plat::Node* {
            auto* box = top<varo::MailController>();
            return box && box->tabBar() ? box->tabBar()->tab(0) : nullptr;
        };
        auto firstLetter = [this]() -> plat::Node* {
            auto* box = top<varo::MailController>();
            if (!box || box->mailType() != MType::PERSON_MAIL) return nullptr;
            auto* row = box->rowOf(varo::MailLogic::GetMailList(MType::PERSON_MAIL).idAt(0));
            return row ? row->widgets().get("btn_click") : nullptr;
        };
        auto titleBox = [this]() -> plat::Node* {
            auto* compose = top<varo::MailSendController>();
            return compose ? compose->titleField() : nullptr;
        };
        return {
            {"the bottom bar's mail button", widgetIn("btn_panel_4", "btn_bg"), "MailController", {}, "", {}, ""},
            {"the personal tab", personalTab, "MailController", {}, "", {}, ""},
            {"the newest letter", firstLetter, "MailMessageController", {}, "", {}, ""},
            {"reply", widget("btn_reply"), "MailSendController", {}, "", {}, ""},
            {"the title box", titleBox, "MailSendController", {}, "", {}, ""},
            {"a title typed, then the letter's body",
             testutil::typedThen(kit, "Wolfden", widget("panel_touch")),
             "MailSendController",
             {"Wolfden"},
             "",
             {},
             ""},
            {"the letter typed, then send",
             testutil::typedThen(kit, "I will be there at dawn.", widget("btn_send")),
             "MailMessageController",
             {},
             "",
             {},
             ""},
        };
    }
    // The ready chest of the second slot opened.
    std::vector<Step> openAChest() {
        auto readyChest = [this]() -> plat::Node* {
            auto* boxes = top<varo::TreasureBoxController>();
            return boxes && boxes->cells().size() > 1 ? boxes->cells()[1] : nullptr;
        };
        return {
            {"the bottom bar's chest button",
             widgetIn("btn_panel_5", "btn_bg"),
             "TreasureBoxController",
             {},
             "",
             {},
             ""},
            {"the ready chest", readyChest, "TreasureBoxController", {}, "", {}, ""},
            {"open it", widget("btn_open"), "TreasureBoxController", {}, "", {}, ""},
            {"back", backKey(), "", {}, "", {}, ""},
        };
    }

    // The legs in the order a round takes them; a feature's leg is a row.
    const std::vector<Leg> legs = {
        {"train troops", &ScriptedSession::trainTroops},
        {"research", &ScriptedSession::research},
        {"level a hero", &ScriptedSession::levelAHero},
        {"heal the wounded", &ScriptedSession::healTheWounded, true},
        {"claim a quest", &ScriptedSession::claimAQuest, true},
        {"look at the events", &ScriptedSession::lookAtTheEvents},
        {"claim an event tier", &ScriptedSession::claimAnEventTier, true},
        {"look at the total recharge", &ScriptedSession::lookAtTheTotalRecharge},
        {"visit the alliance", &ScriptedSession::visitTheAlliance},
        {"chat", &ScriptedSession::chat},
        {"send a red pack", &ScriptedSession::sendARedPack, true},
        {"march to a monster", &ScriptedSession::marchToAMonster, true},
        {"build and upgrade", &ScriptedSession::buildAndUpgrade, true},
        {"play the campaign", &ScriptedSession::playTheCampaign, true},
        {"help the alliance", &ScriptedSession::helpTheAlliance, true},
        {"read the mail", &ScriptedSession::readTheMail},
        {"send a mail", &ScriptedSession::sendAMail, true},
        {"open a chest", &ScriptedSession::openAChest, true},
        {"scout the throne's garrison", &ScriptedSession::scoutTheThroneGarrison, true},
        {"join a rally", &ScriptedSession::joinARally, true},
        {"trade at the Market", &ScriptedSession::tradeAtTheMarket, true},
        {"spin the roulette", &ScriptedSession::spinTheRoulette, true},
        {"buy a pack", &ScriptedSession::buyAPack, true},
    };

    // The store house's count of `id` in every answer of the scenario that
    // lists it, set to `count`.
    static void holdsInTheStoreHouse(plat::Record& node, int64_t id, int64_t count) {
        if (node.is_object()) {
            const auto oid = node.find("objectid");
            const bool listsIt = oid != node.end() && oid->is_object() && oid->contains("ObjectID") &&
                                 (*oid)["ObjectID"].is_number_integer() && (*oid)["ObjectID"].get<int64_t>() == id;
            if (listsIt && node.contains("Count")) node["Count"] = count;
            for (auto& [key, value] : node.items()) holdsInTheStoreHouse(value, id, count);
        } else if (node.is_array()) {
            for (auto& value : node) holdsInTheStoreHouse(value, id, count);
        }
    }

    // What happens between two legs, drawn from the seeded schedule.
    enum class Between { Wait, Drop, Background };

    // The table of the server's books against the client's model: a row a
    // thing counted; each must agree.
    struct LedgerRow {
        std::string what;
        int64_t server;
        int64_t client;
    };
    std::vector<LedgerRow> ledgerTable() {
        const testserver::Ledger books = server->ledger();
        std::vector<LedgerRow> rows;
        for (const auto& [id, count] : books.goods) {
            if (keptByItsOwnModel(id)) continue;
            // The goods: gold, resources, the player's figures and the bag's
            // items, each counted by the item manager.
            rows.push_back({fmt::format("object {}", id), count, mgr<varo::PlayerMgr>().GetGoodsCount(id)});
        }
        // The gold the header shows, as the books have it.
        const auto gold = books.goods.find(varo::objectCateID::GOLD);
        rows.push_back({"gold shown", gold == books.goods.end() ? 0 : gold->second, goldShown()});
        rows.push_back(
            {"mails", static_cast<int64_t>(books.mails), static_cast<int64_t>(mgr<varo::MailMgr>().storedMails())});
        // The mails as lists: a row for each mail held differently, by how
        // often each side lists it under its type.
        std::map<std::pair<int64_t, int64_t>, std::pair<int64_t, int64_t>> mails;
        for (const auto& mail : books.mailList) ++mails[mail].first;
        for (int64_t type : {varo::WholeDefine::MailType::PERSON_MAIL, varo::WholeDefine::MailType::BATTLE_MAIL,
                             varo::WholeDefine::MailType::NOTICE_MAIL})
            for (int64_t id : mgr<varo::MailMgr>().mailIds(type)) ++mails[{id, type}].second;
        for (const auto& [mail, counts] : mails)
            if (counts.first != counts.second)
                rows.push_back(
                    {fmt::format("mail {} of type {}", mail.first, mail.second), counts.first, counts.second});
        // Each purchase credited once at the purchase server and reported
        // once (analytics, the first pay), no receipt left waiting.
        const int64_t credited = purchaseSide->purchases().counts().credited;
        const auto bought = timesTaken.find("buy a pack");
        rows.push_back({"purchases credited", credited, bought == timesTaken.end() ? 0 : bought->second});
        rows.push_back({"purchases reported", credited, static_cast<int64_t>(purchaseSide->reported("purchase"))});
        rows.push_back({"first pay reported", std::min<int64_t>(credited, 1),
                        static_cast<int64_t>(purchaseSide->reported("FirstPaySuccess"))});
        rows.push_back({"receipts waiting", 0, static_cast<int64_t>(purchaseSide->receiptsWaiting())});
        rows.push_back({"chat lines pushed", chatLinesPushed(books) - chatPushesAtStart,
                        static_cast<int64_t>(mgr<varo::ChatMgr>().storedLines()) - chatLinesAtStart});
        std::string which;
        int64_t unanswered = 0;
        for (const auto& c : server->unanswered()) {
            if (std::any_of(std::begin(kUnansweredByDesign), std::end(kUnansweredByDesign), [&](const auto& known) {
                    return int(c.cmd) == known.first && int(c.action) == known.second;
                }))
                continue;
            ++unanswered;
            which += fmt::format(" {:x}/{:x}", c.cmd, c.action);
        }
        rows.push_back({"commands unanswered" + which, unanswered, 0});
        return rows;
    }
    // The header's gold as a number (-1 when it shows none, or in thousands).
    int64_t goldShown() {
        const plat::Node* label = testutil::namedIn(plat::Director::shared().getRunningScene(), "lab_gold_value");
        const auto text = label ? plat::testkit::ScreenKit::textOf(*label) : std::nullopt;
        if (!text || text->empty() || text->find('K') != std::string::npos) return -1;
        int64_t n = 0;
        for (char c : *text)
            if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
        return n;
    }
    // The objects of the categories whose models keep them as records (the
    // heroes, the city, equipment, technologies, troops, titans, tech cards)
    // rather than as counts; the journeys read those.
    static bool keptByItsOwnModel(int64_t id) {
        using namespace varo::objectCateID;
        static const std::set<int64_t> records = {
            HERO,         CITY, EQUIPMENT, ARMY_TECH, FORTIFICATION_TECH, ECONOMY_TECH, MILITARY_TECH,
            MANAGER_TECH, ARMY, TRAP_ARMY, TAITAN,    SCIENCE_CARD};
        return records.count(varo::ItemLibClassify::GetCateIDOID(id)) > 0;
    }

    static std::string printed(const std::vector<LedgerRow>& rows) {
        std::string out = fmt::format("{:<24}{:>12}{:>12}\n", "", "server", "client");
        for (const auto& r : rows)
            out +=
                fmt::format("{:<24}{:>12}{:>12}{}\n", r.what, r.server, r.client, r.server == r.client ? "" : "  <-");
        return out;
    }

    // The error lines of the run but one lost connection for each drop of
    // the schedule's.
    std::vector<std::string> unexpectedErrors() {
        std::vector<std::string> lines = errors->take();
        int dropsLeft = drops;
        std::vector<std::string> out;
        for (auto& line : lines)
            if (dropsLeft > 0 && line.find("LNetCenter: connection lost") == 0)
                --dropsLeft;
            else
                out.push_back(std::move(line));
        return out;
    }
    // Until the client holds no receipt: a purchase whose answer was lost
    // is answered at the client's next retry, or the one after it when
    // that finds the server down. The retries grow with a receipt's posts,
    // so the wait is the kept receipt's own.
    void settleThePurchases() {
        int attempts = 1;
        for (const auto& kept : varo::ReceiptFile().load()) attempts = std::max(attempts, kept.attempts);
        const double bound =
            varo::PurchaseReceipts::retryDelay(attempts) + varo::PurchaseReceipts::retryDelay(attempts + 1) + 5;
        for (double t = 0; t < bound && purchaseSide->receiptsWaiting() > 0; t += 0.5) breathe(0.5);
        ASSERT_TRUE(handleRepliesSoFar());
    }

    std::vector<std::string> differingAfter(const std::function<void()>& plant, const char* what);

    int drops = 0;
    double lastDrop = -1e9;
    // What the purchase leg meets (buyAPack), drawn from the seed unless
    // a test names it.
    enum class PurchaseFaults { AnswerLost, DownThenAnswerLost, PushLostInADrop };
    PurchaseFaults purchaseFaults_ = PurchaseFaults::AnswerLost;
    std::optional<PurchaseFaults> faultsNamed_;
    // Play starts through the client's own login, whose re-login repairs a
    // drop (the planted lost push is also played without it).
    bool logIn_ = true;
    // The client is playing again after a drop: logged in anew and its start
    // of play's data in (without a login: connected again).
    bool backInPlay() const {
        if (!logIn_) return center.getState() == plat::SOCKETCONNECTED;
        return gameStarts() > startsBeforeDrop_ && varo::mgr<varo::DataLoadMgr>().isDataLoadReady();
    }
    int startsBeforeDrop_ = 0;
    std::unique_ptr<testutil::PurchaseSide> purchaseSide;
    std::map<std::string, int> timesTaken;
    void TearDown() override { purchaseSide.reset(); }
    // The chat lines held and pushed when the client's chat began afresh
    // (play, and each re-login, which empties it and asks its cache again).
    int64_t chatLinesAtStart = 0;
    int64_t chatPushesAtStart = 0;
    static int64_t chatLinesPushed(const testserver::Ledger& books) {
        const auto pushed = books.sent.find({varo::globalcmd::CMD_GAME_CHAT, varo::globalcmd::STC_USER_CHAT_PB_BACK});
        return pushed == books.sent.end() ? 0 : static_cast<int64_t>(pushed->second);
    }
    void chatBeginsAfresh() {
        chatLinesAtStart = static_cast<int64_t>(mgr<varo::ChatMgr>().storedLines());
        chatPushesAtStart = chatLinesPushed(server->ledger());
    }
    // After a re-login: the main scene's staged requests, which it sends
    // again, answered; the chat counted from there.
    void settleAfterTheReLogin() {
        breathe(varo::functionCommon::mainSceneBatches().back().delay + 1);
        ASSERT_TRUE(handleRepliesSoFar());
        chatBeginsAfresh();
    }

    // Drops come apart: a run of them within the client's stable time
    // ends, by design, in the disconnection tip, a session of its own.
    bool dropTooNear() { return kit.clock().now() - lastDrop < varo::Svrconn::ReconnectPolicy{}.stableSeconds; }
    // The connection dropped at a moment the schedule draws, unless an
    // earlier drop is too near; the client comes back by itself.
    void dropTheConnection(std::mt19937_64& schedule) {
        if (dropTooNear()) return;
        // At a moment of the schedule's within the wait.
        breathe(double(schedule() % 20) / 4);
        // With nothing of the server's on the wire, so that the books hold
        // each push against the client as it was sent (the purchase leg
        // loses its credit's push in flight on purpose).
        ASSERT_TRUE(handleRepliesSoFar());
        const size_t accepted = server->acceptedConnections();
        startsBeforeDrop_ = gameStarts();
        server->dropConnections();
        ++drops;
        lastDrop = kit.clock().now();
        // The client comes back by itself, on its own timer, and logs in
        // again.
        for (double t = 0; t < 60 && (server->acceptedConnections() == accepted || !backInPlay()); t += 0.1)
            breathe(0.1);
        ASSERT_GT(server->acceptedConnections(), accepted) << "no reconnect after a drop";
        ASSERT_TRUE(backInPlay()) << "no re-login after a drop";
        breathe(1);
        if (logIn_) settleAfterTheReLogin();
    }

    // Plays for `minutes` of the game clock.
    void play(double minutes, uint64_t seed, const std::function<void(int)>& afterLeg = {}) {
        // Without the peace shield, which would keep a rally's armies home.
        plat::Record scenario = startofplay::demoAccount();
        scenario["state"]["shieldRemoved"] = true;
        // VIP 5, which a red pack asks for.
        holdsInTheStoreHouse(scenario, varo::objectCateID::VIP_LV, 5);
        purchaseSide = std::make_unique<testutil::PurchaseSide>();
        // Without the server's pushes of real time: one written into a
        // connection as the schedule drops it is lost in flight, which the
        // books would count against the client, and a seeded run repeats.
        if (logIn_)
            logInToTheMainScene(varo::LanguageType::ENGLISH, scenario, false);
        else
            playFromTheMainScene(varo::LanguageType::ENGLISH, scenario, false);
        purchaseSide->open(scenario, *server);
        if (HasFatalFailure()) return;
        closeTips();
        ASSERT_TRUE(settleUntil([] { return mgr<varo::MailMgr>().storedMails() > 0; }));
        errors->expect("LNetCenter: not connected");
        chatBeginsAfresh();
        std::mt19937_64 schedule(seed);
        purchaseFaults_ = faultsNamed_.value_or(static_cast<PurchaseFaults>(seed % 3));
        const double end = kit.clock().now() + minutes * 60;
        std::vector<bool> taken(legs.size(), false);
        int round = 0;
        while (kit.clock().now() < end) {
            // The first round is played whole, so that a short span takes
            // every leg once.
            for (size_t i = 0; i < legs.size() && (round == 0 || kit.clock().now() < end); ++i) {
                if (legs[i].once && taken[i]) continue;
                SCOPED_TRACE(fmt::format("round {}, leg \"{}\", seed {}", round, legs[i].name, seed));
                // The to-do prompt that a minute on the city brings is
                // closed first, as a player closes it.
                ASSERT_EQ(goHome(), "");
                walk((this->*legs[i].steps)());
                if (HasFailure() || IsSkipped()) return;
                taken[i] = true;
                ++timesTaken[legs[i].name];
                ASSERT_EQ(goHome(), "");
                // The credit's pushes lost: the drop that lost them, apart
                // from the one before as the schedule's drops are.
                if (legs[i].steps == &ScriptedSession::buyAPack && purchaseFaults_ == PurchaseFaults::PushLostInADrop) {
                    const double stable = varo::Svrconn::ReconnectPolicy{}.stableSeconds;
                    breathe(std::max(0.0, stable - (kit.clock().now() - lastDrop)), 0.5);
                    ASSERT_NO_FATAL_FAILURE(dropTheConnection(schedule));
                    ASSERT_GT(lastDrop, kit.clock().now() - stable) << "the drop was not made";
                }
                // The connection drops while the purchase's receipt waits
                // for its report, and the client is killed and started again
                // on its home before the retry: the kept receipt is posted
                // at that start and its credit reported once.
                if (legs[i].steps == &ScriptedSession::buyAPack && purchaseSide->receiptsWaiting() > 0) {
                    // Down for the post of the re-login's game start, so
                    // that the receipt still waits for the kill. With a drop
                    // too near there is no re-login, and the kill's own post
                    // is answered.
                    if (logIn_ && !dropTooNear()) purchaseSide->purchases().failNext(1);
                    ASSERT_NO_FATAL_FAILURE(dropTheConnection(schedule));
                    ASSERT_EQ(purchaseSide->receiptsWaiting(), 1u) << "the drop lost the receipt";
                    purchaseSide->startAgainFromItsHome();
                    breathe(1);
                }
                if (afterLeg) afterLeg(static_cast<int>(i));
                // What the test itself keeps (the server shares the heap):
                // the commands received and the log lines. The books stay.
                if (server->unanswered().empty()) server->clearReceived();
                log.clear();
                switch (static_cast<Between>(schedule() % 3)) {
                    case Between::Wait:
                        break;
                    case Between::Drop:
                        dropTheConnection(schedule);
                        break;
                    case Between::Background:
                        plat::Director::shared().applicationDidEnterBackground();
                        breathe(double(schedule() % 60), 1);
                        plat::Director::shared().applicationWillEnterForeground();
                        break;
                }
                // The player waits: the queues and timers run.
                breathe(double(schedule() % 30), 0.5);
            }
            ++round;
        }
    }
};

TEST_F(ScriptedSession, PlaysItsLegsThroughDropsAndBackgroundsAndTheBooksAgree) {
    const double minutes = envNumber("VARO_SESSION_MINUTES", 10);
    const auto seed = static_cast<uint64_t>(envNumber("VARO_SESSION_SEED", 87));
    // The heap of a mark is the least of a few readings (the ends of the
    // first legs, a few breaths at the end): on a loaded machine one reading
    // in a few is caught with the last replies still on their way; a round
    // that keeps something raises every reading.
    constexpr int kReadings = 3;
    size_t startHeap = SIZE_MAX;
    int legsRead = 0;
    play(minutes, seed, [&](int) {
        if (legsRead++ < kReadings) startHeap = std::min(startHeap, testutil::heldBytesOnceAnswered(*server));
    });
    if (HasFailure() || IsSkipped()) return;
    breathe(5);
    // The books are read once all the server sent has come.
    ASSERT_NO_FATAL_FAILURE(settleThePurchases());
    EXPECT_EQ(screens(), std::vector<std::string>{});
    EXPECT_EQ(windows(), std::vector<std::string>{});
    const auto rows = ledgerTable();
    std::cout << "the books after " << minutes << " minutes (seed " << seed << "):\n" << printed(rows);
    for (const auto& r : rows) EXPECT_EQ(r.server, r.client) << r.what;
    EXPECT_EQ(unexpectedErrors(), std::vector<std::string>{});
    // The heap after the first legs against the end: the screens first seen
    // later fill their caches, and yet the ten minutes of seed 87 end some
    // 2.8 MiB under the first legs; what a round left behind would grow it
    // past the bound.
    size_t endHeap = SIZE_MAX;
    for (int reading = 0; reading < kReadings; ++reading) {
        breathe(1);
        endHeap = std::min(endHeap, testutil::heldBytesOnceAnswered(*server));
    }
    std::cout << "legs taken:";
    for (const auto& leg : legs) std::cout << " " << leg.name << " x" << timesTaken[leg.name] << ";";
    std::cout << "\n";
    for (const auto& leg : legs) EXPECT_GT(timesTaken[leg.name], 0) << "the leg \"" << leg.name << "\" was not taken";
    std::cout << "drops " << drops << ", heap after the first legs " << startHeap << ", at the end " << endHeap << "\n";
    EXPECT_LT(endHeap, startHeap + 4 * 1024 * 1024) << "from " << startHeap << " to " << endHeap;
}

// The planted faults: one planted after the first leg of a one-minute
// session, and the books' rows that then differ, printed.
std::vector<std::string> ScriptedSession::differingAfter(const std::function<void()>& plant, const char* what) {
    bool planted = false;
    play(1, 87, [&](int) {
        if (planted) return;
        planted = true;
        plant();
    });
    if (HasFailure() || IsSkipped()) return {};
    settleThePurchases();
    const auto rows = ledgerTable();
    std::cout << "the books with " << what << ":\n" << printed(rows);
    std::vector<std::string> differing;
    for (const auto& r : rows)
        if (r.server != r.client) differing.push_back(r.what);
    return differing;
}

// The planted doubled credit: a credit pushed twice and booked once is
// found by the books' check, naming the object.
TEST_F(ScriptedSession, TheBooksFindAPlantedDoubledCredit) {
    // A re-login would state the store house again, the doubled count
    // with it.
    logIn_ = false;
    const auto differing = differingAfter([this] { server->doubleNextCredit(); }, "a doubled credit");
    if (HasFailure() || IsSkipped()) return;
    // The objects of the push it doubled, and nothing else. Which push
    // comes next depends on the client's timers, so the server names it.
    std::vector<std::string> doubled;
    for (const int64_t id : server->ledger().doubled) doubled.push_back(fmt::format("object {}", id));
    ASSERT_FALSE(doubled.empty()) << "no credit was doubled";
    EXPECT_EQ(differing, doubled) << "the doubled credit went unseen, or more than it differs";
}

// The planted doubled mail: a new mail pushed again under an id the
// mailbox does not hold is found by the lists' check, naming the mail.
TEST_F(ScriptedSession, TheBooksFindAPlantedDoubledMail) {
    // A re-login would list the mailbox again, without the doubled mail.
    logIn_ = false;
    const auto differing = differingAfter([this] { server->doubleNextMail(); }, "a doubled mail");
    if (HasFailure() || IsSkipped()) return;
    const auto doubled = server->ledger().doubledMails;
    ASSERT_FALSE(doubled.empty()) << "no mail was doubled";
    std::vector<std::string> expected = {"mails"};
    for (const int64_t id : doubled)
        if (auto type = mgr<varo::MailMgr>().GetMailType(id))
            expected.push_back(fmt::format("mail {} of type {}", id, *type));
    ASSERT_EQ(expected.size(), doubled.size() + 1) << "a doubled mail was not stored";
    EXPECT_EQ(differing, expected) << "the doubled mail went unseen, or more than it differs";
}

// The credit's push lost in a drop (the purchase server credited it and
// answered "1"): the client's re-login asks for the store house again, whose
// answer states the credit, and the books agree; the player was told the
// success at the answer.
TEST_F(ScriptedSession, ACreditPushLostInADropIsFoundAgainByTheClientsReLogin) {
    faultsNamed_ = PurchaseFaults::PushLostInADrop;
    const int starts = gameStarts();
    const auto differing = differingAfter([] {}, "a credit's push lost in a drop");
    if (HasFailure() || IsSkipped()) return;
    EXPECT_GT(gameStarts(), starts + 1) << "no re-login after the drop";
    EXPECT_EQ(differing, std::vector<std::string>{});
}

// The same where the client does not log in again after the drop: it never
// hears of the diamonds or the pack's voucher and rename cards, and the
// books name them and the gold shown.
TEST_F(ScriptedSession, TheBooksFindACreditPushLostWhereNoReLoginAsksAgain) {
    faultsNamed_ = PurchaseFaults::PushLostInADrop;
    logIn_ = false;
    const auto differing = differingAfter([] {}, "a credit's push lost, no re-login");
    if (HasFailure() || IsSkipped()) return;
    const std::vector<std::string> lost = {fmt::format("object {}", varo::objectCateID::GOLD),
                                           fmt::format("object {}", varo::objectCateID::VIP_EXP), "object 100006",
                                           "object 102005", "gold shown"};
    EXPECT_EQ(differing, lost);
}

}  // namespace
