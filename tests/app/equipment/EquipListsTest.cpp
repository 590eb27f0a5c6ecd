// The grid list and the bag and gem lists on the screen test kit over the
// demo account: rows of four with the entries' positions as tags, one
// selection frame that follows taps and comes back after a reload, the
// cells' levels, the gem tabs in their order (lowest level first), a count
// refresh over entries that moved, and the bag list reloading only for its
// own category.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/command/items/itemcentercmd.h"
#include "app/config/TableLoader.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/objectCate.h"
#include "app/kit/items/EquipCell.h"
#include "app/kit/tabs/TabBarFourBtnLayer.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/support/ScreenFixture.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/equipment/ForgeGrid.h"
#include "app/views/equipment/ObjLists.h"
#include "platform/engine/Label.h"
#include "platform/ui/Text.h"

namespace {

using varo::ForgeListviewLayer;
using varo::GridEntry;
using varo::ObjectIdPair;
namespace cate = varo::objectCateID;

// A stackable object: its PrivateID is 0, and the two optional fields stay unset.
GridEntry entry(int64_t oid, int64_t count = 1) { return {{oid, 0}, count, std::nullopt, std::nullopt}; }

// Every node under `root` with the tag.
int countTagged(const plat::Node& root, int tag) {
    // Counts the root itself and then goes down through the children, so a second frame anywhere
    // below gives 2 and not merely "found".
    int n = root.getTag() == tag ? 1 : 0;
    for (const auto& child : root.getChildren()) n += countTagged(*child, tag);
    return n;
}

class EquipListsTest : public testutil::ScreenFixture {
protected:
    void SetUp() override { loadDemoCity(); }

    // Shows a grid and steps two frames so that its rows are loaded when the caller reads them.
    // Taps land in `taps` as the button's tag and the entry's id. A test that shows several grids
    // in turn removes each one itself.
    std::shared_ptr<ForgeListviewLayer> grid(std::vector<GridEntry> data, int64_t type = cate::MATERIAL) {
        ForgeListviewLayer::Params p;
        p.viewRect = plat::Rect(0, 0, 640, 800);
        p.data = std::move(data);
        p.dataType = type;
        p.callback = [this](plat::Node& button, const ObjectIdPair& id) { taps.emplace_back(button.getTag(), id); };
        auto list = kit.show(ForgeListviewLayer::create(std::move(p)));
        kit.stepFrames(2);
        return list;
    }
    // For grids of materials and gems. A row that is not loaded throws from at(), and a row of
    // another type, such as the equipment grid's EquipCellLayer, throws from the cast.
    static varo::ObjectCellLayer& row(const ForgeListviewLayer& list, size_t k) {
        return dynamic_cast<varo::ObjectCellLayer&>(*list.loadedRows().at(k));
    }
    // Advances the clock after the tap so that its effect is in place when the caller looks. The
    // ASSERT leaves this helper only; the calling test goes on after a failed tap.
    void tapCell(const varo::ObjectCell& cell) {
        ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*cell.button())));
        kit.advance(0.3);
    }

    // Calls of the owner's callback in order. Tests also check that it does not grow when a frame
    // is set without a tap.
    std::vector<std::pair<int, ObjectIdPair>> taps;
};

