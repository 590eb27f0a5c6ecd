#pragma once
// The alliance gift bar: a tip line over the bar (a text, or a list of texts
// shown in turn, each fading in and out over 4 s) and the value text at the
// bar's right; no light is shown.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/bars/TipRotation.h"

namespace varo {

struct LoadingBarTipParam {
    std::optional<std::string> text;
    std::optional<plat::Size> size;
    // One text, or a list shown in turn (an empty list shows "").
    std::string tip;
    std::optional<std::vector<std::string>> tips;
};

class LoadingBarWithTip : public LoadingBarBase {
    friend plat::NodeMaker;

public:
    static constexpr const char* kLayout = "loadingbar_tip.json";
    static constexpr double kFade = TipRotation::kFade, kTipPeriod = TipRotation::kTipPeriod;
    static constexpr float kTipWidth = TipRotation::kTipWidth, kTipFontSize = TipRotation::kTipFontSize;

    static std::shared_ptr<LoadingBarWithTip> create(const std::optional<LoadingBarTipParam>& param = std::nullopt);

    // An absent text is ignored.
    void setTipText(const std::optional<std::string>& text);
    // The tips in turn from the first, every 4 s, each fading in and out.
    void runTipAction();
    // The next tip of a list (cut to 170 px at size 22); nothing for one text.
    void changeTip();

    plat::ui::Text* tipLabel() const;
    int tipIndex() const { return tips_.index(); }

protected:
    void loadView() override { loadLayoutFile(kLayout); }
    void bindWidget() override;
    void setLBSize(const std::optional<plat::Size>& size) override;
    void cleanupBar() override;

private:
    LoadingBarWithTip() = default;
    void configureTip(const std::optional<LoadingBarTipParam>& param);

    TipRotation tips_;
};

}  // namespace varo
