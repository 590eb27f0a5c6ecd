/*
 * Turns server replies into stored walls, a new-comment count and a black list, and screen calls
 * into requests. Both ways of loading a wall meet in startLoad, which keeps the progress per owner
 * in loads_; sendPage asks for one page, and onPage files the answer and asks again until a page's
 * length differs from the asked size. Posting and deleting change nothing here at once: a
 * successful reply starts a fresh load.
 */
#include "app/models/player/CommentMgr.h"

#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/functionCommon/Text.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"

namespace varo {

CommentMgr::CommentMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    namespace cc = CommentCmd;
    Refresh();
    own(addReplyRows({
        replyRow(cc::LoadCommentsBack, [this](const Wall& r) { onPage(ownID(), r); }),
        replyRow(cc::OtherCommentsBack, [this](const Wall& r) { onPage(r.playerID, r); }),
        replyRow(cc::CommentBack,
                 [this](const Wall& r) {
                     if (!failed(r.err)) RequestOtherComments(r.playerID);
                 }),
        replyRow(cc::NewCommentPush,
                 [this](const cc::NewComment&) {
                     ++newComment;
                     dispatchEvent(NewComment{});
                     LoadComments();
                 }),
        replyRow(cc::DelCommentBack,
                 [this](const Wall& r) {
                     if (!failed(r.err)) LoadComments();
                 }),
        // The list answer always replaces the set, whatever its code.
        replyRow(cc::BlackListBack, [this](const Wall& r) { setBlackList(r.Blacklist); }),
        replyRow(cc::AddBlackListBack,
                 [this](const Wall& r) {
                     if (!failed(r.err)) setBlackList(r.Blacklist);
                 }),
        replyRow(cc::RemoveBlackListBack,
                 [this](const Wall& r) {
                     // The waiting ends before the code is checked, so that a refused removal does
                     // not leave the indicator running.
                     Feedback::stopWaiting();
                     if (failed(r.err)) return;
                     setBlackList(r.Blacklist);
                     dispatchEvent(BlacklistRemove{removePlayerID});
                 }),
    }));
    CommentCmd::registerallpbfiles();
}

void CommentMgr::Refresh() {
    commentList_.clear();
    loads_.clear();
    blacklist_.clear();
    newComment = 0;
    removePlayerID = 0;
}

int64_t CommentMgr::ownID() const {
    auto& registry = gModuleMgr();
    return registry.mgr<PlayerMgr>().GetPlayerid();
}

bool CommentMgr::failed(int64_t err) const {
    if (err == 0) return false;
    ErrHandle::Handle(static_cast<int>(err));
    return true;
}

// ---- walls ----

void CommentMgr::LoadComments(int64_t start, int64_t size) { startLoad(ownID(), start, size, true); }

void CommentMgr::RequestOtherComments(int64_t playerID, int64_t start, int64_t size) {
    startLoad(playerID, start, size, false);
}

// A second load of the same wall does not cancel the first but outdates it. With one request out,
// superseded becomes 1 and sendPage raises outstanding to 2; the first answer is dropped and
// brings them to 0 and 1, and the next answer belongs to the new load.
void CommentMgr::startLoad(int64_t owner, int64_t start, int64_t size, bool self) {
    Load& load = loads_[owner];
    load.superseded = load.outstanding;
    load.start = start;
    // A size of 0 must not get through: an empty page would then count as a full one, and onPage
    // would ask for pages without end.
    load.size = size > 0 ? size : DEFAULT_SIZE;
    load.self = self;
    sendPage(owner);
}

// The next page goes with the request the load began with.
void CommentMgr::sendPage(int64_t owner) {
    Load& load = loads_[owner];
    ++load.outstanding;
    if (load.self)
        CommentCmd::sendLoadSelfComments(load.start, load.size);
    else
        CommentCmd::sendRequestOtherComments(owner, load.start, load.size);
}

// Must run once for each page answer, failed ones too, because answers are matched by number and
// order alone; a missed count would credit a later answer to the wrong load.
bool CommentMgr::takeAnswer(int64_t owner) {
    auto it = loads_.find(owner);
    if (it == loads_.end() || it->second.outstanding == 0) {
        plat::logWarnf("CommentMgr: a page of the wall of {} that nobody asked for; dropped", owner);
        return false;
    }
    Load& load = it->second;
    --load.outstanding;
    if (load.superseded > 0) {
        --load.superseded;
        plat::logInfof("CommentMgr: a page of a replaced load of the wall of {}; dropped", owner);
        return false;
    }
    return true;
}

void CommentMgr::onPage(int64_t owner, const Wall& reply) {
    if (!takeAnswer(owner)) return;
    // A failure ends the load without a CommentListRefresh; the pages stored before it stay.
    if (failed(reply.err)) return;
    Load& load = loads_[owner];
    Wall page = reply;
    page.playerID = owner;
    for (auto& m : page.messageList) {
        m.content = functionCommon::filterEmoji(m.content);
        m.playerName = functionCommon::filterEmoji(m.playerName);
    }
    const size_t count = page.messageList.size();
    if (load.start == 0 || !commentList_.count(owner)) {
        commentList_[owner] = std::move(page);
    } else {
        auto& list = commentList_[owner].messageList;
        list.insert(list.end(), std::make_move_iterator(page.messageList.begin()),
                    std::make_move_iterator(page.messageList.end()));
    }
    // With size 20, a wall of 45 comes as 20, 20 and 5 and ends there; a wall of 40 needs a third,
    // empty page to show its end. Until then GetComments returns the part stored so far.
    if (static_cast<int64_t>(count) == load.size) {
        load.start += load.size;
        sendPage(owner);
        return;
    }
    dispatchEvent(CommentListRefresh{owner});
}

const CommentMgr::Wall* CommentMgr::GetComments(std::optional<int64_t> playerID) {
    const int64_t owner = playerID.value_or(ownID());
    // Each read of the own wall raises NewComment, even with the count at 0, so a listener of that
    // event should take the number from getNewComment and not call this again.
    if (owner == ownID()) {
        newComment = 0;
        dispatchEvent(NewComment{});
    }
    auto it = commentList_.find(owner);
    // The pointer leads into commentList_: later pages change the wall behind it, and Refresh ends
    // it.
    return it == commentList_.end() ? nullptr : &it->second;
}

void CommentMgr::Comment(int64_t playerID, const std::string& content) { CommentCmd::sendComment(playerID, content); }

void CommentMgr::DelComment(int64_t messageID) { CommentCmd::sendDelComment(messageID); }

// ---- black list ----

void CommentMgr::ReqBlackList() { CommentCmd::sendGetBlackList(); }

void CommentMgr::AddBlackList(int64_t playerID) { CommentCmd::sendAddBlockList(playerID); }

void CommentMgr::RemoveBlockList(int64_t playerID) {
    removePlayerID = playerID;
    CommentCmd::sendRemoveBlockList(playerID);
}

void CommentMgr::setBlackList(const std::vector<int64_t>& ids) {
    blacklist_ = {ids.begin(), ids.end()};
    dispatchModuleEvent(BlackListChanged{});
}

namespace {
const ManagerRegistration<CommentMgr> VARO_UNIQUE_NAME(registration){"CommentMgr"};

// The main scene's schedule asks for the black list.
const bool VARO_UNIQUE_NAME(firstRequests) = [] {
    functionCommon::setFirstRequestHook("CommentMgr:ReqBlackList", [] { mgr<CommentMgr>().ReqBlackList(); });
    return true;
}();
}  // namespace

}  // namespace varo
