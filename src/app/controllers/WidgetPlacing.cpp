/*
 * Places widgets for either reading direction. The row functions set widgets side by side, running
 * from the right in Arabic; the mirroring functions turn a finished left-to-right arrangement over
 * and change nothing in other languages. mirrorRowForArabic and the overload taking names only
 * build a list of entries, and the overload taking that list does the mirroring.
 */
#include "app/controllers/WidgetPlacing.h"

#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Text.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetStore.h"
#include "platform/ui/Text.h"

namespace varo::functionCommon {

void sortWidgetInRow(const std::vector<plat::Node*>& widgets) {
    const bool arabic = isArabLanguageVersion();
    float next = 0;
    bool first = true;
    for (plat::Node* w : widgets) {
        if (!w) continue;
        // The first widget keeps its x, which becomes its left edge, or its right edge in Arabic,
        // as the anchor moves there. With x 100 and a scaled width of 50, the next one lands at
        // 155, or at 45 in Arabic.
        if (first)
            next = w->getPositionX();
        else
            w->setPosition(next, w->getPositionY());
        first = false;
        const float width = w->getContentSize().width * w->getScaleX();
        w->setAnchorPoint({arabic ? 1.0f : 0.0f, w->getAnchorPoint().y});
        next = arabic ? w->getPositionX() - width - 5 : w->getPositionX() + width + 5;
    }
}

void sortWidgetInRowByPanelWidth(const std::vector<plat::Node*>& widgets, float panelWidth) {
    const bool arabic = isArabLanguageVersion();
    float total = 0;
    for (plat::Node* w : widgets)
        if (w) total += w->getContentSize().width;
    // Unscaled widths count here. Widths 100 and 60 in a panel of 300 leave 140, so the row starts
    // at 70 and the second widget at 175; in Arabic the right edges stand at 230 and 125.
    float start = arabic ? panelWidth - (panelWidth - total) / 2 : (panelWidth - total) / 2;
    for (plat::Node* w : widgets) {
        if (!w) continue;
        w->setAnchorPoint({arabic ? 1.0f : 0.0f, w->getAnchorPoint().y});
        w->setPosition(start, w->getPositionY());
        const float step = w->getContentSize().width + 5;
        start = arabic ? start - step : start + step;
    }
}

void setAraVersionbPosition(const std::vector<MirrorEntry>& list) {
    if (!isArabLanguageVersion()) return;
    for (const MirrorEntry& e : list) {
        plat::Node* obj = e.obj;
        if (!obj) continue;
        const std::string& kind = e.mType;
        const bool layer = kind == mirrorkind::mLayer, label = kind == mirrorkind::mLabel,
                   button = kind == mirrorkind::mButton;
        const bool anchor = kind == mirrorkind::mAnchor || kind.empty();
        // An unknown kind leaves the widget alone, while an empty one counts as mAnchor. A button
        // is only moved and keeps its anchor.
        if (!layer && !label && !button && !anchor) continue;
        // Without a parent the width is 0, so a widget has to be added to its parent before it is
        // mirrored.
        const float parentWidth = obj->getParent() ? obj->getParent()->getContentSize().width : 0;
        const plat::Vec2 a = obj->getAnchorPoint();
        if (layer || label) obj->setAnchorPoint({1, a.y});
        if (anchor) obj->setAnchorPoint({float(mirroredAnchorX(a.x)), a.y});
        obj->setPosition(float(mirroredX(parentWidth, obj->getPositionX())), obj->getPositionY());
        if (label && e.setAlign) {
            if (auto* text = dynamic_cast<plat::ui::Text*>(obj))
                text->setTextHorizontalAlignment(plat::TextHAlignment::Right);
            else if (auto* l = dynamic_cast<plat::Label*>(obj))
                l->setAlignment(plat::TextHAlignment::Right, l->getVerticalAlignment());
        }
    }
}

void mirrorRowForArabic(plat::Node& row) {
    std::vector<MirrorEntry> list;
    for (const auto& child : row.getChildren()) list.push_back({child.get(), mirrorkind::mAnchor, false});
    setAraVersionbPosition(list);
}

void mirrorAcrossMiddleForArabic(plat::Node& part, float middle) {
    if (!isArabLanguageVersion()) return;
    // An x of 30 about a middle of 100 goes to 170; a second call would bring it back to 30.
    part.setPosition(2 * middle - part.getPositionX(), part.getPositionY());
    part.setAnchorPoint({float(mirroredAnchorX(part.getAnchorPoint().x)), part.getAnchorPoint().y});
}

size_t readingColumn(size_t index, size_t columns) {
    // columns must not be 0. Index 5 in 4 columns is column 1, or 4 - 1 - 1 = 2 in Arabic.
    const size_t column = index % columns;
    return isArabLanguageVersion() ? columns - 1 - column : column;
}

plat::TextHAlignment readingAlignment() {
    return isArabLanguageVersion() ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
}

void setAraVersionbPosition(const WidgetStore& widgets, std::initializer_list<const char*> turned,
                            std::initializer_list<const char*> texts) {
    std::vector<MirrorEntry> list;
    for (const char* name : turned) list.push_back({widgets.get(name), mirrorkind::mAnchor, false});
    for (const char* name : texts) list.push_back({widgets.get(name), mirrorkind::mLabel, true});
    setAraVersionbPosition(list);
}

OmittedText convertOmissionText(double width, const std::string& text, double fontSize, const std::string& font) {
    plat::Label::Ptr label;
    // Each measurement makes a new label and the variable keeps the last one, so a shortened text
    // can reuse it. Its string is set again below because the last text measured need not be the
    // final one.
    auto measure = [&](const std::string& t, double size, const std::string& f) {
        label = factory::newLabel(t, float(size), std::nullopt, f);
        return double(label->getContentSize().width);
    };
    OmittedText result{convertOmissionText(width, text, fontSize, font, measure), nullptr};
    if (label && result.text != text) {
        label->setString(result.text);
        result.label = label;
    }
    return result;
}

}  // namespace varo::functionCommon
