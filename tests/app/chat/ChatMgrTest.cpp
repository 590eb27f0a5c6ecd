// The chat manager: what it keeps and in which order, the three lists and
// the blacklist, the game notices in the kingdom list, the unread count
// across runs, the send pause, the system lines and announcements, and the
// broken input it drops.
#include <algorithm>

#include "app/ModuleMgr.h"
#include "app/chat/ChatFixture.h"
#include "app/command/Svrconn.h"
#include "app/command/activity/ActivityCmd.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Chat.h"
#include "app/constant/whole/Throne.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/chat/MarqueeQueue.h"
#include "app/models/chat/SystemLines.h"
#include "app/models/chat/TopPopQueue.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "platform/core/FrameLoop.h"
#include "platform/store/Settings.h"

namespace chat_test {
namespace {

namespace Chat = varo::WholeDefine::ChatType;
namespace cate = varo::WholeDefine::ChatCate;
namespace gc = varo::globalcmd;
using varo::ChatLinePtr;
using varo::ChatMgr;
using varo::i18nText;

using ChatMgrTest = ChatFixture;

// Player 66 is blacklisted, and one line per combination of channel and sender shows which rule
// applies. The kingdom list hides 66's own words but keeps a system line that carries the same
// player id. The alliance list hides both the text and the join notice of 66, as well as lines of
// another alliance. The personal list hides 66 and keeps the player's own line.
TEST_F(ChatMgrTest, EachListAppliesTheBlacklistByItsOwnRule) {
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(kAlliance);
    setBlacklist({66});
    // The kind goes into messageId; its default of 0 makes an ordinary spoken line, so just the
    // join notice below passes one.
    auto alliance = [](int64_t aid, int64_t player, const char* text, int64_t kind = 0) {
        auto d = line(Chat::UNION_CHAT, player, "m", text);
        d.allianceID = aid;
        d.messageId = kind;
        return d;
    };
    chat().AddChat(line(Chat::COUNTRY_CHAT, 66, "Spam", "kingdom from blacklisted"), false);
    chat().AddChat(line(Chat::COUNTRY_CHAT, 7, "Ann", "kingdom"), false);
    chat().AddChat(line(Chat::SYSTEM_MESSAGE_CHAT, 66, "srv", "system from blacklisted"), false);
    chat().AddChat(alliance(kAlliance, 66, "alliance from blacklisted"), false);
    chat().AddChat(alliance(kAlliance, 66, "", cate::Chat_Join), false);
    chat().AddChat(alliance(kAlliance, 7, "alliance"), false);
    chat().AddChat(alliance(kAlliance + 1, 7, "another alliance"), false);
    chat().AddChat(line(Chat::PERSONAL_CHAT, 66, "Spam", "personal from blacklisted"), false);
    chat().AddChat(line(Chat::PERSONAL_CHAT, 7, "Ann", "personal"), false);
    chat().AddChat(line(Chat::PERSONAL_CHAT, kSelf, "Me", "own personal"), false);

    EXPECT_EQ(contents(chat().GetWorldChat()), (std::vector<std::string>{"kingdom", "system from blacklisted"}));
    EXPECT_EQ(contents(chat().GetAllianceChat()), (std::vector<std::string>{"alliance"}));
    EXPECT_EQ(contents(chat().GetPersonalChat()), (std::vector<std::string>{"personal", "own personal"}));
    // Only the other player's line past the blacklist counts as unread.
    EXPECT_EQ(chat().getPersonChatUnreadCount(), 1);
    // The preview's newest lines follow the same rules.
    auto newest = chat().newestWorldChat();
    // Both pointers are read below, so the test must stop here if either is null.
    ASSERT_TRUE(newest.line && newest.previous);
    EXPECT_EQ(newest.line->content, "system from blacklisted");
    EXPECT_EQ(newest.previous->content, "kingdom");
    EXPECT_EQ(chat().newestAllianceChat().line->content, "alliance");
    EXPECT_FALSE(chat().newestAllianceChat().previous);

    // Off the blacklist, the line is in the next list.
    setBlacklist({});
    // The count rises from two to three with no new line added: the blacklisted line was stored
    // all along and left out when the list was built. A manager that dropped it on arrival would
    // fail here.
    EXPECT_EQ(contents(chat().GetPersonalChat()).size(), 3u);
    // Without an alliance there is no alliance list.
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(0);
    // The alliance lines were added under the earlier id. With id 0 the list is empty at once,
    // without a call to clearData.
    EXPECT_TRUE(chat().GetAllianceChat().empty());
    EXPECT_FALSE(chat().newestAllianceChat().line);
}

// The cases give the rule for V visible lines. With more than V lines the notices go in before the
// last V + 1, in their own order: six lines and V = 2 give place 6 - 3 = 3, after l3. Three lines
// give place 0, still in order. With V lines or fewer they stand first and reversed, n2 before n1,
// also when there are no lines at all.
TEST_F(ChatMgrTest, NoticesStandTogetherBeforeTheLastLinesOrFirstInReverse) {
    // The results 2 and 3 are the two values of V used in the cases below.
    EXPECT_EQ(ChatMgr::visibleLines(960), 2);
    EXPECT_EQ(ChatMgr::visibleLines(1136), 3);
    // Builds records that carry nothing but content, which is all the comparison looks at. They
    // have no send time, so insertNotices has to work by position alone.
    auto named = [](std::vector<std::string> names) {
        std::vector<ChatLinePtr> out;
        for (auto& n : names) {
            auto r = std::make_shared<varo::ChatRecord>();
            r->content = n;
            out.push_back(r);
        }
        return out;
    };
    struct Case {
        std::vector<std::string> lines;
        int visible;
        std::vector<std::string> expected;
    } cases[] = {
        {{"l1", "l2", "l3", "l4", "l5", "l6"}, 2, {"l1", "l2", "l3", "n1", "n2", "l4", "l5", "l6"}},
        {{"l1", "l2"}, 2, {"n2", "n1", "l1", "l2"}},
        {{"l1", "l2", "l3"}, 2, {"n1", "n2", "l1", "l2", "l3"}},
        {{}, 2, {"n2", "n1"}},
        {{"l1", "l2", "l3", "l4"}, 3, {"n1", "n2", "l1", "l2", "l3", "l4"}},
    };
    for (const auto& c : cases) {
        auto lines = named(c.lines);
        // The vector is changed in place, so each case builds its own lines and notices.
        ChatMgr::insertNotices(lines, named({"n1", "n2"}), c.visible);
        EXPECT_EQ(contents(lines), c.expected) << c.lines.size() << " lines, V " << c.visible;
    }
    // The event manager's kingdom notices are inserted into the kingdom list.
    namespace ac = varo::ActivityCmd;
    varo::mgr<varo::ActivityMgr>().RequestGameNoticeRsp({0, {ac::GameNotice{2, "t", "server notice", 0, 1}}});
    for (int i = 1; i <= 4; ++i)
        chat().AddChat(
            line(Chat::COUNTRY_CHAT, 7, "Ann", "l" + std::to_string(i), "2026-05-01 10:00:0" + std::to_string(i)),
            true);
    // Four lines put the notice at place 1, which is 4 - 3, so the list is built here with V = 2.
    // With V = 3 the notice would stand before l1.
    EXPECT_EQ(contents(chat().GetWorldChat()), (std::vector<std::string>{"l1", "server notice", "l2", "l3", "l4"}));
}

// The stored second is a mark of what was read: a line of another player counts as unread when it
// was sent strictly after it. The player's own lines do not count, yet their time does move the
// mark when the count is cleared.
TEST_F(ChatMgrTest, TheUnreadCountReadsTheStoredSecondAndClearingStoresTheNewest) {
    // The key ends in the player's id, so each player on a device has a read mark of their own.
    const std::string key = std::string(ChatMgr::kReadSecondKey) + std::to_string(kSelf);
    const int64_t S = *varo::functionCommon::convertToSecondByTimeStr("2026-05-01 10:00:00");
    auto at = [](int64_t player, const char* text, const char* time) {
        return line(Chat::PERSONAL_CHAT, player, "p", text, time);
    };
    // With S stored, S-10 and S itself are read, S+5 is unread and the own line at S+20 is left
    // out, which makes 1. With nothing stored the three lines of players 7 and 8 count, which
    // makes 3.
    const std::vector<varo::ChatCmd::ChatData> cache = {
        at(7, "S-10", "2026-05-01 09:59:50"), at(7, "S", "2026-05-01 10:00:00"), at(8, "S+5", "2026-05-01 10:00:05"),
        at(kSelf, "own S+20", "2026-05-01 10:00:20")};
    struct Case {
        const char* what;
        std::optional<int64_t> stored;
        int64_t unread;
    } cases[] = {
        {"a stored second: only the lines after it", S, 1},
        {"no stored second: every line of others", std::nullopt, 3},
    };
    for (const auto& c : cases) {
        // The lines of the case before must go first, or the same cache handed over again would be
        // counted together with them.
        chat().clearData();
        if (c.stored)
            plat::Settings::shared().setString(key, std::to_string(*c.stored));
        else
            plat::Settings::shared().remove(key);
        int heard = 0;
        auto sub = varo::mgr<varo::ChatMgr>().addEventListener<varo::ChatMgr::PersonalCountRecord>([&] { ++heard; });
        handCache(true, cache);
        EXPECT_EQ(chat().getPersonChatUnreadCount(), c.unread) << c.what;
        // The listener hears one event for the whole cache, not one per line.
        EXPECT_EQ(heard, 1) << c.what;
    }
    chat().clearUnReadPersonCount();
    EXPECT_EQ(chat().getPersonChatUnreadCount(), 0);
    // The second case removed the key, so this value was written after that. It is the time of the
    // player's own line, the newest one held, not S + 5 of the last unread line.
    EXPECT_EQ(plat::Settings::shared().getString(key), std::to_string(S + 20));
    // A refused cache still counts again from the lines held.
    handCache(true, {}, 0);
    // The lines are still held, and the newest of another player, S+5, lies before the stored
    // S+20. The new count is therefore 0, where a count without the mark would be 3 again.
    EXPECT_EQ(chat().getPersonChatUnreadCount(), 0);
}

// Arrival order and send order differ on purpose: 10:05 arrives first and must end last. The
// system line has other separators in its time, which still holds six groups of digits and so
// parses like the rest.
TEST_F(ChatMgrTest, LinesKeepSendTimeOrderPerChannelWithinTheirBound) {
    chat().setChannelCap(3);
    chat().AddChat(line(Chat::COUNTRY_CHAT, 7, "A", "10:05", "2026-05-01 10:05:00"), false);
    chat().AddChat(line(Chat::COUNTRY_CHAT, 7, "A", "10:01", "2026-05-01 10:01:00"), false);
    chat().AddChat(line(Chat::SYSTEM_MESSAGE_CHAT, 0, "", "10:03", "2026/05/01 10h03m00"), false);
    EXPECT_EQ(contents(chat().GetWorldChat()), (std::vector<std::string>{"10:01", "10:03", "10:05"}));
    // A fourth line drops the oldest; an older line than all of a full
    // channel is not kept.
    chat().AddChat(line(Chat::COUNTRY_CHAT, 7, "A", "10:04", "2026-05-01 10:04:00"), false);
    // The system line counts towards the same bound of 3 as the kingdom lines. Were it in a
    // channel of its own, the kingdom would hold just three lines here and 10:01 would still be
    // listed.
    EXPECT_EQ(contents(chat().GetWorldChat()), (std::vector<std::string>{"10:03", "10:04", "10:05"}));
    chat().AddChat(line(Chat::COUNTRY_CHAT, 7, "A", "09:00", "2026-05-01 09:00:00"), false);
    EXPECT_EQ(contents(chat().GetWorldChat()), (std::vector<std::string>{"10:03", "10:04", "10:05"}));
    // Five lines were added and three are held: lines beyond the bound leave the store, they are
    // not merely hidden from the list.
    EXPECT_EQ(chat().storedLines(), 3u);
    // A send time that is not six groups orders the line at its arrival.
    chat().setChannelCap(10);
    const auto now = int64_t(plat::FrameLoop::shared().wallTime());
    // No group at all, five groups, a word, and seven groups. Each line must come out last, so a
    // later one goes behind an earlier one even if both arrive in the same second.
    for (const char* bad : {"", "2026-05-01 10:06", "soon", "2026-05-01 10:06:00:99"}) {
        chat().AddChat(line(Chat::COUNTRY_CHAT, 7, "A", bad, bad), false);
        EXPECT_EQ(chat().GetWorldChat().back()->content, bad);
        EXPECT_GE(chat().GetWorldChat().back()->beginTimestamp, now);
    }
    // Another channel's line stays in its own channel.
    chat().AddChat(line(Chat::PERSONAL_CHAT, 7, "A", "p", "2026-05-01 08:00:00"), false);
    // Three lines from before and four with a bad time make seven, within the new bound of 10. The
    // personal line, older than all of them, would have made it eight.
    EXPECT_EQ(chat().GetWorldChat().size(), 7u);
}

TEST_F(ChatMgrTest, ALineIsCutToItsBytesWithALogLineAndAChannelKeepsItsNewestWithinItsBytes) {
    // The capture must exist before the line is added, since the log line is written during that
    // call.
    plat::LogCapture log;
    // Two-byte characters: the cut falls on a character's start.
    std::string huge;
    // This makes 1,048,576 bytes of two-byte characters. In the name they start at even offsets,
    // so the cut uses the whole bound. The "a" before the content moves them to odd offsets, so
    // the bound falls inside a character and the cut steps back one byte.
    for (size_t i = 0; i < 512 * 1024; ++i) huge += "\xc3\xa9";
    chat().AddChat(line(Chat::COUNTRY_CHAT, 7, huge, "a" + huge), false);
    auto stored = chat().GetWorldChat().back();
    EXPECT_EQ(stored->content.size(), ChatMgr::kLineBytes - 1) << "the last whole character";
    EXPECT_EQ(stored->content.substr(0, 3), "a\xc3\xa9");
    EXPECT_EQ(stored->original, stored->content);
    EXPECT_EQ(stored->name.size(), ChatMgr::kLineBytes);
    EXPECT_TRUE(log.contains("ChatMgr: a line of player 7 was cut by"));
    // Content, original and name come to nearly three bounds together. The fourth leaves room for
    // what else is counted for a line.
    EXPECT_LE(chat().storedBytes(), 4 * ChatMgr::kLineBytes);

    // Lines of a whole bound each: the channel keeps its newest within its
    // bytes, not its 10,000 lines.
    const std::string full(ChatMgr::kLineBytes, 'x');
    // The number is put behind text that already fills the bound, so it is cut off again. That is
    // why the newest line is compared with the bare text further down.
    for (int i = 0; i < 1000; ++i) chat().AddChat(line(Chat::COUNTRY_CHAT, 7, "A", full + std::to_string(i)), false);
    EXPECT_LE(chat().storedBytes(), ChatMgr::kChannelBytes);
    // A line holds its text twice, as content and as original, so it weighs a little over two
    // bounds. A gap of three or more would mean that more lines were dropped than the channel
    // needed.
    EXPECT_GT(chat().storedBytes(), ChatMgr::kChannelBytes - 3 * ChatMgr::kLineBytes);
    EXPECT_LT(chat().storedLines(), 1000u);
    EXPECT_EQ(chat().GetWorldChat().back()->content, full);
    // A cleared channel counts nothing.
    chat().clearData();
    EXPECT_EQ(chat().storedBytes(), 0u);
}

// A counter that started again on clearData or Refresh would give the same pair of numbers in each
// round. The listener notes the identify of each line as it is added, so the numbers can still be
// compared after the lines are gone.
TEST_F(ChatMgrTest, IdentifyNeverRepeatsInARunAcrossClears) {
    std::vector<int64_t> ids;
    auto sub = chat().addModuleEventListener([&](const ChatMgr::ChatChanged& e) { ids.push_back(e.msg->identify); });
    for (int round = 0; round < 3; ++round) {
        chat().AddChat(line(Chat::COUNTRY_CHAT, 7, "A", "x"), false);
        chat().AddChat(line(Chat::COUNTRY_CHAT, 7, "A", "y"), false);
        chat().clearData();
        chat().Refresh();
    }
    ASSERT_EQ(ids.size(), 6u);  // a new game start keeps the listeners
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    // This finds equal neighbours only. Together with the sorted order checked above it proves
    // that no number occurs twice: the row rises strictly across all three rounds.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

// A system line is turned into a text by its kind, with the fields of its content as values. Where
// the fields do not fit, the raw content is shown, but the line still counts as a system line;
// only kind 0, which has no conversion, keeps isSys false.
TEST_F(ChatMgrTest, SystemLinesBecomeTextsAndSomeAreDropped) {
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(kAlliance);
    auto sys = [](int64_t kind, const std::string& content, const std::string& name = "Brannoc") {
        auto d = line(Chat::SYSTEM_MESSAGE_CHAT, 9, name, content);
        d.messageId = kind;
        d.iconID = 3;
        return d;
    };
    // Some values traced: "F012034" splits after the F into 012 and 034, so 12 and 34. The red
    // pack "9,55,3" takes its name from the first field and its level from the third, and the
    // second is put behind the text. The number 1e99 is no usable id, so the item gets the name
    // found for "none".
    struct Case {
        const char* what;
        varo::ChatCmd::ChatData data;
        bool listed;
        std::string content;
        bool isSys;
    } cases[] = {
        {"a saved gem from the hidden monster", sys(cate::KillSaveGem, "1,140001,30900"), false, "", false},
        {"a quest", sys(cate::CompleteQuest, "x"), true, i18nText("chat_show_task", {{"pName", "Brannoc"}}), true},
        {"an unknown colour keeps the raw content", sys(cate::MergeEquipment, "1,999999999"), true, "1,999999999",
         true},
        {"a fortress lost", sys(cate::Chat_LostFortress, "F012034,ABC Legion"), true,
         i18nText("fortress_our_def_fail", {{"allianceNameAtk", "ABC Legion"}, {"xPos", 12}, {"yPos", 34}}), true},
        {"a position form too short stays plain", sys(cate::Chat_LostFortress, "F01"), true, "F01", true},
        {"a name is a value, never a format", sys(cate::CompleteQuest, "x", "%{pName}%%"), true,
         i18nText("chat_show_task", {{"pName", "%{pName}%%"}}), true},
        {"a system red pack", sys(cate::Chat_system_RedPack, "9,55,3"), true,
         i18nText("chat_show_redPack", {{"lv", "3"}, {"pName", "9"}}) + ",55", true},
        {"a kind the conversion does not know", sys(0, "plain, with commas"), true, "plain, with commas", false},
        {"an object id beyond the whole numbers names no object", sys(cate::MergeGemstone, "1,1e99"), true,
         i18nText("chat_show_merge_gem", {{"pName", "Brannoc"}, {"itemName", varo::DescriptionLT::GetName("none")}}),
         true},
    };
    for (const auto& c : cases) {
        // Clearing first makes the case's line the single one in the list, so list[0] below is the
        // right one.
        chat().clearData();
        chat().AddChat(c.data, false);
        const auto list = chat().GetWorldChat();
        ASSERT_EQ(list.size(), c.listed ? 1u : 0u) << c.what;
        if (!c.listed) continue;
        EXPECT_EQ(list[0]->content, c.content) << c.what;
        EXPECT_EQ(list[0]->isSys, c.isSys) << c.what;
        // The sender's icon 3 gives way to the system icon exactly where isSys is set, even if the
        // text stayed raw.
        EXPECT_EQ(list[0]->iconID, c.isSys ? varo::systemlines::kSystemIcon : 3) << c.what;
        EXPECT_EQ(list[0]->original, c.data.content) << c.what;
    }
    // An ordinary alliance line with commas is shown as it came.
    auto plain = line(Chat::UNION_CHAT, 7, "Ann", "a,b,c");
    plain.allianceID = kAlliance;
    chat().AddChat(plain, false);
    const auto a = chat().GetAllianceChat();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0]->content, "a,b,c");
    // The content is split at its commas for ordinary lines too; the fields are kept beside the
    // text and do not alter it.
    EXPECT_EQ(a[0]->table_content, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(a[0]->isSys);
}

// The last digit of the third field picks the text. A value of 12 is 10 plus result 2, and the ten
// says that the name starts with a three-character alliance tag: XYZBob becomes XYZ and Bob. A
// fourth field of -1 or -2 picks the fortress texts, with an alliance name or with none.
TEST_F(ChatMgrTest, SharedReportsTakeTheirKeyFromTheResultAndShortOnesStayText) {
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(kAlliance);
    // The tag is counted in characters, not bytes: 狼牙团 is three characters in nine bytes. Commas
    // after the fourth one belong to the name, so "Bob,Jr" stays whole. In the fields the 14 is
    // stored as 4, and the last field holds the finished name.
    struct Case {
        const char* content;
        std::string expected;
        std::vector<std::string> fields;
    } cases[] = {
        {"5001,77,12,6001,XYZBob",
         i18nText("shared_mail_battle_str2",
                  {{"playerName", i18nText("chat_name1", {{"aname", "XYZ"}, {"pname", "Bob"}})}}),
         {"5001", "77", "2", "6001", i18nText("chat_name1", {{"aname", "XYZ"}, {"pname", "Bob"}})}},
        {"5001,77,14,6001,狼牙团Bob,Jr",
         i18nText("shared_mail_battle_str4",
                  {{"playerName", i18nText("chat_name1", {{"aname", "狼牙团"}, {"pname", "Bob,Jr"}})}}),
         {"5001", "77", "4", "6001", i18nText("chat_name1", {{"aname", "狼牙团"}, {"pname", "Bob,Jr"}})}},
        {"5001,77,2,6001,Bob",
         i18nText("shared_mail_battle_str2", {{"playerName", "Bob"}}),
         {"5001", "77", "2", "6001", "Bob"}},
        {"5001,77,3,-1,Iron Wolves",
         i18nText("shared_mail_fortress_str3", {{"allianceName", "Iron Wolves"}}),
         {"5001", "77", "3", "-1", "Iron Wolves"}},
        {"5001,77,1,-2,", i18nText("shared_mail_fortress_npc_str1"), {"5001", "77", "1", "-2", ""}},
        {"5001,77,12,6001", "5001,77,12,6001", {"5001", "77", "12", "6001"}},
        {"5001,x77,2,6001,Bob", "5001,x77,2,6001,Bob", {"5001", "x77", "2", "6001", "Bob"}},
    };
    for (const auto& c : cases) {
        chat().clearData();
        auto d = line(Chat::UNION_CHAT, 5002, "Sharer", c.content);
        d.allianceID = kAlliance;
        d.messageId = cate::Chat_AllianceMember_ShareMail;
        d.iconID = 4;
        chat().AddChat(d, false);
        const auto list = chat().GetAllianceChat();
        ASSERT_EQ(list.size(), 1u) << c.content;
        EXPECT_EQ(list[0]->content, c.expected) << c.content;
        EXPECT_EQ(list[0]->table_content, c.fields) << c.content;
        // Although its text is converted, a shared report remains a line of the player who shared
        // it, so it keeps that player's icon as well.
        EXPECT_FALSE(list[0]->isSys) << c.content;
        EXPECT_EQ(list[0]->iconID, 4) << c.content;
    }
}

TEST_F(ChatMgrTest, AnnouncementsGoToTheMarqueeOrTheTopNoticeAndAreNeverListed) {
    // A reference, so each assignment below changes the global status that the queues go by.
    auto& status = varo::global().gameStatus;
    status = varo::Global::gameStatusEnum::EnterLogin;
    auto marquee = [](int64_t kind, const std::string& content) {
        auto d = line(Chat::MARQUEE_CHAT, 0, "Brannoc", content);
        d.messageId = kind;
        return d;
    };
    auto king = line(Chat::SYSTEM_MESSAGE_CHAT, 9, "Brannoc", "");
    king.messageId = cate::Chat_Throne_King_Login;
    king.throneID = varo::WholeDefine::throneDefine::kingTitleId;

    // Away from home both wait.
    chat().AddChat(marquee(cate::Chat_Throne_Begin, "soon"), false);
    chat().AddChat(marquee(cate::Chat_Throne_NPC_Begin_Attack, "1001,0"), false);
    chat().AddChat(king, false);
    ASSERT_EQ(varo::MarqueeQueue::waiting().size(), 2u);
    // "soon" is not a number of seconds, so the text is a single space; the line is queued all the
    // same.
    EXPECT_EQ(varo::MarqueeQueue::waiting()[0].contentStr, " ");
    // Comparing three bytes leaves out the name and the time filled in, as long as both come later
    // in the text.
    EXPECT_EQ(varo::MarqueeQueue::waiting()[1].contentStr.substr(0, 3),
              i18nText("throne_defense_startoff", {{"npcName", "x"}, {"time", "x"}}).substr(0, 3));
    EXPECT_EQ(varo::MarqueeQueue::waiting()[0].delayTime, 3);
    EXPECT_TRUE(varo::MarqueeQueue::waiting()[0].isForceRun);
    ASSERT_EQ(varo::TopPopQueue::contentList().size(), 1u);
    EXPECT_EQ(varo::TopPopQueue::contentList()[0], i18nText("lab_king_pop_content", {{"name", "Brannoc"}}));
    EXPECT_TRUE(chat().GetWorldChat().empty());

    // A marquee line in the channel cache is announced too, not listed.
    status = varo::Global::gameStatusEnum::Home;
    // The two lines queued above must go, or one of them could be the marquee that is running
    // below.
    varo::MarqueeQueue::ResetData();
    handCache(false, {marquee(cate::Chat_Throne_Begin, "3661")});
    EXPECT_TRUE(varo::MarqueeQueue::isMarqueeRunning());
    // 3661 seconds are one hour, one minute and one second.
    EXPECT_EQ(varo::MarqueeQueue::marqueeStr(), i18nText("throne_announcement_start", {{"time", "01:01:01"}}));
    EXPECT_TRUE(chat().GetWorldChat().empty());
    status = varo::Global::gameStatusEnum::EnterLogin;
}

// Each bad input comes between a good line before and a good line after. The last check shows that
// the earlier line survived and that a reply is still taken in afterwards.
TEST_F(ChatMgrTest, BrokenInputIsLoggedAndDroppedAndTheListsStay) {
    chat().AddChat(line(Chat::COUNTRY_CHAT, 7, "Ann", "kept"), false);
    chat().AddChat(line(99, 7, "Ann", "unknown type"), false);
    EXPECT_TRUE(log.contains("unknown chat type 99"));
    // A block that does not decode, and a reply cut before its block.
    plat::CommandMessage broken;
    broken.PutCmd(uint32_t(gc::CMD_GAME_CHAT));
    broken.PutAction(uint32_t(gc::STC_USER_CHAT_PB_BACK));
    broken.WriteByte(1);
    broken.WriteByte(1);
    const char garbage[] = "\xff\xff\xff\xff\x0f";
    // The length is given as 5 because the array also holds the terminating zero of the literal,
    // which must not be sent.
    broken.WriteBinary(garbage, 5);
    varo::gModuleMgr().getObject<varo::Svrconn>("svrconn").dispatch(broken);
    plat::CommandMessage cut;
    cut.PutCmd(uint32_t(gc::CMD_GAME_CHAT));
    cut.PutAction(uint32_t(gc::STC_USER_CHAT_PB_BACK));
    // This message ends right after its action, so the handler finds no bytes at all to read.
    varo::gModuleMgr().getObject<varo::Svrconn>("svrconn").dispatch(cut);
    // A refused line changes nothing.
    handLine(line(Chat::COUNTRY_CHAT, 7, "Ann", "refused"), 0);
    EXPECT_EQ(contents(chat().GetWorldChat()), (std::vector<std::string>{"kept"}));
    handLine(line(Chat::COUNTRY_CHAT, 7, "Ann", "live"));
    EXPECT_EQ(contents(chat().GetWorldChat()), (std::vector<std::string>{"kept", "live"}));
}

// On one time line the steps fall at 0, 4, 5, 6, 7 and 7 seconds. The kingdom line at 5 goes out,
// so five full seconds are enough and the refusal at 4 did not start the pause again. The alliance
// line at 6 has its own pause. At 7 both types are refused, two seconds and one second after their
// last line.
TEST_F(ChatMgrTest, TheSendPauseIsFiveSecondsPerChatType) {
    connectTo(startofplay::demoAccount());
    varo::mgr<varo::PlayerMgr>().SetPayerid(kSelf);
    struct Step {
        double after;
        int64_t type;
        bool sent;
    } steps[] = {
        {0, Chat::COUNTRY_CHAT, true}, {4, Chat::COUNTRY_CHAT, false}, {1, Chat::COUNTRY_CHAT, true},
        {1, Chat::UNION_CHAT, true},   {1, Chat::COUNTRY_CHAT, false}, {0, Chat::UNION_CHAT, false},
    };
    size_t sent = 0, refused = 0;
    for (const auto& s : steps) {
        // Time moves on with no frame run, so the pause has to be worked out from the clock and
        // not from a timer that frames drive.
        clock.passWithoutFrames(s.after);
        EXPECT_EQ(chat().SendChatMsgWithTimeLimit(s.type, "hello"), s.sent);
        s.sent ? ++sent : ++refused;
    }
    // The lines reach the server over the connection, which needs frames to run, so the test steps
    // until as many have arrived as were reported sent.
    ASSERT_TRUE(stepUntil([&] { return receivedFor(gc::CMD_GAME_CHAT, gc::CTS_USER_CHAT_PB).size() == sent; }));
    const auto cooling = std::count_if(feedback.windows.begin(), feedback.windows.end(),
                                       [](const auto& w) { return w.name == ChatMgr::kCoolingWindow.name; });
    // Each refusal opens one cooling window, three in all, and the lines that went out open none.
    EXPECT_EQ(size_t(cooling), refused);
    EXPECT_EQ(feedback.windows.back().args.value("title", ""), i18nText("chat_cooling_title"));
}

}  // namespace
}  // namespace chat_test
