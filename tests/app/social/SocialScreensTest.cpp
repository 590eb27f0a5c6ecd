// The social screens on the screen test kit against the test server with
// the demo account: the rankings menu per tab, a list screen that keeps its
// rows until the answer of its new list, a tabbed list, the comment wall's
// paging, delete buttons and VIP marks, and the black list's removal.
#include <algorithm>
#include <cmath>

#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/constant/macros.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Rankings.h"
#include "app/kit/lists/AsyncLoadListView.h"
#include "app/kit/menus/MenuScrollView.h"
#include "app/kit/players/AllianceApplicationCell.h"
#include "app/models/player/CommentMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/RankingMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/social/SocialFixture.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/alliance/AllianceApplication.h"
#include "app/views/comment/BlackListController.h"
#include "app/views/comment/PlayerReviewController.h"
#include "app/views/rank/RankController.h"
#include "app/views/rank/RankDetailCell.h"
#include "app/views/rank/RankDetailLayer.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace social {
namespace {

using namespace varo;
namespace gc = globalcmd;
namespace rl = WholeDefine::RankingListType;

// Listed as the first base of the test class, so the kit is built before the fixture and destroyed
// after it.
struct WithSocialScreens {
    plat::testkit::ScreenKit kit;
};

class SocialScreensTest : public WithSocialScreens, public SocialFixture {
protected:
    // The count runs over the whole connection. Tests therefore take it beforehand and wait for
    // one more, or know how many lists they have opened.
    size_t rankRequests() const { return receivedFor(gc::CMD_RANK_MODULE, gc::CTS_REQUEST_RANKING_LIST).size(); }
    std::vector<std::string> names(const RankDetailLayer& screen) const {
        std::vector<std::string> out;
        const auto* source = screen.dataSource();
        // A screen has no data source until its first list is in, and this then returns an empty
        // vector. Callers that take front() must first wait for dataSource() to be set.
        if (!source) return out;
        for (const auto& row : source->rows()) out.push_back(row.name);
        return out;
    }
};

TEST_F(SocialScreensTest, TheMenuShowsTheCastleLevelOnlyOnThePersonTab) {
    play();
    auto menu = kit.show(RankController::create());
    EXPECT_TRUE(menu->personTab());
    EXPECT_EQ(menu->baseType(), rl::RL_PowerRank_PID);
    // Eight entries on the person tab against seven on the other one; the castle level is the
    // difference.
    EXPECT_EQ(menu->menu()->getMenuCells().ordered.size(), 8u);
    // Tabs are numbered from 1: 1 is the person tab, 2 the alliance one.
    menu->tabBarCallBack(2);
    EXPECT_EQ(menu->baseType(), rl::RL_PowerRank);
    EXPECT_EQ(menu->menu()->getMenuCells().ordered.size(), 7u);
    // Going back shows that the extra entry returns, so the menu is rebuilt on each switch and not
    // just cut down once.
    menu->tabBarCallBack(1);
    EXPECT_EQ(menu->menu()->getMenuCells().ordered.size(), 8u);

    // One list screen serves every entry.
    auto first = menu->getRankDetailLayer({rl::RL_PowerRank_PID, "Power", false, std::nullopt});
    auto second = menu->getRankDetailLayer({rl::RL_RatioRank_PID, "Win Rate", false, std::nullopt});
    // The pointers are compared, not the contents. Since it is one screen, the second call also
    // turns the one held in `first` to the win rate list.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->rankingType(), rl::RL_RatioRank_PID);
}

TEST_F(SocialScreensTest, TheMenuAsksForThePlayersAllianceApplications) {
    play();
    auto asked = [&] { return receivedFor(gc::CMD_GAME_ALLIANCE, gc::CTS_ALLIANCE_GET_PLAYER_APPLYLIST).size(); };
    // Replies that have already come in are handled before counting, so a request set off by one
    // of them cannot pass for the menu's own.
    ASSERT_TRUE(handleRepliesSoFar());
    const size_t before = asked();
    auto menu = kit.show(RankController::create());
    ASSERT_TRUE(stepUntil([&] { return asked() == before + 1; }));
    const auto bodies =
        sentBodies(gc::CMD_GAME_ALLIANCE, gc::CTS_ALLIANCE_GET_PLAYER_APPLYLIST, "tutorial.AllianceBasePB");
    // back() on an empty vector is undefined, so the test has to stop here if nothing was decoded.
    ASSERT_FALSE(bodies.empty());
    // A body without a pid reads as 0, which differs from the id that play() sets, so a missing
    // field fails as well as a wrong one.
    EXPECT_EQ(bodies.back().value("pid", int64_t(0)), mgr<PlayerMgr>().GetPlayerid());
}

TEST_F(SocialScreensTest, ARefilledListKeepsItsRowsUntilItsOwnAnswerComes) {
    play();
    auto& ranking = mgr<RankingMgr>();
    auto screen = kit.show(RankDetailLayer::create({rl::RL_PowerRank_PID, "Power", false, std::nullopt}));
    // The header stays blank until the answer brings the player's own rank.
    EXPECT_EQ(screen->header()->getString(), "");
    ASSERT_TRUE(stepUntil([&] { return screen->dataSource() != nullptr; }));
    EXPECT_EQ(screen->header()->getString(), "My Rank:2");
    EXPECT_EQ(names(*screen).front(), "Brannoc");
    // The kills list is held already, yet the screen waits for the answer
    // to its own request.
    ranking.ReqRankingList(rl::RL_PowerRank_PID + 1);
    ASSERT_TRUE(stepUntil([&] { return ranking.GetRankList(rl::RL_PowerRank_PID + 1) != nullptr; }));
    // Counted after the manual request above has been answered, so the one extra request awaited
    // below can only be the screen's.
    const size_t before = rankRequests();
    screen->initData({rl::RL_PowerRank_PID + 1, "Kills", false, std::nullopt});
    // Checked right after initData, with no step in between: the screen must still report the old
    // list's type and rows, although the manager already holds the new list.
    EXPECT_EQ(screen->dataSource()->rankingType(), rl::RL_PowerRank_PID);
    EXPECT_EQ(names(*screen).front(), "Brannoc");
    ASSERT_TRUE(stepUntil([&] { return rankRequests() == before + 1; }));
    // The switch is awaited on the data source's own type, because the source is not null at any
    // point here and its presence would prove nothing.
    ASSERT_TRUE(stepUntil([&] { return screen->dataSource()->rankingType() == rl::RL_PowerRank_PID + 1; }));
    EXPECT_EQ(screen->dataSource()->rows()[0].score, 420);
    // An answer for another list leaves it alone.
    ranking.ReqRankingList(rl::RL_CITY_LEVEL);
    // Waiting until the manager holds the city list makes sure that its answer has been handled;
    // without this the next check would pass simply by coming too early.
    ASSERT_TRUE(stepUntil([&] { return ranking.GetRankList(rl::RL_CITY_LEVEL) != nullptr; }));
    EXPECT_EQ(screen->dataSource()->rankingType(), rl::RL_PowerRank_PID + 1);
}

TEST_F(SocialScreensTest, ARowOfAnotherKingdomHasNoPositionAndNoArrow) {
    play();
    // The player's kingdom decides which rows count as foreign, so it is set before the screen is
    // built. With 2, Brannoc's row is at home and Orvane's is not.
    mgr<PlayerMgr>().SetKingdom(2);
    auto screen = kit.show(RankDetailLayer::create({rl::RL_PowerRank_PID, "Power", false, std::nullopt}));
    ASSERT_TRUE(stepUntil([&] { return screen->dataSource() != nullptr; }));
    kit.stepFrames(2);
    auto* own = screen->dataSource()->cellOf(0);    // Brannoc, kingdom 2
    auto* other = screen->dataSource()->cellOf(4);  // Orvane, kingdom 1
    ASSERT_TRUE(own && other);
    EXPECT_TRUE(own->positionLabel()->isVisible());
    EXPECT_EQ(own->positionLabel()->getString(), "X:120 Y:140");
    EXPECT_TRUE(own->arrow()->isVisible());
    // The arrow is its whole picture scaled into a 44-point box, its shape
    // kept: nine-sliced to that box it was a thin bar of its edges.
    auto& arrow = *own->arrow();
    EXPECT_FALSE(arrow.isScale9Enabled());
    const plat::Size picture = arrow.getContentSize();
    // An empty picture would make the ratios below divide by zero.
    ASSERT_GT(picture.width * picture.height, 0);
    // A mirrored arrow has a negative x scale, hence the abs. For example, a 60 by 30 picture
    // scaled by 0.733 shows as 44 by 22: the longer side fills the box and the ratio stays 2.
    const float shownW = picture.width * std::abs(arrow.getScaleX()), shownH = picture.height * arrow.getScaleY();
    EXPECT_NEAR(std::max(shownW, shownH), 44, 0.5);
    EXPECT_NEAR(shownW / shownH, picture.width / picture.height, 0.01);
    EXPECT_FALSE(other->positionLabel()->isVisible());
    EXPECT_FALSE(other->arrow()->isVisible());
    // A row shows its rank either as a medal or as a number, not both. The fourth row, at index 3,
    // shows the number.
    EXPECT_FALSE(own->rankLabel()->isVisible() && own->medal()->isVisible());
    EXPECT_EQ(screen->dataSource()->cellOf(3)->rankLabel()->getString(), "4");
    EXPECT_EQ(own->extraLabel()->getString(), "(IW)");
}

// The row reads from the right in Arabic: the alliance tag stands beside the
// name on the far side from the avatar, never on it, in both languages.
TEST_F(SocialScreensTest, ARowsAllianceTagFollowsTheNameAwayFromTheAvatar) {
    play();
    // Gives a node's box in world space. Under a mirrored parent the far corner can lie left of
    // the near one, so the smaller coordinate becomes the origin and the distance the size:
    // corners at x 300 and 200 give x 200, width 100.
    auto box = [](const plat::Node& n) {
        const plat::Size sz = n.getContentSize();
        const plat::Vec2 a = n.convertToWorldSpace({0, 0}), b = n.convertToWorldSpace({sz.width, sz.height});
        return plat::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };
    // The row is filled by hand and needs no ranking answer, so name, tag and rank are the same in
    // both languages.
    rank::RowParam row;
    row.rType = rl::RL_PowerRank_PID;
    row.rank = 4;
    row.name = "Kethra";
    row.allianceTag = "IW";
    for (const bool arabic : {false, true}) {
        SCOPED_TRACE(arabic ? "ar" : "en");
        // The language and its postfix are both set before the cell is created, so that the row is
        // built in the language under test.
        functionCommon::setGameLanguage(int(arabic ? LanguageType::ARABIC : LanguageType::ENGLISH));
        functionCommon::setMultiLanguagePostfix();
        auto cell = RankDetailCell::create(row);
        kit.show(cell);
        const plat::Rect avatar = box(*cell->avatar()), name = box(*cell->nameLabel()), tag = box(*cell->extraLabel());
        // Looks at the horizontal extent only. Boxes that merely touch do not count as
        // overlapping: one ending at 50 and one starting at 50 are apart.
        auto across = [](const plat::Rect& a, const plat::Rect& b) {
            return a.maxX() > b.minX() && b.maxX() > a.minX();
        };
        EXPECT_FALSE(across(tag, avatar)) << "the tag is off the avatar";
        EXPECT_FALSE(across(name, avatar));
        // The name and tag checks swap sides with the language: in Arabic the order from left to
        // right is tag, name, avatar, while in English the tag starts where the name ends or
        // further right.
        if (arabic) {
            EXPECT_LT(name.maxX(), avatar.minX()) << "the name left of the avatar";
            EXPECT_LE(tag.maxX(), name.minX()) << "the tag after the name, read from the right";
        } else {
            EXPECT_GE(tag.minX(), name.maxX());
        }
        cell->removeFromParent();
    }
    // The language is global and would carry over into later tests, so it is put back. The loop
    // above uses only EXPECT checks, which do not return early, so a failed one still gets here.
    functionCommon::setGameLanguage(int(LanguageType::ENGLISH));
    functionCommon::setMultiLanguagePostfix();
}

TEST_F(SocialScreensTest, ATabbedListAsksForBothAndShowsTheHeldOneOnASwitch) {
    play();
    RankDetailLayer::Param p;
    p.title = "Win rates";
    p.tabBarTwoBtn = std::pair{RankDetailLayer::Tab{"Players", rl::RL_RatioRank_PID},
                               RankDetailLayer::Tab{"Alliances", rl::RL_RatioRank}};
    auto screen = kit.show(RankDetailLayer::create(p));
    // Both conditions are needed: the first list may be on screen before the second request has
    // reached the server.
    ASSERT_TRUE(stepUntil([&] { return screen->dataSource() != nullptr && rankRequests() == 2; }));
    // Handles the answers to both requests, so that the alliance list is held before the tab is
    // switched.
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(screen->dataSource()->rankingType(), rl::RL_RatioRank_PID);
    EXPECT_EQ(screen->dataSource()->cellOf(0)->valueLabel()->getString(), "91%");
    screen->tabBtnClick(2);
    // Read with no step after the click, so the rows must come from the list already held and not
    // from a new answer.
    EXPECT_EQ(screen->dataSource()->rankingType(), rl::RL_RatioRank);
    EXPECT_EQ(names(*screen).front(), "Iron Wolves");
    EXPECT_EQ(rankRequests(), 2u);
}

TEST_F(SocialScreensTest, TheWallShowsTenThenTwoMorePerScroll) {
    play();
    auto screen = kit.show(PlayerReviewController::create(5002));
    // The wall opens empty and fills when its answer arrives.
    EXPECT_TRUE(screen->cells().empty());
    ASSERT_TRUE(stepUntil([&] { return !screen->cells().empty(); }));
    EXPECT_EQ(screen->cells().size(), 10u);
    // Ten cells plus two per call gives 24 after seven calls; the eighth adds the single one left,
    // for 25 and not 26. The further call below shows that scrolling past the end changes nothing.
    for (int i = 0; i < 8; ++i) screen->showMore();
    EXPECT_EQ(screen->cells().size(), 25u);
    screen->showMore();
    EXPECT_EQ(screen->cells().size(), 25u);
    // Comments on another player's wall offer no delete button.
    for (auto* cell : screen->cells()) EXPECT_FALSE(cell->deleteButton()->isVisible());

    auto own = kit.show(PlayerReviewController::create(kSelf));
    ASSERT_TRUE(stepUntil([&] { return !own->cells().empty(); }));
    ASSERT_EQ(own->cells().size(), 3u);
    // Every comment of the own wall can be deleted, those of others too.
    for (auto* cell : own->cells()) EXPECT_TRUE(cell->deleteButton()->isVisible());
}

// A VIP author's mark is the level figure at its picture's own shape (a box
// of another shape stretched the digits), the name right after it.
TEST_F(SocialScreensTest, ACommentsVipMarkKeepsItsFiguresShape) {
    play();
    // The author's record cached first, as a visit to the player's page does.
    mgr<OtherMgr>().GetPlayerData(5002);
    // The wall is opened only once the author's record is held, so the mark does not depend on
    // which of two answers comes first.
    ASSERT_TRUE(stepUntil([&] { return mgr<OtherMgr>().GetPlayerDataNotRequest(5002) != nullptr; }));
    auto screen = kit.show(PlayerReviewController::create(5002));
    ASSERT_TRUE(stepUntil([&] { return !screen->cells().empty(); }));
    // Cells without a visible mark are skipped, so the loop could pass without checking anything.
    // The count, tested after the loop, rules that out.
    size_t marked = 0;
    for (auto* cell : screen->cells()) {
        const plat::ui::ImageView* vip = cell->vipMark();
        if (!vip->isVisible()) continue;
        ++marked;
        ASSERT_NE(vip->imageSprite(), nullptr);
        const plat::Size picture = vip->imageSprite()->getNaturalSize();
        ASSERT_FALSE(picture.empty()) << vip->getImage();
        const plat::Size shown = vip->getContentSize();
        // The shown size must match the picture's natural size to within half a point on each
        // side. A 40 by 20 figure shown as 40 by 40 would pass on width and fail on height.
        EXPECT_NEAR(shown.width, picture.width, 0.5f) << vip->getImage();
        EXPECT_NEAR(shown.height, picture.height, 0.5f) << vip->getImage();
        const auto* name = cell->getChildByName("lab_name");
        ASSERT_NE(name, nullptr);
        // Takes the mark's position as its left edge: with a mark at 100 that is 30 wide, the name
        // must start at 130 or later.
        EXPECT_GE(name->getPositionX(), vip->getPositionX() + shown.width) << "the name after the mark";
    }
    EXPECT_GT(marked, 0u);
}

TEST_F(SocialScreensTest, APostIsCheckedThenSentAndCooledDown) {
    play();
    auto screen = kit.show(PlayerReviewController::create(5002));
    ASSERT_TRUE(stepUntil([&] { return !screen->cells().empty(); }));
    // The cases share one screen and one clock, so their order matters. "Well met" starts the
    // cooldown, "Too soon" comes 1 later and is refused, and "Later" follows after a further 5 and
    // goes through. The two refused texts before them must not start a cooldown, since "Well met"
    // is sent with no wait.
    struct Case {
        const char* text;
        double wait;
        const char* tip;  // none: posted
    } cases[] = {
        {"", 0, "content_nil"},   {" leading blank", 0, "content_wrong_style"},
        {"Well met", 0, nullptr}, {"Too soon", 1, "chat_cooling_content"},
        {"Later", 5, nullptr},
    };
    size_t posts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        clock.advance(c.wait);
        // Cleared for each case, so that the count below covers this attempt alone.
        tips.tips.clear();
        screen->editBox()->setText(c.text);
        screen->send();
        if (c.tip) {
            ASSERT_EQ(tips.tips.size(), 1u);
            // A refused text stays in the box for the player to correct; a sent one is emptied
            // out.
            EXPECT_EQ(screen->editBox()->getText(), c.text);
        } else {
            ++posts;
            EXPECT_TRUE(tips.tips.empty());
            EXPECT_EQ(screen->editBox()->getText(), "");
            // `posts` is a running total, because the server's record of requests is not cleared
            // between cases: 1 for "Well met", 2 for "Later".
            ASSERT_TRUE(waitForRequests(gc::CMD_COMMENTS_MODULE, gc::CTS_COMMENT, posts));
        }
    }
    // Three of the five cases are refused, and none of those may have reached the server.
    EXPECT_EQ(receivedFor(gc::CMD_COMMENTS_MODULE, gc::CTS_COMMENT).size(), 2u);
}

