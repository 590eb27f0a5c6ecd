// The chat preview: its row texts and marks, the slide of a newer line, a
// line that comes during a slide, the reset on a channel change or a server
// move, the VIP mark's shape, and the unread badge.
#include <algorithm>
#include <functional>

#include "MainBarFixture.h"

#include "app/constant/whole/Chat.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/models/activity/CountryIntrusionMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/gViewEvent.h"
#include "app/support/WithdrawnScreen.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "app/views/main/bottom/MiniChatView.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Text.h"

using namespace varo;
using mainbar_test::MainBarTest;

namespace {

namespace Chat = WholeDefine::ChatType;
namespace cate = WholeDefine::ChatCate;

// Only these five fields are set, the rest keep the struct's defaults, and a case that needs more
// changes them afterwards. The sender is derived from the id, so said(1, ...) comes from player
// 101, and two calls with the same arguments give equal records, which the slide test uses to
// repeat a line.
ChatLine said(int64_t id, const std::string& name, const std::string& content, int64_t type = Chat::COUNTRY_CHAT) {
    ChatLine l;
    l.chatType = type;
    l.playerID = 100 + id;
    l.name = name;
    l.content = content;
    l.identify = id;
    return l;
}

class MiniChatViewTest : public MainBarTest {
protected:
    // The view is built on the first call, so a test decides whether messages arrive before or
    // after the view exists.
    MiniChatView& view() {
        if (!view_) view_ = kit.show(MiniChatView::create({470, 45}), 5);
        return *view_;
    }
    // Without a previous line the row above is left to the view: on an unchanged channel it shows
    // the line that was the latest before.
    void push(const ChatLine& line, const std::optional<ChatLine>& previous = std::nullopt,
              int64_t channel = Chat::COUNTRY_CHAT) {
        view().pushChatContent(line, channel, previous, true);
    }
    // Runs before the base fixture's destructor, so the view leaves the scene while the kit and
    // the feeds still exist. The check covers a test that never asked for the view.
    ~MiniChatViewTest() override {
        if (view_) view_->removeFromParent();
    }

private:
    std::shared_ptr<MiniChatView> view_;
};

TEST_F(MiniChatViewTest, RowsShowTheOwnerAndTheFormOfTheLine) {
    TextCatalogue::shared().registerLocale(
        "en_us", {{"chat_system", "System"}, {"main_chat_record", "[Voice]"}, {"mini_redPack_desc", "[Red pack]"}});
    // Takes the line by value and hands back the changed copy, so that a table entry stays a
    // single expression.
    auto with = [](ChatLine l, auto change) {
        change(l);
        return l;
    };
    // The two red pack rows differ: a player's pack replaces the whole content with the catalogue
    // text, while a system pack keeps the content up to the comma, "Brannoc sent a pack,55" losing
    // its ",55". System lines take their owner from the catalogue and not from the name field.
    struct Case {
        const char* what;
        ChatLine line;
        std::string text;
        bool expression, vip;
    } cases[] = {
        {"plain", said(1, "Isolde", "hello"), "Isolde:hello", false, false},
        {"an expression", said(2, "Bob", "#07"), "Bob:", true, false},
        {"not an expression", said(3, "Bob", "# 7"), "Bob:# 7", false, false},
        {"a voice line", with(said(4, "Bob", "f_time_3.2"), [](auto& l) { l.messageId = 130; }), "Bob:[Voice]", false,
         false},
        {"a red pack", with(said(5, "Bob", "88,luck"), [](auto& l) { l.messageId = cate::Chat_RedPack; }),
         "Bob:[Red pack]", false, false},
        {"a system red pack",
         with(said(6, "x", "Brannoc sent a pack,55"),
              [](auto& l) { l.messageId = cate::Chat_system_RedPack, l.isSys = true; }),
         "System:Brannoc sent a pack", false, false},
        {"a VIP player", with(said(7, "Isolde", "hi"), [](auto& l) { l.vipActivation = 1, l.vipLevel = 5; }),
         "Isolde:hi", false, true},
        {"a system line with VIP fields",
         with(said(8, "srv", "war", Chat::SYSTEM_MESSAGE_CHAT), [](auto& l) { l.vipActivation = 1, l.vipLevel = 5; }),
         "System:war", false, false},
    };
    // The three functions are static and judge a line by its fields alone, so the table needs no
    // view on the screen.
    for (const auto& c : cases) {
        EXPECT_EQ(MiniChatView::rowText(c.line), c.text) << c.what;
        EXPECT_EQ(MiniChatView::expressionOf(c.line).has_value(), c.expression) << c.what;
        EXPECT_EQ(MiniChatView::showsVip(c.line), c.vip) << c.what;
    }
    // The same expression line now goes through a real view: the label keeps the owner and the
    // colon, without the "#07" code.
    push(said(2, "Bob", "#07"));
    EXPECT_EQ(view().latestText(), "Bob:");
    EXPECT_TRUE(kit.find("chat_row_3")) << "the row holders are named";
}

TEST_F(MiniChatViewTest, ANewerLineSlidesInAndALineDuringASlideFollowsIt) {
    // The first line shown does not slide; both rows are filled at once.
    push(said(1, "Ann", "one"), said(0, "Zed", "zero"));
    EXPECT_EQ(view().latestText(), "Ann:one");
    EXPECT_EQ(view().previousText(), "Zed:zero");
    EXPECT_FALSE(view().sliding());
    // The wait is counted from the step before, not from the start. The first slide is checked at
    // 0, 0.3 and 0.4 s and has ended by 0.3 + 0.1 + 0.7 = 1.1 s, when the waiting line takes over.
    struct Step {
        double after;
        std::optional<ChatLine> pushed;
        std::string latest, previous;
        bool sliding;
    } steps[] = {
        {0, said(2, "Bo", "two"), "Bo:two", "Ann:one", true},
        // 0.3 s later: the slide runs, the line waits.
        {0.3, said(3, "Cy", "three"), "Bo:two", "Ann:one", true},
        // The same record again changes nothing.
        {0.1, said(3, "Cy", "three"), "Bo:two", "Ann:one", true},
        // The first slide ended: the waiting line slides in at once.
        {0.7, std::nullopt, "Cy:three", "Bo:two", true},
        {1.1, std::nullopt, "Cy:three", "Bo:two", false},
        // Two waiting lines: only the newest follows.
        {0, said(4, "Di", "four"), "Di:four", "Cy:three", true},
        {0.2, said(5, "Ed", "five"), "Di:four", "Cy:three", true},
        {0.2, said(6, "Fi", "six"), "Di:four", "Cy:three", true},
        {0.7, std::nullopt, "Fi:six", "Di:four", true},
        {1.1, std::nullopt, "Fi:six", "Di:four", false},
    };
    // Time passes first and the push comes after it, so an after of 0 pushes straight away. A step
    // without a line only lets the running slide go on.
    for (const auto& s : steps) {
        kit.advance(s.after);
        if (s.pushed) push(*s.pushed);
        EXPECT_EQ(view().latestText(), s.latest) << s.latest << " after " << s.after;
        EXPECT_EQ(view().previousText(), s.previous) << s.latest << " after " << s.after;
        EXPECT_EQ(view().sliding(), s.sliding) << s.latest << " after " << s.after;
    }
    // Once the slides are over the four rows stand one slot apart.
    std::vector<float> ys;
    // The holders are numbered from 1. Their heights are sorted because the slides move them, and
    // the check must not depend on which holder ended up where.
    for (int i = 1; i <= 4; ++i) ys.push_back(kit.find("chat_row_" + std::to_string(i))->getPosition().y);
    std::sort(ys.begin(), ys.end());
    for (size_t i = 1; i < ys.size(); ++i) EXPECT_FLOAT_EQ(ys[i] - ys[i - 1], MiniChatView::kRowHeight);
}

// A VIP owner's mark is the level figure shrunk evenly to the row: the
// picture's shape, a figure without a picture standing in at that shape too.
TEST_F(MiniChatViewTest, AVipMarkKeepsTheFiguresShape) {
    for (int64_t level : {5, 99}) {
        SCOPED_TRACE(level);
        ChatLine line = said(10 + level, "Isolde", "hi");
        line.vipActivation = 1;
        line.vipLevel = level;
        // Each on its own channel: a channel change shows its line at once.
        push(line, std::nullopt, level == 5 ? Chat::COUNTRY_CHAT : Chat::UNION_CHAT);
        // Reset for each level, so a mark found for level 5 cannot pass for level 99.
        const plat::Sprite* vip = nullptr;
        // A std::function, because the lambda has to call itself by name to walk down the whole
        // tree.
        std::function<void(const plat::Node&)> look = [&](const plat::Node& node) {
            for (const auto& child : node.getChildren()) {
                auto* sprite = dynamic_cast<const plat::Sprite*>(child.get());
                // Hidden sprites are skipped, so a picture that is loaded but not shown does not
                // count as the mark.
                if (sprite && child->isVisible() &&
                    sprite->getImageName() == "vip_num" + std::to_string(level) + ".png")
                    vip = sprite;
                look(*child);
            }
        };
        look(view());
        ASSERT_NE(vip, nullptr);
        const plat::Size size = vip->getContentSize();
        // A height of zero would make the ratio below meaningless, so the test stops here first.
        ASSERT_GT(size.height, 0);
        EXPECT_FLOAT_EQ(size.width / size.height, 2) << "the figures' 56 x 28 shape";
        EXPECT_FLOAT_EQ(vip->getScaleX(), vip->getScaleY());
    }
}

TEST_F(MiniChatViewTest, AChannelChangeResetsAtOnceAndAServerMoveEmptiesTheRows) {
    push(said(1, "Ann", "one"));
    push(said(2, "Bo", "two"));
    // The reset only proves something while a slide is really running, hence the hard stop.
    ASSERT_TRUE(view().sliding());
    push(said(3, "Dee", "rally", Chat::UNION_CHAT), said(9, "Eve", "earlier", Chat::UNION_CHAT), Chat::UNION_CHAT);
    EXPECT_FALSE(view().sliding());
    EXPECT_EQ(view().shownChannel(), Chat::UNION_CHAT);
    EXPECT_EQ(view().latestText(), "Dee:rally");
    EXPECT_EQ(view().previousText(), "Eve:earlier");
    // Two seconds outlast a slide, so a leftover of the interrupted one would show up here.
    kit.advance(2);
    EXPECT_EQ(view().latestText(), "Dee:rally");

    mgr<CountryIntrusionMgr>().dispatchEvent(CountryIntrusionMgr::CrossServiceSuccess{});
    EXPECT_EQ(view().latestText(), "");
    EXPECT_EQ(view().previousText(), "");
    // The channel is still the union's, so this is no channel change: the line slides in even
    // though the rows were just emptied.
    push(said(4, "Fay", "back"), std::nullopt, Chat::UNION_CHAT);
    EXPECT_EQ(view().latestText(), "Fay:back");
    EXPECT_TRUE(view().sliding());
}

TEST_F(MiniChatViewTest, TheBadgeCountsUnreadPersonalLinesAndHidesAtZero) {
    auto& chat = mgr<ChatMgr>();
    // Built before the lines are added, so the badge has to react to each new line and cannot just
    // read the count at creation.
    view();
    EXPECT_FALSE(view().badgeHolder()->isVisible());
    for (int i = 0; i < 3; ++i) {
        ChatCmd::ChatData d;
        d.chatType = Chat::PERSONAL_CHAT;
        d.playerID = 700 + i;
        d.name = "p";
        d.content = "hi";
        d.sendTime = "2026-05-01 10:00:0" + std::to_string(i);
        chat.AddChat(d, false);
    }
    EXPECT_TRUE(view().badgeHolder()->isVisible());
    EXPECT_EQ(chat.getPersonChatUnreadCount(), 3);
    chat.clearUnReadPersonCount();
    EXPECT_FALSE(view().badgeHolder()->isVisible());
    // The manager is not owned by the test, so its lines are cleared to keep them out of later
    // tests.
    chat.clearData();
}

TEST_F(MiniChatViewTest, ABadgeTapWhoseChatScreenDoesNotOpenKeepsTheCountShown) {
    // Declared first so that it stays in force until the end of the test, the tap included.
    testutil::WithdrawnScreen chatScreen("ChatController");
    auto& chat = mgr<ChatMgr>();
    ChatCmd::ChatData d;
    d.chatType = Chat::PERSONAL_CHAT;
    d.playerID = 700;
    d.name = "p";
    d.content = "hi";
    d.sendTime = "2026-05-01 10:00:00";
    chat.AddChat(d, false);
    // The view is built only here, after the line came in, so the badge must also pick up a count
    // that already exists.
    ASSERT_TRUE(view().badgeHolder()->isVisible());
    kit.advance(2);
    // The tap has to land: if it missed, the two checks below would pass without testing anything.
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*view().badgeHolder())));
    EXPECT_TRUE(view().badgeHolder()->isVisible());
    EXPECT_EQ(view().badge()->countLabel()->getString(), "1");
    chat.clearData();
}

}  // namespace
