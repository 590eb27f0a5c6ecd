/*
 * Holds the tables and decisions the buff screens share, free of any widget. The results depend on
 * the arguments alone; the only data kept are constant tables built on first use and handed out by
 * reference. An id the tables do not know gets a default instead of an error: a made-up row, an
 * empty item list or false.
 */
#include "app/views/buff/BuffRows.h"

#include <cmath>

#include "app/constant/PropertyAdditionID.h"
#include "app/constant/whole/Alliance.h"

namespace varo::buffs {

namespace bt = WholeDefine::buffType;

// The list screen walks this table by index over many ticks, so its order and size have to stay
// fixed while the program runs.
const std::vector<BuffRow>& buffRows() {
    // The production rows show their first item's picture.
    static const std::vector<BuffRow> rows = {
        {kThroneTitle, bt::world, "icon_post_900.png"},
        {kThroneEffect, bt::city, "icon_post_900.png"},
        {PropertyAdditionID::CityEfffect, bt::city, "42018.png"},
        {PropertyAdditionID::ExtraBuildQueue, bt::persion, "42013.png"},
        {PropertyAdditionID::WarFreeBuff, bt::persion, "42000.png"},
        {PropertyAdditionID::releaseProtect, bt::persion, "42016.png"},
        {PropertyAdditionID::TroopAttackBuff, bt::persion, "45001.png"},
        {PropertyAdditionID::TroopDefenseBuff, bt::persion, "42003.png"},
        {PropertyAdditionID::MarchAmountAdd, bt::persion, "41000.png"},
        {PropertyAdditionID::ReduceUpKeep, bt::persion, "41003.png"},
        {PropertyAdditionID::HeroExpAdd, bt::persion, "buff_hero_exp.png"},
        {PropertyAdditionID::StopInvestigateBuff, bt::persion, "43000.png"},
        {PropertyAdditionID::ShowMoreTroop, bt::persion, "41002.png"},
        {PropertyAdditionID::Gathering, bt::persion, "41007.png"},
        {PropertyAdditionID::FoodProduction, bt::persion, "42068.png"},
        {PropertyAdditionID::WoodProduction, bt::persion, "42060.png"},
        {PropertyAdditionID::StoneProduction, bt::persion, "42062.png"},
        {PropertyAdditionID::OreProduction, bt::persion, "42064.png"},
        {PropertyAdditionID::SliverProduction, bt::persion, "42011.png"},
    };
    return rows;
}

bool isThroneProperty(int64_t id) { return id == kThroneTitle || id == kThroneEffect; }

// The table is searched first, so both throne ids return their listed rows. An unlisted id such as
// 999 gets a world row with the throne picture.
BuffRow rowOfProperty(int64_t id) {
    for (const auto& row : buffRows())
        if (row.propertyID == id) return row;
    return {id, id == kThroneEffect ? bt::city : bt::world, "icon_post_900.png"};
}

// Silver belongs here although productionItems has nothing for it: its screen opens with the text
// block alone.
bool isProductionProperty(int64_t id) {
    return id == PropertyAdditionID::FoodProduction || id == PropertyAdditionID::WoodProduction ||
           id == PropertyAdditionID::StoneProduction || id == PropertyAdditionID::OreProduction ||
           id == PropertyAdditionID::SliverProduction;
}

const std::vector<int64_t>& productionItems(int64_t id) {
    // Each item's use gives that bonus alone (the buff-object rows); no item
    // gives the silver bonus.
    static const std::vector<int64_t> food = {42068, 42069}, wood = {42060, 42061}, stone = {42062, 42063},
                                      ore = {42064, 42065}, none;
    switch (id) {
        case PropertyAdditionID::FoodProduction:
            return food;
        case PropertyAdditionID::WoodProduction:
            return wood;
        case PropertyAdditionID::StoneProduction:
            return stone;
        case PropertyAdditionID::OreProduction:
            return ore;
        // Silver and unknown ids share one empty list, so callers can search the result without a
        // check.
        default:
            return none;
    }
}

// 0.25 gives "25%", 1 gives "100%", and 0.004 rounds down to "0%". The test is written as a
// negation so that a NaN is turned away as well as 0 and 1.5.
std::optional<std::string> bonusText(double value) {
    if (!(value > 0 && value <= 1)) return std::nullopt;
    // The values are held to hundredths; the nudge keeps 0.29 at 29.
    return std::to_string(int64_t(std::floor(value * 100 + 1e-9))) + "%";
}

// The item screen asks this before it looks for a running buff; for these ids a tap goes on
// without the confirm window.
bool coverNeverAsked(int64_t id) {
    return id == PropertyAdditionID::WarFreeBuff || id == PropertyAdditionID::StopInvestigateBuff ||
           id == PropertyAdditionID::ShowMoreTroop || id == PropertyAdditionID::releaseProtect ||
           id == PropertyAdditionID::ExtraBuildQueue;
}

// Each result sets exactly one of useTitle and showPrice.
ItemButton itemButton(int64_t id, double count, bool releaseHeld, bool shieldHeld) {
    ItemButton b;
    const bool shieldRow = id == PropertyAdditionID::releaseProtect || id == PropertyAdditionID::WarFreeBuff;
    // A held release buff blocks only the two shield rows; other items stay enabled.
    b.enabled = !(releaseHeld && shieldRow);
    if (count > 0) {
        // An owned release item shows its price while no shield is held, in step with btnClick,
        // which buys in that case. With two owned and a shield up, the use title shows, unless the
        // release buff is held too.
        const bool priceInstead =
            (releaseHeld && shieldRow) || (!shieldHeld && id == PropertyAdditionID::releaseProtect);
        b.useTitle = !priceInstead;
        b.showPrice = priceInstead;
    } else {
        b.showPrice = true;
    }
    return b;
}

}  // namespace varo::buffs
