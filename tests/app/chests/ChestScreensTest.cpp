// The treasure-box and login bonus screens over the demo account, for what
// their journeys do not reach: the drop window follows its own slot (two
// slots of one chest id never mix) and closes when that slot's chest changed
// or went; a chest of no known kind draws as an empty slot and sends
// nothing; the free box without a ready chest takes no tap; a refused bonus
// claim gives its row back.
#include <gtest/gtest.h>

#include <functional>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Quality.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/support/ArtNames.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/views/chests/BonusController.h"
#include "app/views/chests/TreasureBoxController.h"
#include "app/views/chests/TreasureBoxWindows.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/Record.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"

namespace {

using plat::Record;
namespace gc = varo::globalcmd;
namespace cc = varo::ChestsCmd;
using varo::chests::SlotState;

class ChestScreens : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        testutil::useShippedTexts();
        loadDemoCity(scenario());
        varo::mgr<varo::PlayerMgr>().SetPayerid(5001);
    }
    void TearDown() override { kit.scene().removeAllChildren(); }
    virtual Record scenario() { return startofplay::demoAccount(); }
    varo::ChestsMgr& chests() { return varo::mgr<varo::ChestsMgr>(); }
    size_t operations() const { return receivedFor(gc::CMD_CHEST_MODULE, gc::CTS_CHEST_OPREATE).size(); }
};

TEST_F(ChestScreens, TheDropWindowFollowsItsOwnSlotAndClosesWhenItsChestGoes) {
    cc::ChestData data;
    // Two slots of one chest id, both waiting.
    data.DropChestList = {{138031, 3600, false, true, 0}, {138031, 1800, false, true, 0}};
    chests().ReqChestsDataRsp(data);
    auto window = kit.show(varo::TreasureBoxDropView::create(data.DropChestList[1], 2), 100);
    EXPECT_EQ(window->record().countdown, 1800);

    // The second slot's chest starts unlocking; the first stays as it was.
    data.DropChestList[1] = {138031, 1700, true, true, 0};
    chests().ReqChestsDataRsp(data);
    EXPECT_FALSE(window->isClosed());
    EXPECT_EQ(window->record().countdown, 1700) << "its own slot's record, not the last of that id";
    EXPECT_TRUE(window->record().isActivate);
    EXPECT_EQ(window->slot(), 2);

    // Its chest opened: the slot is empty, the window goes.
    data.DropChestList[1] = {0, 0, false, true, 0};
    chests().ReqChestsDataRsp(data);
    EXPECT_TRUE(window->isClosed());

    // A slot that no longer comes, or holds another chest: closed too.
    struct Case {
        const char* what;
        std::vector<cc::DropChest> list;
    } cases[] = {{"the slot went", {{138031, 3600, false, true, 0}}},
                 {"another chest in the slot", {{138031, 3600, false, true, 0}, {138022, 10, false, true, 0}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data.DropChestList = {{138031, 3600, false, true, 0}, {138031, 1800, false, true, 0}};
        chests().ReqChestsDataRsp(data);
        auto w = kit.show(varo::TreasureBoxDropView::create(data.DropChestList[1], 2), 100);
        data.DropChestList = c.list;
        chests().ReqChestsDataRsp(data);
        EXPECT_TRUE(w->isClosed());
    }
}

TEST_F(ChestScreens, TheDropWindowOffersWhatItsChestAllows) {
    cc::ChestData data;
    // A grade-1, quality-1 chest waiting while slot 1 unlocks: 15 diamonds for 1800 s.
    data.DropChestList = {{138031, 600, true, true, 0}, {138011, 1800, false, true, 0}};
    chests().ReqChestsDataRsp(data);
    auto window = kit.show(varo::TreasureBoxDropView::create(data.DropChestList[1], 2), 100);
    EXPECT_EQ(window->action(), varo::chests::DropAction::OpenForGold);
    EXPECT_EQ(window->price(), 15);
    // What it holds for sure and what it may hold besides, from its own texts.
    const auto textOf = [&](const char* name) {
        auto* label = window->widgets().get<plat::Label>(name);
        return label ? label->getString() : std::string("(no label)");
    };
    EXPECT_EQ(textOf("lab_certainly_text"), "1 to 3 Gold; Troop Shard ×1; Forging Material ×1");
    EXPECT_EQ(textOf("lab_chance_text"), "Speed-up ×1: 0.1% chance; Forging Material ×2: 0.1% chance");
    EXPECT_TRUE(window->widgets().get("lab_notice")->isVisible());
    window->tapOpen();
    ASSERT_TRUE(stepUntil([&] { return operations() == 1; }));
    const auto sent = sentBodies(gc::CMD_CHEST_MODULE, gc::CTS_CHEST_OPREATE, "tutorial.ChestOperatePB");
    EXPECT_EQ(sent[0]["type"], varo::WholeDefine::ChestsType::DropChestGold);
    EXPECT_EQ(sent[0]["infoNum"], 1);
    EXPECT_TRUE(window->isClosed());
}

TEST_F(ChestScreens, AChestOfNoKnownKindShowsAnEmptySlotAndSendsNothing) {
    cc::ChestData data;
    data.DropChestList = {{138039, 60, true, true, 0}, {138031, 0, true, true, 0}};
    chests().ReqChestsDataRsp(data);
    auto screen = testutil::openAsTheStackDoes(kit, varo::TreasureBoxController::create());
    ASSERT_EQ(screen->cells().size(), 2u);
    auto* odd = screen->cells()[0];
    EXPECT_EQ(odd->state(), SlotState::Empty);
    EXPECT_FALSE(odd->widgets().get("img_box")->isVisible());
    EXPECT_EQ(log.count("slot 1 holds chest 138039, of no kind the tables know"), 1u);
    odd->tapSlot();  // the go-and-fight tip; no request
    EXPECT_EQ(screen->cells()[1]->state(), SlotState::Ready);
    // No free chest ready: the free box takes no tap.
    auto* free = screen->widgets().get<varo::UIPushButton>("btn_free");
    EXPECT_FALSE(free->isButtonEnabled());
    screen->tapFree();
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(operations(), 0u);
}

// A chest ready to open shines: its light stands behind the chest, over the
// slot's ground, so the chest itself stays in view.
TEST_F(ChestScreens, AReadyChestsLightStandsBehindIt) {
    cc::ChestData data;
    data.DropChestList = {{138031, 0, true, true, 0}};
    chests().ReqChestsDataRsp(data);
    auto screen = testutil::openAsTheStackDoes(kit, varo::TreasureBoxController::create());
    ASSERT_EQ(screen->cells().size(), 1u);
    auto* cell = screen->cells()[0];
    ASSERT_EQ(cell->state(), SlotState::Ready);
    auto* light = cell->getChildByName("armature_baoxiang");
    ASSERT_NE(light, nullptr);
    EXPECT_LT(light->getLocalZOrder(), cell->widgets().get("img_box")->getLocalZOrder());
    EXPECT_GE(light->getLocalZOrder(), cell->widgets().get("img_bg")->getLocalZOrder());
}

// A slot's lines (its state, its lock, its countdown with the clock) keep
// inside the slot frame's rim in every language ("Осталось: 00:59:59" and
// "Откроется на VIP4" touched the frame's edges).
TEST_F(ChestScreens, ASlotsLinesKeepInsideItsFrame) {
    cc::ChestData data;
    data.DropChestList = {{138031, 3602, true, true, 0}, {138031, 0, true, true, 0}, {138031, 0, false, true, 0}};
    chests().ReqChestsDataRsp(data);
    testutil::useShippedTexts();
    const testutil::DrawnFonts fonts;
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto screen = testutil::openAsTheStackDoes(kit, varo::TreasureBoxController::create());
        size_t lines = 0;
        for (auto* cell : screen->cells()) {
            const plat::Rect slot = testutil::drawnBox(*cell);
            const plat::Rect inside(slot.minX() + 18, slot.minY(), slot.size.width - 36, slot.size.height);
            for (const char* name : {"lab_state", "lab_lock", "lab_time", "img_clock"}) {
                const plat::Node* n = cell->widgets().get(name);
                if (!n || !n->isVisible() || !n->getParent()->isVisible()) continue;
                if (const auto* l = dynamic_cast<const plat::Label*>(n); l && l->getString().empty()) continue;
                EXPECT_TRUE(testutil::within(inside, testutil::drawnBox(*n))) << name;
                ++lines;
            }
        }
        EXPECT_GE(lines, 3u);
        screen->removeFromParent();
    });
}

