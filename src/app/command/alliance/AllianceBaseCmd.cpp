/*
 * Drives the alliance requests from one table, whose rows give an operation its action number and
 * the request fields it sends. A request passes through messageOf, which copies just those fields,
 * and sendAllianceBasePB then stamps the request with the command and action used. A reply's
 * action is its request's plus one, and readAllianceBasePB reverses that to find the operation.
 * Three narrower readers reshape the full reply for information, lists and changes, and replies()
 * pairs each reply action with one of them. The table and the reply rows are built on first use
 * and never change afterwards.
 */
#include "app/command/alliance/AllianceBaseCmd.h"

#include "platform/core/Record.h"

#include <algorithm>

#include "app/ModuleCatalogue.h"
#include "app/command/CmdPB.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"
#include "platform/core/Log.h"
#include "platform/net/CommandMessage.h"

namespace varo::AllianceBaseCmd {

namespace {

using plat::field;
namespace gc = globalcmd;

constexpr const char* kBasePB = "tutorial.AllianceBasePB";
constexpr const char* kNotifyPB = "tutorial.NotifyPB";

AllianceRow allianceOf(const plat::Record& r) {
    AllianceRow a;
    a.aid = wholeField(r, "aid");
    a.name = plat::textField(r, "name");
    a.sign = plat::textField(r, "sign");
    a.topUrl = wholeField(r, "topUrl");
    a.bottomUrl = wholeField(r, "bottomUrl");
    a.language = wholeField(r, "language");
    a.presidentID = wholeField(r, "presidentID");
    a.power = wholeField(r, "power");
    a.kills = wholeField(r, "kills");
    a.headCount = wholeField(r, "headCount");
    a.introduction = plat::textField(r, "introduction");
    a.isAutoJoin = wholeField(r, "isAutoJoin");
    a.allianceFund = wholeField(r, "allianceFund");
    a.giftlevel = wholeField(r, "giftlevel");
    a.giftExp = wholeField(r, "giftExp");
    a.technologyLv = wholeField(r, "technologyLv");
    return a;
}

// Filled by position in the order of PlayerRow's members; most values are whole numbers, so a
// swapped pair would compile and put data in the wrong member.
PlayerRow playerOf(const plat::Record& r) {
    return {wholeField(r, "pid"),
            wholeField(r, "aid"),
            wholeField(r, "post"),
            plat::textField(r, "loginTime"),
            wholeField(r, "allianceLoyalty"),
            wholeField(r, "medalOfHonor"),
            wholeField(r, "fortressCoin")};
}

std::vector<PlayerRow> playersOf(const plat::Record& r, const char* key) {
    std::vector<PlayerRow> out;
    for (const auto& row : listField(r, key)) out.push_back(playerOf(row));
    return out;
}

std::vector<AllianceRow> alliancesOf(const plat::Record& r, const char* key) {
    std::vector<AllianceRow> out;
    for (const auto& row : listField(r, key)) out.push_back(allianceOf(row));
    return out;
}

// An unset optional leaves its key out of the record altogether, which keeps "not given" distinct
// from a zero or an empty text.
template <class T>
void put(plat::Record& out, std::string_view key, const std::optional<T>& value) {
    if (value) out[std::string(key)] = *value;
}

// Maps a field name from the operation table to the matching member of the request. A name without
// a branch here is skipped silently, so a new field name in the table also needs its own branch.
void copyField(const Request& arg, std::string_view f, plat::Record& out) {
    if (f == "cid")
        put(out, f, arg.cid);
    else if (f == "pid")
        put(out, f, arg.pid);
    else if (f == "aid")
        put(out, f, arg.aid);
    else if (f == "name")
        put(out, f, arg.name);
    else if (f == "sign")
        put(out, f, arg.sign);
    else if (f == "topUrl")
        put(out, f, arg.topUrl);
    else if (f == "bottomUrl")
        put(out, f, arg.bottomUrl);
    else if (f == "language")
        put(out, f, arg.language);
    else if (f == "introduction")
        put(out, f, arg.introduction);
    else if (f == "isAutoJoin")
        put(out, f, arg.isAutoJoin);
}

}  // namespace

// The one place that defines an operation: its name for the log, its request action and the
// request fields it sends. SetAutoJoin, for example, sends `cid` and `isAutoJoin` and nothing
// else, even if the caller also set `name`. GetPlayerInviteList and GetPlayerApplyList send `pid`
// without `cid`. Row order matters where two rows share an action, as GetBlackList and
// GetAllianceBlockList do, because lookups by action stop at the first.
const std::vector<Operation>& AllianceBasePBCmd() {
    static const std::vector<Operation> table = {
        {Op::GetAllianceInfo, "GetAllianceInfo", gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_PID, {"cid"}},
        {Op::GetAllianceInfoByAID, "GetAllianceInfoByAID", gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_AID, {"cid", "aid"}},
        {Op::GetAllianceInfoByAName,
         "GetAllianceInfoByAName",
         gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_ANAME,
         {"cid", "name"}},
        {Op::GetAllianceInfoByASign,
         "GetAllianceInfoByASign",
         gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_ASIGN,
         {"cid", "sign"}},
        {Op::GetPlayerInfo, "GetPlayerInfo", gc::CTS_ALLIANCE_GET_PLAYERINFO, {"cid", "pid"}},
        {Op::GetMemberList, "GetMemberList", gc::CTS_ALLIANCE_GET_MEMBERLIST, {"cid"}},
        {Op::GetApplyList, "GetApplyList", gc::CTS_ALLIANCE_GET_APPLYLIST, {"cid"}},
        {Op::GetInviteList, "GetInviteList", gc::CTS_ALLIANCE_GET_INVITELIST, {"cid"}},
        {Op::GetBlackList, "GetBlackList", gc::CTS_ALLIANCE_GET_BLACKLIST, {"cid"}},
        {Op::CreateAlliance,
         "CreateAlliance",
         gc::CTS_ALLIANCE_CREATE,
         {"cid", "name", "sign", "topUrl", "bottomUrl", "language"}},
        {Op::Dismiss, "Dismiss", gc::CTS_ALLIANCE_DISMISS, {"cid"}},
        {Op::EditNameAndSign, "EditNameAndSign", gc::CTS_ALLIANCE_EDIT_NAME_AND_SIGN, {"cid", "name", "sign"}},
        {Op::EditIntroduction, "EditIntroduction", gc::CTS_ALLIANCE_EDIT_INTRODUCTION, {"cid", "introduction"}},
        {Op::SetAutoJoin, "SetAutoJoin", gc::CTS_ALLIANCE_SET_AUTO_JOIN, {"cid", "isAutoJoin"}},
        {Op::Demise, "Demise", gc::CTS_ALLIANCE_DEMISE, {"cid", "pid"}},
        {Op::AppointVice, "AppointVice", gc::CTS_ALLIANCE_APPOINT_VICEPRESIDENT, {"cid", "pid"}},
        {Op::AppointElite, "AppointElite", gc::CTS_ALLIANCE_APPOINT_ELITE, {"cid", "pid"}},
        {Op::AppointMember, "AppointMember", gc::CTS_ALLIANCE_APPOINT_MEMBER, {"cid", "pid"}},
        {Op::RemoveMember, "RemoveMember", gc::CTS_ALLIANCE_REMOVE_MEMBER, {"cid", "pid"}},
        {Op::Quit, "Quit", gc::CTS_ALLIANCE_QUIT, {"cid"}},
        {Op::InvitePlayer, "InvitePlayer", gc::CTS_ALLIANCE_INVITE_PLAYER, {"cid", "pid"}},
        {Op::CancelInvitePlayer, "CancelInvitePlayer", gc::CTS_ALLIANCE_CANCEL_INVITE, {"cid", "pid"}},
        {Op::AgreeInvite, "AgreeInvite", gc::CTS_ALLIANCE_AGREE_INVITATION, {"cid", "aid"}},
        {Op::RejectInvite, "RejectInvite", gc::CTS_ALLIANCE_REJECT_INVITATION, {"cid", "aid"}},
        {Op::ApplyAlliance, "ApplyAlliance", gc::CTS_ALLIANCE_APPLY, {"cid", "aid"}},
        {Op::CancelApplyAlliance, "CancelApplyAlliance", gc::CTS_ALLIANCE_CANCEL_APPLY, {"cid", "aid"}},
        {Op::AgreeApply, "AgreeApply", gc::CTS_ALLIANCE_AGREE_APPLICATION, {"cid", "pid"}},
        {Op::RejectApply, "RejectApply", gc::CTS_ALLIANCE_REJECT_APPLICATION, {"cid", "pid"}},
        {Op::AddToBlackList, "AddToBlackList", gc::CTS_ALLIANCE_ADD_TO_BLACKLIST, {"cid", "pid"}},
        {Op::RemoveFromBlackList, "RemoveFromBlackList", gc::CTS_ALLIANCE_REMOVE_FROM_BLACKLIST, {"cid", "pid"}},
        {Op::GetPlayerInviteList, "GetPlayerInviteList", gc::CTS_ALLIANCE_GET_PLAYER_INVITELIST, {"pid"}},
        {Op::GetPlayerApplyList, "GetPlayerApplyList", gc::CTS_ALLIANCE_GET_PLAYER_APPLYLIST, {"pid"}},
        {Op::GetAllianceBlockList, "GetAllianceBlockList", gc::CTS_ALLIANCE_GET_BLACKLIST, {"cid", "aid"}},
        {Op::SetAllianceLanguage, "SetAllianceLanguage", gc::CTS_SET_ALLIANCE_LANGUAGE, {"language", "cid"}},
    };
    return table;
}

// The pointer leads into the static table, so it stays valid after the call and must not be freed.
// It is null for an operation without a row.
const Operation* operation(Op op) {
    for (const auto& row : AllianceBasePBCmd())
        if (row.op == op) return &row;
    return nullptr;
}

std::string_view nameOf(Op op) {
    const Operation* row = operation(op);
    return row ? row->name : std::string_view("(no operation)");
}

// Gives nothing only when the operation has no row. Fields the row names but the caller left unset
// are simply missing from the record, without an error.
std::optional<plat::Record> messageOf(const Request& arg) {
    const Operation* op = operation(arg.operation);
    if (!op) return std::nullopt;
    plat::Record out = plat::Record::object();
    for (std::string_view f : op->data) copyField(arg, f, out);
    return out;
}

// Returns the same object it was given. The caller must keep that request if it wants to match the
// reply later, since `cmd` and `action` are written into it here.
Request& sendAllianceBasePB(Request& arg) {
    const Operation* op = operation(arg.operation);
    auto message = messageOf(arg);
    // With no row in the table, both the operation and the message are missing. The request then
    // goes back unsent, with `cmd` and `action` as the caller left them.
    if (!op || !message) {
        plat::logErrorf("AllianceBaseCmd: the operation {} is not in the table; nothing is sent",
                        static_cast<int>(arg.operation));
        return arg;
    }
    // The record holds names, tags and texts of players: only a debug build's log shows it.
    plat::logDebugf("AllianceBaseCmd:sendAllianceBasePB {} {}", nameOf(arg.operation), message->dump());
    CmdPB::sendpbtable(gc::CMD_GAME_ALLIANCE, op->action, *message, kBasePB);
    // These two values are what answers() compares with an incoming reply, so a request that skips
    // this step cannot be matched by them.
    arg.cmd = gc::CMD_GAME_ALLIANCE;
    arg.action = op->action;
    return arg;
}

void registerallpbfiles() { CmdPB::registerpbformodule("AllianceBase"); }

std::optional<Reply> readAllianceBasePB(plat::CommandMessage& message) {
    // Assigned only inside the callback, so it stays empty when readbody does not run the
    // callback. The callback captures `message` because the command and action come from the
    // message itself, not from the decoded body.
    std::optional<Reply> out;
    CmdPB::readbody(kBasePB, message, [&](const plat::Record& b) {
        Reply r;
        r.action = static_cast<int>(message.Action());
        r.cmd = static_cast<int>(message.Cmd());
        // The inverse of the plus one in replies(): a reply on action 21 belongs to request 20.
        // Both places must change together.
        r.requestAction = r.action - 1;
        // Takes the first row with this action, so a reply to GetAllianceBlockList is reported as
        // GetBlackList. When no row matches, `operation` stays unset.
        for (const auto& op : AllianceBasePBCmd())
            if (op.action == r.requestAction) {
                r.operation = op.op;
                break;
            }
        r.result = wholeField(b, "result");
        r.aid = wholeField(b, "aid");
        r.topUrl = wholeField(b, "topUrl");
        r.bottomUrl = wholeField(b, "bottomUrl");
        // The two single records are set only when the body holds an object under the key, so a
        // caller can tell a missing record from one full of zeros. The lists below have no such
        // distinction and just come out empty.
        if (b.contains("allianceInfo") && b["allianceInfo"].is_object()) r.allianceInfo = allianceOf(b["allianceInfo"]);
        if (b.contains("playerInfo") && b["playerInfo"].is_object()) r.playerInfo = playerOf(b["playerInfo"]);
        r.memberlist = playersOf(b, "memberlist");
        r.applylist = playersOf(b, "applylist");
        r.invitelist = playersOf(b, "invitelist");
        r.blacklist = playersOf(b, "blacklist");
        r.playerapplylist = alliancesOf(b, "playerapplylist");
        r.playerinvitelist = alliancesOf(b, "playerinvitelist");
        out = std::move(r);
    });
    return out;
}

std::optional<Notify> readAllianceNotifyPB(plat::CommandMessage& message) {
    return CmdPB::readbody(
        kNotifyPB, message, +[](const plat::Record& b) {
            return Notify{wholeField(b, "id"), wholeField(b, "cid"), wholeField(b, "pid")};
        });
}

// Sorts operations by the kind of reply they get. replies() uses it to choose the reader, and
// readChange to label its result, so moving an operation to another group can also change the
// struct its reply arrives in.
Group groupOf(Op op) {
    switch (op) {
        case Op::GetAllianceInfo:
        case Op::GetAllianceInfoByAID:
        case Op::GetAllianceInfoByAName:
        case Op::GetAllianceInfoByASign:
        case Op::GetPlayerInfo:
            return Group::Information;
        case Op::GetMemberList:
        case Op::GetApplyList:
        case Op::GetInviteList:
        case Op::GetBlackList:
        case Op::GetPlayerInviteList:
        case Op::GetPlayerApplyList:
        case Op::GetAllianceBlockList:
            return Group::Lists;
        case Op::CreateAlliance:
        case Op::Dismiss:
        case Op::EditNameAndSign:
        case Op::EditIntroduction:
        case Op::SetAutoJoin:
        case Op::SetAllianceLanguage:
            return Group::Founding;
        case Op::Demise:
        case Op::AppointVice:
        case Op::AppointElite:
        case Op::AppointMember:
        case Op::RemoveMember:
        case Op::Quit:
            return Group::Ranks;
        case Op::InvitePlayer:
        case Op::CancelInvitePlayer:
        case Op::AgreeInvite:
        case Op::RejectInvite:
            return Group::Invitations;
        case Op::ApplyAlliance:
        case Op::CancelApplyAlliance:
        case Op::AgreeApply:
        case Op::RejectApply:
            return Group::Applications;
        case Op::AddToBlackList:
        case Op::RemoveFromBlackList:
            return Group::Blacklist;
    }
    // Reached only by a value that none of the cases lists; it is then treated as a change, like
    // the rest of Founding.
    return Group::Founding;
}

namespace {
// Copies the fields common to the three narrower replies, so that each reader can assign them to
// its ReplyHead base in one step.
ReplyHead headOf(const Reply& r) { return ReplyHead{r.action, r.cmd, r.requestAction, r.operation, r.result}; }
}  // namespace

// Decodes the whole reply and moves out the parts an information request needs. The moves are fine
// because the full reply is a local that ends with this call.
std::optional<InformationReply> readInformation(plat::CommandMessage& message) {
    auto r = readAllianceBasePB(message);
    if (!r) return std::nullopt;
    InformationReply out;
    static_cast<ReplyHead&>(out) = headOf(*r);
    out.aid = r->aid;
    out.allianceInfo = std::move(r->allianceInfo);
    out.playerInfo = std::move(r->playerInfo);
    out.memberlist = std::move(r->memberlist);
    return out;
}

std::optional<ListsReply> readLists(plat::CommandMessage& message) {
    auto r = readAllianceBasePB(message);
    if (!r) return std::nullopt;
    ListsReply out;
    static_cast<ReplyHead&>(out) = headOf(*r);
    out.aid = r->aid;
    out.memberlist = std::move(r->memberlist);
    out.applylist = std::move(r->applylist);
    out.invitelist = std::move(r->invitelist);
    out.blacklist = std::move(r->blacklist);
    out.playerapplylist = std::move(r->playerapplylist);
    out.playerinvitelist = std::move(r->playerinvitelist);
    return out;
}

// Serves the five groups that are neither information nor lists. `group` is set only when the
// operation was recognised; otherwise it keeps the default from ChangeReply.
std::optional<ChangeReply> readChange(plat::CommandMessage& message) {
    auto r = readAllianceBasePB(message);
    if (!r) return std::nullopt;
    ChangeReply out;
    static_cast<ReplyHead&>(out) = headOf(*r);
    if (r->operation) out.group = groupOf(*r->operation);
    out.allianceInfo = std::move(r->allianceInfo);
    out.playerapplylist = std::move(r->playerapplylist);
    out.playerinvitelist = std::move(r->playerinvitelist);
    return out;
}

// Matches by command and action only. Two pending requests with the same action, such as the same
// query for two players, both match one reply.
bool answers(const ReplyHead& reply, const Request& request) {
    return request.cmd == reply.cmd && request.action == reply.requestAction;
}

// Derives the reply rows from the operation table, so a new operation gets its reply row without
// an edit here. The lambda runs once, on the first call, and later calls return the same rows.
const ReplyRows& replies() {
    static const ReplyRows rows = [] {
        ReplyRows out;
        std::vector<int> seen;
        for (const auto& op : AllianceBasePBCmd()) {
            const int reply = op.action + 1;  // the reply action is the request's plus one
            // Two operations can share an action, as the two blacklist queries do. Without this
            // check their common reply action would be listed twice; the first row decides the
            // group.
            if (std::find(seen.begin(), seen.end(), reply) != seen.end()) continue;
            seen.push_back(reply);
            switch (groupOf(op.op)) {
                case Group::Information:
                    out.information.push_back({gc::CMD_GAME_ALLIANCE, reply, readInformation});
                    break;
                case Group::Lists:
                    out.lists.push_back({gc::CMD_GAME_ALLIANCE, reply, readLists});
                    break;
                // Founding, Ranks, Invitations, Applications and Blacklist all end up here and are
                // told apart later by the `group` of the ChangeReply.
                default:
                    out.changes.push_back({gc::CMD_GAME_ALLIANCE, reply, readChange});
            }
        }
        return out;
    }();
    return rows;
}

// The notice has its own action and message type, so it stands outside the table and the rows of
// replies().
constinit const CmdReply<Notify> AllianceNotify{gc::CMD_GAME_ALLIANCE, gc::STC_ALLIANCE_NOTIFY, readAllianceNotifyPB};

namespace {
const ModuleRegistration VARO_UNIQUE_NAME(registration){"app.command.AllianceBaseCmd"};
}  // namespace

}  // namespace varo::AllianceBaseCmd
