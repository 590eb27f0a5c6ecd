/*
 * Loads a title row whose texts are set by name, and can refit it from the layout's width to that
 * of a narrower panel.
 */
#include "app/kit/building/MainOverviewTitleLayer.h"

#include "app/kit/building/ProductionPanels.h"
#include "app/widgets/WidgetFactories.h"

namespace varo {

std::shared_ptr<MainOverviewTitleLayer> MainOverviewTitleLayer::create() {
    auto title = std::make_shared<MainOverviewTitleLayer>();
    if (auto loaded = factory::loadLayer(kLayout, &title->widgets_)) {
        title->setContentSize(loaded->root->getContentSize());
        title->addChild(loaded->root);
    }
    return title;
}

void MainOverviewTitleLayer::setTitle(const std::string& text) { homes::setLabel(widgets_, "lab_title", text); }

void MainOverviewTitleLayer::setCellTitle(const std::string& c1, const std::string& c2) {
    homes::setLabel(widgets_, "lab_c1", c1);
    homes::setLabel(widgets_, "lab_c2", c2);
}

// Positions scale but the bar loses the plain difference, which keeps its side margins. From 640
// to 480 the ratio is 0.75: a label at x 320 moves to 240, and a bar 600 wide becomes 440. The own
// size is set last, so a later call starts from the new width.
void MainOverviewTitleLayer::fitWidth(float width) {
    const float from = getContentSize().width;
    if (from <= 0 || width <= 0) return;
    const float ratio = width / from;
    for (const char* name : {"img_title_bk", "lab_title", "lab_c1", "lab_c2"})
        if (auto* node = widgets_.get(name)) node->setPosition(node->getPositionX() * ratio, node->getPositionY());
    if (auto* bar = widgets_.get("img_title_bk"))
        bar->setContentSize({bar->getContentSize().width - (from - width), bar->getContentSize().height});
    for (auto& child : getChildren()) child->setContentSize({width, child->getContentSize().height});
    setContentSize({width, getContentSize().height});
}

}  // namespace varo
