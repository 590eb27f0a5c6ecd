// The alliance screens on the screen test kit against the test server with
// the demo account: the hub of a vice-president, the join list and its
// search, the create form's checks, over loopback on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <tuple>
#include "platform/core/Record.h"

#include "app/Mgr.h"
#include "app/command/CmdPB.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/constant/macros.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Rankings.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/images/UpdateCustomAvatar.h"
#include "app/kit/menus/MenuCell.h"
#include "app/kit/players/AllianceApplicationCell.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/httpnet/DownloaderManager.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/RankingMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/support/ArtNames.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/ReadingMirror.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/support/StartOfPlayFixture.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "app/util/functionCommon/Text.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/alliance/AllianceApplication.h"
#include "app/views/alliance/AllianceBoardScreens.h"
#include "app/views/alliance/AllianceCreateController.h"
#include "app/views/alliance/AllianceInfoController.h"
#include "app/views/alliance/AllianceJoinList.h"
#include "app/views/alliance/AllianceManageController.h"
#include "app/views/alliance/AllianceMemberCells.h"
#include "app/views/alliance/AllianceMemberScreens.h"
#include "app/views/alliance/AllianceRenameController.h"
#include "app/views/alliance/AllianceReviewCell.h"
#include "app/views/alliance/AllianceScreenRules.h"
#include "app/views/alliance/AllianceSettingScreens.h"
#include "app/views/alliance/AllianceViewController.h"
#include "app/views/alliance/CreateAllianceView.h"
#include "app/views/alliance/NotJoinAllianceView.h"
#include "app/views/alliance/PlayerApplyAndInviteView.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/list/UIListView.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/http/HttpClient.h"
#include "platform/net/CommandMessage.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "testserver/http/HttpTestServer.h"

namespace alliancescreens {
namespace {

using namespace varo;
using plat::Record;
namespace gc = globalcmd;

// Drives the alliance screens against the test server: the hub, join list, forms, member and rank
// lists, recruitment, board, badge and tutorial marks. Most tests start with play, which prepares
// the scenario, connects, starts the alliance manager and waits for its lists; then a screen is
// shown on the kit and its callbacks are called directly. Requests are checked on the server's
// side through membership, which decodes what arrived, and results on the labels, buttons and
// managers. Taps only send, so settle or stepUntil must run before an answer can be expected. The
// layout tests repeat their checks in each played language and remove every screen before showing
// the next one.
struct WithScreens {
    plat::testkit::ScreenKit kit;
};

// The order of the bases counts: the kit's base comes first, so it is constructed before the
// connection fixture and destroyed after it, and the screens' stage is there for as long as the
// connection can deliver anything.
class AllianceScreensTest : public WithScreens,
                            public startofplay::StartOfPlayFixture,
                            protected testutil::ShownToPlayer {
protected:
    // The player most tests act as: a member of alliance 71 with the post 2511, one below the
    // president.
    static constexpr int64_t kSelf = 5001;
    // The demo's player in no alliance (the account "wanderer").
    static constexpr int64_t kWanderer = 5020;

    // Brings the client to the state in which a test may open its first screen. An allianceAid of
    // 0 means a player without an alliance. Extra rules for the server are passed in firstRules
    // and must be there before the connection is made. It returns nothing because the ASSERT
    // macros need a void function.
    void play(int64_t allianceAid, int64_t self = kSelf, const std::vector<Record>& firstRules = {}) {
        // A copy of the demo account for this one test, so changes to it do not reach the next.
        Record scenario = startofplay::demoAccount();
        scenario["state"]["allianceAid"] = allianceAid;
        for (const auto& rule : firstRules) scenario = startofplay::withFirstRule(scenario, rule);
        // A name and a tag without blanks that an alliance already holds.
        const Record taken = {{"aid", 90},         {"name", "Lions"},     {"sign", "ABC"}, {"topUrl", 2003},
                              {"bottomUrl", 1004}, {"presidentID", 6100}, {"headCount", 5}};
        // Two rules with the same answer: asking by the name Lions or by the tag ABC finds
        // alliance 90. The forms' tests need both a name and a tag that are taken.
        for (const auto& [action, key, value] :
             {std::tuple{"CTS_ALLIANCE_GET_ALLIANCEINFO_BY_ANAME", "record.name", "Lions"},
              std::tuple{"CTS_ALLIANCE_GET_ALLIANCEINFO_BY_ASIGN", "record.sign", "ABC"}}) {
            // action is a plain C string, so it is wrapped before comparing; == on two pointers
            // would compare addresses and not text.
            const std::string back = std::string(action) == "CTS_ALLIANCE_GET_ALLIANCEINFO_BY_ANAME"
                                         ? "STC_ALLIANCE_GET_ALLIANCEINFO_BY_ANAME_BACK"
                                         : "STC_ALLIANCE_GET_ALLIANCEINFO_BY_ASIGN_BACK";
            // The condition in "when" ties the answer to this one name or tag. Other names and
            // tags fall through to the rest of the scenario, so a free name is still answered as
            // free.
            Record rule = {{"cmd", "CMD_GAME_ALLIANCE"},
                           {"action", action},
                           {"request", {{"pbtype", "tutorial.AllianceBasePB"}}},
                           {"when", {{key, value}}},
                           {"send", Record::array({Record{{"cmd", "CMD_GAME_ALLIANCE"},
                                                          {"action", back},
                                                          {"pbtype", "tutorial.AllianceBasePB"},
                                                          {"record", {{"allianceInfo", taken}, {"result", 0}}}}})}};
            // Assigned back each round, so the second rule is added to the scenario that already
            // has the first.
            scenario = startofplay::withFirstRule(scenario, rule);
        }
        connectTo(scenario);
        // The own id has to be known before Init, whose requests and cached lists belong to this
        // player.
        mgr<PlayerMgr>().SetPayerid(self);
        auto& base = mgr<AllianceBaseMgr>();
        base.Init();
        // The own applications and invitations are waited for in both cases, with and without an
        // alliance, because the join rows read them to choose their button.
        ASSERT_TRUE(stepUntil([&] { return base.cachedApplyList() && base.cachedInviteList(); }));
        if (allianceAid) {
            // Members and applicants are filled in separately from the alliance's record, so a
            // cached alliance alone is not enough: the hub and the member list would open half
            // empty.
            ASSERT_TRUE(stepUntil([&] {
                auto* a = base.cachedAlliance(allianceAid);
                return a && a->memberlist && a->applylist;
            }));
        }
        ASSERT_TRUE(settle());
    }
    ::testing::AssertionResult settle() {
        // One round is not enough, because handling a reply can send new requests whose replies
        // are met in the next. Four rounds are the limit; the message names the one that failed.
        for (int round = 0; round < 4; ++round)
            if (auto handled = handleRepliesSoFar(); !handled)
                return handled << " (settling, round " << round + 1 << ")";
        return ::testing::AssertionSuccess();
    }
    // Gives the decoded alliance requests the server received for one action, in a list whose size
    // tests use as a count. They compare it before and after a tap to prove that something was
    // sent, or was not.
    std::vector<Record> membership(int action) const {
        std::vector<Record> out;
        for (auto& c : receivedFor(gc::CMD_GAME_ALLIANCE, action)) {
            plat::CommandMessage m;
            m.setBody(c.body);
            Record body = Record::object();
            // A request without a body still adds an empty object, so that the size stays the
            // number of requests. Decoding is checked with EXPECT because ASSERT cannot be used in
            // a function that returns a value.
            if (!c.body.empty()) {
                EXPECT_TRUE(CmdPB::decode("tutorial.AllianceBasePB", m.ReadBinary(), body));
            }
            out.push_back(body);
        }
        return out;
    }
    // Acts as the player at the keyboard. With pressReturn true the edit is finished and the forms
    // check the text; with false the text has changed but stays unchecked, which the forms must
    // treat as pending.
    static void type(plat::ui::EditBox& box, const std::string& text, bool pressReturn) {
        box.beginEditing();
        box.replaceText(text);
        box.endEditing(pressReturn);
    }
};

// The hub is opened as by a vice-president, then disturbed twice: by the record of another
// alliance and by the news of being removed.
TEST_F(AllianceScreensTest, TheHubOfAVicePresidentShowsTheHeaderAndTheApplications) {
    play(71);
    auto hub = kit.show(AllianceViewController::create());
    // The test calls this itself after showing the screen, and then settles so that the requests
    // the opening sends are answered before the labels are read.
    hub->viewDidLoad();
    ASSERT_TRUE(settle());
    // The hub writes the tag in round brackets. The alliance card uses square ones, so the two
    // texts are not interchangeable.
    EXPECT_EQ(hub->nameLabel()->getString(), "(IW)Iron Wolves");
    EXPECT_EQ(hub->membersLabel()->getString(), "12");
    // The Iron Wolves' power is its twelve members' together.
    EXPECT_EQ(hub->powerLabel()->getString(), "301300");
    auto* own = mgr<AllianceBaseMgr>().cachedAlliance(71);
    ASSERT_TRUE(own && own->applylist);
    EXPECT_TRUE(hub->applyButton()->isButtonEnabled());
    // The badge is demanded only when somebody has applied. The founder's hub, in a later test,
    // shows the other side: no applicants, no badge.
    if (!own->applylist->empty()) {
        ASSERT_NE(hub->applyBadge(), nullptr);
    }
    EXPECT_NE(hub->menuRow(13), nullptr);
    EXPECT_EQ(hub->menuRow(8)->title(), "Legion Help") << "row 8 is the help row";

    // Another alliance's record arriving leaves the header alone.
    mgr<AllianceBaseMgr>().ReqAllianceInfoByAName("Amber Crowns");
    ASSERT_TRUE(settle());
    // The answer for Amber Crowns has been handled by now. A hub that redrew from whichever
    // alliance came last would show that name here.
    EXPECT_EQ(hub->nameLabel()->getString(), "(IW)Iron Wolves");

    // Removal: the tip whose button closes every screen.
    mgr<AllianceBaseMgr>().dispatchEvent(AllianceBaseMgr::BeRemoveAlliance{});
    // Checked for being non-empty first, since back() on an empty vector is undefined.
    ASSERT_FALSE(tips.tips.empty());
    EXPECT_EQ(tips.tips.back().textKey, "alliance_beremove_notify");
    // The callback is only checked for being set. It is not called, as it would close the screens.
    EXPECT_TRUE(bool(tips.tips.back().callback));
}

// The hub's head reads from the right in Arabic, as its menu rows: the badge
// at the right, each caption and then its value leftwards beside it.
TEST_F(AllianceScreensTest, TheHubsHeadReadsFromTheRightInArabic) {
    testutil::useShippedTexts();
    play(71);
    // Shared by both halves of the test. The settling inside is an EXPECT because the lambda
    // returns the hub, and ASSERT would need a void function.
    const auto hubShown = [&] {
        auto hub = kit.show(AllianceViewController::create());
        hub->viewDidLoad();
        EXPECT_TRUE(settle());
        return hub;
    };
    testutil::expectTurnedOverInArabic(hubShown, {"panel_badge", "lab_name", "lab_leader", "lab_power", "lab_members",
                                                  "lab_gift_level", "lab_lang_value"});
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        auto hub = hubShown();
        for (const char* name : {"lab_leader", "lab_power", "lab_members"}) {
            SCOPED_TRACE(name);
            // Each value's node carries the caption's name with "_value" behind it, which lets one
            // loop check the three lines.
            const plat::Rect caption = testutil::drawnBox(*kit.find(name));
            const plat::Rect value = testutil::drawnBox(*kit.find(std::string(name) + "_value"));
            // The gap is measured in reading direction. In Arabic the value stands left of its
            // caption, so it runs from the value's right edge to the caption's left; elsewhere the
            // other way round. Both must come to 8, give or take 1, and a negative number would
            // mean an overlap.
            const float gap = code == "ar" ? caption.minX() - value.maxX() : value.minX() - caption.maxX();
            EXPECT_NEAR(gap, 8, 1) << "the value just after its caption";
        }
        // Taken off before the next language, since kit.find looks names up on the stage and could
        // otherwise find the label of the language before.
        hub->removeFromParent();
    });
}

