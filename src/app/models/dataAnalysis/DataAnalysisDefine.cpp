/*
 * Keeps a step counter for each tutorial guide and a record of the tokens handed out for its
 * steps. A table ties each guide id to a token prefix and a label, and is loaded on the first call
 * that writes. Each new step then yields a numbered token, stored under its guide with a value
 * built from the label. Closing a run marks the newest value of each guide that has taken a step,
 * and the lookups read the same records without loading or changing them.
 */
#include "app/models/dataAnalysis/DataAnalysisDefine.h"

#include "app/constant/whole/Guide.h"

namespace varo {

void GuideRecord::init() {
    namespace g = WholeDefine::guideID;
    // The labels only name the guide's task in this table; they are never
    // shown or sent.
    const struct {
        // The key into guides_; if two rows shared an id, the later one would replace the earlier.
        int64_t id;
        const char* key;
        const char* label;
    } table[] = {
        {g::op_BuildFarm, "Guide_BuildOilStep_", "build oil"},
        {g::op_BuildStone, "Guide_BuildAlloyStep_", "build alloy"},
        {g::op_BuildBarrack, "Guide_BuildBarrackStep_", "build barrack"},
        {g::op_ProductTroop, "Guide_ProductTroopStep_", "train troops"},
        {g::op_BuildAcademy, "Guide_BuildAcademyStep_", "build academy"},
        {g::op_ResearchTechnology, "Guide_ResearchTechnologyStep_", "research"},
        {g::op_BuildArmor, "Guide_BuildArmorStep_", "build armour"},
        {g::op_ProductTank, "Guide_ProductTankStep_", "build tanks"},
        {g::op_BuildForge, "Guide_BuildForgeStep_", "build forge"},
        {g::op_MergeEquip, "Guide_MakeEquipStep_", "make equipment"},
        {g::op_BuildAirfield, "Guide_BuildAirStep_", "build airfield"},
        {g::op_ProductPlane, "Guide_ProductPlaneStep_", "build planes"},
        {g::op_TaskBtn, "Guide_TaskStep_", "tasks"},
        {g::op_ShowHero, "Guide_ShowHeroStep_", "show officer"},
        {g::op_Expedition, "Guide_ExpeditionWordldStep_", "expedition"},
        {g::op_EquipCard, "Guide_PutEquipStep_", "put on equipment"},
        {g::op_AddSkill, "Guide_SkillStudyStep_", "study skill"},
        {g::op_ChangeHero, "Guide_ChangeHeroStep_", "change officer"},
        {g::op_Taitan, "Guide_TaiTanStep_", "titan"},
        {g::op_Finish_Guide, "Guide_FinishGuideStep_", "finish guide"},
        {g::op_PveOne, "Guide_PveOneStep_", "campaign one"},
        {g::op_PveTwo, "Guide_PveTwoStep_", "campaign two"},
        {g::op_ChangeName, "Guide_ChangeNameStep_", "change name"},
        {g::op_PveThree, "Guide_PveThreeStep_", "campaign three"},
        {g::op_Loggingfield, "Guide_LoggingfieldStep_", "logging field"},
        {g::op_Storehouse, "Guide_StorehouseStep_", "storehouse"},
        {g::op_PveFour, "Guide_PveFourStep_", "campaign four"},
        {g::op_PveFive, "Guide_PveFiveStep_", "campaign five"},
        {g::op_PVE_ClaimReward, "Guide_ClaimRewardStep_", "claim reward"},
        {g::op_PVE_Equipment, "Guide_PVE_EquipmentStep_", "campaign equipment"},
        {g::op_PVE_Tech, "Guide_PVE_TechStep_", "campaign research"},
        {g::op_PVE_Money, "Guide_PVE_MoneyStep_", "campaign money"},
        {g::op_Upgrade_Castle, "Guide_CastleStep_", "upgrade castle"},
        {g::op_CityWall, "Guide_CityWallStep_", "city wall"},
        {g::op_JoinAlliance_2, "Guide_JoinAllianceStep_", "join legion"},
        {g::op_Market, "Guide_MarketStep_", "market"},
        {g::op_WarHalls, "Guide_WarHallsStep_", "war hall"},
        {g::op_Embassy, "Guide_EmbassyStep_", "embassy"},
        {g::op_HeroExpAltar, "Guide_HeroExpAltarStep_", "experience altar"},
        {g::op_MoreBuild, "Guide_MoreBuildStep_", "more buildings"},
        {g::op_Smithy_Finish, "Guide_SmithyStep_", "smithy"},
        {g::op_Institute_Finish, "Guide_InstituteStep_", "institute"},
        {g::op_Villa_Finish, "Guide_VillaStep_", "villa"},
        {g::op_WarHalls_Finish, "Guide_WarHallsFinishStep_", "war hall built"},
        {g::op_HeroExpAltar_Finish, "Guide_HeroExpAltarFinishStep_", "experience altar built"},
    };
    // Each row starts at step 0 with no tokens, so running this again would drop the recorded
    // progress; the isInit_ checks in setStep and setStepEnd prevent that.
    for (const auto& row : table) guides_[row.id] = Guide{row.key, row.label, 0, {}};
    isInit_ = true;
}

// Counts before building the token, so numbering starts at 1: the first call for op_BuildFarm
// returns "Guide_BuildOilStep_1" and stores "build oil1" under it, the second returns
// "Guide_BuildOilStep_2". An id outside the table gives nullopt and records nothing.
std::optional<std::string> GuideRecord::setStep(int64_t guideId) {
    if (!isInit_) init();
    auto it = guides_.find(guideId);
    if (it == guides_.end()) return std::nullopt;
    Guide& guide = it->second;
    ++guide.step;
    const std::string token = guide.keyStr + std::to_string(guide.step);
    guide.tokens[token] = guide.valueStr + std::to_string(guide.step);
    return token;
}

// Finds the newest step by its value: with two farm steps taken, "build oil2" becomes "build
// oil2_end" and "build oil1" stays. A guide still at step 0 has no tokens and is passed over. A
// second call changes nothing, as a marked value no longer equals the label plus number.
void GuideRecord::setStepEnd() {
    if (!isInit_) init();
    for (auto& [id, guide] : guides_) {
        const std::string last = guide.valueStr + std::to_string(guide.step);
        for (auto& [token, value] : guide.tokens)
            if (value == last) value += "_end";
    }
}

// Needs the whole token with its step number, not just the prefix.
bool GuideRecord::hasToken(int64_t guideId, const std::string& token) const {
    return valueOf(guideId, token).has_value();
}

// Empty for an unknown id, and for every id until the table is loaded, since a const lookup cannot
// load it.
std::string GuideRecord::keyStr(int64_t guideId) const {
    auto it = guides_.find(guideId);
    return it == guides_.end() ? std::string() : it->second.keyStr;
}

// An unknown guide and a token not yet issued both give nullopt, so callers cannot tell them
// apart.
std::optional<std::string> GuideRecord::valueOf(int64_t guideId, const std::string& token) const {
    auto it = guides_.find(guideId);
    if (it == guides_.end()) return std::nullopt;
    auto t = it->second.tokens.find(token);
    if (t == it->second.tokens.end()) return std::nullopt;
    return t->second;
}

}  // namespace varo
