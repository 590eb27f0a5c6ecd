/*
 * Builds and places the pieces that several fortress screens have in common. The loaders read a
 * layout into the caller's widget store, turn it for Arabic and hang it on the caller's node, so
 * the caller fills the texts through its own store afterwards. When a layout does not load they
 * add nothing and say so in their result.
 */
#include "app/views/fortress/FortressParts.h"

#include <algorithm>

#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/window/WindowParts.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"

namespace varo::fortressparts {

void mirrorForArabic(const WidgetStore& widgets, std::initializer_list<const char*> labels,
                     std::initializer_list<const char*> pictures, std::initializer_list<const char*> panels) {
    // The three groups share one list but differ in kind: labels are also realigned, while
    // pictures and panels only change place.
    std::vector<functionCommon::MirrorEntry> list;
    for (const char* name : labels) list.push_back({widgets.get(name), mirrorkind::mLabel, true});
    for (const char* name : pictures) list.push_back({widgets.get(name), mirrorkind::mAnchor, false});
    for (const char* name : panels) list.push_back({widgets.get(name), mirrorkind::mLayer, false});
    functionCommon::setAraVersionbPosition(list);
}

void mirrorRowForArabic(plat::Node& root) { functionCommon::mirrorRowForArabic(root); }

void pointArrowForReading(const WidgetStore& row) {
    if (!functionCommon::isArabLanguageVersion()) return;
    if (auto* arrow = row.get<plat::ui::ImageView>("img_arrow"))
        if (auto* picture = arrow->imageSprite()) picture->setFlippedX(true);
}

std::shared_ptr<plat::Node> explainBox(const std::string& text, const std::string& name) {
    // The label is made first because the height of the box depends on how many lines the wrapped
    // text takes.
    auto label = WindowParts::label(text, kTextSize, plat::Color{255, 255, 255, 255}, plat::TextHAlignment::Center,
                                    {kTextWidth, 0});
    label->setName("lab_explain");
    // A text 30 high would give 52 and is raised to 60; one 100 high gives 122.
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

float addInfoBar(plat::Node& screen, WidgetStore& widgets, float top) {
    auto loaded = factory::loadLayer(kInfoBar, &widgets);
    if (!loaded) return top;
    auto& bar = *loaded->root;
    bar.setTouchEnabled(false);
    // A bar 60 high under a top of 900 is placed at 840, and 840 goes back to the caller as the
    // top for what comes next.
    top -= bar.getContentSize().height;
    bar.setPosition(0, top);
    // Drawn left to right: the Arabic bar reads from the right.
    mirrorRowForArabic(bar);
    screen.addChild(loaded->root, 1);
    return top;
}

plat::Node* addRowHead(plat::Node& row, const char* layout, WidgetStore& widgets) {
    auto loaded = factory::loadLayer(layout, &widgets);
    if (!loaded) return nullptr;
    // The row takes the width of the head here; stackUnderHead later keeps that width and changes
    // only the height.
    row.setContentSize(loaded->root->getContentSize());
    mirrorRowForArabic(*loaded->root);
    row.addChild(loaded->root);
    // The row owns the head as its child, so the plain pointer holds only as long as the head
    // stays on the row.
    return loaded->root.get();
}

void lookAtOnMap(const MapPoint& point) {
    if (point.x < 0 || point.y < 0) return;
    if (auto nav = gNavigationController()) nav->gotoWorldMapPos(point);
}

}  // namespace varo::fortressparts
