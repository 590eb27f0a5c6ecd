#pragma once
// The healing screen of one troop building (barracks, armoured base,
// airport): the wounded kinds with a count slider each, the kinds being
// healed, what the choice costs in resources, time and gold, and the heal
// paid with resources or at once with gold. The first choice spends the
// stock greedily in row order. While a healing of the building runs, the
// heal button speeds it up and a countdown bar offers speed-up and cancel.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/TimeInfo.h"
#include "app/command/troops/TroopData.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/logic/HospitalLogic.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat {
class Armature;
}

namespace varo {

class ArmyTreatCell;
class ResourceCell;
class TimeLBSpeedUpAndCancelView;
class UIListView;
class UIPushButton;

class ArmyTreatController : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "troop_treat.csb";
    static constexpr const char* kWorkAnimation = "DiKuai";
    // A heal whose answer never comes frees the pay buttons after this long
    // (the waiting indicator gives up then too).
    static constexpr double kAnswerTimeout = 15;

    // What tells the three healing screens apart.
    struct Settings {
        std::vector<int64_t> troopIDs;  // the kinds healed here
        int64_t buildingType = 0;
        int64_t cureQueue = 0;  // the building's healing queue type
    };
    // One row of the choice: the kind, the count chosen and the most the
    // stock paid for when the rows were built.
    struct CureEntry {
        int64_t ObjectID = 0;
        int64_t chosen = 0;
        int64_t affordable = 0;
        bool operator==(const CureEntry&) const = default;
    };

    static std::shared_ptr<ArmyTreatController> create();
    static Settings barrackSettings();
    static Settings armorSettings();
    static Settings planeSettings();

    void loadView() override;
    void bindWidget() override;
    void translateWidget() override;

    // Title line, rows, cost strip, figures and buttons afresh.
    void refresh();
    // The figures of the current choice and the buttons; `fromRow` when a
    // slider caused it (the costed values turn grey).
    void refreshTreatView(bool fromRow = false);
    // A row's chosen count changed.
    void selectFun(int64_t troopID, int64_t count);
    // Every cost value white again.
    void sliderRelease();
    // The heal button: the speed-up items while a healing runs, else the
    // heal paid with resources.
    void btnTreatCallback();
    // The heal at once, gold standing in for missing resources.
    void btnInstantCallback();
    // The queue display on the building's first healing queue, if one runs.
    void startTimer();
    void stopTimerUpdate();

    // ---- what the screen shows ----
    const Settings& settings() const { return settings_; }
    const std::vector<CureEntry>& cureList() const { return cureList_; }
    const HospitalLogic::CureInfo& figures() const { return figures_; }
    // The rows in list order (slider rows and healing rows).
    const std::vector<plat::Node*>& rows() const { return rows_; }
    ArmyTreatCell* cellOf(int64_t troopID) const;
    // The cost strip's cells by resource id.
    const std::map<int64_t, ResourceCell*>& costCells() const { return costCells_; }
    bool queueShown() const { return queueInfo_ != nullptr; }
    bool awaitingAnswer() const { return awaitingAnswer_; }
    TimeLBSpeedUpAndCancelView* queueBar() const { return bar_.get(); }
    UIPushButton* treatButton() const;
    UIPushButton* instantButton() const;
    const WidgetStore& widgets() const { return widgets_; }

protected:
    explicit ArmyTreatController(Settings settings);
    void onCleanup() override;
    template <class S>
    static std::shared_ptr<S> make(Settings settings, const char* name) {
        return plat::makeNode<S>(plat::constructWith(std::move(settings)),
                                 plat::beforeInit([name](S& screen) { screen.setName(name); }));
    }

private:
    friend plat::NodeMaker;
    void init();
    void writeTitle();
    void rebuildRows();
    void rebuildCostStrip(const std::vector<int64_t>& resources);
    void setCostColour(bool grey);
    void send(int64_t proMode, UIPushButton* button);
    void answered();
    void showWorking(bool on);
    void addBar();
    void removeBar();
    void openSpeedUp();
    TroopAmounts amounts() const;

    Settings settings_;
    std::shared_ptr<UIListView> list_;
    std::vector<plat::Node*> rows_;
    std::map<int64_t, ResourceCell*> costCells_;
    plat::Node* costStrip_ = nullptr;
    std::vector<CureEntry> cureList_;
    HospitalLogic::CureInfo figures_;
    std::optional<double> percentage_;
    std::map<int64_t, double> troopAdditions_;
    std::shared_ptr<TimeInfo> queueInfo_;
    int64_t queueTimeID_ = 0;
    std::shared_ptr<TimeLBSpeedUpAndCancelView> bar_;
    std::shared_ptr<plat::Armature> working_;
    bool awaitingAnswer_ = false;
    plat::Subscriptions listeners_;
    plat::Subscription tick_, answerTimeout_;
};

class ArmorTreatController : public ArmyTreatController {
public:
    static std::shared_ptr<ArmorTreatController> create();

protected:
    friend class ArmyTreatController;
    friend plat::NodeMaker;
    using ArmyTreatController::ArmyTreatController;
};

class PlaneTreatController : public ArmyTreatController {
public:
    static std::shared_ptr<PlaneTreatController> create();

protected:
    friend class ArmyTreatController;
    friend plat::NodeMaker;
    using ArmyTreatController::ArmyTreatController;
};

}  // namespace varo
