#pragma once
// Everything the registry makes by name in this client: the managers and
// the named core objects. The program and the session tests share it.
namespace varo {

class ModuleMgr;
class GameTopViews;
class GameTop;

// Registers every manager and core-object factory; `views` are the screens
// of the game top and its login controller (not owned; may be null).
void registerAppModules(ModuleMgr& registry, GameTopViews* views);

// The game top object ("gametop").
GameTop& gametop();

}  // namespace varo