TEST_F(ChestScreens, AnUnlockingSlotPricesItsTimeAndAsksForTheDataWhenItEnds) {
    cc::ChestData data;
    data.DropChestList = {{138031, 3602, true, true, 0}};
    chests().ReqChestsDataRsp(data);
    auto screen = testutil::openAsTheStackDoes(kit, varo::TreasureBoxController::create());
    auto* cell = screen->cells()[0];
    EXPECT_EQ(cell->state(), SlotState::Unlocking);
    EXPECT_EQ(cell->price(), 42);
    kit.advance(3);  // 3599 s left: the price is taken again
    EXPECT_EQ(cell->remaining(), 3599);
    EXPECT_EQ(cell->price(), 41);
    const size_t asked = receivedFor(gc::CMD_CHEST_MODULE, gc::CTS_REQUEST_CHEST_DATA).size();
    data.DropChestList = {{138031, 2, true, true, 0}};
    chests().ReqChestsDataRsp(data);
    kit.advance(3);
    ASSERT_TRUE(
        stepUntil([&] { return receivedFor(gc::CMD_CHEST_MODULE, gc::CTS_REQUEST_CHEST_DATA).size() > asked; }));
}

TEST_F(ChestScreens, TheBonusRowsThatWaitAreTheirStretchedBackgroundDrawnGrey) {
    auto& player = varo::mgr<varo::PlayerMgr>();
    player.RequestDailyLoginData();
    ASSERT_TRUE(stepUntil([&] { return player.IsDailyLoginDataBack(); }));
    auto screen = testutil::openAsTheStackDoes(kit, varo::BonusController::create());
    ASSERT_GE(screen->rows().size(), 2u);
    for (auto* row : screen->rows()) {
        SCOPED_TRACE(row->day());
        const auto* back = dynamic_cast<const plat::ui::ImageView*>(row->getChildByName("img_bg"));
        const auto* grey = dynamic_cast<const plat::ui::ImageView*>(row->getChildByName("img_grey"));
        ASSERT_TRUE(back && grey);
        EXPECT_EQ(grey->isVisible(), !row->claimable());
        // Nine-sliced as the background is, at its size: a plain picture
        // scaled to the row draws its rim across it.
        EXPECT_TRUE(grey->isScale9Enabled());
        EXPECT_EQ(grey->getContentSize(), back->getContentSize());
        ASSERT_NE(grey->imageSprite(), nullptr);
        EXPECT_TRUE(grey->imageSprite()->isGray());
        EXPECT_EQ(grey->imageSprite()->getContentSize(), back->getContentSize());
    }
}

