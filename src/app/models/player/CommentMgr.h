#pragma once
// The comment walls and the comment black list. A wall is loaded whole,
// page after page, and the screens are told once at its end; the server's
// pushes count the new comments of the own wall; the black list is the set
// of players whose chat lines and comments the player hides, replaced by
// every black-list answer.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/command/comment/CommentCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"

namespace varo {

class CommentMgr : public Manager, public WithModuleEvent {
public:
    using Wall = CommentCmd::Comment;
    static constexpr int64_t DEFAULT_START = 0;
    static constexpr int64_t DEFAULT_SIZE = 20;

    // ---- named events (addEventListener) ----
    // A new comment on the own wall.
    struct NewComment {
        static constexpr std::string_view name = ViewEventEnum::event_new_comment;
    };
    // The comments on `PlayerID`'s wall came in.
    struct CommentListRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_comment_list;
        int64_t PlayerID = 0;
    };
    // `playerID` left the blacklist.
    struct BlacklistRemove {
        static constexpr std::string_view name = ViewEventEnum::event_blacklist_remove;
        int64_t playerID = 0;
    };

    explicit CommentMgr(const plat::Record& properties);

    // Empties the walls, their loads, the black list and the counts.
    void Refresh() override;

    // Loads the own wall from `start` in pages of `size`.
    void LoadComments(int64_t start = DEFAULT_START, int64_t size = DEFAULT_SIZE);
    // Loads any wall (the own one included) from `start` in pages of `size`.
    void RequestOtherComments(int64_t playerID, int64_t start = DEFAULT_START, int64_t size = DEFAULT_SIZE);
    // The stored wall, or none before it was loaded. Reading the own wall
    // (the default) resets the new-comment count and says so.
    const Wall* GetComments(std::optional<int64_t> playerID = std::nullopt);
    void Comment(int64_t playerID, const std::string& content);
    void DelComment(int64_t messageID);
    int64_t getNewComment() const { return newComment; }

    void ReqBlackList();
    void AddBlackList(int64_t playerID);
    // The caller has started the waiting indicator; the answer stops it.
    void RemoveBlockList(int64_t playerID);
    bool CheckInBlackList(int64_t playerID) const { return blacklist_.count(playerID) > 0; }
    // The ids of the set, in ascending order.
    std::vector<int64_t> getBlackList() const { return {blacklist_.begin(), blacklist_.end()}; }
    // Module event: the set was replaced by an answer (the list, an
    // addition or a removal), so that a screen opened before it follows.
    struct BlackListChanged {};

private:
    // What is under way for one wall. Answers carry no request tag but come
    // in the order of the requests, so the answers still owed to a load that
    // a newer one replaced are counted and dropped when they come.
    struct Load {
        int64_t start = 0;
        int64_t size = DEFAULT_SIZE;
        int outstanding = 0;  // requests of this wall not yet answered
        int superseded = 0;   // of those, the ones of replaced loads
        bool self = false;    // asked with the own-wall request
    };

    int64_t ownID() const;
    void startLoad(int64_t owner, int64_t start, int64_t size, bool self);
    void sendPage(int64_t owner);
    void onPage(int64_t owner, const Wall& page);
    // True when the answer belongs to the load under way (and counts it).
    bool takeAnswer(int64_t owner);
    void setBlackList(const std::vector<int64_t>& ids);
    bool failed(int64_t err) const;

    std::map<int64_t, Wall> commentList_;
    std::map<int64_t, Load> loads_;
    std::set<int64_t> blacklist_;
    int64_t newComment = 0;
    int64_t removePlayerID = 0;
};

}  // namespace varo
