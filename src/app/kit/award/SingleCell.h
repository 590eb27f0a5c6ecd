#pragma once
// One content row of a shop pack or a castle-level gift: the object's icon in
// its quality frame, its name line and its count line, on an optional
// stripe. The rows are made from the owner's template row (img_back,
// img_icon, img_box, lab_name, lab_num, img_bk); each cell makes its own copy
// and lets taps and drags through to the list behind it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ImageView;
class Text;
}  // namespace plat::ui

namespace varo {

struct SingleCellParam {
    int64_t objID = 0;
    std::string desc;  // the name line
    std::string num;   // the count line, shown as it stands
    bool isBK = false;
    // Makes a copy of the owner's template row.
    std::function<plat::Node::Ptr()> widget;
};

class SingleCell : public plat::ui::Layout {
public:
    static std::shared_ptr<SingleCell> create(const SingleCellParam& param);
    // The template row: the node of that name in a layout file (the root
    // for an empty name), loaded afresh for every cell.
    static std::function<plat::Node::Ptr()> templateFromLayout(const std::string& file, const std::string& name = {});

    // The object, texts and stripe again; the template stays.
    void resetData(const SingleCellParam& param);

    plat::Node* widget(const std::string& name) const { return widgets_.get(name); }
    plat::ui::ImageView* icon() const;
    // Where the template put the icon.
    plat::Vec2 templateIconPosition() const { return iconHome_; }

private:
    friend plat::NodeMaker;
    SingleCell() = default;
    void init(const SingleCellParam& param);
    void applyData();

    WidgetStore widgets_{"SingleCell"};
    SingleCellParam param_;
    plat::Vec2 iconHome_;
};

}  // namespace varo
