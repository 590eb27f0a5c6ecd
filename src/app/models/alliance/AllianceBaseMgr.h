#pragma once
// The alliances the client knows and the player's own membership: alliance
// rows by id (indexed by name and tag), the players' membership rows, the
// own alliance id and rank, each alliance's member, applicant, invitation
// and blacklists, the own applications and invitations, and the membership
// requests sent and not yet answered. Every reply on the membership command
// is paired with the oldest pending request of its action; the rules of who
// may do what are AllianceLogic's.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/alliance/AllianceBaseCmd.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"

namespace varo {

class AllianceBaseMgr : public Manager, public WithModuleEvent, public WithIDEvent {
public:
    using AllianceRow = AllianceBaseCmd::AllianceRow;
    using PlayerRow = AllianceBaseCmd::PlayerRow;
    using Request = AllianceBaseCmd::Request;
    using Reply = AllianceBaseCmd::Reply;
    using Op = AllianceBaseCmd::Op;

    // One cached alliance: its row and the lists that their replies added.
    struct AllianceInfo {
        AllianceRow row;
        std::optional<std::vector<std::shared_ptr<PlayerRow>>> memberlist;
        std::optional<std::vector<PlayerRow>> applylist, invitelist, blacklist;
    };

    // The result names of operations and getters.
    struct result {
        static constexpr std::string_view PlayerOperationNeedServerResponse = "PlayerOperationNeedServerResponse";
        static constexpr std::string_view PlayerAllianceStatusUndefined = "PlayerAllianceStatusUndefined";
        static constexpr std::string_view PlayerAlreadyInAlliance = "PlayerAlreadyInAlliance";
        static constexpr std::string_view PlayerOperationLimited = "PlayerOperationLimited";
        static constexpr std::string_view PresidentCannotQuit = "PresidentCannotQuit";
    };

    // A getter's answer: the cached value, or nothing and the reason (a
    // request was sent; for GetAllianceInfo also "0": known to be in none).
    template <class T>
    struct Got {
        const T* value = nullptr;
        std::string_view reason;
        explicit operator bool() const { return value != nullptr; }
    };

    // ---- module event (addModuleEventListener) ----
    // An alliance row or one of its lists was stored (`type` "CHANGE").
    struct AllianceChanged {
        std::string type;
        int64_t aid = 0;
    };
    // ---- object event: a member currency or the fund changed (PrivateID 0;
    // ALLIANCE_FUND, LOYAL_POINT, FORTRESS_COIN) ----
    struct CurrencyChanged {
        ObjectIdPair id;
    };

