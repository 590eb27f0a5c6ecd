#include "app/views/todo/ToDoController.h"

#include <any>

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/menus/MenuScrollView.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/util/I18n.h"

namespace varo {

std::shared_ptr<ToDoController> ToDoController::create() { return std::make_shared<ToDoController>(); }

ToDoController::ToDoController() : CommonController(kPortrait) { setName("ToDoController"); }

void ToDoController::translateWidget() {
    CommonController::translateWidget();
    setTitle(i18nText("to_do"));
    setDescription(i18nText("desc_of_to_do_view"));
}

void ToDoController::viewDidLoad() {
    CommonController::viewDidLoad();
    // A repeated load keeps the first menu and its subscription, so neither is doubled.
    if (menu_) return;
    plat::Node& panel = contentPanel();
    MenuScrollParam param;
    // Starts 20 above the panel's bottom and is 20 shorter, so its top still meets the panel's: in
    // a panel 600 high it runs from 20 to 600.
    param.viewRect = plat::Rect(0, 20, panel.getContentSize().width, panel.getContentSize().height - 20);
    auto menu = MenuScrollView::create(param);
    menu_ = menu.get();
    panel.addChild(menu, 1);
    listening_ = mgr<ToDoMgr>().addEventListener([this](const ToDoMgr::StatusChange&) { rebuild(); });
    rebuild();
}

void ToDoController::onEnter() {
    CommonController::onEnter();
    if (menu_) rebuild();
}

void ToDoController::rebuild() {
    // The list's own refresh tells of the changes it finds: they are in the
    // list being built.
    if (!menu_ || rebuilding_) return;
    rebuilding_ = true;
    ToDoMgr& todo = mgr<ToDoMgr>();
    std::vector<MenuRecord> records;
    shown_.clear();
    for (const ToDoMgr::Entry& e : todo.refreshToDoList()) {
        if (!e.status) continue;
        MenuRecord r;
        r.title = todo.getToDoTitle(e.todo).value_or("");
        r.icon = ToDoMgr::getToDoIcon(e.todo).value_or("");
        r.other = e.todo;
        r.tag = "todo_" + std::to_string(e.todo);
        // std::any_cast matches the exact type only: the value passed in must hold an int64_t, or
        // it throws.
        r.callback = [](const std::any& category) { ToDoMgr::jumpTo(std::any_cast<int64_t>(category)); };
        records.push_back(std::move(r));
        shown_.push_back(e.todo);
    }
    rebuilding_ = false;
    menu_->setItemList(std::move(records), true);
}

void ToDoController::onCleanup() {
    // The listener holds a bare this, so it goes before the screen does.
    listening_ = {};
    CommonController::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){"ToDoController", ScreenKind::Screen,
                                                        [](const plat::Record&) { return ToDoController::create(); },
                                                        ScreenOptions().demo("{}").fills("listview")};
}  // namespace

}  // namespace varo
