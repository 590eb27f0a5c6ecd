#pragma once
// The to-do list: the guide character beside a short description, and one
// row per thing the player may do now (its icon and title); a row jumps
// there. The list is rebuilt when the screen enters and on every change of
// a status.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/controllers/CommonController.h"
#include "platform/core/Subscription.h"

namespace varo {

class MenuScrollView;

class ToDoController : public CommonController {
public:
    static constexpr const char* kPortrait = "icon_beauty.png";
    static std::shared_ptr<ToDoController> create();

    ToDoController();

    void translateWidget() override;
    void viewDidLoad() override;
    // The categories of the rows shown, top first.
    const std::vector<int64_t>& shown() const { return shown_; }
    MenuScrollView* menu() const { return menu_; }
    void rebuild();

protected:
    void onEnter() override;
    void onCleanup() override;

private:
    MenuScrollView* menu_ = nullptr;
    std::vector<int64_t> shown_;
    bool rebuilding_ = false;
    plat::Subscription listening_;
};

}  // namespace varo