    // ---- named events (addEventListener) ----
    // The own alliance's information was asked for: stored, or refused, in
    // which case none is held.
    struct AllianceInfoRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_alliance_info;
        enum class Outcome { Stored, NoneHeld };
        Outcome outcome = Outcome::Stored;
    };
    struct InviteListRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_invitelist;
    };
    struct AllianceApplyListRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_alliance_applylist;
    };
    // A search by name or tag answered (`isOK`: it exists;
    // `aid` of the alliance found by name).
    struct AllianceByName {
        static constexpr std::string_view name = ViewEventEnum::event_get_alliance_by_name;
        bool isOK = false;
        int64_t aid = 0;
    };
    struct AllianceBySign {
        static constexpr std::string_view name = ViewEventEnum::event_get_alliance_by_sign;
        bool isOK = false;
    };
    struct AllianceMemberListRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_alliancemember_list;
    };
    // The blacklist of alliance `aid` was stored.
    struct AddBlacklistSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_add_blacklist_success;
        int64_t aid = 0;
    };
    struct DismissAlliance {
        static constexpr std::string_view name = ViewEventEnum::event_dismiss_alliance;
    };
    struct AllianceQuitSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_alliance_quit_success;
    };
    // The own applications were stored.
    struct ApplyListRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_applylist;
    };
    // An application was answered (`aid` of the alliance joined at once, 0 when
    // the application waits).
    struct JoinLegionHorn {
        static constexpr std::string_view name = ViewEventEnum::event_join_Legion_Horn;
        int64_t aid = 0;
    };
    struct AllianceLanguageChange {
        static constexpr std::string_view name = ViewEventEnum::event_alliance_language_change;
    };
    // The own alliance was dissolved, or the player removed from it.
    struct BeDismissAlliance {
        static constexpr std::string_view name = ViewEventEnum::event_bedismiss_alliance;
    };
    struct BeRemoveAlliance {
        static constexpr std::string_view name = ViewEventEnum::event_beremove_alliance;
    };

    explicit AllianceBaseMgr(const plat::Record& properties);

    // ---- getters: a miss sends its request ----
    Got<AllianceInfo> GetAllianceInfo(std::optional<int64_t> pid = std::nullopt);
    Got<AllianceInfo> GetAllianceInfoByAID(std::optional<int64_t> aid = std::nullopt);
    Got<AllianceInfo> GetAllianceInfoByAName(const std::string& name);
    Got<AllianceInfo> GetAllianceInfoByASign(const std::string& sign);
    Got<PlayerRow> GetPlayerInfo(std::optional<int64_t> pid = std::nullopt);
    Got<AllianceInfo> GetAllianceAllInfo();
    Got<std::vector<AllianceRow>> GetPlayerApplyList();
    Got<std::vector<AllianceRow>> GetPlayerInviteList();

    // The own alliance id (0: none or not known yet); a player's cached id.
    int64_t GetAllianceID() const { return aid_; }
    std::optional<int64_t> GetAllianceID(int64_t pid) const;
    // The own rank (AORG_APOS_NONE without an alliance).
    int64_t GetPosition() const { return apos_; }
    // Whether the own rank holds the right (and, with a player, the rule on
    // that player's rank).
    bool CheckPositionAuthority(std::string_view operation, std::optional<int64_t> oplayerid = std::nullopt);
    // A cached alliance without asking for it.
    const AllianceInfo* cachedAlliance(int64_t aid) const;
    const std::vector<AllianceRow>* cachedApplyList() const { return applylist_ ? &*applylist_ : nullptr; }
    const std::vector<AllianceRow>* cachedInviteList() const { return invitelist_ ? &*invitelist_ : nullptr; }
    const std::deque<Request>& pendingRequests() const { return requests_; }

    // ---- local updates by the extension manager ----
    void UpdateLocalLoyalty(int64_t value);
    void UpdateLocalHonor(int64_t value);
    void UpdateFortressCoin(int64_t value);
    // Gift level and experience, or flag and badge, of the own alliance row.
    struct LocalAllianceInfo {
        std::optional<int64_t> giftlevel, giftExp, topUrl, bottomUrl;
    };
    void UpdateLocalAllianceInfo(const LocalAllianceInfo& param);
    // A currency total kept until the own row arrives (by goods id).
    const std::map<int64_t, int64_t>& pendingCurrencies() const { return pendingCurrencies_; }
    // The president's city record, or nothing (asks once for the member cities).
    bool getLeaderCityPositionInfo(int64_t& playerID, ObjectIdPair& city);

    // ---- operations: false and a result name; the answer comes as events ----
    std::string_view CreateAlliance(const std::string& name, const std::string& sign, int64_t topUrl, int64_t bottomUrl,
                                    std::optional<int64_t> language);
    std::string_view Dismiss();
    std::string_view EditNameAndSign(const std::string& name, const std::string& sign);
    std::string_view EditIntroduction(const std::string& introduction);
    std::string_view SetAutoJoin(int64_t isAutoJoin);
    std::string_view Demise(int64_t pid);
    std::string_view AppointVice(int64_t pid);
    std::string_view AppointElite(int64_t pid);
    std::string_view AppointMember(int64_t pid);
    std::string_view RemoveMember(int64_t pid);
    std::string_view Quit();
    std::string_view InvitePlayer(int64_t pid);
    std::string_view InviteSomeOne(int64_t pid);
    std::string_view CancelInvitePlayer(int64_t pid);
    std::string_view AgreeInvite(int64_t aid);
    std::string_view RejectInvite(int64_t aid);
    std::string_view ApplyAlliance(int64_t aid);
    std::string_view CancelApplyAlliance(int64_t aid);
    std::string_view AgreeApply(int64_t pid);
    std::string_view RejectApply(int64_t pid);
    std::string_view AddToBlackList(int64_t pid);
    std::string_view RemoveFromBlackList(int64_t pid);
    void SetAllianceLanguage(int64_t language);

    // ---- requests that load data ----
    void ReqAllianceInfo(std::optional<int64_t> pid = std::nullopt);
    void ReqAllianceAllInfo();
    void ReqAllianceMemberList(std::optional<int64_t> pid = std::nullopt);
    void ReqAllianceInfoByAID(std::optional<int64_t> aid = std::nullopt);
    void ReqAllianceInfoByAName(const std::string& name);
    void ReqAllianceInfoByASign(const std::string& sign);
    void ReqPlayerInfo(std::optional<int64_t> pid = std::nullopt);
    void ReqPlayerApplyList();
    void ReqPlayerInviteList();
    void requestalliancextinfo(std::optional<int64_t> pid = std::nullopt);
    void RsqAllianceBlockList(std::optional<int64_t> aid = std::nullopt);

    // The main scene's first step: the own row, applications, invitations.
    void Init();
    void clearData() override;
    void Refresh() override { clearData(); }

    // For tests of other features: the own alliance id as if a row said so.
    void SetAllianceID(int64_t id) { aid_ = id; }

