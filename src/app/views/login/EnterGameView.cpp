/*
 * Runs the start screen, where the player sees the chosen server, can pick another and enters the
 * game. Every change of server goes through select, whether it comes from the default, a new
 * server list or a pick, so selected_, the name label and the start caption change in one place.
 * loginGameWithServerInfo then hands the server and account to the game top, starts the login and
 * begins loading the main scene's textures, whose end is announced as a view event. Widgets are
 * looked up by name at each use, and one the layout lacks is skipped.
 */
#include "app/views/login/EnterGameView.h"

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/global.h"
#include "app/kit/overlays/LoadingIndicatorLayer.h"
#include "app/kit/platform/sdkmodule.h"
#include "app/kit/screen/MainSceneGate.h"
#include "app/kit/screen/ViewLayout.h"
#include "app/launcher/Launcher.h"
#include "app/models/ErrHandle.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/GameTop.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/login/SelectServerWindow.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {
namespace {
using plat::ui::find;
const plat::Color kEnterGrey{128, 128, 128, 255};

bool onAndroid() { return platformKind() == "android"; }
bool onIOS() { return platformKind() == "ios"; }
}  // namespace

std::shared_ptr<EnterGameView> EnterGameView::create() { return plat::makeNode<EnterGameView>(); }

EnterGameView::EnterGameView() {
    setName("EnterGameView");
    setContentSize(plat::Director::shared().getWinSize());
}

// The default server is shown before the listeners are added, so the view has a state even if no
// new list arrives. The two listeners capture a bare this, so their subscriptions must not outlive
// the view.
void EnterGameView::init() {
    adoptLayout(*this, kLayout);
    setName("EnterGameView");
    if (auto* button = find<plat::ui::Button>(*this, "btn_server_recommend")) {
        button->setTitleText(i18nText("server_list"));
        button->addClickEventListener(
            plat::weakly(this, [](EnterGameView& view, plat::ui::Widget&) { view.openServerList(); }));
    }
    if (auto* button = find<plat::ui::Widget>(*this, "btn_enter_game"))
        button->addClickEventListener(
            plat::weakly(this, [](EnterGameView& view, plat::ui::Widget&) { view.loginGameWithServerInfo(); }));
    if (auto* logo = find<plat::ui::ImageView>(*this, "img_game_icon"))
        logo->loadTexture(functionCommon::getImageByLanguage("logo.png"));
    if (auto* caption = find<plat::ui::Text>(*this, "lab_enter")) caption->setString(i18nText("start_game"));
    refresh();
    own(mgr<ServerMgr>().addEventListener<ServerMgr::ServerListSuccess>([this] {
        // A new list keeps the player's pick while the list still holds it.
        std::optional<ServerRecord> kept;
        // Looks the pick up by its id, so what gets selected is the new list's record with its
        // current name and status. If server 12 was picked and the new list has no 12, or nothing
        // was picked, the default server is taken.
        if (selected_) kept = mgr<ServerMgr>().GetServerInfoByID(selected_->ID);
        if (kept)
            select(kept);
        else
            refresh();
    }));
    own(gViewEvent().addEventListener([this](const ViewEvents::SelectServer& e) { select(e.server); }));
}

void EnterGameView::refresh() { select(mgr<ServerMgr>().GetDefaultServer()); }

// An empty value is allowed: the name label then keeps its text, the caption is the normal one,
// and a start is answered with a tip.
void EnterGameView::select(std::optional<ServerRecord> server) {
    selected_ = std::move(server);
    if (auto* name = find<plat::ui::Text>(*this, "lab_server_recommend"); name && selected_)
        name->setString(selected_->Name);
    setStartCaption();
}

void EnterGameView::setStartCaption() {
    const bool maintain = selected_ && selected_->Status == Global::svStatus::maintain;
    // The caption only: whether a server under repair lets the account in
    // is the game server's decision.
    const bool showRepair = maintain && functionCommon::isWhiteGMAccount() == 0;
    // Repair is shown only for a server under maintenance and an account for which
    // isWhiteGMAccount gives 0. For any other result the same server shows the normal white start
    // caption.
    if (auto* caption = find<plat::ui::Text>(*this, "lab_enter")) {
        caption->setString(i18nText(showRepair ? "maintain_str" : "start_game"));
        caption->setTextColor(showRepair ? kEnterGrey : plat::colors::White);
    }
    // On other platforms only the caption changes, and the button keeps its colour.
    if (!onIOS()) return;
    // Tinted, so that a normal server afterwards shows it normally again.
    if (auto* button = find<plat::ui::Button>(*this, "btn_enter_game"))
        button->setColor(showRepair ? kEnterGrey : plat::colors::White);
}

