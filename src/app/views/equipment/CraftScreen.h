#pragma once
// The craft screen of one design: the material slots as the stock fills
// them, the odds of each result colour, the silver, gold and time a craft
// costs and this design's running craft with its countdown. A timed craft
// waits for a free craft queue; an instant one costs gold and needs none.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/logic/EquipGemLogic.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class Text;
}  // namespace plat::ui

namespace varo {

class UIPushButton;
struct TimeInfo;

namespace craftscreen {
inline constexpr int kSlots = 12;
inline constexpr int kRates = 4;  // white, green, blue, purple
inline constexpr double kTipSeconds = 4;
// The silver need as shown: thousands with "k" above 10000.
std::string silverText(int64_t need);
// The chance of each colour label (white first) as shown, "0%" for a colour
// the units do not reach.
std::vector<std::string> rateTexts(const std::vector<EquipGemLogic::Unit>& units);
// Every unit covered by the stock.
bool materialsCovered(const std::vector<EquipGemLogic::Unit>& units);
}  // namespace craftscreen

class SimpleCraftController : public SimpleControllerBase {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<SimpleCraftController> create(int64_t designID);

    void translateWidget() override;
    void refreshView();
    void btnCraftCallback();
    void btnInstantCallback();
    void speedUp();
    void slotTapped(int k);
    void rateTapped(int i);

    int64_t design() const { return designID_; }
    const std::optional<EquipGemLogic::DesignState>& mergeInfo() const { return mergeInfo_; }
    std::string text(const std::string& name) const;
    bool running() const { return running_ != nullptr; }
    plat::Node* propertyTip() const { return tip_; }

protected:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    SimpleCraftController() = default;
    void init(int64_t designID);
    void readRunningCraft();
    void tick();
    int64_t silverNeed() const;
    bool silverShort() const;
    void send(bool instant, plat::Node* button);

    int64_t designID_ = 0;
    std::map<int64_t, int64_t> results_;  // colour -> equipment
    std::optional<EquipGemLogic::DesignState> mergeInfo_;
    std::shared_ptr<TimeInfo> running_;
    std::map<std::string, plat::ui::Text*> texts_;
    std::vector<UIPushButton*> slots_;
    std::vector<plat::Node*> plugs_;
    UIPushButton* craft_ = nullptr;
    UIPushButton* instant_ = nullptr;
    plat::Node* tip_ = nullptr;
    plat::Subscription countdown_, tipHide_;
    plat::Subscriptions always_, shown_;
};

}  // namespace varo
