// The message windows that stand two buttons side by side (the question, the
// two-button base, the new-style question): drawn with the confirm picture's
// sheet, as the game draws them, the buttons neither lie over each other nor
// stand out of the window, and their titles fit, in every played language.
#include "app/kit/ViewsFixture.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/kit/window/WindowNewStyleTip.h"
#include "app/kit/window/WindowWithTwoButton.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"

using namespace varo;

namespace {

class TwoButtonWindowsTest : public views_test::ViewsTest {
protected:
    TwoButtonWindowsTest() { testutil::useShippedTexts(); }
    testutil::ConfirmSheet sheet;
};

TEST_F(TwoButtonWindowsTest, TheButtonsStandApartInsideTheWindowWithTheirTitlesFitted) {
    ASSERT_TRUE(sheet.loaded());
    testutil::inEachPlayedLanguage([&](const std::string&) {
        for (const char* type : {"Medium", "Large", "Small"}) {
            SCOPED_TRACE(type);
            SimpleWindow::Param p;
            p.title = i18nText("btn_disintegrate");
            p.content = "?";
            p.lBtnTitle = i18nText("btn_disintegrate");
            p.wType = type;
            auto question = kit.show(SimpleWindow::create(std::move(p)));
            testutil::expectSideBySide(*question->contentView(), *question->leftButton(), *question->rightButton());
            question->removeFromParent();
        }
        auto base = kit.show(WindowWithTwoButton::create({"?", std::string("Large"), std::nullopt, false}));
        testutil::expectSideBySide(*base->contentView(), *base->leftButton(), *base->rightButton());
        base->removeFromParent();

        WindowNewStyleTip::Param p;
        p.WindowType = WindowNewStyleTip::SELECT_CHECK;
        p.titleText = p.textContent = "?";
        auto tip = kit.show(WindowNewStyleTip::create(std::move(p)));
        testutil::expectSideBySide(*tip->column(), kit.as<UIPushButton>("btn_ok"), kit.as<UIPushButton>("btn_cancel"));
        tip->removeFromParent();
    });
}

}  // namespace
