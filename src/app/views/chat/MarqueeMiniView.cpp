/*
 * Runs a line of text across a clipped strip a given number of times, then hands over to the next
 * queued text. init builds the strip and starts the first pass; each pass ends in a callback that
 * starts another or calls finish. install connects the strip to MarqueeQueue, which moves on only
 * when told, so the paths that show nothing must call runNextMarquee themselves.
 */
#include "app/views/chat/MarqueeMiniView.h"

#include <algorithm>
#include <cmath>

#include "app/controllers/ScreenRegistry.h"
#include "app/kit/main/MainScreen.h"
#include "app/models/chat/MarqueeQueue.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/PopupPlacement.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace varo {

// The time goes up in whole windows, with one as the minimum: a text 2.3 windows wide takes three
// times kSecondsPerWindow.
double MarqueeMiniView::moveSeconds(float width) {
    return kSecondsPerWindow * std::max(1.0, std::ceil(double(width) / kWindowWidth));
}

std::shared_ptr<MarqueeMiniView> MarqueeMiniView::create(const std::string& contentStr, int times) {
    return plat::makeNode<MarqueeMiniView>(plat::constructWith(contentStr, times));
}

// A count of 0 or less still gives one pass.
MarqueeMiniView::MarqueeMiniView(const std::string& contentStr, int times)
    : text_(contentStr), times_(std::max(1, times)) {
    setName("MarqueeMiniView");
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0.5f, 0.5f});
}

void MarqueeMiniView::init() {
    const auto win = plat::Director::shared().getWinSize();
    setPosition(win.width / 2, marqueeband::middleY(win.height));
    auto bg = plat::Scale9Sprite::create("bg_text_mainLayer.png", {34, 5, 40, 20}, {kWindowWidth, kHeight});
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, 0);
    auto window = plat::ClippingRectangleNode::create({kWindowX, 0, kWindowWidth, kHeight});
    window->setName("marquee_window");
    auto label = plat::Label::createWithSystemFont(text_, "Arial", kFontSize);
    label->setTextColor({237, 151, 36, 255});
    label->setName("marquee_text");
    // A bare pointer for pass to use; the window node owns the label.
    label_ = label.get();
    window->addChild(label, 1);
    addChild(window, 1);
    pass();
}

void MarqueeMiniView::pass() {
    const float w = label_->getContentSize().width;
    const bool arabic = functionCommon::isArabLanguageVersion();
    // Left to right: from the window's right edge out at its left; Arabic
    // the other way.
    label_->setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
    // The text starts just outside one edge and ends just outside the other, so it covers the
    // window's width plus its own.
    const float start = arabic ? kWindowX : kWindowX + kWindowWidth;
    const float end = arabic ? kWindowX + kWindowWidth + w : kWindowX - w;
    label_->setPosition(start, kHeight / 2);
    label_->runAction(plat::Sequence::create({
        plat::MoveTo::create(moveSeconds(w), {end, kHeight / 2}),
        plat::DelayTime::create(kRestSeconds),
        plat::CallFunc::create(plat::weakly(this,
                                            [](MarqueeMiniView& self) {
                                                // Counted once the move and the rest are over: with
                                                // times 3, the third callback finishes the strip.
                                                ++self.passes_;
                                                if (self.passes_ >= self.times_)
                                                    self.finish();
                                                else
                                                    self.pass();
                                            })),
    }));
}

void MarqueeMiniView::finish() {
    // The old strip leaves before the queue may put up the next one, and no member is used after
    // the removal.
    removeFromParent(true);
    MarqueeQueue::runNextMarquee();
}

void MarqueeMiniView::install() {
    MarqueeQueue::setStripMaker([](const std::string& text, int times) {
        // A screen shown on demand is seen alone, as the start-up pop-ups
        // are held for it.
        if (startuppopups::held()) {
            plat::logInfof("marquee held: \"{}\"", text);
            MarqueeQueue::runNextMarquee();
            return;
        }
        auto strip = MarqueeMiniView::create(text, times);
        // A strip that found no window never runs its passes, so finish would not come to advance
        // the queue.
        if (!functionCommon::addWidgetToCurWindow(strip, 99)) MarqueeQueue::runNextMarquee();
    });
}

namespace {
// The constant exists for its initializer, which installs the strip maker during static
// initialization.
const bool VARO_UNIQUE_NAME(installed) = [] {
    MarqueeMiniView::install();
    return true;
}();

// args: {text, times}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "MarqueeMiniView", ScreenKind::Overlay,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        // A missing count means one pass. Once attached, a strip opened this way also ends in
        // finish and so advances the queue.
        auto strip = MarqueeMiniView::create(plat::textField(args, "text"), plat::field<int>(args, "times", 1));
        functionCommon::addWidgetToCurWindow(strip, 99);
        return strip;
    },
    ScreenOptions().demo(R"({"text": "The throne war begins in 01:00:00", "times": 3})")};
}  // namespace

}  // namespace varo
