/*
 * Turns prisoner records and bonus tables into the texts and picture names the prison's windows
 * and rows show. The functions keep no state: each call reads the managers and tables afresh, so a
 * caller that wants a newer name or time has to call again. Where a manager has no answer yet,
 * most texts fall back to something that can be shown at once, such as the name of the hero's kind
 * or the owner's id.
 */
#include "app/views/prison/PrisonTexts.h"

#include <cmath>

#include <fmt/format.h>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"

namespace varo::prison {

namespace {
std::string numberText(double v) {
    // Whole amounts are written without decimals and others as they are: 1500.0 becomes "1500" and
    // 12.5 stays "12.5".
    return v == std::floor(v) ? std::to_string(static_cast<int64_t>(v)) : fmt::format("{}", v);
}
}  // namespace

CityItem* currentCity() { return mgr<CityMgr>().GetCurrentCityItem(); }

std::optional<Prisoner> prisonerAt(int64_t index) {
    const CityItem* city = currentCity();
    if (!city) return std::nullopt;
    // The index is a field of the record, not its position in the list, so the list is searched.
    // The caller gets a copy that later changes to the city do not touch.
    for (const Prisoner& p : city->GetPrisonData().prisoners)
        if (p.index == index) return p;
    return std::nullopt;
}

bool sameHero(const Prisoner& a, const Prisoner& b) {
    // The index is left out on purpose of identity: callers use this to check that a record found
    // by index is still the hero they hold.
    return a.captorID == b.captorID && a.heroID.ObjectID == b.heroID.ObjectID &&
           a.heroID.PrivateID == b.heroID.PrivateID;
}

std::string heroName(const Prisoner& p) {
    return mgr<HeroMgr>()
        .GetOtherHeroName(p.captorID, p.heroID.ObjectID)
        .value_or(DescriptionLT::GetName(p.heroID.ObjectID));
}

int64_t heroPost(const Prisoner& p) { return mgr<HeroMgr>().GetOtherPlayerHeroPost(p.captorID, p.heroID); }

void askForHero(const Prisoner& p) {
    if (!mgr<HeroMgr>().GetOtherPlayerHeroByID(p.captorID, p.heroID))
        mgr<HeroMgr>().ReqOtherHeroInfo(p.captorID, p.heroID.ObjectID, p.heroID.PrivateID);
}

std::string portraitOf(int64_t heroKind) {
    // A kind without an icon of its own uses its own number, so 10004 would give
    // "avatar_10004.png".
    return "avatar_" + std::to_string(DescriptionLT::GetIconID(heroKind).value_or(heroKind)) + ".png";
}

std::string ownerText(int64_t playerID) {
    auto data = mgr<OtherMgr>().GetPlayerData(playerID);
    // A record whose name is empty counts as unknown too, and the id is shown.
    const std::string name = data && !data->playerName.empty() ? data->playerName : std::to_string(playerID);
    return i18nText("prison_belong", {{"name", name}});
}

std::string postName(int64_t post) {
    switch (post) {
        case 1:
            return i18nText("position_commander");
        case 2:
            return i18nText("position_aediles");
        case 3:
            return i18nText("position_vindicator");
        // Post 0 and every number not listed above read as civilian.
        default:
            return i18nText("position_civilian");
    }
}

RansomOffer ransomOffer(const Prisoner& p) {
    RansomOffer offer;
    offer.money = HeroLT::getBlackmailMoneyByLevel(p.heroLv);
    // The fee is that of the demand about to be made: after two demands the third one's fee
    // applies.
    offer.fee = HeroLT::getBlackmailFeeByNum(p.blackmailNum + 1);
    // The small addition keeps a product that falls just short of a whole number from losing one.
    // With money 1000 and fee 0.9, 1000 * (1 - 0.9) comes out slightly under 100 in floating
    // point, and the plain floor would give 99.
    offer.net = static_cast<int64_t>(std::floor(offer.money * (1 - offer.fee) + 1e-9));
    offer.text = i18nText("black_mail_content", {{"money1", numberText(offer.money)},
                                                 {"fee", functionCommon::convertPercent(offer.fee).value_or("0%")},
                                                 {"money2", std::to_string(offer.net)}});
    if (p.blackmail) offer.text += "\n" + i18nText("had_been_black_mail_str");
    return offer;
}

std::vector<std::pair<std::string, std::string>> buffRows(const std::map<int64_t, double>& buffs) {
    std::vector<std::pair<std::string, std::string>> rows;
    // The map is ordered by key, so rows come in ascending property id. A bonus whose percent
    // cannot be written still gets its row, with an empty value.
    for (const auto& [property, fraction] : buffs)
        rows.emplace_back(DescriptionLT::GetName(property), functionCommon::convertPercent(fraction).value_or(""));
    return rows;
}

}  // namespace varo::prison