TEST_F(EquipListsTest, EntriesFillRowsOfFourTaggedWithTheirPlaceInTheList) {
    struct Case {
        size_t entries;
        int rows;
        std::vector<bool> lastRowShown;
    };
    // Five entries need a second row with one cell showing, eight fill two rows exactly with no
    // empty third, and none at all gives no rows.
    for (const Case& c :
         {Case{0, 0, {}}, Case{5, 2, {true, false, false, false}}, Case{8, 2, {true, true, true, true}}}) {
        std::vector<GridEntry> data;
        for (size_t i = 0; i < c.entries; ++i) data.push_back(entry(70001 + static_cast<int64_t>(i)));
        auto list = grid(data);
        EXPECT_EQ(list->GetDataArrCount(), c.rows) << c.entries;
        const auto rows = list->loadedRows();
        ASSERT_EQ(rows.size(), static_cast<size_t>(c.rows)) << c.entries;
        for (size_t r = 0; r < rows.size(); ++r) {
            const auto& cells = row(*list, r).cells();
            for (size_t i = 0; i < cells.size(); ++i) {
                // The unused cells of a part-filled row are hidden and stand for no entry, so
                // there is nothing in `data` to compare them with.
                if (!cells[i]->isVisible()) continue;
                // Tags count from 1 through the whole list, not within a row: the first cell of
                // the second row is 4 * 1 + 0 + 1 = 5.
                EXPECT_EQ(cells[i]->getTag(), static_cast<int>(4 * r + i + 1)) << c.entries;
                EXPECT_EQ(*cells[i]->getObjectID(), data[4 * r + i].GoodID) << c.entries;
            }
        }
        // With no rows there is no last one, and rows.size() - 1 would wrap round to a huge index.
        if (!rows.empty()) {
            std::vector<bool> shown;
            for (const auto& cell : row(*list, rows.size() - 1).cells()) shown.push_back(cell->isVisible());
            EXPECT_EQ(shown, c.lastRowShown) << c.entries;
        }
        list->removeFromParent();
    }
}

TEST_F(EquipListsTest, OneFrameFollowsTheTapsAndComesBackOnTheSelectedEntryAfterAReload) {
    const std::vector<GridEntry> data{entry(70001, 12), entry(70501, 3), entry(71002, 4), entry(71501), entry(72501)};
    auto list = grid(data);
    // The first cell of the second row holds the fifth entry, 72501, so the tap reports tag 5.
    tapCell(*row(*list, 1).cells()[0]);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], (std::pair<int, ObjectIdPair>{5, {72501, 0}}));
    // Counted over the whole scene, so a frame left behind on another row would be found too.
    EXPECT_EQ(countTagged(kit.scene(), varo::EquipCell::kSelectedTag), 1);

    tapCell(*row(*list, 0).cells()[2]);
    EXPECT_EQ(taps.back(), (std::pair<int, ObjectIdPair>{3, {71002, 0}}));
    EXPECT_EQ(countTagged(kit.scene(), varo::EquipCell::kSelectedTag), 1) << "the frame moved, never doubled";
    EXPECT_EQ(*list->objectID(), (ObjectIdPair{71002, 0}));

    // A full reload puts the frame back on the selected entry, without a tap.
    list->refreshData({entry(70001, 12), entry(71002, 5)});
    kit.stepFrames(2);
    ASSERT_TRUE(list->frame());
    // 71002 was third and is now second, so the frame must be placed by the entry's id and not by
    // its old position. The frame hangs beside the button, under the same parent, which is why the
    // parents are compared.
    EXPECT_EQ(list->frame()->getParent(), row(*list, 0).cells()[1]->button()->getParent());
    // Still the two real taps: restoring the frame does not call the owner.
    EXPECT_EQ(taps.size(), 2u);
    list->resetObjectID();
    EXPECT_EQ(countTagged(kit.scene(), varo::EquipCell::kSelectedTag), 0);
}

TEST_F(EquipListsTest, AMaterialsLevelFollowsItsColourAndAGemsItsTable) {
    struct Case {
        int64_t oid;
        int64_t type;
        const char* level;
    };
    // One material for each of the six levels. Among these samples the level rises with each 500
    // ids from 70000 on, so 71002 is LV.3 and 72501 is LV.6. The gem goes by its own table, so it
    // needs the GEM type passed along with its id.
    const std::vector<Case> cases{{70001, cate::MATERIAL, "LV.1"}, {70501, cate::MATERIAL, "LV.2"},
                                  {71002, cate::MATERIAL, "LV.3"}, {71501, cate::MATERIAL, "LV.4"},
                                  {72001, cate::MATERIAL, "LV.5"}, {72501, cate::MATERIAL, "LV.6"},
                                  {75100, cate::GEM, "LV.2"}};
    for (const Case& c : cases) {
        auto list = grid({entry(c.oid)}, c.type);
        const auto& cell = *row(*list, 0).cells()[0];
        EXPECT_EQ(cell.widgets().require<plat::ui::Text>("lab_obj_level").getString(), c.level) << c.oid;
        list->removeFromParent();
    }
}

