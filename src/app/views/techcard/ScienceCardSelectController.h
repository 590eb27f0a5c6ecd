#pragma once
// The card picker: the cards its opener hands in, three to a row, ticked
// under the rules each record carries; its confirm announces the first
// ticked card with the opener's slot id and pops the picker. It knows
// nothing of what the choice is for.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/views/techcard/ScienceCard.h"
#include "app/views/techcard/ScienceCardSlots.h"
#include "platform/core/Subscription.h"

namespace varo {

class BottomButtonOne;

class ScienceCardSelectController : public SimpleControllerBase, private ScienceCardRows {
public:
    static std::shared_ptr<ScienceCardSelectController> create(std::vector<SelectRecordPtr> selectCardList = {},
                                                               int64_t slotID = 0);
    void loadView() override;
    void translateWidget() override;

    void refreshEquipState(std::vector<SelectRecordPtr> list);
    ObjectIdPair getCardItemData() const;
    void comfirmClick();

    const std::vector<SelectRecordPtr>& records() const { return list_; }
    ScienceCardListViewLayer* listLayer() const { return listLayer_; }
    plat::Node* noCardLabel() const { return noCard_; }
    BottomButtonOne* bottomBar() const { return bottom_; }

protected:
    void onCleanup() override;

private:
    ScienceCardSelectController() = default;
    std::vector<std::any> rowRecords() override { return std::vector<std::any>(list_.begin(), list_.end()); }
    ScienceCardRowLayer::ViewClass rowClass() override { return ScienceCardRowLayer::selectCards(); }

    std::vector<SelectRecordPtr> list_;
    int64_t slotID_ = 0;
    ScienceCardListViewLayer* listLayer_ = nullptr;
    plat::Node* noCard_ = nullptr;
    BottomButtonOne* bottom_ = nullptr;
    plat::Subscription slots_;
};

}  // namespace varo
