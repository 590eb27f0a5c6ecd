#pragma once
// A scrolling list of bulleted lines (StarTextWidgetCell), one a text, on
// alternately striped rows: a privilege list, for instance.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kit/text/StarTextWidgetCell.h"
#include "platform/core/RecordFwd.h"

namespace varo {

class UIListView;

struct StarTextWidgetParam {
    plat::Size viewSize;  // the list's size; required
    std::vector<std::string> textList;
    // Handed to every row as its left label's properties.
    std::optional<std::string> font;
    std::optional<float> fontSize;
    std::optional<plat::Color> color;
};

class StarTextWidget : public plat::Node {
public:
    static std::shared_ptr<StarTextWidget> create(const StarTextWidgetParam& param);

    // The rows again, one per text in order, numbered from 1.
    void refreshView(const std::vector<std::string>& textList);
    // The same from a record: a list of texts (numbers shown as their
    // digits); anything else is ignored and the old rows stay.
    void refreshView(const plat::Record& textList);

    UIListView* list() const { return list_.get(); }
    std::vector<StarTextWidgetCell*> rows() const;

private:
    friend plat::NodeMaker;
    StarTextWidget() = default;
    void init(const StarTextWidgetParam& param);

    plat::Size viewSize_;
    StarTextLabelProperty textProperty_;
    std::shared_ptr<UIListView> list_;
    std::vector<std::weak_ptr<StarTextWidgetCell>> rows_;
};

}  // namespace varo