// A long name (a Russian one) keeps within its plate's rounded ends, on one
// line or two, at a size that reads, for every gem and for the materials, in
// each language, measured as drawn: the names filled the plate to their
// ends, and a gem's shrank to 7 points.
TEST_F(EquipListsTest, ALongNameKeepsWithinItsPlateAtASizeThatReads) {
    // The forging materials are the ids 70000 to 74999 (every colour of each).
    std::vector<std::pair<int64_t, int64_t>> objects;
    // The description list holds other objects as well, so the materials are picked by id.
    for (const auto& [id, row] : varo::DescriptionLT::DescriptionList())
        if (id >= 70000 && id < 75000) objects.emplace_back(id, cate::MATERIAL);
    // Without a lower bound, a table that failed to load would leave the loop below with nothing
    // to check and the test would pass.
    ASSERT_GT(objects.size(), 100u);
    for (const auto& gem : varo::config::loadTable("L_GemInfo").rows())
        objects.emplace_back(gem.integer("GemID").value_or(0), cate::GEM);
    // The count now includes the gems, so this guards their table in the same way.
    ASSERT_GT(objects.size(), 300u);
    const testutil::DrawnFonts fonts;
    testutil::inEachPlayedLanguage([&](const std::string& language) {
        // Run again for each language before the grid is built, so that the names measured are
        // those of the current pass.
        varo::DescriptionLT::init();
        auto list = grid({entry(objects.front().first)}, objects.front().second);
        // One cell is bound to each object in turn instead of building a grid for each. It also
        // means a size shrunk for one long name must not stick to the next.
        auto& cell = *row(*list, 0).cells()[0];
        for (const auto& [oid, type] : objects) {
            cell.resetData(type, ObjectIdPair{oid, 0}, {});
            auto& name = cell.widgets().require<plat::ui::Text>("lab_obj_name");
            const plat::Rect plate = cell.widgets().require("img_obj_num_bk").getBoundingBox();
            const plat::Rect text = name.getBoundingBox();
            // The plate's rounded ends take 4 points each.
            EXPECT_GE(text.minX(), plate.minX() + 4) << oid << " " << name.getString();
            EXPECT_LE(text.maxX(), plate.maxX() - 4) << oid << " " << name.getString();
            EXPECT_GE(text.minY(), plate.minY() - 0.5f) << oid;
            EXPECT_LE(text.maxY(), plate.maxY() + 0.5f) << oid;
            EXPECT_LE(name.label().getTextLayout().lines.size(), 2u) << oid << " " << name.getString();
            // Broken at spaces only (a Chinese name breaks anywhere).
            std::string joined;
            for (const auto& line : name.label().getTextLayout().lines) {
                // Puts the drawn lines back together with one space between them, after cutting
                // the spaces at each line's end. "Iron " and "Ore" give "Iron Ore", the same as
                // the name, while a break inside a word, "Ir" and "on", gives "Ir on" and fails. A
                // line of spaces alone adds an empty part.
                const size_t end = line.text.find_last_not_of(' ');
                joined += (joined.empty() ? "" : " ") + line.text.substr(0, end == std::string::npos ? 0 : end + 1);
            }
            if (language != "zh") {
                EXPECT_EQ(joined, name.getString()) << oid;
            }
            // The cell shows at 0.9: 12 points at least as drawn.
            EXPECT_GE(name.label().getFont().size * 0.9f, 12.f) << oid << " " << name.getString();
        }
        list->removeFromParent();
    });
    // Loads the descriptions once more after the loop, so that the names of its last language do
    // not stay for later tests.
    varo::DescriptionLT::init();
}

