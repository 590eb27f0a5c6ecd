/*
 * Turns a login reply into one chosen role and raises the outcome as SelectResult. Process rejects
 * error replies and empty role lists, takes a single role at once, and otherwise uses the
 * remembered role or opens the role window. The window answers later through callbacks, which are
 * tied to this object by self_ and to one particular window by windowSerial_. Raising that serial
 * is what silences an abandoned window.
 */
#include "app/models/general/LoginResultPorcess.h"

#include <fmt/format.h>

#include "app/Mgr.h"
#include "app/models/ErrHandle.h"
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

void setKingdom(int64_t zone) { mgr<PlayerMgr>().SetKingdom(zone); }

}  // namespace

LoginResultPorcess::LoginResultPorcess(const Record& properties, PlayerRecord& playerRecord, LoginViews* views)
    : plat::Model(properties),
      playerRecord_(playerRecord),
      views_(views),
      self_(std::make_shared<LoginResultPorcess*>(this)) {}

// Window callbacks hold only a weak reference to this pointer and test it for null, so a late one
// finds nobody to call.
LoginResultPorcess::~LoginResultPorcess() { *self_ = nullptr; }

void LoginResultPorcess::Process(const LoginReply& response, bool reselect) {
    plat::logInfof("LoginResultPorcess:Process response={}", loggable(response));
    const int64_t errorcode = response.errorcode;
    if (errorcode != 0) {
        const bool limit = errorcode == kServerLimitError;
        if (limit) rejectForServerLimit();
        // The server limit has already shown its tip, so the result says so and the listener can
        // leave out a second one.
        raiseFailure(errorcode, limit);
        return;
    }
    const auto& roles = response.rsprolelist;
    if (roles.empty()) {
        // Nothing to choose from: the login ends as rejected instead of waiting.
        plat::logError("LoginResultPorcess:Process the login reply lists no role; the login is rejected");
        raiseFailure(0);
        return;
    }
    if (roles.size() == 1) {
        chooseAt(response, 0);
        return;
    }
    // A remembered position turns the choice into a reselect and skips the window. The default of
    // 0 stands for nothing remembered, as stored positions start at 1.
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
    ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_server_limit"));
}

// The stored position counts from 1. Of three roles, position 2 takes index 1; position 5, left
// from a longer list, falls back to index 0. With nothing stored the default of 1 takes the first
// role.
void LoginResultPorcess::chooseRemembered(const LoginReply& response) {
    const int64_t position = plat::Settings::shared().getInteger(SelectAccountWindow::rememberedRoleKey(response), 1);
    const size_t count = response.rsprolelist.size();
    chooseAt(response, position >= 1 && static_cast<size_t>(position) <= count ? static_cast<size_t>(position - 1) : 0);
}

// The index must be within the list; the callers see to that. The kingdom is set before the result
// goes out, so listeners already find it in PlayerMgr.
void LoginResultPorcess::chooseAt(const LoginReply& response, size_t index) {
    const logincmd::Role& role = response.rsprolelist[index];
    setKingdom(response.thissvrzoneid);
    raiseResult(true, role.roleid, role.validatekey);
}

void LoginResultPorcess::openRoleWindow(const LoginReply& response) {
    if (!views_) {
        plat::logError("LoginResultPorcess:Process no screen to show the role window; the login is rejected");
        raiseFailure(0);
        return;
    }
    // Closes a window still open from an earlier reply, so that at most one can answer.
    abandonRoleWindow();
    std::weak_ptr<LoginResultPorcess*> self = self_;
    // The callbacks keep this value and compare it with the member when they run. If the member
    // was 4, abandoning made it 5 and this window gets 6; callbacks made with an older number do
    // nothing.
    const uint64_t serial = ++windowSerial_;
    // Null when this chooser is gone or the window was abandoned.
    auto chooser = [self, serial]() -> LoginResultPorcess* {
        auto p = self.lock();
        return p && *p && (*p)->windowSerial_ == serial ? *p : nullptr;
    };
    SelectAccountWindow::Param param;
    param.data = response;
    param.callback = [chooser](SelectAccountWindow& window) {
        if (auto* c = chooser()) c->selectedRole(window);
    };
    param.closeCallback = [chooser] {
        if (auto* c = chooser()) c->roleWindowClosed();
    };
    auto window = std::make_shared<SelectAccountWindow>(std::move(param), playerRecord_);
    // Kept as a weak reference, taken before the pointer is moved away: the screen owns the
    // window, and this object only needs to find it again to close it.
    window_ = window;
    views_->showRoleWindow(std::move(window), kRoleWindowZOrder);
}

void LoginResultPorcess::abandonRoleWindow() {
    // Raised before close(), so that if closing runs the window's close callback, it finds another
    // serial and does not report an abandoned login.
    ++windowSerial_;
    auto window = window_.lock();
    window_.reset();
    if (!window || !window->isOpen()) return;
    plat::logInfo("LoginResultPorcess: the role window of an ended login is closed");
    window->close();
}

// Reads the zone, role and key from the window's result, not from the reply, and ends the same way
// as chooseAt.
void LoginResultPorcess::selectedRole(SelectAccountWindow& window) {
    const SelectAccountWindow::Result& result = window.result();
    setKingdom(result.thissvrzoneid);
    raiseResult(true, result.lpid, result.lkey);
}

void LoginResultPorcess::roleWindowClosed() {
    // Back to the server choice rather than waiting with the connection open.
    plat::logInfo("LoginResultPorcess: the role window was closed without a choice; the login is abandoned");
    if (views_) views_->stopLoadingIndicator();
    // The error code is 0 because the server refused nothing; the last flag marks the player's own
    // choice to leave.
    raiseFailure(0, false, true);
}

void LoginResultPorcess::GWProcess(int result) { plat::logInfof("LoginResultPorcess:GWProcess  result={}", result); }

void LoginResultPorcess::raiseResult(bool result, int64_t pid, int64_t key) {
    dispatchEvent(SelectResult{result, pid, key, 0, false, false});
}

// Role and key are 0 on every failure. An error code of 0 means that the failure arose here and
// not in the server's reply.
void LoginResultPorcess::raiseFailure(int64_t errorcode, bool tipShown, bool abandoned) {
    dispatchEvent(SelectResult{false, 0, 0, errorcode, tipShown, abandoned});
}

}  // namespace varo
