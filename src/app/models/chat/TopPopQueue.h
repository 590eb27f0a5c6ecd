#pragma once
// The top notice's queue: one banner at a time (the king came online), only
// while the game is at home; the others wait in arrival order. The banner
// is a view (TopPopMesView) that installs its maker and reports its end.
#include <deque>
#include <functional>
#include <string>

namespace varo::TopPopQueue {

// Shows the text now at home with no banner up; otherwise queues it.
void addTopPop(const std::string& contentStr);
// Shows the banner (running until bannerFinished).
void runPopMessage(const std::string& contentStr);
// The main screen is built: hands the first waiting text to addTopPop.
void runNextPopLogin();
// The banner's 5 s are over: idle, and the next text is taken.
void bannerFinished();
// Not running, nothing waiting; a banner on screen still finishes.
void resetData();

bool isPopRunning();
const std::deque<std::string>& contentList();

// Builds and shows the banner; installed by the view. Without one the text
// is only logged and the banner counts as finished at once.
using BannerMaker = std::function<void(const std::string& text)>;
void setBannerMaker(BannerMaker maker);

}  // namespace varo::TopPopQueue
