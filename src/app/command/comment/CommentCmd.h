#pragma once
// The comment command module: the comment walls (the own one and any
// player's, in pages), posting and deleting a comment, the new-comment
// push, and the comment black list. Every body is the message-board message.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/cmdbase.h"

namespace varo::CommentCmd {

// One comment of a wall.
struct Message {
    int64_t messageID = 0;
    int64_t playerID = 0;  // the author
    std::string playerName;
    std::string content;
    int64_t interval = 0;  // age in seconds
};

// A decoded reply: which fields count depends on the reply (wall pages carry
// `messageList`, black-list replies `Blacklist`).
struct Comment {
    int64_t err = 0;
    int64_t playerID = 0;  // the wall's owner in wall pages and post answers
    std::vector<Message> messageList;
    std::vector<int64_t> Blacklist;
};

// The new-comment push has no body.
struct NewComment {};

// Registers the descriptor files of the key "Comment".
void registerallpbfiles();

void sendLoadSelfComments(int64_t begin, int64_t size);
void sendRequestOtherComments(int64_t playerID, int64_t begin, int64_t size);
void sendComment(int64_t playerID, const std::string& content);
void sendDelComment(int64_t messageID);
void sendGetBlackList();
void sendAddBlockList(int64_t playerID);
void sendRemoveBlockList(int64_t playerID);

std::optional<Comment> readComment(plat::CommandMessage& message);
std::optional<NewComment> readNewComment(plat::CommandMessage& message);

extern const CmdReply<Comment> LoadCommentsBack;
extern const CmdReply<Comment> OtherCommentsBack;
extern const CmdReply<Comment> CommentBack;
extern const CmdReply<NewComment> NewCommentPush;
extern const CmdReply<Comment> DelCommentBack;
extern const CmdReply<Comment> BlackListBack;
extern const CmdReply<Comment> AddBlackListBack;
extern const CmdReply<Comment> RemoveBlackListBack;

}  // namespace varo::CommentCmd
