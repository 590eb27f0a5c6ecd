/*
 * Fills the two image widgets of a loaded layout, the frame and the object, from an object id or
 * from images the owner gives. init loads the layout first, since frame() and object() look the
 * widgets up in the store it fills. The setters do nothing when their widget is absent, and can be
 * called again later to swap an image.
 */
#include "app/kit/award/ObjectIconView.h"

#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/objectCate.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"

namespace varo {

bool ObjectIconView::usesLargeIcon(int64_t oid) {
    switch (oid) {
        case objectCateID::SILVER:
        case objectCateID::FOOD:
        case objectCateID::WOOD:
        case objectCateID::STONE:
        case objectCateID::ORE:
        case objectCateID::CHIP_COIN:
            return true;
        default:
            return false;
    }
}

std::shared_ptr<ObjectIconView> ObjectIconView::create(const ObjectIconParam& param) {
    return plat::makeNode<ObjectIconView>(param);
}

plat::ui::ImageView* ObjectIconView::frame() const { return widgets_.get<plat::ui::ImageView>("img_frame"); }
plat::ui::ImageView* ObjectIconView::object() const { return widgets_.get<plat::ui::ImageView>("img_object"); }

void ObjectIconView::init(const ObjectIconParam& param) {
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        // The icon's own box, not the screen the layout was drawn for: a
        // holder that centres the icon on its anchor puts it where it stands.
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    }
    // Without an oid the work stops here, so a given obj_icon or obj_bk is ignored as well.
    if (!param.oid) return;
    const int64_t oid = *param.oid;
    std::string icon;
    if (param.obj_icon) {
        icon = *param.obj_icon;
    } else {
        DescriptionLT::IconParams p;
        p.isBig = usesLargeIcon(oid);
        icon = DescriptionLT::GetIconOrUnknown(oid, p);
    }
    setObjectTexture(icon);
    if (auto* img = object()) {
        // The shift starts from the layout's position and is made once, here; a later
        // setObjectTexture changes only the image and the scale.
        img->setPosition(img->getPositionX() - 7, img->getPositionY() - 8);
        if (ItemLibClassify::GetCateIDOID(oid) == objectCateID::ARMY_PIECES && img->getParent()) {
            auto mark = plat::Sprite::create(kPiecesMark, {36, 36});
            mark->setScale(0.8f);
            // Read after the shift, so the mark sits on the icon's final place.
            mark->setPosition(img->getPosition());
            img->getParent()->addChild(mark, 3);
            pieces_ = mark.get();
        }
    }
    // A given frame image is passed as it stands, so it must bring its own "#" if it is a sprite
    // frame.
    setObjectBkTexture(param.obj_bk ? *param.obj_bk : "#" + functionCommon::getQualityFrame1(oid));
}

void ObjectIconView::setBkVisible(bool visible) {
    if (auto* f = frame()) f->setVisible(visible);
}

void ObjectIconView::setObjectTexture(const std::optional<std::string>& icon) {
    auto* img = object();
    if (!icon || !img) return;
    // The "#" is added only where it is missing: "a.png" and "#a.png" both load "#a.png".
    img->loadTexture(icon->rfind('#', 0) == 0 ? *icon : "#" + *icon);
    const float frameWidth = frame() ? frame()->getContentSize().width : 0;
    const float w = img->getContentSize().width;
    // Half of the scale that would fill the frame less 5, plus 0.15. A frame 125 wide and an image
    // 80 wide give (120 / 80) / 2 + 0.15 = 0.9. An image of no width keeps its scale, which avoids
    // dividing by zero.
    if (w > 0) img->setScale(((frameWidth - 5) / w) / 2 + 0.15f);
}

void ObjectIconView::setObjectBkTexture(const std::string& image) {
    if (auto* f = frame()) f->loadTexture(image);
}

void ObjectIconView::setFrameTexture(const std::optional<std::string>& image) {
    if (image) setObjectBkTexture(*image);
}

}  // namespace varo
