#pragma once
// Kingdom, alliance and private chat: every line that reached the client in
// this run, kept per channel in send-time order and bounded; the player's
// sends; the caches at the start of play; the three channel lists with the
// blacklist applied; the unread personal count across runs; announcements
// handed to the marquee and the top notice.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/ScreenName.h"
#include "app/command/chat/ChatCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/chat/ChatChannel.h"
#include "app/models/chat/ChatRecord.h"
#include "platform/core/Subscription.h"

namespace varo {

// Held by the registry's shared_ptr, so that a completion held elsewhere
// (a translation) reaches it through plat::weakly.
class ChatMgr : public Manager, public WithModuleEvent {
public:
    // ---- module event (addModuleEventListener) ----
    // A line was added (`op` ADD): a live line that is shown, with the line
    // in `msg`; once after the channel cache, `msg` empty and `chatType` the
    // kingdom's, so that the preview redraws.
    struct ChatChanged {
        std::string op;
        int64_t chatType = 0;
        ChatLinePtr msg;
    };

    // ---- view events of the chat screen (gViewEvent) ----
    // The chat screen changed tabs and stopped playback: bubbles drop their
    // voice animation.
    struct ChatTabNotice {
        static constexpr std::string_view name = ViewEventEnum::event_chat_tab_notice;
    };
    // A red pack was robbed (the red-pack manager's answer): the chat screen
    // opens the result window while it is open.
    struct RobRedPackDataRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_get_rob_redPack_data_refresh;
        int64_t playerID = 0;
        int64_t iconID = 0;
        std::string nameStr;
        int64_t money = 0;
        std::string content;
        bool isLuck = false;
        int64_t redPackID = 0;
    };

    static constexpr size_t kChannelCap = 10000;
    // A line's texts are cut to this many bytes each (with a log line); a
    // channel holds at most kChannelBytes of them, its oldest lines going.
    static constexpr size_t kLineBytes = 4096;
    static constexpr size_t kChannelBytes = 4 * 1024 * 1024;
    static constexpr int64_t kSendPauseSeconds = 5;
    static constexpr const char* kReadSecondKey = "lastPersonChatTimestamp";
    static constexpr DeclaredScreen kCoolingWindow = VARO_SCREEN("SimpleTipWindow");

    // ---- named events (addEventListener) ----
    // The unread count of personal chat lines changed or was counted again.
    struct PersonalCountRecord {
        static constexpr std::string_view name = ViewEventEnum::event_personal_count_record;
    };
    // A voice line came in (`playerID`: its sender).
    struct ChatRecordingBack {
        static constexpr std::string_view name = ViewEventEnum::event_chat_recording_back;
        int64_t playerID = 0;
    };
    // A chat line's translation arrived (`identify`: the line's key; `msg` the
    // record that asked, compared by identity).
    struct ChatTranslateRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_chat_message_translate_refresh;
        int64_t identify = 0;
        const void* msg = nullptr;
        bool failed = false;  // no translation came: the line stays as it was
    };

    explicit ChatMgr(const plat::Record& properties);

    void Refresh() override;
    void clearData() override;

    // ---- sending ----
    // Sends unless this chat type sent through here in the last 5 s (then
    // the cooling tip, nothing sent); true when sent.
    bool SendChatMsgWithTimeLimit(int64_t chatType, const std::string& content,
                                  std::optional<int64_t> receiver = std::nullopt, int64_t messageId = 0);
    void SendChatMsg(int64_t chatType, const std::string& content, std::optional<int64_t> receiver = std::nullopt,
                     int64_t messageId = 0);
    // The channel cache, then the personal cache.
    void GetChatCache();
    void ShieldSomebody(int64_t shieldID, const std::string& name);
    void GetShieldList();
    void RelivevShield(int64_t playerID);

    // ---- lists (oldest first; the entries are the manager's records) ----
    // Kingdom and system lines, the game notices inserted.
    std::vector<ChatLinePtr> GetWorldChat() const;
    // The own alliance's lines; empty without an alliance.
    std::vector<ChatLinePtr> GetAllianceChat() const;
    std::vector<ChatLinePtr> GetPersonalChat() const;

    // The newest line of a channel that its list would show, and the shown
    // line before it, found from the newest end (the preview asks on every
    // line, so this never walks the whole channel).
    struct Newest {
        ChatLinePtr line, previous;
    };
    Newest newestWorldChat() const;
    Newest newestAllianceChat() const;

    // Lines of the chat screen's height H in design pixels:
    // floor((H - 105 - 115 - 61) / 160 + 0.5) - 2.
    static int visibleLines(double height);
    // The notices stand together before the last V + 1 lines, or first (in
    // reverse order) when the list is not longer than V.
    static void insertNotices(std::vector<ChatLinePtr>& lines, const std::vector<ChatLinePtr>& notices, int visible);

    // ---- unread personal lines ----
    void clearUnReadPersonCount();
    int64_t getPersonChatUnreadCount() const { return personalChatUnreadCount_; }

    void setchanel(int64_t chanel) { chanel_ = chanel; }
    std::optional<int64_t> getChanel() const { return chanel_; }
    const std::vector<ChatCmd::Shielded>& shieldList() const { return shieldList_; }

    // ---- translation ----
    // Asks for the line's translation into the interface language; the
    // answer replaces the content of the record and of the list's line with
    // the same identify. A failure shows a tip; the original stays.
    void requestTranslate(const ChatLinePtr& msg);

    // ---- adding ----
    // Adds one line (isListData: from a cache: no count, no event).
    void AddChat(const ChatCmd::ChatData& data, bool isListData);

    // The reply handlers.
    void SendChatMsgRsp(const ChatCmd::LineReply& reply);
    void GetChatCacheRsp(const ChatCmd::CacheReply& reply);
    void GetPersonalChatRsp(const ChatCmd::CacheReply& reply);

    // The channels' bound (tests, the bench).
    void setChannelCap(size_t cap);
    size_t storedLines() const;
    // The bytes the channels count against kChannelBytes, all three.
    size_t storedBytes() const;

private:
    ChatChannel* channelOf(int64_t chatType);
    bool blacklisted(int64_t playerID) const;
    std::optional<int64_t> ownAllianceID() const;
    int64_t ownPlayerID() const;
    void recountUnread();
    static int64_t nowSeconds();

    ChatChannel kingdom_{kChannelCap, kChannelBytes}, alliance_{kChannelCap, kChannelBytes},
        personal_{kChannelCap, kChannelBytes};
    std::vector<ChatCmd::Shielded> shieldList_;
    int64_t personalChatUnreadCount_ = 0;
    std::map<int64_t, int64_t> chatTimeLimit;
    std::optional<int64_t> chanel_;
    // Never wound back, so identify stays unique for the whole run.
    int64_t idCount = 0;
    plat::Subscription rows_;
};

}  // namespace varo
