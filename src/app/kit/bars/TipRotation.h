#pragma once
// The tip line of the bars with a tip: one text, or a list of texts that
// takes the next one every 4 s (cut to 170 px at size 22), the line and its
// children fading in and out over 2 s each. The gift bar and the countdown
// bar with a tip hold one each.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

namespace plat {
class Node;
}
namespace plat::ui {
class Text;
}

namespace varo {

class TipRotation {
public:
    static constexpr double kFade = 2, kTipPeriod = 4;
    static constexpr float kTipWidth = 170, kTipFontSize = 22;
    // The line's and the value's distances from the bar's ends.
    static constexpr float kTipInset = 12, kValueInset = 15;

    // One text, or a list shown in turn (an empty list shows "").
    void set(std::string tip, std::optional<std::vector<std::string>> tips) {
        tip_ = std::move(tip);
        tips_ = std::move(tips);
    }
    // The line's look and its first text.
    void show(plat::ui::Text& label) const;
    // Starts the fades on the line and the turns on `owner`, from the first
    // text at once; a running rotation starts again.
    void run(plat::Node& owner, plat::ui::Text& label);
    // The next text of a list; nothing for one text.
    void next(plat::ui::Text& label);
    void stop(plat::Node& owner, plat::ui::Text* label);
    // A bar resized: the line scales by the height ratio, the value label
    // stands right-aligned 15 px from the right end.
    static void fitBar(const plat::Size& size, const plat::Node* panel, plat::ui::Text* tip, plat::ui::Text* value);
    // A bar that fills from the right reads from there: the line from its
    // right end, the value (when given) from its left, as fitBar sets them
    // from the other ends.
    static void turnForReading(const plat::Size& size, plat::ui::Text* tip, plat::ui::Text* value);

    int index() const { return index_; }

private:
    std::string tip_;
    std::optional<std::vector<std::string>> tips_;
    int index_ = 1;  // of the next text, from 1
};

}  // namespace varo