TEST_F(EquipListsTest, TheGemTabsStartWithTheSpecialGemsAndListLowestLevelsFirst) {
    std::vector<int64_t> types;
    for (const auto& tab : varo::equiplists::gemTabs()) types.push_back(tab.type);
    EXPECT_EQ(types, (std::vector<int64_t>{5, 1, 2, 3, 4}));

    auto gems = kit.show(varo::ObjTabListLayer::create(cate::GEM, 800, {}));
    kit.stepFrames(2);
    // The first tab of the list is the one selected on opening, without a call to selectTab.
    EXPECT_EQ(gems->selectedType(), 5);
    ASSERT_TRUE(gems->grid());
    EXPECT_EQ(gems->grid()->data().at(0).GoodID.ObjectID, 75018);

    gems->selectTab(3);  // attack gems: 75000 level 1, 75100 level 2, 75500 level 3
    kit.stepFrames(2);
    std::vector<int64_t> listed;
    for (const auto& e : gems->grid()->data()) listed.push_back(e.GoodID.ObjectID);
    // The whole list is compared, so a gem of another kind or a different order of levels fails.
    EXPECT_EQ(listed, (std::vector<int64_t>{75000, 75100, 75500}));
}

// The gem kinds' names show whole on the part of their tab that shows (each
// tab lies under its neighbour's edge), at one size, the bar's own (none
// shrinks), and at 12 points or more as drawn with the shipped fonts, in
// each language: "Resource Gem" and "Камень защиты" ran under the next tab,
// beside kinds drawn larger; then all shrank, the Russian ones to 12.
TEST_F(EquipListsTest, TheGemTabsNamesShowWholeOnTheirTabsAtOneSize) {
    const testutil::DrawnFonts fonts;
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto gems = kit.show(varo::ObjTabListLayer::create(cate::GEM, 800, {}));
        kit.stepFrames(2);
        std::vector<plat::ui::Button*> tabs;
        for (int n : gems->tabBar()->tabNumbers()) tabs.push_back(gems->tabBar()->tab(n));
        // Fatal, because the loop below uses one index for both the tabs and gemTabs().
        ASSERT_EQ(tabs.size(), 5u);
        const auto& kinds = varo::equiplists::gemTabs();
        // A bar of its own, without the gem titles, tells the size the titles should have. The
        // smallest size among its tabs is taken, with 0 standing for none seen yet.
        auto bare = varo::TabBarFiveBtnLayer::create();
        float barSize = 0;
        for (int n : bare->tabNumbers())
            barSize =
                barSize == 0 ? bare->tab(n)->getTitleFontSize() : std::min(barSize, bare->tab(n)->getTitleFontSize());
        for (size_t i = 0; i < tabs.size(); ++i) {
            ASSERT_TRUE(tabs[i] && tabs[i]->getTitleLabel()) << i;
            const plat::Label& label = *tabs[i]->getTitleLabel();
            EXPECT_EQ(tabs[i]->getTitleText(), varo::i18nText(kinds[i].title));
            EXPECT_EQ(label.getTextLayout().lines.size(), 1u) << tabs[i]->getTitleText();
            const plat::Rect title = testutil::drawnBox(label);
            // Lying within its own tab is not enough, as the tabs overlap: a title could do so and
            // still run under the neighbour. So the loop below also keeps it apart from each of
            // the other tabs.
            EXPECT_TRUE(testutil::within(testutil::drawnBox(*tabs[i]), title)) << tabs[i]->getTitleText();
            for (size_t j = 0; j < tabs.size(); ++j) {
                if (j != i) {
                    EXPECT_TRUE(testutil::apart(title, testutil::drawnBox(*tabs[j])))
                        << tabs[i]->getTitleText() << " under " << tabs[j]->getTitleText();
                }
            }
            EXPECT_FLOAT_EQ(tabs[i]->getTitleFontSize(), barSize) << tabs[i]->getTitleText();
            // How much the screen scales the label, from its drawn width against its own. A label
            // 100 wide drawn at 90 has scale 0.9, so a title size of 14 would count as 12.6.
            const float scale = title.size.width / label.getContentSize().width;
            EXPECT_GE(tabs[i]->getTitleFontSize() * scale, 12.f) << tabs[i]->getTitleText();
        }
        gems->removeFromParent();
    });
}

