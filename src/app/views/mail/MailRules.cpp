/*
 * Answers the mail screens' questions from the arguments alone: which tab and detail screen to
 * open, how texts are counted and joined, whether a version is newer and whether a link may open.
 * Nothing here keeps state, so the calls may come in any order. versionIsNewer splits both codes
 * with versionParts before it compares them, and openableLink returns the link only when it has
 * passed each check in turn.
 */
#include "app/views/mail/MailRules.h"

#include <algorithm>
#include <cctype>

#include "app/constant/whole/Mail.h"
#include "app/util/functionCommon/Text.h"
#include "platform/bridge/LauncherBridge.h"

namespace varo::mailrules {

namespace {
namespace MT = WholeDefine::MessageType;
namespace MType = WholeDefine::MailType;

// The parts of a version code between its points; none when one is not
// all digits.
std::optional<std::vector<std::string_view>> versionParts(std::string_view v) {
    // "2.010" gives "2" and "10": leading zeros go so that length can rank two parts, though a
    // lone "0" stays. An empty part counts as not digits, so "", "1." and "1..2" give none. The
    // views point into the caller's text, which must outlive them.
    std::vector<std::string_view> parts;
    while (true) {
        const size_t dot = v.find('.');
        std::string_view part = v.substr(0, dot);
        if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        while (part.size() > 1 && part.front() == '0') part.remove_prefix(1);
        parts.push_back(part);
        if (dot == std::string_view::npos) return parts;
        v.remove_prefix(dot + 1);
    }
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

int64_t defaultMailType(int64_t unreadPersonal, int64_t unreadBattle, int64_t unreadNotice) {
    if (unreadBattle > 0 || (unreadPersonal <= 0 && unreadNotice <= 0)) return MType::BATTLE_MAIL;
    if (unreadPersonal > 0) return MType::PERSON_MAIL;
    return MType::NOTICE_MAIL;
}

int tabOfType(int64_t mailType) {
    // An unknown type falls to tab 0, as an unknown tab falls to PERSON_MAIL in typeOfTab; change
    // the two together.
    if (mailType == MType::BATTLE_MAIL) return 1;
    if (mailType == MType::NOTICE_MAIL) return 2;
    return 0;
}

int64_t typeOfTab(int tab) {
    if (tab == 1) return MType::BATTLE_MAIL;
    if (tab == 2) return MType::NOTICE_MAIL;
    return MType::PERSON_MAIL;
}

std::string detailScreenOf(int64_t messageType, bool hasInvestigateData) {
    switch (messageType) {
        case MT::MAIL_BATTLE_RESULT:
            return "MailBattleResultController";
        case MT::MAIL_CHAT:
            return "MailMessageController";
        case MT::MAIL_INVESTIGATE:
            return hasInvestigateData ? "MailInvestigateController" : "MailNoticeController";
        case MT::MAIL_GATHER:
            return "MailGatherController";
        case MT::MAIL_ALLIANCE_HELP:
        case MT::MAIL_SYN_BATTLE:
            return "MailHelpController";
        case MT::MAIL_EARLYWARN:
            return "MailEarlywarnController";
        case MT::MAIL_TROOP_DEATH:
            return "MailTroopDeathController";
        case MT::MAIL_BEBLACKMAIL:
            return "MailBeBlackmailController";
        default:
            return "MailNoticeController";
    }
}

std::string counterText(std::string_view content) {
    return std::to_string(functionCommon::calcCharCount(content)) + "/" + std::to_string(kContentMax);
}

bool hasVisibleText(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

std::string receiversText(const std::vector<int64_t>& receivers,
                          const std::function<std::optional<std::string>(int64_t)>& nameOf) {
    std::string out;
    for (size_t i = 0; i < receivers.size(); ++i) {
        if (i > 0) out += "\xEF\xBC\x8C";  // the full-width comma
        const auto name = nameOf(receivers[i]);
        out += name ? *name : std::to_string(receivers[i]);
    }
    return out;
}

bool versionIsNewer(std::string_view offered, std::string_view current) {
    const auto a = versionParts(offered);
    const auto b = versionParts(current);
    if (!a || !b) return false;
    // The shorter code is filled up with "0", so "1.2" and "1.2.0" are equal and neither is newer.
    for (size_t i = 0; i < std::max(a->size(), b->size()); ++i) {
        const std::string_view x = i < a->size() ? (*a)[i] : "0";
        const std::string_view y = i < b->size() ? (*b)[i] : "0";
        // Without leading zeros the longer part is the larger number: "10" beats "9" with no
        // conversion that a long part could overflow. Parts of equal length compare as text, which
        // for digits is the order of the numbers.
        if (x.size() != y.size()) return x.size() > y.size();
        if (x != y) return x > y;
    }
    return false;
}

std::optional<std::string> openableLink(const std::string& link, const std::vector<std::string>& hosts) {
    if (!plat::bridge::isWebAddress(link)) return std::nullopt;
    // No blank or control character: the address goes to the system as it is.
    if (std::any_of(link.begin(), link.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; }))
        return std::nullopt;
    // Nor a name before the host: the host shown is the one reached.
    const size_t authority = link.find("://") + 3;
    if (link.substr(authority, link.find_first_of("/?#", authority) - authority).find('@') != std::string::npos)
        return std::nullopt;
    const std::string host = lower(plat::bridge::hostOf(link));
    // The whole host must match, letter case aside, so a subdomain of a listed host does not pass.
    // An empty entry is skipped, or it would match an empty host.
    for (const auto& h : hosts)
        if (!h.empty() && lower(h) == host) return link;
    return std::nullopt;
}

}  // namespace varo::mailrules
