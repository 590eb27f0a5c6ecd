/*
 * Gives a registry the factories of the start-of-play managers, each under its own name, without
 * building a manager here. Each factory makes a shared object of its type from the properties it
 * is handed.
 */
#include "app/models/StartOfPlayManagers.h"

#include <memory>

#include "app/ModuleMgr.h"
#include "app/logic/ItemLibClassify.h"
#include "app/models/MarchAppearance/MarchAppearanceMgr.h"
#include "app/models/TaiTan/TaiTanMgr.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/activity/CountryIntrusionMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/barracks/BarracksMgr.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/equipcard/EquipCardMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/BuffMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/other/OtherMgr.h"
#include "app/models/pve/PVEMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"

namespace varo {

namespace {

// T must be constructible from a const plat::Record&. The lambda captures nothing, since the type
// alone decides what is built, so a factory holds no reference to the registry or to the name.
template <class T>
void add(ModuleMgr& registry, const char* name) {
    registry.registerManager(name, [](const plat::Record& properties) { return std::make_shared<T>(properties); });
}

}  // namespace

void registerStartOfPlayManagers(ModuleMgr& registry) {
    // Comes first, so that the resolver is in place before the registry receives the factories
    // below.
    ItemLibClassify::installCategoryResolver();
    add<ItemCenter>(registry, "ItemCenter");
    add<ItemMgr>(registry, "ItemMgr");
    add<BagMgr>(registry, "BagMgr");
    add<BuffMgr>(registry, "BuffMgr");
    add<OtherMgr>(registry, "OtherMgr");
    add<CityMgr>(registry, "CityMgr");
    add<BarracksMgr>(registry, "BarracksMgr");
    add<WorldMapMgr>(registry, "WorldMapMgr");
    add<ArmyMgr>(registry, "ArmyMgr");
    add<FightMgr>(registry, "FightMgr");
    add<PVEMgr>(registry, "PVEMgr");
    // MarchAppearanceMgr, TaiTanMgr and ActivityMgr also have a ManagerRegistration under the same
    // name in their own source files, so a rename has to be made in both places.
    add<MarchAppearanceMgr>(registry, "MarchAppearanceMgr");
    add<AllianceBaseMgr>(registry, "AllianceBaseMgr");
    add<AllianceExtMgr>(registry, "AllianceExtMgr");
    add<ChatMgr>(registry, "ChatMgr");
    add<EquipCardMgr>(registry, "EquipCardMgr");
    add<TaiTanMgr>(registry, "TaiTanMgr");
    add<TaskMgr>(registry, "TaskMgr");
    add<GuideMgr>(registry, "GuideMgr");
    add<ToDoMgr>(registry, "ToDoMgr");
    add<ActivityMgr>(registry, "ActivityMgr");
    add<CountryIntrusionMgr>(registry, "CountryIntrusionMgr");
}

}  // namespace varo
