/*
 * Supplies the alliance help count through one replaceable SideButtonFeeds object, built on first
 * use. A player with alliance id 0 gets 0, whatever the help list holds.
 */
#include "app/views/main/side/SideButtonFeeds.h"

#include "app/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"

namespace varo {

int64_t SideButtonFeeds::allianceHelpCount() const {
    auto& registry = gModuleMgr();
    if (registry.mgr<AllianceBaseMgr>().GetAllianceID() == 0) return 0;
    return static_cast<int64_t>(registry.mgr<AllianceExtMgr>().AllianceHelpList().size());
}

namespace {
std::unique_ptr<SideButtonFeeds>& installed() {
    static std::unique_ptr<SideButtonFeeds> feeds = std::make_unique<SideButtonFeeds>();
    return feeds;
}
}  // namespace

SideButtonFeeds& sideButtonFeeds() { return *installed(); }

// Null puts a default object back, so sideButtonFeeds always has one to dereference. References
// obtained earlier end with the replaced object.
void setSideButtonFeeds(std::unique_ptr<SideButtonFeeds> feeds) {
    installed() = feeds ? std::move(feeds) : std::make_unique<SideButtonFeeds>();
}

}  // namespace varo
