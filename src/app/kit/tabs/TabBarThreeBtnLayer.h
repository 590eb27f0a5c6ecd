#pragma once
// The three-tab bar: btn_1, btn_2 and btn_3 (tags 1 to 3), the first chosen
// at creation, count badges on each tab, and one blinking overlay beside a
// tab. The bar swallows every touch on it. The third button stands turned
// half round in the layout, so its title and badge are turned back.
#include <memory>

#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/tabs/TabBarBase.h"

namespace varo {

class TabBarThreeBtnLayer : public TabBarBase {
public:
    static constexpr const char* kLayout = "zhu_chen_shen_ji_li_bao_1.csb";
    static constexpr int kOverlayZ = 100;
    static constexpr double kBlinkHalf = 0.5;

    static std::shared_ptr<TabBarThreeBtnLayer> create();

    // Titles from title1..title3; the listener replaces the common one (none
    // when the record has none).
    void setTitle(const Titles& titles);
    // The selected look, then, unless noListener, the common listener.
    void tabButtonCallBack(plat::ui::Widget& button, bool noListener = false);
    // The selected look without the listener; with notChange nothing at all.
    void updateBtnView(plat::ui::Widget& button, bool notChange = false);
    // Counted from 0: 1 the second tab, 2 the third, anything else the first.
    void switchTab(int n);
    // Counts of 0 or less remove the tab's badge.
    void setNotice1(long long count) { setNotice(0, count); }
    void setNotice2(long long count) { setNotice(1, count); }
    void setNotice3(long long count) { setNotice(2, count); }
    // A blinking overlay beside tab n (from 0), held in one slot; a second
    // one replaces the first.
    void addObjLayer(int n, const plat::Node::Ptr& layer);
    void removeObjLayer();
    // Has no effect.
    void setImgTopLineHide() {}

    plat::ui::Button* tab(int index) const;  // 0 .. 2
    BadgeLayer* badge(int index) const { return index >= 0 && index < 3 ? badges_[size_t(index)].badge() : nullptr; }
    plat::Node* objLayer() const { return overlay_.lock().get(); }

private:
    friend plat::NodeMaker;
    TabBarThreeBtnLayer() = default;
    void init();
    void setNotice(int index, long long count);
    std::vector<plat::ui::Button*> buttons() const;

    std::array<BadgeSlot, 3> badges_;
    std::array<float, 3> titleSizes_{};  // the layout's, before a long title shrank it
    std::weak_ptr<plat::Node> overlay_;
};

}  // namespace varo
