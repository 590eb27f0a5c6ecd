/*
 * Builds the server window and its rows, and turns a tap on a row into a ViewEvents::SelectServer
 * event. The init step adopts the layout, adds the list and the legend, fills the rows from
 * ServerMgr and then subscribes, so that each ServerListSuccess runs fill again. A refill keeps
 * the view of the top row and rebuilds the list below it. The window closes by listening to the
 * same event that its rows send, so a row holds no pointer to its window.
 */
#include "app/views/login/SelectServerWindow.h"

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/global.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/screen/ViewLayout.h"
#include "app/models/gViewEvent.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {
namespace {
using plat::ui::find;
const plat::Color kServerLightYellow{255, 240, 160, 255};
const plat::Color kLemonYellow{255, 250, 130, 255};
constexpr float kLegendIcon = 40;

ServerMgr& servers() { return mgr<ServerMgr>(); }
}  // namespace

std::shared_ptr<ServerCellView> ServerCellView::create(const ServerRecord& server) {
    std::shared_ptr<ServerCellView> row(new ServerCellView());
    adoptLayout(*row, kLayout);
    // The top row is centred by this size: in a panel 600 wide it starts at (600 - 560) / 2 = 20.
    row->setContentSize({560, kRowHeight});
    if (auto* button = find<plat::ui::Button>(*row, "btn_server")) {
        // Drags that start on a row scroll the list.
        button->setSwallowTouches(false);
        // The button is a child of the row, so a strong pointer in its handler would form a cycle
        // and keep the row alive.
        button->addClickEventListener(plat::weakly(row, [](ServerCellView& self, plat::ui::Widget&) { self.tap(); }));
    }
    row->refreshView(server);
    return row;
}

// Serves both new rows and the reused top row. It names the row after the server's ID, so a caller
// that wants a fixed name sets it afterwards.
void ServerCellView::refreshView(const ServerRecord& server) {
    server_ = server;
    setName("server_" + std::to_string(server.ID));
    if (auto* name = find<plat::ui::Text>(*this, "lab_server_name")) name->setString(server.Name);
    const auto images = ServerMgr::GetServerStatusImage(server.Status);
    // For a status without images the record and the name are already new, while the icon and the
    // background stay as they were.
    if (!images) return;
    if (auto* icon = find<plat::ui::ImageView>(*this, "img_server_state")) icon->loadTexture(images->icon);
    if (auto* button = find<plat::ui::Button>(*this, "btn_server"))
        button->loadTextures(images->background, images->background, "");
}

void ServerCellView::tap() const {
    auto server = server_;  // the window closes, and this row with it
    gViewEvent().dispatchEvent(ViewEvents::SelectServer{server});
}

std::shared_ptr<SelectServerWindow> SelectServerWindow::create() { return plat::makeNode<SelectServerWindow>(); }

SelectServerWindow::SelectServerWindow() {
    setName("SelectServerWindow");
    // Spans the whole screen, so the touches swallowed here include those beside the panels.
    setContentSize(plat::Director::shared().getWinSize());
    // Nothing below the window is reached.
    setTouchEnabled(true);
    setSwallowTouches(true);
}

// Kept apart from the constructor because the weak callbacks need an object that a shared_ptr
// already owns.
void SelectServerWindow::init() {
    adoptLayout(*this, kLayout);
    // Repeated after the layout is adopted, so that the name holds whatever the layout carries.
    setName("SelectServerWindow");
    auto close = plat::weakly(this, [](SelectServerWindow& self, plat::ui::Widget&) { self.closeWindow(); });
    for (const char* name : {"panel_outside", "btn_close"})
        if (auto* w = find<plat::ui::Widget>(*this, name)) w->addClickEventListener(close);
    if (auto* panel = find(*this, "panel_server_list")) {
        list_ = plat::ui::ListView::create(panel->getContentSize());
        list_->setName("server_list");
        panel->addChild(list_);
    }
    buildLegend();
    if (auto* title = find<plat::ui::Text>(*this, "lab_title")) {
        title->setString(i18nText("server_list"));
        title->setTextColor(kServerLightYellow);
    }
    if (auto* caption = find<plat::ui::Text>(*this, "lab_serverlist_explain"))
        caption->setString(i18nText("server_list"));
    // Shows what the manager already holds; the listener below covers a list that arrives later.
    // It has to follow the creation of list_, without which fill adds no rows.
    fill();
    own(mgr<ServerMgr>().addEventListener<ServerMgr::ServerListSuccess>([this] { fill(); }));
    // Held for the call: the window closes itself.
    own(gViewEvent().addEventListener<ViewEvents::SelectServer>(plat::weakly(this, &SelectServerWindow::closeWindow)));
}