class RefusedBonus : public ChestScreens {
protected:
    Record scenario() override {
        Record refusal = {{"cmd", "CMD_GAME_INIT"},
                          {"action", "CTS_DAILY_LOGIN_CHECK_IN"},
                          {"request", {{"pbtype", "tutorial.DailyLoginInfoPB"}}},
                          {"when", {{"state.checkInRefused", false}}},
                          {"set", {{"checkInRefused", true}}},
                          {"send", Record::array({{{"cmd", "CMD_GAME_INIT"},
                                                   {"action", "STC_DAILY_LOGIN_CHECK_IN_BACK"},
                                                   {"pbtype", "tutorial.DailyLoginInfoPB"},
                                                   {"record", {{"err", 1701}, {"id", 101}}}}})}};
        auto s = startofplay::withFirstRule(startofplay::demoAccount(), refusal);
        s["state"]["checkInRefused"] = false;
        return s;
    }
};

TEST_F(RefusedBonus, ARefusedClaimGivesTheRowBackAndShowsItsTip) {
    auto& player = varo::mgr<varo::PlayerMgr>();
    player.RequestDailyLoginData();
    ASSERT_TRUE(stepUntil([&] { return player.IsDailyLoginDataBack(); }));
    auto screen = testutil::openAsTheStackDoes(kit, varo::BonusController::create());
    auto* today = screen->rows().at(0);
    ASSERT_TRUE(today->claimable());
    today->tapRow();
    today->tapRow();  // a second tap while the first is out sends nothing
    ASSERT_TRUE(stepUntil([&] { return !today->claimSent(); })) << "the refusal gives the row back";
    EXPECT_EQ(receivedFor(gc::CMD_GAME_INIT, gc::CTS_DAILY_LOGIN_CHECK_IN).size(), 1u);
    ASSERT_FALSE(tips.tips.empty());
    // Taken again: the server takes it this time and the rows start a day later.
    today->tapRow();
    ASSERT_TRUE(stepUntil([&] { return screen->rows().at(0)->day() == 4; }));
    EXPECT_EQ(receivedFor(gc::CMD_GAME_INIT, gc::CTS_DAILY_LOGIN_CHECK_IN).size(), 2u);
}

// Drawn with the shipped sheets, the head's featured rewards stand side by
// side, none of their frames over the next.
TEST_F(ChestScreens, TheHeadsFeaturedRewardsStandApart) {
    ASSERT_GT(artnames::loadEveryShippedSheet(), 0u);
    auto& player = varo::mgr<varo::PlayerMgr>();
    player.RequestDailyLoginData();
    ASSERT_TRUE(stepUntil([&] { return player.IsDailyLoginDataBack(); }));
    auto screen = testutil::openAsTheStackDoes(kit, varo::BonusController::create());
    auto* strip = screen->findDescendantByName("panel_featured");
    ASSERT_NE(strip, nullptr);
    // A reward's pictures as drawn (its frame is wider than its layer),
    // without the sparkle that plays over it.
    std::function<void(const plat::Node&, plat::Rect&)> spread = [&](const plat::Node& n, plat::Rect& out) {
        for (const auto& child : n.getChildren()) {
            if (!child->isVisible() || child->getName() == "img_glow") continue;
            const plat::Rect r = testutil::drawnBox(*child);
            if (r.size.width > 0) out = out.size.width > 0 ? out.unionWith(r) : r;
            spread(*child, out);
        }
    };
    std::vector<plat::Rect> frames;
    for (const auto& icon : strip->getChildren()) {
        plat::Rect box = testutil::drawnBox(*icon);
        spread(*icon, box);
        frames.push_back(box);
    }
    ASSERT_GE(frames.size(), 2u);
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_LE(frames[i - 1].maxX(), frames[i].minX()) << "reward " << i << " against the one before";
}

}  // namespace
