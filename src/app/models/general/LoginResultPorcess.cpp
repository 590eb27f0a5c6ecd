#include "app/models/general/LoginResultPorcess.h"

#include "app/constant/ErrDefine.h"

#include <fmt/format.h>

#include "app/ModuleMgr.h"
#include "app/config/multiLanguage/I18n.h"
#include "app/logic/ErrHandle.h"
#include "app/models/PlayerRecord.h"
#include "app/models/general/LoginViews.h"
#include "app/models/general/SelectAccountWindow.h"
#include "app/models/player/PlayerMgr.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace varo {

namespace {

using logincmd::LoginReply;
using plat::Record;

// The reply as it may be logged: no validate key (the reply carries no
// proof).
std::string loggable(const LoginReply& response) {
    std::string roles;
    for (const auto& role : response.rsprolelist)
        roles +=
            fmt::format("{}{{roleid={} svrzonename={}}}", roles.empty() ? "" : ", ", role.roleid, role.svrzonename);
    return fmt::format("errorcode={} accountid={} thissvrzoneid={} rsprolelist=[{}]", response.errorcode,
                       response.accountid, response.thissvrzoneid, roles);
}

void setKingdom(int64_t zone) { gModuleMgr().sharedMgr<PlayerMgr>("PlayerMgr").SetKingdom(zone); }

}  // namespace

LoginResultPorcess::LoginResultPorcess(const Record& properties, PlayerRecord& playerRecord, LoginViews* views)
    : plat::Model(properties),
      playerRecord_(playerRecord),
      views_(views),
      self_(std::make_shared<LoginResultPorcess*>(this)) {}

LoginResultPorcess::~LoginResultPorcess() { *self_ = nullptr; }

void LoginResultPorcess::Process(const LoginReply& response, bool reselect) {
    plat::logInfof("LoginResultPorcess:Process response={}", loggable(response));
    const int64_t errorcode = response.errorcode;
    if (errorcode != 0) {
        if (errorcode == kServerLimitError)
            rejectForServerLimit();
        else
            rejectWithCode(errorcode);
        raiseResult(false, 0, 0);
        return;
    }
    const auto& roles = response.rsprolelist;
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

void LoginResultPorcess::rejectWithCode(int64_t errorcode) {
    // The loading screen would otherwise stay up over a login that ended.
    if (views_) {
        views_->stopLoadingIndicator();
        views_->hideCloud();
    }
    ErrHandle::PopupParam tip;
    tip.title = i18nText("tip_error_title");
    tip.content =
        i18n(ErrDefine::textKey(static_cast<int>(errorcode))).value_or(i18nText("tip_error_login_server_fail"));
    ErrHandle::PopupTip(tip);
}

void LoginResultPorcess::chooseRemembered(const LoginReply& response) {
    const int64_t position = plat::Settings::shared().getInteger(SelectAccountWindow::rememberedRoleKey(response), 1);
    const size_t count = response.rsprolelist.size();
    chooseAt(response, position >= 1 && static_cast<size_t>(position) <= count ? static_cast<size_t>(position - 1) : 0);
}

void LoginResultPorcess::chooseAt(const LoginReply& response, size_t index) {
    const logincmd::Role& role = response.rsprolelist[index];
    setKingdom(response.thissvrzoneid);
    raiseResult(true, role.roleid, role.validatekey);
}

void LoginResultPorcess::openRoleWindow(const LoginReply& response) {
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
    const SelectAccountWindow::Result& result = window.result();
    setKingdom(result.thissvrzoneid);
    raiseResult(true, result.lpid, result.lkey);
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
