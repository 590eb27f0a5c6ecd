/*
 * Takes chat lines from server replies, normalises them in AddChat, and either announces them or
 * stores them in the kingdom, alliance or personal channel. Lists are built on demand from the
 * channels, with the black list and alliance filters applied at reading time, so stored lines can
 * be hidden and shown again without a reload. Live lines raise an event each, cached batches raise
 * one at the end, and the unread personal count is kept against a read second saved in the
 * settings. Sending adds nothing to the channels: a line appears when the reply brings it.
 * Translations come back later and are matched by the line's identify number.
 */
#include "app/models/chat/ChatMgr.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/constant/global.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Chat.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Throne.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/buff/VipLogic.h"
#include "app/models/chat/ChatContent.h"
#include "app/models/chat/MarqueeQueue.h"
#include "app/models/chat/SystemLines.h"
#include "app/models/chat/TopPopQueue.h"
#include "app/models/chat/translate/Translation.h"
#include "app/models/player/CommentMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Text.h"
#include "app/util/functionCommon/Time.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/store/Settings.h"

namespace varo {

namespace {

namespace Chat = WholeDefine::ChatType;
namespace cate = WholeDefine::ChatCate;

using functionCommon::cutText;

// A line's texts within their bound: a server line of a megabyte would be
// kept, laid out and measured whole by every list and preview.
void boundLine(ChatCmd::ChatData& line) {
    // Sums the bytes removed from all five texts, so one warning covers the line. Only the sum is
    // logged, not which text was too long.
    size_t cut = 0;
    for (std::string* text : {&line.content, &line.name, &line.allianceName, &line.receiverName, &line.sendTime})
        cut += cutText(*text, ChatMgr::kLineBytes);
    if (cut > 0)
        plat::logWarnf("ChatMgr: a line of player {} was cut by {} bytes to {} bytes a text", line.playerID, cut,
                       ChatMgr::kLineBytes);
}

bool knownChatType(int64_t type) {
    return type == Chat::COUNTRY_CHAT || type == Chat::UNION_CHAT || type == Chat::PERSONAL_CHAT ||
           type == Chat::SYSTEM_MESSAGE_CHAT || type == Chat::MARQUEE_CHAT;
}

// Six groups of digits separated by anything else: only such a text orders
// a line by its send time.
bool sixGroups(std::string_view text) {
    // Counts the starts of digit runs: "2024-01-02 03:04:05" has six, a bare date three and a
    // plain count of seconds one. AddChat uses the arrival time for a text that fails this test.
    int groups = 0;
    bool inDigits = false;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        if (digit && !inDigits) ++groups;
        inDigits = digit;
    }
    return groups == 6;
}

// The player id is part of the key, so accounts used on one device keep separate read marks.
std::string readSecondKey(int64_t playerID) { return ChatMgr::kReadSecondKey + std::to_string(playerID); }

// Builds a record for GetWorldChat to mix into its list. It does not pass through AddChat, so it
// gets no identify number or send time there and is not held by a channel.
ChatLinePtr noticeRecord(const ActivityMgr::ChatNoticeLine& n) {
    auto r = std::make_shared<ChatRecord>();
    r->chatType = n.chatType;
    r->playerID = n.playerID;
    r->name = n.name;
    r->content = n.content;
    r->original = n.original;
    r->messageId = n.messageId;
    r->iconID = n.iconID;
    r->throneID = n.throneID;
    r->vipActivation = n.vipActivation;
    r->vipLevel = n.vipLevel;
    r->allianceID = n.allianceID;
    r->alliancePost = n.alliancePost;
    r->isSys = n.isSys;
    r->isTranslate = n.isTranslate;
    r->table_content = n.table_content;
    return r;
}

// Shows a line outside the chat lists: as a top notice when announcementOf says so, else as a
// marquee run once. Outside the Home status the marquee goes to waittingInMainView instead of
// being started here.
void announce(const ChatRecord& line) {
    const auto a = systemlines::announcementOf(line);
    if (a.topNotice) {
        TopPopQueue::addTopPop(a.text);
        return;
    }
    MarqueeQueue::Request request;
    request.contentStr = a.text;
    request.delayTime = 3;
    request.times = 1;
    request.isForceRun = true;
    if (global().gameStatus == Global::gameStatusEnum::Home)
        MarqueeQueue::runMarqueeMiniView(request);
    else
        MarqueeQueue::waittingInMainView(request);
}

}  // namespace

