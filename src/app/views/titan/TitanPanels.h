#pragma once
// The bottom panels of the three titan screens and their windows. Each panel
// is handed the titan on show (`refreshView`) and reads its live record from
// the titan manager at every redraw, so a reply that changes the titan, or a
// new login that empties the list, is followed; it redraws on
// TaiTanMgr::TitanViewRefresh. Before a titan is handed over a panel shows
// nothing of one and its taps do nothing.
//
// One request per tap: the reform and skill buttons are off from the tap
// until the manager's RequestAnswered; the repair button until the barracks
// answers (its cure answer, or the repair queue's ADD).
#include <cstdint>
#include <memory>
#include <optional>

#include "app/command/ObjectIdPair.h"
#include "app/kit/window/WindowNewStyleBase.h"
#include "app/models/titan/TaiTanMgr.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class TaiTanMachine;
class TimeLBSpeedUpAndCancelView;
class BadgeLayer;

// A panel's shared part: the titan it shows, its layout and widgets.
class TitanPanel : public plat::ui::Layout {
public:
    void refreshView(std::optional<ObjectIdPair> titan = std::nullopt);
    const std::optional<ObjectIdPair>& titan() const { return titan_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    explicit TitanPanel(const char* name) : widgets_(name) {}
    void load(const char* layout);
    // The live record of the titan shown, or null.
    std::shared_ptr<TaiTanMachine> record() const;
    virtual void initView() = 0;
    void onCleanup() override;

    std::optional<ObjectIdPair> titan_;
    WidgetStore widgets_;
    plat::Subscriptions hearing_;
};

class TitanReformBottom : public TitanPanel {
public:
    static constexpr const char* kLayout = "titan_reform.csb";
    static std::shared_ptr<TitanReformBottom> create(std::optional<ObjectIdPair> titan = std::nullopt);
    void refreshPieces();
    void refreshPro();
    void btnReformCallback();
    void btnInfoCallback();

private:
    friend plat::NodeMaker;
    TitanReformBottom() : TitanPanel("TitanReformBottom") {}
    void init(std::optional<ObjectIdPair> titan);
    void initView() override;
};

// The six attributes now and next, centred once the last step is done.
class TaiTanDetailLayer : public plat::ui::Layout {
public:
    static constexpr float kWidth = 560, kRowHeight = 58, kShift = 90;
    static constexpr double kShiftSeconds = 0.5;
    static std::shared_ptr<TaiTanDetailLayer> create();
    void refreshView(const TaiTanMachine& titan);
    bool fullyReformed() const { return centred_; }

private:
    friend plat::NodeMaker;
    TaiTanDetailLayer() = default;
    void init();
    void centre(bool on);
    struct Row {
        plat::Node* row = nullptr;
        plat::Node* name = nullptr;
        plat::Node* now = nullptr;
        plat::Node* arrow = nullptr;
        plat::Node* next = nullptr;
    };
    std::vector<Row> rows_;
    bool centred_ = false;
    bool shownNext_ = false;
};

class TaiTanReformDetailWindow : public WindowNewStyleBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "tai_tan_reform_detail_window.json";
    static constexpr float kStarSize = 34;
    static std::shared_ptr<TaiTanReformDetailWindow> create(ObjectIdPair titan);
    void refreshView();
    void btnReformCallback();
    void btnObtainCallback();
    const WidgetStore& widgets() const { return widgets_; }
    TaiTanDetailLayer* table() const { return table_; }
    // Lit stars of the current and the next row.
    int litNow() const;
    int litNext() const;

protected:
    void onCleanup() override;

private:
    TaiTanReformDetailWindow() = default;
    void init(ObjectIdPair titan);
    void buildStars();
    ObjectIdPair titanID_;
    WidgetStore widgets_{"TaiTanReformDetailWindow"};
    TaiTanDetailLayer* table_ = nullptr;
    plat::Node* nowRow_ = nullptr;
    plat::Node* nextRow_ = nullptr;
    plat::Node* arrow_ = nullptr;
    int litNow_ = 0, litNext_ = 0;
    plat::Subscriptions hearing_;
};

class TitanRepairBottom : public TitanPanel {
public:
    static constexpr const char* kLayout = "titan_repair.csb";
    static std::shared_ptr<TitanRepairBottom> create(std::optional<ObjectIdPair> titan = std::nullopt);
    void refreshState();
    void addTimeLoadingBar();
    void removeTimeLoadingBar();
    void btnRepairCallback();
    TimeLBSpeedUpAndCancelView* bar() const { return bar_; }
    int64_t barTimeID() const { return timeID_; }

private:
    friend plat::NodeMaker;
    TitanRepairBottom() : TitanPanel("TitanRepairBottom") {}
    void init(std::optional<ObjectIdPair> titan);
    void initView() override;
    void updateBarData(const std::string& type);
    TimeLBSpeedUpAndCancelView* bar_ = nullptr;
    int64_t timeID_ = 0;
    bool sent_ = false;
};

class TitanSkillBottom : public TitanPanel {
public:
    static constexpr const char* kLayout = "titan_skill.csb";
    static std::shared_ptr<TitanSkillBottom> create(std::optional<ObjectIdPair> titan = std::nullopt);
    void refreshSkillData();
    void btnUpgradeCallback();
    void btnInfoCallback();
    BadgeLayer* badge() const { return badge_; }
    int64_t skill() const { return skill_; }

private:
    friend plat::NodeMaker;
    TitanSkillBottom() : TitanPanel("TitanSkillBottom") {}
    void init(std::optional<ObjectIdPair> titan);
    void initView() override;
    BadgeLayer* badge_ = nullptr;
    int64_t skill_ = 0;
};

class TaiTanSkillUpgradeWindow : public WindowNewStyleBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "tai_tan_skill_upgrade_window.json";
    static std::shared_ptr<TaiTanSkillUpgradeWindow> create(ObjectIdPair titan, int64_t skill);
    void refreshView();
    void btnUpgradeCallback();
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    TaiTanSkillUpgradeWindow() = default;
    void init(ObjectIdPair titan, int64_t skill);
    ObjectIdPair titanID_;
    int64_t skill_ = 0;
    WidgetStore widgets_{"TaiTanSkillUpgradeWindow"};
    plat::Subscriptions hearing_;
};

}  // namespace varo
