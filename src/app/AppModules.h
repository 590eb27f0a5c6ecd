#pragma once
// Everything the registry makes by name in this client: the managers and
// the named core objects. The program and the session tests share it.
namespace varo {

class ModuleMgr;
class LoginViews;
class GameTop;

// Registers every manager and core-object factory; `loginViews` is the role
// window host of the login controller (not owned; may be null).
void registerAppModules(ModuleMgr& registry, LoginViews* loginViews);

// The game top object ("gametop").
GameTop& gametop();

}  // namespace varo
