/*
 * Works out the skill tree answers from the hero's record and the config tables and draws nothing.
 * Studying rests on one check, HeroLogic::IsCanUpgradeHeroSkill: studyEnabled takes its verdict
 * and conditionLine its reasons, so the buttons and the red line follow the same rule. No state is
 * kept between calls besides the constant table of trees.
 */
#include "app/views/hero/HeroSkillRules.h"

#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/constant/objectCate.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroLogic.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/NumberText.h"

namespace varo::heroskill {

const std::array<Tree, 3>& trees() {
    static const std::array<Tree, 3> table{{
        {"hero_skill_type_atk",
         "tech_commander_tip",
         "tech_jiang_jun.json",
         {53023, 53017, 53019, 53018, 53026, 53024, 53020, 53022, 53021, 53027, 53025}},
        {"hero_skill_type_res",
         "tech_aediles_tip",
         "tech_cheng_xiang.json",
         {53000, 53001, 53002, 53003, 53004, 53005, 53006, 53007, 53008, 53009, 53010, 53011, 53012, 53013, 53014,
          53015, 53016}},
        {"hero_skill_type_def",
         "tech_vindicator_tip",
         "tech_shou_wei.json",
         {53028, 53034, 53033, 53036, 53029, 53038, 53030, 53032, 53035, 53039, 53037, 53031}},
    }};
    return table;
}

int tabOf(int64_t pos) { return pos == 1 || pos == 2 ? int(pos) : 0; }

bool studyEnabled(const HeroItem& hero, int64_t skillID) {
    // The points are tested apart from the rule: with none left the buttons are dead even where
    // the rule passes, and conditionLine then gives no text.
    return HeroLogic::IsCanUpgradeHeroSkill(hero, skillID).passes && hero.skillPoint_ > 0;
}

std::optional<std::string> conditionLine(const HeroItem& hero, int64_t skillID) {
    const HeroLogic::SkillCheck check = HeroLogic::IsCanUpgradeHeroSkill(hero, skillID);
    if (check.passes) return std::nullopt;
    // Stays empty when the rule fails but none of the three conditions below is unmet, so a
    // present result may still hold no text.
    std::string line;
    if (check.HeroLv && check.HeroLv->have < check.HeroLv->need)
        line = i18nText("skill_hero_cond", {{"lv", functionCommon::plainNumberText(check.HeroLv->need)}});
    if (check.SkillLv && check.SkillLv->have < check.SkillLv->need)
        line = i18nText("skill_lv_cond", {{"name", DescriptionLT::GetName(check.SkillLv->id)}});
    if (check.SkillPoint && check.SkillPoint->have < check.SkillPoint->need) line = i18nText("skill_point_cond");
    return line;
}

double bonusPercent(int64_t skillID, int64_t level) {
    const auto result = HeroLT::GetHeroSkillResult(skillID, level);
    if (!result || result->empty()) return 0;
    // The result holds a fraction, so 0.05 gives 5. Later entries of the result are not read.
    return result->begin()->second * 100;
}

std::vector<UnlockLine> unlockLines(const HeroItem& hero, int64_t skillID) {
    std::vector<UnlockLine> out;
    for (const auto& [id, need] : HeroLT::GetUnlockCond(skillID, 0)) {
        UnlockLine line;
        line.text = DescriptionLT::GetName(id) + " " + functionCommon::plainNumberText(need);
        if (id == objectCateID::HERO_LV) {
            line.met = double(hero.lv_) >= need;
        } else {
            // A skill the hero has no record of counts as unmet, even where the needed level is 0.
            const HeroItem::SkillRecord* other = hero.GetHeroSkill(id);
            line.met = other && double(other->lv_) >= need;
        }
        out.push_back(std::move(line));
    }
    return out;
}

}  // namespace varo::heroskill
