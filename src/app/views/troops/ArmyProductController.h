#pragma once
// The training screen of the four troop-making buildings: the barracks, the
// armoured base and the airport train troops, the wall builds traps. One
// class holds the behaviour; the three others change only the troop list,
// the building, the training queue and, for the wall, the unlock button.
//
// The screen shows the building's troop kinds in a horizontal list and, for
// the chosen one, its picture, values, skills, pieces and either the
// training controls (a count slider, what is left after paying, the batch
// time and the gold price of training at once) or, while the kind is
// locked, its unlock condition. Costs, limits and requests belong to the
// troop model and the training rules; the screen asks them, shows the
// answers and sends what the player chose, and follows the model only
// through its events.
//
// args: {curTroopID} the kind to select first; {ObjectID, PrivateID} the
// building (set by the openers).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/TimeInfo.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat {
class Armature;
class Event;
}  // namespace plat

namespace varo {

class ArmyCellNew;
class ResourceCell;
class CountSlider;
class UIPushButton;

class ArmyProductController : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "camp_product_new.csb";
    static constexpr const char* kPadLayout = "camp_product_new_pad.csb";
    static constexpr float kTitleBar = 101;
    static constexpr float kCellStep = 140;
    static constexpr double kDelay = 0.1;
    static constexpr double kSlideTime = 0.3;
    static constexpr int64_t kFirstEliteID = 89000;

    // What sets one building's screen apart.
    struct Kind {
        std::vector<int64_t> troopIDs;
        int64_t buildingType = 0;
        int64_t QueueType = 0;
        size_t researchCategory = 3;  // position of the unlock button's research page
        bool eliteBranch = true;      // an elite kind's unlock button opens the roulette
    };
    static Kind barracksKind();

    static std::shared_ptr<ArmyProductController> create(std::optional<int64_t> curTroopID = std::nullopt);

    void loadView() override;
    void translateWidget() override;
    void viewDidLoad() override;

    // ---- what the screen shows ----
    const Kind& kind() const { return kind_; }
    int64_t curTroopID() const { return curTroopID_; }
    int64_t trainValue() const { return trainValue_; }
    int64_t maxTrainValue() const { return maxTrainValue_; }
    bool lackFlag() const { return lackFlag_; }
    double recruitTime() const { return recruitTime_; }
    bool eliteArmy() const { return eliteArmy_; }
    bool isDesignPageEnough() const { return isDesignPageEnough_; }
    // A batch of this screen's queue type runs.
    bool isBusy() const { return timeInfo_ != nullptr; }
    const std::shared_ptr<TimeInfo>& timeInfo() const { return timeInfo_; }
    const std::vector<ArmyCellNew*>& cells() const { return ArmyCellArray_; }
    ArmyCellNew* selectedCell() const { return SelectedCell_; }
    const std::vector<std::pair<int64_t, ResourceCell*>>& resourceCells() const { return ResourceCellArray_; }
    CountSlider* slider() const { return slider_; }
    const WidgetStore& widgets() const { return widgets_; }
    UIPushButton* button(const char* name) const;

    // ---- what the player does ----
    void armyCellClick(ArmyCellNew& cell);
    // The slider moved (a drag): the cost of the new count, values grey.
    void sliderMoved(double value);
    // The finger left the slider: values white, buttons settled.
    void sliderRelease();
    void btnSliderDownCheck();
    void btnSliderUpCheck();
    void trainAction();
    void instantAction();
    void infoAction();
    void piecesAction();
    void btnGotoUnlock();

protected:
    friend plat::NodeMaker;
    explicit ArmyProductController(Kind kind, std::optional<int64_t> curTroopID);
    // Loads the sheets and starts listening; the view is built at load.
    void init();
    void onCleanup() override;

private:
    // In Arabic the value lines read from the value panel's right edge.
    void mirrorValueLines();
    void initSlider();
    void initArmyList();
    void selectFirst();
    void slideListTo(size_t index);
    void initResourceCells();
    void initArmyData(bool freshCount);
    void setTitleAndIcon();
    void setIdleCount();
    void setStars();
    void setValues();
    void setSkills();
    void updatePieces();
    void refreshRes();
    void startTimer();
    void stopTimerUpdate();
    void showRemaining();
    // `about`: the kind the troop event is about (0 for none).
    void onTroopEvent(int64_t about);
    void updateTimeQueue(const std::string& type, int64_t queueType);
    void updateTroopData(bool freshCount);
    void addGuide();

    Kind kind_;
    int64_t curTroopID_ = 0;
    std::optional<int64_t> firstTroopID_;
    std::vector<ArmyCellNew*> ArmyCellArray_;
    ArmyCellNew* SelectedCell_ = nullptr;
    std::vector<std::pair<int64_t, ResourceCell*>> ResourceCellArray_;
    CountSlider* slider_ = nullptr;
    int64_t trainValue_ = 0;
    int64_t maxTrainValue_ = 0;
    std::optional<double> trainPercentage_;
    std::optional<double> troopPercentage_;
    bool lackFlag_ = false;
    double recruitTime_ = 0;
    bool eliteArmy_ = false;
    bool isDesignPageEnough_ = false;
    bool piecesUnlock_ = false;
    int64_t lockKey_ = 0;
    std::shared_ptr<TimeInfo> timeInfo_;
    plat::Subscription timerKey_;
    plat::Subscriptions delays_;
    std::shared_ptr<plat::Armature> busyArmature_;
    plat::Node* piecesIcon_ = nullptr;
    std::function<void(int64_t)> setPiecesImage_;
    bool viewBuilt_ = false;
};

class ArmorProductController : public ArmyProductController {
public:
    static Kind armouredKind();
    static std::shared_ptr<ArmorProductController> create(std::optional<int64_t> curTroopID = std::nullopt);

private:
    friend plat::NodeMaker;
    using ArmyProductController::ArmyProductController;
};

class PlaneProductController : public ArmyProductController {
public:
    static Kind airportKind();
    static std::shared_ptr<PlaneProductController> create(std::optional<int64_t> curTroopID = std::nullopt);

private:
    friend plat::NodeMaker;
    using ArmyProductController::ArmyProductController;
};

class DefenceProductController : public ArmyProductController {
public:
    // The traps, unlocked ones first.
    static Kind wallKind();
    static std::shared_ptr<DefenceProductController> create(std::optional<int64_t> curTroopID = std::nullopt);

private:
    friend plat::NodeMaker;
    using ArmyProductController::ArmyProductController;
};

}  // namespace varo
