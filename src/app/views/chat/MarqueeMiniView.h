#pragma once
// The marquee strip near the top of the main screen: one text scrolled
// through a 400-pixel window a number of times, then the next queued one
// (MarqueeQueue holds the queue).
#include <memory>
#include <string>

#include "app/kit/main/MarqueeBand.h"
#include "platform/engine/Node.h"

namespace plat {
class Label;
}

namespace varo {

class MarqueeMiniView : public plat::Node {
    friend plat::NodeMaker;

public:
    static constexpr float kWidth = marqueeband::kWidth, kHeight = marqueeband::kHeight, kWindowWidth = 400,
                           kWindowX = 50, kBelowTop = marqueeband::kBelowTop;
    static constexpr float kFontSize = 25;
    static constexpr double kSecondsPerWindow = 6, kRestSeconds = 1;

    // Builds a strip, adds it to the running scene and starts scrolling.
    static std::shared_ptr<MarqueeMiniView> create(const std::string& contentStr, int times);

    // Makes the queue's strips of this view (done at load).
    static void install();

    // The seconds of one move for a text `width` pixels wide: 6 per started
    // 400 pixels.
    static double moveSeconds(float width);

    int passes() const { return passes_; }
    plat::Label* label() const { return label_; }

private:
    MarqueeMiniView(const std::string& contentStr, int times);
    void init();
    void pass();
    void finish();

    std::string text_;
    int times_ = 1;
    int passes_ = 0;
    plat::Label* label_ = nullptr;
};

}  // namespace varo