TEST_F(SocialScreensTest, TheBlackListLosesTheRowOfAGoodRemoval) {
    play();
    auto& comments = mgr<CommentMgr>();
    comments.ReqBlackList();
    ASSERT_TRUE(stepUntil([&] { return comments.CheckInBlackList(5003); }));
    comments.AddBlackList(5002);
    ASSERT_TRUE(stepUntil([&] { return comments.CheckInBlackList(5002); }));
    auto screen = kit.show(BlackListController::create());
    // 5002 comes first although 5003 was there before it. The removal below presses the front
    // row's button and relies on this order.
    EXPECT_EQ(screen->dataList(), (std::vector<int64_t>{5002, 5003}));
    EXPECT_EQ(screen->list()->getItems().size(), 2u);
    EXPECT_FALSE(screen->emptyTextShown());
    // Its rows are the alliance screens' player rows of the own-blacklist
    // kind; the row's button asks the comment side to let the player back.
    std::vector<int64_t> rowIDs;
    for (const auto& item : screen->list()->getItems()) {
        auto* row = dynamic_cast<AllianceApplicationCell*>(item->getContent());
        // dynamic_cast gives null for content of another kind, so the test stops before using it.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->type(), AllianceApplicationCell::kOwnBlacklist);
        EXPECT_TRUE(row->checkButton()->isVisible());
        rowIDs.push_back(row->pid());
    }
    // Compares the order too: the rows must stand as the ids do in the screen's data.
    EXPECT_EQ(rowIDs, screen->dataList());
    const size_t removals = receivedFor(gc::CMD_COMMENTS_MODULE, gc::CTS_REMOVE_COMMENTS_BLACKLIST).size();
    dynamic_cast<AllianceApplicationCell*>(screen->list()->getItems().front()->getContent())->btnCheck();
    // The removal is followed in two steps, first the request reaching the server, then the answer
    // taking the player out of the manager's set.
    ASSERT_TRUE(stepUntil([&] {
        return receivedFor(gc::CMD_COMMENTS_MODULE, gc::CTS_REMOVE_COMMENTS_BLACKLIST).size() == removals + 1;
    }));
    ASSERT_TRUE(stepUntil([&] { return !comments.CheckInBlackList(5002); }));
    // 5002 is put back so that the next removal starts from a set that is not empty.
    comments.AddBlackList(5002);
    ASSERT_TRUE(stepUntil([&] { return comments.CheckInBlackList(5002); }));
    comments.RemoveBlockList(5003);
    // Waits on the screen's own data, not on the manager's, so it also shows that an open screen
    // follows the change.
    ASSERT_TRUE(stepUntil([&] { return screen->dataList().empty(); }));  // the demo answer empties the set
    EXPECT_TRUE(screen->list()->getItems().empty());
    // An empty list says so.
    EXPECT_TRUE(screen->emptyTextShown());
    // A set that comes in after the opening is shown.
    comments.AddBlackList(5002);
    ASSERT_TRUE(stepUntil([&] { return comments.CheckInBlackList(5002); }));
    // Compared with the manager's list instead of fixed ids, so the check holds whatever else the
    // answer puts in the set.
    EXPECT_EQ(screen->dataList(), comments.getBlackList());
    EXPECT_EQ(screen->list()->getItems().size(), screen->dataList().size());
    EXPECT_FALSE(screen->emptyTextShown());
}

