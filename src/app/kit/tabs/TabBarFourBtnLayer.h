#pragma once
// The shop tab bars: four tabs (btn_1, btn_2, btn_3 and btn_5; there is no
// btn_4) for the bag, five (btn_1 .. btn_5) for the item and shop lists.
// Nothing is chosen at creation: every screen chooses a tab right away. The
// chosen tab is drawn over its neighbours.
#include <memory>
#include <vector>

#include "app/kit/tabs/TabBarBase.h"

namespace varo {

class TabBarShopLayer : public TabBarBase {
public:
    static constexpr int kChosenZ = 2;

    // The titles of the bar's buttons from their title records (title5 for
    // btn_5) and the common listener.
    void setTitle(const Titles& titles);
    // Every button unselected at z 0, the chosen one selected at z 2; then,
    // unless init, the common listener.
    void tabButtonCallBack(plat::ui::Widget& button, bool init = false);
    // The buttons by tab number (the tag), in the bar's order.
    const std::vector<int>& tabNumbers() const { return numbers_; }
    plat::ui::Button* tab(int number) const;

protected:
    void init(const char* layout, std::vector<int> numbers);

private:
    std::vector<plat::ui::Button*> buttons() const;
    std::vector<int> numbers_;
};

class TabBarFourBtnLayer : public TabBarShopLayer {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "shang_dian_bei_bao.csb";
    static std::shared_ptr<TabBarFourBtnLayer> create();

private:
    TabBarFourBtnLayer() = default;
};

class TabBarFiveBtnLayer : public TabBarShopLayer {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "shang_dian_1.csb";
    static std::shared_ptr<TabBarFiveBtnLayer> create();
    // Counted from 0: 1 .. 4 choose the second to fifth tab, anything else the
    // first; the listener hears it.
    void switchTab(int n);

private:
    TabBarFiveBtnLayer() = default;
};

}  // namespace varo
