#pragma once
// The tech cards and their lottery. Until its feature is built only the
// manager, registered under its name, its reset and whether the card data
// has arrived exist.
#include "app/Manager.h"
#include "app/component/ModuleEvent.h"

namespace varo {

class ScienceCardMgr : public Manager, public WithModuleEvent {
public:
    explicit ScienceCardMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}

    // The cabinet and tech-card screens open only once the card data is in.
    bool isCardDataBack() const { return cardDataBack_; }
    void setCardDataBack(bool back) { cardDataBack_ = back; }
    void clearData() override { cardDataBack_ = false; }
    void Refresh() override { clearData(); }

private:
    bool cardDataBack_ = false;
};

}  // namespace varo