// Opening the window does not change the selection. A pick reaches this view as a SelectServer
// event, handled in init.
void EnterGameView::openServerList() {
    functionCommon::addWidgetToCurWindow(SelectServerWindow::create(), kServerWindowZOrder);
}

// The order matters: the checks come first, then the loading screen, then the server and account,
// and only then StartGame, which needs them set. Both early returns leave the view, the globals
// and the game top untouched.
void EnterGameView::loginGameWithServerInfo() {
    if (!selected_) {
        ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_not_select_server"));
        return;
    }
    // One start at a time: the loading screen covers the view, but a second
    // tap must not ask the texture loader for a second load, nor the game
    // top for a second login. After a refused login both are idle again.
    GameTop& top = gametop();
    auto& loader = mgr<ResLoadMgr>();
    if (loader.isLoading() || top.state() == GameTop::State::gamelogin || top.state() == GameTop::State::gaming) {
        plat::logInfo("EnterGameView: a start runs already");
        return;
    }
    ++starts_;
    // If the new list no longer has the server, the record picked earlier is used as it is.
    auto& servers = mgr<ServerMgr>();
    // The list may have been replaced since the pick: enter the server as
    // the list now gives it.
    if (auto current = servers.GetServerInfoByID(selected_->ID)) selected_ = current;
    // A copy, so the values used below stay the same even if an event replaces selected_ in the
    // meantime.
    const ServerRecord server = *selected_;
    LoadingIndicatorLayer::Params loading;
    loading.text = i18nText("loading_texture");
    LoadingIndicatorLayer::start(loading);
    // The game top and the reports after it read the server being entered.
    servers.SetCurrentServerID(server.ID);
    global().DN = server.DN;
    global().IP = server.IP;
    // The two addresses change places by platform: Android passes the IP first and DN third, the
    // others DN first and the IP third. Port and server id keep their positions.
    if (onAndroid())
        top.SetServerPort(server.IP, static_cast<int>(server.Port), server.DN, server.ID);
    else
        top.SetServerPort(server.DN, static_cast<int>(server.Port), server.IP, server.ID);
    // A missing openid is passed on as an empty string.
    top.SetUserAccount(global().openid.value_or(""), sdkmodule::accountProof());
    top.StartGame();
    mgr<DataAnalysisMgr>().AfterLogin();
    // Started right after StartGame without waiting for the login's result, so the textures load
    // while the login is under way.
    loadTextures();
}

void EnterGameView::loadTextures() {
    // The first callback is tied weakly to the view and answers true while the view lives. The
    // second captures nothing, so sending the event does not depend on the view.
    loadMainSceneTextures(plat::weakly(this, [](EnterGameView&) { return true; }),
                          [] { gViewEvent().dispatchEvent(ViewEvents::LoadMainSceneTexture{}); });
}

// Each node is moved away by its offset and then slides back by the opposite amount, ending where
// the layout put it. With a distance of 300, a panel at x 100 jumps to 400 and moves by -300. The
// nodes must be at rest when this is called, because the position at that moment is taken as home.
void EnterGameView::runActions() {
    auto slide = [](plat::Node* node, plat::Vec2 offset) {
        if (!node) return;
        const auto home = node->getPosition();
        node->setPosition(home.x + offset.x, home.y + offset.y);
        node->runAction(plat::MoveBy::create(kSlideTime, {-offset.x, -offset.y}));
    };
    slide(find(*this, "img_game_icon"), {0, kSlideDistance});
    slide(find(*this, "panel_enter_game"), {kSlideDistance, 0});
    slide(find(*this, "panel_server_recommend"), {-kSlideDistance, 0});
}

// Only stops the two buttons from reacting; their visibility is not changed.
void EnterGameView::setButtonHide() {
    for (const char* name : {"btn_server_recommend", "btn_enter_game"})
        if (auto* button = find<plat::ui::Widget>(*this, name)) button->setEnabled(false);
}

}  // namespace varo
