#pragma once
// The own alliance's management menu: the entries the player's rank allows
// (read once, when the menu opens), each opening its screen; dissolving
// and leaving ask first and send.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"

namespace varo {

class MenuScrollView;

class AllianceManageController : public SimpleControllerBase {
public:
    static std::shared_ptr<AllianceManageController> create();
    void translateWidget() override;
    void viewDidLoad() override;
    // The entry of a number (1 to 12).
    void openEntry(int number);
    void sureDismiss();
    void sureQuit();
    int64_t rank() const { return post_; }
    const std::vector<int>& entries() const { return entries_; }
    MenuScrollView* menu() const { return menu_; }

private:
    friend plat::NodeMaker;
    AllianceManageController() = default;
    void init();
    int64_t post_ = 2508;
    std::vector<int> entries_;
    MenuScrollView* menu_ = nullptr;
};

}  // namespace varo
