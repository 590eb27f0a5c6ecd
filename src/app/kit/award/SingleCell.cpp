/*
 * Fills a copy of a template row with an object's icon, quality frame and texts. The parameter
 * carries a function that makes the copy; init calls it once, binds the widgets and then runs
 * applyData. resetData runs applyData again on the same row, which makes a cell reusable for
 * another object.
 */
#include "app/kit/award/SingleCell.h"

#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/Quality.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/uiloader.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

// The file and name are captured by value, so the returned function may outlive the caller's
// strings. It gives null when the layout fails to load or the named node is missing or has no
// parent.
std::function<plat::Node::Ptr()> SingleCell::templateFromLayout(const std::string& file, const std::string& name) {
    return [file, name]() -> plat::Node::Ptr {
        auto loaded = factory::loadLayer(file);
        if (!loaded) return nullptr;
        if (name.empty()) return loaded->root;
        plat::Node* found =
            plat::ui::expectWidget(uiloader::shared().seekNodeByName(loaded->root.get(), name), "SingleCell", name);
        if (!found || !found->getParent()) return nullptr;
        // This share keeps the row alive when its parent lets go of it on the next line.
        auto row = found->getParent()->childPtr(found);
        row->removeFromParent(false);
        row->setPosition(0, 0);
        return row;
    };
}

std::shared_ptr<SingleCell> SingleCell::create(const SingleCellParam& param) {
    return plat::makeNode<SingleCell>(param);
}

plat::ui::ImageView* SingleCell::icon() const { return widgets_.get<plat::ui::ImageView>("img_icon"); }

void SingleCell::init(const SingleCellParam& param) {
    param_ = param;
    auto row = param.widget ? param.widget() : nullptr;
    if (row) {
        functionCommon::getAllChildFromWidget(row.get(), widgets_);
        setContentSize(row->getContentSize());
        row->setTouchEnabled(true);
        row->setSwallowTouches(false);
        addChild(row);
    }
    setTouchEnabled(true);
    setSwallowTouches(false);
    // This must come before applyData, which moves the icon.
    if (auto* img = icon()) iconHome_ = img->getPosition();
    applyData();
}

void SingleCell::resetData(const SingleCellParam& param) {
    // The template function is set aside before the whole record is overwritten, so the one in the
    // new param is ignored and may be empty.
    auto keep = std::move(param_.widget);
    param_ = param;
    param_.widget = std::move(keep);
    applyData();
}

void SingleCell::applyData() {
    widgets_.require<plat::ui::ImageView>("img_back").loadTexture("#" + functionCommon::getQualityFrame1(param_.objID));
    if (auto* img = icon()) {
        img->loadTexture("#" + DescriptionLT::GetIconOrUnknown(param_.objID));
        const auto* boxNode = widgets_.get("img_box");
        const float box = boxNode ? boxNode->getContentSize().width : 0;
        const float w = img->getContentSize().width;
        // The icon takes half the box's width less 10: with a box of 110 and an image of 100, the
        // scale is (100 / 100) / 2 = 0.5.
        if (w > 0) img->setScale(((box - 10) / w) / 2);
        // Counting from the stored place, not the current one, keeps repeated resets from moving
        // the icon 3 further left each time.
        img->setPosition(iconHome_.x - 3, iconHome_.y);
    }
    widgets_.require<plat::ui::Text>("lab_name").setString(param_.desc);
    widgets_.require<plat::ui::Text>("lab_num").setString(param_.num);
    widgets_.require("img_bk").setVisible(param_.isBK);
}

}  // namespace varo
