/*
 * Builds the notebook screen from a title and the manager's notes, and registers it by name so
 * that ScreenRegistry can open it from a record of arguments.
 */
#include "views/notebook/NotebookController.h"

#include <fmt/format.h>

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "models/notebook/NotebookMgr.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<NotebookController> NotebookController::create(const std::string& title) {
    return plat::makeNode<NotebookController>(title);
}

void NotebookController::init(const std::string& title) {
    setName("NotebookController");
    auto titleText = plat::ui::Text::create(title);
    titleText->setName("lbl_title");
    addChild(titleText);
    // Read once, while the screen is built: a note confirmed later does not change this label.
    auto count = plat::ui::Text::create(fmt::format("Notes: {}", mgr<NotebookMgr>().notes().size()));
    count->setName("lbl_count");
    addChild(count);
}

namespace {
// args: {title}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "NotebookController", ScreenKind::Screen,
    [](const plat::Record& args) { return NotebookController::create(plat::textField(args, "title")); }};
}  // namespace

}  // namespace varo