private:
    int64_t ownID();
    Request request(Op operation);
    void send(Request r, bool pending = true);
    void sendOwn(Op operation);  // {cid = own id}
    // The request record of a reply, taken from the pending list.
    std::optional<Request> takeRequest(const AllianceBaseCmd::ReplyHead& reply);
    // A handler per group of operations. A reply without its request is a
    // failure whatever its result says; `record` is then null.
    void onInformation(const AllianceBaseCmd::InformationReply& reply);
    void onLists(const AllianceBaseCmd::ListsReply& reply);
    void onChange(const AllianceBaseCmd::ChangeReply& reply);
    void onFounding(Op op, const Request* record, const AllianceBaseCmd::ChangeReply& reply);
    void onRanks(Op op, const Request* record, const AllianceBaseCmd::ChangeReply& reply);
    void onInvitations(Op op, const Request* record, const AllianceBaseCmd::ChangeReply& reply);
    void onApplications(Op op, const Request* record, const AllianceBaseCmd::ChangeReply& reply);
    void onBlacklist(Op op, const Request* record, const AllianceBaseCmd::ChangeReply& reply);
    void onNotify(const AllianceBaseCmd::Notify& notify);
    // An operation needing the own rank (and a target's, for member ones).
    bool inAlliance();
    std::string_view refuseUnlessMember(Op op, int64_t pid, std::string_view right, bool needMember = true);

    AllianceInfo& cacheAlliance(const AllianceRow& row, std::optional<int64_t> underAid = std::nullopt);
    void storePlayer(const PlayerRow& row);
    void storeAllianceOfPlayer(int64_t pid, const AllianceRow& row);
    void storeMemberList(int64_t cid, const std::vector<PlayerRow>& list);
    void storeOwnApplyList(const std::vector<AllianceRow>& list);
    void dismissOwn();
    void leaveOwn();
    void changed(int64_t aid);
    void applyPendingCurrencies();
    void updateOwnCurrency(int64_t key, int64_t value);

    void memberRefresh();
    void allianceAndMembers();
    void fullRefresh();

    std::map<int64_t, std::unique_ptr<AllianceInfo>> aidtoalliance_;
    std::map<std::string, int64_t> anametoaid_, asigntoaid_;
    std::map<int64_t, int64_t> pidtoaid_;
    std::map<int64_t, std::shared_ptr<PlayerRow>> pidtopinfo_;
    std::deque<Request> requests_;
    std::optional<int64_t> playerid_;
    int64_t aid_ = 0;
    int64_t apos_ = 2508;
    std::optional<std::vector<AllianceRow>> applylist_, invitelist_;
    bool requestmemberposinfo_ = false;
    std::map<int64_t, int64_t> pendingCurrencies_;
};

}  // namespace varo
