/*
 * Holds the client's cache of alliances, players and the own membership, and carries out the
 * alliance operations. A getter answers from the cache or sends a request and returns the "needs
 * server response" code; an operation checks rank and membership locally, then sends. Sent
 * requests wait in requests_ until takeRequest pairs them with a reply, because the handlers need
 * the asked player or value and treat an unpaired reply as failed. Handlers store the result, send
 * follow-up requests and dispatch events. Notices from the server come without a request and
 * mostly trigger reloads.
 */
#include "app/models/alliance/AllianceBaseMgr.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/AllianceLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCate.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Text.h"
#include "platform/core/Log.h"

namespace varo {

namespace {
using R = AllianceBaseMgr::result;
// Passed to ReqTaskList after an accepted invitation and after a successful application.
constexpr int64_t kAllianceTask = 2612;

// The code for "sent, wait for the reply". The operations return it on success, so a caller must
// not read it as a refusal.
std::string_view need() { return R::PlayerOperationNeedServerResponse; }

// tip() takes a text key and serves mostly for successes; errorTip() takes the server's result
// code and leaves the wording to ErrHandle.
void tip(const char* key) { ErrHandle::PopupTip(ErrHandle::tipOfKey(key)); }
void errorTip(int64_t code) { ErrHandle::Handle(static_cast<int>(code)); }
}  // namespace

// Replies come in three shapes, each with one handler: information, lists and changes. A command
// added to one of the tables in AllianceBaseCmd::replies() is routed here without a new row, but
// its operation still needs a case in that handler's switch, or the default drops it.
AllianceBaseMgr::AllianceBaseMgr(const plat::Record& properties)
    : Manager(properties), WithModuleEvent(this), WithIDEvent(this) {
    std::vector<Svrconn::CmdCallbackRow> rows;
    const auto& replies = AllianceBaseCmd::replies();
    for (const auto& reply : replies.information)
        rows.push_back(replyRow(reply, [this](const AllianceBaseCmd::InformationReply& r) { onInformation(r); }));
    for (const auto& reply : replies.lists)
        rows.push_back(replyRow(reply, [this](const AllianceBaseCmd::ListsReply& r) { onLists(r); }));
    for (const auto& reply : replies.changes)
        rows.push_back(replyRow(reply, [this](const AllianceBaseCmd::ChangeReply& r) { onChange(r); }));
    rows.push_back(
        replyRow(AllianceBaseCmd::AllianceNotify, [this](const AllianceBaseCmd::Notify& n) { onNotify(n); }));
    own(addReplyRows(rows));
    AllianceBaseCmd::registerallpbfiles();
}

// ---- own identity ----

int64_t AllianceBaseMgr::ownID() {
    // Looked up once and then kept, so a change of account needs clearData(), which resets it.
    if (!playerid_) playerid_ = mgr<PlayerMgr>().GetPlayerid();
    return *playerid_;
}

// Three answers: no value while the player's alliance is unknown, 0 when the player is known to
// have none, else the alliance id. CreateAlliance and GetAllianceInfo depend on the difference
// between the first two.
std::optional<int64_t> AllianceBaseMgr::GetAllianceID(int64_t pid) const {
    auto it = pidtoaid_.find(pid);
    if (it == pidtoaid_.end()) return std::nullopt;
    return it->second;
}

// The pointer goes to a heap object owned by the map's unique_ptr, so it survives other insertions
// but not dismissOwn() or clearData() for that alliance.
const AllianceBaseMgr::AllianceInfo* AllianceBaseMgr::cachedAlliance(int64_t aid) const {
    auto it = aidtoalliance_.find(aid);
    return it == aidtoalliance_.end() ? nullptr : it->second.get();
}

// ---- sending ----

AllianceBaseMgr::Request AllianceBaseMgr::request(Op operation) {
    // The own id goes into cid by default. Loading requests for another player overwrite it, and
    // the reply handlers later read it back from the kept request.
    Request r;
    r.operation = operation;
    r.cid = ownID();
    return r;
}

void AllianceBaseMgr::send(Request r, bool pending) {
    AllianceBaseCmd::sendAllianceBasePB(r);
    // Kept only when its action is not 0. A request sent with pending false is not kept either, so
    // its reply finds no record and the handlers count it as failed.
    if (pending && r.action != 0) requests_.push_back(std::move(r));
}

void AllianceBaseMgr::sendOwn(Op operation) { send(request(operation)); }

// Takes out the oldest request that the reply answers. Each reply uses up one entry: two equal
// requests wait for two replies, and the second reply does not find the first one's record.
std::optional<AllianceBaseMgr::Request> AllianceBaseMgr::takeRequest(const AllianceBaseCmd::ReplyHead& reply) {
    auto it = std::find_if(requests_.begin(), requests_.end(),
                           [&](const Request& r) { return AllianceBaseCmd::answers(reply, r); });
    if (it == requests_.end()) return std::nullopt;
    Request r = std::move(*it);
    requests_.erase(it);
    return r;
}

// ---- getters ----

AllianceBaseMgr::Got<AllianceBaseMgr::AllianceInfo> AllianceBaseMgr::GetAllianceInfo(std::optional<int64_t> pid) {
    // Known to have no alliance (id 0) is a final answer, the code "0", and sends nothing. An
    // unknown id, or a known id whose alliance is not cached, sends a request; every further call
    // before the reply sends another.
    const int64_t p = pid.value_or(ownID());
    if (auto aid = GetAllianceID(p)) {
        if (*aid == 0) return {nullptr, "0"};
        if (const AllianceInfo* a = cachedAlliance(*aid)) return {a, {}};
    }
    ReqAllianceInfo(p);
    return {nullptr, need()};
}

AllianceBaseMgr::Got<AllianceBaseMgr::AllianceInfo> AllianceBaseMgr::GetAllianceInfoByAID(std::optional<int64_t> aid) {
    const int64_t a = aid.value_or(GetAllianceID());
    if (const AllianceInfo* info = cachedAlliance(a)) return {info, {}};
    ReqAllianceInfoByAID(a);
    return {nullptr, need()};
}

AllianceBaseMgr::Got<AllianceBaseMgr::AllianceInfo> AllianceBaseMgr::GetAllianceInfoByAName(const std::string& name) {
    // The name index alone is not enough: the id it gives must still lead to a cached alliance,
    // else the server is asked.
    auto it = anametoaid_.find(name);
    if (it != anametoaid_.end())
        if (const AllianceInfo* a = cachedAlliance(it->second)) return {a, {}};
    ReqAllianceInfoByAName(name);
    return {nullptr, need()};
}

AllianceBaseMgr::Got<AllianceBaseMgr::AllianceInfo> AllianceBaseMgr::GetAllianceInfoByASign(const std::string& sign) {
    auto it = asigntoaid_.find(sign);
    if (it != asigntoaid_.end())
        if (const AllianceInfo* a = cachedAlliance(it->second)) return {a, {}};
    ReqAllianceInfoByASign(sign);
    return {nullptr, need()};
}

AllianceBaseMgr::Got<AllianceBaseMgr::PlayerRow> AllianceBaseMgr::GetPlayerInfo(std::optional<int64_t> pid) {
    const int64_t p = pid.value_or(ownID());
    auto it = pidtopinfo_.find(p);
    if (it != pidtopinfo_.end()) return {it->second.get(), {}};
    ReqPlayerInfo(p);
    return {nullptr, need()};
}

AllianceBaseMgr::Got<AllianceBaseMgr::AllianceInfo> AllianceBaseMgr::GetAllianceAllInfo() {
    if (const AllianceInfo* a = cachedAlliance(aid_)) return {a, {}};
    ReqAllianceAllInfo();
    return {nullptr, need()};
}

AllianceBaseMgr::Got<std::vector<AllianceBaseMgr::AllianceRow>> AllianceBaseMgr::GetPlayerApplyList() {
    // A loaded but empty list counts as an answer. Only an optional without a value leads to a
    // request, which is why joining sets the invite list to an empty vector instead of resetting
    // it.
    if (applylist_) return {&*applylist_, {}};
    ReqPlayerApplyList();
    return {nullptr, need()};
}

AllianceBaseMgr::Got<std::vector<AllianceBaseMgr::AllianceRow>> AllianceBaseMgr::GetPlayerInviteList() {
    if (invitelist_) return {&*invitelist_, {}};
    ReqPlayerInviteList();
    return {nullptr, need()};
}

// Decides by the own position and, if given, the target's. The own position stays unset outside an
// alliance; inside one, the cached own row wins and apos_ stands in until that row arrives. A
// target without a cached row is passed on as unset, so operationPositionCheck has to settle that
// case.
bool AllianceBaseMgr::CheckPositionAuthority(std::string_view operation, std::optional<int64_t> oplayerid) {
    std::optional<int64_t> ownPos;
    if (aid_ != 0) {
        auto own = pidtopinfo_.find(ownID());
        ownPos = own != pidtopinfo_.end() ? own->second->post : apos_;
    }
    std::optional<int64_t> target;
    if (oplayerid) {
        auto t = pidtopinfo_.find(*oplayerid);
        if (t != pidtopinfo_.end()) target = t->second->post;
    }
    return AllianceLogic::operationPositionCheck(operation, ownPos, target);
}

// ---- local updates ----

void AllianceBaseMgr::updateOwnCurrency(int64_t key, int64_t value) {
    // The value is the new total, not a difference. For example, loyalty 120 and then 150 before
    // the own row is loaded leave one pending entry of 150, which applyPendingCurrencies() writes
    // once the row is there.
    auto own = pidtopinfo_.find(ownID());
    if (own == pidtopinfo_.end()) {
        // Kept until the own row arrives, so the total is not lost.
        pendingCurrencies_[key] = value;
        // Without this request nothing here would bring the row that the pending total waits for.
        ReqPlayerInfo(ownID());
        return;
    }
    // A key that is none of these three changes nothing.
    if (key == objectCateID::LOYAL_POINT)
        own->second->allianceLoyalty = value;
    else if (key == objectCateID::MEDAL_OF_HONOR)
        own->second->medalOfHonor = value;
    else if (key == objectCateID::FORTRESS_COIN)
        own->second->fortressCoin = value;
}

void AllianceBaseMgr::UpdateLocalLoyalty(int64_t value) { updateOwnCurrency(objectCateID::LOYAL_POINT, value); }
void AllianceBaseMgr::UpdateLocalHonor(int64_t value) { updateOwnCurrency(objectCateID::MEDAL_OF_HONOR, value); }
void AllianceBaseMgr::UpdateFortressCoin(int64_t value) { updateOwnCurrency(objectCateID::FORTRESS_COIN, value); }

void AllianceBaseMgr::applyPendingCurrencies() {
    // Called after each place that may have stored the own row. While that row is missing it
    // returns at once; going on would make updateOwnCurrency() put the totals back and send a
    // request for each.
    if (pendingCurrencies_.empty() || !pidtopinfo_.count(ownID())) return;
    // The entries are moved out first, so that updateOwnCurrency() may write to pendingCurrencies_
    // without disturbing this loop. The clear() is needed because a moved-from map is only
    // guaranteed to be valid, not empty.
    auto kept = std::move(pendingCurrencies_);
    pendingCurrencies_.clear();
    for (auto [key, value] : kept) {
        updateOwnCurrency(key, value);
        // Fortress coins have their own event; loyalty and honor are both announced under
        // LOYAL_POINT, so a listener for honor has to follow that id.
        const int64_t event =
            key == objectCateID::FORTRESS_COIN ? objectCateID::FORTRESS_COIN : objectCateID::LOYAL_POINT;
        dispatchObjectIDEvent(CurrencyChanged{{event, 0}});
    }
}

// Changes only the fields that are set in param. If the own alliance is not cached,
// GetAllianceInfo() sends a request and this update is dropped.
void AllianceBaseMgr::UpdateLocalAllianceInfo(const LocalAllianceInfo& param) {
    auto got = GetAllianceInfo();
    if (!got) return;
    // The getter gives read access only, so the entry is fetched again for writing. at() finds it
    // because cacheAlliance() keeps row.aid equal to the map key.
    AllianceInfo& a = *aidtoalliance_.at(got.value->row.aid);
    if (param.giftlevel) a.row.giftlevel = *param.giftlevel;
    if (param.giftExp) a.row.giftExp = *param.giftExp;
    if (param.topUrl) a.row.topUrl = *param.topUrl;
    if (param.bottomUrl) a.row.bottomUrl = *param.bottomUrl;
    changed(a.row.aid);
}

// Finds the president's city in the member cities held by AllianceExtMgr. On false both output
// arguments keep their values.
bool AllianceBaseMgr::getLeaderCityPositionInfo(int64_t& playerID, ObjectIdPair& city) {
    auto got = GetAllianceInfo();
    if (!got) return false;
    for (const auto& c : mgr<AllianceExtMgr>().GetAllMemberCityList())
        if (c.playerID == got.value->row.presidentID) {
            playerID = c.playerID;
            city = c.city;
            return true;
        }
    // The city list is asked for once, not on every failed lookup. ApplyAlliance() and clearData()
    // lift the block, since a new alliance needs its own list.
    if (!requestmemberposinfo_) {
        requestmemberposinfo_ = true;
        mgr<AllianceExtMgr>().AllianceSupportList();
    }
    return false;
}

// ---- caching ----

void AllianceBaseMgr::changed(int64_t aid) { dispatchModuleEvent(AllianceChanged{"CHANGE", aid}); }

// Stores the alliance's row and both text indexes. underAid, when given, replaces the id in the
// row itself, so map key, row and indexes stay in agreement.
AllianceBaseMgr::AllianceInfo& AllianceBaseMgr::cacheAlliance(const AllianceRow& given,
                                                              std::optional<int64_t> underAid) {
    AllianceRow row = given;
    if (underAid) row.aid = *underAid;
    // One rule on every device: a name shows and indexes alike everywhere.
    row.name = functionCommon::filterEmoji(row.name);
    // An existing entry is reused, so pointers handed out by the getters stay valid and see the
    // new row. A new entry starts without the lists, which come through their own replies.
    auto& slot = aidtoalliance_[row.aid];
    if (!slot) slot = std::make_unique<AllianceInfo>();
    slot->row = row;  // the lists of a cached alliance stay
    // Indexed by the filtered name, the same text that is kept in the row; dismissOwn() relies on
    // this when it erases the entry by row.name.
    anametoaid_[row.name] = row.aid;
    asigntoaid_[row.sign] = row.aid;
    return *slot;
}

void AllianceBaseMgr::storePlayer(const PlayerRow& row) {
    // An existing record is overwritten in place and not replaced. The alliance's member list may
    // hold the same shared_ptr, and a new object would leave the list with the old data.
    auto& slot = pidtopinfo_[row.pid];
    if (slot)
        *slot = row;
    else
        slot = std::make_shared<PlayerRow>(row);
    pidtoaid_[row.pid] = row.aid;
    // The own row also sets rank and alliance id, and it is what the pending currency totals wait
    // for, so they are applied after the row is in the map.
    if (row.pid == ownID()) {
        apos_ = row.post;
        aid_ = row.aid;
        applyPendingCurrencies();
    }
}

// An aid of 0 is remembered as "has no alliance", and for the own player clears aid_, before the
// early return; no alliance is cached under id 0.
void AllianceBaseMgr::storeAllianceOfPlayer(int64_t pid, const AllianceRow& row) {
    pidtoaid_[pid] = row.aid;
    if (pid == ownID()) aid_ = row.aid;
    if (row.aid == 0) return;
    cacheAlliance(row);
    changed(row.aid);
    dispatchObjectIDEvent(CurrencyChanged{{objectCateID::ALLIANCE_FUND, 0}});
}

// cid is the player the list was asked for, and the alliance is found through that player. If the
// player's alliance is unknown or not cached the list is dropped, so the alliance must be stored
// before the member list arrives.
void AllianceBaseMgr::storeMemberList(int64_t cid, const std::vector<PlayerRow>& list) {
    auto aid = GetAllianceID(cid);
    if (!aid) return;
    auto it = aidtoalliance_.find(*aid);
    if (it == aidtoalliance_.end()) return;
    std::vector<std::shared_ptr<PlayerRow>> members;
    for (const auto& m : list) {
        auto row = std::make_shared<PlayerRow>(m);
        // From here storePlayer() and updateOwnCurrency() reach the member list too, because they
        // write into this shared object.
        pidtopinfo_[m.pid] = row;  // one record seen through both
        pidtoaid_[m.pid] = m.aid;
        if (m.pid == ownID()) {
            apos_ = m.post;
            aid_ = m.aid;
        }
        members.push_back(std::move(row));
    }
    // Swapped in only when complete. The member list goes in before the pending totals are
    // applied, and as the rows are shared, the totals show in it as well.
    it->second->memberlist = std::move(members);
    applyPendingCurrencies();
}

// Announces a change for every alliance in the old or the new list, since one that dropped out
// must also redraw its apply state. For example, old {5, 7} and new {7, 9} announce 5, 7 and 9,
// each once.
void AllianceBaseMgr::storeOwnApplyList(const std::vector<AllianceRow>& list) {
    std::vector<int64_t> ids;
    // The old ids have to be read before applylist_ is overwritten below.
    if (applylist_)
        for (const auto& a : *applylist_) ids.push_back(a.aid);
    for (const auto& a : list)
        if (std::find(ids.begin(), ids.end(), a.aid) == ids.end()) ids.push_back(a.aid);
    applylist_ = list;
    dispatchEvent(ApplyListRefresh{});
    for (int64_t aid : ids) changed(aid);
}

// Forgets the own alliance and all its listed members. It finds the entry by aid_, so it must run
// before anything sets that to 0. If the alliance is not cached it returns with nothing changed.
void AllianceBaseMgr::dismissOwn() {
    auto it = aidtoalliance_.find(aid_);
    if (it == aidtoalliance_.end()) return;
    if (it->second->memberlist)
        for (const auto& m : *it->second->memberlist) {
            // The member list still holds the row while the maps drop theirs, so m->pid stays
            // readable for both erases.
            pidtoaid_.erase(m->pid);
            pidtopinfo_.erase(m->pid);
        }
    // The index entries are erased while the row still exists, because their keys are read from
    // it; erasing the alliance first would leave the iterator dangling.
    anametoaid_.erase(it->second->row.name);
    asigntoaid_.erase(it->second->row.sign);
    aidtoalliance_.erase(it);
    aid_ = 0;
    apos_ = AllianceLogic::PositionNum::AORG_APOS_NONE;
}

void AllianceBaseMgr::leaveOwn() {
    // Written as 0 and not erased: the player is known to have no alliance, so CreateAlliance() is
    // open at once. The alliance itself and its other members stay cached.
    pidtoaid_[ownID()] = 0;
    pidtopinfo_.erase(ownID());
    aid_ = 0;
    apos_ = AllianceLogic::PositionNum::AORG_APOS_NONE;
}

// ---- follow-up groups ----

void AllianceBaseMgr::allianceAndMembers() {
    // The information is asked for first, because storeMemberList() drops a list whose alliance is
    // not yet cached.
    sendOwn(Op::GetAllianceInfo);
    sendOwn(Op::GetMemberList);
}

void AllianceBaseMgr::memberRefresh() {
    allianceAndMembers();
    ReqPlayerInfo(ownID());
}

void AllianceBaseMgr::fullRefresh() {
    memberRefresh();
    requestalliancextinfo();
}

// ---- operations ----

bool AllianceBaseMgr::inAlliance() { return ownID() != 0 && aid_ != 0; }

// The common check before an operation: an empty result means go on, anything else is the refusal
// to return. It tests the own membership, then the target's if needMember is set, and the rank
// last. Operations on applicants or invited players pass needMember as false, since those players
// are not in the alliance yet.
std::string_view AllianceBaseMgr::refuseUnlessMember(Op op, int64_t pid, std::string_view right, bool needMember) {
    if (!inAlliance()) {
        // The screens offer these only to a member whose data is loaded.
        plat::logErrorf("AllianceBaseMgr: {}, player alliance state error", AllianceBaseCmd::nameOf(op));
        return R::PlayerAllianceStatusUndefined;
    }
    if (needMember) {
        auto target = pidtopinfo_.find(pid);
        // Being cached is not enough: the target's row must carry the own alliance's id. A member
        // whose row has not been loaded is refused as well.
        if (target == pidtopinfo_.end() || target->second->aid != aid_) {
            plat::logErrorf("AllianceBaseMgr: {}, player alliance state error", AllianceBaseCmd::nameOf(op));
            return R::PlayerAllianceStatusUndefined;
        }
    }
    // The target's rank counts only for operations on members; for the others the check goes by
    // the own rank alone.
    if (!CheckPositionAuthority(right, needMember ? std::optional<int64_t>(pid) : std::nullopt))
        return R::PlayerOperationLimited;
    return {};
}

std::string_view AllianceBaseMgr::CreateAlliance(const std::string& name, const std::string& sign, int64_t topUrl,
                                                 int64_t bottomUrl, std::optional<int64_t> language) {
    // aid_ is 0 both for "no alliance" and for "not loaded yet". The player map tells them apart:
    // without an entry the state is unknown and creation is refused, while an entry of 0 lets it
    // through.
    if (aid_ == 0 && !GetAllianceID(ownID())) return R::PlayerAllianceStatusUndefined;
    if (aid_ != 0) return R::PlayerAlreadyInAlliance;
    Request r = request(Op::CreateAlliance);
    r.name = name;
    r.sign = sign;
    r.topUrl = topUrl;
    r.bottomUrl = bottomUrl;
    r.language = language;
    send(std::move(r));
    return need();
}

std::string_view AllianceBaseMgr::Dismiss() {
    if (auto refused = refuseUnlessMember(Op::Dismiss, 0, AllianceLogic::Operation::Dismiss, false); !refused.empty())
        return refused;
    // Only the request goes out here. The cached alliance is removed when notice 7 arrives, in
    // onNotify().
    sendOwn(Op::Dismiss);
    return need();
}

std::string_view AllianceBaseMgr::EditNameAndSign(const std::string& name, const std::string& sign) {
    if (auto refused = refuseUnlessMember(Op::EditNameAndSign, 0, AllianceLogic::Operation::ModifyLabel, false);
        !refused.empty())
        return refused;
    Request r = request(Op::EditNameAndSign);
    r.name = name;
    r.sign = sign;
    send(std::move(r));
    return need();
}

std::string_view AllianceBaseMgr::EditIntroduction(const std::string& introduction) {
    if (auto refused = refuseUnlessMember(Op::EditIntroduction, 0, AllianceLogic::Operation::ModifyDescription, false);
        !refused.empty())
        return refused;
    Request r = request(Op::EditIntroduction);
    r.introduction = introduction;
    send(std::move(r));
    return need();
}

std::string_view AllianceBaseMgr::SetAutoJoin(int64_t isAutoJoin) {
    if (auto refused = refuseUnlessMember(Op::SetAutoJoin, 0, AllianceLogic::Operation::OpenAutoRecruit, false);
        !refused.empty())
        return refused;
    Request r = request(Op::SetAutoJoin);
    r.isAutoJoin = isAutoJoin;
    send(std::move(r));
    return need();
}

// Defines an operation on one member. NAME is used both as the method and as the Op value, so the
// two must be spelled alike; RIGHT is the authority to check and may differ, as Demise needs
// AppointPresident. needMember is left at its default here.
#define VARO_MEMBER_OPERATION(NAME, RIGHT)                                                                       \
    std::string_view AllianceBaseMgr::NAME(int64_t pid) {                                                        \
        if (auto refused = refuseUnlessMember(Op::NAME, pid, AllianceLogic::Operation::RIGHT); !refused.empty()) \
            return refused;                                                                                      \
        Request r = request(Op::NAME);                                                                           \
        r.pid = pid;                                                                                             \
        send(std::move(r));                                                                                      \
        return need();                                                                                           \
    }
VARO_MEMBER_OPERATION(Demise, AppointPresident)
VARO_MEMBER_OPERATION(AppointVice, AppointManager)
VARO_MEMBER_OPERATION(AppointElite, AppointElite)
VARO_MEMBER_OPERATION(AppointMember, AppointMember)
VARO_MEMBER_OPERATION(RemoveMember, Remove)
#undef VARO_MEMBER_OPERATION

std::string_view AllianceBaseMgr::Quit() {
    // Quitting needs membership only, no special right, so refuseUnlessMember() is not used. The
    // president is turned away without a request.
    if (!inAlliance()) {
        plat::logError("AllianceBaseMgr: Quit, player alliance state error");
        return R::PlayerAllianceStatusUndefined;
    }
    if (apos_ == AllianceLogic::PositionNum::AORG_APOS_PRESIDENT) return R::PresidentCannotQuit;
    sendOwn(Op::Quit);
    return need();
}

std::string_view AllianceBaseMgr::InvitePlayer(int64_t pid) {
    // The rank check lives only here; InviteSomeOne() sends the invitation without one.
    if (aid_ == 0 || !CheckPositionAuthority(AllianceLogic::Operation::Invite)) return R::PlayerOperationLimited;
    return InviteSomeOne(pid);
}

std::string_view AllianceBaseMgr::InviteSomeOne(int64_t pid) {
    Request r = request(Op::InvitePlayer);
    r.pid = pid;
    send(std::move(r));
    return need();
}

std::string_view AllianceBaseMgr::CancelInvitePlayer(int64_t pid) {
    if (auto refused = refuseUnlessMember(Op::CancelInvitePlayer, pid, AllianceLogic::Operation::CancelInvite, false);
        !refused.empty())
        return refused;
    Request r = request(Op::CancelInvitePlayer);
    r.pid = pid;
    send(std::move(r));
    return need();
}

std::string_view AllianceBaseMgr::AgreeInvite(int64_t aid) {
    // Only an invitation to a player outside an alliance can be accepted; rejecting one below has
    // no such condition.
    if (aid_ != 0) return R::PlayerAlreadyInAlliance;
    Request r = request(Op::AgreeInvite);
    r.aid = aid;
    send(std::move(r));
    return need();
}

std::string_view AllianceBaseMgr::RejectInvite(int64_t aid) {
    Request r = request(Op::RejectInvite);
    r.aid = aid;
    send(std::move(r));
    return need();
}

std::string_view AllianceBaseMgr::ApplyAlliance(int64_t aid) {
    // Reset ahead of the membership check, so even a refused application lets
    // getLeaderCityPositionInfo() ask for the member cities again.
    requestmemberposinfo_ = false;
    if (aid_ != 0) return R::PlayerAlreadyInAlliance;
    Request r = request(Op::ApplyAlliance);
    r.aid = aid;
    send(std::move(r));
    return need();
}

std::string_view AllianceBaseMgr::CancelApplyAlliance(int64_t aid) {
    Request r = request(Op::CancelApplyAlliance);
    r.aid = aid;
    send(std::move(r));
    return need();
}

std::string_view AllianceBaseMgr::AgreeApply(int64_t pid) {
    if (auto refused = refuseUnlessMember(Op::AgreeApply, pid, AllianceLogic::Operation::ApproveApply, false);
        !refused.empty())
        return refused;
    Request r = request(Op::AgreeApply);
    r.pid = pid;
    send(std::move(r));
    return need();
}

std::string_view AllianceBaseMgr::RejectApply(int64_t pid) {
    if (auto refused = refuseUnlessMember(Op::RejectApply, pid, AllianceLogic::Operation::RejectApply, false);
        !refused.empty())
        return refused;
    Request r = request(Op::RejectApply);
    r.pid = pid;
    send(std::move(r));
    return need();
}

std::string_view AllianceBaseMgr::AddToBlackList(int64_t pid) {
    // The target need not be a member, so refuseUnlessMember() is not used. If a row of the target
    // happens to be cached, its position goes into the check; otherwise the position is unset.
    if (!CheckPositionAuthority(AllianceLogic::Operation::AddToBlackList, pid)) return R::PlayerOperationLimited;
    Request r = request(Op::AddToBlackList);
    r.pid = pid;
    send(std::move(r));
    return need();
}

std::string_view AllianceBaseMgr::RemoveFromBlackList(int64_t pid) {
    if (!CheckPositionAuthority(AllianceLogic::Operation::RemoveFromBlackList, pid)) return R::PlayerOperationLimited;
    Request r = request(Op::RemoveFromBlackList);
    r.pid = pid;
    send(std::move(r));
    return need();
}

// Kept as a pending request like every other, so that its reply is matched
// and its result checked.
void AllianceBaseMgr::SetAllianceLanguage(int64_t language) {
    Request r = request(Op::SetAllianceLanguage);
    r.language = language;
    send(std::move(r));
}

// ---- loading requests ----

void AllianceBaseMgr::ReqAllianceInfo(std::optional<int64_t> pid) {
    Request r = request(Op::GetAllianceInfo);
    r.cid = pid.value_or(ownID());
    send(std::move(r));
}
void AllianceBaseMgr::ReqAllianceAllInfo() { sendOwn(Op::GetAllianceInfo); }
void AllianceBaseMgr::ReqAllianceMemberList(std::optional<int64_t> pid) {
    Request r = request(Op::GetMemberList);
    r.cid = pid.value_or(ownID());
    send(std::move(r));
}
void AllianceBaseMgr::ReqAllianceInfoByAID(std::optional<int64_t> aid) {
    Request r = request(Op::GetAllianceInfoByAID);
    r.aid = aid.value_or(GetAllianceID());
    send(std::move(r));
}
void AllianceBaseMgr::ReqAllianceInfoByAName(const std::string& name) {
    Request r = request(Op::GetAllianceInfoByAName);
    r.name = name;
    send(std::move(r));
}
void AllianceBaseMgr::ReqAllianceInfoByASign(const std::string& sign) {
    Request r = request(Op::GetAllianceInfoByASign);
    r.sign = sign;
    send(std::move(r));
}
void AllianceBaseMgr::ReqPlayerInfo(std::optional<int64_t> pid) {
    Request r = request(Op::GetPlayerInfo);
    r.pid = pid.value_or(ownID());
    send(std::move(r));
}
void AllianceBaseMgr::ReqPlayerApplyList() {
    // Built without request(), so cid stays unset: the two lists of a player's own applications
    // and invitations name the player through pid. onLists() falls back to ownID() for the missing
    // cid.
    Request r;
    r.operation = Op::GetPlayerApplyList;
    r.pid = ownID();
    send(std::move(r));
}
void AllianceBaseMgr::ReqPlayerInviteList() {
    Request r;
    r.operation = Op::GetPlayerInviteList;
    r.pid = ownID();
    send(std::move(r));
}
void AllianceBaseMgr::requestalliancextinfo(std::optional<int64_t> pid) {
    // The three lists are separate requests with separate replies, which may come in any order;
    // onLists() stores each one by its operation.
    for (Op op : {Op::GetApplyList, Op::GetInviteList, Op::GetBlackList}) {
        Request r = request(op);
        r.cid = pid.value_or(ownID());
        send(std::move(r));
    }
}
void AllianceBaseMgr::RsqAllianceBlockList(std::optional<int64_t> aid) {
    Request r = request(Op::GetAllianceBlockList);
    r.aid = aid.value_or(GetAllianceID());
    send(std::move(r));
}

void AllianceBaseMgr::Init() {
    // The getters are called for their side effect: whatever is not cached is requested. The own
    // row is the start of the chain, since its reply loads the alliance, the members and the lists
    // when the player is in an alliance.
    const int64_t self = ownID();
    GetPlayerInfo(self);
    GetPlayerApplyList();
    GetPlayerInviteList();
}

void AllianceBaseMgr::clearData() {
    aidtoalliance_.clear();
    anametoaid_.clear();
    asigntoaid_.clear();
    pidtoaid_.clear();
    pidtopinfo_.clear();
    // Replies still on their way then find no record and are treated as failed, so data asked for
    // before the clearing is not stored.
    requests_.clear();
    playerid_.reset();
    aid_ = 0;
    apos_ = AllianceLogic::PositionNum::AORG_APOS_NONE;
    // Reset to no value, so the next getter call asks the server; an empty list would pass for a
    // loaded one.
    applylist_.reset();
    invitelist_.reset();
    requestmemberposinfo_ = false;
    pendingCurrencies_.clear();
}

// ---- replies ----

namespace {
void stopWaiting() { Feedback::stopWaiting(); }
}  // namespace

void AllianceBaseMgr::onInformation(const AllianceBaseCmd::InformationReply& reply) {
    // Taken before anything else, so that the request leaves requests_ even when the reply fails
    // or names no operation.
    auto record = takeRequest(reply);
    const bool ok = record && reply.result == ErrDefine::Err_None;
    if (!reply.operation) return;
    switch (*reply.operation) {
        case Op::GetAllianceInfo: {
            // A refused or unmatched reply is announced too, so a listener waiting for the
            // information gets an end.
            if (!ok) return dispatchEvent(AllianceInfoRefresh{AllianceInfoRefresh::Outcome::NoneHeld});
            // The reply is stored for the player named in the request's cid. A reply without
            // alliance information stores nothing, yet Stored is still announced below.
            if (reply.allianceInfo) storeAllianceOfPlayer(record->cid.value_or(ownID()), *reply.allianceInfo);
            // The position itself is thrown away. The call is there to have the member cities
            // loaded early, for a later lookup.
            if (record->cid.value_or(ownID()) == ownID()) {
                int64_t pid = 0;
                ObjectIdPair city;
                getLeaderCityPositionInfo(pid, city);
            }
            return dispatchEvent(AllianceInfoRefresh{AllianceInfoRefresh::Outcome::Stored});
        }
        case Op::GetAllianceInfoByAID: {
            if (!ok || !reply.allianceInfo || reply.allianceInfo->aid == 0) return;
            AllianceInfo& a = cacheAlliance(*reply.allianceInfo);
            // These rows belong to this alliance's list alone; the player maps are not touched,
            // unlike in storeMemberList().
            std::vector<std::shared_ptr<PlayerRow>> members;
            for (const auto& m : reply.memberlist) members.push_back(std::make_shared<PlayerRow>(m));
            a.memberlist = std::move(members);
            return changed(a.row.aid);
        }
        case Op::GetAllianceInfoByAName:
            if (!ok || !reply.allianceInfo || reply.allianceInfo->aid == 0)
                return dispatchEvent(AllianceByName{false, 0});
            cacheAlliance(*reply.allianceInfo);
            return dispatchEvent(AllianceByName{true, reply.allianceInfo->aid});
        case Op::GetAllianceInfoByASign:
            dispatchEvent(AllianceBySign{ok});
            // Cached under the reply's own alliance id; without one, nothing is cached.
            if (ok && reply.allianceInfo && reply.aid != 0) cacheAlliance(*reply.allianceInfo, reply.aid);
            return;
        case Op::GetPlayerInfo: {
            // Sent before the result is looked at, so a failed reply gives the notice as well.
            sendInitNotice("AllianceBaseMgr");
            if (!ok || !reply.playerInfo) return;
            PlayerRow row = *reply.playerInfo;
            // The row is stored under the player that was asked for: the request's pid, else its
            // cid, else the id in the row. The own-row request after a dissolution sets no pid and
            // so ends at cid.
            row.pid = record->pid.value_or(record->cid.value_or(row.pid));
            storePlayer(row);
            // storePlayer() has just set aid_ from this row. With an alliance, the rest of its
            // data is loaded from here; with aid_ at 0 there is nothing to load.
            if (row.pid == ownID() && aid_ > 0) {
                allianceAndMembers();
                requestalliancextinfo();
                mgr<AllianceExtMgr>().AllianceDeclareBattleData();
            }
            return;
        }
        default:
            return;
    }
}

void AllianceBaseMgr::onLists(const AllianceBaseCmd::ListsReply& reply) {
    auto record = takeRequest(reply);
    const bool ok = record && reply.result == ErrDefine::Err_None;
    if (!ok || !reply.operation) return;
    // For the alliance lists this is the player whose alliance the list belongs to, taken from the
    // request.
    const int64_t cid = record->cid.value_or(ownID());
    switch (*reply.operation) {
        case Op::GetMemberList:
            storeMemberList(cid, reply.memberlist);
            return dispatchEvent(AllianceMemberListRefresh{});
        case Op::GetApplyList:
        case Op::GetInviteList: {
            // Both lists take the same path; the flag picks the member to fill and the event to
            // send. If the alliance is not cached the list is dropped, but the closing event goes
            // out all the same.
            const bool apply = *reply.operation == Op::GetApplyList;
            if (auto aid = GetAllianceID(cid))
                if (auto it = aidtoalliance_.find(*aid); it != aidtoalliance_.end()) {
                    (apply ? it->second->applylist : it->second->invitelist) =
                        apply ? reply.applylist : reply.invitelist;
                    changed(*aid);
                }
            if (apply) return dispatchEvent(AllianceApplyListRefresh{});
            return changed(aid_);
        }
        case Op::GetBlackList: {
            // The reply's own alliance id comes first, then the alliance of the asking player.
            // With neither, the id is 0, nothing is stored and the event carries 0.
            const int64_t aid = reply.aid != 0 ? reply.aid : GetAllianceID(cid).value_or(0);
            if (auto it = aidtoalliance_.find(aid); it != aidtoalliance_.end()) it->second->blacklist = reply.blacklist;
            return dispatchEvent(AddBlacklistSuccess{aid});
        }
        case Op::GetPlayerInviteList:
            invitelist_ = reply.playerinvitelist;
            return dispatchEvent(InviteListRefresh{});
        case Op::GetPlayerApplyList:
            return storeOwnApplyList(reply.playerapplylist);
        default:
            return;
    }
}

void AllianceBaseMgr::onChange(const AllianceBaseCmd::ChangeReply& reply) {
    auto record = takeRequest(reply);
    if (!reply.operation) {
        plat::logWarnf("AllianceBaseMgr: reply action {} has no handler; it changes nothing", reply.action);
        return;
    }
    // Points into the local record, so the handlers may use it only during this call. Null means
    // that no request matched.
    const Request* asked = record ? &*record : nullptr;
    using G = AllianceBaseCmd::Group;
    switch (reply.group) {
        case G::Founding:
            return onFounding(*reply.operation, asked, reply);
        case G::Ranks:
            return onRanks(*reply.operation, asked, reply);
        case G::Invitations:
            return onInvitations(*reply.operation, asked, reply);
        case G::Applications:
            return onApplications(*reply.operation, asked, reply);
        case G::Blacklist:
            return onBlacklist(*reply.operation, asked, reply);
        default:
            return;
    }
}

void AllianceBaseMgr::onFounding(Op op, const Request* record, const AllianceBaseCmd::ChangeReply& reply) {
    const bool ok = record && reply.result == ErrDefine::Err_None;
    const int64_t code = reply.result;
    // This refusal gets a text of its own that names the level needed: if the table gives 8, the
    // placeholder level is filled with "8". Other refusals take the general path below.
    if (op == Op::CreateAlliance && !ok && code == ErrDefine::Err_Cannot_Create) {
        const int64_t level = AllianceLT::getAllianceCreateLevel();
        ErrHandle::PopupParam p;
        p.title = i18nText("tip_error_title");
        p.content = i18nText("tip_errdefine_2764", {{"level", std::to_string(level)}});
        p.textKey = "tip_errdefine_2764";
        plat::logInfof("AllianceBaseMgr: creation refused below castle level {}", level);
        return ErrHandle::PopupTip(p);
    }
    // A refusal keeps what is cached and says why.
    if (!ok) return errorTip(code);
    switch (op) {
        case Op::CreateAlliance: {
            if (!reply.allianceInfo || reply.allianceInfo->aid == 0) return;
            const int64_t aid = reply.allianceInfo->aid;
            // Set before the member list is asked for: storeMemberList() finds the alliance
            // through this entry and the cached alliance.
            pidtoaid_[ownID()] = aid;
            cacheAlliance(*reply.allianceInfo);
            // A loaded, empty list: GetPlayerInviteList() then returns it without asking the
            // server.
            invitelist_ = std::vector<AllianceRow>{};
            // Has to be set before EnterAlliance goes out, so that listeners already find the
            // player inside the alliance.
            aid_ = aid;
            sendOwn(Op::GetMemberList);
            ReqPlayerInfo(ownID());
            requestalliancextinfo();
            gViewEvent().dispatchEvent(ViewEvents::EnterAlliance{});
            return tip("alliance_tip_create_success");
        }
        case Op::Dismiss:
            send(request(Op::GetPlayerInfo));  // no pid: the own row
            dispatchEvent(DismissAlliance{});
            return mgr<WorldMapMgr>().removeFortressList();
        case Op::EditNameAndSign:
            if (reply.allianceInfo && reply.allianceInfo->aid != 0) changed(cacheAlliance(*reply.allianceInfo).row.aid);
            return;
        case Op::EditIntroduction:
            tip("tip_update_success");
            if (reply.allianceInfo && reply.allianceInfo->aid != 0) cacheAlliance(*reply.allianceInfo);
            return;
        case Op::SetAutoJoin:
            // The value comes from the request and not from the reply. If the request carried
            // none, the cached one stays.
            if (auto it = aidtoalliance_.find(aid_); it != aidtoalliance_.end())
                it->second->row.isAutoJoin = record->isAutoJoin.value_or(it->second->row.isAutoJoin);
            return;
        case Op::SetAllianceLanguage:
            // Here the new value is read from the reply; without alliance information the cached
            // language stays, but both events are still sent.
            if (reply.allianceInfo)
                if (auto it = aidtoalliance_.find(aid_); it != aidtoalliance_.end())
                    it->second->row.language = reply.allianceInfo->language;
            dispatchEvent(AllianceLanguageChange{});
            return changed(aid_);
        default:
            return;
    }
}

void AllianceBaseMgr::onRanks(Op op, const Request* record, const AllianceBaseCmd::ChangeReply& reply) {
    if (!record || reply.result != ErrDefine::Err_None) return errorTip(reply.result);
    // Every rank change but quitting leaves the player in the alliance, so reloading the alliance,
    // the members and the own row covers them all.
    if (op != Op::Quit) return memberRefresh();
    auto& ext = mgr<AllianceExtMgr>();
    // The membership is cleared before the requests and events below, so code that they run sees a
    // player without an alliance.
    leaveOwn();
    ext.ReqAllianceGiftList();
    ext.AllianceDeclareBattleData();
    ext.GetAllianceHelpList();
    // Only a record already held is changed; nothing is requested for it. It must be changed
    // before PlayerChanged is sent further down, so that listeners read the new state.
    ext.AllianceResList();
    // The own public record loses its alliance only now, on success.
    if (auto own = mgr<OtherMgr>().GetPlayerDataNotRequest(ownID())) own->aid = 0;
    dispatchEvent(AllianceQuitSuccess{});
    mgr<OtherMgr>().dispatchModuleEvent(OtherMgr::PlayerChanged{ownID()});
    mgr<WorldMapMgr>().removeFortressList();
}

void AllianceBaseMgr::onInvitations(Op op, const Request* record, const AllianceBaseCmd::ChangeReply& reply) {
    const bool ok = record && reply.result == ErrDefine::Err_None;
    auto& ext = mgr<AllianceExtMgr>();
    switch (op) {
        case Op::InvitePlayer:
        case Op::CancelInvitePlayer:
            if (!ok) {
                errorTip(reply.result);
                // A failed invitation changed nothing, so the lists are not reloaded. A failed
                // cancellation goes on to reload them, which brings the shown invitations back in
                // line with the server.
                if (op == Op::InvitePlayer) return stopWaiting();
            } else if (op == Op::InvitePlayer) {
                tip("tip_invitation_success");
            }
            sendOwn(Op::GetInviteList);
            ext.ReqNeighborList();
            return stopWaiting();
        case Op::AgreeInvite:
            if (!ok) return errorTip(reply.result);
            // aid_ is not set here. The reply to GetAllianceInfo sets it through
            // storeAllianceOfPlayer(), so membership starts only with that answer.
            fullRefresh();
            mgr<TaskMgr>().ReqTaskList(kAllianceTask);
            ext.ReqAllianceGiftList();
            ext.AllianceDeclareBattleData();
            ext.GetAllianceHelpList();
            return;
        case Op::RejectInvite:
            if (!ok) return errorTip(reply.result);
            // The reply brings the complete remaining list, so it replaces the held one without
            // another request.
            invitelist_ = reply.playerinvitelist;
            return dispatchEvent(InviteListRefresh{});
        default:
            return;
    }
}

void AllianceBaseMgr::onApplications(Op op, const Request* record, const AllianceBaseCmd::ChangeReply& reply) {
    const bool ok = record && reply.result == ErrDefine::Err_None;
    switch (op) {
        case Op::ApplyAlliance: {
            // First of all, so that the waiting display ends for a refusal as well as for a
            // success.
            stopWaiting();
            if (!ok) return errorTip(reply.result);
            storeOwnApplyList(reply.playerapplylist);
            // An alliance with an id in the reply means that the player joined at once; without
            // one the application is only pending. Storing it before fullRefresh() lets the member
            // list reply find its alliance.
            if (reply.allianceInfo && reply.allianceInfo->aid != 0) {
                storeAllianceOfPlayer(ownID(), *reply.allianceInfo);
                fullRefresh();
            }
            auto& ext = mgr<AllianceExtMgr>();
            mgr<TaskMgr>().ReqTaskList(kAllianceTask);
            ext.ReqAllianceGiftList();
            ext.AllianceDeclareBattleData();
            ext.GetAllianceHelpList();
            ext.AllianceResList();
            mgr<WorldMapMgr>().ReqAllianceRequestFortressData();
            // Carries 0 when the application is still pending, so a listener can tell it from a
            // join.
            return dispatchEvent(JoinLegionHorn{reply.allianceInfo ? reply.allianceInfo->aid : 0});
        }
        case Op::CancelApplyAlliance:
            if (!ok) return errorTip(reply.result);
            return storeOwnApplyList(reply.playerapplylist);
        case Op::AgreeApply:
        case Op::RejectApply:
            if (!ok) {
                errorTip(reply.result);
                return stopWaiting();
            }
            sendOwn(Op::GetApplyList);
            // Only an accepted applicant changes the members; the list of applicants gets shorter
            // either way.
            if (op == Op::AgreeApply) sendOwn(Op::GetMemberList);
            return stopWaiting();
        default:
            return;
    }
}

void AllianceBaseMgr::onBlacklist(Op op, const Request* record, const AllianceBaseCmd::ChangeReply& reply) {
    const bool ok = record && reply.result == ErrDefine::Err_None;
    if (op == Op::AddToBlackList) {
        // The text key is built from the result code, so 2764 gives "tip_errdefine_2764". Each
        // code that can come back needs a text under such a key.
        if (!ok) return ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_errdefine_" + std::to_string(reply.result)));
        tip("tip_shield_success");
        return sendOwn(Op::GetBlackList);
    }
    if (!ok) {
        errorTip(reply.result);
        return stopWaiting();
    }
    // The lists are loaded anew instead of edited locally, so the cache follows what the server
    // holds.
    sendOwn(Op::GetBlackList);
    stopWaiting();
}

void AllianceBaseMgr::onNotify(const AllianceBaseCmd::Notify& n) {
    auto& ext = mgr<AllianceExtMgr>();
    const int64_t self = ownID();
    // The ids are the server's notice numbers. Most cases only ask for the data concerned again;
    // the membership is changed directly only in case 7.
    switch (n.id) {
        case 1:  // a player joined
            allianceAndMembers();
            // For a join the player concerned is in cid; in the removal notices below it is in
            // pid. The others in the alliance stop after the reload.
            if (n.cid == self) {
                invitelist_ = std::vector<AllianceRow>{};
                gViewEvent().dispatchEvent(ViewEvents::EnterAlliance{});
            }
            return;
        case 2:
        case 3:
        case 4:
        case 5:  // ranks changed
            allianceAndMembers();
            return;
        case 6:
        case 8:  // a member was removed or left
            // Asked for whoever left. If it was the own player, the own row in the reply then sets
            // aid_ through storePlayer().
            allianceAndMembers();
            ReqPlayerInfo(self);
            if (n.pid == self) {
                ReqPlayerApplyList();
                ReqPlayerInviteList();
                ext.ReqAllianceGiftList();
                ext.AllianceDeclareBattleData();
                ext.GetAllianceHelpList();
                dispatchEvent(BeRemoveAlliance{});
            }
            return;
        case 7: {  // dissolved
            // Runs first, while aid_ still names the dissolved alliance. It erases the member
            // entries, so the own alliance counts as unknown until the row requested below
            // arrives.
            dismissOwn();
            mgr<OtherMgr>().SetPlayerAllianceZero();
            mgr<OtherMgr>().dispatchModuleEvent(OtherMgr::PlayerChanged{self});
            Request r = request(Op::GetPlayerInfo);
            r.pid = self;
            send(std::move(r));
            // The held list is cleared before its refresh event, so that listeners redraw from the
            // cleared state.
            ext.setAllianceHelpListNull();
            ext.dispatchEvent(AllianceExtMgr::AllianceHelpListRefresh{});
            ext.ReqAllianceGiftList();
            dispatchEvent(BeDismissAlliance{});
            return;
        }
        case 9:
            ReqAllianceInfo();
            return;
        case 12:
            ext.AllianceDeclareBattleData();
            return;
        case 13:
            ext.ReqAllianceGiftList();
            return;
        case 14:
            ReqPlayerInviteList();
            return;
        case 21:
            ext.getAllianceScienceList();
            return;
        case 22:
            mgr<WorldMapMgr>().ReqAllianceRequestFortressData();
            return;
        // Known notices that need no action here. They are listed so that they do not reach the
        // default and get logged as unknown.
        case 0:
        case 10:
        case 11:
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
        case 20:
            return;
        default:
            plat::logWarnf("AllianceBaseMgr: alliance notice {} is not known; it changes nothing", n.id);
    }
}

namespace {
const ManagerRegistration<AllianceBaseMgr> VARO_UNIQUE_NAME(registration){"AllianceBaseMgr"};
// Runs during static initialization and only sets the hook. The manager is looked up inside the
// inner lambda, so it need not exist yet at this point.
const bool VARO_UNIQUE_NAME(hooked) = [] {
    functionCommon::setFirstRequestHook("AllianceBaseMgr:Init", [] { mgr<AllianceBaseMgr>().Init(); });
    return true;
}();
}  // namespace

}  // namespace varo