TEST_F(SocialScreensTest, ThePlayerRowsButtonsLieInsideTheRowApartInEachLanguage) {
    testutil::ConfirmSheet sheet;
    ASSERT_TRUE(sheet.loaded());
    testutil::useShippedTexts();
    testutil::inEachPlayedLanguage([&](const std::string&) {
        // The row type decides which of the three buttons show, so each type is laid out anew in
        // each language, where the texts differ in length.
        for (int type : {0, 1, 2, AllianceApplicationCell::kOwnBlacklist}) {
            SCOPED_TRACE(type);
            auto row = kit.show(AllianceApplicationCell::create(type, 5009));
            const auto box = testutil::drawnBox(*row->getChildByName("img_bg"));
            for (const UIPushButton* b : {row->checkButton(), row->refuseButton(), row->agreeButton()}) {
                // Hidden buttons are passed over, since where they lie does not matter.
                if (b->isVisible()) testutil::expectButtonWithin(box, *b, 100);
            }
            // Refuse and agree are checked against each other for type 1 only; the check above
            // looks at each button alone and would miss two that overlap inside the row.
            if (type == 1) {
                EXPECT_TRUE(testutil::apart(testutil::drawnPicture(*row->refuseButton()),
                                            testutil::drawnPicture(*row->agreeButton())));
            }
            row->removeFromParent();
        }
    });
}

}  // namespace
}  // namespace social
