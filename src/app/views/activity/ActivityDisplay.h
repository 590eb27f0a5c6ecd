#pragma once
// The event banner at the top of the event hub: a paged picture strip that
// wraps around, one page per entry, the current entry's name above and a row
// of page dots below. Pages fill one at a time, 0.1 s apart; a tap on a page
// opens the entry's screen.
#include <memory>
#include <vector>

#include "app/views/activity/ActivityRules.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat {
class Label;
}
namespace plat::ui {
class ImageView;
class PageView;
}  // namespace plat::ui

namespace varo {

namespace activity {
// A wrapping pager of the size framed by its four border pictures, added to
// the owner.
plat::ui::PageView* addFramedPager(plat::Node& owner, float width, float height);
// The pager's `count` pages (holders "page_1" ...) and under them a grey dot
// each, 35 points apart, with the red dot of the current page (not yet placed).
struct BannerPages {
    std::vector<plat::Node*> holders;
    std::vector<plat::ui::ImageView*> dots;
    plat::ui::ImageView* redDot = nullptr;
};
BannerPages addBannerPages(plat::Node& owner, plat::ui::PageView& pager, float width, float height, size_t count);
}  // namespace activity

// One page: the entry's picture.
class ActivityDisplayItem : public plat::ui::Layout {
public:
    static std::shared_ptr<ActivityDisplayItem> create(const activity::Entry& entry, float width, float height);
    // "growup_plan" for the grow plan, else the name of the title object.
    std::string getActivityName() const;
    const activity::Entry& entry() const { return entry_; }

private:
    activity::Entry entry_;
};

class ActivityDisplay : public plat::ui::Layout {
public:
    static constexpr float kWidth = 596, kHeight = 364;
    static constexpr float kDotGap = 35;

    static std::shared_ptr<ActivityDisplay> create(const std::vector<activity::Entry>& entries);

    plat::ui::PageView* pager() const { return pager_; }
    plat::Label* titleLabel() const { return title_; }
    size_t filledPages() const { return filled_; }
    int markedPage() const { return marked_; }
    // What a page change or a tap on the pager does.
    void onPagerTouch(bool clicked);
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ActivityDisplay() = default;
    void init(const std::vector<activity::Entry>& entries);
    void fillNext();
    void markPage(int page);

    std::vector<activity::Entry> entries_;
    std::vector<plat::Node*> holders_;
    std::vector<ActivityDisplayItem*> items_;
    std::vector<plat::ui::ImageView*> dots_;
    plat::ui::ImageView* redDot_ = nullptr;
    plat::ui::PageView* pager_ = nullptr;
    plat::Label* title_ = nullptr;
    size_t filled_ = 0;
    int marked_ = 0;
    plat::Subscription fill_;
};

}  // namespace varo
