#include "app/kit/award/ObjectInfoSimpleView.h"

#include "app/config/ltable/DescriptionLT.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<ObjectInfoSimpleView> ObjectInfoSimpleView::create(const ObjectInfoParam& param) {
    return plat::makeNode<ObjectInfoSimpleView>(param);
}

plat::ui::Text* ObjectInfoSimpleView::nameLabel() const { return widgets_.get<plat::ui::Text>("lab_object_name"); }
plat::ui::Text* ObjectInfoSimpleView::descLabel() const { return widgets_.get<plat::ui::Text>("lab_desc"); }

void ObjectInfoSimpleView::init(const ObjectInfoParam& param) {
    oid_ = param.oid;
    if (auto loaded = ccs::loadLayer(kLayout, &widgets_)) addChild(loaded->root);
    setContentSize(widgets_.require("panel_object_info").getContentSize());
    ObjectIconParam iconParam = param.icon_param;
    iconParam.oid = param.oid;
    icon_ = ObjectIconView::create(iconParam);
    icon_->setAnchorPoint({0.5f, 0.5f});
    widgets_.require("panel_object_icon").addChild(icon_);
    refreshView();
}

void ObjectInfoSimpleView::refreshView(const std::optional<ObjectInfoParam>& param) {
    if (param) oid_ = param->oid;
    if (auto* name = nameLabel()) name->setString(oid_ ? DescriptionLT::GetName(*oid_) : std::string());
    if (auto* desc = descLabel()) {
        desc->setTextAreaSize({kDescWidth, 0});
        desc->setString(oid_ ? DescriptionLT::GetDes(*oid_).value_or("") : std::string());
    }
}

}  // namespace varo