// The head's lines read in the player's language: each caption with the
// language's own colon (the hub's and the alliance card's), the gift level
// as one text with its figure.
TEST_F(AllianceScreensTest, TheHubsHeadLinesUseTheLanguagesColon) {
    testutil::useShippedTexts();
    play(71);
    // Keyed by the language code that inEachPlayedLanguage passes. at() throws for a code without
    // an entry, so a newly played language needs a line here.
    const std::map<std::string, std::pair<std::string, std::string>> expected = {
        {"en", {"Members:", "Gift Level: 3"}},
        {"zh", {"成员：", "礼物等级：3"}},
        {"ar", {"الأعضاء:", "مستوى الهدية: 3"}},
        {"ru", {"Участники:", "Уровень подарков: 3"}},
    };
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        auto hub = kit.show(AllianceViewController::create());
        hub->viewDidLoad();
        ASSERT_TRUE(settle());
        // Structured bindings into the map's entry: the caption without a figure first, the whole
        // gift line second.
        const auto& [members, gift] = expected.at(code);
        for (const auto& [name, text] : {std::pair{"lab_members", members}, std::pair{"lab_gift_level", gift}}) {
            auto* label = dynamic_cast<plat::Label*>(kit.find(name));
            ASSERT_NE(label, nullptr) << name;
            EXPECT_EQ(label->getString(), text) << code << " " << name;
        }
        hub->removeFromParent();
        auto card = kit.show(AllianceInfoController::create());
        card->viewDidLoad();
        // The card fills in only when its own request has been answered; before that its captions
        // need not be there yet.
        ASSERT_TRUE(stepUntil([&] { return card->hasRow(); }));
        auto* caption = dynamic_cast<plat::Label*>(kit.find("lab_title_3"));
        ASSERT_NE(caption, nullptr);
        // The card's caption is held against the same expected text as the hub's, so the two
        // screens cannot use different colons.
        EXPECT_EQ(caption->getString(), members) << code << " on the card";
        card->removeFromParent();
    });
}

// The row's button depends on whether the player has an application running with that alliance, so
// the test goes round once: applied, cancelled, applied again.
TEST_F(AllianceScreensTest, AnApplicationFromTheJoinListDisablesItsRowAndACancelFreesIt) {
    play(0);
    auto screen = kit.show(AllianceCreateController::create());
    auto* list = screen->joinList();
    // Either outcome ends the wait: the list has rows to show, or the ranking is at its end with
    // nothing to show. Waiting for rows alone could run out of time on an empty ranking.
    ASSERT_TRUE(stepUntil([&] { return list->dataSource() != nullptr || list->pagingEnded(); }));
    // Whatever the ranking holds, a row is built and sends through the manager.
    RankCmd::Row row;
    // Made by hand with the id of an alliance the demo player has applied to, so the test does not
    // depend on which rows the ranking returns.
    row.id = 72;
    row.allianceTag = "AC";
    row.allianceName = "Amber Crowns";
    row.allianceHeadCount = 30;
    row.isAutoJoin = false;
    auto cell = kit.show(AllianceListCell::create(row));
    EXPECT_EQ(cell->nameLabel()->getString(), "(AC)Amber Crowns");
    EXPECT_EQ(cell->memberLabel()->getString(), "Members: 30/80");
    // The demo player has applied there already: cancelled, then sent anew.
    EXPECT_FALSE(cell->joinButton()->isButtonEnabled());
    // Cancelled through the manager and not through the row. The row is then given its data again,
    // which is what makes it look at the applications anew.
    mgr<AllianceBaseMgr>().CancelApplyAlliance(72);
    ASSERT_TRUE(settle());
    cell->resetData(row);
    EXPECT_TRUE(cell->joinButton()->isButtonEnabled());
    cell->btnJoinCallback();
    // Exactly one application must have reached the server. The earlier cancelling is a different
    // action and is not counted here.
    ASSERT_TRUE(stepUntil([&] { return membership(gc::CTS_ALLIANCE_APPLY).size() == 1; }));
    ASSERT_TRUE(settle());
    cell->resetData(row);
    EXPECT_FALSE(cell->joinButton()->isButtonEnabled());
    // A row of an open alliance reused after it joins at once.
    row.isAutoJoin = true;
    cell->resetData(row);
    // The application sent above still stands, yet the button is on: for an alliance that takes
    // anyone at once a running application does not hold it back.
    EXPECT_TRUE(cell->joinButton()->isButtonEnabled());
}

// A first page shorter than the view asks for the next at once; the longer
// list keeps the rows shown before in place, but never scrolls past its top
// (which put the first row under the search bar).
TEST_F(AllianceScreensTest, TheJoinListNeverScrollsPastItsFirstRow) {
    // A view 700 high. Whether a list fills it is decided below from the row height, so the cases
    // stay correct if that height changes.
    auto table = plat::ui::TableView::create({640, 700});
    table->setVerticalFillOrder(plat::ui::TableView::FillOrder::TopDown);
    kit.show(table);
    // Minimal rows: the id and a name made from it, such as "A3". The scrolling depends on the
    // number of rows and not on their contents.
    auto row = [](int64_t id) {
        RankCmd::Row r;
        r.id = id;
        r.allianceName = "A" + std::to_string(id);
        return r;
    };
    struct Case {
        size_t before, after;
    };
    // The cases cover a first page shorter than the view and one that may fill it, each followed
    // by a longer list. The same table is used throughout, so every case also starts from the
    // offset the one before has left.
    for (const Case& c : {Case{2, 4}, Case{1, 3}, Case{2, 10}, Case{5, 10}}) {
        std::vector<AllianceListRow> rows;
        for (size_t i = 0; i < c.before; ++i) rows.push_back(row(int64_t(i + 1)));
        // The source is made with the rows of the first page only. The vector grows after that,
        // and refresh is told the old count so that it can work out how far the content has become
        // longer.
        auto source = TableViewDataSourceBase::make<AllianceDataSource>(table, rows, [] {});
        for (size_t i = c.before; i < c.after; ++i) rows.push_back(row(int64_t(i + 1)));
        const float shownBefore = table->getContentOffset().y;
        source->refresh(rows, c.before);
        // With rows filled from the top, the smallest offset shows the first row at the top edge
        // and 0 shows the last at the bottom. The offset must stay between the two, with half a
        // unit for rounding; below the smallest the first row would slide down and leave a gap.
        EXPECT_GE(table->getContentOffset().y, table->minContainerOffset().y - 0.5f) << c.before << " -> " << c.after;
        EXPECT_LE(table->getContentOffset().y, 0.5f) << c.before << " -> " << c.after;
        // Only a first page that was taller than the view has an offset worth keeping; shorter
        // ones are covered by the two limits above.
        if (c.before * varo::alliancescreens::kJoinRowHeight > 700) {
            // A list that filled the view keeps the rows shown before in place:
            // at its top, the first row stays at the top.
            const float kept = shownBefore + (float(c.before) - float(c.after)) * varo::alliancescreens::kJoinRowHeight;
            // Each new row makes the content one row height longer, so going from 5 to 10 rows
            // lowers the offset by five row heights to keep the same rows in sight. The maximum
            // stops it at the top.
            EXPECT_FLOAT_EQ(table->getContentOffset().y, std::max(kept, table->minContainerOffset().y));
            EXPECT_FLOAT_EQ(table->getContentOffset().y, table->minContainerOffset().y) << "the first row at the top";
        }
    }
}

// The join tab and the own applications and invitations read from the right
// in Arabic as the hub does: the search box at the right with its button at
// its left; a row's badge and texts at the right, its buttons at the left;
// the create form's check marks after their boxes.
TEST_F(AllianceScreensTest, TheJoinAndInviteRowsAndTheFormsMarksReadFromTheRightInArabic) {
    play(0);
    testutil::useShippedTexts();
    testutil::expectTurnedOverInArabic([&] { return kit.show(AllianceSearchView::create()); },
                                       {"panel_input", "btn_view"});
    // One row is enough for both kinds. The president's name is given so that the leader's line
    // has a text whose place can be measured.
    RankCmd::Row row;
    row.id = 72;
    row.allianceTag = "AC";
    row.allianceName = "Amber Crowns";
    row.presidentName = "Mirela";
    for (const auto kind : {AllianceListCell::Kind::Join, AllianceListCell::Kind::Invited}) {
        // Names the kind by its number in a failure, since both rounds run through the same
        // assertion.
        SCOPED_TRACE(int(kind));
        testutil::expectTurnedOverInArabic([&] { return kit.show(AllianceListCell::create(row, kind)); },
                                           {"panel_icon", "lab_alliance_name", "lab_leader_name", "lab_member_count",
                                            "lab_power", "lab_gift_level", "lab_language_value", "btn_join"});
    }
    testutil::expectTurnedOverInArabic(
        [&] {
            // The form is created on its own with a fixed size, without the screen and its tabs
            // around it.
            return kit.show(CreateAllianceView::create({640, 760}));
        },
        {"img_name_mark", "img_sign_mark"});
}

// The filter works on the edit itself: the text is set without pressing return, and the letter is
// already gone.
TEST_F(AllianceScreensTest, TheSearchBarInDigitsModeKeepsTheDigits) {
    play(0);
    auto bar = kit.show(AllianceSearchView::create());
    bar->setDigitsOnly(true);
    type(*bar->editBox(), "12a3", false);
    EXPECT_EQ(bar->editBox()->getText(), "123");
    // The state is passed as text. "cancel" swaps the two buttons.
    bar->setBtnState("cancel");
    EXPECT_TRUE(bar->cancelButton()->isVisible());
    EXPECT_FALSE(bar->searchButton()->isVisible());
    // A state the bar does not know leaves the buttons as they were, so the cancel button is still
    // the visible one.
    bar->setBtnState("other");
    EXPECT_TRUE(bar->cancelButton()->isVisible());
}

