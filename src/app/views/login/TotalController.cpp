/*
 * Lays out a small test panel that logs in to a test server and, once the game runs, can order
 * troops. The name typed into the box goes to the module manager's game state, from which
 * startLogin reads it back through userName. startLogin hands host, port and account to GameTop
 * and returns; the GameStart event later updates the state line and reveals the test button.
 * Listeners set up in init also log building changes and buy a test item without any tap.
 */
#include "app/views/login/TotalController.h"

#include "app/ModuleMgr.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/functionCommon/Dump.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/store/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Find.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<TotalController> TotalController::create() { return plat::makeNode<TotalController>(); }

TotalController::TotalController() { setName("TotalController"); }

// Read afresh on each call, so a login uses the latest edit; a missing or empty name gives
// kDefaultUser.
std::string TotalController::userName() {
    const std::string name = plat::textField(gModuleMgr().getGameState(), "username");
    return name.empty() ? kDefaultUser : name;
}

void TotalController::init() {
    auto label = plat::ui::Text::create("UserName:", {}, 30);
    label->setPosition(120, 700);
    addChild(label);
    auto box = plat::ui::EditBox::create({400, 90}, "EditBoxBg.png");
    box->setName("edit_username");
    box->setText(userName());
    box->setPosition(420, 700);
    // An emptied box keeps the last name.
    box->registerEditHandler([](plat::ui::EditBox::EditEvent event, plat::ui::EditBox& edit) {
        // If the changes arrive as "ab", "a" and "", the stored name ends as "a".
        if (event == plat::ui::EditBox::EditEvent::Changed && !edit.getText().empty())
            gModuleMgr().getGameState()["username"] = edit.getText();
    });
    addChild(box);
    auto start = plat::ui::Button::create("Button01.png");
    start->setName("btn_start_login");
    start->setScale9Enabled(true);
    start->setContentSize({200, 80});
    start->setTitleText("StartLogin");
    start->setPosition(320, 560);
    start->addClickEventListener(
        plat::weakly(this, [](TotalController& self, plat::ui::Widget&) { self.startLogin(); }));
    addChild(start);
    // Shown once the game has started, under the login button so that both
    // can be reached.
    auto test = plat::ui::Button::create("Button01.png");
    test->setName("btn_start_test");
    test->setScale9Enabled(true);
    test->setContentSize({200, 80});
    test->setTitleText("StartTest");
    test->setPosition(320, 460);
    test->setVisible(false);
    test->addClickEventListener(plat::weakly(this, [](TotalController& self, plat::ui::Widget&) { self.startTest(); }));
    addChild(test);
    auto state = plat::ui::Text::create("Ready To Login", {}, 30);
    state->setName("lab_state");
    state->setPosition(320, 360);
    addChild(state);
    // Once the city is in, every building change is logged; once the main
    // shop's goods are in, one of the test goods is bought.
    own(mgr<CityMgr>().addEventListener<CityMgr::InitDataSuccess>([this] {
        // Held in one member instead of being passed to own, so a repeated InitDataSuccess assigns
        // over the earlier handle.
        cityChanges_ = mgr<CityMgr>().addModuleEventListener([](const CityMgr::BuildingChanged& e) {
            plat::logInfof("TotalController: building {} {} {}", e.op, e.id.ObjectID, e.id.PrivateID);
        });
    }));
    own(mgr<ShopMgr>().addModuleEventListener([](const ShopMgr::ShopChanged& e) {
        // Other operations on the shop, and additions to other shops, pass by without a purchase.
        if (e.op != WholeDefine::OperateType::ADD || e.managerID != objectCateID::SHOP_ITEM) return;
        mgr<ShopMgr>().BuyInShop(objectCateID::SHOP_ITEM, kTestGoods, 1);
    }));
    own(gametop().addEventListener([this](const GameTop::GameStart& event) {
        // Looked up by name at the time of the event, so init keeps no pointers to its widgets.
        if (auto* s = plat::ui::find<plat::ui::Text>(*this, "lab_state"))
            s->setString("Game Ready! PID:" + std::to_string(event.playerid));
        for (const char* name : {"btn_start_login", "btn_start_test"})
            if (auto* b = plat::ui::find<plat::ui::Button>(*this, name)) b->setVisible(true);
    }));
}

// True means that the login was started, not that it succeeded; success shows in the GameStart
// event. False means that nothing was sent.
bool TotalController::startLogin() {
    auto& settings = plat::Settings::shared();
    const std::string host = settings.getString(kHostKey);
    const std::string proof = settings.getString(kProofKey);
    auto* state = plat::ui::find<plat::ui::Text>(*this, "lab_state");
    // Both values are required, and the check comes before the game state is saved or GameTop is
    // changed.
    if (host.empty() || proof.empty()) {
        plat::logWarn("TotalController: this build has no test server or proof; nothing to log in to");
        if (state) state->setString("No test server in this build");
        return false;
    }
    // Saves the state that holds the typed name before the attempt, whatever its outcome.
    gModuleMgr().saveGameState();
    GameTop& top = gametop();
    // Server and account are set before StartGame, which takes neither as an argument.
    top.SetServerPort(host, kPort, "", 0);
    top.SetUserAccount(userName(), proof);
    top.StartGame();
    return true;
}

// The return value is fixed and says nothing about whether the order was accepted.
bool TotalController::startTest() {
    mgr<BarracksMgr>().ProductTroop(kTestTroopType, kTestTroopCount, WholeDefine::ProductionMode::PM_Resources);
    return true;
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "TotalController", ScreenKind::Window, [](const plat::Record&) -> std::shared_ptr<plat::Node> {
        // A developer's panel: a player never sees it over the city.
        if (!functionCommon::isDeveloperBuild()) {
            plat::logInfo("TotalController: only a developer build shows it");
            return nullptr;
        }
        // The init step subscribes to gametop(), so without that object no panel is made and the
        // caller gets null.
        if (!gModuleMgr().hasObject("gametop")) return nullptr;
        return TotalController::create();
    }};
}  // namespace

}  // namespace varo
