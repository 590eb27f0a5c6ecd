#pragma once
// The common screen that asks whether an object may go one level up, at
// what cost and how fast: the building upgrade and build screens and the
// research screen derive from it, each in its mode. It shows the level, a
// picture, the time before and after bonuses, the gold price, three action
// buttons and an optional more-information button, and hosts the conditions
// and rewards panel. Which buttons work follows the rules' verdict and the
// player's gold. It sends nothing itself: each mode's screen supplies the
// three actions (and with them the request's production mode).
//
// Opened as: construct the mode's screen, setBuildingID(oid, pid) and
// optionally setMoreInfoCallBack, then push it on the screen stack.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/building/UpgradeRules.h"
#include "app/models/city/BuildingLogic.h"
#include "app/widgets/WidgetStore.h"

namespace plat::ui {
class Text;
}

namespace varo {

class ResourceRewardLayer;
class UIButton;

enum class BuildingUpgradeBaseEnum { Upgrade = 1, Building = 2, Technology = 3 };

class BuildingUpgradeBaseController : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "upgrade_title_common.json";
    static constexpr const char* kBunkerPicture = "icon_bunker_small.png";
    static constexpr float kTopHeight = 105;  // the title bar
    static constexpr float kRussianCaptionSize = 20;
    using MoreInfoCallback = std::function<void(BuildingUpgradeBaseController&)>;

    BuildingUpgradeBaseEnum mode() const { return base_type_; }
    std::optional<int64_t> privateID() const { return pid_; }
    int64_t objectID() const { return oid_; }

    // Stores the ids and fills the screen and the panel; without a private
    // id the screen is about a new building (level 1) of the type.
    void setBuildingID(int64_t oid, std::optional<int64_t> pid);
    void setMoreInfoCallBack(MoreInfoCallback callback);

    void translateWidget() override;
    void viewDidLoad() override;

    void setOriginalTime(const std::string& text);
    void setRealTime(const std::string& text);
    // Asks the rules and sets the times, the price and the buttons.
    virtual void refreshUpgradeBtn();
    // The gold buttons and labels by the player's gold.
    void checkGoldCount(int64_t gold);

    virtual void btnInstantCallback();
    virtual void btnNormalCallback();
    virtual void btnNowCallback();
    virtual void btnMoreInfoCallBack();

    // The last verdict and record the rules gave.
    const BuildingLogic::UpgradeCheck& lastCheck() const { return check_; }
    ResourceRewardLayer* resourceRewardLayer() const { return resourceRewardLayer_.get(); }
    const WidgetStore& widgets() const { return widgets_; }
    UIButton* button(const char* name) const;
    plat::ui::Text* label(const char* name) const;

protected:
    // A mode's screen constructs the base with its mode and runs initWidget
    // once its own object is made (its create()).
    explicit BuildingUpgradeBaseController(BuildingUpgradeBaseEnum mode);
    void initWidget();
    // A gold button's tap: false while an earlier gold request is out; else
    // the gold buttons go off until the city answers.
    bool takeGoldTap();
    void onCleanup() override;
    // The refresh triggers of the building modes: food changes, and a
    // design-drawing item changing in the bag. They end at the cleanup.
    void listenForCosts();
    // The level label: level / maximum.
    void writeLevel();

    BuildingUpgradeBaseEnum base_type_;
    int64_t oid_ = 0;
    std::optional<int64_t> pid_;

private:
    void fillPicture();
    // Mirrors the head in the Arabic version, once it is loaded.
    void layOutHeadForReading();
    void applyStates();

    std::shared_ptr<ResourceRewardLayer> resourceRewardLayer_;
    MoreInfoCallback moreInfo_;
    BuildingLogic::UpgradeCheck check_;
    bool initialised_ = false;
    std::unique_ptr<upgrade::GoldSpendGuard> guard_;
    plat::Subscriptions costListeners_;
};

}  // namespace varo