TEST_F(AllianceScreensTest, TheSearchBarsButtonsStandBesideTheBoxInsideTheScreenInEachLanguage) {
    play(0);
    testutil::useShippedTexts();
    // The confirm button's picture has to be loaded before anything is measured, because the drawn
    // width comes from it; without the sheet the checks would say nothing about what the player
    // sees.
    const testutil::ConfirmSheet sheet;
    ASSERT_TRUE(sheet.loaded());
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto bar = kit.show(AllianceSearchView::create());
        const plat::Rect box = testutil::drawnBox(*bar);
        // Both buttons are measured whichever of them the bar shows at the moment, since they take
        // turns at the same edge.
        for (const UIPushButton* b : {bar->searchButton(), bar->cancelButton()}) {
            testutil::expectButtonWithin(box, *b, 100);
            // The drawn picture is compared and not the node's own box: the picture can be wider
            // than its node and reach over the search box.
            EXPECT_TRUE(testutil::apart(testutil::drawnPicture(*b), testutil::drawnBox(*bar->editBox())));
        }
        bar->removeFromParent();
    });
}

// Takes the form through its checks in order: some texts are refused on the spot, others only by
// the server. The create button is on only while both name and tag have passed.
TEST_F(AllianceScreensTest, TheCreateFormChecksNameAndTagWithTheServer) {
    play(0);
    auto screen = kit.show(AllianceCreateController::create(AllianceCreateController::kCreate));
    auto* form = screen->createForm();
    EXPECT_FALSE(form->createButton()->isButtonEnabled());
    // A taken name, then a free one.
    type(*form->nameBox(), "Lions", true);
    ASSERT_TRUE(settle());
    // This notice comes from the server's answer, which is why the test settles first.
    EXPECT_EQ(form->nameNotice()->getString(), "This name is already taken");
    EXPECT_FALSE(form->nameState());
    type(*form->nameBox(), "Red Lions", true);
    // No settling before this line: the blank in the name is refused by the form itself, at once.
    EXPECT_EQ(form->nameNotice()->getString(), "Invalid Legion name");
    // Counted just before the valid name, so that the next check sees that one request and none
    // from the names before.
    const size_t asked = membership(gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_ANAME).size();
    type(*form->nameBox(), "RedLions", true);
    ASSERT_TRUE(settle());
    EXPECT_EQ(membership(gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_ANAME).size(), asked + 1);
    EXPECT_TRUE(form->nameState());
    EXPECT_TRUE(form->nameMark()->isVisible());
    // Tags: a hyphen shortens it and asks nothing; a taken one; a free one.
    const size_t signs = membership(gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_ASIGN).size();
    type(*form->signBox(), "a-1", true);
    EXPECT_EQ(membership(gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_ASIGN).size(), signs);
    // The text is too short once the hyphen has been taken out, so the notice speaks of the length
    // and not of the character.
    EXPECT_EQ(form->signNotice()->getString(), "The tag must have 3 characters");
    type(*form->signBox(), "ABC", true);
    ASSERT_TRUE(settle());
    EXPECT_EQ(form->signNotice()->getString(), "This tag is already taken");
    // The name has passed by now and the tag has not; one of the two is not enough.
    EXPECT_FALSE(form->createButton()->isButtonEnabled());
    type(*form->signBox(), "RLX", true);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(form->signState());
    EXPECT_TRUE(form->createButton()->isButtonEnabled());
    // A name edited after its check is pending again: nothing unchecked goes.
    type(*form->nameBox(), "RedLionz", false);
    EXPECT_FALSE(form->nameState());
    // The earlier answer belonged to the text before the edit. Leaving the button on would let a
    // name go out that nobody has checked.
    EXPECT_FALSE(form->createButton()->isButtonEnabled());
    const size_t creates = membership(gc::CTS_ALLIANCE_CREATE).size();
    // Calls the callback although the button is off, as a tap already under way might. The
    // callback has to check the states for itself.
    form->btnCreateCallback();
    // A few frames give a wrongly sent request time to reach the server before the count is
    // compared.
    kit.stepFrames(3);
    EXPECT_EQ(membership(gc::CTS_ALLIANCE_CREATE).size(), creates);
    // The picker: 2015 alone by default, 2044 wraps to 2000 over its flag.
    auto* picker = form->badgePicker();
    EXPECT_EQ(picker->getCurBadgeID(), 2015);
    EXPECT_EQ(picker->getCurFlagID(), 1000);
    EXPECT_FALSE(picker->flagShown());
    // Badges run from 2000 to 2044 and then start over. Stepping over the end also shows the flag
    // behind the badge, which the default badge 2015 hides.
    picker->setBadgeTexture(2044);
    picker->stepBadge(1);
    EXPECT_EQ(picker->getCurBadgeID(), 2000);
    EXPECT_TRUE(picker->flagShown());
    // The flags wrap in the same way, from 1014 back to 1000.
    picker->setFlagTexture(1014);
    picker->stepFlag(1);
    EXPECT_EQ(picker->getCurFlagID(), 1000);
    // A fractional id is cut down to the whole number: 2000.5 becomes 2000.
    picker->setBadgeTexture(2000.5);
    EXPECT_EQ(picker->getCurBadgeID(), 2000);
    // The language picker wraps before its first entry.
    auto* lang = form->languagePicker();
    // The picker starts at its first entry, so one step back lands on 18, the last, and one step
    // forward on 0 again.
    lang->step(-1);
    EXPECT_EQ(lang->getLanguageValue(), 18);
    lang->step(1);
    EXPECT_EQ(lang->getLanguageValue(), 0);
}

// The own alliance reads alike in the join list, on its hub and on its card:
// members (with the limit), power and gift level.
TEST_F(AllianceScreensTest, TheOwnAlliancesFiguresAgreeInTheJoinListTheHubAndTheCard) {
    // Three screens take the same figures from different sources: the ranking's row, the cached
    // alliance and the card's fresh request. The test compares their texts with each other and not
    // with fixed numbers.
    play(71);
    auto& ranking = mgr<RankingMgr>();
    ranking.ReqRankingList(WholeDefine::RankingListType::RL_PowerRank);
    ASSERT_TRUE(stepUntil([&] { return ranking.GetRankList(WholeDefine::RankingListType::RL_PowerRank) != nullptr; }));
    // Points into the ranking manager's own list, so it is used straight away and not kept beyond
    // a new request.
    const RankCmd::Row* own = nullptr;
    for (const auto& row : ranking.GetRankList(WholeDefine::RankingListType::RL_PowerRank)->rankingList)
        if (row.id == 71) own = &row;
    ASSERT_NE(own, nullptr);
    auto cell = kit.show(AllianceListCell::create(*own));
    // The texts are read before the hub and the card are opened, so nothing these two bring in can
    // have changed the row.
    const auto listed = testutil::textsShownIn(*cell);
    auto hub = kit.show(AllianceViewController::create());
    hub->viewDidLoad();
    auto card = kit.show(AllianceInfoController::create());
    card->viewDidLoad();
    ASSERT_TRUE(stepUntil([&] { return card->hasRow(); }));
    ASSERT_TRUE(settle());
    const std::string members = hub->membersLabel()->getString(), power = hub->powerLabel()->getString();
    // The hub shows the bare count and the card the count with its limit, so one character more is
    // compared: "12" on the hub must be followed by a slash on the card, and "120/" would not
    // pass.
    EXPECT_EQ(card->membersLabel()->getString().substr(0, members.size() + 1), members + "/");
    EXPECT_EQ(card->powerLabel()->getString(), power);
    auto shows = [&](const std::string& text) { return std::find(listed.begin(), listed.end(), text) != listed.end(); };
    EXPECT_TRUE(shows(cell->memberLabel()->getString()));
    // The row wraps the card's figure, limit included, in the translated text for members, which
    // ties both numbers to the card.
    EXPECT_EQ(cell->memberLabel()->getString(),
              i18nText("str_member_num", {{"value", card->membersLabel()->getString()}}));
    EXPECT_TRUE(shows(i18nText("worldmap_power", {{"power", power}}))) << power;
    const std::string gift = hub->giftLevelLabel()->getString();
    // Takes the part after the last blank of the hub's line, so "Gift Level: 3" gives "3", and
    // puts it behind the row's own caption with a plain colon.
    EXPECT_TRUE(shows(i18nText("gift_level") + ":" + gift.substr(gift.rfind(' ') + 1))) << gift;
}

