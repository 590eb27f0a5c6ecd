/*
 * Splits a line at its colon and shows the two parts in a left and a right label, fitting the row
 * to the left one. Creation runs setLabel first, because it measures the height of a single line,
 * which refreshView then uses to size tall rows. A cell can be refreshed again with other text, so
 * both the tall and the normal case set every size and position anew.
 */
#include "app/kit/text/StarTextWidgetCell.h"

#include "app/util/I18n.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr std::string_view kColon = ":";
constexpr std::string_view kWideColon = "：";

// Returns at least one piece, even for an empty text, so callers may use front() unchecked.
// Adjacent or trailing separators give empty pieces.
std::vector<std::string> splitAt(const std::string& text, std::string_view separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        // Skips the separator's full length in bytes; the full-width colon takes more than one.
        start = at + separator.size();
    }
    return pieces;
}
}  // namespace

StarTextParts splitStarText(const std::string& text) {
    auto pieces = splitAt(text, kColon);
    // "Speed:10%" gives "Speed" and "10%"; a third piece, as in "a:b:c", is dropped. "Speed" alone
    // becomes "Speed" plus a full-width colon with no right part.
    if (pieces.size() < 2) {
        pieces = splitAt(text, kWideColon);
        pieces.front() += kWideColon;
    }
    StarTextParts parts;
    parts.left = pieces.front();
    if (pieces.size() >= 2) parts.right = pieces[1];
    return parts;
}

std::shared_ptr<StarTextWidgetCell> StarTextWidgetCell::create(const StarTextCellParam& param) {
    return plat::makeNode<StarTextWidgetCell>(param);
}

void StarTextWidgetCell::init(const StarTextCellParam& param) {
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        addChild(loaded->root);
        layoutSize_ = {loaded->width, loaded->height};
    }
    panel_ = widgets_.get("panel");
    stripe_ = widgets_.get("img_bg");
    left_ = widgets_.get<plat::ui::Text>("lab_text_left");
    right_ = widgets_.get<plat::ui::Text>("lab_text_right");
    // The panel's size, when there is a panel, takes precedence over the layout's.
    if (panel_) layoutSize_ = panel_->getContentSize();
    setContentSize(layoutSize_);
    if (param.size) size_ = *param.size;
    sort_ = param.sort;
    setLabel(param.labProperty);
    refreshView(param.text, param.text_fontSize, param.text_color);
}

void StarTextWidgetCell::setLabel(const std::optional<StarTextLabelProperty>& property) {
    if (property && left_) {
        if (property->font) left_->setFontName(*property->font);
        if (property->fontSize) left_->setFontSize(*property->fontSize);
        if (property->color) left_->setTextColor(*property->color);
    }
    if (!left_) return;
    // One line of the left label at its font.
    const std::string shown = left_->getString();
    // A single letter stands in for the text to measure one line in the current font; the shown
    // text is put back afterwards.
    left_->setString("A");
    rowHeight_ = left_->getContentSize().height;
    left_->setString(shown);
}

void StarTextWidgetCell::refreshView(const std::string& text, std::optional<float> fontSize,
                                     std::optional<plat::Color> color) {
    if (!left_ || !right_) return;
    const StarTextParts parts = splitStarText(text);
    left_->setString(parts.left);
    // A line without a second piece reads as a plain "yes". "Speed:" has one, though empty, so its
    // right label stays blank.
    right_->setString(parts.right ? *parts.right : i18nText("yes"));

    const float labelHeight = left_->getContentSize().height;
    if (labelHeight > kTallRow) {
        // The row grows by the height beyond one line, on a base of 60. With a line of 24 and a
        // label of 72 the row is 108 high, and the stripe's scale is (72 + 40 - 24) / 20 - 1 =
        // 3.4.
        const float height = labelHeight + 60 - rowHeight_;
        setContentSize({kWideRow, height});
        if (panel_) panel_->setContentSize({kWideRow, height});
        for (plat::Node* node : {static_cast<plat::Node*>(left_), static_cast<plat::Node*>(right_), stripe_})
            if (node) node->setPosition(node->getPositionX(), height / 2);
        if (stripe_) stripe_->setScaleY((labelHeight + 40 - rowHeight_) / 20 - 1);
    } else {
        // Undoes what an earlier, taller text may have left on this cell.
        setContentSize(layoutSize_);
        if (panel_) panel_->setContentSize(layoutSize_);
        for (plat::Node* node : {static_cast<plat::Node*>(left_), static_cast<plat::Node*>(right_), stripe_})
            if (node) node->setPosition(node->getPositionX(), layoutSize_.height / 2);
        if (stripe_) stripe_->setScaleY(1);
    }
    if (fontSize) {
        left_->setFontSize(*fontSize);
        right_->setFontSize(*fontSize);
    }
    if (color) {
        left_->setTextColor(*color);
        right_->setTextColor(*color);
    }
    if (stripe_) stripe_->setVisible(sort_ > 0 && sort_ % 2 == 1);
}

void StarTextWidgetCell::setLableAreaSize(plat::Size size) {
    if (left_) left_->setTextAreaSize(size);
}

// Reads the left label's current height, so call it after setLableAreaSize and after the text is
// set. Only the width of size_ counts here.
void StarTextWidgetCell::updateSize() {
    if (!left_) return;
    const float height = left_->getContentSize().height;
    setContentSize({size_.width, height});
    if (panel_) panel_->setContentSize({size_.width, height});
    left_->setPosition(left_->getPositionX(), height / 2);
}

}  // namespace varo
