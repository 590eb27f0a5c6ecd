/*
 * Loads the shared layout into the widget store, then puts the advisor's portrait and description
 * into it by widget name; if the layout fails to load, the constructor stops before it touches any
 * widget.
 */
#include "app/controllers/CommonController.h"

#include "app/widgets/WidgetFactories.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

CommonController::CommonController(const std::string& img) {
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    loaded->root->setPosition(0, 0);
    addChild(loaded->root);
    auto& portrait = widgets_.require<plat::ui::ImageView>("img_executive");
    portrait.loadTexture("#" + img);
    portrait.setScale(0.8f);
}

void CommonController::setDescription(const std::optional<std::string>& text) {
    if (!text) return;
    widgets_.require<plat::ui::Text>("lab_desc").setString(*text);
}

}  // namespace varo