// The card does not rely on the cached record, even for the own alliance, which play has already
// loaded. Opening it must cost one request.
TEST_F(AllianceScreensTest, TheCardOfTheOwnAllianceAsksAfreshAndHidesTheApplyButton) {
    play(71);
    // Counted after play, because the opening requests may have asked by id already.
    const size_t asked = membership(gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_AID).size();
    auto card = kit.show(AllianceInfoController::create());
    card->viewDidLoad();
    ASSERT_TRUE(stepUntil([&] { return card->hasRow(); }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(membership(gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_AID).size(), asked + 1) << "always a fresh request";
    EXPECT_EQ(card->nameLabel()->getString(), "[IW]Iron Wolves");
    const auto* own = mgr<AllianceBaseMgr>().cachedAlliance(71);
    ASSERT_NE(own, nullptr);
    // Built from the cached row as the card should build it: the limit depends on the alliance's
    // technology level and is not a fixed number.
    EXPECT_EQ(card->membersLabel()->getString(),
              std::to_string(own->row.headCount) + "/" +
                  std::to_string(AllianceLogic::GetMemberLimit(own->row.technologyLv)));
    EXPECT_FALSE(card->applyButton()->isVisible()) << "a member never sees it";
    // Another alliance's card: still hidden for a member.
    auto other = kit.show(AllianceInfoController::create(72));
    other->viewDidLoad();
    ASSERT_TRUE(stepUntil([&] { return other->hasRow(); }));
    // The button depends on the player and not on the alliance shown: somebody in alliance 71
    // cannot apply to 72 either.
    EXPECT_FALSE(other->applyButton()->isVisible());
}

// Checks the order of the list first and then what the post 2511 may do: nothing to another with
// the same post, but lower or remove somebody with 2510.
TEST_F(AllianceScreensTest, TheMemberListGroupsByRankAndTheVicePresidentManagesAnElite) {
    play(71);
    auto screen = kit.show(AllianceMemberController::create());
    screen->viewDidLoad();
    ASSERT_TRUE(settle());
    ASSERT_NE(screen->dataSource(), nullptr);
    const auto& rows = screen->dataSource()->rows();
    // The list mixes headings and members. The rows of type 2 are the members, and only those
    // carry a record that may be read here.
    std::vector<varo::MemberRecord> members;
    for (const auto& r : rows)
        if (r.cellType == 2) members.push_back(r.data);
    ASSERT_EQ(members.size(), 12u);
    EXPECT_EQ(members.front()->pid, 5002) << "the president first";
    // Within a rank the order follows the last login. A login text that cannot be read as a date
    // must not break the sorting; it goes to the end.
    EXPECT_EQ(members.back()->pid, 5014) << "the unreadable login last in its rank";
    EXPECT_EQ(members.back()->loginTime, "not a date");
    // The own row's button is off in both kinds of list.
    for (int kind : {AllianceMemInfoCell::member_manage, AllianceMemInfoCell::member_look}) {
        // members[1] is the player himself, which the next line confirms: a vice-president comes
        // directly after the president.
        auto self = kit.show(AllianceMemInfoCell::create(kind, members[1]));
        EXPECT_EQ(members[1]->pid, kSelf);
        EXPECT_FALSE(self->manageButton()->isButtonEnabled());
        auto other = kit.show(AllianceMemInfoCell::create(kind, members.back()));
        EXPECT_TRUE(other->manageButton()->isButtonEnabled());
    }
    // Both start empty and are tested before use. The loop keeps the first member with 2510 and
    // the last other one with 2511.
    varo::MemberRecord elite, vice;
    for (const auto& m : members) {
        if (m->post == 2510 && !elite) elite = m;
        if (m->post == 2511 && m->pid != kSelf) vice = m;
    }
    ASSERT_TRUE(elite && vice);
    auto onVice = kit.show(AllianceManagePopWin::create("vice", vice));
    // Equal posts: neither changing the rank nor removing is offered.
    EXPECT_FALSE(onVice->rankButton()->isButtonEnabled());
    EXPECT_FALSE(onVice->outofButton()->isButtonEnabled());
    auto onElite = kit.show(AllianceManagePopWin::create("elite", elite));
    EXPECT_TRUE(onElite->rankButton()->isButtonEnabled());
    EXPECT_TRUE(onElite->outofButton()->isButtonEnabled());
    auto rank = kit.show(AllianceMemChangeRankPop::create("elite", elite));
    // The next post up is 2511, the player's own, and that may not be handed out by somebody who
    // holds it. Down is allowed.
    EXPECT_FALSE(rank->upButton()->isButtonEnabled());
    EXPECT_TRUE(rank->downButton()->isButtonEnabled());
    rank->btnDownCheck();
    ASSERT_TRUE(stepUntil([&] { return membership(gc::CTS_ALLIANCE_APPOINT_MEMBER).size() == 1; }));
    // The request must name the member the window was opened for; the count alone would not show a
    // wrong id.
    EXPECT_EQ(membership(gc::CTS_ALLIANCE_APPOINT_MEMBER).front()["pid"], elite->pid);
    // Closed once the request has gone out, so the same change cannot be sent twice from it.
    EXPECT_TRUE(rank->isClosed());
    // The confirmed removal is called directly, without the question that comes before it on the
    // screen.
    onElite->btnOutofSureCheck();
    ASSERT_TRUE(stepUntil([&] { return membership(gc::CTS_ALLIANCE_REMOVE_MEMBER).size() == 1; }));
    EXPECT_TRUE(onElite->isClosed());
    ASSERT_TRUE(settle());
    // After both changes the list has been rebuilt from the answers. It must still have rows;
    // which ones is left open here.
    EXPECT_FALSE(screen->dataSource()->rows().empty());
}

// Each button of the member list's rows, and of the transfer list's, lies on
// its row's background drawn with its picture, its title inside it, and the
// member pop-ups' pairs stand side by side, in each played language: the
// confirm picture's own width ran past the rows' end and over its pair.
TEST_F(AllianceScreensTest, TheMemberRowsAndPopUpsButtonsLieInsideInEachLanguage) {
    testutil::useShippedTexts();
    play(71);
    auto screen = kit.show(AllianceMemberController::create());
    screen->viewDidLoad();
    ASSERT_TRUE(settle());
    // Any member but the player will do, and the loop ends with the last one. The player's own row
    // is no use because its button is off.
    varo::MemberRecord other;
    for (const auto& r : screen->dataSource()->rows())
        if (r.cellType == 2 && r.data->pid != kSelf) other = r.data;
    ASSERT_TRUE(other);
    const testutil::ConfirmSheet sheet;
    ASSERT_TRUE(sheet.loaded());
    // Returns nothing, so ASSERT may be used inside; it leaves the lambda and not the test. The
    // row's name goes into the trace because several kinds of row come through here.
    const auto expectInside = [](const plat::Node& row, const UIPushButton* button, float leastWidth) {
        SCOPED_TRACE(row.getName());
        const auto* back = row.getChildByName("img_bg");
        ASSERT_NE(back, nullptr);
        ASSERT_NE(button, nullptr);
        // Measured against the drawn background and not the row's node, since the background's
        // edge is what the player sees the button cross.
        testutil::expectButtonWithin(testutil::drawnBox(*back), *button, leastWidth);
    };
    testutil::inEachPlayedLanguage([&](const std::string&) {
        for (int kind : {AllianceMemInfoCell::member_manage, AllianceMemInfoCell::member_look}) {
            auto row = kit.show(AllianceMemInfoCell::create(kind, other));
            expectInside(*row, row->manageButton(), 100);
            row->removeFromParent();
        }
        auto heading = kit.show(AlliacneMemberTitleCell::create(other->post));
        // The help button is a small one, so its least width is 20 where the buttons with a
        // caption need 100.
        expectInside(*heading, dynamic_cast<const UIPushButton*>(heading->getChildByName("btn_help")), 20);
        heading->removeFromParent();
        auto transfer = kit.show(DemiseCell::create(other));
        expectInside(*transfer, dynamic_cast<const UIPushButton*>(transfer->getChildByName("btn_check")), 100);
        transfer->removeFromParent();
        // The pop-ups' pairs stand side by side inside the window.
        auto manage = kit.show(AllianceManagePopWin::create("elite", other));
        // The window does not hand out its inner panel, so it is reached as the parent of a button
        // known to lie on it. The other two buttons are then found there by name.
        const plat::Node& body = *manage->rankButton()->getParent();
        const auto* gift = dynamic_cast<const UIPushButton*>(body.getChildByName("btn_gift"));
        const auto* message = dynamic_cast<const UIPushButton*>(body.getChildByName("btn_message"));
        ASSERT_TRUE(gift && message);
        // The four buttons form two pairs; each pair is checked for standing side by side within
        // the panel.
        testutil::expectSideBySide(body, *gift, *message);
        testutil::expectSideBySide(body, *manage->rankButton(), *manage->outofButton());
        manage->removeFromParent();
        auto rank = kit.show(AllianceMemChangeRankPop::create("elite", other));
        testutil::expectSideBySide(*rank->upButton()->getParent(), *rank->upButton(), *rank->downButton());
        rank->removeFromParent();
    });
}

// Buttons made in code without a size take it from their rows: the ranks'
// Info and the join rows' Apply, Join, Revoke, Agree and Refuse stay inside
// their rows and the screen in every language, their captions inside them,
// and clear of the rows' lines (the gift level in Russian).
TEST_F(AllianceScreensTest, TheRanksAndTheJoinRowsButtonsKeepToTheirRows) {
    play(0);
    testutil::useShippedTexts();
    const testutil::ConfirmSheet sheet;
    ASSERT_TRUE(sheet.loaded());
    // The whole stage, as a second limit: a row may itself reach past the screen, and a button
    // inside that row would still be cut off.
    const plat::Rect screenBox(0, 0, 640, 960);
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto ranks = kit.show(AlianceRightController::create());
        // Borrowed pointers into the shown screen. They are done with before the screen is removed
        // further down.
        std::vector<plat::Node*> found;
        // A std::function because the lambda calls itself, which a lambda held in auto could not
        // do by name.
        const std::function<void(plat::Node&)> collect = [&](plat::Node& n) {
            if (n.getName() == "AllianceRightCell") found.push_back(&n);
            for (const auto& child : n.getChildren()) collect(*child);
        };
        collect(*ranks);
        size_t rows = 0;
        for (plat::Node* row : found) {
            auto* info = dynamic_cast<UIPushButton*>(row->getChildByName("btn_detail"));
            ASSERT_NE(info, nullptr);
            testutil::expectButtonWithin(testutil::drawnBox(*row), *info, 100);
            testutil::expectButtonWithin(screenBox, *info, 100);
            ++rows;
        }
        // Guards the loop above: if the cells were renamed nothing would be found, and without
        // this count the test would pass without having measured anything.
        EXPECT_EQ(rows, 4u);
        ranks->removeFromParent();
        RankCmd::Row info;
        info.id = 72;
        info.allianceName = "Amber Crowns";
        info.presidentName = "Brannoc";
        // A level of two digits makes the gift line longer, and with it the chance of running
        // under a button.
        info.allianceGiftLv = 12;
        for (const auto kind :
             {AllianceListCell::Kind::Join, AllianceListCell::Kind::Applied, AllianceListCell::Kind::Invited}) {
            auto cell = kit.show(AllianceListCell::create(info, kind));
            const plat::Rect back = testutil::drawnBox(*cell->getChildByName("img_bk"));
            std::vector<const UIPushButton*> buttons{cell->joinButton()};
            // Not every kind of row has a refuse button, so null is a normal answer here.
            if (cell->refuseButton()) buttons.push_back(cell->refuseButton());
            // Inside the frame's rim too, not on it.
            constexpr float kRim = 8;
            // The background shrunk by 8 on each side: the origin moves in by 8 and the size loses
            // 16. A button that touches the frame passes the check above but not this one.
            const plat::Rect inside(back.origin.x + kRim, back.origin.y + kRim, back.size.width - 2 * kRim,
                                    back.size.height - 2 * kRim);
            for (const UIPushButton* b : buttons) {
                testutil::expectButtonWithin(back, *b, 100);
                EXPECT_TRUE(testutil::within(inside, testutil::drawnPicture(*b))) << b->getName() << " on the rim";
                for (const char* line : {"lab_gift_level", "lab_kills", "lab_power", "lab_state"}) {
                    // A kind of row need not have every line, so names that are not found are
                    // passed over.
                    if (const auto* l = cell->getChildByName(line)) {
                        EXPECT_TRUE(testutil::apart(testutil::drawnPicture(*b), testutil::drawnBox(*l)))
                            << b->getName() << " over " << line;
                    }
                }
            }
            cell->removeFromParent();
        }
    });
}

