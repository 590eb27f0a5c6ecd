#pragma once
// The two-tab bar: btn_left (tag 1) and btn_right (tag 2) with their title
// labels tab_lab_left and tab_lab_right; the left tab chosen at creation;
// per-tab listeners heard before the common one; count badges; and the
// switches the screens use (a one-tab bar, hidden lines, the barracks' scale).
// The bar swallows every touch on its background.
#include <memory>
#include <optional>

#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/tabs/TabBarBase.h"
#include "platform/ui/Text.h"

namespace varo {

class TabBarTwoBtnLayer : public TabBarBase {
public:
    static constexpr const char* kLayout = "zhu_chen.csb";

    static std::shared_ptr<TabBarTwoBtnLayer> create();

    // title1, title2 and the common listener (none when the record has none).
    void setTitle(const Titles& titles);
    // Empty listeners are ignored.
    void setLeftBtnListener(Listener listener);
    void setRightBtnListener(Listener listener);
    void clickLeftBtn();
    void clickRightBtn();
    // Counted from 1 (absent: 1); another value is logged and changes nothing.
    void clickBtnByIndex(std::optional<int> n = std::nullopt);
    void setNoticeLeft(long long count);
    void setNoticeRight(long long count);
    void setRightBtnVisible(bool visible);
    void hideTopLineImg();
    void hideBottomLineImg();
    void setBarrackViewSclae();

    plat::ui::Button* leftButton() const { return button("btn_left"); }
    plat::ui::Button* rightButton() const { return button("btn_right"); }
    plat::ui::Text* leftLabel() const { return widget<plat::ui::Text>("tab_lab_left"); }
    plat::ui::Text* rightLabel() const { return widget<plat::ui::Text>("tab_lab_right"); }
    BadgeLayer* leftBadge() const { return badges_[0].badge(); }
    BadgeLayer* rightBadge() const { return badges_[1].badge(); }

private:
    friend plat::NodeMaker;
    TabBarTwoBtnLayer() = default;
    void init();
    void choose(bool left);
    void setNotice(bool left, long long count);

    Listener leftListener_, rightListener_;
    std::array<BadgeSlot, 2> badges_;
};

}  // namespace varo
