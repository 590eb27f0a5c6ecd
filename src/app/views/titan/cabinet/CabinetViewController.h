#pragma once
// The hero altar's cabinet: a posts tab and a tech-card tab, each in the
// three categories house, military and defense. The screen only builds and
// swaps the panels; a tab always opens on house with a fresh panel. It asks
// the city manager for the cabinet data at opening; panels built before the
// answer show the lists as they stood.
#include <memory>

#include "app/controllers/SimpleControllerBase.h"

namespace plat::ui {
class Widget;
}

namespace varo {

class CabinetCellLayer;
class TaitanScienceLayer;
class TabBarTwoBtnLayer;
class TabBarThreeBtnLayer;

class CabinetViewController : public SimpleControllerBase {
public:
    static constexpr const char* kSheet = "taitanCardtp";
    static std::shared_ptr<CabinetViewController> create();
    void loadView() override;
    void translateWidget() override;

    // The two tabs' tags are 1 (posts) and 2 (tech cards); the categories 0 to 2.
    void tabTap(int tag);
    void categoryTap(int category);
    void openHelp();

    bool isCabinet() const { return isCabinet_; }
    CabinetCellLayer* postPanel() const { return posts_; }
    TaitanScienceLayer* slotPanel() const { return slots_; }
    TabBarTwoBtnLayer* tabBar() const { return tabs_; }
    TabBarThreeBtnLayer* categoryBar() const { return categories_; }

protected:
    void onCleanup() override;

private:
    CabinetViewController();
    void replacePosts(int category);
    void replaceSlots(int category);

    bool isCabinet_ = true;
    CabinetCellLayer* posts_ = nullptr;
    TaitanScienceLayer* slots_ = nullptr;
    TabBarTwoBtnLayer* tabs_ = nullptr;
    TabBarThreeBtnLayer* categories_ = nullptr;
    plat::Size panelSize_;
};

}  // namespace varo
