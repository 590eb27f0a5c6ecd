/*
 * Turns comment requests into records and replies into one typed Comment, with kBoardPB as the
 * body type in both directions. Requests that carry fields go through send(), and replies with a
 * body go through readComment and commentOf. Because seven replies share that one result type, a
 * handler knows which answer it holds only from the CmdReply it was registered for. Those seven
 * are also handed to decodeAhead during static initialisation.
 */
#include "app/command/comment/CommentCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::CommentCmd {

namespace {

using plat::field;
namespace gc = globalcmd;

constexpr const char* kBoardPB = "tutorial.AllianceMessageBoardPB";

Comment commentOf(const plat::Record& b) {
    Comment out;
    out.err = wholeField(b, "err");
    out.playerID = wholeField(b, "playerID");
    // The values fill Message by position. messageID and playerID have the same type, so swapping
    // them or reordering the struct would still compile.
    for (const auto& m : listField(b, "messageList"))
        out.messageList.push_back({wholeField(m, "messageID"), wholeField(m, "playerID"),
                                   plat::textField(m, "playerName"), plat::textField(m, "content"),
                                   wholeField(m, "interval")});
    // An entry that is not a whole number is dropped, not stored as 0: 7, "x", 9 gives {7, 9}.
    for (const auto& id : listField(b, "Blacklist"))
        if (id.is_number_integer()) out.Blacklist.push_back(id.get<int64_t>());
    return out;
}

void send(int action, const plat::Record& body) { CmdPB::sendpbtable(gc::CMD_COMMENTS_MODULE, action, body, kBoardPB); }

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("Comment"); }

void sendLoadSelfComments(int64_t begin, int64_t size) {
    send(gc::CTS_LOAD_COMMENTS, {{"begin", begin}, {"size", size}});
}

void sendRequestOtherComments(int64_t playerID, int64_t begin, int64_t size) {
    send(gc::CTS_REQUEST_OTHER_COMMENTS, {{"playerID", playerID}, {"begin", begin}, {"size", size}});
}

void sendComment(int64_t playerID, const std::string& content) {
    send(gc::CTS_COMMENT, {{"playerID", playerID}, {"content", content}});
}

void sendDelComment(int64_t messageID) {
    // The id travels inside a one-entry list of messages, so id 42 goes out as messageList
    // [{messageID: 42}].
    send(gc::CTS_DEL_COMMENT, {{"messageList", plat::Record::array({{{"messageID", messageID}}})}});
}

void sendGetBlackList() {
    CmdPB::sendcmdcallback(gc::CMD_COMMENTS_MODULE, gc::CTS_REQUEST_COMMENTS_BLACKLIST, nullptr);
}

void sendAddBlockList(int64_t playerID) { send(gc::CTS_ADD_COMMENTS_BLACKLIST, {{"playerID", playerID}}); }

// Adding names the player in playerID, but removing names them in a list: player 7 goes out as
// Blacklist [7].
void sendRemoveBlockList(int64_t playerID) {
    send(gc::CTS_REMOVE_COMMENTS_BLACKLIST, {{"Blacklist", plat::Record::array({playerID})}});
}

// A reply that reports an error still gives a Comment, so callers check err as well as the
// optional.
std::optional<Comment> readComment(plat::CommandMessage& message) {
    return CmdPB::readbody(kBoardPB, message, commentOf);
}

// Returns a value without touching the message, since an empty optional would count as a failed
// decode.
std::optional<NewComment> readNewComment(plat::CommandMessage&) { return NewComment{}; }

// constinit guarantees that these rows are filled before dynamic initialisation starts, so
// decodedAhead below can read them.
constinit const CmdReply<Comment> LoadCommentsBack{gc::CMD_COMMENTS_MODULE, gc::STC_LOAD_COMMENTS_BACK, readComment};
constinit const CmdReply<Comment> OtherCommentsBack{gc::CMD_COMMENTS_MODULE, gc::STC_REQUEST_OTHER_COMMENTS_BACK,
                                                    readComment};
constinit const CmdReply<Comment> CommentBack{gc::CMD_COMMENTS_MODULE, gc::STC_COMMENT_BACK, readComment};
constinit const CmdReply<NewComment> NewCommentPush{gc::CMD_COMMENTS_MODULE, gc::STC_NOTIFY_NEW_COMMENT,
                                                    readNewComment};
constinit const CmdReply<Comment> DelCommentBack{gc::CMD_COMMENTS_MODULE, gc::STC_DEL_COMMENT_BACK, readComment};
constinit const CmdReply<Comment> BlackListBack{gc::CMD_COMMENTS_MODULE, gc::STC_REQUEST_COMMENTS_BLACKLIST_BACK,
                                                readComment};
constinit const CmdReply<Comment> AddBlackListBack{gc::CMD_COMMENTS_MODULE, gc::STC_ADD_COMMENTS_BLACKLIST_BACK,
                                                   readComment};
constinit const CmdReply<Comment> RemoveBlackListBack{gc::CMD_COMMENTS_MODULE, gc::STC_REMOVE_COMMENTS_BLACKLIST_BACK,
                                                      readComment};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead =
    CmdPB::decodeAhead({CmdPB::aheadBody(LoadCommentsBack, kBoardPB), CmdPB::aheadBody(OtherCommentsBack, kBoardPB),
                        CmdPB::aheadBody(CommentBack, kBoardPB), CmdPB::aheadBody(DelCommentBack, kBoardPB),
                        CmdPB::aheadBody(BlackListBack, kBoardPB), CmdPB::aheadBody(AddBlackListBack, kBoardPB),
                        CmdPB::aheadBody(RemoveBlackListBack, kBoardPB)});
}  // namespace

}  // namespace varo::CommentCmd
