#pragma once
// What the bottom bar reads of the mail, alliance, chest, chat and to-do
// models, behind one seam. The standing feeds read the managers; where a
// model keeps nothing yet (no to-do list), they answer empty; the chat lines
// come from the chat manager. Tests and later features install their own.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace varo {

struct ChatLine {
    int64_t chatType = 0;  // WholeDefine::ChatType
    int64_t playerID = 0;
    std::string name;
    std::string content;
    int64_t identify = 0;  // the chat manager's key of the line (0: none)
    int64_t messageId = 0;
    int64_t vipLevel = 0;
    int64_t vipActivation = 0;
    bool isSys = false;
    bool operator==(const ChatLine&) const = default;
};

// The newest line a channel shows and the shown line before it.
struct NewestChat {
    std::optional<ChatLine> line, previous;
};

// The terms of the alliance button's badge.
struct AllianceBadgeTerms {
    int64_t helpRequests = 0;
    int64_t declared = 0, beDeclared = 0;
    // The invitations to the player, when known; unknown ones (just asked
    // for) count 0.
    bool invitesKnown = false;
    int64_t invites = 0;
    int64_t applications = 0;
    // The player's post lets them answer applications (vice-president or
    // president): only then do the applications count.
    bool answersApplications = false;
    bool inAlliance = false;
    // The welfare entries not yet claimed (login, activity, loyalty).
    int64_t welfareUnclaimed = 0;
    bool fullWelfareReady = false;
};

// The alliance badge's count from its terms.
int64_t allianceBadgeCount(const AllianceBadgeTerms& terms);

class BottomBarFeeds {
public:
    virtual ~BottomBarFeeds() = default;
    // Unread mails of every type.
    virtual int64_t unreadMails() const;
    virtual AllianceBadgeTerms allianceTerms() const;
    // Alliance gifts not yet claimed.
    virtual int64_t allianceGifts() const;
    // Chests waiting for the player.
    virtual int64_t boxesWaiting() const;
    virtual void requestChestsData();
    // The kingdom and system lines, and the own alliance's, oldest first.
    virtual std::vector<ChatLine> worldChat() const;
    virtual std::vector<ChatLine> allianceChat() const;
    virtual bool chatListEmpty() const;
    // The newest line of the kingdom (system lines whoever sent them, others
    // past the blacklist) or of the own alliance (past the blacklist).
    virtual NewestChat newestChat(bool kingdom) const;
    virtual bool inAlliance() const;
    virtual bool isBlacklisted(int64_t playerID) const;
    // The to-do prompt: its period in minutes, its switch (off while a
    // purchase window is open), the list and the prompt itself.
    virtual int64_t todoTipMinutes() const;
    virtual bool todoTipTag() const;
    virtual void setTodoTipTag(bool on);
    virtual void refreshToDoList();
    virtual void popTodoLayer();
};

// The newest line of `lines` (oldest first) by the same rule, for feeds
// that hold their lines as lists.
NewestChat newestIn(const std::vector<ChatLine>& lines, bool kingdom, const BottomBarFeeds& feeds);

// The installed feeds (the standing ones until another is installed).
BottomBarFeeds& bottomBarFeeds();
void setBottomBarFeeds(std::unique_ptr<BottomBarFeeds> feeds);

}  // namespace varo
