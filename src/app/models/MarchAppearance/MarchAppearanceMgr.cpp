/*
 * Registers the march skins' manager as "MarchAppearanceMgr" through a static object.
 */
#include "app/models/MarchAppearance/MarchAppearanceMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<MarchAppearanceMgr> registration{"MarchAppearanceMgr"};
}  // namespace

}  // namespace varo