// The rank strip over each rank's rows reads from the right in Arabic, as
// the rows do: the rank's icon and name at the right, the help at the left;
// so do the rows of the ranks, of a rank's rights and of the transfer.
TEST_F(AllianceScreensTest, TheRankStripAndTheRankScreensRowsReadFromTheRightInArabic) {
    testutil::useShippedTexts();
    // The first and the last rank stand for the others; the strip is the same cell with another
    // icon and name.
    for (const int64_t post : {varo::alliancescreens::kPosts[0], varo::alliancescreens::kPosts[3]}) {
        SCOPED_TRACE(post);
        testutil::expectTurnedOverInArabic([&] { return kit.show(AlliacneMemberTitleCell::create(post)); },
                                           {"img_rank", "lab_rank", "btn_help", "img_bg"});
    }
    testutil::expectTurnedOverInArabic([&] { return kit.show(AlianceRightController::create()); },
                                       {"img_rank", "lab_name", "btn_detail"}, "AllianceRightCell");
    // Used for two comparisons, once for the rows of the rights and once for the plate with the
    // rank above them.
    const auto rights = [&] { return kit.show(AllianceRightInfoController::create(2511)); };
    testutil::expectTurnedOverInArabic(rights, {"lab_name", "img_yes"}, "lian_meng_tequan_huadong");
    testutil::expectTurnedOverInArabic(rights, {"img_rank"}, "title_rank");
    // A record with nothing but an id: where the parts stand does not depend on what is known of
    // the player.
    auto member = std::make_shared<AllianceBaseCmd::PlayerRow>();
    member->pid = 5002;
    testutil::expectTurnedOverInArabic([&] { return kit.show(DemiseCell::create(member)); },
                                       {"lab_name", "lab_points", "btn_check"});
}

// The demo's member lists and neighbour list come with their players'
// records: the rows show names, not ids, and the recruitment screen's
// invite tab (which shows the tip of any failed lookup) shows none.
TEST_F(AllianceScreensTest, MembersAndNeighboursShowNamesAndTheInviteTabNoErrorTip) {
    // As in the game, the player cache hears pushes from the start.
    mgr<OtherMgr>();
    play(71);
    auto members = kit.show(AllianceMemberController::create());
    members->viewDidLoad();
    ASSERT_TRUE(settle());
    ASSERT_NE(members->dataSource(), nullptr);
    // Counts the rows checked, so that an empty list cannot pass as a list full of names.
    size_t named = 0;
    for (const auto& r : members->dataSource()->rows()) {
        if (r.cellType != 2) continue;
        // A cell of its own for each record, since the list on screen builds cells only for the
        // rows in view.
        auto cell = kit.show(AllianceMemInfoCell::create(AllianceMemInfoCell::member_look, r.data));
        // A cell may start with the id in place of the name until the player's record is there, so
        // the test waits for the text to become something else.
        ASSERT_TRUE(stepUntil([&] { return cell->nameLabel()->getString() != std::to_string(r.data->pid); }))
            << "member " << r.data->pid << " shows its id";
        ++named;
    }
    EXPECT_EQ(named, 12u);

    auto screen = kit.show(AllianceApplicationController::create(0));
    // Waits for the exact number of suggested players, because the names are compared as a
    // complete list below.
    ASSERT_TRUE(stepUntil([&] { return screen->rowCount() == 3; }));
    ASSERT_TRUE(settle());
    std::vector<std::string> names;
    // The cells sit one level down, inside the items of the list view. The order of the items is
    // the order on screen.
    for (const auto& item : screen->list()->getItems())
        for (const auto& child : item->getChildren())
            if (auto* row = dynamic_cast<AllianceApplicationCell*>(child.get()))
                names.push_back(row->nameLabel()->getString());
    EXPECT_EQ(names, (std::vector<std::string>{"Fenwick", "Rosamund", "Aldric"}));
    // Looks for the one key shown for a failed lookup and lets other tips be.
    for (const auto& tip : tips.tips) EXPECT_NE(tip.textKey, "tip_errdefine_201");
}

// What an officer reads on the player rows' buttons, tab by tab and on the
// alliance blacklist: every shown button carries its own title, the agree
// and refuse buttons two different ones.
TEST_F(AllianceScreensTest, ThePlayerRowsButtonsShowTheirTitlesOnEveryTab) {
    play(71);
    // Turns a screen into one list per player row with entries such as "btn_check=Invite". Button
    // and title are kept together, so a right title on the wrong button fails as well.
    auto titlesOf = [](plat::Node& holder) {
        std::vector<std::vector<std::string>> rows;
        std::function<void(plat::Node&)> walk = [&](plat::Node& node) {
            if (auto* row = dynamic_cast<AllianceApplicationCell*>(&node)) {
                std::vector<std::string> shown;
                for (auto* b : {row->checkButton(), row->refuseButton(), row->agreeButton()}) {
                    // Hidden buttons are left out, so the comparison also notices a button shown
                    // on a tab where it does not belong.
                    if (!b->isVisible()) continue;
                    auto* label = b->getButtonLabel();
                    // A shown button without a visible label gives an entry that ends at the
                    // equals sign, which matches none of the expected ones.
                    shown.push_back(b->getName() + "=" + (label && label->isVisible() ? label->getString() : ""));
                }
                rows.push_back(shown);
                // A player row is not searched any deeper; its buttons have been read already.
                return;
            }
            for (const auto& child : node.getChildren()) walk(*child);
        };
        walk(holder);
        return rows;
    };
    // Written in the same form as titlesOf writes them, with the titles from the text catalogue so
    // that a changed wording does not break the test.
    const std::string invite = "btn_check=" + i18nText("btn_title_invite"),
                      revoke = "btn_check=" + i18nText("btn_title_revoke"),
                      refuse = "btn_refuse=" + i18nText("btn_title_refuse"),
                      agree = "btn_agree=" + i18nText("btn_title_agree");
    ASSERT_NE(refuse, agree);
    struct Case {
        const char* what;
        // A function and not a finished screen, so that each screen is made in its turn and asks
        // for its list just before it is read.
        std::function<std::shared_ptr<plat::Node>()> open;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {"players to invite", [&] { return kit.show(AllianceApplicationController::create(0)); }, {invite}},
        {"applicants", [&] { return kit.show(AllianceApplicationController::create(1)); }, {refuse, agree}},
        {"invitations out", [&] { return kit.show(AllianceApplicationController::create(2)); }, {revoke}},
        {"the alliance blacklist", [&] { return kit.show(AllianceShieldController::create()); }, {revoke}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = c.open();
        // The rows come with an answer, so the test waits for the first one. Without it the loop
        // below would have nothing to compare and would pass.
        ASSERT_TRUE(stepUntil([&] { return !titlesOf(*screen).empty(); }));
        for (const auto& shown : titlesOf(*screen)) EXPECT_EQ(shown, c.buttons);
    }
}

// The hub's rows that go to city buildings, its gift button's title and the
// activeness tasks asked with its other opening requests.
TEST_F(AllianceScreensTest, TheHubsBuildingRowsGoThroughTheBuildingOpener) {
    play(71);
    auto hub = kit.show(AllianceViewController::create());
    hub->viewDidLoad();
    ASSERT_TRUE(settle());
    // One request per opening; two would mean that the hub asks again when it is loaded.
    EXPECT_EQ(receivedFor(gc::CMD_GAME_TASK, gc::CTS_REQUEST_ALLIANCE_ACTIVENESS_TASK_LIST).size(), 1u);
    ASSERT_NE(hub->giftButton()->getButtonLabel(), nullptr);
    EXPECT_EQ(hub->giftButton()->getButtonLabel()->getString(), i18nText("btn_title_gift"));
    // The demo city has neither War Halls nor a Market.
    const size_t shown = tips.tips.size();
    hub->openRow(AllianceViewController::kBattleRow);
    // Exactly one new tip. It is asserted before back() is read, which would otherwise return an
    // older tip.
    ASSERT_EQ(tips.tips.size(), shown + 1);
    EXPECT_EQ(tips.tips.back().textKey, "tip_warhalls_tip");
    EXPECT_EQ(tips.tips.back().title, i18nText("tip_default_title"));
    hub->openRow(AllianceViewController::kMarketRow);
    ASSERT_EQ(tips.tips.size(), shown + 2);
    // A missing market is told with a general text, while the War Halls have one of their own.
    EXPECT_EQ(tips.tips.back().textKey, "no_building_content");
}

// The alliance language by its name in the player's language, never by its
// constant's name; a value the game does not know reads as English.
TEST_F(AllianceScreensTest, TheAllianceLanguageIsNamedInThePlayersLanguage) {
    play(71);
    auto hub = kit.show(AllianceViewController::create());
    hub->viewDidLoad();
    ASSERT_TRUE(settle());
    EXPECT_EQ(hub->languageLabel()->getString(), "Language: English");
    struct Case {
        int64_t value;
        const char* locale;
        const char* name;
    };
    // The same value is read in two locales, to show that the name follows the player's language
    // and not the alliance's. The last case is a number that belongs to no language.
    for (const Case& c :
         {Case{LanguageType::ENGLISH, "en_us", "English"}, Case{LanguageType::ENGLISH, "zh_cn", "英语"},
          Case{LanguageType::RUSSIAN, "russia", "Русский"}, Case{LanguageType::ARABIC, "arab", "العربية"},
          Case{LanguageType::GERMAN, "en_us", "German"}, Case{9999, "en_us", "English"}}) {
        TextCatalogue::shared().setLocale(c.locale);
        EXPECT_EQ(varo::alliancescreens::languageName(c.value), c.name) << c.value << " " << c.locale;
    }
    // The catalogue is shared by the whole process, so the locale is put back. The loop uses
    // EXPECT and not ASSERT, so this line is reached even when a name is wrong.
    TextCatalogue::shared().setLocale("en_us");
}

// Opened before the own alliance's members came: the transfer asks for them
// and lists them once they arrive.
TEST_F(AllianceScreensTest, TheTransferOpenedBeforeTheMembersListsThemOnceTheyCome) {
    // Connects without play on purpose: play would wait for the members, and this test needs the
    // screen to be open before they come.
    connectTo(startofplay::demoAccount());
    mgr<PlayerMgr>().SetPayerid(kSelf);
    mgr<AllianceBaseMgr>().Init();
    auto demise = kit.show(AllianceDemiseController::create());
    EXPECT_TRUE(demise->cells().empty());
    // Twelve members without the player himself, who cannot hand the alliance to himself.
    ASSERT_TRUE(stepUntil([&] { return demise->cells().size() == 11; }));
    ASSERT_TRUE(settle());
    // Checked again after all replies are in: a second filling that added to the first would leave
    // 22 cells.
    EXPECT_EQ(demise->cells().size(), 11u) << "filled once";
}

// Covers the sheet of rights for four posts and for none, the size of its marks and the place of
// its rank plate, and then the list of those who can take over.
TEST_F(AllianceScreensTest, RightsOfARankAndTheTransferList) {
    play(71);
    for (int64_t post : {2509, 2510, 2511, 2512}) {
        auto rights = kit.show(AllianceRightInfoController::create(post));
        // Every post lists the same 22 rights; what differs is which of them are marked as held.
        EXPECT_EQ(rights->rows().size(), 22u) << post;
    }
    // Without a post there is nothing to list, and the screen must open all the same.
    EXPECT_TRUE(kit.show(AllianceRightInfoController::create(std::nullopt))->rows().empty());
    // A right held and one not are marked at one size, drawn with the
    // shipped pictures (the cross's is the larger).
    {
        // The real pictures are needed because the difference lies in them. With placeholders of
        // one size the check would mean nothing.
        ASSERT_GT(artnames::loadEveryShippedSheet(), 0u);
        auto vice = kit.show(AllianceRightInfoController::create(2510));
        std::vector<plat::Rect> marks;
        // Collects the marks in the order of the tree; the count checked below keeps them paired
        // with the rows.
        const std::function<void(plat::Node&)> collect = [&](plat::Node& n) {
            if (n.getName() == "img_yes") marks.push_back(testutil::drawnBox(n));
            for (const auto& child : n.getChildren()) collect(*child);
        };
        collect(*vice);
        const auto& rows = vice->rows();
        ASSERT_EQ(marks.size(), rows.size());
        // Makes sure that this post has both a right held and one not held. With one kind alone
        // the marks would match each other trivially.
        ASSERT_TRUE(std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r.second; }));
        ASSERT_TRUE(std::any_of(rows.begin(), rows.end(), [](const auto& r) { return !r.second; }));
        // The first mark is the measure for the others. The row's name goes into the message, so a
        // failure says which right it is.
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_NEAR(marks[i].size.width, marks[0].size.width, 0.5f) << rows[i].first;
            EXPECT_NEAR(marks[i].size.height, marks[0].size.height, 0.5f) << rows[i].first;
        }
        vice->removeFromParent();
    }
    // The rank plate stands clear below the title bar's trim, its icon on it.
    auto rights = kit.show(AllianceRightInfoController::create(2511));
    auto* strip = rights->findDescendantByName("title_rank");
    ASSERT_NE(strip, nullptr);
    auto* icon = strip->findDescendantByName("img_rank");
    ASSERT_NE(icon, nullptr);
    // The plate has no name to look for, so it is recognised by its type, two levels below the
    // strip.
    const plat::Node* plate = nullptr;
    for (const auto& inner : strip->getChildren())
        for (const auto& part : inner->getChildren())
            if (dynamic_cast<const plat::Scale9Sprite*>(part.get())) plate = part.get();
    ASSERT_NE(plate, nullptr);
    const plat::Rect drawn = testutil::drawnBox(*plate);
    // The y axis points upwards, so below the title bar means a smaller number: the plate's top
    // must stay at least 6 under the bar's lower edge.
    EXPECT_LE(drawn.maxY(), rights->getContentSize().height - look::kTitleBarHeight - 6);
    EXPECT_TRUE(testutil::within(drawn, testutil::drawnBox(*icon)))
        << "icon " << testutil::drawnBox(*icon).minY() << ".." << testutil::drawnBox(*icon).maxY() << " on plate "
        << drawn.minY() << ".." << drawn.maxY();
    auto demise = kit.show(AllianceDemiseController::create());
    // Read at once without waiting, since play has already brought the members in.
    EXPECT_EQ(demise->cells().size(), 11u) << "every member but the player";
    for (auto* cell : demise->cells()) EXPECT_NE(cell->nameLabel()->getString(), std::to_string(kSelf));
}

