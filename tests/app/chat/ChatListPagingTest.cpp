// The chat screen's lists hold only the bubbles around their view: a long
// list scrolled back keeps its other lines as rows without bubbles, makes a
// bubble again where its line stood, and keeps the line under the player's
// finger through a pull at the top, a line arriving and a change of tab.
#include <string>

#include "app/chat/ChatScreenFixture.h"
#include "app/constant/whole/Chat.h"
#include "app/views/chat/ChatRules.h"
#include "app/views/chat/DialogCell.h"

namespace chat_test {
namespace {

namespace Chat = varo::WholeDefine::ChatType;
using varo::ChatController;
namespace rules = varo::chatrules;

class ChatListPaging : public ChatScreenFixture {
protected:
    static constexpr int kTab = ChatController::kKingdom;

    // n kingdom lines, the screen open and every line pulled into its list.
    void pullEverything(int n) {
        addKingdomLines(n);
        openChat();
        while (screen->channelList(kTab).startPos > 0) pull();
    }
    void pull() {
        screen->loadOlderLines();
        kit.advance(rules::kPullSeconds + 0.1);
    }
    void scrollTo(float offset) {
        screen->setScrollOffset(kTab, offset);
        kit.stepFrames(1);
    }
    // Where the player pulls: the list's top at the view's top.
    void scrollToTop() {
        auto* list = screen->shownList();
        scrollTo(list->getViewRect().size.height - list->getScrollNode()->getContentSize().height);
    }
    // The bubble held for the line of that text, or null.
    varo::DialogCell* bubble(const std::string& content, int tab = kTab) const {
        for (auto* cell : screen->bubbles(tab))
            if (cell->line() && cell->line()->content == content) return cell;
        return nullptr;
    }
    static float worldTop(const varo::DialogCell& cell) {
        return cell.convertToWorldSpace({0, cell.getContentSize().height}).y;
    }
    // The line whose bubble crosses the middle of the view, and its top.
    std::pair<std::string, float> lineAtMiddle(int tab = kTab) const {
        auto* list = screen->channelList(tab).listview.get();
        const float middle = list->convertToWorldSpace({0, list->getViewRect().size.height / 2}).y;
        for (auto* cell : screen->bubbles(tab)) {
            const float top = worldTop(*cell);
            if (top >= middle && top - cell->getContentSize().height <= middle && cell->line())
                return {cell->line()->content, top};
        }
        ADD_FAILURE() << "no bubble at the middle of the view";
        return {"", 0};
    }
    size_t held(int tab = kTab) const { return screen->bubbles(tab).size(); }
    static varo::ChatCmd::ChatData kingdomLine(int64_t player, const std::string& content) {
        return line(Chat::COUNTRY_CHAT, player, player == kSelf ? "Me" : "Ann", content, "2026-05-01 11:00:00");
    }
};

TEST_F(ChatListPaging, ALongListHoldsOnlyTheBubblesNearItsViewAndMakesThemAgainInPlace) {
    pullEverything(300);
    ASSERT_EQ(screen->lines(kTab).size(), 300u);
    EXPECT_EQ(shown(kTab).front(), "line 1");
    // Pulled to the top: line 1 is held, the newest lines are not.
    EXPECT_NE(bubble("line 1"), nullptr);
    EXPECT_EQ(bubble("line 300"), nullptr);
    EXPECT_LT(held(), 60u) << "the list holds a bubble for every line";

    const float midway = screen->scrollOffset(kTab) + 10000;
    scrollTo(midway);
    const auto [seen, top] = lineAtMiddle();
    scrollTo(0);
    EXPECT_NE(bubble("line 300"), nullptr);
    EXPECT_EQ(bubble(seen), nullptr) << "a bubble far above the view is kept";
    EXPECT_LT(held(), 60u);

    // The content kept its length: the same offset brings the same line back
    // to the same place.
    scrollTo(midway);
    auto* again = bubble(seen);
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(worldTop(*again), top);
}

TEST_F(ChatListPaging, APullAtTheTopOfALongListLowersTheLinesShownByTheRevealAlone) {
    addKingdomLines(400);
    openChat();
    // Fifty pulls: three hundred lines, the newest ones let go meanwhile.
    for (int i = 0; i < 50; ++i) pull();
    ASSERT_EQ(screen->lines(kTab).size(), 306u);
    ASSERT_EQ(bubble("line 400"), nullptr);
    scrollToTop();
    const auto [seen, top] = lineAtMiddle();
    pull();
    kit.stepFrames(2);
    EXPECT_EQ(shown(kTab).front(), "line 89");
    auto* same = bubble(seen);
    ASSERT_NE(same, nullptr);
    EXPECT_NEAR(worldTop(*same), top - rules::kPullReveal, 0.01);
    EXPECT_NE(bubble("line 89"), nullptr) << "the lines pulled in are above the view, within reach";
}

TEST_F(ChatListPaging, ALineArrivingWhileScrolledFarBackLeavesTheViewAndShowsAtTheBottom) {
    pullEverything(200);
    const float back = screen->scrollOffset(kTab) + 3000;
    scrollTo(back);
    const auto [seen, top] = lineAtMiddle();
    chat().AddChat(kingdomLine(kSelf, "my answer"), false);
    kit.stepFrames(2);
    EXPECT_EQ(shown(kTab).back(), "my answer");
    EXPECT_EQ(bubble("my answer"), nullptr) << "a bubble far below the view is kept";
    auto* same = bubble(seen);
    ASSERT_NE(same, nullptr);
    EXPECT_FLOAT_EQ(worldTop(*same), top);

    scrollTo(0);
    auto cells = screen->bubbles(kTab);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.back()->line()->content, "my answer");
    EXPECT_TRUE(cells.back()->own());
}

TEST_F(ChatListPaging, AChangeOfTabKeepsTheHiddenListWhereItWasAndItsBubblesBounded) {
    for (int i = 1; i <= 30; ++i) {
        auto ours = line(Chat::UNION_CHAT, 8, "Bob", "ours " + std::to_string(i), "2026-05-01 10:01:00");
        ours.allianceID = kAlliance;
        chat().AddChat(ours, true);
    }
    pullEverything(200);
    const float back = screen->scrollOffset(kTab) + 5000;
    scrollTo(back);
    const auto [seen, top] = lineAtMiddle();

    screen->tabBarCallBack(ChatController::kAlliance);
    kit.stepFrames(2);
    EXPECT_EQ(shown(ChatController::kAlliance).back(), "ours 30");
    EXPECT_NE(bubble("ours 30", ChatController::kAlliance), nullptr);
    // A kingdom line meanwhile goes to the hidden list, which stays put.
    chat().AddChat(kingdomLine(7, "while away"), false);
    kit.stepFrames(2);
    EXPECT_LT(held(), 60u);

    screen->tabBarCallBack(ChatController::kKingdom);
    kit.stepFrames(1);
    EXPECT_EQ(shown(kTab).back(), "while away");
    auto* same = bubble(seen);
    ASSERT_NE(same, nullptr);
    EXPECT_FLOAT_EQ(worldTop(*same), top);
}

}  // namespace
}  // namespace chat_test
