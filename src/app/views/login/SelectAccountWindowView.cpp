/*
 * Shows the role choice on top of the SelectAccountWindow model and passes taps on to it. The view
 * owns the model, while the model reaches back only through a weak remover, so the two do not keep
 * each other alive. A tap on a row or on a close control goes to the model, which does its work
 * and then has the view removed. The registration at the end builds the same window from a login
 * reply.
 */
#include "app/views/login/SelectAccountWindowView.h"
#include "app/ModuleMgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/PlayerRecord.h"

#include "app/kit/screen/ViewLayout.h"
#include "app/models/general/SelectAccountWindow.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/CommonLook.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {
namespace {
const plat::Color kLightYellow{255, 240, 160, 255};
const plat::Color kRememberedColour{181, 36, 0, 255};

using plat::ui::find;

// Accepts null, so a layout that lacks the widget simply gets no tap action.
void onTap(plat::ui::Widget* w, std::function<void()> action) {
    if (w) w->addClickEventListener([action = std::move(action)](plat::ui::Widget&) { action(); });
}
}  // namespace

std::shared_ptr<SelectAccountWindowView> SelectAccountWindowView::create(std::shared_ptr<SelectAccountWindow> window) {
    return plat::makeNode<SelectAccountWindowView>(std::move(window));
}

void SelectAccountWindowView::init(std::shared_ptr<SelectAccountWindow> window) {
    window_ = std::move(window);
    setContentSize(plat::Director::shared().getWinSize());
    // Nothing below the window is reached.
    setTouchEnabled(true);
    setSwallowTouches(true);
    adoptLayout(*this, kLayout);
    // Set before any tap can arrive, because the model takes the view off the screen through this
    // call. It does nothing if the view is already gone.
    window_->setRemover(plat::weakly(this, [](SelectAccountWindowView& view) { view.removeFromParent(true); }));
    onTap(find<plat::ui::Widget>(*this, "panel_outside"), plat::weakly(this, &SelectAccountWindowView::close));
    onTap(find<plat::ui::Widget>(*this, "btn_close"), plat::weakly(this, &SelectAccountWindowView::close));
    setTexts();
    fillRoles();
}

void SelectAccountWindowView::setTexts() {
    if (auto* title = find<plat::ui::Text>(*this, "lab_title")) {
        title->setString(i18nText("select_role"));
        title->setTextColor(kLightYellow);
    }
    if (auto* caption = find<plat::ui::Text>(*this, "lab_serverlist_explain"))
        caption->setString(i18nText("select_role_des"));
    if (auto* caption = find<plat::ui::Text>(*this, "lab_selected_explain"))
        caption->setString(i18nText("server_history"));
}

void SelectAccountWindowView::fillRoles() {
    const size_t remembered = window_->selectedPosition();
    // The upper panel repeats the remembered role above the full list. An empty list is skipped,
    // since makeRow would then index past the end.
    if (auto* top = find(*this, "panel_default"); top && !window_->roles().empty()) {
        auto row = makeRow(remembered, true);
        // makeRow named this row after its position, a name the list row of the same role also
        // carries; the new name keeps the two apart.
        row->setName("role_default");
        const auto box = top->getContentSize();
        // Half of the space left over on each axis centres the row in the panel.
        row->setPosition((box.width - row->getContentSize().width) / 2,
                         (box.height - row->getContentSize().height) / 2);
        top->addChild(row);
    }
    auto* list = find(*this, "panel_server_list");
    if (!list) return;
    const float top = list->getContentSize().height;
    for (size_t position = 1; position <= window_->roles().size(); ++position) {
        auto row = makeRow(position, position == remembered);
        // Rows are stacked downwards from the top edge. With a panel 400 high and rows of 80,
        // position 1 would sit at 320 and position 2 at 240.
        row->setPosition(0, top - kRowHeight * static_cast<float>(position));
        list->addChild(row);
    }
}

// position must lie between 1 and the number of roles; it is not checked here. The caller adds the
// returned row to a panel and places it.
plat::Node::Ptr SelectAccountWindowView::makeRow(size_t position, bool remembered) {
    auto row = plat::Node::create();
    adoptLayout(*row, kRowLayout);
    row->setName("role_" + std::to_string(position));
    row->setContentSize({560, kRowHeight});
    // Positions count from 1, the vector from 0.
    const auto& role = window_->roles()[position - 1];
    if (auto* state = find(*row, "img_server_state")) state->setVisible(false);
    if (auto* name = find<plat::ui::Text>(*row, "lab_server_name")) {
        name->setString(std::to_string(role.roleid) + " " + ServerMgr::shownKingdomName(role.svrzonename));
        name->setPosition(name->getPositionX() + kNameShift, name->getPositionY());
        if (remembered) name->setTextColor(look::onSlate(kRememberedColour));
    }
    if (auto* button = find<plat::ui::Button>(*row, "btn_server")) {
        // Drags start on the rows.
        button->setSwallowTouches(false);
        // The tap carries the position, not the role, because the model finds role and key by it.
        // The callback is weak, so the row does not keep its own view alive.
        onTap(button, plat::weakly(this, [position](SelectAccountWindowView& view) { view.choose(position); }));
    }
    return row;
}

void SelectAccountWindowView::choose(size_t position) {
    // The choice removes this view, which holds the model the choice runs in.
    auto keepView = shared_from_this();
    auto model = window_;
    model->chooseRole(position);
}

void SelectAccountWindowView::close() {
    // Closing removes this view as well, so view and model are held until the call returns, as in
    // choose.
    auto keepView = shared_from_this();
    auto model = window_;
    model->close();
}

namespace {
// args: a login reply with its role list; the remembered choice comes from
// the registry's login record, so the window needs the registry set up.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "SelectAccountWindow", ScreenKind::Window,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        // Without the player record no window is made, since the model keeps a reference to it.
        if (!gModuleMgr().hasObject("playerRecord")) return nullptr;
        auto& record = gModuleMgr().getObject<PlayerRecord>("playerRecord");
        // Both callbacks are empty, so a choice made here is stored and marked on the record but
        // no result is handed on.
        return SelectAccountWindowView::create(std::make_shared<SelectAccountWindow>(
            SelectAccountWindow::Param{logincmd::loginReplyOf(args), {}, {}}, record));
    },
    ScreenOptions().demo(R"({"errorcode": 0, "accountid": "demo", "thissvrzoneid": 2, "rsprolelist": [
        {"roleid": 5001, "svrzonename": "Kingdom 2"}, {"roleid": 5002, "svrzonename": "Kingdom 1"},
        {"roleid": 5003, "svrzonename": "Kingdom 3"}]})")};
}  // namespace

}  // namespace varo