ChatMgr::ChatMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    namespace cc = ChatCmd;
    using cc::CacheReply;
    using cc::ShieldReply;
    rows_ = addReplyRows({
        replyRow(cc::ChatLineBack, [this](const cc::LineReply& r) { SendChatMsgRsp(r); }),
        replyRow(cc::ChatCacheBack, [this](const CacheReply& r) { GetChatCacheRsp(r); }),
        replyRow(cc::PersonalCacheBack, [this](const CacheReply& r) { GetPersonalChatRsp(r); }),
        replyRow(cc::ShieldOneBack,
                 [this](const ShieldReply& r) {
                     if (r.result == 1) shieldList_.insert(shieldList_.end(), r.shieldList.begin(), r.shieldList.end());
                 }),
        replyRow(cc::ShieldListBack,
                 [this](const ShieldReply& r) {
                     // The full list replaces what is held, whereas the reply to a single shield
                     // above is appended.
                     if (r.result == 1) shieldList_ = r.shieldList;
                 }),
        replyRow(cc::RelieveShieldBack,
                 [this](const ShieldReply& r) {
                     // The emptiness test must come before front(). Just the first entry of the
                     // reply is read, and an id that is not held changes nothing.
                     if (r.result != 1 || r.shieldList.empty()) return;
                     const auto id = r.shieldList.front().playerID;
                     auto it = std::find_if(shieldList_.begin(), shieldList_.end(),
                                            [id](const cc::Shielded& s) { return s.playerID == id; });
                     if (it != shieldList_.end()) shieldList_.erase(it);
                 }),
    });
    Refresh();
    ChatCmd::registerallpbfiles();
}

// A new game start keeps the listeners: the main scene is not rebuilt at a
// re-login, and its preview must go on hearing the lines.
void ChatMgr::Refresh() { clearData(); }

// Leaves idCount alone, so identify numbers go on rising after a re-login and a late translation
// cannot match a newer line that reused a number. The read second in the settings also stays, and
// emptying chatTimeLimit lets the next message go at once.
void ChatMgr::clearData() {
    kingdom_.clear();
    alliance_.clear();
    personal_.clear();
    shieldList_.clear();
    personalChatUnreadCount_ = 0;
    chatTimeLimit.clear();
    TopPopQueue::resetData();
}

int64_t ChatMgr::nowSeconds() { return int64_t(std::floor(plat::FrameLoop::shared().wallTime())); }

int64_t ChatMgr::ownPlayerID() const { return mgr<PlayerMgr>().GetPlayerid(); }

bool ChatMgr::blacklisted(int64_t playerID) const { return mgr<CommentMgr>().CheckInBlackList(playerID); }

std::optional<int64_t> ChatMgr::ownAllianceID() const {
    // The cached own row only: a list call must not send a request.
    auto& alliances = mgr<AllianceBaseMgr>();
    const int64_t aid = alliances.GetAllianceID();
    if (aid == 0) return std::nullopt;
    return aid;
}

// System lines share the kingdom channel, so they count towards its bounds and are listed with
// world chat. A marquee line has no channel and gives null.
ChatChannel* ChatMgr::channelOf(int64_t chatType) {
    switch (chatType) {
        case Chat::COUNTRY_CHAT:
        case Chat::SYSTEM_MESSAGE_CHAT:
            return &kingdom_;
        case Chat::UNION_CHAT:
            return &alliance_;
        case Chat::PERSONAL_CHAT:
            return &personal_;
        default:
            return nullptr;
    }
}

// ---- sending ----

bool ChatMgr::SendChatMsgWithTimeLimit(int64_t chatType, const std::string& content, std::optional<int64_t> receiver,
                                       int64_t messageId) {
    // The pause is held per chat type, so a world message does not delay an alliance one. A
    // refused try leaves the stored second as it was, so repeated tries do not lengthen the wait.
    // Calling SendChatMsg directly neither tests nor updates it.
    const int64_t now = nowSeconds();
    auto it = chatTimeLimit.find(chatType);
    if (it == chatTimeLimit.end() || now - it->second >= kSendPauseSeconds) {
        chatTimeLimit[chatType] = now;
        SendChatMsg(chatType, content, receiver, messageId);
        return true;
    }
    Feedback::openWindow(
        kCoolingWindow, {{"title", i18nText("chat_cooling_title")}, {"content", i18nText("chat_cooling_content")}}, 99);
    return false;
}

