#pragma once
// The hero rules shared by the hero manager and the screens: whether a
// hero may raise a skill, the heroes of a post, the equipment for a slot and
// whether a better piece is at hand, the bonus list of a post, and the
// bonuses a hero of the player or of another player gives. No state, no
// requests. (They stand beside the manager, which asks them before it
// sends.)
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/hero/HeroCmd.h"
#include "app/models/hero/HeroEquipment.h"

namespace varo {
class HeroItem;
}

namespace varo::HeroLogic {

struct Have {
    double have = 0;
    double need = 0;
    int64_t id = 0;  // a skill condition: the skill
};
struct SkillCheck {
    bool passes = true;
    std::optional<Have> SkillPoint;
    std::optional<Have> HeroLv;
    std::optional<Have> SkillLv;  // the last skill condition examined
};
SkillCheck IsCanUpgradeHeroSkill(const HeroItem& hero, int64_t skillID);

// The player's heroes in the post in the current city, highest star first.
std::vector<const HeroItem*> GetHeroListByCate(int64_t position);
// The equipment held, all or only the pieces that fit the slot.
std::vector<HeroEquipment::Piece> GetEquipList(int64_t heroObjectID, std::optional<int64_t> slot);
// The bonus properties a hero of the post lends.
std::vector<int64_t> GetHeroPropertyList(int64_t position);
bool inPropertyList(int64_t position, int64_t propertyID);

struct Bonus {
    int64_t key = 0;
    double value = 0;
};
// An own hero without a player id, another player's hero with one.
std::vector<Bonus> GetHeroAdditionList(ObjectIdPair hero, std::optional<int64_t> playerID = std::nullopt);
double GetOtherHeroAddition(ObjectIdPair hero, int64_t playerID, int64_t propertyID);
double GetOtherHeroSkillAddition(ObjectIdPair hero, int64_t playerID, const std::vector<HeroCmd::SkillEntry>& skills,
                                 int64_t propertyID);
double GetOtherHeroEquipGemAddition(ObjectIdPair hero, int64_t playerID, const HeroCmd::HeroDetail& entry,
                                    int64_t propertyID);
double GetOtherHeroTalentAddition(ObjectIdPair hero, int64_t playerID, const std::vector<HeroCmd::TalentSlot>& slots,
                                  int64_t propertyID);
bool IsHaveStrongEquip(ObjectIdPair hero, int64_t slot, int64_t wornEquipID);

}  // namespace varo::HeroLogic
