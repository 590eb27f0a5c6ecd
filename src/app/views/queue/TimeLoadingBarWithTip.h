#pragma once
// The countdown bar with a tip line: one text, or a list of texts that the
// line takes in turn every 4 s once the rotation runs, fading in and out.
// Only the main screen's queue row starts the rotation; other bars show a
// fixed tip.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kit/bars/TimeLoadingBarBase.h"
#include "app/kit/bars/TipRotation.h"

namespace plat::ui {
class Text;
}

namespace varo {

class TimeLoadingBarWithTip : public TimeLoadingBarBase {
    friend plat::NodeMaker;

public:
    static constexpr const char* kLayout = "loadingbar_tip.json";

    // `tips` given: the list shown in turn; else the one text `tip`.
    static std::shared_ptr<TimeLoadingBarWithTip> create(const TimeBarParam& param, std::string tip = {},
                                                         std::optional<std::vector<std::string>> tips = std::nullopt);

    // Nothing happens for no text.
    void setTipText(const std::optional<std::string>& text);
    // The fades and, for a list, the turns, from the first text at once.
    void runTipAction();
    // The next text of a list, back to the first after the last.
    void changeTip();

    plat::ui::Text* tipLabel() const;
    int tipIndex() const { return tips_.index(); }

protected:
    TimeLoadingBarWithTip() = default;
    void init(const TimeBarParam& param, std::string tip, std::optional<std::vector<std::string>> tips);
    void loadView() override { loadLayoutFile(kLayout); }
    void bindWidget() override;
    void setLBSize(const std::optional<plat::Size>& size) override;
    void cleanupBar() override;

    TipRotation tips_;
};

}  // namespace varo
