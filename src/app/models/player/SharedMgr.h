#pragma once
// Sharing and the bind-e-mail reward, kept by the game's web service. Until
// the invite half is built, the bind half: the reward list and binding
// status ("/gamephp/getbind.php") and the claim of the reward. Each request
// is a POST with the RC4 cipher of its command text as the query key "data"
// on the channel's web domain; replies are JSON. The manager keeps only what
// the last replies said.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/models/Manager.h"

namespace varo {

class SharedMgr : public Manager {
public:
    struct BindReward {
        std::string key;    // object id, as the service sent it
        std::string value;  // amount
    };

    explicit SharedMgr(const plat::Record& properties) : Manager(properties) {}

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
    // stops the waiting indicator. A failed request does neither (the
    // indicator stops by its own time-out).
    void getBundingEmailReward();

    // 0 not bound, 1 bound and not claimed, 2 claimed now, 3 claimed before.
    int64_t getBundingEmailStatus() const { return bundingEmailStatus_; }
    const std::vector<BindReward>& getBundingEmailRewardList() const { return bundingEmailRewardList_; }

    // The bind-e-mail state stays across logins.
    void Refresh() override {}

    // What a reply did (for the handlers; public so that tests feed replies).
    void onBundingEmailData(const plat::Record& reply);
    void onBundingEmailReward(const plat::Record& reply);

private:
    int64_t bundingEmailStatus_ = 0;
    std::vector<BindReward> bundingEmailRewardList_;
    // Replies that arrive after the manager ended are dropped.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace varo
