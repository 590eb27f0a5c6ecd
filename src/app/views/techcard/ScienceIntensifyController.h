#pragma once
// The strengthen screen: a target chosen in the card picker (one at most),
// copies of it ticked as materials, the target's experience bar with the
// materials' worth, and one strengthen request. The button stays off from
// the tap until the manager reports the answer.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/views/techcard/ScienceCard.h"
#include "app/views/techcard/ScienceCardScreens.h"
#include "app/views/techcard/ScienceCardSlots.h"
#include "platform/core/Subscription.h"

namespace plat {
class Label;
}

namespace varo {

class BottomButtonOne;
class LoadingBarBase;

class ScienceIntensifyController : public SimpleControllerBase, private ScienceCardRows {
public:
    static std::shared_ptr<ScienceIntensifyController> create();
    void loadView() override;
    void translateWidget() override;

    // The experience display's texts for a target and its materials' worth.
    struct Display {
        std::string level, exp;
        float percent = 0;
    };
    static Display displayOf(const ScienceCardItem* target, double materials);

    void openPicker();
    void takeTarget();
    void sendIntensify();
    void onResult(const ObjectIdPair& target);

    const SelectRecordPtr& target() const { return target_; }
    const std::vector<SelectRecordPtr>& targetList() const { return targetList_; }
    const std::vector<SelectRecordPtr>& materials() const { return materials_; }
    ScienceCardBlank* targetSlot() const { return slot_; }
    BottomButtonOne* bottomBar() const { return bottom_; }
    plat::Label* expLabel() const { return exp_; }
    plat::Label* levelLabel() const { return lv_; }
    LoadingBarBase* expBar() const { return bar_; }
    ScienceCardListViewLayer* materialList() const { return list_; }
    bool waiting() const { return waiting_; }

protected:
    void onCleanup() override;

private:
    ScienceIntensifyController() = default;
    std::vector<std::any> rowRecords() override { return std::vector<std::any>(materials_.begin(), materials_.end()); }
    ScienceCardRowLayer::ViewClass rowClass() override { return ScienceCardRowLayer::selectCards(); }
    void buildMaterials();
    void redraw();
    void send();

    std::vector<SelectRecordPtr> targetList_;
    SelectRecordPtr target_;
    std::vector<SelectRecordPtr> materials_;
    ScienceCardClickSelect* remembered_ = nullptr;
    ScienceCardBlank* slot_ = nullptr;
    BottomButtonOne* bottom_ = nullptr;
    plat::Label* exp_ = nullptr;
    plat::Label* lv_ = nullptr;
    plat::Node* hint_ = nullptr;
    LoadingBarBase* bar_ = nullptr;
    ScienceCardListViewLayer* list_ = nullptr;
    bool waiting_ = false;
    plat::Subscription select_, merge_, answered_;
};

}  // namespace varo
