/*
 * Maps the name of a state enumeration to a table of its member names and values, so that states
 * can be looked up by text. The values come from the StateDefine constants, while the names are
 * typed again as strings, so a renamed or added state must be edited in both places.
 */
#include "app/constant/StateDefine.h"

#include <map>

namespace varo {

// The enumeration has to be chosen first because values repeat between them: 1 is Shield_State,
// TechIdle, Troop_Idle and InMarch. With "TroopState" the caller gets the table where Troop_Cure
// is 3.
const NameTable* stateDefineTable(std::string_view enumeration) {
    using namespace StateDefine;
    // The string_view keys point at literals, which live as long as the program, so the map owns
    // no key text.
    static const std::map<std::string_view, NameTable> tables{
        {"OperateState",
         {
             {"NotCond", OperateState::NotCond},
             {"PrepositionLack", OperateState::PrepositionLack},
             {"QueueFull", OperateState::QueueFull},
             {"ResourceLack", OperateState::ResourceLack},
         }},
        {"BlockState",
         {
             {"Normal_State", BlockState::Normal_State},
             {"Shield_State", BlockState::Shield_State},
             {"BeAttack", BlockState::BeAttack},
             {"BeOccupy", BlockState::BeOccupy},
             {"Fired", BlockState::Fired},
             {"UnderConstruction", BlockState::UnderConstruction},
             {"Demolishing", BlockState::Demolishing},
             {"BuildingLock", BlockState::BuildingLock},
         }},
        {"TechnologyState",
         {
             {"Lock", TechnologyState::Lock},
             {"TechIdle", TechnologyState::TechIdle},
             {"Researching", TechnologyState::Researching},
         }},
        {"TroopState",
         {
             {"Troop_Err", TroopState::Troop_Err},
             {"Troop_Idle", TroopState::Troop_Idle},
             {"Troop_Injured", TroopState::Troop_Injured},
             {"Troop_Cure", TroopState::Troop_Cure},
             {"Troop_Death", TroopState::Troop_Death},
             {"Troop_Bunker", TroopState::Troop_Bunker},
         }},
        {"HeroState",
         {
             {"Idle", HeroState::Idle},
             {"InMarch", HeroState::InMarch},
             {"BeCaptured", HeroState::BeCaptured},
             {"Dead", HeroState::Dead},
         }},
        {"ProtectState",
         {
             {"NewProtect", ProtectState::NewProtect},
         }},
    };
    return findNamed(tables, enumeration);
}

}  // namespace varo
