#pragma once
// The castle's screen: three tabs, the city's details (name, owner and
// position, army figures, production, stock and capacity of each resource),
// the overview of every building with its level (inner and outer city
// apart), and the buff shop. Every tab switch builds its content anew.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/building/MainOverviewTitleLayer.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/ScrollView.h"

namespace plat::ui {
class Widget;
}

namespace varo {

class TabBarThreeBtnLayer;
class UIPushButton;
class BuildingItem;

namespace castle {
inline constexpr float kTopHeight = 105;    // the title bar
inline constexpr float kTabHeight = 115;    // the tab bar
inline constexpr float kBottomMargin = 10;  // under the content
inline constexpr int kContentTag = 10;
inline constexpr double kCellInterval = 0.03;
inline constexpr const char* kGuide = "op_alliancePay_64013";
inline constexpr int64_t kGuideStep = 6;
}  // namespace castle

// One cell of the details tab: icon, title, lines under the title and the
// rename button.
class MainDetailCellLayer : public plat::Node {
public:
    static constexpr const char* kLayout = "zhu_chen_huadong.json";
    static constexpr float kExtraHeight = 100;
    static constexpr float kLineFont = 20;
    const WidgetStore& widgets() const { return widgets_; }
    std::string title() const;
    const std::vector<plat::Label*>& lines() const { return lines_; }
    std::string lineText(size_t i) const;
    void btnChangeNameCallBack();

protected:
    MainDetailCellLayer() = default;
    void initCell(const std::string& icon, std::optional<double> iconScale);
    void setTitleText(const std::string& text);
    plat::Label* addLine(const std::string& text);
    void onCleanup() override;

    WidgetStore widgets_{"MainDetailCellLayer"};
    std::vector<plat::Label*> lines_;
    plat::Subscriptions listeners_;
};

class MainDetailCellCityLayer : public MainDetailCellLayer {
public:
    static constexpr float kNameWidth = 200;
    static std::shared_ptr<MainDetailCellCityLayer> create(const std::string& icon);
    // The city name shortened to the title's width.
    static std::string shortName(const std::string& name);

private:
    friend plat::NodeMaker;
    void init(const std::string& icon);
    void fill();
};

class MainDetailCellBattleLayer : public MainDetailCellLayer {
public:
    static std::shared_ptr<MainDetailCellBattleLayer> create(const std::string& icon, int64_t oid, int64_t pid);

private:
    friend plat::NodeMaker;
    void init(const std::string& icon, int64_t oid, int64_t pid);
    // The four lines from the troops now: written again when they change,
    // so that counts that come in after the opening are shown.
    std::vector<std::string> lineTexts() const;
    int64_t oid_ = 0, pid_ = 0;
};

// The food cell and, for another resource, the resource cell (no upkeep).
class MainDetailCellResourceLayer : public MainDetailCellLayer {
public:
    static std::shared_ptr<MainDetailCellResourceLayer> create(int64_t resource, const std::string& icon,
                                                               std::optional<double> iconScale);
    int64_t resource() const { return resource_; }

private:
    friend plat::NodeMaker;
    void init(int64_t resource, const std::string& icon, std::optional<double> iconScale);
    void fill();
    void refreshOwn();
    int64_t resource_ = 0;
    plat::Label* own_ = nullptr;
};
using MainDetailCellFarmLayer = MainDetailCellResourceLayer;

class MainDetailLayer : public plat::ui::ScrollView {
public:
    static constexpr float kInnerHeight = 1328;
    static constexpr int kCells = 7;
    static std::shared_ptr<MainDetailLayer> create(int64_t oid, int64_t pid, plat::Size view);
    // The y of cell i (1 to 7).
    static float cellY(int i) { return 173.f * float(kCells - i) + 126.f; }
    const std::vector<MainDetailCellLayer*>& cells() const { return cells_; }
    UIPushButton* moreInfoButton() const { return moreInfo_; }
    bool filling() const { return timer_.active(); }

protected:
    void onCleanup() override;

private:
    void addNext();
    int64_t oid_ = 0, pid_ = 0;
    int next_ = 0;
    std::vector<MainDetailCellLayer*> cells_;
    UIPushButton* moreInfo_ = nullptr;
    plat::Subscription timer_;
};

struct OverviewRecord {
    int64_t ObjectID = 0;
    int64_t lv = 0;
};

class MainOverviewCellLayer : public plat::Node {
public:
    static std::shared_ptr<MainOverviewCellLayer> create(const OverviewRecord& record, const std::string& templ);
    void setLight(bool lit);
    bool isLight() const { return lit_; }
    std::string name() const;
    std::string level() const;

private:
    WidgetStore widgets_{"MainOverviewCellLayer"};
    bool lit_ = false;
};

class MainOverviewLayer : public plat::ui::ScrollView {
public:
    static constexpr const char* kRowLayout = "zhu_chen_zonglan_huadong_1.json";
    static constexpr float kRowHeight = 30;
    static constexpr int kRowsPerTick = 3;
    static std::shared_ptr<MainOverviewLayer> create(plat::Size view);
    // Inner city when the only-one class is below 2 (turrets have none).
    static bool isOuter(const BuildingItem& building);
    const std::vector<OverviewRecord>& inner() const { return inner_; }
    const std::vector<OverviewRecord>& outer() const { return outer_; }
    MainOverviewTitleLayer* innerTitle() const { return innerTitle_; }
    MainOverviewTitleLayer* outerTitle() const { return outerTitle_; }
    const std::vector<MainOverviewCellLayer*>& rows() const { return rows_; }
    bool filling() const { return timer_.active(); }

protected:
    void onCleanup() override;

private:
    void addRows();
    std::string template_;  // the row layout
    std::vector<OverviewRecord> inner_, outer_;
    size_t next_ = 0;
    MainOverviewTitleLayer* innerTitle_ = nullptr;
    MainOverviewTitleLayer* outerTitle_ = nullptr;
    std::vector<MainOverviewCellLayer*> rows_;
    plat::Node* lastOuter_ = nullptr;
    plat::Node* lastInner_ = nullptr;
    plat::Subscription timer_;
};

class MainBuildViewController : public SimpleControllerBase {
public:
    static std::shared_ptr<MainBuildViewController> create(int tag = 0);
    void translateWidget() override;
    void viewDidLoad() override;
    void tabBarCallBack(plat::ui::Widget& tab);
    int shownTab() const { return shown_; }
    plat::Node* content() const;
    TabBarThreeBtnLayer* tabBar() const { return tabBar_.get(); }
    // The content area's size under the tab bar.
    static plat::Size contentSize();

private:
    MainBuildViewController() = default;
    void showTab(int tag);
    void addGuide();
    int tag_ = 0;
    int shown_ = -1;
    std::shared_ptr<TabBarThreeBtnLayer> tabBar_;
};

}  // namespace varo