void ChatMgr::SendChatMsg(int64_t chatType, const std::string& content, std::optional<int64_t> receiver,
                          int64_t messageId) {
    // Fills the message from data already at hand. Without the own player's record the name is
    // left unset, and without a cached alliance row the alliance id and name are left unset, while
    // the post is still filled in for a member.
    auto& player = mgr<PlayerMgr>();
    ChatCmd::Outgoing out;
    out.chatType = chatType;
    out.receiver = receiver;
    if (auto own = mgr<OtherMgr>().GetPlayerDataNotRequest()) out.name = own->playerName;
    out.content = content;
    out.vipLevel = player.GetGoodsCount(objectCateID::VIP_LV);
    out.messageId = messageId;
    out.vipActivation = VipLogic::IsVipActive();
    auto& alliances = mgr<AllianceBaseMgr>();
    if (alliances.GetAllianceID() != 0)
        if (const auto* info = alliances.cachedAlliance(alliances.GetAllianceID())) {
            out.allianceID = info->row.aid;
            out.allianceName = info->row.sign;
        }
    if (alliances.GetAllianceID() != 0) out.alliancePost = alliances.GetPosition();
    out.iconID = player.GetIcon();
    out.playerID = player.GetPlayerid();
    out.isKing = mgr<BuffMgr>().isKing();
    ChatCmd::sendChatInfo(out);
}

// Two requests with separate answers: GetChatCacheRsp takes the first and GetPersonalChatRsp the
// second, which also recounts the unread lines.
void ChatMgr::GetChatCache() {
    ChatCmd::sendChatCache();
    ChatCmd::sendPersonalChatCache();
}

void ChatMgr::ShieldSomebody(int64_t shieldID, const std::string& name) { ChatCmd::sendShieldSomebody(shieldID, name); }
void ChatMgr::GetShieldList() { ChatCmd::sendShieldList(); }
void ChatMgr::RelivevShield(int64_t playerID) { ChatCmd::sendRelieveShield(playerID); }

// ---- adding ----

void ChatMgr::AddChat(const ChatCmd::ChatData& data, bool isListData) {
    if (!knownChatType(data.chatType)) {
        plat::logErrorf("ChatMgr: a line of unknown chat type {} from player {} dropped", data.chatType, data.playerID);
        return;
    }
    // The line gets its own record, since the steps below change its texts while the reply's data
    // is const.
    auto line = std::make_shared<ChatRecord>();
    static_cast<ChatCmd::ChatData&>(*line) = data;
    boundLine(*line);
    line->name = functionCommon::filterEmoji(line->name);
    line->identify = ++idCount;
    // Taken after the cut and before InitSystemChat is handed the record, so it keeps the bounded
    // text as the server sent it.
    line->original = line->content;
    if (sixGroups(line->sendTime))
        if (auto seconds = functionCommon::convertToSecondByTimeStr(line->sendTime)) line->beginTimestamp = *seconds;
    // A time that is missing or cannot be read becomes the arrival second, so the line sorts among
    // the newest instead of before all others.
    if (line->beginTimestamp == 0) line->beginTimestamp = nowSeconds();

    // A king's login is announced and not stored. The test does not look at isListData, so one
    // found in a cached batch is announced as well.
    if (line->chatType == Chat::SYSTEM_MESSAGE_CHAT && line->throneID == WholeDefine::throneDefine::kingTitleId &&
        line->messageId == cate::Chat_Throne_King_Login) {
        announce(*line);
        return;
    }
    // Stays true for world and personal lines, which skip InitSystemChat; for system and alliance
    // lines its result decides whether the line is stored.
    bool shown = true;
    if (line->chatType == Chat::SYSTEM_MESSAGE_CHAT || line->chatType == Chat::UNION_CHAT) {
        systemlines::Context context;
        context.ownPlayerID = ownPlayerID();
        if (auto own = mgr<OtherMgr>().GetPlayerDataNotRequest()) context.ownName = own->playerName;
        context.playerName = [](int64_t id) -> std::optional<std::string> {
            if (auto p = mgr<OtherMgr>().GetPlayerData(id)) return p->playerName;
            return std::nullopt;
        };
        context.arabic = functionCommon::isArabLanguageVersion();
        shown = systemlines::InitSystemChat(*line, context);
    }
    if (line->chatType == Chat::MARQUEE_CHAT) {
        announce(*line);
        return;
    }
    // Cached lines are left out here because recountUnread counts them once their batch is in;
    // counting them in both places would double them. Own lines and those of blacklisted players
    // do not count as unread.
    if (line->chatType == Chat::PERSONAL_CHAT && line->playerID != ownPlayerID() && !isListData &&
        !blacklisted(line->playerID)) {
        ++personalChatUnreadCount_;
        dispatchEvent(PersonalCountRecord{});
    }
    if (!shown) return;
    // The pointer cannot be null here: unknown types were refused at the top and marquee lines
    // have returned, and the remaining types each have a channel.
    channelOf(line->chatType)->add(line);
    if (!isListData) dispatchModuleEvent(ChatChanged{std::string(WholeDefine::OperateType::ADD), line->chatType, line});
}