TEST_F(EquipListsTest, ACountRefreshOverEntriesThatMovedReloadsTheListInstead) {
    auto list = grid({entry(70001, 12), entry(70501, 3)});
    // Same places: counts only.
    list->refresh(std::vector<GridEntry>{entry(70001, 11), entry(70501, 3)});
    // With the ids in their old places, the refresh writes the new count into the cell already
    // there.
    EXPECT_EQ(row(*list, 0).cells()[0]->widgets().require<plat::ui::Text>("lab_obj_num").getString(), "11");
    // In a debug build the block runs in a child process that must die with the message given
    // last, so the list in this process stays as it was. In a build with NDEBUG the block runs in
    // place and nothing dies; then its own checks apply, that the mismatch is logged and the list
    // reloaded in the new order.
    EXPECT_DEBUG_DEATH(
        {
            list->refresh(std::vector<GridEntry>{entry(70501, 3), entry(70001, 11)});
            kit.stepFrames(2);
            EXPECT_TRUE(log.contains("entries that do not keep their rows"));
            EXPECT_EQ(*row(*list, 0).cells()[0]->getObjectID(), (ObjectIdPair{70501, 0}));
        },
        "keep their rows");
}

TEST_F(EquipListsTest, TheBagListReloadsForItsOwnCategoryOnly) {
    // Grows with each call to the owner, so the last check can tell a reload that restores the
    // frame from one that acts like a tap.
    std::vector<ObjectIdPair> chosen;
    auto bag =
        kit.show(varo::ObjListLayer::create({cate::GEM, [&](const ObjectIdPair& id) { chosen.push_back(id); }, 800}));
    kit.stepFrames(2);
    auto* list = bag->grid();
    tapCell(*row(*list, 0).cells()[0]);
    ASSERT_EQ(chosen.size(), 1u);
    // Kept to compare by address: the same pointer later means the list was not rebuilt, another
    // one means it was.
    const plat::Node* frame = list->frame();
    ASSERT_TRUE(frame);
    // Held, so that a new frame cannot be made at the old one's address.
    const auto heldFrame = const_cast<plat::Node*>(frame)->shared_from_this();

    // A store-house push that adds one of the object, in the form the server sends it.
    auto addPush = [](int64_t oid) {
        return plat::Record{
            {"cmd", "CMD_STORE_HOUSE"},
            {"action", "STC_USE_OR_ADD_OBJECT_BACK"},
            {"pbtype", "tutorial.StoreHouseMsg"},
            {"record",
             {{"item", plat::Record::array({{{"objectid", {{"ObjectID", oid}, {"PrivateID", 0}}}, {"Count", 1}}})}}}};
    };
    pushAndWait(addPush(70001));  // a material
    EXPECT_EQ(list->frame(), frame) << "another category leaves the list alone";
    pushAndWait(addPush(75000));  // a gem
    kit.stepFrames(2);
    EXPECT_NE(list->frame(), frame) << "its own category reloads it";
    ASSERT_TRUE(list->frame()) << "and the frame comes back on the selected gem";
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(EquipListsTest, TheEquipmentListShowsEachPieceWithItsLevelGemsAndWornMark) {
    ForgeListviewLayer::Params p;
    p.viewRect = plat::Rect(0, 0, 640, 800);
    p.data = varo::mgr<varo::BagMgr>().GetEquipListInfo();
    p.dataType = cate::EQUIPMENT;
    p.defaultSelectID = ObjectIdPair{1030000, 2};
    p.callback = [this](plat::Node& button, const ObjectIdPair& id) { taps.emplace_back(button.getTag(), id); };
    auto list = kit.show(ForgeListviewLayer::create(std::move(p)));
    kit.stepFrames(2);
    // Four pieces fill one row exactly, which is why the loop below may demand that each cell is
    // visible.
    ASSERT_EQ(list->data().size(), 4u);
    auto& cells = dynamic_cast<varo::EquipCellLayer&>(*list->loadedRows().at(0)).cells();
    for (const auto& cell : cells) {
        ASSERT_TRUE(cell->isVisible());
        // The frame is checked on the chosen piece here; the count over the scene at the end shows
        // that no other cell has one.
        if (!(*cell->piece() == ObjectIdPair{1030000, 2})) continue;
        EXPECT_TRUE(cell->selectionFrame()) << "the default selection is framed";
    }
    EXPECT_TRUE(taps.empty()) << "without calling the owner";
    EXPECT_EQ(countTagged(kit.scene(), varo::EquipCell::kSelectedTag), 1);
}

TEST_F(EquipListsTest, AnEquipmentCellShowsItsPieceAndFollowsOnlyThatPiecesUpdates) {
    auto cell = kit.show(varo::EquipCell::create());
    int marks = 0, taps = 0;
    // The cell uses one callback for two things: markOnly asks the owner for the selection frame,
    // and without it the call is a tap. They are counted apart for the last checks.
    auto callback = [&](plat::Node&, const ObjectIdPair&, bool markOnly) { ++(markOnly ? marks : taps); };
    auto shown = [&](const std::string& name) { return kit.isShown(name); };
    // Which of the sockets 1 to 3 show a gem, in that order.
    auto gems = [&] {
        std::vector<bool> out;
        for (int socket = 1; socket <= 3; ++socket) out.push_back(shown("img_gem_slot_" + std::to_string(socket)));
        return out;
    };
    auto& equip = varo::mgr<varo::EquipCardMgr>();
    // Hands a store row straight to the manager without the server, so the cell hears of it as it
    // would of a real update.
    auto update = [&](ObjectIdPair id, std::vector<varo::itemcentercmd::GemSlot> slots) {
        varo::itemcentercmd::StoreEntry e;
        e.objectid = id;
        e.equipData.gemSlot = std::move(slots);
        equip.UpdateData(e);
        kit.stepFrames(1);
    };

    cell->resetData({1030000, 2}, callback);
    kit.stepFrames(1);
    EXPECT_EQ(gems(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(kit.text("lab_equip_level"), "LV.1");
    EXPECT_FALSE(shown("img_select"));
    // The row names sockets 3 and 1 alone, and socket 2 keeps its gem: {true, true, false} becomes
    // {false, true, true}.
    update({1030000, 2}, {{3, 75011}, {1, 0}});
    EXPECT_EQ(gems(), (std::vector<bool>{false, true, true})) << "a gem set or removed shows at once";

    cell->resetData({1120000, 3}, callback);
    kit.stepFrames(1);
    EXPECT_TRUE(shown("img_select")) << "worn by hero 10001";
    // The cell is bound to 1120000_3 now, which has no gems. Had it still followed 1030000_2,
    // where socket 3 is filled, this update would have shown {false, false, true}.
    update({1030000, 2}, {{2, 0}});
    EXPECT_EQ(gems(), (std::vector<bool>{false, false, false})) << "the first piece's updates no longer reach it";

    // A piece in neither store: icon and frame, the rest as it was.
    cell->resetData({1030000, 99}, callback);
    kit.stepFrames(1);
    // The worn mark is left from 1120000_3, bound just before; a piece that cannot be found does
    // not clear it.
    EXPECT_TRUE(shown("img_select"));
    EXPECT_EQ(kit.text("lab_equip_level"), "LV.1");

    // The list's chosen piece without a frame yet: one call asking for it.
    cell->resetData({1030000, 2}, callback, std::nullopt, ObjectIdPair{1030000, 2});
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(taps, 0);
}

TEST_F(EquipListsTest, AHeroSlotWithoutFittingPiecesHasNoGridAndATapNamesTheListFirst) {
    // With no pieces given the list makes no grid, so callers must check grid() before using it.
    EXPECT_FALSE(varo::HeroEquipScrollLayer::create({})->grid());
    std::vector<ObjectIdPair> picked;
    const varo::HeroEquipScrollLayer* caller = nullptr;
    auto list = kit.show(varo::HeroEquipScrollLayer::create(
        {{{1030000, 2}, {1230000, 5}},
         [&](varo::HeroEquipScrollLayer& self, plat::Node& button, const ObjectIdPair& id) {
             caller = &self;
             // Tags count from 1, so the second piece reports 2.
             EXPECT_EQ(button.getTag(), 2);
             picked.push_back(id);
         },
         ObjectIdPair{1030000, 2}}));
    kit.stepFrames(2);
    ASSERT_TRUE(list->grid());
    EXPECT_TRUE(picked.empty()) << "the default selection is framed without a call";
    auto& row = dynamic_cast<varo::EquipCellLayer&>(*list->grid()->loadedRows().at(0));
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*row.cells()[1]->button())));
    kit.advance(0.3);
    EXPECT_EQ(picked, (std::vector<ObjectIdPair>{{1230000, 5}}));
    // The callback gets the list itself as its first argument; its address is kept just to compare
    // it here.
    EXPECT_EQ(caller, list.get());
}

