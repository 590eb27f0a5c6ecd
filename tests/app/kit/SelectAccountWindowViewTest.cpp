/*
 * Opens the role window through the login screen's views and checks what it lists, what it hands
 * on and what it remembers. The fixture's open() stores a remembered position in the settings and
 * only then builds and shows the window for a fixed reply. A choice arrives through one callback
 * and lands in results, while closing without a choice arrives through another and is counted;
 * after either the window must be gone. The language test builds its windows itself, without
 * callbacks, and closes each before the next.
 */
#include "app/views/login/SelectAccountWindowView.h"

#include "app/kit/ViewsFixture.h"
#include "app/models/PlayerRecord.h"
#include "app/models/general/LoginResultPorcess.h"
#include "app/models/general/SelectAccountWindow.h"
#include "app/support/ShownToPlayer.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/login/ScreenLoginViews.h"
#include "app/widgets/CommonLook.h"
#include "platform/store/Settings.h"
#include "platform/ui/Text.h"

using namespace varo;
using views_test::ViewsTest;

namespace {

class SelectAccountWindowViewTest : public ViewsTest {
protected:
    PlayerRecord playerRecord;
    // A list rather than a single value, so that a choice handed on twice would show in its size.
    std::vector<SelectAccountWindow::Result> results;
    int closedWithoutChoice = 0;

    // Picking South from this reply hands on {true, 1002, 22, 5}: the two numbers of the role,
    // then the 5 that belongs to the whole reply.
    static logincmd::LoginReply reply() { return {0, "77", 5, {{1001, 11, "North"}, {1002, 22, "South"}}}; }
    // The argument is a position in the list counted from one, not a number of a role: 2 means
    // South.
    void open(int remembered) {
        // The key is derived from the reply, so reading the stored position back needs the same
        // reply().
        plat::Settings::shared().setInteger(SelectAccountWindow::rememberedRoleKey(reply()), remembered);
        SelectAccountWindow::Param param;
        param.data = reply();
        param.callback = [this](SelectAccountWindow& w) { results.push_back(w.result()); };
        param.closeCallback = [this] { ++closedWithoutChoice; };
        auto window = std::make_shared<SelectAccountWindow>(std::move(param), playerRecord);
        screenLoginViews().showRoleWindow(window, LoginResultPorcess::kRoleWindowZOrder);
    }
    std::string nameOf(const std::string& row) {
        return kit.text("SelectAccountWindow/panel_server_list/" + row + "/lab_server_name");
    }
};

TEST_F(SelectAccountWindowViewTest, ListsEveryRoleAndTheRememberedOneOnTop) {
    open(2);
    auto& view = kit.get("SelectAccountWindow");
    EXPECT_EQ(view.getLocalZOrder(), LoginResultPorcess::kRoleWindowZOrder);
    EXPECT_EQ(kit.text("lab_title"), "Roles");
    EXPECT_EQ(kit.text("lab_serverlist_explain"), "Pick a role");
    EXPECT_EQ(nameOf("role_1"), "1001 North");
    EXPECT_EQ(nameOf("role_2"), "1002 South");
    EXPECT_EQ(kit.text("SelectAccountWindow/panel_default/role_default/lab_server_name"), "1002 South");
    auto& remembered = kit.as<plat::ui::Text>("SelectAccountWindow/panel_server_list/role_2/lab_server_name");
    auto& other = kit.as<plat::ui::Text>("SelectAccountWindow/panel_server_list/role_1/lab_server_name");
    // The game's dark red, made to read on the row's slate.
    EXPECT_EQ(remembered.getTextColor(), look::onSlate({181, 36, 0, 255}));
    EXPECT_NE(other.getTextColor(), remembered.getTextColor());
    EXPECT_FALSE(kit.isShown("SelectAccountWindow/panel_server_list/role_1/img_server_state"));
}

// The reply has two roles, so position 3 points past the end and the first role takes its place.
TEST_F(SelectAccountWindowViewTest, ARememberedPositionOffTheListShowsTheFirstRoleOnTop) {
    open(3);
    EXPECT_EQ(kit.text("SelectAccountWindow/panel_default/role_default/lab_server_name"), "1001 North");
}

TEST_F(SelectAccountWindowViewTest, TappingARoleHandsItOnRemembersItAndRemovesTheWindow) {
    // Position 1 is stored beforehand, so the 2 read back below can only come from the tap.
    open(1);
    EXPECT_TRUE(kit.tap("SelectAccountWindow/panel_server_list/role_2/btn_server"));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], (SelectAccountWindow::Result{true, 1002, 22, 5}));
    EXPECT_EQ(plat::Settings::shared().getInteger(SelectAccountWindow::rememberedRoleKey(reply()), 0), 2);
    EXPECT_FALSE(kit.find("SelectAccountWindow"));
    // The two callbacks exclude each other: a choice removes the window without also counting as a
    // close.
    EXPECT_EQ(closedWithoutChoice, 0);
}

TEST_F(SelectAccountWindowViewTest, ClosingWithoutAChoiceHandsNothingOn) {
    for (const char* how : {"close", "outside"}) {
        // Both records are cleared for each round, so the second way of closing is not judged by
        // what the first left behind.
        results.clear();
        closedWithoutChoice = 0;
        open(1);
        if (std::string(how) == "close")
            kit.tap("btn_close");
        else
            kit.tapAt({2, 2});
        EXPECT_TRUE(results.empty()) << how;
        EXPECT_EQ(closedWithoutChoice, 1) << how;
        EXPECT_FALSE(kit.find("SelectAccountWindow")) << how;
    }
}

// The login request carries no language, so its reply names the kingdoms in
// the server's standard English form: the window says them in the player's
// language, and keeps a name of another form as the server gave it.
TEST_F(SelectAccountWindowViewTest, KingdomsOfTheStandardFormShowInThePlayersLanguage) {
    testutil::useShippedTexts();
    const struct {
        int language;
        const char* second;
    } cases[] = {{LanguageType::ENGLISH, "5001 Kingdom 2"},
                 {LanguageType::CHINESE, "5001 王国 2"},
                 {LanguageType::ARABIC, "5001 المملكة 2"},
                 {LanguageType::RUSSIAN, "5001 Королевство 2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        functionCommon::setGameLanguage(c.language);
        SelectAccountWindow::Param param;
        // Only the middle name has the standard form. "Kingdom 2b" starts like it but must stay as
        // it is, so the whole name has to match, not just its beginning.
        param.data = {0, "77", 2, {{5000, 1, "North"}, {5001, 2, "Kingdom 2"}, {5002, 3, "Kingdom 2b"}}};
        auto window = std::make_shared<SelectAccountWindow>(std::move(param), playerRecord);
        screenLoginViews().showRoleWindow(window, LoginResultPorcess::kRoleWindowZOrder);
        EXPECT_EQ(nameOf("role_1"), "5000 North");
        EXPECT_EQ(nameOf("role_2"), c.second);
        EXPECT_EQ(nameOf("role_3"), "5002 Kingdom 2b");
        kit.tap("btn_close");
        // The next round looks rows up by the same names, so a window left open would mix with the
        // new one.
        ASSERT_FALSE(kit.find("SelectAccountWindow"));
    }
    // The language is set for the whole game, so it is put back for the tests that follow.
    functionCommon::setGameLanguage(LanguageType::ENGLISH);
}

}  // namespace