// Places icon and text pairs from left to right, and centres the row only at the end, when its
// measured width is known.
void SelectServerWindow::buildLegend() {
    auto* panel = find(*this, "panel_bottom");
    if (!panel) return;
    const float fontSize = functionCommon::isRussiaLanguageVersion() ? 18 : 22;
    struct Entry {
        int64_t status;
        const char* text;
    };
    const Entry entries[] = {{Global::svStatus::new_, "serverState_New"},
                             {Global::svStatus::full, "serverState_Full"},
                             {Global::svStatus::maintain, "serverState_Maintain"}};
    auto row = plat::Node::create();
    row->setName("legend");
    // The left edge of the next piece, and at the end the row's width. Each pair adds 40 + 1 for
    // the icon and its text's width + 2: texts 60, 70 and 80 wide give 3 * 43 + 210 = 339.
    float x = 0;
    float height = 0;
    for (const auto& e : entries) {
        auto icon = plat::ui::ImageView::create(ServerMgr::GetServerStatusImage(e.status)->icon);
        icon->setName(std::string("legend_") + e.text);
        // The rows' icon size, also when the image is missing.
        icon->ignoreContentAdaptWithSize(false);
        icon->setContentSize({kLegendIcon, kLegendIcon});
        // Anchored at the middle of the left edge, so x is where the icon begins and icons and
        // texts of different heights share one centre line.
        icon->setAnchorPoint({0, 0.5f});
        icon->setPosition(x, 0);
        x += icon->getContentSize().width + 1;
        auto text = plat::ui::Text::create(i18nText(e.text), {}, fontSize);
        text->setTextColor(kLemonYellow);
        text->setAnchorPoint({0, 0.5f});
        text->setPosition(x, 0);
        x += text->getContentSize().width + 2;
        height = std::max({height, icon->getContentSize().height, text->getContentSize().height});
        row->addChild(icon);
        row->addChild(text);
    }
    const auto box = panel->getContentSize();
    row->setContentSize({x, height});
    // The pieces are centred on the row's y = 0, so half the panel's height puts them in its
    // middle. A row 339 wide in a panel 560 wide starts at 110.5.
    row->setPosition((box.width - x) / 2, box.height / 2);
    panel->addChild(row);
}

// Runs at init and on each ServerListSuccess. Without a default server the caption falls back to
// the recommended one, and a top row made earlier stays unchanged.
void SelectServerWindow::fill() {
    auto& mgr = servers();
    const auto server = mgr.GetDefaultServer();
    // The top row is the last-login server when the list marks one, and is
    // captioned so; else it is the recommended one.
    if (auto* caption = find<plat::ui::Text>(*this, "lab_selected_explain"))
        caption->setString(i18nText(server && server->isLastLogin() ? "server_history" : "server_recommend"));
    if (server) {
        // Made at the first fill that has a default server, which may come after the window has
        // opened.
        if (!default_) {
            if (auto* top = find(*this, "panel_default")) {
                default_ = ServerCellView::create(*server);
                default_->setName("server_default");
                const auto box = top->getContentSize();
                default_->setPosition((box.width - default_->getContentSize().width) / 2,
                                      (box.height - default_->getContentSize().height) / 2);
                top->addChild(default_);
            }
        } else {
            default_->refreshView(*server);
            // refreshView has just named the row after its server, so the fixed name is put back.
            default_->setName("server_default");
        }
    }
    if (!list_) return;
    list_->removeAllItems();
    // No server is filtered out, so the default one can stand both on top and in the list.
    for (const auto& server : mgr.GetServerList()) list_->pushBackCustomItem(ServerCellView::create(server));
    list_->doLayout();
}

void SelectServerWindow::closeWindow() {
    // The parent may hold the last reference; this one keeps the window alive until the method
    // returns.
    auto keep = shared_from_this();
    removeFromParent(true);
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "SelectServerWindow", ScreenKind::Window,
    [](const plat::Record&) -> std::shared_ptr<plat::Node> { return SelectServerWindow::create(); }};
}  // namespace

}  // namespace varo