// After the menu's entries comes the leaving: the player's public record may lose its alliance
// only with the server's consent, and must have lost it before the screens are told.
TEST_F(AllianceScreensTest, TheManageMenuOfAVicePresidentAndLeavingOnlyOnSuccess) {
    play(71);
    auto menu = kit.show(AllianceManageController::create());
    menu->viewDidLoad();
    EXPECT_EQ(menu->rank(), 2511);
    // The numbers are the menu's entries in the order shown; some numbers are absent because this
    // post is not offered them.
    EXPECT_EQ(menu->entries(), (std::vector<int>{1, 2, 3, 4, 6, 11}));
    // The own public record keeps its alliance until the server agrees.
    auto& others = mgr<OtherMgr>();
    others.GetPlayerData(kSelf);
    ASSERT_TRUE(stepUntil([&] { return others.GetPlayerDataNotRequest(kSelf) != nullptr; }));
    // The cached record itself and not a copy, so the test can watch the manager change it.
    auto own = others.GetPlayerDataNotRequest(kSelf);
    // Set by hand, so that the change to 0 cannot be mistaken for a record that came without an
    // alliance.
    own->aid = 71;
    int quits = 0;
    // The check inside the listener is the point of the test: it runs at the very moment the event
    // goes out, so it sees whether the record was cleared before or after.
    auto heard = mgr<AllianceBaseMgr>().addEventListener<AllianceBaseMgr::AllianceQuitSuccess>([&] {
        ++quits;
        EXPECT_EQ(own->aid, 0) << "cleared before the screens hear of it";
    });
    menu->sureQuit();
    // Nothing has been handled since the tap, so the record must be unchanged. If the request
    // fails, the player is still shown in his alliance.
    EXPECT_EQ(own->aid, 71);
    ASSERT_TRUE(stepUntil([&] { return quits == 1; }));
    EXPECT_EQ(mgr<AllianceBaseMgr>().GetAllianceID(), 0);
}

// The invitations' count stands on the invite tab's upper right corner in
// every language, though the tab stands leftmost in Arabic.
TEST_F(AllianceScreensTest, TheInvitationsBadgeStandsOnTheInviteTabInEachLanguage) {
    play(0);
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        auto screen = kit.show(AllianceCreateController::create(AllianceCreateController::kJoin));
        screen->viewDidLoad();
        // The badge is made when the count of invitations is known, so a null badge just means
        // that it is not there yet.
        ASSERT_TRUE(stepUntil([&] { return screen->inviteBadge() != nullptr; }));
        auto* invite = screen->tabBar()->tab(AllianceCreateController::kInvites);
        ASSERT_NE(invite, nullptr);
        const plat::Size s = invite->getContentSize();
        // Goes through the middle of the tab and adds half its width, as the middle stays where it
        // is even when the tab is drawn mirrored, whereas its corners would change sides.
        const float tabRight = invite->convertToWorldSpace({s.width / 2, s.height / 2}).x + s.width / 2;
        // A node's position is given in its parent's coordinates, so the parent has to convert it.
        const float x = screen->inviteBadge()->getParent()->convertToWorldSpace(screen->inviteBadge()->getPosition()).x;
        // The badge belongs in the tab's last quarter. For a tab 200 wide with its right edge at
        // 600 that is between 550 and 600.
        EXPECT_GT(x, tabRight - s.width / 4) << code;
        EXPECT_LT(x, tabRight) << code;
        screen->removeFromParent();
    });
}

// The tabs of the legion's recruitment screens hold their titles at the
// bar's own size in each language, drawn with the shipped fonts: "Отправить
// приглашение" shrank to the least size beside titles drawn larger.
TEST_F(AllianceScreensTest, TheRecruitmentTabsTitlesShowAtTheBarsOwnSizeInEachLanguage) {
    play(71);
    // Kept for the whole test: the width of a title depends on the font it is drawn with, and that
    // decides whether it must shrink.
    const testutil::DrawnFonts fonts;
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto recruitment = kit.show(AllianceApplicationController::create(0));
        ASSERT_NE(recruitment->tabBar(), nullptr);
        testutil::expectTabTitlesAtFullSize(*recruitment->tabBar(), "recruitment");
        recruitment->removeFromParent();
        auto join = kit.show(AllianceCreateController::create(AllianceCreateController::kJoin));
        join->viewDidLoad();
        ASSERT_NE(join->tabBar(), nullptr);
        testutil::expectTabTitlesAtFullSize(*join->tabBar(), "create and join");
        join->removeFromParent();
    });
}

// One callback does two things, depending on the row: on an application it revokes, on an
// invitation it agrees. The test uses it for both, on lists that are made one after the other.
TEST_F(AllianceScreensTest, TheOwnApplicationsAndInvitationsRevokeAndAgree) {
    play(0);
    auto screen = kit.show(AllianceCreateController::create(AllianceCreateController::kInvites));
    screen->viewDidLoad();
    auto* view = screen->invitesView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(settle());
    auto* applied = view->applyList();
    ASSERT_NE(applied, nullptr);
    EXPECT_EQ(view->inviteList(), nullptr) << "made on its first choice";
    // A copy of the rows before the revoking. Its first cell is used for the tap and its size for
    // the comparison afterwards.
    const auto rows = applied->shownRows();
    ASSERT_FALSE(rows.empty());
    const size_t before = rows.size();
    rows.front()->btnJoinCallback();
    ASSERT_TRUE(stepUntil([&] { return membership(gc::CTS_ALLIANCE_CANCEL_APPLY).size() == 1; }));
    ASSERT_TRUE(settle());
    // The answer must take the row away without the screen being opened again.
    EXPECT_EQ(applied->shownRows().size(), before - 1);
    view->btnInviteCallback();
    // The second list comes into being with the first tap on its tab, which is why it was null
    // above.
    ASSERT_NE(view->inviteList(), nullptr);
    ASSERT_TRUE(settle());
    // The lists share one place, so the first has to be hidden and not just covered.
    EXPECT_FALSE(applied->isVisible());
    const auto invites = view->inviteList()->shownRows();
    ASSERT_FALSE(invites.empty());
    EXPECT_NE(invites.front()->refuseButton(), nullptr);
    int entered = 0;
    auto heard = gViewEvent().addEventListener<ViewEvents::EnterAlliance>([&] { ++entered; });
    invites.front()->btnJoinCallback();
    ASSERT_TRUE(stepUntil([&] { return membership(gc::CTS_ALLIANCE_AGREE_INVITATION).size() == 1; }));
    // Agreeing makes the player a member, which the rest of the game learns through this event. It
    // is expected once.
    ASSERT_TRUE(stepUntil([&] { return entered == 1; }));
}

// Edit boxes are switched off while the pop-up lies over them. The event that frees them must go
// out on closing, but not again on a second tap.
TEST_F(AllianceScreensTest, TheJoinFirstPopUpFreesTheEditBoxesWhenItCloses) {
    play(0);
    auto pop = kit.show(NotJoinAllianceView::create());
    int freed = 0;
    auto heard = gViewEvent().addEventListener<ViewEvents::EditboxEnableChange>([&] { ++freed; });
    // The local pointer keeps the pop-up alive after the first call has removed it, so the second
    // call still has an object to act on.
    pop->btnCloseCallback();
    pop->btnCloseCallback();
    EXPECT_EQ(freed, 1) << "once, however often it is tapped";
    EXPECT_EQ(pop->getParent(), nullptr);
}

