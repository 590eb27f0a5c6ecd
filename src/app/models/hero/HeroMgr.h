#pragma once
// The player's heroes. Until its feature is built only the
// manager, registered under its name, and its reset exist.
#include <cstdint>
#include <string>

#include "app/Manager.h"
#include "app/command/HeroCmd.h"
#include "app/component/ModuleEvent.h"

namespace varo {

class HeroMgr : public Manager, public WithModuleEvent {
public:
    // ---- module event (addModuleEventListener) ----
    // The hero `ObjectID` changed (`op`: WholeDefine::OperateType, LEVELUP
    // when it rose a level); sent once the heroes come with their feature.
    struct HeroChanged {
        std::string op;
        int64_t ObjectID = 0;
    };

    explicit HeroMgr(const plat::Record& properties);
    // The highest level among the player's heroes; 0 without heroes (none
    // are held until the heroes come with their feature).
    int64_t GetMaxHeroLV() const { return 0; }

    // ---- ransoms of the own prison's captives ----
    // Demands the ransom for the prisoner at `index` of the current city.
    void BlackMailHero(int64_t index);

private:
    void BlackMailHeroRsp(const HeroCmd::BlackMailReply& reply);
};

}  // namespace varo
