/*
 * Puts an icon view into a loaded layout and writes the object's name and description beside it.
 * init builds the parts once and ends in refreshView, which can be called again for another object
 * and rewrites only the texts. For Arabic it also moves both texts to a shared right edge.
 */
#include "app/kit/award/ObjectInfoSimpleView.h"

#include <algorithm>

#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/util/functionCommon/Language.h"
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
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) addChild(loaded->root);
    // Taken before refreshView, which may move the description to its right edge; later refreshes
    // still need the original start.
    if (auto* desc = descLabel()) textLeft_ = desc->getPositionX();
    setContentSize(widgets_.require("panel_object_info").getContentSize());
    ObjectIconParam iconParam = param.icon_param;
    // The view's own oid replaces whatever the icon's record carried, so the icon and the texts
    // name one object.
    iconParam.oid = param.oid;
    icon_ = ObjectIconView::create(iconParam);
    icon_->setAnchorPoint({0.5f, 0.5f});
    widgets_.require("panel_object_icon").addChild(icon_);
    refreshView();
}

void ObjectInfoSimpleView::refreshView(const std::optional<ObjectInfoParam>& param) {
    // Without a record the stored oid stays and its texts are read again; with no oid both texts
    // become empty.
    if (param) oid_ = param->oid;
    auto* name = nameLabel();
    if (name) name->setString(oid_ ? DescriptionLT::GetName(*oid_) : std::string());
    auto* desc = descLabel();
    if (desc) {
        desc->setTextAreaSize({kDescWidth, 0});
        desc->setTextHorizontalAlignment(functionCommon::readingAlignment());
        desc->setString(oid_ ? DescriptionLT::GetDes(*oid_).value_or("") : std::string());
    }
    if (!functionCommon::isArabLanguageVersion()) return;
    // Read from the right, the name and the description end on one line: the
    // column keeps its start beside the icon and ends past the longer one.
    const float nameWidth = name ? name->getContentSize().width : 0;
    // The name's width is measured after its new string is set. With a start of 120, a name 350
    // wide ends the column at 470, and a shorter one than 320 at 440.
    const float right = textLeft_ + std::max(kDescWidth, nameWidth);
    for (plat::ui::Text* text : {name, desc}) {
        if (!text) continue;
        text->setAnchorPoint({1, text->getAnchorPoint().y});
        text->setPosition(right, text->getPositionY());
    }
}

}  // namespace varo
