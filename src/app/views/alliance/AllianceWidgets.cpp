#include "app/views/alliance/AllianceWidgets.h"

#include "app/controllers/ccs.h"
#include "app/kit/window/WindowParts.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIPushButton.h"

namespace varo::alliancewidgets {

plat::Label* label(plat::Node& parent, WidgetStore& widgets, const std::string& name, float size, plat::Color color,
                   plat::Vec2 at, plat::Vec2 anchor) {
    auto l = ccs::newLabel("", size, color);
    l->setName(name);
    l->setAnchorPoint(anchor);
    l->setPosition(at.x, at.y);
    parent.addChild(l, 2);
    widgets.put(name, *l);
    return l.get();
}

UIPushButton* button(plat::Node& parent, WidgetStore& widgets, const std::string& name, const std::string& title,
                     plat::Vec2 at) {
    auto b = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, title);
    b->setName(name);
    b->setSwallowTouches(false);
    b->setPosition(at.x, at.y);
    parent.addChild(b, 3);
    widgets.put(name, *b);
    return b.get();
}

}  // namespace varo::alliancewidgets
