#include "app/models/player/SharedMgr.h"

#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "app/config/multiLanguage/I18n.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/global.h"
#include "app/launcher/Launcher.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/ScreenFeedback.h"
#include "app/models/httpnet/HttpCmd.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/gViewEvent.h"
#include "platform/bridge/RC4Encrypt.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

std::string serverIdText() {
    auto& registry = gModuleMgr();
    if (!registry.knowsMgr("ServerMgr")) return {};
    const int64_t id = registry.sharedMgr<ServerMgr>("ServerMgr").GetCurrentServerID();
    return id ? std::to_string(id) : std::string();
}

std::string playerIdText() {
    auto& registry = gModuleMgr();
    if (!registry.knowsMgr("PlayerMgr")) return {};
    const int64_t id = registry.sharedMgr<PlayerMgr>("PlayerMgr").GetPlayerid();
    return id ? std::to_string(id) : std::string();
}

std::string bindUrl(const std::string& text) {
    // The web service stands on the channel's default web domain.
    NetAddress address = global().gNetAddress;
    if (address.webDomain.empty()) address.webDomain = Launcher::current().DefaultDomain;
    return address.bundingEmail(plat::RC4Encrypt::shared().Encrypt(text));
}

std::optional<int64_t> statusOf(const plat::Record& reply) {
    if (!reply.is_object() || !reply.contains("status")) return std::nullopt;
    const auto& s = reply["status"];
    if (s.is_number()) return plat::numberAs<int64_t>(s);
    if (s.is_string()) {
        try {
            size_t used = 0;
            const std::string text = s.get<std::string>();
            const long long v = std::stoll(text, &used);
            if (used == text.size()) return v;
        } catch (const std::exception&) {}
    }
    return std::nullopt;
}

void logFailure(const char* what, const plat::HttpResponse& event) {
    if (!event.completed()) plat::logWarnf("SharedMgr: the bind-e-mail {} request failed ({})", what, event.error);
}

void dispatchStatus(const char* name, int64_t status) {
    gViewEvent().dispatchEvent(plat::Event::named(name, plat::Record{{"status", status}}));
}

// The title and text keys of a claim's outcome; none for another status.
std::optional<std::pair<const char*, const char*>> claimTip(int64_t status) {
    switch (status) {
        case 0:
            return std::pair{"tip_condition_insufficient", "tip_get_invite_reward_condition"};
        case 2:
            return std::pair{"tip_get_success", "tip_send_invite_code_success"};
        case 3:
            return std::pair{"tip_repeat_get", "tip_repeat_get_invite_reward"};
        case 1:
        case 99:
            return std::pair{"tip_unknow_error", "tip_unknow_error_use_code"};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string SharedMgr::bundingEmailListText(const std::string& serverId, const std::string& playerId) {
    return "1_get_" + serverId + "_" + playerId;
}

std::string SharedMgr::bundingEmailRewardText(const std::string& serverId, const std::string& playerId,
                                              const std::string& language) {
    return "1_receive_" + serverId + "_" + playerId + "_" + language;
}

std::vector<SharedMgr::BindReward> SharedMgr::bundingRewardsOf(const std::string& reward) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= reward.size() && !reward.empty()) {
        size_t end = reward.find(',', start);
        if (end == std::string::npos) end = reward.size();
        pieces.push_back(reward.substr(start, end - start));
        start = end + 1;
    }
    std::vector<BindReward> list;
    for (size_t i = 0; i < pieces.size() && list.size() < 3; i += 2)
        list.push_back({pieces[i], i + 1 < pieces.size() ? pieces[i + 1] : std::string()});
    return list;
}

void SharedMgr::requestBundingEmailRewardList() {
    const std::weak_ptr<int> alive = life_;
    HttpCmd::request(bindUrl(bundingEmailListText(serverIdText(), playerIdText())),
                     [this, alive](const plat::HttpResponse& event) {
                         if (alive.expired()) return;
                         logFailure("data", event);
                         const HttpCmd::Response r = HttpCmd::response(event);
                         if (r.json) onBundingEmailData(*r.json);
                     });
}

void SharedMgr::getBundingEmailReward() {
    const std::weak_ptr<int> alive = life_;
    HttpCmd::request(bindUrl(bundingEmailRewardText(serverIdText(), playerIdText(), functionCommon::getGameLanguage())),
                     [this, alive](const plat::HttpResponse& event) {
                         if (alive.expired()) return;
                         logFailure("claim", event);
                         const HttpCmd::Response r = HttpCmd::response(event);
                         if (r.json) onBundingEmailReward(*r.json);
                     });
}

void SharedMgr::onBundingEmailData(const plat::Record& reply) {
    if (!reply.is_object()) {
        plat::logWarn("SharedMgr: the bind-e-mail data reply is not a JSON object; ignored");
        return;
    }
    bundingEmailRewardList_ = bundingRewardsOf(plat::textField(reply, "reward"));
    if (auto s = statusOf(reply)) bundingEmailStatus_ = *s;
    dispatchStatus(ViewEventEnum::event_request_bunding_email_data_success, bundingEmailStatus_);
}

void SharedMgr::onBundingEmailReward(const plat::Record& reply) {
    if (auto s = statusOf(reply)) {
        if (auto tip = claimTip(*s)) {
            ErrHandle::PopupParam p;
            p.title = i18nText(tip->first);
            p.content = i18nText(tip->second);
            p.textKey = tip->second;
            ErrHandle::PopupTip(p);
        }
        bundingEmailStatus_ = *s;
    }
    dispatchStatus(ViewEventEnum::event_request_bunding_email_btn_refresh,
                   statusOf(reply).value_or(bundingEmailStatus_));
    Feedback::stopWaiting();
}

namespace {
const ManagerRegistration<SharedMgr> registration{"SharedMgr"};
}  // namespace

}  // namespace varo
