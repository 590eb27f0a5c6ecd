// The throne and barrack pop-up over the demo account: its state table and
// the button matrix of the four kinds of viewer, the time label's keys, the
// king's mail count, where its buttons lead, and its redraws on updates of
// its own block only; and the bomb reply that is refused.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/ScreenFixture.h"
#include "app/util/I18n.h"
#include "app/views/throne/StarFieldTempleBarracksLayer.h"
#include "app/widgets/UIButton.h"
#include "platform/ui/Text.h"

namespace {

using varo::mgr;
using varo::StarFieldTempleBarracksLayer;
namespace gc = varo::globalcmd;

// The holding alliance's ID goes into the block's occupant, and a viewer is a member of it when
// his own alliance ID is the same. 72 is another alliance, and a viewer with 0 belongs to none.
constexpr int64_t kHolding = 71, kOther = 72;
// The two throne states with rows of their own in the tests below: 0 is peace and 1 is war. Status
// 2 is used as a state that is neither.
constexpr int64_t kClose = 0, kBegin = 1;

// The pop-up is opened from a block made by hand, so a test chooses the throne's state without
// waiting for the server to reach it. Who is looking is set apart from that: the alliance ID is
// written into the manager, and the viewer is king when the block's king ID is his own player ID.
class ThronePopupTest : public testutil::ScreenFixture {
protected:
    void SetUp() override { loadDemoCity(); }
    // The registry is one global list, so names left in it would show up in the next test's exact
    // comparison of opened().
    void TearDown() override { varo::ScreenRegistry::global().clearOpened(); }

