#pragma once
// The gathering bar: the carried amount against the maximum, the remaining
// time at the bar's right end and the icon of the resource; its own light,
// 40 past the end of the fill. In Arabic it reads from the right: its
// mirrored layout, the fill from the right, the time at the left end.
#include <memory>
#include <string>

#include "app/kit/bars/LoadingBarBase.h"

namespace varo {

class LoadingBarResCollect : public LoadingBarBase {
    friend plat::NodeMaker;

public:
    static constexpr const char* kLayout = "loadingbar_res_collect.json";
    static constexpr float kLightOffset = 40;
    static constexpr float kRemainTimeInset = 9;

    static std::shared_ptr<LoadingBarResCollect> create();

    void setResImage(const std::string& image);
    void setResImageVisible(bool visible);
    // The duration text of the seconds.
    void setRemainTime(double seconds);

    plat::ui::ImageView* resImage() const;
    plat::ui::Text* remainTimeLabel() const;
    // The bar drawn at `size` (its layout's size when none), the time at its
    // right end (its left in Arabic).
    void setLBSize(const std::optional<plat::Size>& size) override;

protected:
    void loadView() override { loadLayoutFile(kLayout); }
    void bindWidget() override;
    float animatedLightOffset() const override { return kLightOffset; }

private:
    LoadingBarResCollect() = default;
    void ownLight();
};

}  // namespace varo
