#include "app/views/main/side/SideButtonFeeds.h"

namespace varo {

namespace {
std::unique_ptr<SideButtonFeeds>& installed() {
    static std::unique_ptr<SideButtonFeeds> feeds = std::make_unique<SideButtonFeeds>();
    return feeds;
}
}  // namespace

SideButtonFeeds& sideButtonFeeds() { return *installed(); }

void setSideButtonFeeds(std::unique_ptr<SideButtonFeeds> feeds) {
    installed() = feeds ? std::move(feeds) : std::make_unique<SideButtonFeeds>();
}

}  // namespace varo
