/*
 * Draws one notice as a short-lived toast that removes itself. show builds the node, hangs it in
 * the current window and starts its animation; init fills the loaded layout from the notice, and
 * animate fades it in, holds it, folds it flat and takes it away. A toast made with create alone
 * does not animate and so stays until someone removes it.
 */
#include "app/kit/overlays/BottomPopLayer.h"

#include "app/constant/whole/Sound.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
// Icons and frames are frames of the loaded interface sheets.
std::string frameName(const std::string& image) { return image.front() == '#' ? image : "#" + image; }
}  // namespace

std::shared_ptr<BottomPopLayer> BottomPopLayer::create(const BottomPopControl::Notice& notice) {
    return plat::makeNode<BottomPopLayer>(notice);
}

std::shared_ptr<BottomPopLayer> BottomPopLayer::show(const BottomPopControl::Notice& notice) {
    auto toast = create(notice);
    // If no window takes the toast, no animation starts and the caller gets null.
    if (!functionCommon::addWidgetToCurWindow(toast, functionCommon::PopupZ::kWindow)) return nullptr;
    toast->animate();
    return toast;
}

void BottomPopLayer::init(const BottomPopControl::Notice& notice) {
    setName("BottomPopLayer");
    setPosition(plat::Director::shared().getWinSize().width / 2, kAboveBottom);
    setCascadeOpacityEnabled(true);
    WidgetStore widgets{"BottomPopLayer"};
    auto layout = factory::loadLayer(kLayout, &widgets);
    // Without its layout the toast stays empty, but show still animates it, so it removes itself
    // as usual.
    if (!layout) return;
    layout->root->setAnchorPoint({0.5f, 0.5f});
    layout->root->setPosition(0, 0);
    // The fade reaches every part of the toast.
    layout->root->enumerate([](plat::Node& n) {
        n.setCascadeOpacityEnabled(true);
        return true;
    });
    addChild(layout->root);

    auto* panel = widgets.get("panl_icon");
    auto* icon = widgets.get<plat::ui::ImageView>("img_icon");
    auto* back = widgets.get<plat::ui::ImageView>("img_back");
    auto* title = widgets.get<plat::ui::Text>("lab_title");
    auto* desc = widgets.get<plat::ui::Text>("lab_desc");

    if (panel) panel->setVisible(notice.iconVisble);
    if (desc) {
        // With the icon panel hidden the description is hung from its top centre and wraps at its
        // own width, instead of sitting beside the icon.
        if (!notice.iconVisble) {
            desc->setAnchorPoint({0.5f, 1});
            desc->setPosition(320, 105);
            desc->setTextAreaSize({kWrapAlone, 0});
        } else {
            desc->setTextAreaSize({kWrapWithIcon, 0});
        }
    }
    if (notice.iconVisble && icon && back) {
        // An absent icon hides picture and frame; an empty name only skips loading, leaving the
        // layout's picture visible. The empty test is also needed because frameName reads the
        // first character.
        const bool hasIcon = notice.fileIcon.has_value();
        if (notice.fileIcon && !notice.fileIcon->empty()) icon->loadTexture(frameName(*notice.fileIcon));
        if (notice.fileBack && !notice.fileBack->empty()) back->loadTexture(frameName(*notice.fileBack));
        icon->setVisible(hasIcon);
        back->setVisible(hasIcon);
    }
    if (title) {
        if (notice.titleOnly) title->setPosition(title->getPositionX(), title->getPositionY() - kTitleOnlyDrop);
        title->setString(notice.strTitle);
    }
    if (desc) desc->setString(notice.strDesc.value_or(""));
    // Must follow loadTexture, since the factor comes from the loaded picture's width: one twice
    // as wide as kIconWidth is scaled by 0.5. The width test avoids dividing by zero.
    if (icon && icon->getContentSize().width > 0) icon->setScale(kIconWidth / icon->getContentSize().width);
}

void BottomPopLayer::animate() {
    setOpacity(0);
    // The steps run strictly in this order. The first scaling keeps the width and squeezes the
    // height to a hundredth, and the sound plays once the toast is folded. RemoveSelf comes last;
    // without it each finished toast would stay in the window, invisible.
    runAction(plat::Sequence::create(
        {plat::FadeIn::create(kFadeIn), plat::DelayTime::create(kHold), plat::ScaleTo::create(kFold, 1, 0.01f),
         plat::CallFunc::create([] { functionCommon::playSoundDeffect(WholeDefine::Sound::ClaimPrize); }),
         plat::DelayTime::create(kGap), plat::ScaleTo::create(kShrink, 0.5f, 0), plat::RemoveSelf::create()}));
}

namespace {
// One toast as the queue would build it. args: {infoType, itemID, num}; a
// gain of items (4) goes to the fly-up instead.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "BottomPopLayer", ScreenKind::Overlay,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        // A missing argument becomes a null record, the same as the defaults of setPopInfo, so a
        // VIPExp toast without itemID shows no icon.
        auto arg = [&](const char* key) {
            return args.is_object() && args.contains(key) ? args.at(key) : plat::Record();
        };
        const int type = plat::field<int>(args, "infoType", BottomPopControl::UseItem);
        // Such a notice carries only its rewards, which this layer does not draw.
        if (type == BottomPopControl::GetItem) return nullptr;
        auto notice = BottomPopControl::makeNotice(type, arg("itemID"), arg("num"));
        // Shown directly: neither the queue's spacing nor its check for the Home status applies
        // here.
        return notice ? BottomPopLayer::show(*notice) : nullptr;
    },
    ScreenOptions().demo(R"({"infoType": 5, "itemID": 104})")};
}  // namespace

}  // namespace varo
