/*
 * Shows one text on a banner that slides in from above the top edge of the window, waits and
 * slides out again. At load it hands TopPopQueue a maker function, which the queue calls with a
 * text. The queue is told bannerFinished when the banner's action sequence ends, or by the maker
 * itself when nothing could be shown. The same view is also registered as an overlay screen that
 * reads its text from a record.
 */
#include "app/views/chat/TopPopMesView.h"

#include "app/constant/whole/Sound.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/main/MainScreen.h"
#include "app/models/chat/TopPopQueue.h"
#include "app/util/I18n.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace varo {

std::shared_ptr<TopPopMesView> TopPopMesView::create(const std::string& contentStr) {
    return plat::makeNode<TopPopMesView>(plat::constructWith(contentStr));
}

TopPopMesView::TopPopMesView(const std::string& contentStr) : text_(contentStr) { setName("TopPopMesView"); }

std::string TopPopMesView::text() const { return text_; }

void TopPopMesView::init() {
    auto bg = plat::Sprite::create(kImage, {640, 110});
    const auto size = bg->getContentSize();
    setContentSize(size);
    bg->setAnchorPoint({0, 0});
    addChild(bg, 0);
    auto label = plat::Label::createWithSystemFont(text_, "Arial", kFontSize, {kTextWidth, kTextHeight},
                                                   plat::TextHAlignment::Center, plat::TextVAlignment::Center);
    label->setPosition(size.width / 2, size.height / 2);
    label->setName("top_pop_text");
    addChild(label, 1);
    // Hangs from its top-left corner; positions are those of the top edge.
    setAnchorPoint({0, 1});
    // With the anchor on the top edge, y is where that edge sits. For H 960 and h 110 the banner
    // starts at 1070, its lower edge just touching the window's top, then goes to 940, 960, rests,
    // and leaves by 940 to 1070.
    const float H = plat::Director::shared().getWinSize().height, h = size.height;
    setPosition(0, H + h);
    runAction(plat::Sequence::create({
        plat::MoveTo::create(kStep, {0, H - kOvershoot}),
        plat::MoveTo::create(kStep, {0, H}),
        plat::DelayTime::create(kStay),
        plat::MoveTo::create(kStep, {0, H - kOvershoot}),
        plat::MoveTo::create(kStep, {0, H + h}),
        plat::CallFunc::create(plat::weakly(this,
                                            [](TopPopMesView& self) {
                                                // Removal may drop the last reference to the banner,
                                                // so nothing of self is used after it;
                                                // bannerFinished is a static call.
                                                self.removeFromParent(true);
                                                TopPopQueue::bannerFinished();
                                            })),
    }));
}

void TopPopMesView::install() {
    TopPopQueue::setBannerMaker([](const std::string& text) {
        // A screen shown on demand is seen alone, as the start-up pop-ups
        // are held for it.
        if (startuppopups::held()) {
            // The text is dropped, not kept for later. The finish is still reported, as no banner
            // exists whose sequence could do it.
            plat::logInfof("top notice held: \"{}\"", text);
            TopPopQueue::bannerFinished();
            return;
        }
        auto banner = TopPopMesView::create(text);
        functionCommon::playSoundDeffect(WholeDefine::Sound::headmanLogin);
        // A banner that was not added never runs its sequence to the end, so the finish is
        // reported here instead.
        if (!functionCommon::addWidgetToCurWindow(banner, 99)) TopPopQueue::bannerFinished();
    });
}

namespace {
// The constant exists for its initialiser: it runs install while the program's static objects are
// built.
const bool VARO_UNIQUE_NAME(installed) = [] {
    TopPopMesView::install();
    return true;
}();

// args: {text}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "TopPopMesView", ScreenKind::Overlay,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        auto banner = TopPopMesView::create(plat::textField(args, "text"));
        functionCommon::addWidgetToCurWindow(banner, 99);
        return banner;
    },
    ScreenOptions().demoFrom([] {
        return plat::Record{{"text", i18nText("lab_king_pop_content", {{"name", "Brannoc"}})}};
    })};
}  // namespace

}  // namespace varo
