// The mailbox's reports and messages as a player reads them, over loopback
// to the demo account from the main scene: the bottom bar's mail button,
// the tabs, and each kind of mail opened from its row (brought into view as
// a finger's drag brings it) and left by the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/models/mail/MailMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/mail/MailBattleResultController.h"
#include "app/views/mail/MailCells.h"
#include "app/views/mail/MailController.h"

namespace {

class MailBoxJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    Step toTheBox() {
        return {"the bottom bar's mail button",
                widgetIn("btn_panel_4", "btn_bg"),
                "MailController",
                {},
                "",
                [] { return varo::mgr<varo::MailMgr>().storedMails() > 0; },
                ""};
    }
    // The box's tab, counted from 0 (the messages, reports and notices).
    std::function<plat::Node*()> tab(int index) {
        return [this, index]() -> plat::Node* {
            auto* box = top<varo::MailController>();
            return box && box->tabBar() ? box->tabBar()->tab(index) : nullptr;
        };
    }
    // The row of the mail, the list dragged until a finger reaches it (up
    // for an older mail not loaded yet or one below, down for one above).
    std::function<plat::Node*()> mailRow(int64_t mailID) {
        return [this, mailID]() -> plat::Node* {
            auto* box = top<varo::MailController>();
            if (!box) return nullptr;
            auto* row = box->rowOf(mailID);
            auto* click = row ? row->widgets().get<plat::Node>("btn_click") : nullptr;
            if (click && testutil::touchPointOf(*click)) return click;
            const bool above = click && plat::testkit::ScreenKit::centreOf(*click).y > box->getContentSize().height / 2;
            kit.drag("list_mail", {0, above ? -150.f : 150.f});
            kit.advance(0.5);
            return nullptr;
        };
    }
    // A button of the open report, its list dragged up until a finger
    // reaches it.
    std::function<plat::Node*()> reportButton(const std::string& name) {
        return [this, name]() -> plat::Node* {
            auto* report = top<varo::MailBattleResultController>();
            plat::Node* button = report ? testutil::namedIn(report, name) : nullptr;
            if (!button) return nullptr;
            if (testutil::touchPointOf(*button)) return button;
            kit.drag("list_battle", {0, 150});
            kit.advance(0.5);
            return nullptr;
        };
    }
    // The battle's replay came over the report and went.
    std::function<bool()> replayed() {
        return [this, seen = std::make_shared<bool>(false)] {
            const auto shown = windows();
            *seen = *seen || std::find(shown.begin(), shown.end(), "BattleLayer") != shown.end();
            return *seen && std::find(shown.begin(), shown.end(), "BattleLayer") == shown.end();
        };
    }
    // A mail of the box opened from its row on the tab, then back to the box.
    std::vector<Step> read(const std::string& what, int tabIndex, int64_t mailID, const std::string& screen) {
        return {
            {"the tab of " + what, tab(tabIndex), "MailController", {}, "", {}, ""},
            {what, mailRow(mailID), screen, {}, "", {}, ""},
            {"back to the box", backKey(), "MailController", {}, "", {}, ""},
        };
    }
};

TEST_F(MailBoxJourneys, EachKindOfReportOpensFromItsRow) {
    std::vector<Step> steps = {toTheBox()};
    for (auto part : {
             read("Brannoc's message", 0, 20060, "MailMessageController"),
             // Each tab's mails newest first, as the list runs down.
             read("the early warning", 1, 20066, "MailEarlywarnController"),
             read("the reinforcement report", 1, 20044, "MailHelpController"),
             read("the gathering report", 1, 20043, "MailGatherController"),
             read("the scout report on Brannoc", 1, 20042, "MailInvestigateController"),
             read("the troop losses", 2, 20069, "MailTroopDeathController"),
             read("the ransom demand", 2, 20068, "MailBeBlackmailController"),
             read("an alliance notice", 2, 20001, "MailNoticeController"),
         })
        steps.insert(steps.end(), part.begin(), part.end());
    steps.push_back({"back to the city", backKey(), "", {}, "", {}, ""});
    walk(steps);
}

TEST_F(MailBoxJourneys, AWonBattlesReportItsArmyItsReplayAndItsShare) {
    auto& mails = varo::mgr<varo::MailMgr>();
    walk({
        toTheBox(),
        {"the reports", tab(1), "MailController", {}, "", {}, ""},
        {"the win over Rex", mailRow(20062), "MailBattleResultController", {"Rex"}, "", {}, ""},
        {"our army", reportButton("btn_army_of_us"), "BattleDetailController", {}, "", {}, ""},
        {"back to the report", backKey(), "MailBattleResultController", {}, "", {}, ""},
        // The record is asked for, then played over the report.
        {"the replay", reportButton("btn_army_data"), "MailBattleResultController", {}, "", replayed(), ""},
        // The share answered, Rex strikes back: the new report's banner.
        {"share",
         reportButton("btn_share"),
         "MailBattleResultController",
         {},
         "BattleCoursePopView",
         [&mails] { return mails.storedMail(20070) != nullptr; },
         ""},
        {"the share's notice", {}, "MailBattleResultController", {"Shared"}, "WindowWithALabel", {}, ""},
        {"the notice closed, the banner's time over",
         backKey(),
         "MailBattleResultController",
         {},
         "",
         [this] { return windows().empty(); },
         ""},
        {"back to the box", backKey(), "MailController", {}, "", {}, ""},
        {"back to the city", backKey(), "", {}, "", {}, ""},
    });
}

}  // namespace
