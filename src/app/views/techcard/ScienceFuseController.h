#pragma once
// The fuse screen: four to eight white, green or blue cards chosen in the
// picker fill the material slots, the chances of each quality of the
// product show beneath, and one fuse request goes out. The slots and the
// button are locked from the send until the manager reports the answer,
// taken or refused; the product comes through the draw result display.
#include <map>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/views/techcard/ScienceCard.h"
#include "app/views/techcard/ScienceCardSlots.h"
#include "platform/core/Subscription.h"

namespace plat {
class Label;
}

namespace varo {

class BottomButtonOne;

class ScienceFuseController : public SimpleControllerBase, private ScienceCardRows {
public:
    static std::shared_ptr<ScienceFuseController> create();
    void loadView() override;
    void translateWidget() override;

    // The chances of white to purple for the ticked cards' colours.
    static std::map<int64_t, double> chances(const std::vector<SelectRecordPtr>& materials);

    void openPicker();
    void redraw(bool reload);
    void sendFuse();
    void onResult(const ObjectIdPair& id);

    const std::vector<SelectRecordPtr>& materials() const { return materials_; }
    const std::vector<SlotRecord>& slots() const { return slots_; }
    int maximum() const { return maximum_; }
    BottomButtonOne* bottomBar() const { return bottom_; }
    ScienceCardBlankResult* productSlot() const { return product_; }
    plat::Label* chanceLabel(int index) const { return quality_[size_t(index)]; }
    bool locked() const { return locked_; }

protected:
    void onCleanup() override;

private:
    ScienceFuseController() = default;
    std::vector<std::any> rowRecords() override { return std::vector<std::any>(slots_.begin(), slots_.end()); }
    ScienceCardRowLayer::ViewClass rowClass() override { return ScienceCardRowLayer::blanks(); }
    float rowScale() override { return rowScale_; }
    void buildMaterials();
    void send();
    void unlock();
    SlotRecord slotOf(int state, const ScienceCardMgr::Card& card) const;

    std::vector<SelectRecordPtr> materials_;
    std::vector<SlotRecord> slots_;
    int maximum_ = 8;
    float scale_ = 1;
    // The slots' rows keep within the list's view: a row stands whole.
    float rowScale_ = 1;
    bool locked_ = false;
    BottomButtonOne* bottom_ = nullptr;
    ScienceCardBlankResult* product_ = nullptr;
    ScienceCardListViewLayer* list_ = nullptr;
    std::array<plat::Label*, 4> quality_{};
    plat::Subscription select_, result_, merge_, answered_;
};

}  // namespace varo
