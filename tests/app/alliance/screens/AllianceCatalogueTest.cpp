// The fund catalogue against the test server with the demo account (a
// vice-president of alliance 71; marks on 124000 by two members and on
// 124001 by the player): its sections, the pop-up each rank gets, the mark
// and unmark held until the answer and the stars redrawn in place.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtLogic.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/support/StartOfPlayFixture.h"
#include "app/util/I18n.h"
#include "app/views/alliance/AllianceShopScreens.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/testkit/ScreenKit.h"

namespace alliancecataloguetest {
namespace {

using namespace varo;
namespace gc = globalcmd;

// Loads the alliance and its fund shop from the test server into the shared managers, then drives
// the catalogue screen and its pop-ups by calling their handlers directly. Each test runs play()
// first, because open() builds the screen from what the managers hold by then. Cells are found by
// shop ID through the grids and their star labels compared as text. Requests are counted on the
// server's side, which shows how many really went out.
struct WithCatalogueScreens {
    plat::testkit::ScreenKit kit;
};

// The order of the bases matters: the screen kit is built before the start-of-play fixture and
// destroyed after it.
class AllianceCatalogueTest : public WithCatalogueScreens, public startofplay::StartOfPlayFixture {
protected:
    // The player's ID is set before Init().
    void play(int64_t self = 5001) {
        connectTo(startofplay::demoAccount());
        mgr<PlayerMgr>().SetPayerid(self);
        auto& base = mgr<AllianceBaseMgr>();
        base.Init();
        // Two answers are awaited, the player's own alliance info and the member list of alliance
        // 71; the cached alliance may still be null on the early rounds.
        ASSERT_TRUE(stepUntil([&] {
            auto* a = base.cachedAlliance(71);
            return base.GetPlayerInfo().value != nullptr && a && a->memberlist;
        }));
        // The listener is in place before the request goes out, so the answer cannot slip past it.
        // It writes to this local, and its handle is kept until the wait is over.
        bool stored = false;
        // Changes to other shops raise the same event, so only the loyalty shop's ID ends the
        // wait.
        auto s = mgr<AllianceExtMgr>().addModuleEventListener([&](const AllianceExtMgr::ShopChanged& e) {
            if (e.managerID == objectCateID::ALLIANCE_LOYALTY_SHOP_ITEM) stored = true;
        });
        mgr<AllianceExtMgr>().RequestAllianceShop();
        ASSERT_TRUE(stepUntil([&] { return stored; }));
    }
    std::shared_ptr<AllianceCatalogueController> open() {
        auto c = kit.show(AllianceCatalogueController::create());
        c->bindWidget();
        c->translateWidget();
        c->viewDidLoad();
        kit.advance(1);
        return c;
    }
    // Cells of another type are skipped by the cast. The result is a bare pointer to a cell the
    // grid holds, or null if no grid has the item, so look it up again after a change and don't
    // keep it.
    static AllianceCatalogueCell* cellOf(const AllianceCatalogueController& c, int64_t id) {
        for (auto* g : c.grids())
            for (const auto& cell : g->cells())
                if (auto* cc = dynamic_cast<AllianceCatalogueCell*>(cell.get()); cc && cc->shopID() == id) return cc;
        return nullptr;
    }
    static std::string stars(const AllianceCatalogueCell& cell) {
        return cell.widgets().require<plat::Label>("lab_star_num").getString();
    }
    // Looks among the running scene's children, not inside the catalogue; null if no scene runs or
    // no child has the name.
    plat::Node* shownPopUp(const char* name) const {
        auto* scene = plat::Director::shared().getRunningScene();
        return scene ? scene->getChildByName(name) : nullptr;
    }
};

TEST_F(AllianceCatalogueTest, EveryNonEmptySectionHasItsTitleAndGridWithTheMarkCounts) {
    play();
    auto c = open();
    std::vector<std::string> titles;
    for (auto* row : c->rows())
        if (row->getName() == "section_title")
            titles.push_back(static_cast<plat::Label*>(row->getChildByName("lab_title"))->getString());
    // Built from the same lists the shop logic gives, in tab order. A missing list and an empty
    // one both leave the section out: with tab 3 empty, the titles would be those of tabs 1, 2 and
    // 4.
    std::vector<std::string> expected;
    for (int tab = 1; tab <= 4; ++tab) {
        const char* names[] = {"battle", "treasure", "hero", "speed_up"};
        const auto* ids = AllianceExtLogic::GetAllianceFundShopItemList(tab);
        if (ids && !ids->empty()) {
            // Tabs count from 1 and the names from 0, so tab 4 takes names[3], "speed_up".
            expected.push_back(i18nText(names[tab - 1]));
        }
    }
    EXPECT_EQ(titles, expected);
    EXPECT_EQ(c->grids().size(), expected.size());
    EXPECT_EQ(c->header()->cateid(), objectCateID::ALLIANCE_FUND);
    ASSERT_NE(cellOf(*c, 124000), nullptr);
    // Two members' marks, then the player's own, then an item without marks, which shows a zero.
    EXPECT_EQ(stars(*cellOf(*c, 124000)), "2");
    EXPECT_EQ(stars(*cellOf(*c, 124001)), "1");
    EXPECT_EQ(stars(*cellOf(*c, 124002)), "0");
}

TEST_F(AllianceCatalogueTest, TheVicePresidentsTapOpensTheFundPopUpLimitedByTheFund) {
    play();
    auto c = open();
    auto* cell = cellOf(*c, 124002);
    ASSERT_NE(cell, nullptr);
    cell->btnDetailCheck();
    auto* pop = dynamic_cast<AllianceFundShopBuyView*>(shownPopUp("AllianceFundShopBuyView"));
    ASSERT_NE(pop, nullptr);
    // One tap must open one pop-up: the fund's, and not the one for marking.
    EXPECT_EQ(shownPopUp("AllianceShopMarkView"), nullptr);
    // The limit is worked out again here from the present fund and the pop-up's own price, so no
    // fixed number has to follow the demo data.
    EXPECT_EQ(pop->limitNum(), allianceshop::affordable(double(AllianceExtLogic::GetAllianceFund()), pop->price()));
    EXPECT_TRUE(pop->widgets().require("lab_star_num").isVisible());
}

TEST_F(AllianceCatalogueTest, MarkAndUnmarkAreHeldUntilTheAnswerAndTheStarsChangeInPlace) {
    play();
    auto c = open();
    // The row count and the address of the first row are kept to tell a redraw from a rebuild,
    // which would put other nodes in the list.
    const size_t rows = c->rows().size();
    auto* first = c->rows().front();
    // Item 124002 starts with no mark and goes to 1; item 124001 carries only the player's mark
    // and drops to 0.
    struct Case {
        int64_t id;
        int action;
        const char* after;
    } cases[] = {{124002, gc::CTS_MARK_FEAVES_SHOP_ITEM, "1"}, {124001, gc::CTS_CANCEL_FEAVES_SHOP_ITEM_MARKER, "0"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        // Counted before the taps, so that requests of the same kind sent earlier do not matter.
        const size_t sent = receivedFor(gc::CMD_ALLIANCE_MODULE, k.action).size();
        auto pop = AllianceShopMarkView::create(k.id);
        kit.show(pop);
        pop->btnMarkCallback();
        // Nothing is stepped between the two taps, so the second one comes while the first is
        // still waiting for its answer.
        pop->btnMarkCallback();
        EXPECT_FALSE(pop->widgets().require<UIPushButton>("btn_mark").isButtonEnabled());
        EXPECT_FALSE(pop->isClosed()) << "open until the answer";
        ASSERT_TRUE(stepUntil([&] { return pop->isClosed(); }));
        EXPECT_EQ(receivedFor(gc::CMD_ALLIANCE_MODULE, k.action).size(), sent + 1) << "two taps, one request";
        ASSERT_NE(cellOf(*c, k.id), nullptr);
        EXPECT_EQ(stars(*cellOf(*c, k.id)), k.after);
    }
    EXPECT_EQ(c->rows().size(), rows);
    EXPECT_EQ(c->rows().front(), first) << "redrawn in place, not rebuilt";
}

}  // namespace
}  // namespace alliancecataloguetest
