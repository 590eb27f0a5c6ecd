#include "app/models/general/LoginResultPorcess.h"

#include "app/ModuleMgr.h"
#include "app/config/multiLanguage/I18n.h"
#include "app/logic/ErrHandle.h"
#include "app/models/PlayerRecord.h"
#include "app/models/player/PlayerMgr.h"
#include "app/views/login/SelectAccountWindow.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace varo {

namespace {

using plat::Record;

const Record& roleList(const Record& response) {
    static const Record none = Record::array();
    if (!response.is_object()) return none;
    auto it = response.find("rsprolelist");
    return it != response.end() && it->is_array() ? *it : none;
}

int64_t zoneOf(const Record& response) { return plat::field<int64_t>(response, "thissvrzoneid", 0); }

// The reply as it may be logged: no validate key, no proof.
Record loggable(const Record& response) {
    Record out = response;
    if (!out.is_object()) return out;
    if (out.contains("proof")) out["proof"] = plat::redact(plat::textField(out, "proof"));
    if (out.contains("rsprolelist") && out["rsprolelist"].is_array())
        for (auto& role : out["rsprolelist"])
            if (role.is_object()) role.erase("validatekey");
    return out;
}

void setKingdom(int64_t zone) { gModuleMgr().sharedMgr<PlayerMgr>("PlayerMgr").SetKingdom(zone); }

}  // namespace

LoginResultPorcess::LoginResultPorcess(const Record& properties, PlayerRecord& playerRecord, LoginViews* views)
    : plat::Model(properties),
      playerRecord_(playerRecord),
      views_(views),
      self_(std::make_shared<LoginResultPorcess*>(this)) {}

LoginResultPorcess::~LoginResultPorcess() { *self_ = nullptr; }

void LoginResultPorcess::Process(const Record& response, bool reselect) {
    plat::logInfof("LoginResultPorcess:Process response={}",
                   loggable(response).dump(-1, ' ', false, Record::error_handler_t::replace));
    const int64_t errorcode = plat::field<int64_t>(response, "errorcode", 0);
    if (errorcode != 0) {
        if (errorcode == kServerLimitError) rejectForServerLimit();
        raiseResult(false, 0, 0);
        return;
    }
    const Record& roles = roleList(response);
    if (roles.empty()) {
        // Nothing to choose from: the login ends as rejected instead of waiting.
        plat::logError("LoginResultPorcess:Process the login reply lists no role; the login is rejected");
        raiseResult(false, 0, 0);
        return;
    }
    if (roles.size() == 1) {
        chooseAt(response, 0);
        return;
    }
    if (!reselect && playerRecord_.getRoleIsSelected() &&
        plat::Settings::shared().getInteger(SelectAccountWindow::rememberedRoleKey(response), 0) != 0)
        reselect = true;
    if (reselect)
        chooseRemembered(response);
    else
        openRoleWindow(response);
}

void LoginResultPorcess::rejectForServerLimit() {
    if (views_) {
        views_->stopLoadingIndicator();
        views_->hideCloud();
    }
    ErrHandle::PopupParam tip;
    tip.content = i18nText("tip_server_limit");
    ErrHandle::PopupTip(tip);
}

void LoginResultPorcess::chooseRemembered(const Record& response) {
    const int64_t position = plat::Settings::shared().getInteger(SelectAccountWindow::rememberedRoleKey(response), 1);
    const size_t count = roleList(response).size();
    chooseAt(response, position >= 1 && static_cast<size_t>(position) <= count ? static_cast<size_t>(position - 1) : 0);
}

void LoginResultPorcess::chooseAt(const Record& response, size_t index) {
    const Record& role = roleList(response)[index];
    setKingdom(zoneOf(response));
    raiseResult(true, plat::field<int64_t>(role, "roleid", 0), plat::field<int64_t>(role, "validatekey", 0));
}

void LoginResultPorcess::openRoleWindow(const Record& response) {
    if (!views_) {
        plat::logError("LoginResultPorcess:Process no screen to show the role window; the login is rejected");
        raiseResult(false, 0, 0);
        return;
    }
    std::weak_ptr<LoginResultPorcess*> self = self_;
    SelectAccountWindow::Param param;
    param.data = response;
    param.callback = [self](SelectAccountWindow& window) {
        if (auto p = self.lock(); p && *p) (*p)->selectedRole(window);
    };
    param.closeCallback = [self] {
        if (auto p = self.lock(); p && *p) (*p)->roleWindowClosed();
    };
    views_->showRoleWindow(std::make_shared<SelectAccountWindow>(std::move(param), playerRecord_), kRoleWindowZOrder);
}

void LoginResultPorcess::selectedRole(SelectAccountWindow& window) {
    const Record& result = window.result();
    setKingdom(zoneOf(result));
    raiseResult(true, plat::field<int64_t>(result, "lpid", 0), plat::field<int64_t>(result, "lkey", 0));
}

void LoginResultPorcess::roleWindowClosed() {
    // Back to the server choice rather than waiting with the connection open.
    plat::logInfo("LoginResultPorcess: the role window was closed without a choice; the login is abandoned");
    if (views_) views_->stopLoadingIndicator();
    raiseResult(false, 0, 0);
}

void LoginResultPorcess::GWProcess(int result) { plat::logInfof("LoginResultPorcess:GWProcess  result={}", result); }

void LoginResultPorcess::raiseResult(bool result, int64_t pid, int64_t key) {
    dispatchEvent(plat::Event::named(SELECT_RESULT, Record{{"result", result}, {"pid", pid}, {"key", key}}));
}

}  // namespace varo
