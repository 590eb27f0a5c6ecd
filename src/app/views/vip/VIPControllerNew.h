#pragma once
// The VIP screen: the player's VIP level, points towards the next level, the
// points today's login streak brings and the VIP time left (or a prompt to
// activate), the ways to activate VIP and to add points; below, one page per
// VIP level, circular, each the level's benefits against the next level's
// (VIPBuffLayer, rows VIPBuffCell). The page of the player's level is filled
// at once, the others one every 0.1 s, nearest first.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/views/vip/VipRules.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class UIPageViewHorizontal;

class VIPBuffCell : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static constexpr float kWidth = 320, kHeight = 140;
    static std::shared_ptr<VIPBuffCell> create(const vip::BuffRow& row);
    WidgetStore& widgets() { return widgets_; }

private:
    VIPBuffCell() = default;
    void init(const vip::BuffRow& row);
    WidgetStore widgets_{"VIPBuffCell"};
};

class VIPBuffLayer : public plat::ui::Layout {
public:
    static std::shared_ptr<VIPBuffLayer> create(int64_t level);
    const std::vector<VIPBuffCell*>& cells() const { return cells_; }

private:
    VIPBuffLayer() = default;
    std::vector<VIPBuffCell*> cells_;
};

class VIPControllerNew : public SimpleControllerBase {
public:
    static constexpr float kPanelHeight = 290, kDotsHeight = 70;
    static std::shared_ptr<VIPControllerNew> create();

    // The levels whose pages are filled, in the order they were.
    const std::vector<int64_t>& filled() const { return filled_; }
    UIPageViewHorizontal* pages() const { return pages_; }
    VIPBuffLayer* pageLayer(int64_t level) const;
    void btnOpenVIPCallBack();
    void btnAddEXPCallBack();
    void btnMoreCallBack();
    WidgetStore& widgets() { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    VIPControllerNew() : SimpleControllerBase("VIPControllerNew") {}
    void init();
    void buildPanel(float top);
    void refreshVIPLV();
    void refreshVIPEXP();
    void setImageVip(int64_t pageLevel);
    void timeUpdate();
    void initView(float bottom, float height);
    void updateLoadContent();
    void addListViewContent(int64_t level);
    void onTouchPage(int pageIdx);

    UIPageViewHorizontal* pages_ = nullptr;
    std::vector<plat::Node*> pageItems_;
    std::vector<VIPBuffLayer*> layers_;
    plat::Node* dots_ = nullptr;
    plat::Node* redDot_ = nullptr;
    std::vector<int64_t> order_;
    size_t next_ = 0;
    std::vector<int64_t> filled_;
    plat::Subscription timer_, fillTimer_;
    bool sheet_ = false;
};

}  // namespace varo
