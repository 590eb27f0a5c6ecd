#pragma once
// The game notice pop-up: one notice a page with a page indicator, the
// server's clock once a second and, for a notice whose tag is in the target
// table, a go button to a building screen or the world map. A tap outside
// the panel closes it. Texts are shown as plain text.
#include <memory>
#include <optional>
#include <vector>

#include "app/views/activity/SheetSet.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ImageView;
class PageView;
}  // namespace plat::ui
namespace plat {
class Label;
}

namespace varo {

class GameNoticePopView : public plat::ui::Layout {
public:
    static constexpr float kPageWidth = 410, kPageHeight = 449;
    static constexpr float kDotGap = 30;
    static constexpr double kFillInterval = 0.1;

    static std::shared_ptr<GameNoticePopView> create();

    void btnCloseCheck();
    // Pages filled so far, and the page the red dot marks (1 for the first).
    size_t filledPages() const { return filled_; }
    int markedPage() const { return marked_; }
    plat::ui::PageView* pages() const { return pages_; }
    plat::Label* clockLabel() const { return clock_; }
    // What a go button of that tag does (the button's tap).
    void goTo(int64_t tag);

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    GameNoticePopView() = default;
    void init();
    void fillNext();
    void fillPage(size_t index);
    void markPage(int page);
    void tickClock();

    std::optional<activity::SheetSet> sheets_;
    plat::ui::PageView* pages_ = nullptr;
    std::vector<plat::Node*> pageHolders_;
    std::vector<plat::ui::ImageView*> dots_;
    plat::ui::ImageView* redDot_ = nullptr;
    plat::Label* clock_ = nullptr;
    size_t filled_ = 0;
    int marked_ = 0;
    float textWidth_ = kPageWidth - 20;
    plat::Subscription fillTimer_, clockTimer_;
};

}  // namespace varo
