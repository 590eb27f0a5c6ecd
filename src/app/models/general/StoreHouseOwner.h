#pragma once
// A manager that owns a kind of what the store house holds. The item centre
// hands it every entry of its kind, whole, saying where the entry came from;
// the item store never sees these kinds. The owners by category and what
// each one does with an entry:
//
//   category                    owner                 library     add push       update push
//   HERO 1000                   HeroMgr               AddData     AddData        UpdateData
//   CITY 2601                   CityMgr               AddData     AddData        UpdateData
//   EQUIPMENT 1001              EquipCardMgr          AddData     AddData        UpdateData
//   ARMY_TECH 2606 .. 2608,     ResearchInstituteMgr  AddData     AddData        UpdateData
//     MILITARY_TECH 2624, MANAGER_TECH 2625
//   ARMY 2602, TRAP_ARMY 2603   BarracksMgr           AddData     AddData        UpdateTroopLevel
//   TAITAN 1006                 TaiTanMgr             nothing     the whole titan list asked again
//   SCIENCE_CARD 2710           ScienceCardMgr        AddData     AddData, new   AddData, not new
//
// A manager registered under the owner's name that does not derive from this
// class gets nothing (the item centre logs it once).
#include "app/command/items/itemcentercmd.h"

namespace varo {

class StoreHouseOwner {
public:
    enum class Source { Library, AddPush, UpdatePush };

    virtual ~StoreHouseOwner() = default;

    // One entry of the owner's kind: in a library `Count` is what is held,
    // in a push the change.
    virtual void takeStoreEntry(const itemcentercmd::StoreEntry& entry, Source source) = 0;
    // After the last entry of a push that held entries of the owner's kind
    // (the tech cards sort themselves here).
    virtual void storeEntriesDone(Source source) {}
    // The last page of the paged library (the tech cards) is in: the
    // owner's data is complete.
    virtual void storeLibraryComplete() {}
};

}  // namespace varo
