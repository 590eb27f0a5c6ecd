#include "app/views/buff/BuffRows.h"

#include <cmath>

#include "app/constant/PropertyAdditionID.h"
#include "app/constant/WholeDefine.h"

namespace varo::buffs {

using namespace PropertyAdditionID;
namespace bt = WholeDefine::buffType;

const std::vector<BuffRow>& buffRows() {
    // The production rows show their first item's picture.
    static const std::vector<BuffRow> rows = {
        {kThroneTitle, bt::world, "icon_post_900.png"}, {kThroneEffect, bt::city, "icon_post_900.png"},
        {CityEfffect, bt::city, "42018.png"},           {ExtraBuildQueue, bt::persion, "42013.png"},
        {WarFreeBuff, bt::persion, "42000.png"},        {releaseProtect, bt::persion, "42016.png"},
        {TroopAttackBuff, bt::persion, "45001.png"},    {TroopDefenseBuff, bt::persion, "42003.png"},
        {MarchAmountAdd, bt::persion, "41000.png"},     {ReduceUpKeep, bt::persion, "41003.png"},
        {HeroExpAdd, bt::persion, "buff_hero_exp.png"}, {StopInvestigateBuff, bt::persion, "43000.png"},
        {ShowMoreTroop, bt::persion, "41002.png"},      {Gathering, bt::persion, "41007.png"},
        {FoodProduction, bt::persion, "42068.png"},     {WoodProduction, bt::persion, "42060.png"},
        {StoneProduction, bt::persion, "42062.png"},    {OreProduction, bt::persion, "42064.png"},
        {SliverProduction, bt::persion, "42011.png"},
    };
    return rows;
}

bool isThroneProperty(int64_t id) { return id == kThroneTitle || id == kThroneEffect; }

BuffRow rowOfProperty(int64_t id) {
    for (const auto& row : buffRows())
        if (row.propertyID == id) return row;
    return {id, id == kThroneEffect ? bt::city : bt::world, "icon_post_900.png"};
}

bool isProductionProperty(int64_t id) {
    return id == FoodProduction || id == WoodProduction || id == StoneProduction || id == OreProduction ||
           id == SliverProduction;
}

const std::vector<int64_t>& productionItems(int64_t id) {
    // Each item's use gives that bonus alone (the buff-object rows); no item
    // gives the silver bonus.
    static const std::vector<int64_t> food = {42068, 42069}, wood = {42060, 42061}, stone = {42062, 42063},
                                      ore = {42064, 42065}, none;
    switch (id) {
        case FoodProduction:
            return food;
        case WoodProduction:
            return wood;
        case StoneProduction:
            return stone;
        case OreProduction:
            return ore;
        default:
            return none;
    }
}

std::optional<std::string> bonusText(double value) {
    if (!(value > 0 && value <= 1)) return std::nullopt;
    // The values are held to hundredths; the nudge keeps 0.29 at 29.
    return std::to_string(int64_t(std::floor(value * 100 + 1e-9))) + "%";
}

bool coverNeverAsked(int64_t id) {
    return id == WarFreeBuff || id == StopInvestigateBuff || id == ShowMoreTroop || id == releaseProtect ||
           id == ExtraBuildQueue;
}

ItemButton itemButton(int64_t id, double count, bool releaseHeld, bool shieldHeld) {
    ItemButton b;
    const bool shieldRow = id == releaseProtect || id == WarFreeBuff;
    b.enabled = !(releaseHeld && shieldRow);
    if (count > 0) {
        const bool priceInstead = (releaseHeld && shieldRow) || (!shieldHeld && id == releaseProtect);
        b.useTitle = !priceInstead;
        b.showPrice = priceInstead;
    } else {
        b.showPrice = true;
    }
    return b;
}

}  // namespace varo::buffs
