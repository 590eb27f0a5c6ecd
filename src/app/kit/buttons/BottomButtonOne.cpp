/*
 * Loads the bar's layout, files its named widgets in a store and leads a tap on btn_receive to the
 * one stored callback. The setters look the button up at each call, so without a loaded layout
 * they change nothing on screen.
 */
#include "app/kit/buttons/BottomButtonOne.h"

#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<BottomButtonOne> BottomButtonOne::create() { return plat::makeNode<BottomButtonOne>(); }

void BottomButtonOne::init() {
    auto root = plat::ui::LayoutReader::shared().load(kLayout).root;
    if (!root) return;
    functionCommon::getAllChildFromWidget(root.get(), widgets_);
    setContentSize(root->getContentSize());
    addChild(root);
    widgets_.require<plat::ui::Text>("lab_receive").setString("");
    widgets_.require("img_trash").setVisible(false);
    functionCommon::registerWidgetTouchEventListener(
        button(), plat::weakly(this, [](BottomButtonOne& self, plat::ui::Widget&) { self.btnOneClick(); }));
}

void BottomButtonOne::setBtnCallBack(Callback first) {
    if (first) callBack1_ = std::move(first);
}

void BottomButtonOne::setBtnLabelString(const std::optional<std::string>& first) {
    if (auto* b = button(); b && first) b->setTitleText(*first);
}

void BottomButtonOne::setButtonEnabled(bool enabled) {
    if (auto* b = button()) b->setEnabled(enabled);
}

void BottomButtonOne::btnOneClick() {
    if (!callBack1_) return;
    // The copy keeps the running function alive if the callback itself sets a new one through
    // setBtnCallBack, which would otherwise destroy it in mid-call.
    auto callback = callBack1_;
    callback();
}

}  // namespace varo
