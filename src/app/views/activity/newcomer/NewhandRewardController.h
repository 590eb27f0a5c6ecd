#pragma once
// The newcomer reward screen: a carousel with one page per ladder (its
// picture, countdown and explanation), the progress bar of the ladder on
// display and its reward rows, each with a claim button. Rows are pooled and
// refilled when another ladder is shown; a long list fills in 0.1 s steps.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/activity/NewhandActMgr.h"
#include "app/views/activity/SheetSet.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat {
class Label;
}
namespace plat::ui {
class ImageView;
class ListView;
class PageView;
}  // namespace plat::ui

namespace varo {

class UIPushButton;
class ObjetcWideItem;

// The progress bar of one ladder.
class NewhandProgressBar : public plat::ui::Layout {
public:
    static constexpr float kWidth = 548, kHeight = 28;
    struct View {
        int64_t curValue = 0;
        std::vector<int64_t> progressList;  // the goals in table order
        int betweenSpace = 1;               // goals to a segment
        int64_t mType = 0;
    };
    static std::shared_ptr<NewhandProgressBar> create();
    void refreshView(const View& view);
    double percent() const { return percent_; }

private:
    friend plat::NodeMaker;
    NewhandProgressBar() = default;
    void init();
    plat::ui::ImageView* fill_ = nullptr;
    plat::Label* end_ = nullptr;
    plat::Node* marker_ = nullptr;
    plat::ui::ImageView* markerImage_ = nullptr;
    plat::Label* markerLabel_ = nullptr;
    std::vector<plat::Node*> dividers_;
    double percent_ = 0;
};

// One carousel page: a ladder's picture, countdown and explanation.
class NewhandActDisplayItem : public plat::ui::Layout {
public:
    static std::shared_ptr<NewhandActDisplayItem> create(int64_t kind, float width, float height);
    int64_t getActivityType() const { return kind_; }
    std::string getActivityName() const;
    void setLabelSeconds(const std::string& text);
    void refreshDescLabelStr();

private:
    void fitDesc();
    std::string explanation() const;
    int64_t kind_ = 0;
    plat::Label* time_ = nullptr;
    plat::Label* desc_ = nullptr;
};

// The carousel over the kinds 1, 2 ... that the manager's map holds.
class NewhandActDisplay : public plat::ui::Layout {
public:
    static constexpr float kWidth = 596, kHeight = 364, kDotGap = 35;
    using Changed = std::function<void(int64_t kind)>;
    static std::shared_ptr<NewhandActDisplay> create(int kinds, Changed changed);
    void refreshDescState();
    // What a touch on the pager does: the page it rests on becomes current.
    void onPagerTouch();
    int currentPage() const { return current_; }
    plat::ui::PageView* pager() const { return pager_; }
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    NewhandActDisplay() = default;
    void init(int kinds, Changed changed);
    void fillNext();
    void tick();
    Changed changed_;
    plat::ui::PageView* pager_ = nullptr;
    plat::Label* title_ = nullptr;
    plat::ui::ImageView* redDot_ = nullptr;
    std::vector<plat::Node*> holders_;
    std::vector<NewhandActDisplayItem*> items_;
    std::vector<plat::ui::ImageView*> dots_;
    size_t filled_ = 0;
    int current_ = 1;
    plat::Subscription fill_, timer_;
};

// One reward row.
class NewhandActRewardRowLayer : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static constexpr float kWidth = 620, kHeight = 170;
    struct Desc {
        std::map<int64_t, int64_t> rewardList;
        int obtainFlag = 2;
        int64_t id = 0;
        int64_t mType = 0;
        int64_t mValue = 0;
    };
    static std::shared_ptr<NewhandActRewardRowLayer> create(const Desc& desc);
    void resetData(const Desc& desc);
    const Desc& desc() const { return desc_; }
    UIPushButton* button() const { return button_; }
    bool free = false;

private:
    void init();
    Desc desc_;
    plat::ui::ImageView* bg_ = nullptr;
    plat::Label* title_ = nullptr;
    UIPushButton* button_ = nullptr;
    std::vector<ObjetcWideItem*> icons_;
};

class NewhandRewardController : public SimpleControllerBase {
public:
    static std::shared_ptr<NewhandRewardController> create();
    void resetRewardLayer(std::optional<int64_t> kind = std::nullopt);
    int64_t kindShown() const { return kind_; }
    NewhandActDisplay* display() const { return display_; }
    NewhandProgressBar* bar() const { return bar_; }
    plat::ui::ListView* list() const { return list_; }
    size_t pooledRows() const { return pool_.size(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    NewhandRewardController() = default;
    void init();
    NewhandActRewardRowLayer::Desc descOf(size_t index) const;
    void buildRow(size_t index);
    void fillNext();
    void onListRefresh();

    std::optional<activity::SheetSet> sheets_;
    NewhandActDisplay* display_ = nullptr;
    NewhandProgressBar* bar_ = nullptr;
    plat::ui::ListView* list_ = nullptr;
    int64_t kind_ = 0;
    std::vector<NewhandActMgr::Goal> records_;
    std::vector<std::shared_ptr<NewhandActRewardRowLayer>> pool_;
    std::vector<plat::Node*> holders_;
    size_t nextRow_ = 0;
    plat::Subscription fill_;
};

}  // namespace varo
