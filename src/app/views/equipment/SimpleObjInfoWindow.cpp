/*
 * Wraps one object view in a titled window that can be opened directly by title and id or by
 * screen name with an argument record. Both ways go through create, whose arguments reach init,
 * where the frame is set up before the view is added to its centre.
 */
#include "app/views/equipment/SimpleObjInfoWindow.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/kit/award/ObjectInfoSimpleView.h"
#include "app/util/I18n.h"
#include "app/widgets/PopupPlacement.h"

namespace varo {

std::shared_ptr<SimpleObjInfoWindow> SimpleObjInfoWindow::create(const std::string& title, int64_t oid) {
    return plat::makeNode<SimpleObjInfoWindow>(title, oid);
}

void SimpleObjInfoWindow::open(const std::string& title, int64_t oid) {
    functionCommon::addWidgetToCurWindow(create(title, oid), kZOrder);
}

void SimpleObjInfoWindow::init(const std::string& title, int64_t oid) {
    setName("SimpleObjInfoWindow");
    initWindow({title, std::nullopt, std::nullopt, false});
    ObjectInfoParam param;
    param.oid = oid;
    // The view and its icon hold separate ids, so both are set to the same object.
    param.icon_param.oid = oid;
    view_ = ObjectInfoSimpleView::create(param);
    addToWindowCenter(view_);
}

namespace {
// args: {oid, title}: a gem's window by default.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "SimpleObjInfoWindow", ScreenKind::Window, [](const plat::Record& args) {
        const int64_t oid = plat::field<int64_t>(args, "oid", 75000);
        const std::string title = plat::textField(args, "title");
        // An empty title falls back to the gem text.
        return SimpleObjInfoWindow::create(title.empty() ? i18nText("gem") : title, oid);
    }};
}  // namespace

}  // namespace varo
