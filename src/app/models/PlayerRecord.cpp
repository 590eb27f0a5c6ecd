/*
 * Keeps two login flags in memory and in the local settings. The constructor loads both, the
 * getters read just the memory copy, and each change is written to the settings and flushed at
 * once.
 */
#include "app/models/PlayerRecord.h"
#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"

#include "platform/store/Settings.h"

namespace varo {

PlayerRecord::PlayerRecord()
    : serverSelected_(plat::Settings::shared().getBool(kServerSelectedKey, false)),
      roleSelected_(plat::Settings::shared().getBool(kRoleSelectedKey, false)) {}

void PlayerRecord::markOnce(const char* key, bool& flag) {
    // A flag already set returns here, so repeated marks cost no write or flush. Memory changes
    // last, after the settings hold the value.
    if (flag) return;
    auto& settings = plat::Settings::shared();
    settings.setBool(key, true);
    settings.flush();
    flag = true;
}

void PlayerRecord::markServerIsSelected() { markOnce(kServerSelectedKey, serverSelected_); }

void PlayerRecord::markRoleIsSelected() { markOnce(kRoleSelectedKey, roleSelected_); }

void PlayerRecord::clearPlayerTrace() {
    serverSelected_ = false;
    roleSelected_ = false;
    auto& settings = plat::Settings::shared();
    settings.setBool(kServerSelectedKey, false);
    settings.setBool(kRoleSelectedKey, false);
    settings.flush();
}

namespace {
const CoreObjectRegistration VARO_UNIQUE_NAME(registration){
    "playerRecord", [](ModuleMgr&) { return std::make_shared<PlayerRecord>(); }};
}  // namespace

}  // namespace varo
