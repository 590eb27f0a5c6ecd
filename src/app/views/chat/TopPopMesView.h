#pragma once
// The banner that slides down from the top edge to say the king came
// online: 0.5 s down past its place, 0.5 s up into it, 3 s shown, the same
// back out; 5 s in all. TopPopQueue holds the waiting texts.
#include <memory>
#include <string>

#include "platform/engine/Node.h"

namespace varo {

class TopPopMesView : public plat::Node {
    friend plat::NodeMaker;

public:
    static constexpr float kTextWidth = 452, kTextHeight = 80, kFontSize = 24, kOvershoot = 20;
    static constexpr double kStep = 0.5, kStay = 3;
    static constexpr const char* kImage = "icon_top_pop_bg1.png";

    // Builds the banner, adds it to the running scene, plays the sound.
    static std::shared_ptr<TopPopMesView> create(const std::string& contentStr);
    // Makes the queue's banners of this view (done at load).
    static void install();
    std::string text() const;

private:
    explicit TopPopMesView(const std::string& contentStr);
    void init();
    std::string text_;
};

}  // namespace varo