    int64_t own() const { return mgr<varo::PlayerMgr>().GetPlayerid(); }
    // The defaults describe the throne itself (30150) with no countdown and three mails left, so a
    // test passes only what its case is about.
    static StarFieldTempleBarracksLayer::Block block(int64_t status, int64_t king, int64_t occupant,
                                                     int64_t remaining = 0, int64_t mails = 3,
                                                     int64_t throneID = 30150) {
        StarFieldTempleBarracksLayer::Block b;
        b.point = {2, 175, 175};
        b.throne.throneID = throneID;
        b.throne.status = status;
        b.throne.occupantKingID = king;
        b.throne.occupant = occupant;
        b.throne.curThroneMailCount = mails;
        b.remaining = remaining;
        return b;
    }
    // The alliance is set before the layer is created, so that the first drawing already sees the
    // viewer meant. The layer stays on show until it closes itself or the test calls
    // closeWindow().
    std::shared_ptr<StarFieldTempleBarracksLayer> open(int64_t viewerAlliance,
                                                       const StarFieldTempleBarracksLayer::Block& b) {
        mgr<varo::AllianceBaseMgr>().SetAllianceID(viewerAlliance);
        auto layer = StarFieldTempleBarracksLayer::create(b);
        kit.show(layer);
        return layer;
    }
    // Dereferences the lookup, so the name must be that of an existing UIButton.
    static varo::UIButton& button(const StarFieldTempleBarracksLayer& l, const char* name) {
        return *l.widgets().get<varo::UIButton>(name);
    }
    // Unlike button(), this bears a missing button or a button without a label and gives an empty
    // string, so that the comparison fails instead of the test crashing.
    static std::string label(const StarFieldTempleBarracksLayer& l, const char* name) {
        auto* b = l.widgets().get<varo::UIButton>(name);
        return b && b->getButtonLabel() ? b->getButtonLabel()->getString() : std::string();
    }
    static std::string text(const StarFieldTempleBarracksLayer& l, const char* name) {
        return l.widgets().get<plat::ui::Text>(name)->getString();
    }
    // The list grows with each screen opened and closing a layer does not empty it here, which is
    // why tests that tap more than once call clearOpened() in between.
    std::vector<std::string> opened() const {
        std::vector<std::string> names;
        for (const auto& o : varo::ScreenRegistry::global().opened()) names.push_back(o.name);
        return names;
    }
};

TEST_F(ThronePopupTest, EachViewerGetsTheButtonsOfItsCaseInWarAndPeace) {
    struct Case {
        const char* name;
        bool king;
        int64_t viewer;
        int64_t status;
        bool scout, rally, attack, mail, edit, ranking;
        const char* attackLabel;
    };
    // The attack button's title follows the viewer's alliance and not the state: members of the
    // holding alliance read the support text even in peace, when the button is disabled, and
    // everyone else reads the attack text. A viewer without an alliance has the same buttons as
    // one from another alliance; the difference shows only on a tap.
    const Case cases[] = {
        {"king, war", true, kHolding, kBegin, false, false, true, false, false, false, "throne_suport"},
        {"king, peace", true, kHolding, kClose, false, false, false, true, true, true, "throne_suport"},
        {"holding member, war", false, kHolding, kBegin, false, false, true, false, false, false, "throne_suport"},
        {"holding member, peace", false, kHolding, kClose, false, false, false, false, false, true, "throne_suport"},
        {"other alliance, war", false, kOther, kBegin, true, true, true, false, false, false, "btn_starAttack"},
        {"other alliance, peace", false, kOther, kClose, false, false, false, false, false, true, "btn_starAttack"},
        {"no alliance, war", false, 0, kBegin, true, true, true, false, false, false, "btn_starAttack"},
        {"no alliance, peace", false, 0, kClose, false, false, false, false, false, true, "btn_starAttack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The king row needs the player's own ID. 5002 is some other player, so the same block
        // then shows a throne held by somebody else.
        const int64_t king = c.king ? own() : 5002;
        auto layer = open(c.viewer, block(c.status, king, kHolding));
        EXPECT_EQ(button(*layer, "btn_investigation").isButtonEnabled(), c.scout);
        EXPECT_EQ(button(*layer, "btn_arallyagainst").isButtonEnabled(), c.rally);
        EXPECT_EQ(button(*layer, "btn_attack").isButtonEnabled(), c.attack);
        EXPECT_EQ(label(*layer, "btn_attack"), varo::i18nText(c.attackLabel));
        EXPECT_EQ(button(*layer, "btn_mail").isButtonEnabled(), c.mail);
        EXPECT_EQ(layer->widgets().get("btn_change")->isVisible(), c.edit);
        // This button is enabled for all eight viewers, so it has no column in the table.
        EXPECT_TRUE(button(*layer, "btn_arms").isButtonEnabled());
        EXPECT_EQ(layer->rankingMode(), c.ranking);
        EXPECT_EQ(label(*layer, "btn_show"), varo::i18nText(c.ranking ? "rank_title" : "support_state"));
        // The count belongs to the king's label in peace only. The 3 is the default of block(); in
        // war even the king reads the plain title.
        EXPECT_EQ(label(*layer, "btn_mail"), c.king && c.status == kClose ? varo::i18nText("btn_starmail") + " (3)"
                                                                          : varo::i18nText("btn_starmail"));
        layer->closeWindow();
    }
}

// The holder's badge stands just after its caption "Badge:", not across the
// panel where the caption looked blank.
TEST_F(ThronePopupTest, TheBadgeStandsAfterItsCaption) {
    auto layer = open(kOther, block(kClose, 5002, kHolding, 600));
    auto* caption = layer->widgets().get<plat::ui::Text>("lab_flag");
    auto* badge = layer->widgets().get("img_badge");
    ASSERT_TRUE(caption && badge);
    // The caption's text is set here so that the measured width is that of the words the player
    // reads.
    caption->setString(varo::i18nText("lab_strflag"));
    const float captionEnd = caption->getPositionX() + caption->getContentSize().width;
    // The position is that of the anchor, so the anchor's share of the width is taken off to get
    // the left edge: at x 200, anchor 0.5 and width 60, the badge starts at 170.
    const float badgeStart = badge->getPositionX() - badge->getAnchorPoint().x * badge->getContentSize().width;
    EXPECT_GE(badgeStart, captionEnd);
    // The upper bound catches a badge that clears the caption but stands far across the panel; the
    // check above alone would accept that.
    EXPECT_LE(badgeStart - captionEnd, 80);
    layer->closeWindow();
}

TEST_F(ThronePopupTest, TheStateTableChoosesTheTimeLabelAndTheShowButton) {
    struct Case {
        const char* name;
        int64_t status, king, remaining;
        const char* timeKey;
        bool ranking;
    };
    // In peace without a king the countdown decides the label: 0 seconds left gives lab_startime,
    // 600 gives lab_notoccupand. War has one label with or without a king. The unknown status 2
    // shares war's label and is not in ranking mode.
    const Case cases[] = {
        {"nobody, peace, no countdown", kClose, 0, 0, "lab_startime", true},
        {"nobody, protection", kClose, 0, 600, "lab_notoccupand", true},
        {"nobody, war", kBegin, 0, 600, "goblin_shop_time", false},
        {"king, war", kBegin, 5002, 600, "goblin_shop_time", false},
        {"king, peace", kClose, 5002, 600, "lab_notoccupand", true},
        {"unknown state with a king", 2, 5002, 600, "goblin_shop_time", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A throne without a king gets occupant 0 as well, so that the block does not name a
        // holding alliance with nobody on the throne.
        auto layer = open(kOther, block(c.status, c.king, c.king ? kHolding : 0, c.remaining));
        // The 600 seconds of the cases are 10 minutes; a case with 0 must show zeros and not an
        // empty time.
        const std::string time = "00:10:00";
        EXPECT_EQ(text(*layer, "lab_time"),
                  varo::i18nText(c.timeKey, {{"time", c.remaining ? time : std::string("00:00:00")}}));
        EXPECT_EQ(layer->rankingMode(), c.ranking);
        // Without a king there is no flag or badge to show, and the leader's line carries the
        // "nobody" text in place of a name.
        if (c.king == 0) {
            EXPECT_FALSE(layer->widgets().get("img_flag")->isVisible());
            EXPECT_FALSE(layer->widgets().get("img_badge")->isVisible());
            EXPECT_EQ(text(*layer, "lab_lead"),
                      varo::i18nText("lab_strlead", {{"name", varo::i18nText("troop_lab_no_strongvs")}}));
        }
        layer->closeWindow();
    }
}

TEST_F(ThronePopupTest, TheKingsMailCountsItsMailsLeftAndNoneLeftDisablesIt) {
    auto layer = open(kHolding, block(kClose, own(), kHolding, 0, 0));
    EXPECT_EQ(label(*layer, "btn_mail"), varo::i18nText("btn_starmail") + " (0)");
    EXPECT_FALSE(button(*layer, "btn_mail").isButtonEnabled());
    // The handler is called directly, past the disabled button, so it must itself refuse when the
    // count is 0: nothing opens.
    layer->btnMail();
    EXPECT_TRUE(opened().empty());
    layer->closeWindow();
    layer = open(kHolding, block(kClose, own(), kHolding, 0, 3));
    layer->btnMail();
    ASSERT_EQ(opened(), std::vector<std::string>{"MailSendController"});
    // The fallback is false, so an argument that was not passed fails the check just as a wrong
    // one does.
    EXPECT_TRUE(varo::ScreenRegistry::global().opened().front().args.value("isBattleType", false));
    EXPECT_TRUE(layer->isClosed());
}

TEST_F(ThronePopupTest, TheShowButtonOpensTheGarrisonAndAsksItOnlyForTheHoldingAlliance) {
    // Requests of this kind received so far are counted first, so that the wait below asks for one
    // more than these and is not met by an old one.
    const size_t before = receivedFor(gc::CMD_WORLD_MAP_MODULE, gc::CTS_GET_THRONE_ARMY_INFO).size();
    auto layer = open(kOther, block(kBegin, 5002, kHolding));
    layer->btnShow();
    EXPECT_EQ(opened(), std::vector<std::string>{"StarFieldArmyInfoController"});
    EXPECT_TRUE(layer->isClosed());
    varo::ScreenRegistry::global().clearOpened();
    layer = open(kHolding, block(kBegin, 5002, kHolding));
    layer->btnShow();
    EXPECT_EQ(opened(), std::vector<std::string>{"StarFieldArmyInfoController"});
    EXPECT_TRUE(waitForRequests(gc::CMD_WORLD_MAP_MODULE, gc::CTS_GET_THRONE_ARMY_INFO, before + 1));
    // A state that matches no row keeps the garrison mode, which then does nothing.
    varo::ScreenRegistry::global().clearOpened();
    // The holder's alliance is not the point here: status 2 leaves the pop-up outside ranking
    // mode, yet the tap must neither open a screen nor close the layer, so the test closes it.
    layer = open(kOther, block(2, 5002, kHolding));
    layer->btnShow();
    EXPECT_TRUE(opened().empty());
    EXPECT_FALSE(layer->isClosed());
    layer->closeWindow();
}

TEST_F(ThronePopupTest, WithoutAnAllianceRallyAndAttackAnswerWithTheTipAndClose) {
    // Both handlers must give the same answer, so they run through one body as member pointers.
    for (void (StarFieldTempleBarracksLayer::*tap)() :
         {&StarFieldTempleBarracksLayer::btnRally, &StarFieldTempleBarracksLayer::btnAttack}) {
        varo::ScreenRegistry::global().clearOpened();
        // The state is war, when both buttons are enabled for a viewer without an alliance, so it
        // is the tap that has to turn him away.
        auto layer = open(0, block(kBegin, 5002, kHolding));
        ((*layer).*tap)();
        ASSERT_EQ(opened(), std::vector<std::string>{"WindowWithALabel"});
        EXPECT_EQ(varo::ScreenRegistry::global().opened().front().args.value("content", std::string()),
                  varo::i18nText("tip_no_alliance_join"));
        EXPECT_TRUE(layer->isClosed());
    }
}

TEST_F(ThronePopupTest, OnlyAnUpdateOfItsOwnBlockRedrawsIt) {
    // Starts in peace with nobody on the throne, in ranking mode and with attack disabled, so a
    // redraw to war changes both values checked below.
    auto layer = open(kOther, block(kClose, 0, 0));
    ASSERT_TRUE(layer->rankingMode());
    varo::CountdownGroup group;
    // Sends the manager's event directly, without the server. Both updates carry the point (180,
    // 170), which is not the layer's (175, 175), so only the throne ID can tell them apart: 30152
    // must be ignored and 30150 must redraw.
    const auto update = [&](int64_t throneID, int64_t status) {
        varo::BlockRow row;
        row.cate = 108;
        row.point = {2, 180, 170};
        varo::ThroneInfo t;
        t.throneID = throneID;
        t.status = status;
        row.throneData = t;
        mgr<varo::WorldMapMgr>().dispatchEvent(
            varo::WorldMapMgr::ThroneBlockUpdate{std::make_shared<varo::BlockData>(row, group)});
    };
    // The foreign update comes first, while the layer is still in peace; after its own update to
    // war, a wrong redraw to war would go unseen.
    update(30152, kBegin);
    EXPECT_TRUE(layer->rankingMode());
    EXPECT_FALSE(button(*layer, "btn_attack").isButtonEnabled());
    update(30150, kBegin);
    EXPECT_FALSE(layer->rankingMode());
    EXPECT_TRUE(button(*layer, "btn_attack").isButtonEnabled());
    layer->closeWindow();
}

TEST_F(ThronePopupTest, ARefusedBombLaunchShowsItsTip) {
    // The refusal arrives as a reply some steps later, so the test steps on until a tip exists
    // before it reads one.
    mgr<varo::WorldMapMgr>().ReqLauncherBomb({2, 175, 175});
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    EXPECT_EQ(tips.tips.back().content, varo::i18nText("tip_errdefine_3711"));
}

}  // namespace
