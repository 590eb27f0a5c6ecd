/*
 * Builds the title bar from its layout and ties it to the screen stack. init places the bar, looks
 * up its widgets by name and wires the two buttons; the stack hands itself over afterwards and
 * calls setTitle when another screen comes on top. The glint's armature data sits in a shared
 * manager, so onCleanup unregisters it under the same file name.
 */
#include "app/controllers/TopLayer.h"

#include "app/controllers/SpriteHelpers.h"
#include "app/controllers/UINavigationController.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Find.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<TopLayer> TopLayer::create() { return plat::makeNode<TopLayer>(); }

void TopLayer::init() {
    setName("TopLayer");
    const auto win = plat::Director::shared().getWinSize();
    auto layout = plat::ui::LayoutReader::shared().load(kLayout);
    setContentSize({win.width, kDepth});
    setPosition(0, win.height - kDepth);
    addChild(layout.root);

    lab_title_ = plat::ui::find<plat::ui::Text>(*layout.root, "lab_title");
    for (const char* hidden : {"img_gold", "lab_gold"})
        if (auto* node = plat::ui::find(*layout.root, hidden)) node->setVisible(false);

    functionCommon::registerWidgetTouchEventListener(plat::ui::find(*layout.root, "btn_return"),
                                                     plat::weakly(this, [](TopLayer& bar, plat::ui::Widget&) {
                                                         // The stack is looked up at the tap, not when the
                                                         // button is wired: init runs inside create(), before
                                                         // setNavigationController can have set it.
                                                         if (bar.navigationController_)
                                                             bar.navigationController_->popViewControllerAnimated(true);
                                                     }));
    functionCommon::registerWidgetTouchEventListener(plat::ui::find(*layout.root, "btn_recharge"),
                                                     [](plat::ui::Widget&) {
                                                         if (auto stack = gNavigationController())
                                                             stack->popToRootViewControllerAnimated(true);
                                                     });

    if (auto* host = plat::ui::find(*layout.root, "ImageView_23")) {
        auto glint = functionCommon::createArmature(kGlint, "Animation1");
        glint->setName(kGlint);
        glint->setPosition(560, 10);
        host->addChild(glint, 100);
    }
}

void TopLayer::setTitle(const std::string& text) {
    if (!lab_title_) return;
    // Back to scale 1 first, or a short title after a long one would stay shrunk. The width is
    // then measured at font size 25: 420 points give a scale of 336 / 420 = 0.8, while 300 points
    // stay at 1.
    lab_title_->setScale(1);
    lab_title_->setFontSize(kTitleFontSize);
    lab_title_->setString(text);
    const float width = lab_title_->getContentSize().width;
    if (width > kTitleWidth) lab_title_->setScale(kTitleWidth / width);
}

void TopLayer::onCleanup() {
    plat::ArmatureDataManager::shared().removeArmatureFileInfo(std::string(kGlint) + ".json");
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
