/*
 * Turns a list of texts into numbered cells inside a list view. Both refreshView overloads replace
 * the whole set of rows; the record one converts its entries and hands them to the other. The
 * label properties stored at creation apply to later refreshes too.
 */
#include "app/kit/text/StarTextWidget.h"

#include "platform/core/Record.h"

#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Log.h"

namespace varo {

std::shared_ptr<StarTextWidget> StarTextWidget::create(const StarTextWidgetParam& param) {
    return plat::makeNode<StarTextWidget>(param);
}

void StarTextWidget::init(const StarTextWidgetParam& param) {
    // An empty layer that takes no touches; the list takes its own.
    setContentSize({0, 0});
    viewSize_ = param.viewSize;
    textProperty_ = {param.font, param.fontSize, param.color};
    factory::ListParams list;
    list.size = viewSize_;
    list_ = factory::newListView(list);
    addChild(list_);
    // Comes last because it uses the list, the view size and the label properties set above.
    refreshView(param.textList);
}

void StarTextWidget::refreshView(const std::vector<std::string>& textList) {
    list_->removeAllItems();
    rows_.clear();
    int sort = 0;
    for (const std::string& text : textList) {
        StarTextCellParam p;
        p.text = text;
        p.labProperty = textProperty_;
        // Counts from 1, since 0 means a row without a number and so without a stripe.
        p.sort = ++sort;
        p.size = plat::Size(viewSize_.width, 0);
        auto cell = StarTextWidgetCell::create(p);
        rows_.push_back(cell);
        list_->insertCustomItem(cell);
    }
    list_->reload();
}

void StarTextWidget::refreshView(const plat::Record& textList) {
    if (!textList.is_array()) {
        plat::logInfo("StarTextWidget:refreshView: not a list of texts; the rows stay");
        return;
    }
    std::vector<std::string> texts;
    // An entry that is not a string is shown as its serialized text, so 5 becomes "5" and null
    // becomes "null".
    for (const auto& text : textList) texts.push_back(text.is_string() ? text.get<std::string>() : text.dump());
    refreshView(texts);
}

std::vector<StarTextWidgetCell*> StarTextWidget::rows() const {
    std::vector<StarTextWidgetCell*> out;
    // The rows are held weakly, so cells that no longer exist are left out.
    for (const auto& row : rows_)
        if (auto cell = row.lock()) out.push_back(cell.get());
    return out;
}

}  // namespace varo
