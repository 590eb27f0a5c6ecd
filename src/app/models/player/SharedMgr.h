#pragma once
// Invite codes, sharing rewards and the bind-e-mail reward, kept by the
// game's web service: the invite data, a friend's code and the claim of an
// invite tier ("/gamephp/getcode.php"), the bind reward list and binding
// status and the claim of that reward ("/gamephp/getbind.php"). Each request
// is a POST with the RC4 cipher of its command text as the query key "data"
// on the channel's web domain; replies are JSON. The manager keeps only what
// the last replies said.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/constant/ViewEventEnum.h"
#include "platform/core/Record.h"

namespace varo {

class SharedMgr : public Manager {
public:
    struct BindReward {
        std::string key;    // object id, as the service sent it
        std::string value;  // amount
    };

    // An object and its amount ("102016,1" in the service's texts).
    struct RewardEntry {
        int64_t key = 0;
        std::optional<int64_t> value;
        bool operator==(const RewardEntry&) const = default;
    };
    // One tier of the inviter's rewards.
    struct InviteTier {
        std::optional<int64_t> num;  // invited players the tier needs
        std::string name;            // the tier's id, sent back by the claim
        int64_t status = 0;          // 0 not reached, 1 ready, 2 claimed
        std::vector<RewardEntry> reward;
    };
    // Display texts of rewards and the one to stand out (the item the gold
    // mine needs), if any.
    struct RewardTexts {
        std::vector<std::string> texts;
        std::optional<size_t> highlight;
    };
    static constexpr int64_t kHighlightedItem = 102016;

    // ---- named events (addEventListener) ----
    // The invite codes and tiers came in (SharedMgr holds them).
    struct SharedDataSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_request_shared_data_success;
    };
    // The e-mail binding's data came in (`status` of the binding).
    struct BindingEmailDataSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_request_bunding_email_data_success;
        int64_t status = 0;
    };
    // The e-mail binding's button changed (`status` of the claim).
    struct BindingEmailButtonRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_request_bunding_email_btn_refresh;
        int64_t status = 0;
    };

    explicit SharedMgr(const plat::Record& properties) : Manager(properties) {}

    // ---- invite codes ----
    // The command texts of the three invite requests (before encryption).
    static std::string rewardListText(const std::string& serverId, const std::string& playerId);
    static std::string sendCodeText(const std::string& serverId, const std::string& playerId, int64_t castleLevel,
                                    const std::string& code, const std::string& language);
    static std::string inviteRewardText(const std::string& serverId, const std::string& playerId,
                                        const std::string& tier, const std::string& language);
    // A code the service can read: not empty and without the field
    // separator "_".
    static bool isSendableCode(const std::string& code);
    // "id,amount" -> an entry; nothing for a text without a numeric id.
    static std::optional<RewardEntry> rewardEntryOf(const std::string& text);

    // Asks for the invite data; a good reply is stored and dispatches
    // SharedMgr::SharedDataSuccess (the lists are read from here).
    void requestRewardList();
    // Enters a friend's code (nothing sent for a code that is not sendable);
    // the outcome shows as a tip and ends the waiting indicator.
    void sendCode(const std::string& code);
    // Claims the tier named `id` (nothing sent without one); as sendCode.
    void getInviteReward(const std::string& id);

    bool isFillOutCode() const { return isFillOutCode_; }
    const std::string& getInviteCode() const { return inviteCode_; }
    int64_t getInviteCount() const { return inviteCount_; }
    const std::vector<RewardEntry>& getCodeRewardList() const { return codeRewardList_; }
    const std::vector<InviteTier>& getInviteRewardList() const { return inviteRewardList_; }
    static RewardTexts transRewardStrList(const std::vector<RewardEntry>& list);
    RewardTexts getCodeRewardStrList() const { return transRewardStrList(codeRewardList_); }

    // ---- bind e-mail ----

    // The command texts of the two bind requests (before encryption).
    static std::string bundingEmailListText(const std::string& serverId, const std::string& playerId);
    static std::string bundingEmailRewardText(const std::string& serverId, const std::string& playerId,
                                              const std::string& language);
    // The list of a reply's `reward` text: up to three id and amount pairs.
    static std::vector<BindReward> bundingRewardsOf(const std::string& reward);

    // Asks for the reward list and the status; on a good reply stores them
    // and dispatches event_request_bunding_email_data_success {status}.
    void requestBundingEmailRewardList();
    // Claims the reward; on a good reply shows the outcome's tip, stores the
    // status, dispatches event_request_bunding_email_btn_refresh {status} and
    // stops the waiting indicator. A failed request shows the failure tip and
    // stops the indicator too.
    void getBundingEmailReward();

    // 0 not bound, 1 bound and not claimed, 2 claimed now, 3 claimed before.
    int64_t getBundingEmailStatus() const { return bundingEmailStatus_; }
    const std::vector<BindReward>& getBundingEmailRewardList() const { return bundingEmailRewardList_; }

    // Clears the invite data at each game start; the bind-e-mail state
    // stays across logins.
    void Refresh() override;

    // What a reply did (for the handlers; public so that tests feed replies).
    void onInviteData(const plat::Record& reply);
    void onSendCode(const plat::Record& reply);
    void onInviteReward(const plat::Record& reply);
    void onBundingEmailData(const plat::Record& reply);
    void onBundingEmailReward(const plat::Record& reply);

private:
    bool isFillOutCode_ = true;
    std::vector<RewardEntry> codeRewardList_;
    std::vector<InviteTier> inviteRewardList_;
    std::string inviteCode_;
    int64_t inviteCount_ = 0;
    int64_t bundingEmailStatus_ = 0;
    std::vector<BindReward> bundingEmailRewardList_;
};

}  // namespace varo
