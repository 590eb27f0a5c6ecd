/*
 * Builds the info pages for buildings, technologies, heroes, troops, titans and ransom as lists of
 * sections, each with optional text, table heads, rows and a current level. For a building,
 * GetMoreInfo gathers type, current level and highest level into a Levels, and build picks the
 * page builder for the type from callbackFuncs. Most builders pair column heads with Getters,
 * which levelTbData runs for each level. The other entry points fill their sections directly.
 * Values are read from the config tables and managers on each call; the one thing kept is the
 * builder map.
 */
#include "app/logic/MoreInfoLogic.h"

#include <cmath>
#include <functional>
#include <map>

#include "app/Mgr.h"
#include "app/config/ltable/BatteryLT.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/MoreInfoDescLT.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/TaiTanLT.h"
#include "app/config/ltable/TechnologyLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Heroes.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroLogic.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/troops/BarracksLogic.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/NumberText.h"
#include "platform/core/Log.h"

namespace varo::MoreInfoLogic {

namespace {

namespace BC = Build_Cate;
namespace PA = PropertyAdditionID;
namespace Post = WholeDefine::City_Position;
using AmountMap = BuildingLogic::AmountMap;

// A level getter of a type: the value of one column at a level.
using Getter = std::function<MoreInfoValue(int64_t type, int64_t level)>;

// The empty second field is the icon, which storehouse fills instead of a text. The key is
// translated without parameters, so heads that need a name filled in are built by hand.
MoreInfoHead head(std::string key, std::optional<double> scale = std::nullopt, bool centred = false) {
    return {i18nText(key), std::nullopt, scale, centred};
}
MoreInfoHead levelHead() { return head("level", 0.2, true); }

// A missing map and a missing id both read as 0, so a column shows 0 where the config has no
// entry.
double amountOf(const std::optional<AmountMap>& map, int64_t id) {
    if (!map) return 0;
    auto it = map->find(id);
    return it == map->end() ? 0 : it->second;
}

// Getters by column.
Getter number(std::optional<double> (*read)(int64_t, int64_t)) {
    // The lambda copies the function pointer, so the getter stays valid after this call returns. A
    // level without a value gives 0.
    return [read](int64_t type, int64_t level) -> MoreInfoValue { return read(type, level).value_or(0); };
}
Getter percentOf(std::optional<double> (*read)(int64_t, int64_t)) {
    return [read](int64_t type, int64_t level) -> MoreInfoValue { return percentText(read(type, level).value_or(0)); };
}
// For config columns that hold a map of ids to amounts: the whole map is read for each level and
// one entry is taken from it.
Getter amountIn(std::optional<AmountMap> (*read)(int64_t, int64_t), int64_t id) {
    return [read, id](int64_t type, int64_t level) -> MoreInfoValue { return amountOf(read(type, level), id); };
}
Getter percentIn(std::optional<AmountMap> (*read)(int64_t, int64_t), int64_t id) {
    return [read, id](int64_t type, int64_t level) -> MoreInfoValue {
        return percentText(amountOf(read(type, level), id));
    };
}

// Each row is the level followed by one cell per getter, in getter order. The level is stored as a
// double because a cell holds either a double or a text. A highest level of 0 gives no rows.
std::vector<MoreInfoRow> levelTbData(int64_t type, int64_t maxLevel, const std::vector<Getter>& getters) {
    std::vector<MoreInfoRow> rows;
    for (int64_t lv = 1; lv <= maxLevel; ++lv) {
        MoreInfoRow row{static_cast<double>(lv)};
        for (const auto& get : getters) row.push_back(get(type, lv));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string nameOf(int64_t id) { return DescriptionLT::GetName(id); }
std::string keyValue(const std::string& key, const std::string& value) {
    return i18nText("text_moreinfo_key_value", {{"key", key}, {"value", value}});
}

// What a page builder knows of the building. current stays empty when no building was named or
// found, and the section then carries no current level.
struct Levels {
    int64_t type = 0;
    std::optional<int64_t> current;
    int64_t max = 0;
};

// Puts the level head in front, so callers pass heads for the other columns alone. The rows stay
// empty for callers such as villa and watchtower that fill them on their own.
MoreInfoSection mainSection(const Levels& lv, std::vector<MoreInfoHead> heads) {
    MoreInfoSection s;
    s.desc = DescriptionLT::GetMoreInfo(lv.type);
    s.subTitle = i18nText("text_moreinfo_subtitle", {{"name", nameOf(lv.type)}});
    s.tbHead = {levelHead()};
    for (auto& h : heads) s.tbHead.push_back(std::move(h));
    s.currLv = lv.current;
    return s;
}
// Heads and getters pair up by position: the first head given names the first getter's column.
// Both lists must have the same length and order.
MoreInfoSection mainTable(const Levels& lv, std::vector<MoreInfoHead> heads, const std::vector<Getter>& getters) {
    MoreInfoSection s = mainSection(lv, std::move(heads));
    s.tbData = levelTbData(lv.type, lv.max, getters);
    return s;
}

// Lists a building's benefits by level, with several benefits of one level joined by line breaks
// in a single cell. Its currLv is left unset; a caller that wants it must set it, as watchtower
// does.
MoreInfoSection privilegeInfo(const Levels& lv, std::optional<int64_t> excluded = std::nullopt) {
    MoreInfoSection s;
    s.subTitle = i18nText("text_moreinfo_privilege_subtitle");
    s.tbHead = {levelHead(), head("text_moreinfo_privilege", 0.8)};
    for (int64_t level = 1; level <= lv.max; ++level) {
        std::string lines;
        // value_or returns the map by value, so it lives until the loop ends although the optional
        // it came from is gone.
        for (const auto& [property, fraction] : BuildLT::GetBenefits(lv.type, level).value_or(AmountMap{})) {
            // An empty excluded equals no property, so nothing is skipped then.
            if (property == excluded) continue;
            if (!lines.empty()) lines += "\n";
            lines += keyValue(nameOf(property), percentText(fraction));
        }
        // Levels without benefits get no row, so a row's position does not tell its level; the
        // first cell does.
        if (!lines.empty()) s.tbData.push_back({static_cast<double>(level), lines});
    }
    return s;
}

// The second column shows the march size unless the caller passes another getter, as the war halls
// do with capacity.
MoreInfoPage marchSizeAndPrivilege(const Levels& lv, const std::string& headText,
                                   const Getter& getter = number(BuildLT::GetMarchSize)) {
    return {mainTable(lv, {head(headText, 0.8)}, {getter}), privilegeInfo(lv)};
}

MoreInfoPage resourceBuilding(const Levels& lv, int64_t resource) {
    return {mainTable(lv, {head("text_moreinfo_hour", 0.4), head("text_moreinfo_marchsize", 0.4)},
                      {amountIn(BuildLT::GetProductReward, resource), number(BuildLT::GetCapacity)})};
}

// The city post that a castle level's reward appoints, as "post+1"; the
// last reward id other than hero experience decides.
std::string heroPostCell(int64_t level) {
    std::string cell;
    for (const auto& [id, amount] : BuildLT::GetUpgradeReward(BC::Build_Castle, level).value_or(AmountMap{})) {
        // Without this skip, an experience entry that comes after the hero would blank the cell,
        // because each pass overwrites it.
        if (id == objectCateID::HERO_EXP) continue;
        static const char* const postKeys[] = {"position_civilian", "position_commander", "position_aediles",
                                               "position_vindicator"};
        const std::optional<int64_t> post = HeroLT::GetHeroPost(id);
        // The range check guards the index into the four keys. Post 1 gives the translated
        // position_commander followed by +1; a reward with no post, or one outside 0 to 3, leaves
        // the cell empty.
        cell = post && *post >= 0 && *post < 4 ? i18nText(postKeys[*post]) + "+1" : std::string();
    }
    return cell;
}

// The hero column ignores the type it is handed, because heroPostCell reads the castle's rewards
// itself.
MoreInfoPage castle(const Levels& lv) {
    return {mainTable(
        lv, {head("text_moreinfo_castle_armycount", 0.4), head("text_moreinfo_castle_hero", 0.4)},
        {number(BuildLT::GetMarchSize), [](int64_t, int64_t level) -> MoreInfoValue { return heroPostCell(level); }})};
}

MoreInfoPage prison(const Levels& lv) {
    Getter reduction = [](int64_t type, int64_t level) -> MoreInfoValue {
        // The config value is in seconds: 5400 / 3600 gives 1.5, shown with the hour text after
        // it.
        const double hours = functionCommon::round(BuildLT::GetExecutedReduction(type, level).value_or(0) / 3600, 1);
        return functionCommon::plainNumberText(hours) + i18nText("more_info_hour");
    };
    MoreInfoSection main =
        mainTable(lv, {head("text_moreinfo_prison_executedreduction", 0.4), head("prison_captured_count", 0.4, true)},
                  {reduction, number(BuildLT::GetCapturedCount)});
    MoreInfoSection kill;
    kill.subTitle = i18nText("killHerosInfo");
    kill.tbHead = {levelHead(), head("buff_value_str", 0.4, true)};
    for (int64_t level = 1; level <= lv.max; ++level) {
        std::string lines;
        for (const auto& [property, fraction] : BuildLT::GetExecuteBuff(lv.type, level).value_or(AmountMap{})) {
            if (!lines.empty()) lines += "\n";
            lines += nameOf(property) + ":" + functionCommon::convertPercent(fraction).value_or("");
        }
        // Unlike privilegeInfo, a level without buffs still gets its row, with an empty text, so
        // the rows run from 1 to the highest level without gaps.
        kill.tbData.push_back({static_cast<double>(level), lines});
    }
    kill.currLv = lv.current;
    return {main, kill};
}

MoreInfoPage villa(const Levels& lv) {
    MoreInfoSection main =
        mainSection(lv, {head("text_moreinfo_hour", 0.27, true), head("text_moreinfo_marchsize", 0.27, true),
                         head("text_moreinfo_villa_productspeed", 0.27, true)});
    // Narrows the level column that mainSection put first, so that 0.19 and three times 0.27 add
    // up to 1.
    main.tbHead[0].scale = 0.19;
    main.tbData = levelTbData(lv.type, lv.max,
                              {amountIn(BuildLT::GetProductReward, objectCateID::SILVER), number(BuildLT::GetCapacity),
                               percentIn(BuildLT::GetBenefits, PA::TrainSpeed)});
    // The training speed has its own column in the main table, so it is left out here to avoid
    // showing it twice.
    return {main, privilegeInfo(lv, PA::TrainSpeed)};
}

MoreInfoPage storehouse(const Levels& lv) {
    const int64_t resources[] = {objectCateID::FOOD, objectCateID::WOOD, objectCateID::STONE, objectCateID::ORE};
    std::vector<MoreInfoHead> heads;
    std::vector<Getter> getters;
    // One loop fills heads and getters, so each icon stands over the amounts of its own resource.
    // The four columns of 0.2 and the level column add up to 1.
    for (int64_t r : resources) {
        heads.push_back({"", DescriptionLT::GetIcon(r), 0.2, true});
        getters.push_back(amountIn(BuildLT::GetResourceAmount, r));
    }
    return {mainTable(lv, std::move(heads), getters), privilegeInfo(lv)};
}

MoreInfoPage watchtower(const Levels& lv) {
    MoreInfoSection main = mainSection(lv, {head("text_moreinfo_watchtower_skill", 0.8)});
    // mainSection set the building's own level, but rows exist here just for the listed levels, so
    // the loop looks for a matching one. With lines at 1, 5 and 10 and a building at 7 it settles
    // on 5. With no line at or below the building's level it stays empty.
    main.currLv.reset();
    if (const auto* lines = MoreInfoDescLT::GetMoreInfoList(lv.type)) {
        for (const auto& line : *lines) {
            const double level = line.real("Lv").value_or(0);
            main.tbData.push_back({level, line.text("Desc").value_or("")});
            // The line that holds at the current level: the last listed at or below it.
            if (lv.current && level <= static_cast<double>(*lv.current) &&
                (!main.currLv || level > static_cast<double>(*main.currLv)))
                main.currLv = static_cast<int64_t>(level);
        }
    }
    main.tbHeight = 75;
    MoreInfoSection privileges = privilegeInfo(lv);
    // This is the building's real level, not the line level found above, so the two sections can
    // carry different values.
    privileges.currLv = lv.current;
    return {main, privileges};
}

// A page of one section with text and no table.
MoreInfoPage descriptionOnly(std::optional<std::string> desc) {
    MoreInfoSection s;
    s.desc = std::move(desc);
    return {s};
}

// Shows four properties out of the same execute buffs that the prison lists in its second section,
// each in a column of its own. A property the level does not grant reads as 0%.
MoreInfoPage altar(const Levels& lv) {
    std::vector<MoreInfoHead> heads;
    std::vector<Getter> getters;
    const std::pair<const char*, int64_t> columns[] = {{"text_moreinfo_altar_atk", PA::TroopAttack},
                                                       {"text_moreinfo_altar_def", PA::TroopAndTrapDefense},
                                                       {"text_moreinfo_altar_health", PA::TroopAndTrapHealth},
                                                       {"text_moreinfo_altar_speed", PA::MarchSpeed}};
    for (const auto& [key, property] : columns) {
        heads.push_back(head(key, 0.2, true));
        getters.push_back(percentIn(BuildLT::GetExecuteBuff, property));
    }
    return {mainTable(lv, std::move(heads), getters)};
}

// The caller gives the attack column and its head together, so the two must match: Build_Battery_1
// passes the sky head with getRangAttack, Build_Battery_2 the ground head with getAttack. The
// section is built without mainSection, so it has no description and its heads have no widths.
MoreInfoPage battery(const Levels& lv, const char* attackHead, std::optional<double> (*attack)(int64_t, int64_t)) {
    MoreInfoSection s;
    s.subTitle = nameOf(lv.type);
    s.tbHead = {head("level"), head("city_defense_value"), head(attackHead)};
    s.tbData = levelTbData(lv.type, lv.max, {number(BatteryLT::getHp), number(attack)});
    s.currLv = lv.current;
    return {s};
}

// Heroes of the current city that hold the given posts. With no current city the list is empty,
// and callers go on to ask for the bonus with that empty list.
HeroIdList postHeroes(std::initializer_list<int64_t> posts) {
    const CityItem* city = BuildingLogic::city::current();
    return city ? BuildingLogic::city::heroes(*city, posts) : HeroIdList{};
}

// Serves three building types. The troop counts and upkeep come from the troop managers and do not
// depend on lv; the level table, the march size and the privileges do.
MoreInfoPage barracks(const Levels& lv) {
    BarracksMgr& troops = mgr<BarracksMgr>();
    MoreInfoSection upkeep;
    upkeep.desc = i18nText("text_moreinfo_barrack_armycost_desc");
    upkeep.subTitle = i18nText("text_moreinfo_barrack_armycost_subtitle");
    upkeep.tbData = {{i18nText("text_moreinfo_barrack_armycost_army", {{"count", troops.GetTroopTotalCount()}})},
                     {i18nText("text_moreinfo_barrack_armycost_cost", {{"cost", troops.GetTroopUpKeep()}})}};

    MoreInfoSection army;
    army.subTitle = i18nText("text_moreinfo_barrack_myarmy_subtitle");
    army.tbHead = {head("text_moreinfo_barrack_myarmy_type", 0.6), head("text_moreinfo_barrack_myarmy_cost", 0.4)};
    for (const auto& kind : BarracksLogic::GetTroopTotalCountAndUpkeep())
        if (kind.count > 0)
            army.tbData.push_back(
                {keyValue(nameOf(kind.ObjectID), functionCommon::plainNumberText(static_cast<double>(kind.count))),
                 static_cast<double>(kind.upkeep)});

    MoreInfoSection levels =
        mainTable(lv, {head("text_moreinfo_barrack_marchsize", 0.8), head("text_moreinfo_hospital_marchsize", 0.8)},
                  {number(BuildLT::GetMarchSize), number(BuildLT::GetHealSize)});

    MoreInfoSection rewards;
    rewards.subTitle = i18nText("text_moreinfo_barrack_reward_subtitle");
    const double s = mgr<BuffMgr>().GetAdditionPercentage(PA::TrainSpeed, postHeroes({Post::Vindicator}));
    // A speed bonus s cuts the time to 1 / (1 + s). With s = 0.25 that is 0.8, so 20% is saved; in
    // doubles the product lands just under 20, and the 1e-9 keeps floor from giving 19.
    const double saved = std::floor((1 - 1 / (1 + s)) * 100 + 1e-9);
    const CityItem* city = BuildingLogic::city::current();
    // Without a current city the reward line shows a march size of 0.
    const double marchSize = city ? city->GetMarchSize(lv.type) : 0;
    rewards.tbData = {
        {i18nText("text_moreinfo_barrack_reward_product_speed") + percentText(s)},
        {i18nText("text_moreinfo_barrack_reward_product_time") + functionCommon::plainNumberText(saved) + "%"},
        {i18nText("text_moreinfo_barrack_reward_marchsize", {{"marchsize", marchSize}})}};
    return {upkeep, army, levels, rewards, privilegeInfo(lv)};
}

using Builder = std::function<MoreInfoPage(const Levels&)>;

// The map is built on the first call and shared after that. The builders hold no state of their
// own, since whatever changes reaches them through Levels or is read when they run.
const std::map<int64_t, Builder>& callbackFuncs() {
    static const std::map<int64_t, Builder> builders{
        {BC::Build_Castle, castle},
        {BC::Build_Wall,
         [](const Levels& lv) { return marchSizeAndPrivilege(lv, "text_moreinfo_citywall_marchsize"); }},
        {BC::Build_Barrack, barracks},
        {BC::Build_ArmouredBase, barracks},
        {BC::Build_Airport, barracks},
        {BC::Build_Hospital,
         [](const Levels& lv) { return marchSizeAndPrivilege(lv, "text_moreinfo_hospital_marchsize"); }},
        {BC::Build_Embassy,
         [](const Levels& lv) { return marchSizeAndPrivilege(lv, "text_moreinfo_embassy_marchsize"); }},
        {BC::Build_Prison, prison},
        {BC::Build_Villa, villa},
        {BC::Build_Smithy,
         [](const Levels& lv) -> MoreInfoPage {
             return {mainTable(lv, {head("text_moreinfo_smithy_marchsize", 0.8)},
                               {percentIn(BuildLT::GetBenefits, PA::MergeEquipSpeed)})};
         }},
        {BC::Build_Storehouse, storehouse},
        {BC::Build_Institute,
         [](const Levels& lv) -> MoreInfoPage {
             return {mainTable(lv, {head("text_moreinfo_institute_researchspeed", 0.8)},
                               {percentIn(BuildLT::GetBenefits, PA::ResearchSpeed)})};
         }},
        {BC::Build_Watchtower, watchtower},
        {BC::Build_HeroCemetery, [](const Levels& lv) { return descriptionOnly(DescriptionLT::GetMoreInfo(lv.type)); }},
        {BC::Build_HeroExpAltar,
         [](const Levels& lv) -> MoreInfoPage {
             // The two columns come from different config columns: the experience bonus is one
             // entry of the benefits map, the inherited share a plain number.
             return {mainTable(lv,
                               {head("text_moreinfo_heroexpaltar_exp", 0.4, true),
                                head("text_moreinfo_heroexpaltar_inherit", 0.4, true)},
                               {percentIn(BuildLT::GetBenefits, PA::HeroExpAdd), percentOf(BuildLT::GetInheritExp)})};
         }},
        {BC::Build_Altar, altar},
        {BC::Build_WarHalls,
         [](const Levels& lv) {
             // Borrows the embassy's head text, but the numbers under it are the building's
             // capacity.
             return marchSizeAndPrivilege(lv, "text_moreinfo_embassy_marchsize", number(BuildLT::GetCapacity));
         }},
        {BC::Build_Market,
         [](const Levels& lv) -> MoreInfoPage {
             return {
                 mainTable(lv, {head("text_moreinfo_market_helpcapacity", 0.4), head("text_moreinfo_market_tax", 0.4)},
                           {number(BuildLT::GetHelpCapacity), number(BuildLT::GetTax)}),
                 privilegeInfo(lv)};
         }},
        {BC::Build_Farm, [](const Levels& lv) { return resourceBuilding(lv, objectCateID::FOOD); }},
        {BC::Build_Loggingfield, [](const Levels& lv) { return resourceBuilding(lv, objectCateID::WOOD); }},
        {BC::Build_Quarry, [](const Levels& lv) { return resourceBuilding(lv, objectCateID::STONE); }},
        {BC::Build_Ore, [](const Levels& lv) { return resourceBuilding(lv, objectCateID::ORE); }},
        {BC::Build_Gold, [](const Levels& lv) { return resourceBuilding(lv, objectCateID::GOLD); }},
        {BC::Build_GoblinShop, [](const Levels& lv) { return descriptionOnly(DescriptionLT::GetDes(lv.type)); }},
        {BC::Build_Bunker,
         [](const Levels& lv) -> MoreInfoPage {
             return {mainTable(
                 lv, {head("text_moreinfo_bunker_marchsize", 0.4), head("text_moreinfo_bunker_protectcost", 0.4)},
                 {number(BuildLT::GetBunkerProtectTroopPopCount), number(BuildLT::GetBunkerProtectTroopCost)})};
         }},
        {BC::Build_Battery_1,
         [](const Levels& lv) { return battery(lv, "str_sky_attack_title", BatteryLT::getRangAttack); }},
        {BC::Build_Battery_2,
         [](const Levels& lv) { return battery(lv, "str_ground_attack_title", BatteryLT::getAttack); }},
    };
    return builders;
}

// A type without an entry in callbackFuncs gives a page with no sections and a log line, not an
// error, so a new building type must be added to that map to get a page.
MoreInfoPage build(const Levels& lv) {
    auto it = callbackFuncs().find(lv.type);
    if (it == callbackFuncs().end()) {
        plat::logInfof("MoreInfoLogic: no page for building type {}", lv.type);
        return {};
    }
    return it->second(lv);
}

}  // namespace

// Takes a fraction, so 0.25 gives 25 and the percent sign. Nothing is rounded here, unlike in
// gainText.
std::string percentText(double fraction) { return functionCommon::plainNumberText(fraction * 100) + "%"; }

MoreInfoPage GetMoreInfo(int64_t type, std::optional<int64_t> instance) {
    Levels lv{type, std::nullopt, BuildLT::GetBuildingMaxLevel(type)};
    // The page is built even if no instance is given, the city is missing or the building is not
    // found; the level tables are then still complete, with current left empty.
    if (instance) {
        const CityItem* city = BuildingLogic::city::current();
        if (auto b = city ? BuildingLogic::city::building(*city, type, *instance) : std::nullopt) lv.current = b->level;
    }
    return build(lv);
}

// No building is looked up: both the current and the highest level are 1, so a level table gets
// one row and that row is the current one.
MoreInfoPage GetMoreInfoWithObject(int64_t type) { return build({type, 1, 1}); }

// The rows take one of three forms: listed description lines for one id, a repeated description
// for unlocking technologies, and level results for the rest. The order of the tests matters, as
// the first match decides.
MoreInfoPage GetTechnologyMoreInfo(int64_t techID) {
    MoreInfoSection s;
    const std::string name = nameOf(techID);
    s.subTitle = i18nText("text_moreinfo_subtitle", {{"name", name}});
    // The second head is built by hand because its text needs the technology's name, which head
    // cannot pass on.
    s.tbHead = {levelHead(),
                {i18nText("text_moreinfo_technology_ability", {{"name", name}}), std::nullopt, 0.8, false}};
    const int64_t cate = ItemLibClassify::GetCateIDOID(techID);
    const int64_t maxLevel = TechnologyLT::GetTechnologyMaxLevel(techID);
    // This id takes its rows from the description list, as the watchtower does, and TechnologyLT
    // results are not read for it. If the list is missing, the table stays empty.
    if (techID == 50000) {
        if (const auto* lines = MoreInfoDescLT::GetMoreInfoList(techID))
            for (const auto& line : *lines)
                s.tbData.push_back({line.real("Lv").value_or(0), line.text("Desc").value_or("")});
        s.tbHeight = 75;
    } else if (SpecialIDSegmentLT::CheckObjectIDInUnlockTechID(techID)) {
        // These rows hold a single description cell and no level, so the two heads set above would
        // not fit them. The text does not depend on the level; the loop just sets how many rows
        // there are.
        s.tbHead.clear();
        for (int64_t lv = 1; lv <= maxLevel; ++lv) s.tbData.push_back({DescriptionLT::GetDes(techID).value_or("")});
    } else {
        for (int64_t lv = 1; lv <= maxLevel; ++lv) {
            MoreInfoRow row{static_cast<double>(lv)};
            // Each property the level grants adds a cell with its name and percentage. A level
            // without results keeps just its level cell.
            for (const auto& [property, fraction] : TechnologyLT::GetResult(cate, techID, lv).value_or(AmountMap{}))
                row.push_back(keyValue(nameOf(property), percentText(fraction)));
            s.tbData.push_back(std::move(row));
        }
    }
    // The current level is the player's own research level, read at the time of the call.
    s.currLv = mgr<ResearchInstituteMgr>().GetTechnologyLevel(techID);
    return {s};
}

// One row for each bonus in the order HeroLogic returns them. There is no level column, so currLv
// is not set.
MoreInfoPage GetHeroMoreInfo(int64_t heroObjectID, int64_t heroPrivateID, std::optional<int64_t> playerID) {
    MoreInfoSection s;
    s.subTitle = i18nText("hero_property_buff_detail");
    s.tbHead = {head("text_moreinfo_hero_addition_name", 0.5, true),
                head("text_moreinfo_hero_addition_value", 0.5, true)};
    for (const auto& bonus : HeroLogic::GetHeroAdditionList({heroObjectID, heroPrivateID}, playerID))
        s.tbData.push_back({nameOf(bonus.key), percentText(bonus.value)});
    return {s};
}

namespace {

// floor(x * 10000) / 100 in the general number form, then "%"; `rounded`
// takes the size with 0.00002 added first.
std::string gainText(double x, bool rounded) {
    // With x = 0.12349 the rounded form floors 1235.1 and gives 12.35, the plain form floors
    // 1234.9 and gives 12.34. The rounded form works on the size and drops a minus sign; the plain
    // form keeps it and floors away from zero, so -0.12345 gives -12.35.
    const double v = rounded ? std::floor((std::fabs(x) + 0.00002) * 10000) / 100 : std::floor(x * 10000) / 100;
    return functionCommon::plainNumberText(v) + "%";
}

// Shared by the army and troop pages. Rows must be pushed as name, total, then the hero's share to
// match these heads.
MoreInfoSection gainSection() {
    MoreInfoSection s;
    s.subTitle = i18nText("text_moreinfo_army_gain_subtitle");
    s.tbHead = {head("text_moreinfo_gain_name"), head("text_moreinfo_gain_value"),
                head("text_moreinfo_gain_hero_name")};
    return s;
}

}  // namespace

MoreInfoPage GetPlayerArmyGainInfo(std::optional<ObjectIdPair> hero) {
    // Without a hero the page has no sections at all, not a table with an empty hero column.
    if (!hero) return {};
    MoreInfoSection s = gainSection();
    for (int64_t property : ArmyAdditionID) {
        // The total comes from BuffMgr without naming heroes, while the share is what HeroMgr
        // gives for this one hero.
        const double total = mgr<BuffMgr>().GetAdditionPercentage(property);
        const double share = mgr<HeroMgr>().GetPercentage(property, {*hero});
        s.tbData.push_back({nameOf(property), gainText(total, true), "+" + gainText(share, true)});
    }
    return {s};
}

// Works like GetPlayerArmyGainInfo, but the troop's kind picks the properties and the plain form
// of gainText is used, so the same bonus can read 0.01 lower here. A kind with no list gives heads
// and no rows.
MoreInfoPage GetTroopAdditionInfo(int64_t troopID, std::optional<ObjectIdPair> hero) {
    if (!hero) return {};
    MoreInfoSection s = gainSection();
    for (int64_t property : GetTroopAdditionList(troopID)) {
        const double total = mgr<BuffMgr>().GetAdditionPercentage(property);
        const double share = mgr<HeroMgr>().GetPercentage(property, {*hero});
        s.tbData.push_back({nameOf(property), gainText(total, false), "+" + gainText(share, false)});
    }
    return {s};
}

MoreInfoPage GetTiTanInfoByTiTanID(int64_t titanID, int64_t level) {
    MoreInfoSection s;
    s.subTitle = i18nText("text_moreinfo_subtitle", {{"name", nameOf(titanID)}});
    s.tbHead = {levelHead(), head("str_hp", 0.4), head("str_ground_attack_title", 0.4),
                head("str_sky_attack_title", 0.4)};
    // One flag for each of the four columns, in head order, so it must change along with tbHead.
    s.numAlign = {false, true, false, false};
    const int64_t maxLevel = TaiTanLT::GetMaxLevel(titanID);
    for (int64_t lv = 1; lv <= maxLevel; ++lv) {
        MoreInfoRow row{static_cast<double>(lv)};
        // The property names are in the order of the heads after the level, since the values are
        // added to the row as they come.
        const auto values = TaiTanLT::GetProperty(titanID, {"HP", "GroundAttack", "SkyAttack"}, lv);
        // Naming double picks the number form of the cell outright, whatever number type the value
        // has. A missing value becomes 0.
        for (const auto& value : values) row.emplace_back(std::in_place_type<double>, value.value_or(0));
        s.tbData.push_back(std::move(row));
    }
    s.currLv = level;
    return {s};
}

MoreInfoPage GetPlayerEconomyGainInfo() {
    MoreInfoSection s;
    s.subTitle = i18nText("text_moreinfo_economy_gain_subtitle");
    s.tbHead = {head("text_moreinfo_gain_name"), head("text_moreinfo_gain_value")};
    // Looked up once and used for each property below. Without a city the list is empty and the
    // rows are still made.
    const HeroIdList heroes = postHeroes({Post::Aediles, Post::Vindicator});
    for (int64_t property : EconomyAdditionID)
        s.tbData.push_back({nameOf(property), percentText(mgr<BuffMgr>().GetAdditionPercentage(property, heroes))});
    return {s};
}

std::vector<int64_t> GetTroopAdditionList(int64_t troopID) {
    // A troop without a category reads as 0, which matches no case and gives an empty list.
    const std::optional<int64_t> cate = BarracksLogic::GetTroopInhibitInfo(troopID).Cate;
    // Generic because the id lists may differ in type; each is copied into a vector the caller
    // owns.
    auto list = [](const auto& ids) { return std::vector<int64_t>(std::begin(ids), std::end(ids)); };
    switch (cate.value_or(0)) {
        case 270:
            return list(InfantryAdditionID);
        case 271:
            return list(CavalryAdditionID);
        case 272:
            return list(RangedAdditionID);
        case 273: {
            // The siege list is kept as pairs, so the ids are taken from the second part in the
            // order of the entries.
            std::vector<int64_t> ids;
            for (const auto& entry : SiegeAdditionID().entries()) ids.push_back(entry.second);
            return ids;
        }
        case 274:
            return list(TrapAdditionID);
        default:
            return {};
    }
}

MoreInfoPage getBlackMailInfo() {
    MoreInfoSection prices;
    prices.desc = i18nText("black_mail_rule_content1");
    prices.tbHead = {head("level"), head("ransom_str")};
    for (const auto& band : HeroLT::getBlackmailMoneyList()) {
        // A band from 5 to 5 uses the text for a single level, one from 1 to 10 the text for a
        // range.
        const std::string levels =
            band.beginLv == band.endLv
                ? i18nText("black_mail_single_level_diamond", {{"beginLv", band.beginLv}})
                : i18nText("black_mail_section_level_diamond", {{"beginLv", band.beginLv}, {"endLv", band.endLv}});
        prices.tbData.push_back({levels, i18nText("diamond_num", {{"money", band.Money}})});
    }
    MoreInfoSection fees;
    fees.desc = i18nText("black_mail_rule_content2");
    fees.tbHead = {head("black_mail_times"), head("fees_value")};
    int position = 0;
    for (const auto& row : HeroLT::getBlackmailFeeList())
        fees.tbData.push_back(
            {i18nText("black_mail_success" + std::to_string(++position)), percentText(row.real("Fee").value_or(0))});
    MoreInfoSection rule;
    rule.desc = i18nText("black_mail_rule_content3");
    return {prices, fees, rule};
}

}  // namespace varo::MoreInfoLogic

namespace varo {

std::string moreInfoText(const MoreInfoValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // A value that is not text must be a double, as std::get throws on a type the variant does not
    // hold at that moment.
    return functionCommon::plainNumberText(std::get<double>(value));
}

}  // namespace varo
