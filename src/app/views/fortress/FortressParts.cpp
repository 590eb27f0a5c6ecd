#include "app/views/fortress/FortressParts.h"

#include <algorithm>

#include "app/controllers/ccs.h"
#include "app/views/WindowView/WindowParts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"

namespace varo::fortressparts {

std::shared_ptr<plat::Node> explainBox(const std::string& text, const std::string& name) {
    auto label = WindowParts::label(text, kTextSize, plat::Color{255, 255, 255, 255}, plat::TextHAlignment::Center,
                                    {kTextWidth, 0});
    label->setName("lab_explain");
    const float height = std::max(kBoxMinHeight, label->getContentSize().height + kBoxPadding);
    auto box = plat::ui::Layout::create();
    box->setName(name);
    box->setContentSize({kBoxWidth, height});
    auto bg = WindowParts::stretched("spr9_gray_1.png", {kBoxWidth, height});
    bg->setPosition(kBoxWidth / 2, height / 2);
    box->addChild(bg);
    label->setPosition(kBoxWidth / 2, height / 2);
    box->addChild(label);
    return box;
}

std::shared_ptr<plat::Node> infoBar(WidgetStore& widgets) {
    auto loaded = ccs::loadLayer(kInfoBar, &widgets);
    if (!loaded) return nullptr;
    loaded->root->setTouchEnabled(false);
    return loaded->root;
}

}  // namespace varo::fortressparts