void ChatMgr::SendChatMsgRsp(const ChatCmd::LineReply& reply) {
    if (reply.result != 1) return;
    AddChat(reply.line, false);
    // Sent after AddChat, so listeners run once the voice line has been processed. It is sent for
    // any player's voice line, with that player's id.
    if (reply.line.messageId == chatcontent::kVoiceMessageId) dispatchEvent(ChatRecordingBack{reply.line.playerID});
}

void ChatMgr::GetChatCacheRsp(const ChatCmd::CacheReply& reply) {
    if (reply.result != 1) return;
    for (const auto& line : reply.lines) AddChat(line, true);
    // One event stands for the whole batch, so listeners must accept a null line and reload the
    // list. It names the country type whatever types the batch held.
    dispatchModuleEvent(ChatChanged{std::string(WholeDefine::OperateType::ADD), Chat::COUNTRY_CHAT, nullptr});
}

void ChatMgr::GetPersonalChatRsp(const ChatCmd::CacheReply& reply) {
    if (reply.result == 1)
        for (const auto& line : reply.lines) AddChat(line, true);
    // Runs for a failed reply too, so the count and its event still reflect the lines already
    // held.
    recountUnread();
}

// ---- unread ----

void ChatMgr::recountUnread() {
    const int64_t self = ownPlayerID();
    // Stored as decimal text; anything else reads as never read.
    const int64_t stored =
        chatcontent::strictNumber(plat::Settings::shared().getString(readSecondKey(self))).value_or(0);
    // Strictly later than the mark: with 100 stored, lines from others at 100 and 105 give a count
    // of 1. GetPersonalChat has already left out blacklisted players.
    int64_t count = 0;
    for (const auto& line : GetPersonalChat())
        if (line->playerID != self && line->beginTimestamp > stored) ++count;
    personalChatUnreadCount_ = count;
    dispatchEvent(PersonalCountRecord{});
}

void ChatMgr::clearUnReadPersonCount() {
    personalChatUnreadCount_ = 0;
    const auto list = GetPersonalChat();
    if (!list.empty()) {
        // The list is in time order, so its last line holds the latest second, even when that line
        // is the player's own. An empty list leaves the earlier mark in place.
        plat::Settings::shared().setString(readSecondKey(ownPlayerID()), std::to_string(list.back()->beginTimestamp));
        plat::Settings::shared().flush();
    }
    dispatchEvent(PersonalCountRecord{});
}

// ---- lists ----

int ChatMgr::visibleLines(double height) { return int(std::floor((height - 105 - 115 - 61) / 160 + 0.5)) - 2; }

// Places notices just above the newest lines. With 10 lines and visible 3, the first goes to index
// 6, before the last four; the next finds 11 lines and goes to index 7, after the first, so order
// is kept. When visible is not below the length a notice goes to the front, and a later one lands
// before it.
void ChatMgr::insertNotices(std::vector<ChatLinePtr>& lines, const std::vector<ChatLinePtr>& notices, int visible) {
    for (const auto& notice : notices) {
        const auto length = int64_t(lines.size());
        if (visible < length)
            lines.insert(lines.begin() + (length - visible - 1), notice);
        else
            lines.insert(lines.begin(), notice);
    }
}

// The vector is a new copy but its pointers share the channel's records, so a translation applied
// later shows in lists taken earlier. System lines pass whatever player id they carry.
std::vector<ChatLinePtr> ChatMgr::GetWorldChat() const {
    std::vector<ChatLinePtr> out;
    out.reserve(kingdom_.size());
    // The black list is looked up once: a manager look-up per line made a
    // long channel's list cost several times its copy.
    const auto& comments = mgr<CommentMgr>();
    for (const auto& line : kingdom_.lines())
        if (line->chatType == Chat::SYSTEM_MESSAGE_CHAT || !comments.CheckInBlackList(line->playerID))
            out.push_back(line);
    std::vector<ChatLinePtr> notices;
    for (const auto& n : mgr<ActivityMgr>().getChatNotice()) notices.push_back(noticeRecord(n));
    // A window 1136 high gives floor(855 / 160 + 0.5) - 2 = 3 visible lines. The notices enter
    // this copy and not the channel, so repeated calls do not pile them up.
    insertNotices(out, notices, visibleLines(plat::Director::shared().getWinSize().height));
    return out;
}

