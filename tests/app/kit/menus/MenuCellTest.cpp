// The menu rows and the more-information button through the screen kit:
// titles, icons fitted to their box, badges, the listeners of the row and
// of its button, and the tutorial's record of the crafting row.
#include <any>

#include "app/ModuleMgr.h"
#include "app/command/Svrconn.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Player.h"
#include "app/kit/CommonViewsFixture.h"
#include "app/kit/menus/BtnMoreInfoWidget.h"
#include "app/kit/menus/MenuCell.h"
#include "app/models/guide/GuideMgr.h"
#include "app/support/ReadingMirror.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/Record.h"
#include "platform/net/LNetCenter.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using namespace varo;
using views_test::CommonViewsTest;

namespace {

// Builds one cell from an optional record, drives it by taps or setters, and reads the effect from
// the calls list, where record() logs the value it was given. A tap on the background is checked
// straight away, while a tap on the right button goes through clickRight(), which also moves the
// clock on. The fixture owns the list that the callbacks write to, so a cell must not be tapped
// after the fixture has gone.
class MenuCellTest : public CommonViewsTest {
protected:
    std::vector<std::string> calls;
    MenuRecord record(const std::string& title, int value) {
        MenuRecord r;
        r.title = title;
        // The value is stored as an int inside std::any, and the callback must cast to exactly
        // that type; another type here would make any_cast throw.
        r.other = value;
        r.callback = [this](const std::any& other) {
            calls.push_back("row " + std::to_string(std::any_cast<int>(other)));
        };
        return r;
    }
    std::shared_ptr<MenuCell> show(const std::optional<MenuRecord>& r) {
        auto cell = MenuCell::create(r);
        cell->setPosition(20, 400);
        kit.show(cell);
        return cell;
    }
    // The button reports its click after kClickDelay, so the clock is moved 0.02 s beyond it.
    // Without the advance, a check right after the tap would run too early.
    void clickRight(MenuCell& cell) {
        kit.tapAt(plat::testkit::ScreenKit::centreOf(*cell.rightButton()));
        kit.advance(UIPushButton::kClickDelay + 0.02);
    }
};

TEST_F(MenuCellTest, ARowTapsItsOwnListenerWithItsValueAndTheButtonPrefersItsOwn) {
    auto cell = show(record("Alliance Shop", 7));
    EXPECT_EQ(cell->titleLabel()->getString(), "Alliance Shop");
    kit.tap("img_bk");
    EXPECT_EQ(calls, std::vector<std::string>{"row 7"});
    // With no listener of its own, the button falls back to the row's callback, which adds a
    // second "row 7". Once addBtnRightEventListener has set one, the button calls that instead of
    // the row's, so the third call is "right" alone.
    clickRight(*cell);
    EXPECT_EQ(calls, (std::vector<std::string>{"row 7", "row 7"}));
    cell->addBtnRightEventListener([this] { calls.push_back("right"); });
    cell->addBtnRightEventListener({});  // ignored
    clickRight(*cell);
    EXPECT_EQ(calls.back(), "right");
    EXPECT_EQ(calls.size(), 3u);
    // A drag across the row is no tap.
    kit.drag("img_bk", {0, 40}, 4);
    EXPECT_EQ(calls.size(), 3u);
}

// In Arabic the arrow is turned to point left, the way the line reads, and a
// finger on it still reaches the row's action.
TEST_F(MenuCellTest, TheArrowPointsTheWayALineReadsAndStillTakesTheTap) {
    // The language is switched before show(), so the cell is created under it. The list is emptied
    // on each pass because both passes expect exactly one "row 3".
    for (const bool arabic : {false, true}) {
        functionCommon::setGameLanguage(arabic ? LanguageType::ARABIC : LanguageType::ENGLISH);
        functionCommon::setMultiLanguagePostfix();
        calls.clear();
        auto cell = show(record("Prison Buff", 3));
        EXPECT_EQ(cell->rightButton()->getRotation(), arabic ? 180.f : 0.f) << (arabic ? "ar" : "en");
        clickRight(*cell);
        EXPECT_EQ(calls, std::vector<std::string>{"row 3"}) << (arabic ? "ar" : "en");
        cell->removeFromParent();
    }
    // The language is set through free functions and not on the cell, so removing the cell does
    // not undo it; English is put back by hand.
    functionCommon::setGameLanguage(LanguageType::ENGLISH);
    functionCommon::setMultiLanguagePostfix();
}

// The row reads from the right in Arabic: the icon and the title at the
// right, the arrow and the badge at the left.
TEST_F(MenuCellTest, TheRowReadsFromTheRightInArabicWithItsBadgeAtTheArrowsEnd) {
    // This is a factory and not a finished cell, because the direction has to be tested on a cell
    // created after the language was switched. Both the helper and the loop below build from it.
    const auto badged = [&] {
        auto cell = show(record("Prison Buff", 3));
        cell->setBadgeCount(2.0);
        return cell;
    };
    testutil::expectTurnedOverInArabic(badged, {"img_obj", "lab_obj_name", "btn_to"}, "panel_cell");
    for (const bool arabic : {false, true}) {
        functionCommon::setGameLanguage(arabic ? LanguageType::ARABIC : LanguageType::ENGLISH);
        functionCommon::setMultiLanguagePostfix();
        auto cell = badged();
        ASSERT_TRUE(cell->widgetBadge());
        // The local origin of a button turned by 180 degrees lands at its opposite corner, so this
        // x can be a button's width away from the left edge. That does no harm, since the test
        // asks just which side of the row's middle it is on.
        const float arrow = cell->rightButton()->convertToWorldSpace({0, 0}).x;
        const float badge = cell->widgetBadge()->convertToWorldSpace({0, 0}).x;
        const float middle = cell->convertToWorldSpace({cell->getContentSize().width / 2, 0}).x;
        // One flag serves both languages: in Arabic the arrow and the badge must both be left of
        // the middle, in English neither may be.
        EXPECT_EQ(arrow < middle, arabic);
        EXPECT_EQ(badge < middle, arabic);
        cell->removeFromParent();
    }
    functionCommon::setGameLanguage(LanguageType::ENGLISH);
    functionCommon::setMultiLanguagePostfix();
}

TEST_F(MenuCellTest, ARowWithoutListenersDoesNothingAndAbsentValuesAreIgnored) {
    // A cell without a record has no title and no callback, so both the row tap and the button's
    // fallback find nothing to call.
    auto cell = show(std::nullopt);
    kit.tap("img_bk");
    clickRight(*cell);
    EXPECT_TRUE(calls.empty());
    cell->setTitle("Rankings");
    // An absent title means no change, not an empty title.
    cell->setTitle(std::nullopt);
    EXPECT_EQ(cell->title(), "Rankings");
    cell->addSelfEventListener({});
    kit.tap("img_bk");
    EXPECT_TRUE(calls.empty());
}

TEST_F(MenuCellTest, IconsAreFittedIntoAHundredSquare) {
    writeImage("icon_wide.png", 200, 50);
    writeImage("icon_small.png", 50, 50);
    auto cell = show(std::nullopt);
    cell->setIcon("icon_wide.png");
    // The longer side decides the scale: 200 by 50 gives min(100/200, 100/50) = 0.5. The 50 by 50
    // icon below is enlarged to 100/50 = 2, which also shows that the earlier 0.5 is replaced and
    // not multiplied.
    EXPECT_FLOAT_EQ(cell->iconImage()->getScale(), 0.5f);
    EXPECT_EQ(cell->icon(), "icon_wide.png");
    cell->setIcon("icon_small.png");
    EXPECT_FLOAT_EQ(cell->iconImage()->getScale(), 2);
    cell->setIcon(std::nullopt);
    EXPECT_EQ(cell->icon(), "icon_small.png");
}

TEST_F(MenuCellTest, ABadgeShowsAPositiveCountAboveTheRow) {
    auto cell = show(std::nullopt);
    cell->setBadgeCount(0.0);
    EXPECT_FALSE(cell->widgetBadge());
    // Counts come as numbers or as text. A positive one creates the badge and zero or less leaves
    // none, while an absent value or text that is no number keeps the badge and its "3" as they
    // were.
    cell->setBadgeCount("3");
    ASSERT_TRUE(cell->widgetBadge());
    EXPECT_EQ(cell->widgetBadge()->countLabel()->getString(), "3");
    EXPECT_EQ(cell->widgetBadge()->getLocalZOrder(), MenuCell::kBadgeZ);
    const plat::Size s = cell->getContentSize();
    EXPECT_EQ(cell->widgetBadge()->getPosition(), plat::Vec2(s.width - 25, s.height - 16));
    cell->setBadgeCount(std::nullopt);
    cell->setBadgeCount("many");
    EXPECT_EQ(cell->widgetBadge()->countLabel()->getString(), "3");
    cell->setBadgeCount(-2.0);
    EXPECT_FALSE(cell->widgetBadge());
}

// The tutorial's manager registers its replies with a connection.
class MenuCellGuideTest : public MenuCellTest {
protected:
    // As a member it exists before the constructor body hands it to the connection, and it is
    // destroyed after the destructor body has run. That order is why the reset belongs in the
    // destructor.
    plat::LNetCenter center{plat::NetCenterOptions{1024, std::chrono::milliseconds(100)}};
    MenuCellGuideTest() {
        // The connection is registered before the test body first asks for GuideMgr, which needs
        // it when it is created.
        gModuleMgr().setObject("svrconn", std::make_shared<Svrconn>(plat::Record{{"id", "svrconn"}}, center));
    }
    ~MenuCellGuideTest() override { resetModuleMgrForTests(); }  // the connection goes before its centre
};

TEST_F(MenuCellGuideTest, TheCraftingRowIsRecordedForTheTutorialWithItsTapAction) {
    auto r = record("Forge", 1);
    // The index marks the row to be recorded; a record left without it, as in the other tests,
    // would not serve here.
    r.index = 1;
    auto cell = show(r);
    auto& guide = gModuleMgr().mgr<GuideMgr>();
    const auto* step = guide.guideWidget(WholeDefine::guideID::op_MergeEquip, MenuCell::kGuideStep);
    ASSERT_TRUE(step);
    // The guide holds the widget weakly, so the cell must still be alive here for lock() to return
    // its background.
    EXPECT_EQ(step->widget.lock().get(), cell->background());
    step->action(*cell->background());
    EXPECT_EQ(calls, std::vector<std::string>{"row 1"});
    // Other rows are not recorded; a hidden record changes nothing.
    EXPECT_FALSE(guide.guideWidget(WholeDefine::guideID::op_MergeEquip, 4));
    // The last argument marks the record as hidden. Although another widget is passed, the lookup
    // below must still give the background stored by the cell.
    guide.SetGuideWidget(WholeDefine::guideID::op_MergeEquip, MenuCell::kGuideStep, cell.get(), {}, true);
    EXPECT_EQ(guide.guideWidget(WholeDefine::guideID::op_MergeEquip, MenuCell::kGuideStep)->widget.lock().get(),
              cell->background());
}

TEST_F(MenuCellTest, TheMoreInformationButtonCallsItsActionOrLogs) {
    int calledBack = 0;
    // The first value is the action and the second an optional size; without a size the widget is
    // 600 by 100.
    auto widget = BtnMoreInfoWidget::create({[&] { ++calledBack; }, std::nullopt});
    widget->setPosition(20, 100);
    kit.show(widget);
    EXPECT_EQ(widget->getContentSize(), plat::Size(600, 100));
    EXPECT_EQ(widget->button()->getButtonLabel()->getString(), "More Info");
    kit.tapAt(plat::testkit::ScreenKit::centreOf(*widget));
    kit.advance(UIPushButton::kClickDelay + 0.02);
    EXPECT_EQ(calledBack, 1);
    auto silent = BtnMoreInfoWidget::create({{}, plat::Size{300, 80}});
    EXPECT_EQ(silent->getContentSize(), plat::Size(300, 80));
    // This widget is never put on the screen, so its callback is called directly. With an empty
    // action it writes a log line instead of failing.
    silent->btnMoreInfoCallback();
    EXPECT_TRUE(log.contains("BtnMoreInfoWidget:btnMoreInfoCallback"));
}

}  // namespace