// Unlike the create form, this one opens with texts that are valid already, the alliance's own, so
// its button is on from the start.
TEST_F(AllianceScreensTest, TheRenameFormStartsCheckedAndNeverSendsAnEditedText) {
    play(71);
    auto form = kit.show(AllianceRenameController::create());
    form->viewDidLoad();
    EXPECT_EQ(form->nameBox()->getText(), "Iron Wolves");
    EXPECT_TRUE(form->nameState());
    EXPECT_TRUE(form->signState());
    EXPECT_TRUE(form->checkButton()->isButtonEnabled());
    // Edited: pending again, the button off.
    type(*form->nameBox(), "Iron Wolvez", false);
    EXPECT_FALSE(form->nameState());
    EXPECT_FALSE(form->checkButton()->isButtonEnabled());
    const size_t renames = membership(gc::CTS_ALLIANCE_EDIT_NAME_AND_SIGN).size();
    // Called although the button is off; the form has to hold back by itself. The frames after it
    // give a wrongly sent request time to show up.
    form->btnCheckCallback();
    kit.stepFrames(3);
    EXPECT_EQ(membership(gc::CTS_ALLIANCE_EDIT_NAME_AND_SIGN).size(), renames);
    // A name another alliance holds, then the own name again.
    type(*form->nameBox(), "Lions", true);
    ASSERT_TRUE(settle());
    // Waited for, because only the server knows that the name is taken.
    EXPECT_EQ(form->nameNotice()->getString(), "This name is already taken");
    EXPECT_FALSE(form->nameState());
    type(*form->signBox(), "a_b", true);
    // Judged by the form itself, without settling: an underscore is not allowed. In the create
    // form a hyphen led to the notice about the length instead.
    EXPECT_EQ(form->signNotice()->getString(), "Invalid Legion tag");
    EXPECT_FALSE(form->signState());
    type(*form->signBox(), "ab", true);
    // Two characters are too few for a tag, so it stays unchecked.
    EXPECT_FALSE(form->signState());
}

// The counter shows characters, not bytes: forty Chinese characters are 120 bytes long and still
// read 40/120.
TEST_F(AllianceScreensTest, TheDescriptionCountsCharactersAndTheSwitchSendsEachTap) {
    play(71);
    auto editor = kit.show(AllianceDescribeController::create());
    std::string chinese;
    // One character of three bytes, repeated forty times.
    for (int i = 0; i < 40; ++i) chinese += "\xe5\x86\x9b";
    for (const auto& [text, count] : {std::pair<std::string, std::string>{std::string(37, 'a'), "37/120"},
                                      std::pair<std::string, std::string>{chinese, "40/120"}}) {
        // Return is pressed at the end of the edit, as the label and the counter are read after
        // the finished input.
        auto* box = editor->editBox();
        box->beginEditing();
        box->replaceText(text);
        box->endEditing(true);
        EXPECT_EQ(editor->textLabel()->getString(), text);
        EXPECT_EQ(editor->counter()->getString(), count);
    }
    editor->btnCheckCallback();
    ASSERT_TRUE(stepUntil([&] { return membership(gc::CTS_ALLIANCE_EDIT_INTRODUCTION).size() == 1; }));
    // An empty text is never sent.
    editor->textLabel()->setString("");
    editor->btnCheckCallback();
    kit.stepFrames(3);
    // Still the one request from before: the confirm with an empty label added none.
    EXPECT_EQ(membership(gc::CTS_ALLIANCE_EDIT_INTRODUCTION).size(), 1u);
}

// The screen's tabs and the rows' kinds go by number. The test checks the tab of applicants, the
// buttons of each kind of row, a revoked invitation and the search.
TEST_F(AllianceScreensTest, TheRecruitmentScreenListsApplicantsAndRowsByKind) {
    play(71);
    auto screen = kit.show(AllianceApplicationController::create(1));
    ASSERT_TRUE(settle());
    // Called by hand once the replies are in, so that the rows and the manager's list are compared
    // in the same state.
    screen->refreshList();
    EXPECT_EQ(screen->type(), 1);
    const auto applicants = AllianceLogic::GetAllianceApplyList();
    EXPECT_EQ(screen->rowCount(), applicants.size());
    // The rows by kind: no kind is an invite; 2 shows "inviting" and revoke.
    struct Case {
        int type;
        bool check, refuse, agree, inviting;
    };
    // Kinds 0, 4 and 5 have the single button, 1 has the pair to refuse or agree, and 2 has the
    // single button with the inviting label. Kind 3 is a row without any of them.
    for (const Case& c : {Case{0, true, false, false, false}, Case{1, false, true, true, false},
                          Case{2, true, false, false, true}, Case{4, true, false, false, false},
                          Case{5, true, false, false, false}, Case{3, false, false, false, false}}) {
        auto row = kit.show(AllianceApplicationCell::create(c.type, 5009));
        EXPECT_EQ(row->checkButton()->isVisible(), c.check) << c.type;
        EXPECT_EQ(row->refuseButton()->isVisible(), c.refuse) << c.type;
        EXPECT_EQ(row->agreeButton()->isVisible(), c.agree) << c.type;
        EXPECT_EQ(row->invitingLabel()->isVisible(), c.inviting) << c.type;
    }
    auto revoke = kit.show(AllianceApplicationCell::create(2, 6201));
    revoke->btnCheck();
    // The single button means different things by kind; on kind 2 it must send the cancelling of
    // an invitation.
    ASSERT_TRUE(stepUntil([&] { return membership(gc::CTS_ALLIANCE_CANCEL_INVITE).size() == 1; }));
    // A search for a player already cached shows the row at once.
    auto& others = mgr<OtherMgr>();
    // Brings the player into the cache first, which is what the search below depends on.
    others.GetPlayerData(5002);
    ASSERT_TRUE(stepUntil([&] { return others.GetPlayerDataNotRequest(5002) != nullptr; }));
    screen->tabBarCallBack(0);
    // The search text is the id as the player would type it.
    screen->search("5002");
    // No waiting in between: the cached record has to be enough.
    EXPECT_EQ(screen->rowCount(), 1u);
}

// Two guards are checked here: the limit of the text, which counts bytes, and the button, which
// stays off from the post until the answer.
TEST_F(AllianceScreensTest, TheBoardInputHoldsAHundredAndTwentyBytesAndWaitsForTheAnswer) {
    play(71);
    auto input = kit.show(InputAllianceDiscussController::create(71));
    input->viewDidLoad();
    auto* box = input->editBox();
    EXPECT_FALSE(input->postButton()->isButtonEnabled()) << "nothing to post";
    box->beginEditing();
    // Plain letters are one byte each, so the counter shows 30 for them.
    box->replaceText(std::string(30, 'a'));
    EXPECT_EQ(input->counter()->getString(), "30/120");
    // An edit that would pass 120 bytes is refused whole: forty characters
    // of three bytes each after the thirty letters.
    std::string wide;
    for (int i = 0; i < 40; ++i) wide += "\xe5\x86\x9b";
    // 30 letters and 120 bytes of Chinese make 150. The label must keep the text from before,
    // since cutting at 120 bytes could split a character.
    box->replaceText(std::string(30, 'a') + wide);
    EXPECT_EQ(input->textLabel()->getString(), std::string(30, 'a'));
    box->endEditing(true);
    EXPECT_TRUE(input->postButton()->isButtonEnabled());
    // Both outcomes are counted, and both counters are declared before the listeners that refer to
    // them.
    int refused = 0, taken = 0;
    auto r = mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::LeaveMessageBoardRefused>([&] { ++refused; });
    auto t = mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::LeaveMessageBoardSuccess>([&] { ++taken; });
    input->postDiscuss();
    EXPECT_FALSE(input->postButton()->isButtonEnabled()) << "off until the answer";
    // Posted again while the first is under way. One request on the server further down shows that
    // it was held back.
    input->postDiscuss();
    ASSERT_TRUE(stepUntil([&] { return taken == 1; }));
    EXPECT_EQ(receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_LEAVE_A_ALLIANCE_MESSAGE).size(), 1u) << "one post";
    // A refused post (the demo refuses an empty one) keeps the input.
    input->textLabel()->setString("  ");
    // The refusal is dispatched directly instead of being provoked on the server. What matters is
    // how the screen takes it.
    mgr<AllianceExtMgr>().dispatchEvent(AllianceExtMgr::LeaveMessageBoardRefused{});
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(input->textLabel()->getString(), "  ");
    // The refusal ends the waiting but does not simply switch the button on: the text is looked at
    // again, and blanks alone cannot be posted.
    EXPECT_FALSE(input->postButton()->isButtonEnabled()) << "blanks only";
}

// Two short checks: the blacklist shows what the cached alliance holds, and the badge editor
// cannot be confirmed twice in a row.
TEST_F(AllianceScreensTest, TheBlacklistAndTheBadgeEditor) {
    play(71);
    auto shield = kit.show(AllianceShieldController::create());
    const auto* own = mgr<AllianceBaseMgr>().cachedAlliance(71);
    ASSERT_NE(own, nullptr);
    // The list may be absent from the record, which counts as no rows.
    EXPECT_EQ(shield->rowCount(), own->blacklist ? own->blacklist->size() : 0u);
    auto sign = kit.show(AllianceSignController::create());
    // The editor opens on the alliance's present badge, worked out from the two stored picture
    // numbers by the same function.
    EXPECT_EQ(sign->picker()->getCurBadgeID(), AllianceLogic::badgeOf(own->row.bottomUrl, own->row.topUrl).badgeId);
    EXPECT_TRUE(sign->confirmButton()->isButtonEnabled());
    // Locks the button until something happens. Reset is one way out, and the test takes it
    // without waiting for the answer.
    sign->btnConfirmCheck();
    EXPECT_FALSE(sign->confirmButton()->isButtonEnabled()) << "off until the answer or reset";
    sign->btnResetCheck();
    EXPECT_TRUE(sign->confirmButton()->isButtonEnabled());
}