// Lines of a former alliance may still be in the channel; comparing ids hides them after a change
// of alliance. A player without an alliance gets an empty list.
std::vector<ChatLinePtr> ChatMgr::GetAllianceChat() const {
    std::vector<ChatLinePtr> out;
    const auto aid = ownAllianceID();
    if (!aid) return out;
    const auto& comments = mgr<CommentMgr>();
    for (const auto& line : alliance_.lines())
        if (line->allianceID == *aid && !comments.CheckInBlackList(line->playerID)) out.push_back(line);
    return out;
}

std::vector<ChatLinePtr> ChatMgr::GetPersonalChat() const {
    std::vector<ChatLinePtr> out;
    const auto& comments = mgr<CommentMgr>();
    for (const auto& line : personal_.lines())
        if (!comments.CheckInBlackList(line->playerID)) out.push_back(line);
    return out;
}

namespace {
template <class Shown>
ChatMgr::Newest newestOf(const std::deque<ChatLinePtr>& lines, Shown shown) {
    // Walks back from the newest line and stops at the second shown one, so no list is copied. For
    // A, B and C with B hidden, line is C and previous is A; either stays null when too few lines
    // are shown.
    ChatMgr::Newest out;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (!shown(**it)) continue;
        if (!out.line) {
            out.line = *it;
            continue;
        }
        out.previous = *it;
        break;
    }
    return out;
}
}  // namespace

ChatMgr::Newest ChatMgr::newestWorldChat() const {
    // The same filter as GetWorldChat but without the activity notices, so a preview built on this
    // does not show them.
    return newestOf(kingdom_.lines(), [this](const ChatRecord& line) {
        return line.chatType == Chat::SYSTEM_MESSAGE_CHAT || !blacklisted(line.playerID);
    });
}

ChatMgr::Newest ChatMgr::newestAllianceChat() const {
    const auto aid = ownAllianceID();
    if (!aid) return {};
    return newestOf(alliance_.lines(), [this, aid](const ChatRecord& line) {
        return line.allianceID == *aid && !blacklisted(line.playerID);
    });
}

// Lowering the cap drops the oldest lines of each channel at once; raising it does not bring
// dropped lines back. The byte bound is unchanged.
void ChatMgr::setChannelCap(size_t cap) {
    kingdom_.setCap(cap);
    alliance_.setCap(cap);
    personal_.setCap(cap);
}

// Counts what the channels hold, including lines the lists hide.
size_t ChatMgr::storedLines() const { return kingdom_.size() + alliance_.size() + personal_.size(); }

size_t ChatMgr::storedBytes() const { return kingdom_.bytes() + alliance_.bytes() + personal_.bytes(); }

// ---- translation ----

void ChatMgr::requestTranslate(const ChatLinePtr& msg) {
    if (!msg) return;
    // Held weakly so that a pending request does not keep a dropped line alive; the copied
    // identify number still names the line in the answer when the record has gone.
    std::weak_ptr<ChatRecord> weak = msg;
    const int64_t identify = msg->identify;
    translate::request(
        msg->content, plat::weakly(this, [weak, identify](ChatMgr& self, const std::optional<std::string>& translated) {
            auto record = weak.lock();
            if (!translated) {
                // The tip is shown; the original stays, and the bubble may ask again.
                self.dispatchEvent(ChatTranslateRefresh{identify, record.get(), true});
                return;
            }
            std::string text = *translated;
            cutText(text, kLineBytes);
            auto apply = [&](ChatRecord& r) {
                // The content must be saved before it is overwritten, or the source text would be
                // lost.
                r.original = r.content;
                r.content = text;
                r.isTranslate = true;
            };
            if (record) apply(*record);
            // Covers a channel line with the same number that is a different object from the
            // requested record. The test against record matters: applying twice to one line would
            // store the translation as its original.
            for (auto* channel : {&self.kingdom_, &self.alliance_, &self.personal_}) {
                for (const auto& line : channel->lines())
                    if (line->identify == identify && line != record) {
                        apply(*line);
                        break;
                    }
            }
            // The record is null when the line has been dropped meanwhile, so listeners have to
            // rely on the identify number.
            self.dispatchEvent(ChatTranslateRefresh{identify, record.get()});
        }));
}

namespace {
const ManagerRegistration<ChatMgr> VARO_UNIQUE_NAME(registration){"ChatMgr"};

// The main scene's schedule asks for the chat caches.
const bool VARO_UNIQUE_NAME(firstRequests) = [] {
    // Set while statics are initialised; the manager itself is looked up only when the hook runs.
    // The constant exists just to make this call happen at load.
    functionCommon::setFirstRequestHook("ChatMgr:GetChatCache", [] { mgr<ChatMgr>().GetChatCache(); });
    return true;
}();
}  // namespace

}  // namespace varo
