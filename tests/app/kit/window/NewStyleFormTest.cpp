// The level-table window: it shows before anything is measured, fills its
// list one frame later, creates the texts in batches, and a closed window
// measures and creates nothing more; its registration shows the farm's
// levels with the asked level marked.
#include "app/config/ltable/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/CommonViewsFixture.h"
#include "app/kit/window/NewStyleForm.h"

using namespace varo;
using views_test::CommonViewsTest;

namespace {

class NewStyleFormTest : public CommonViewsTest {
protected:
    std::shared_ptr<NewStyleForm> open(size_t rows) {
        InfoSection s;
        s.tbHead = {InfoCell::ofText("Level"), InfoCell::ofText("Output")};
        for (size_t i = 1; i <= rows; ++i) s.tbData.push_back({double(i), double(i * 100)});
        s.hideBlankBg = true;
        NewStyleFormParam p;
        p.title = "Farm";
        p.info = {s};
        return kit.show(NewStyleForm::create(p), 99);
    }
};

TEST_F(NewStyleFormTest, TheListIsFilledWithSizedBlocksOneFrameAfterTheWindowShows) {
    auto window = open(3);
    UIListView* list = window->list();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getViewRect().size, (plat::Size{546, 540}));
    EXPECT_EQ(list->getLocalZOrder(), NewStyleForm::kListZ);
    EXPECT_EQ(list->getParent(), window->contentView());
    EXPECT_TRUE(window->isStartPending());
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(kit.text("lab_title"), "Farm");

    kit.stepFrames(1);
    EXPECT_FALSE(window->isStartPending());
    // The head row and three data rows, 428 wide, empty until the first tick.
    ASSERT_EQ(list->getItems().size(), 4u);
    for (const auto& item : list->getItems()) {
        EXPECT_FLOAT_EQ(item->getContent()->getContentSize().width, 428);
        EXPECT_TRUE(item->getContent()->getChildren().empty());
    }
    EXPECT_TRUE(window->blocks().isTimerRunning());
    // The list opens at its top: the head row's top edge at the view's top.
    const plat::Node& head = *list->getItems().front()->getContent();
    const plat::Vec2 headTop = list->convertToNodeSpace(head.convertToWorldSpace({0, head.getContentSize().height}));
    EXPECT_NEAR(headTop.y, 540, 0.01);

    kit.advance(1);
    EXPECT_EQ(window->blocks().createdCount(), window->blocks().entryCount());
    EXPECT_FALSE(window->blocks().isTimerRunning());
    EXPECT_FALSE(list->getItems()[1]->getContent()->getChildren().empty());
}

TEST_F(NewStyleFormTest, AClosedWindowMeasuresAndCreatesNothingMore) {
    struct Case {
        const char* name;
        double openFor;  // seconds after the first frame, or < 0 to close before it
        size_t created;
    };
    const Case cases[] = {
        {"closed before its first frame", -1, 0},
        {"closed after the first batch", 0.11, 50},
    };
    for (const auto& c : cases) {
        auto window = open(60);  // 60 rows of two cells and 2 head cells: 122 entries
        if (c.openFor >= 0) {
            kit.stepFrames(1);
            kit.advance(c.openFor);
        }
        window->closeWindow();
        EXPECT_FALSE(window->isStartPending()) << c.name;
        EXPECT_FALSE(window->blocks().isTimerRunning()) << c.name;
        kit.advance(2);
        EXPECT_EQ(window->blocks().createdCount(), c.created) << c.name;
        if (c.openFor < 0) {
            EXPECT_TRUE(window->list()->getItems().empty()) << c.name;
        }
    }
}

TEST_F(NewStyleFormTest, TheRegisteredWindowShowsTheFarmsLevelsWithTheAskedOneMarked) {
    const int64_t top = BuildLT::GetBuildingMaxLevel(Build_Cate::Build_Farm);
    ASSERT_GT(top, 3);
    plat::Record args = plat::Record::object();
    args["level"] = "3";
    auto node = ScreenRegistry::global().make(VARO_SCREEN("NewStyleForm"), args);
    auto window = std::dynamic_pointer_cast<NewStyleForm>(node);
    ASSERT_NE(window, nullptr);
    kit.show(window, 99);
    kit.stepFrames(1);
    std::vector<size_t> marked;
    size_t rows = 0;
    for (const auto& b : window->blocks().blocks()) {
        if (b.kind != InfoSectionBlocks::BlockKind::Row) continue;
        if (b.current) marked.push_back(rows);
        ++rows;
    }
    EXPECT_EQ(rows, size_t(top));
    EXPECT_EQ(marked, std::vector<size_t>{2});
}

}  // namespace
