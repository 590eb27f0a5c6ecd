#pragma once
// What joining an alliance brings, over the create-or-join screen of a
// player without one: a list of benefits and a close button. Closing it
// lets the edit boxes that waited for it take input.
#include <memory>

#include "platform/ui/Layout.h"

namespace varo {

class NotJoinAllianceView : public plat::ui::Layout {
public:
    static constexpr const char* kSheets = "rechargetp";
    static constexpr float kListWidth = 435, kListHeight = 355, kRowWidth = 420, kTextWidth = 380;
    static std::shared_ptr<NotJoinAllianceView> create();
    // Loads the sheets and puts a new pop-up on the running scene.
    static std::shared_ptr<NotJoinAllianceView> addToCurWindow();
    void btnCloseCallback();
    plat::Node* content() const { return content_; }

private:
    friend plat::NodeMaker;
    NotJoinAllianceView() = default;
    void init();
    plat::Node* content_ = nullptr;
    bool closed_ = false;
};

}  // namespace varo
