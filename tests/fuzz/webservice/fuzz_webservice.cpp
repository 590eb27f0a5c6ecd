// The game's web service: a reply body as the HTTP module reads it (status
// 200), handed to the invite and bind handlers (the invite codes and tiers,
// a friend's code, a tier's claim, the bind rewards and status, the bind
// claim), or read as the redeem-code service's plain reply; the last bytes
// choose which.
#include <string>

#include "FuzzSupport.h"
#include "app/ModuleMgr.h"
#include "app/models/httpnet/HttpCmd.h"
#include "app/models/player/SharedMgr.h"
#include "app/views/player/redeem/RedeemCodeRequest.h"
#include "platform/http/HttpClient.h"

namespace {

enum Reply { InviteData, SendCode, InviteReward, BindData, BindReward, Redeem, Replies };

bool digitsOnly(const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const auto reply = static_cast<Reply>(in.choose(Replies));
    plat::HttpResponse event;
    event.event = plat::HttpResponse::Event::Completed;
    event.status = 200;
    event.body = std::string(in.rest());
    if (reply == Redeem) {
        // A reply code of at most six digits, or the failure's key.
        const std::string key = varo::redeem::tipKeyOf(event);
        const std::string prefix = "redeem_error_";
        FUZZ_CHECK(key.rfind(prefix, 0) == 0);
        const std::string code = key.substr(prefix.size());
        FUZZ_CHECK(!code.empty() && code.size() <= varo::redeem::kMaxCodeDigits && digitsOnly(code));
        return 0;
    }
    const varo::HttpCmd::Response r = varo::HttpCmd::response(event);
    if (!r.json) return 0;
    varo::resetModuleMgrForTests();
    auto& shared = varo::mgr<varo::SharedMgr>();
    switch (reply) {
        case InviteData: {
            shared.onInviteData(*r.json);
            // Tiers with a count first, rising; those without after them.
            const auto& tiers = shared.getInviteRewardList();
            for (size_t i = 1; i < tiers.size(); ++i) {
                FUZZ_CHECK(tiers[i - 1].num.has_value() || !tiers[i].num.has_value());
                if (tiers[i - 1].num && tiers[i].num) FUZZ_CHECK(*tiers[i - 1].num <= *tiers[i].num);
            }
            break;
        }
        case SendCode:
            shared.onSendCode(*r.json);
            break;
        case InviteReward:
            shared.onInviteReward(*r.json);
            break;
        case BindData:
            shared.onBundingEmailData(*r.json);
            FUZZ_CHECK(shared.getBundingEmailRewardList().size() <= 3);
            break;
        case BindReward:
            shared.onBundingEmailReward(*r.json);
            break;
        default:
            break;
    }
    varo::resetModuleMgrForTests();
    return 0;
}
