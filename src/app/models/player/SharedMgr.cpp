/*
 * Builds underscore-separated command texts, encrypts them into web requests, and turns the JSON
 * replies into stored state, tips and events. The two data requests store what they get and
 * dispatch an event for the screens; the three claims first pass through claimReply, which demands
 * a status, and then show a tip chosen by that status. Invite claims leave the stored tiers alone,
 * while the bind-e-mail claim also updates its stored status. The static text builders and parsers
 * need no manager state, and the on... methods take a parsed reply, so they work without a
 * connection.
 */
#include "app/models/player/SharedMgr.h"

#include <algorithm>

#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/global.h"
#include "app/launcher/Launcher.h"
#include "app/models/ErrHandle.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/httpnet/HttpCmd.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "platform/bridge/RC4Encrypt.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"

namespace varo {

namespace {

std::string serverIdText() {
    auto& registry = gModuleMgr();
    const int64_t id = registry.mgr<ServerMgr>().GetCurrentServerID();
    // An id of 0 gives an empty field but keeps its place between the separators: player 345
    // without a server id yields "get__345".
    return id ? std::to_string(id) : std::string();
}

std::string playerIdText() {
    auto& registry = gModuleMgr();
    const int64_t id = registry.mgr<PlayerMgr>().GetPlayerid();
    return id ? std::to_string(id) : std::string();
}

// The web service stands on the channel's default web domain.
NetAddress webService() {
    // A copy, so filling in the default domain below leaves the global address as it was.
    NetAddress address = global().gNetAddress;
    if (address.webDomain.empty()) address.webDomain = Launcher::current().DefaultDomain;
    return address;
}

std::string bindUrl(const std::string& text) {
    return webService().bundingEmail(plat::RC4Encrypt::shared().Encrypt(text));
}

// A number, or a text that is one whole number.
std::optional<int64_t> wholeNumber(const plat::Record& v) {
    if (v.is_number()) return plat::numberAs<int64_t>(v);
    if (!v.is_string()) return std::nullopt;
    try {
        size_t used = 0;
        const std::string text = v.get<std::string>();
        // stoll stops at the first character that does not fit, so `used` must reach the end: "12"
        // gives 12, while "12a" stops at 2 of 3 and gives nothing. Empty, non-numeric and
        // out-of-range texts throw and end up as nothing too.
        const long long n = std::stoll(text, &used);
        if (used == text.size()) return n;
    } catch (const std::exception&) {}
    return std::nullopt;
}

// Gives nothing for a reply that is no object, lacks the field or holds no whole number there. A
// status sent as the text "2" counts the same as the number 2.
std::optional<int64_t> statusOf(const plat::Record& reply) {
    if (!reply.is_object() || !reply.contains("status")) return std::nullopt;
    return wholeNumber(reply["status"]);
}

void logFailure(const char* what, const plat::HttpResponse& event) {
    // Covers only an exchange that did not complete. It just logs; the caller goes on and finds
    // out from the missing JSON that there is nothing to use.
    if (!event.completed()) plat::logWarnf("SharedMgr: the {} request failed ({})", what, event.error);
}

void showTip(const char* title, const char* text) {
    ErrHandle::PopupParam p;
    p.title = i18nText(title);
    p.content = i18nText(text);
    p.textKey = text;
    ErrHandle::PopupTip(p);
}

// A claim that got no answer the service stands behind (no exchange, another
// status than 200, no JSON, no status) tells the player so; the waiting
// indicator the screen started ends either way.
void claimFailed(const char* what) {
    plat::logWarnf("SharedMgr: the {} got no usable answer", what);
    showTip("tip_unknow_error", "tip_web_request_failed");
}

using TipKeys = std::optional<std::pair<const char*, const char*>>;

// The title and text keys of a code entry's outcome; none for another status.
TipKeys codeTip(int64_t status) {
    // The service's numbers mean something else here than in claimTip: 1 is a used code here but
    // an unknown error there, and 3 is an unmet condition here but a repeated claim there. Pass
    // the table that belongs to the request.
    switch (status) {
        case 0:
            return std::pair{"tip_invite_code_error", "tip_fill_out_code_error"};
        case 1:
            return std::pair{"tip_invite_code_error", "tip_code_has_been_used"};
        case 2:
            return std::pair{"tip_get_success", "tip_send_invite_code_success"};
        case 3:
            return std::pair{"tip_condition_insufficient", "tip_use_code_condition"};
        case 99:
            return std::pair{"tip_unknow_error", "tip_unknow_error_use_code"};
        default:
            return std::nullopt;
    }
}

// The title and text keys of a claim's outcome; none for another status.
TipKeys claimTip(int64_t status) {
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

// Shows the tip of a claim reply's status; false when the reply has none.
bool tipOfStatus(const plat::Record& reply, TipKeys (*tipOf)(int64_t)) {
    // The result tells whether a status was present, not whether a tip was shown: an unlisted
    // status such as 7 shows nothing and still returns true. onBundingEmailReward relies on this
    // to know that it may store the status.
    const auto s = statusOf(reply);
    if (!s) return false;
    if (auto tip = tipOf(*s)) showTip(tip->first, tip->second);
    return true;
}

// The reply of a claim: its JSON when the exchange went through, else the
// failure tip. The waiting indicator is the caller's to end.
std::optional<plat::Record> claimReply(const char* what, const plat::HttpResponse& event) {
    logFailure(what, event);
    HttpCmd::Response r = HttpCmd::response(event);
    // Past this check the reply is known to hold a readable status, so the claim handlers can
    // count on one when they are reached through a request.
    if (!r.json || !statusOf(*r.json)) {
        claimFailed(what);
        return std::nullopt;
    }
    return std::move(r.json);
}

// The name goes back to the service as a text when the tier is claimed, so a numeric name 3
// becomes "3". Any other kind of value gives an empty name, which getInviteReward refuses to send.
std::string nameText(const plat::Record& tier) {
    if (!tier.is_object() || !tier.contains("name")) return {};
    const auto& n = tier["name"];
    if (n.is_string()) return n.get<std::string>();
    if (auto v = plat::numberAs<int64_t>(n)) return std::to_string(*v);
    return {};
}

// One bad element does not cost the rest of the list: elements that are no text are skipped
// silently, unreadable texts with a log line. Anything but an array gives an empty list.
std::vector<SharedMgr::RewardEntry> entriesOf(const plat::Record& texts) {
    std::vector<SharedMgr::RewardEntry> list;
    if (!texts.is_array()) return list;
    for (const auto& t : texts) {
        if (!t.is_string()) continue;
        if (auto e = SharedMgr::rewardEntryOf(t.get<std::string>()))
            list.push_back(*e);
        else
            plat::logWarnf("SharedMgr: a reward text '{}' names no object; left out", t.get<std::string>());
    }
    return list;
}

}  // namespace

// Server 12 and player 345 give "get_12_345".
std::string SharedMgr::rewardListText(const std::string& serverId, const std::string& playerId) {
    return "get_" + serverId + "_" + playerId;
}

// The order of the fields is what gives them meaning. Server 12, player 345, castle level 8, code
// ABC and language en give "send_12_345_8_ABC_en".
std::string SharedMgr::sendCodeText(const std::string& serverId, const std::string& playerId, int64_t castle,
                                    const std::string& code, const std::string& language) {
    return "send_" + serverId + "_" + playerId + "_" + std::to_string(castle) + "_" + code + "_" + language;
}

std::string SharedMgr::inviteRewardText(const std::string& serverId, const std::string& playerId,
                                        const std::string& tier, const std::string& language) {
    return "receive_" + serverId + "_" + playerId + "_" + tier + "_" + language;
}

// A code such as "A_B" would fill two fields of the send text and push the language one place
// further.
bool SharedMgr::isSendableCode(const std::string& code) { return !code.empty() && code.find('_') == std::string::npos; }

std::optional<SharedMgr::RewardEntry> SharedMgr::rewardEntryOf(const std::string& text) {
    const size_t comma = text.find(',');
    auto number = [](const std::string& t) { return wholeNumber(plat::Record(t)); };
    // Without a comma the position is npos, and substr then takes the whole text as the id.
    // "102016,1" gives id 102016 with amount 1; "102016" and "102016,x" give the id without an
    // amount; ",5" gives no entry, since the id is missing.
    auto key = number(text.substr(0, comma));
    if (!key) return std::nullopt;
    RewardEntry e{*key, std::nullopt};
    if (comma != std::string::npos) e.value = number(text.substr(comma + 1));
    return e;
}

// Builds one text per entry, in the same order, so `highlight` can be used as an index into both
// the given list and `texts`.
SharedMgr::RewardTexts SharedMgr::transRewardStrList(const std::vector<RewardEntry>& list) {
    RewardTexts out;
    const bool arabic = functionCommon::isArabLanguageVersion();
    for (const auto& e : list) {
        const std::string name = DescriptionLT::GetName(e.key);
        const std::string amount = e.value ? std::to_string(*e.value) : std::string();
        // Arabic puts the amount first: amount 5 of Wood reads "5 x Wood" there and "Wood x 5" in
        // other languages.
        out.texts.push_back(arabic ? amount + " x " + name : name + " x " + amount);
        // Taken after the push, so a match in the third entry gives index 2. If the item occurs
        // twice, the later one wins.
        if (e.key == kHighlightedItem) out.highlight = out.texts.size() - 1;
    }
    return out;
}

void SharedMgr::Refresh() {
    // True is also the member's initial value; it stands until invite data with a status other
    // than 1, or with none, comes in.
    isFillOutCode_ = true;
    codeRewardList_.clear();
    inviteRewardList_.clear();
    inviteCode_.clear();
    inviteCount_ = 0;
}

void SharedMgr::requestRewardList() {
    HttpCmd::request(webService().shareRewardList(
                         plat::RC4Encrypt::shared().Encrypt(rewardListText(serverIdText(), playerIdText()))),
                     plat::weakly(this, [](SharedMgr& self, const plat::HttpResponse& event) {
                         logFailure("invite data", event);
                         const HttpCmd::Response r = HttpCmd::response(event);
                         // Without JSON nothing is stored and no event goes out, so a screen keeps
                         // showing the earlier data.
                         if (r.json) self.onInviteData(*r.json);
                     }));
}

void SharedMgr::sendCode(const std::string& code) {
    if (!isSendableCode(code)) {
        plat::logWarn("SharedMgr: an invite code must be set and hold no '_'; nothing sent");
        return;
    }
    // The castle level and language are read at the moment of sending and become part of the
    // encrypted text.
    const std::string text = sendCodeText(serverIdText(), playerIdText(), mgr<CityMgr>().GetCastleLevel(), code,
                                          functionCommon::getGameLanguage());
    HttpCmd::request(webService().shareGetCodeReward(plat::RC4Encrypt::shared().Encrypt(text)),
                     plat::weakly(this, [](SharedMgr& self, const plat::HttpResponse& event) {
                         // onSendCode only shows the tip, so the waiting indicator is ended here,
                         // after the success and the failure path alike.
                         if (auto reply = claimReply("invite code", event)) self.onSendCode(*reply);
                         Feedback::stopWaiting();
                     }));
}

void SharedMgr::getInviteReward(const std::string& id) {
    if (id.empty()) {
        plat::logWarn("SharedMgr: an invite reward claim without a tier; nothing sent");
        return;
    }
    // `id` is the tier's name from the invite data, not its position in the sorted list.
    const std::string text = inviteRewardText(serverIdText(), playerIdText(), id, functionCommon::getGameLanguage());
    HttpCmd::request(webService().shareGetReward(plat::RC4Encrypt::shared().Encrypt(text)),
                     plat::weakly(this, [](SharedMgr& self, const plat::HttpResponse& event) {
                         if (auto reply = claimReply("invite reward claim", event)) self.onInviteReward(*reply);
                         Feedback::stopWaiting();
                     }));
}

void SharedMgr::onInviteData(const plat::Record& reply) {
    // Checked before any member is touched, so a refused reply changes nothing and dispatches
    // nothing.
    if (!reply.is_object() || plat::textField(reply, "result") != "success") {
        plat::logWarn("SharedMgr: the invite data reply is not a success; kept what was stored");
        return;
    }
    // A missing status compares unequal to 1 and gives false, unlike the true that holds before
    // any data.
    isFillOutCode_ = statusOf(reply) == 1;
    inviteCode_ = plat::textField(reply, "code");
    // From here on an absent field resets its value: no count gives 0 and no "InviteLevel" gives
    // an empty list. Only "list" below is treated differently.
    inviteCount_ = reply.contains("invitecount") ? wholeNumber(reply["invitecount"]).value_or(0) : 0;
    codeRewardList_ = entriesOf(reply.contains("InviteLevel") ? reply["InviteLevel"] : plat::Record());
    // A reply without "list" keeps the tiers already held; one whose "list" is neither array nor
    // object replaces them with none.
    if (reply.contains("list")) {
        const auto& list = reply["list"];
        std::vector<InviteTier> tiers;
        // The tiers may come as an array or as an object keyed by something; the loop visits the
        // values in both cases and ignores the keys.
        if (list.is_array() || list.is_object()) {
            for (const auto& t : list) {
                if (!t.is_object()) continue;
                InviteTier tier;
                if (t.contains("num")) tier.num = wholeNumber(t["num"]);
                tier.name = nameText(t);
                tier.status = t.contains("status") ? wholeNumber(t["status"]).value_or(0) : 0;
                // The rewards are looked up under "reword" first, and under "reward" only when
                // that key is absent. With neither key the tier stays in the list with no rewards.
                tier.reward = entriesOf(t.contains("reword") ? t["reword"] : t.value("reward", plat::Record()));
                tiers.push_back(std::move(tier));
            }
        }
        // Tiers without a count go last, in the order they came.
        std::stable_sort(tiers.begin(), tiers.end(), [](const InviteTier& a, const InviteTier& b) {
            // Counts 5, none and 1 end up as 1, 5, none. Two tiers without a count must compare as
            // equal, hence false both ways; std::stable_sort needs such a consistent order and
            // then keeps their sequence.
            if (!a.num || !b.num) return a.num.has_value() && !b.num.has_value();
            return *a.num < *b.num;
        });
        inviteRewardList_ = std::move(tiers);
    }
    // Goes out last, so listeners that read the getters see the code, count and both lists of the
    // same reply.
    dispatchEvent(SharedDataSuccess{});
}

// The result is not needed, as nothing is stored: a status outside codeTip's table simply shows no
// tip.
void SharedMgr::onSendCode(const plat::Record& reply) { tipOfStatus(reply, codeTip); }

// The stored tier keeps its status until the next invite data.
void SharedMgr::onInviteReward(const plat::Record& reply) { tipOfStatus(reply, claimTip); }

// Server 12 and player 345 give "1_get_12_345"; the leading "1_" sets the bind texts apart from
// the invite ones.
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
    // The last piece ends at the text's size, which moves `start` one past it and ends the loop.
    // The test for an empty text is needed because splitting it would otherwise yield one empty
    // piece, and so one empty reward.
    while (start <= reward.size() && !reward.empty()) {
        size_t end = reward.find(',', start);
        if (end == std::string::npos) end = reward.size();
        pieces.push_back(reward.substr(start, end - start));
        start = end + 1;
    }
    std::vector<BindReward> list;
    // Takes the pieces two at a time: "101,5,102" gives {101, 5} and {102, empty amount}. Pairs
    // after the third are dropped. Both halves stay texts, without the number check that
    // rewardEntryOf makes.
    for (size_t i = 0; i < pieces.size() && list.size() < 3; i += 2)
        list.push_back({pieces[i], i + 1 < pieces.size() ? pieces[i + 1] : std::string()});
    return list;
}

void SharedMgr::requestBundingEmailRewardList() {
    HttpCmd::request(bindUrl(bundingEmailListText(serverIdText(), playerIdText())),
                     plat::weakly(this, [](SharedMgr& self, const plat::HttpResponse& event) {
                         logFailure("bind-e-mail data", event);
                         const HttpCmd::Response r = HttpCmd::response(event);
                         if (r.json) self.onBundingEmailData(*r.json);
                     }));
}

void SharedMgr::getBundingEmailReward() {
    HttpCmd::request(bindUrl(bundingEmailRewardText(serverIdText(), playerIdText(), functionCommon::getGameLanguage())),
                     plat::weakly(this, [](SharedMgr& self, const plat::HttpResponse& event) {
                         // onBundingEmailReward ends the waiting indicator itself, so only the
                         // failure branch does it here.
                         if (auto reply = claimReply("bind-e-mail claim", event))
                             self.onBundingEmailReward(*reply);
                         else
                             Feedback::stopWaiting();
                     }));
}

void SharedMgr::onBundingEmailData(const plat::Record& reply) {
    if (!reply.is_object()) {
        plat::logWarn("SharedMgr: the bind-e-mail data reply is not a JSON object; ignored");
        return;
    }
    bundingEmailRewardList_ = bundingRewardsOf(plat::textField(reply, "reward"));
    // A reply without a readable status leaves the earlier one in place, and the event then
    // carries that earlier value.
    if (auto s = statusOf(reply)) bundingEmailStatus_ = *s;
    dispatchEvent(BindingEmailDataSuccess{bundingEmailStatus_});
}

void SharedMgr::onBundingEmailReward(const plat::Record& reply) {
    // Dereferencing is valid because tipOfStatus returns true only when statusOf found a value.
    if (tipOfStatus(reply, claimTip)) bundingEmailStatus_ = *statusOf(reply);
    // The fallback matters for a reply fed in directly without a status: the event then repeats
    // the stored one. Replies from getBundingEmailReward have a status by now.
    dispatchEvent(BindingEmailButtonRefresh{statusOf(reply).value_or(bundingEmailStatus_)});
    Feedback::stopWaiting();
}

namespace {
const ManagerRegistration<SharedMgr> VARO_UNIQUE_NAME(registration){"SharedMgr"};
}  // namespace

}  // namespace varo
