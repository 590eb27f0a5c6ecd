#pragma once
// The alliance membership command module: every membership request travels
// on one command with one message type; the action and the fields sent come
// from one table of named operations. The module keeps no state: it stamps
// the command and action on the caller's request record, which the caller
// keeps to pair the reply with it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command/cmdbase.h"
#include "platform/core/Record.h"

namespace varo::AllianceBaseCmd {

// One alliance as the server reports it.
struct AllianceRow {
    int64_t aid = 0;
    std::string name;
    std::string sign;       // the tag
    int64_t topUrl = 0;     // badge 2000..2044
    int64_t bottomUrl = 0;  // flag 1000..1014
    int64_t language = 0;
    int64_t presidentID = 0;
    int64_t power = 0;
    int64_t kills = 0;
    int64_t headCount = 0;
    std::string introduction;
    int64_t isAutoJoin = 0;  // 1 open recruitment
    int64_t allianceFund = 0;
    int64_t giftlevel = 0;
    int64_t giftExp = 0;
    int64_t technologyLv = 0;
};

// One player's membership; the entries of applicant, invitation and
// blacklists carry `pid` alone.
struct PlayerRow {
    int64_t pid = 0;
    int64_t aid = 0;
    int64_t post = 0;  // rank 2508..2512
    std::string loginTime;
    int64_t allianceLoyalty = 0;
    int64_t medalOfHonor = 0;
    int64_t fortressCoin = 0;
};

// The membership operations, one per row of the table below; a name that
// is not one does not compile. The log lines name them by their table text.
enum class Op {
    GetAllianceInfo,
    GetAllianceInfoByAID,
    GetAllianceInfoByAName,
    GetAllianceInfoByASign,
    GetPlayerInfo,
    GetMemberList,
    GetApplyList,
    GetInviteList,
    GetBlackList,
    CreateAlliance,
    Dismiss,
    EditNameAndSign,
    EditIntroduction,
    SetAutoJoin,
    Demise,
    AppointVice,
    AppointElite,
    AppointMember,
    RemoveMember,
    Quit,
    InvitePlayer,
    CancelInvitePlayer,
    AgreeInvite,
    RejectInvite,
    ApplyAlliance,
    CancelApplyAlliance,
    AgreeApply,
    RejectApply,
    AddToBlackList,
    RemoveFromBlackList,
    GetPlayerInviteList,
    GetPlayerApplyList,
    GetAllianceBlockList,
    SetAllianceLanguage,
};
// The operation's name as the log shows it.
std::string_view nameOf(Op op);

// A request: the operation and the fields the caller filled; only those of
// the operation's row are sent. `cmd` and `action` are stamped by the send.
struct Request {
    Op operation = Op::GetAllianceInfo;
    std::optional<int64_t> cid, pid, aid, topUrl, bottomUrl, language, isAutoJoin;
    std::optional<std::string> name, sign, introduction;
    int cmd = 0;
    int action = 0;
};

// A reply on the membership command (also the badge change's answer).
// The whole body of a membership reply, as one message type carries every
// one of them (the alliance badge's reply reads it too).
struct Reply {
    int action = 0;  // the reply's own action
    int cmd = 0;
    int requestAction = 0;  // the action of the request it answers
    // The operation it answers (the shared blacklist action: GetBlackList);
    // nothing for an action of no row.
    std::optional<Op> operation;
    int64_t result = 0;
    int64_t aid = 0;
    int64_t topUrl = 0, bottomUrl = 0;
    std::optional<AllianceRow> allianceInfo;
    std::optional<PlayerRow> playerInfo;
    std::vector<PlayerRow> memberlist, applylist, invitelist, blacklist;
    std::vector<AllianceRow> playerapplylist, playerinvitelist;
};

// The operations' groups: each has a reply type and a handler of its own.
enum class Group {
    Information,   // an alliance's or a player's record
    Lists,         // the member, applicant, invitation and blacklists
    Founding,      // create, dismiss, the name, introduction, recruitment, language
    Ranks,         // hand over, appoint, remove, quit
    Invitations,   // invite, cancel, the player's answer to one
    Applications,  // apply, cancel, the officers' answer to one
    Blacklist,     // add, remove
};
Group groupOf(Op op);

// What every reply says of itself: the request it answers and the result.
struct ReplyHead {
    int action = 0;
    int cmd = 0;
    int requestAction = 0;
    std::optional<Op> operation;
    int64_t result = 0;
};
// Group Information.
struct InformationReply : ReplyHead {
    int64_t aid = 0;
    std::optional<AllianceRow> allianceInfo;
    std::optional<PlayerRow> playerInfo;
    std::vector<PlayerRow> memberlist;
};
// Group Lists.
struct ListsReply : ReplyHead {
    int64_t aid = 0;
    std::vector<PlayerRow> memberlist, applylist, invitelist, blacklist;
    std::vector<AllianceRow> playerapplylist, playerinvitelist;
};
// The groups that change the membership: the alliance as it stands after,
// and the player's own applications and invitations.
struct ChangeReply : ReplyHead {
    Group group = Group::Founding;
    std::optional<AllianceRow> allianceInfo;
    std::vector<AllianceRow> playerapplylist, playerinvitelist;
};

// The alliance notice push.
struct Notify {
    int64_t id = 0;
    int64_t cid = 0;  // the player who joined
    int64_t pid = 0;  // the player removed or gone
};

// One row of the operation table.
struct Operation {
    Op op;
    std::string_view name;
    int action = 0;
    std::vector<std::string_view> data;  // the fields sent, in order
};
const std::vector<Operation>& AllianceBasePBCmd();
// Null only for a value outside the enumeration.
const Operation* operation(Op op);

// The message an operation's request sends: exactly the row's fields that
// `arg` holds. Nothing for a value outside the enumeration.
std::optional<plat::Record> messageOf(const Request& arg);

// Sends the request, stamps `cmd` and `action` on it and returns it. A value
// outside the enumeration is the caller's error: logged, nothing sent.
Request& sendAllianceBasePB(Request& arg);

void registerallpbfiles();

std::optional<Reply> readAllianceBasePB(plat::CommandMessage& message);
std::optional<Notify> readAllianceNotifyPB(plat::CommandMessage& message);

std::optional<InformationReply> readInformation(plat::CommandMessage& message);
std::optional<ListsReply> readLists(plat::CommandMessage& message);
std::optional<ChangeReply> readChange(plat::CommandMessage& message);

// Whether a sent request is the one a reply answers (same command, the
// reply's action less one).
bool answers(const ReplyHead& reply, const Request& request);

// The reply actions of the membership command by their group's reply type,
// with the read functions.
struct ReplyRows {
    std::vector<CmdReply<InformationReply>> information;
    std::vector<CmdReply<ListsReply>> lists;
    std::vector<CmdReply<ChangeReply>> changes;
};
const ReplyRows& replies();
extern const CmdReply<Notify> AllianceNotify;

}  // namespace varo::AllianceBaseCmd