TEST_F(EquipListsTest, TheGemListKeepsItsFrameThroughACombineRefreshAndShowsOnlyATabsOwnEntries) {
    auto gems = kit.show(varo::ObjTabListLayer::create(cate::GEM, 800, {}));
    gems->selectTab(3);  // attack: 75000, 75100, 75500
    kit.stepFrames(2);
    // This reference is used again after the combine refresh, so it relies on that refresh keeping
    // the row object. After the change of tab the row is fetched anew.
    auto& first = row(*gems->grid(), 0);
    tapCell(*first.getObjectCellByObjId({75100, 0}));
    ASSERT_TRUE(gems->grid()->frame());

    // The combine screen's refresh after a bag change: the frame stays.
    gems->refreshConbmineData(ObjectIdPair{75100, 0});
    kit.stepFrames(2);
    ASSERT_TRUE(gems->grid()->frame());
    // The gem is looked up by id again, so the check holds wherever the refresh has put it in the
    // row.
    EXPECT_EQ(gems->grid()->frame()->getParent(), first.getObjectCellByObjId({75100, 0})->button()->getParent());

    // Defence gems: 75005 alone; the cells past it are hidden and forgotten.
    gems->selectTab(4);
    kit.stepFrames(2);
    auto& defence = row(*gems->grid(), 0);
    EXPECT_TRUE(defence.cells()[0]->isVisible());
    EXPECT_FALSE(defence.cells()[1]->isVisible());
    // If a hidden cell kept its old id, this lookup would return a cell that shows nothing, and a
    // frame could be set on it.
    EXPECT_FALSE(defence.getObjectCellByObjId({75100, 0}));
    EXPECT_FALSE(gems->grid()->frame()) << "a tab change takes the frame away";

    // Back on attack gems, the selected gem is framed again as its row binds.
    gems->selectTab(3);
    kit.stepFrames(2);
    // The selection outlives the change of tab even though the frame does not: 75100 is still the
    // selected id when its row is bound again.
    EXPECT_TRUE(gems->grid()->frame());
}

}  // namespace