// The row draws its author from the player cache, so both authors are fetched first; one is in an
// alliance and one is not.
TEST_F(AllianceScreensTest, ABoardRowShowsItsAuthorTextAndAgeAndHandsTheMessageOn) {
    play(71);
    auto& others = mgr<OtherMgr>();
    others.reqPlayerByID(5002);
    others.reqPlayerByID(5003);
    // Both must be there. A row made too early would have no name or tag to show.
    ASSERT_TRUE(stepUntil([&] {
        return others.GetPlayerDataNotRequest(5002) != nullptr && others.GetPlayerDataNotRequest(5003) != nullptr;
    }));
    // Filled in by hand; the interval is the age in seconds, here two hours.
    AllianceReviewCell::Message message;
    message.messageID = 9;
    message.playerID = 5002;
    message.content = "Rally at dawn";
    message.interval = 7200;
    // An author in an alliance: the tag before the name, and the badge.
    auto row = kit.show(AllianceReviewCell::create(message));
    EXPECT_EQ(row->nameLabel()->getString(), "(IW)Brannoc");
    EXPECT_FALSE(row->badgePanel()->getChildren().empty());
    EXPECT_EQ(row->messageLabel()->getString(), "Rally at dawn");
    // Compared with the shared function for ages and not with a fixed text, so a changed wording
    // does not matter here.
    EXPECT_EQ(row->daysLabel()->getString(), functionCommon::convertTimeToTimeBeforeString(7200));
    // The size for a short text is read first and shown to differ from the small one; otherwise
    // the check of the long text below would prove nothing.
    const float layoutSize = row->messageLabel()->getSystemFontSize();
    EXPECT_NE(layoutSize, AllianceReviewCell::kTallFontSize);
    // No listener: a tap does nothing; with one, it gets the whole message.
    row->discussWindow();
    // Gathers the ids handed on. The tap made before the listener was added must not turn up here,
    // so one entry is expected and not two.
    std::vector<int64_t> opened;
    row->addDetailsEventListener([&](const AllianceReviewCell::Message& m) { opened.push_back(m.messageID); });
    row->discussWindow();
    EXPECT_EQ(opened, std::vector<int64_t>{9});
    // An author without an alliance: the name alone, no badge; a text
    // taller than the row allows is drawn smaller.
    message.playerID = 5003;
    // Six hundred letters wrap into more lines than a row has room for.
    message.content = std::string(600, 'w');
    auto other = kit.show(AllianceReviewCell::create(message));
    EXPECT_EQ(other->nameLabel()->getString(), "Isolde");
    EXPECT_TRUE(other->badgePanel()->getChildren().empty());
    EXPECT_EQ(other->messageLabel()->getSystemFontSize(), AllianceReviewCell::kTallFontSize);
    // The author's record changing redraws the line.
    others.updatePlayerName("Isolde the Bold", 5003);
    // No settling in between: the row has to listen to the change itself and redraw straight away.
    EXPECT_EQ(other->nameLabel()->getString(), "Isolde the Bold");
}

// The tutorial finds its target through the marks the hub leaves with the guide manager, keyed by
// guide and step. Each mark must point at the background of the right menu row.
TEST_F(AllianceScreensTest, TheHubMarksTheMenuRowsOfTheTutorialsSteps) {
    play(71);
    namespace g = WholeDefine::guideID;
    auto& guides = mgr<GuideMgr>();
    // Opened with a position, because the marks of step 6 are made after the hub has scrolled to
    // one.
    auto hub = kit.show(AllianceViewController::create(4));
    hub->viewDidLoad();
    // Step 4 on every opening, step 6 after the scroll to a position.
    for (const auto& [guide, step, row] : {std::tuple{g::op_alliancePay_64016, 4, 10},
                                           {g::op_alliancePay_64016, 6, 10},
                                           {g::op_alliancePay_64018, 4, 8},
                                           {g::op_alliancePay_64018, 6, 8},
                                           {g::op_alliancePay_64019, 4, 4},
                                           {g::op_alliancePay_64019, 6, 5}}) {
        // The six cases share the same assertions, so a failure needs the guide and the step to be
        // told apart.
        SCOPED_TRACE(::testing::Message() << guide << " step " << step);
        const auto* marked = guides.guideWidget(guide, step);
        ASSERT_NE(marked, nullptr);
        // The mark holds its widget weakly. lock() gives null once the row is gone, so this checks
        // that the widget is alive as well as that it is the right one.
        EXPECT_EQ(marked->widget.lock().get(), hub->menuRow(row)->background());
    }
}

// The whole way for a player without an alliance: loading the city, filling in the form, founding,
// and the hub of the new alliance.
TEST_F(AllianceScreensTest, TheWandererFoundsAnAllianceAndSeesItsHub) {
    play(0, kWanderer);
    // Founding asks for the castle's level: the city comes in first.
    auto& items = mgr<ItemCenter>();
    // Just asking for the manager creates it, before the data is requested, so that it is there to
    // take in the city when the answer comes.
    mgr<CityMgr>();
    items.ReqInitGameData();
    // Data being ready and the city being known are two separate things, and the founding needs
    // the second.
    ASSERT_TRUE(stepUntil([&] { return items.libdataready() && mgr<CityMgr>().GetCurrentCityItem() != nullptr; }));
    ASSERT_TRUE(settle());
    auto& base = mgr<AllianceBaseMgr>();
    ASSERT_EQ(base.GetAllianceID(), 0);
    auto screen = kit.show(AllianceCreateController::create(AllianceCreateController::kCreate));
    auto* form = screen->createForm();
    type(*form->nameBox(), "RedLions", true);
    type(*form->signBox(), "RLX", true);
    // Both texts are checked by the server; one settling covers the two answers.
    ASSERT_TRUE(settle());
    ASSERT_TRUE(form->createButton()->isButtonEnabled());
    // Counts how often the game is told of entering, from before the tap on.
    int entered = 0;
    auto heard = gViewEvent().addEventListener<ViewEvents::EnterAlliance>([&] { ++entered; });
    form->btnCreateCallback();
    ASSERT_TRUE(stepUntil([&] { return entered == 1; }));
    ASSERT_TRUE(settle());
    const auto sent = membership(gc::CTS_ALLIANCE_CREATE);
    // Asserted, because the lines below read the first element.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("name", ""), "RedLions");
    EXPECT_EQ(sent[0].value("sign", ""), "RLX");
    // Nothing was chosen in the picker, so its defaults go out: the badge as topUrl and the flag
    // as bottomUrl.
    EXPECT_EQ(sent[0].value("topUrl", 0), 2015);
    EXPECT_EQ(sent[0].value("bottomUrl", 0), 1000);
    EXPECT_EQ(base.GetAllianceID(), 75);
    // Asked with the player's own id the manager gives an optional. It must agree with the plain
    // answer above.
    EXPECT_EQ(base.GetAllianceID(kWanderer), std::optional<int64_t>(75));
    // The founder's hub: its header, one member, the president's applications.
    auto hub = kit.show(AllianceViewController::create());
    hub->viewDidLoad();
    ASSERT_TRUE(settle());
    EXPECT_EQ(hub->nameLabel()->getString(), "(RLX)RedLions");
    EXPECT_EQ(hub->membersLabel()->getString(), "1");
    EXPECT_TRUE(hub->applyButton()->isButtonEnabled());
    // The list of applicants is empty and so there is no badge, although the button itself is on
    // for a president.
    EXPECT_EQ(hub->applyBadge(), nullptr) << "no applicants yet";
}

// The shown copy goes through the emoji filter (which keeps every character
// where the labels draw them, as on the desktop); the cached row never does.
TEST_F(AllianceScreensTest, TheCardFiltersEmojiFromTheShownCopyOnly) {
    // The emoji are written as bytes. The letter after each escape must not be a hexadecimal
    // digit, or the compiler would read it as part of the escape; the R in both texts is none.
    const std::string name = "Sun\xF0\x9F\x98\x80Riders", sign = "S\xE2\x98\x80R";
    // Answers requests for alliance 76 alone, so the player's own alliance is still answered by
    // the scenario.
    const Record rule = {{"cmd", "CMD_GAME_ALLIANCE"},
                         {"action", "CTS_ALLIANCE_GET_ALLIANCEINFO_BY_AID"},
                         {"request", {{"pbtype", "tutorial.AllianceBasePB"}}},
                         {"when", {{"record.aid", 76}}},
                         {"send", Record::array({Record{{"cmd", "CMD_GAME_ALLIANCE"},
                                                        {"action", "STC_ALLIANCE_GET_ALLIANCEINFO_BY_AID_BACK"},
                                                        {"pbtype", "tutorial.AllianceBasePB"},
                                                        {"record",
                                                         {{"allianceInfo",
                                                           {{"aid", 76},
                                                            {"name", name},
                                                            {"sign", sign},
                                                            {"presidentID", 6100},
                                                            {"headCount", 3},
                                                            {"topUrl", 2003},
                                                            {"bottomUrl", 1004}}},
                                                          {"result", 0}}}}})}};
    // The rule has to be part of the scenario before connecting, hence the third argument; the
    // player's id is spelled out only to reach it.
    play(71, kSelf, {rule});
    auto card = kit.show(AllianceInfoController::create(76));
    card->viewDidLoad();
    ASSERT_TRUE(stepUntil([&] { return card->hasRow(); }));
    // The expected text goes through the same filter, so the test holds on a platform where the
    // filter removes characters and on one where it keeps them.
    EXPECT_EQ(card->nameLabel()->getString(),
              "[" + functionCommon::filterEmoji(sign) + "]" + functionCommon::filterEmoji(name));
    const auto* cached = mgr<AllianceBaseMgr>().cachedAlliance(76);
    ASSERT_NE(cached, nullptr);
    // If the filter worked on the cached row itself, every other reader of the alliance would get
    // the changed name.
    EXPECT_EQ(cached->row.name, name) << "the cached row keeps what came";
    EXPECT_EQ(cached->row.sign, sign);
}

// A player row with an uploaded picture must fetch it through the shared avatar service, which is
// seen from both ends: the service reports the download, and a local web server counts the
// request.
TEST_F(AllianceScreensTest, APlayerRowFetchesAnUploadedAvatarThroughTheAvatarService) {
    // Atomic because the web server's handler may run on another thread. It is declared before the
    // server, so it outlives the handler that refers to it.
    std::atomic<int> asked{0};
    testserver::HttpTestServer web{nlohmann::json{{"routes", nlohmann::json::array()}}};
    web.addHandler([&](const testserver::HttpReceived& req) -> std::optional<testserver::HttpReply> {
        // Counts the one path expected for player 6200. Returning no reply leaves the request to
        // the server's normal handling, so the picture itself is never delivered.
        if (req.path == "/gamephp/cache/avatar/custom_6200.png") ++asked;
        return std::nullopt;
    });
    web.start();
    play(71);
    // Points the game's download host at the local server, whose address is known only after it
    // has started.
    global().DN = web.hostAndPort();
    // A player who is not in the demo's lists is brought in by a push. The special icon number
    // says that the picture was uploaded and is not one of the built-in ones.
    push({{"cmd", "CMD_NOTITY_MODULE"},
          {"action", "STC_NOTITY_PLAYERDATA"},
          {"pbtype", "tutorial.NotityPlayerListPB"},
          {"record",
           {{"listData", Record::array({Record{{"playerID", 6200},
                                               {"playerName", "Corwen"},
                                               {"icon", WholeDefine::CustomAvatarIndex},
                                               {"power", 900}}})}}}});
    ASSERT_TRUE(stepUntil([] { return mgr<OtherMgr>().GetPlayerDataNotRequest(6200) != nullptr; }));
    auto cell = kit.show(AllianceApplicationCell::create(1, 6200));
    EXPECT_TRUE(UpdateCustomAvatar::downloading(6200)) << "the shared, checked download";
    ASSERT_TRUE(stepUntil([&] { return asked.load() == 1; }));
    // The order of the clean-up matters: open requests are cancelled first, then the shared state
    // of the downloads is reset, and the server stops last, so nothing is still asking it and
    // nothing leaks into the next test.
    plat::HttpClient::shared().cancelAll();
    UpdateCustomAvatar::reset();
    DownloaderManager::reset();
    web.stop();
}

}  // namespace
}  // namespace alliancescreens
