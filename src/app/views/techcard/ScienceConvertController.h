#pragma once
// The convert screen: two cards of one quality chosen in the picker (after
// the first tick only that quality is offered), one convert request, the
// server's card in the result slot once the draw result display has shown
// it. Purple or equipped cards ask first. The button stays off from the
// send until the manager reports the answer.
#include <array>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/views/techcard/ScienceCard.h"
#include "app/views/techcard/ScienceCardSlots.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ImageView;
}

namespace varo {

class BottomButtonOne;
class ScienceCardSelectController;

class ScienceConvertController : public SimpleControllerBase {
public:
    static constexpr int kCards = 2;
    static std::shared_ptr<ScienceConvertController> create();
    void loadView() override;
    void translateWidget() override;

    // The confirm text a conversion of these cards asks first; empty for none.
    static std::string confirmKey(bool equipped, bool purple);

    void openPicker();
    void redraw();
    void sendConvert();
    void onResult(const ObjectIdPair& id);

    const std::vector<SelectRecordPtr>& cardList() const { return list_; }
    ScienceCardBlank* origin(int index) const { return origins_[size_t(index)]; }
    ScienceCardBlankResult* resultSlot() const { return result_; }
    BottomButtonOne* bottomBar() const { return bottom_; }
    bool waiting() const { return waiting_; }

protected:
    void onCleanup() override;

private:
    ScienceConvertController() = default;
    void buildList();
    void narrow(ScienceCardClickSelect& tapped);
    void send();
    SlotRecord originOf(int state, const ScienceCardMgr::Card& card);

    std::vector<SelectRecordPtr> list_;
    std::weak_ptr<ScienceCardSelectController> picker_;
    std::array<ScienceCardBlank*, 2> origins_{};
    ScienceCardBlankResult* result_ = nullptr;
    BottomButtonOne* bottom_ = nullptr;
    std::vector<plat::ui::ImageView*> lines_;
    plat::ui::ImageView* point_ = nullptr;
    bool waiting_ = false;
    plat::Subscription select_, operated_, answered_;
};

}  // namespace varo
