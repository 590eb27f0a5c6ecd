/*
 * Turns the state of the game's managers into the plain counts, flags and chat lines that the
 * bottom bar shows. The queries read the managers anew at each call and keep no copy here. The
 * alliance badge takes two steps, allianceTerms gathering the figures and allianceBadgeCount
 * adding up those that apply. Callers reach the feeds through bottomBarFeeds(), whose single
 * instance can be replaced.
 */
#include "app/kit/main/BottomBarFeeds.h"

#include "app/ModuleMgr.h"
#include "app/constant/whole/Chat.h"
#include "app/constant/whole/Mail.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/CommentMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "platform/core/Log.h"

namespace varo {

// Declarations count outside an alliance too, welfare only inside one. For a member without the
// right to answer, 2 help requests, 1 declaration, 3 known invitations, 4 applications, 2
// unclaimed rewards and a ready full welfare give 2 + 1 + 3 + 2 + 1 = 9.
int64_t allianceBadgeCount(const AllianceBadgeTerms& t) {
    int64_t count = t.helpRequests + t.declared + t.beDeclared;
    if (t.invitesKnown) count += t.invites;
    if (t.answersApplications) count += t.applications;
    if (t.inAlliance) count += t.welfareUnclaimed + (t.fullWelfareReady ? 1 : 0);
    return count;
}

int64_t BottomBarFeeds::unreadMails() const { return mgr<MailMgr>().unreadCount(WholeDefine::MailType::ALL_MAIL); }

namespace {
// Rewards whose threshold is reached and that are not claimed yet.
int64_t unclaimed(const std::vector<AllianceExtMgr::WelfareReward>& rows, int64_t reached) {
    // With thresholds 5, 10 and 20, the first one claimed and 12 reached, only the second counts,
    // so the result is 1.
    int64_t n = 0;
    for (const auto& r : rows) n += !r.isGet && r.index <= reached;
    return n;
}
}  // namespace

AllianceBadgeTerms BottomBarFeeds::allianceTerms() const {
    auto& registry = gModuleMgr();
    auto& base = registry.mgr<AllianceBaseMgr>();
    auto& ext = registry.mgr<AllianceExtMgr>();
    AllianceBadgeTerms terms;
    terms.inAlliance = inAlliance();
    terms.helpRequests = terms.inAlliance ? static_cast<int64_t>(ext.AllianceHelpList().size()) : 0;
    terms.declared = static_cast<int64_t>(ext.declareList().size());
    terms.beDeclared = static_cast<int64_t>(ext.beDeclareList().size());
    // A null list means the invitations are not known, which stays distinct from a known list of
    // none.
    if (const auto* invites = base.cachedInviteList()) {
        terms.invitesKnown = true;
        terms.invites = static_cast<int64_t>(invites->size());
    }
    // The applications are filled in whether or not the player may answer them;
    // answersApplications below decides if they count.
    if (const auto* own = base.cachedAlliance(base.GetAllianceID()); own && own->applylist)
        terms.applications = static_cast<int64_t>(own->applylist->size());
    terms.answersApplications = terms.inAlliance && base.CheckPositionAuthority(AllianceLogic::Operation::ApproveApply);
    terms.welfareUnclaimed = unclaimed(ext.getLoginRewadList(), ext.GetmenberCount()) +
                             unclaimed(ext.getAllianceActivityRewadList(), ext.getAlliancePayPoint()) +
                             unclaimed(ext.getAllianceloyalRewardList(), ext.getAllianceloyalPoint());
    // Only the value 0 means ready. This is read outside an alliance as well, where
    // allianceBadgeCount leaves it out.
    terms.fullWelfareReady = ext.getAllianceFullReaward() == 0;
    return terms;
}

int64_t BottomBarFeeds::allianceGifts() const {
    auto& registry = gModuleMgr();
    return static_cast<int64_t>(registry.mgr<AllianceExtMgr>().GetAllianceGiftList().size());
}
int64_t BottomBarFeeds::boxesWaiting() const { return mgr<ChestsMgr>().getBoxSize(); }
void BottomBarFeeds::requestChestsData() { mgr<ChestsMgr>().ReqChestsData(); }
namespace {
// Filled by position, so the values must keep the order of ChatLine's fields; two swapped integers
// would still compile.
ChatLine chatLineOf(const ChatRecord& r) {
    return {r.chatType, r.playerID, r.name, r.content, r.identify, r.messageId, r.vipLevel, r.vipActivation, r.isSys};
}
std::optional<ChatLine> chatLineOf(const ChatLinePtr& r) {
    if (!r) return std::nullopt;
    return chatLineOf(*r);
}
std::vector<ChatLine> chatLinesOf(const std::vector<ChatLinePtr>& lines) {
    std::vector<ChatLine> out;
    out.reserve(lines.size());
    for (const auto& l : lines) out.push_back(chatLineOf(*l));
    return out;
}
}  // namespace

std::vector<ChatLine> BottomBarFeeds::worldChat() const { return chatLinesOf(mgr<ChatMgr>().GetWorldChat()); }
std::vector<ChatLine> BottomBarFeeds::allianceChat() const { return chatLinesOf(mgr<ChatMgr>().GetAllianceChat()); }
// Judged by the newest lines, so a feed that overrides newestChat changes this answer too.
bool BottomBarFeeds::chatListEmpty() const { return !newestChat(true).line && !newestChat(false).line; }

NewestChat BottomBarFeeds::newestChat(bool kingdom) const {
    auto& chat = mgr<ChatMgr>();
    const auto newest = kingdom ? chat.newestWorldChat() : chat.newestAllianceChat();
    return {chatLineOf(newest.line), chatLineOf(newest.previous)};
}

// Walks back from the newest line and stops at the second one shown. For the kingdom, with an
// ordinary line A, then B from a blacklisted player, then a system line C, line is C and previous
// is A. In the alliance channel the blacklist holds for system lines too.
NewestChat newestIn(const std::vector<ChatLine>& lines, bool kingdom, const BottomBarFeeds& feeds) {
    NewestChat out;
    // The index is tested before it is lowered, so the unsigned count ends cleanly at 0 and an
    // empty list is never entered.
    for (size_t i = lines.size(); i-- > 0;) {
        const ChatLine& line = lines[i];
        const bool system = line.chatType == WholeDefine::ChatType::SYSTEM_MESSAGE_CHAT;
        const bool shown =
            kingdom ? (system || !feeds.isBlacklisted(line.playerID)) : !feeds.isBlacklisted(line.playerID);
        if (!shown) continue;
        if (!out.line) {
            out.line = line;
            continue;
        }
        out.previous = line;
        break;
    }
    return out;
}

bool BottomBarFeeds::inAlliance() const {
    auto& registry = gModuleMgr();
    return registry.mgr<AllianceBaseMgr>().GetAllianceID() != 0;
}

bool BottomBarFeeds::isBlacklisted(int64_t playerID) const {
    auto& registry = gModuleMgr();
    return registry.mgr<CommentMgr>().CheckInBlackList(playerID);
}

// One switch for every holder-back: the limit challenge's window sets the
// model's own.
int64_t BottomBarFeeds::todoTipMinutes() const { return gModuleMgr().mgr<ToDoMgr>().tipTime; }
bool BottomBarFeeds::todoTipTag() const { return gModuleMgr().mgr<ToDoMgr>().tipTag; }
void BottomBarFeeds::setTodoTipTag(bool on) { gModuleMgr().mgr<ToDoMgr>().tipTag = on; }
void BottomBarFeeds::refreshToDoList() { gModuleMgr().mgr<ToDoMgr>().refreshToDoList(); }
void BottomBarFeeds::popTodoLayer() { gModuleMgr().mgr<ToDoMgr>().popTodoLayer(); }

namespace {
// Built at the first call, so it does not depend on the order in which other static objects are
// set up.
std::unique_ptr<BottomBarFeeds>& installedBarFeeds() {
    static std::unique_ptr<BottomBarFeeds> feeds = std::make_unique<BottomBarFeeds>();
    return feeds;
}
}  // namespace

BottomBarFeeds& bottomBarFeeds() { return *installedBarFeeds(); }

// Null brings the standing feeds back. The replaced feeds are destroyed, so a reference taken
// earlier from bottomBarFeeds() must not be used afterwards.
void setBottomBarFeeds(std::unique_ptr<BottomBarFeeds> feeds) {
    installedBarFeeds() = feeds ? std::move(feeds) : std::make_unique<BottomBarFeeds>();
}

}  // namespace varo
