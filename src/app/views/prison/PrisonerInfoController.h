#pragma once
// One captured hero: its figure and name, the time until it goes free and
// until it may be executed, and the actions on it: release, execute (from a
// castle of level 15, once its execution time has run out), demand a
// ransom (at most four times), rename, and the owner's window with the
// execution bonuses and a mail. Release and execution are confirmed first
// and close the screen at once; a prison push without the prisoner closes
// it too.
//
// args: {index} of the prisoner in the current city's prison (or {data:
// {index}}).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class PrisonerInfoController : public SimpleControllerBase {
public:
    static constexpr const char* kScreenName = "PrisonerInfoController";
    static constexpr const char* kLayout = "jian_yu.json";
    static constexpr float kTitleBarHeight = 101;
    static constexpr int kZOrder = 99;

    static std::shared_ptr<PrisonerInfoController> create(const Prisoner& data);

    void loadView() override;
    void translateWidget() override;
    void viewDidLoad() override;

    void btnReleaseCheck();
    void btnKillCheck();
    void btnBlackmailCheck();
    void btnMailCheck();
    void btnChangeCallBack();
    void refreshPrisonData();
    void refreshData(const CityMgr::PrisonRefreshTime& event);
    void refreshTimeView();

    const Prisoner& data() const { return data_; }
    const WidgetStore& widgets() const { return widgets_; }
    // Asked to leave the stack (after a release or an execution, or when the
    // prisoner is gone).
    bool popped() const { return popped_; }

protected:
    void onEnter() override;
    void onCleanup() override;

private:
    PrisonerInfoController() : SimpleControllerBase("PrisonerInfoController") {}
    void initData();
    void refreshBlackMailButton();
    void executeHero();
    void releasePrisoner();
    void setChangeName();
    void popSelf();

    Prisoner data_;
    bool loaded_ = false;
    bool popped_ = false;
    std::string armatureFile_;
    plat::Subscription timer_;
    plat::Subscription timeListener_;
    plat::Subscriptions listeners_;
};

}  // namespace varo
