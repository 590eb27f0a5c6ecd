#pragma once
// The titan page view over each titan screen's panel: one page per titan
// with its figure, the name, level and experience bar of the titan on show,
// the add-experience and information buttons and six equipment slots that
// take taps and do nothing. Opening builds only the shown titan's figure;
// the others come one per 0.1 s. A titan that arrives while the view stands
// gets a page at the end. The view tells its screen which titan is on show
// each time the pager settles on another one, the first included.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class PageView;
}

namespace varo {

class LoadingBarCommon;

class TitanInfoView : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "titan_view.csb";
    static constexpr float kWidth = 640, kHeight = 615;
    static constexpr float kPageWidth = 640, kPageHeight = 615;
    static constexpr double kFillSeconds = 0.1;
    static constexpr float kFigureScale = 0.9f;
    using SelectCallback = std::function<void(ObjectIdPair titan)>;

    // `index`: the start page, from 1.
    static std::shared_ptr<TitanInfoView> create(SelectCallback selectCallback, int index = 1);

    // The header from the titan on show (nothing without one).
    void refreshTitan();
    void selectPage(int page);
    void btnExpCallback();
    void btnInfoCallback();

    const std::optional<ObjectIdPair>& titan() const { return titan_; }
    const std::vector<ObjectIdPair>& titans() const { return titanList_; }
    plat::ui::PageView* pager() const { return pager_; }
    LoadingBarCommon* expBar() const { return expBar_; }
    const WidgetStore& widgets() const { return widgets_; }
    // Pages whose figure is made, in the order they were made.
    const std::vector<int>& figuresMade() const { return figured_; }
    bool filling() const { return fill_.active(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    TitanInfoView() = default;
    void init(SelectCallback selectCallback, int index);
    void addPage(ObjectIdPair titan);
    void addFigure(int page);
    void fillNext();
    void takeNewTitans();

    SelectCallback select_;
    int selectIndex_ = 1;
    std::vector<ObjectIdPair> titanList_;
    std::optional<ObjectIdPair> titan_;
    std::optional<int> pageIndex_;
    size_t nextFill_ = 0;
    std::vector<int> figured_;
    WidgetStore widgets_{"TitanInfoView"};
    plat::ui::PageView* pager_ = nullptr;
    LoadingBarCommon* expBar_ = nullptr;
    plat::Subscription fill_, refresh_;
};

}  // namespace varo
