#pragma once
// Registers, by their registry names, the managers that the start of play
// creates and asks for their first data.
namespace varo {

class ModuleMgr;

// Also makes the item categories the category resolver of object events.
void registerStartOfPlayManagers(ModuleMgr& registry);

}  // namespace varo
