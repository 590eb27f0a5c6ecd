// The turret windows, the build screen's condition rows and the fortress
// screens read from the right in Arabic: their layouts are drawn left to right, so the code that
// places them turns them: a label that starts at the left in English ends at
// the right in Arabic, and what stood after it stands before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/constant/macros.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/ScreenFixture.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/fortress/AllianceFortressController.h"
#include "app/views/fortress/AllianceFortressShop.h"
#include "app/views/fortress/FortressController.h"
#include "app/views/fortress/FortressLayer.h"
#include "app/views/fortress/FortressWindows.h"
#include "app/views/fortress/MapBulidingListController.h"
#include "app/views/fortress/TurretWindows.h"

namespace {

using namespace varo;

// The horizontal middle of a node on the screen.
float middleX(const plat::Node& n) {
    // Averaging two opposite corners gives the same middle when a node is mirrored or turned half
    // round and its corners change places: world x of 200 and 300, or of 300 and 200, both give
    // 250. Comparing the nodes' own positions would also mix in their anchors and the different
    // parents they hang from.
    const plat::Size sz = n.getContentSize();
    const plat::Vec2 a = n.convertToWorldSpace({0, 0}), b = n.convertToWorldSpace({sz.width, sz.height});
    return (a.x + b.x) / 2;
}

// Every node named `name` below `root`, in tree order.
void collect(plat::Node& root, const std::string& name, std::vector<plat::Node*>& out) {
    // A child is taken before its own descendants, and the root itself is not tested, so a caller
    // gets the matches strictly below the node it passes.
    for (const auto& child : root.getChildren()) {
        if (child->getName() == name) out.push_back(child.get());
        collect(*child, name, out);
    }
}
// List rows repeat the same names, so the answer is the earliest match in tree order, not a unique
// one. The pointer does not own the node: it is good only while the tree it came from is alive.
plat::Node* first(plat::Node& root, const std::string& name) {
    std::vector<plat::Node*> found;
    collect(root, name, found);
    return found.empty() ? nullptr : found.front();
}

class TurretMirrorTest : public testutil::ScreenFixture {
protected:
    // 71 is also the owner in ownTurret and the occupant in heldFortress and upgradeWindow, which
    // makes those the player's own. Changing it here alone would turn them into another
    // alliance's.
    void SetUp() override {
        loadDemoCity();
        mgr<AllianceBaseMgr>().SetAllianceID(71);
        mgr<WorldMapMgr>();
    }
    // The language is set through free functions and not on a screen, so it outlasts the test's
    // nodes. Each case ends in Arabic, and going back to English keeps that from the tests that
    // follow.
    void TearDown() override { speak(false); }
    // The language goes in first: the second call takes no argument, so it can work only from what
    // is already set.
    static void speak(bool arabic) {
        functionCommon::setGameLanguage(int(arabic ? LanguageType::ARABIC : LanguageType::ENGLISH));
        functionCommon::setMultiLanguagePostfix();
    }
    // In both languages: `before` reads ahead of `after` (left of it in
    // English, right of it in Arabic).
    // With `within`, both are looked up under the first node of that name.
    void readsInOrder(const std::function<plat::Node::Ptr()>& make, const char* before, const char* after,
                      const char* within = nullptr) {
        // The screen is made anew for each language, after the switch, because the parts are
        // turned while the layout is being placed. That is why the caller hands over a function
        // that makes the node and not a finished node.
        for (const bool arabic : {false, true}) {
            SCOPED_TRACE(arabic ? "ar" : "en");
            speak(arabic);
            auto node = make();
            // Shown before anything is measured, since middleX compares world coordinates.
            kit.show(node);
            // The scope matters where a name stands both in a heading and in a row: without it the
            // first match in the whole tree would be compared.
            plat::Node* scope = within ? first(*node, within) : node.get();
            // A failed assertion leaves this helper and not the calling test, so the remaining
            // cases of the table still run.
            ASSERT_NE(scope, nullptr) << within;
            plat::Node* a = first(*scope, before);
            plat::Node* b = first(*scope, after);
            ASSERT_NE(a, nullptr) << before;
            ASSERT_NE(b, nullptr) << after;
            // Both comparisons are strict, so two parts with the same middle fail in either
            // language. Only the middles count: parts may overlap at their edges and still pass.
            if (arabic)
                EXPECT_GT(middleX(*a), middleX(*b)) << before << " right of " << after;
            else
                EXPECT_LT(middleX(*a), middleX(*b)) << before << " left of " << after;
            node->removeFromParent();
        }
    }
};

// A count row as the build screen makes it.
plat::Node::Ptr countRow() { return MapBulidResLayer::create({"icon_bulid_list.png", 0, 1, 3, true, "Built: 0/1"}); }

// Serves both turret pop-ups. The test picks the window class itself, so the other's pop-up is
// laid out from this same row although its owner is the player's alliance.
BlockRow ownTurret() {
    BlockRow row;
    row.cate = 113;
    row.blockID = 30413;
    row.point = {2, 118, 84};
    TurretInfo t;
    t.owner = 71;
    t.lv = 2;
    row.turretData = t;
    return row;
}

// Fortress 1001 held by the player's alliance, with experience to show.
BlockRow heldFortress() {
    BlockRow row;
    row.cate = 111;
    row.point = {2, 120, 130};
    FortressRecord f;
    f.fortressID = 1001;
    f.occupant = 71;
    f.lv = 2;
    f.curExp = 5000;
    // The record repeats the row's tile, so the position is the same whichever of the two the
    // window reads.
    f.point = row.point;
    row.fortressData = f;
    return row;
}

// Another member's army in the garrison: its row has the name and the look
// button.
plat::Node::Ptr garrisonRow() {
    ThroneArmyRow army;
    army.playerID = 5002;
    army.armyID = 2;
    army.troopDataList = {{80000, 1000}};
    return FortressControllerCell::create(army, nullptr, [] { return size_t(2); });
}

// The detail screen of fortress 1001, built as the stack builds it.
plat::Node::Ptr detailScreen() {
    // No stack runs here, so loadView is called by hand after create. The parts are looked up only
    // after both; the fortress page and the shop below are made in the same two steps.
    auto screen = FortressController::create(1001);
    screen->loadView();
    return screen;
}

// The window has more than one form. The table is asked for because the yield and welfare columns
// compared below belong to it.
plat::Node::Ptr informationTable() {
    FortressMessageWindow::Info info;
    info.fortressID = 1001;
    info.level = 2;
    return FortressMessageWindow::create(info, FortressMessageWindow::Table);
}

plat::Node::Ptr fortressPage() {
    auto screen = AllianceFortressController::create();
    screen->loadView();
    return screen;
}

plat::Node::Ptr shopScreen() {
    auto screen = AllianceFortressShop::create();
    screen->loadView();
    return screen;
}

// Takes the bare record, with no map row and no position around it; level and experience are those
// of heldFortress.
plat::Node::Ptr upgradeWindow() {
    FortressRecord f;
    f.fortressID = 1001;
    f.occupant = 71;
    f.lv = 2;
    f.curExp = 5000;
    return FortressUpgradeWindow::create(f);
}

TEST_F(TurretMirrorTest, EachPlacedPartReadsFromTheRightInArabic) {
    struct Case {
        const char* name;
        std::function<plat::Node::Ptr()> make;
        const char* before;
        const char* after;
        // Left out in most rows, which then search the whole screen.
        const char* within = nullptr;
    };
    // Three parts in a line take two rows: lab_name before lab_cur and lab_cur before lab_next
    // together fix the full order. The upgrade window has lab_plus both as a column head and
    // inside its bonus rows, so the rows about a bonus name bonus_1 as their scope; without it the
    // head would be measured against a row's value.
    const Case cases[] = {
        {"own pop-up: picture, then the lines", [] { return TurretWindow::create(ownTurret()); }, "img_turret",
         "lab_lv"},
        {"other's pop-up", [] { return TurretOtherWindow::create(ownTurret()); }, "img_turret", "lab_point"},
        {"information row: name, then the current level", [] { return TurretDeteilWindow::create(1); }, "lab_name",
         "lab_cur"},
        {"information row: current, then next", [] { return TurretDeteilWindow::create(1); }, "lab_cur", "lab_next"},
        {"build condition: icon, then text", countRow, "img_icon", "lab_name"},
        {"build condition: text, then mark", countRow, "lab_name", "img_yes"},
        {"fortress pop-up: picture, then the name", [] { return FortressLayer::create(heldFortress()); }, "img_head",
         "lab_name"},
        {"fortress pop-up: level, then the position", [] { return FortressLayer::create(heldFortress()); }, "lab_level",
         "lab_coordinate"},
        {"garrison row: name, then the look button", garrisonRow, "lab_name", "btn_look"},
        {"garrison row: soldiers, then the look button", garrisonRow, "lab_soldiers", "btn_look"},
        {"detail screen's head: picture, then the level", detailScreen, "img_fortress", "lab_cur_level"},
        {"detail screen's bar: icon, then its line", detailScreen, "img_icon_2", "lab_info_2"},
        {"upgrade window: picture, then the name", upgradeWindow, "img_fortress", "lab_name"},
        {"upgrade window: donation price, then its button", upgradeWindow, "lab_normal_cost", "btn_normal"},
        {"upgrade window: bonus head, then the plus head", upgradeWindow, "lab_property", "lab_plus"},
        {"upgrade window's bonus row: name, then the value", upgradeWindow, "lab_name", "lab_num", "bonus_1"},
        {"upgrade window's bonus row: value, then the plus", upgradeWindow, "lab_num", "lab_plus", "bonus_1"},
        {"held fortress cell: picture, then the name", [] { return AllianceFortressLookCell::create(1001); },
         "img_fortress", "lab_name"},
        {"held fortress cell: name, then the upgrade button", [] { return AllianceFortressLookCell::create(1001); },
         "lab_name", "btn_upgrade"},
        {"fortress page's held row: icon, then the name",
         [] { return AllianceFortressLook::create(AllianceFortressLook::Held, nullptr); }, "img_icon", "lab_name"},
        {"fortress page's shop row: name, then the arrow",
         [] { return AllianceFortressLook::create(AllianceFortressLook::Shop, nullptr); }, "lab_obj_name", "btn_to"},
        {"level table: the level column, then the yield column", [] { return AllianceFortressDetailedView::create(); },
         "lab_property", "lab_integral"},
        {"level table's row: level, then yield", [] { return AllianceFortressDetailedView::create(); }, "lab_level",
         "lab_yield", "list_levels"},
        {"information table: yield icon, then its amount", informationTable, "img_yield", "lab_yield"},
        {"information table: yield, then welfare", informationTable, "lab_yield", "lab_welfare"},
        {"fortress page's head: picture, then the information button", fortressPage, "img_fortress", "btn_info"},
        {"fortress page's bar: icon, then its line", fortressPage, "img_icon_3", "lab_info_3"},
        {"shop's bar: loyalty icon, then the loyalty", shopScreen, "img_icon_2", "lab_info_2"},
        {"shop cell: item, then its name", [] { return AllianceFortressShopCell::create(137000); }, "panel_icon",
         "lab_name"},
        {"shop cell: name, then the buy button", [] { return AllianceFortressShopCell::create(137000); }, "lab_name",
         "btn_buy"},
    };
    // The case's name and the language traced inside readsInOrder both appear in a failure, which
    // tells which of the two layouts is wrong.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        readsInOrder(c.make, c.before, c.after, c.within);
    }
}

// A closed row's arrow points on in the reading direction: right in English,
// left (turned half round) in Arabic.
TEST_F(TurretMirrorTest, TheFortressPageClosedArrowsPointTheWayTheRowReads) {
    // The two rows name their arrow differently, so the name travels with the index.
    const struct {
        AllianceFortressLook::Index idx;
        const char* arrow;
    } rows[] = {{AllianceFortressLook::Held, "btn_arrow"}, {AllianceFortressLook::Shop, "btn_to"}};
    for (const auto& r : rows)
        for (const bool arabic : {false, true}) {
            SCOPED_TRACE(std::string(r.arrow) + (arabic ? " ar" : " en"));
            speak(arabic);
            // Made after the language is set, as the turn is applied while the row is built. It
            // need not be shown: the rotation is read from the node itself and not from its place
            // on the screen.
            auto row = AllianceFortressLook::create(r.idx, nullptr);
            plat::Node* arrow = first(*row, r.arrow);
            ASSERT_NE(arrow, nullptr);
            // The order test above could not catch a wrong arrow, because a half turn about a
            // node's own middle leaves that middle where it was.
            EXPECT_FLOAT_EQ(arrow->getRotation(), arabic ? 180.0f : 0.0f);
        }
}

}  // namespace
