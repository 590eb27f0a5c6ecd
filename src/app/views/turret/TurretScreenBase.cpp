/*
 * Builds the shared frame of the turret screens and ties the city camera to their life. The
 * constructor finds the turret and moves the camera to it, loadLayout then sizes the panels for
 * the window and makes list_, and onCleanup sends the camera back. Until loadLayout has found the
 * information panel, list_ is null.
 */
#include "app/views/turret/TurretScreenBase.h"

#include <algorithm>

#include "app/config/ltable/DescriptionLT.h"
#include "app/kit/city/CityCamera.h"
#include "app/util/I18n.h"
#include "app/views/turret/TurretRepair.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

TurretScreenBase::TurretScreenBase(int64_t type)
    : SimpleControllerBase("TurretScreenBase"), id_(turret::instanceOf(type)) {
    // The lookup supplies the private id; the object id is always the type asked for.
    id_.ObjectID = type;
    setBuildingID(id_.ObjectID, id_.PrivateID);
    // The city zoomed onto the turret shows through.
    if (auto* background = img_bk()) background->setVisible(false);
    cityCamera().moveToUpgradePos(id_.ObjectID, id_.PrivateID);
}

plat::ui::Text* TurretScreenBase::label(const char* name) const { return widgets_.get<plat::ui::Text>(name); }

void TurretScreenBase::loadLayout(float height, float topInset) {
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    loaded->root->setContentSize({win.width, height});
    // Only the buttons and the list take touches: the rest is the city's.
    loaded->root->setTouchEnabled(false);
    addChild(loaded->root, 1);
    if (auto* top = widgets_.get("panel_top")) {
        // Hangs the strip topInset below the top: height 1000, inset 0 and a strip of 100 put it
        // at 900.
        top->setPosition(0, height - topInset - top->getContentSize().height);
        top->setTouchEnabled(false);
    }
    // Resized before the title and the list read its size. A window of 1136 gives 436; one of 1000
    // or less keeps the layout's height.
    auto* info = widgets_.get("panel_building_info");
    if (info && win.height - kCityShownHeight > kTallerPanel)
        info->setContentSize({640, win.height - kCityShownHeight});
    if (auto* title = widgets_.get("img_title"); title && info)
        title->setPosition(title->getPosition().x,
                           info->getContentSize().height + kTitleGap + title->getContentSize().height / 2);
    if (info) {
        const plat::Size size = info->getContentSize();
        // With a panel of 436 the list is 376 high and starts at 60; a panel under 60 gives height
        // 0.
        list_ = plat::ui::ListView::create({win.width, std::max(0.0f, size.height - kListShorter)});
        list_->setName("list_rows");
        list_->setClippingEnabled(true);  // the rows scroll under the buttons' strip
        list_->setPosition(0, kListShorter);
        info->addChild(list_);
    }
    for (const char* name : {"btn_upgrade", "btn_immediately"})
        if (auto* b = button(name)) b->setTitleFontSize(kButtonFontSize);
}

void TurretScreenBase::writeName(int64_t level) {
    if (auto* name = label("lab_name"))
        name->setString(
            i18nText("name_level", {{"name", DescriptionLT::GetName(id_.ObjectID)}, {"level", std::to_string(level)}}));
}

void TurretScreenBase::onCleanup() {
    cityCamera().moveBack();
    SimpleControllerBase::onCleanup();
}

}  // namespace varo
