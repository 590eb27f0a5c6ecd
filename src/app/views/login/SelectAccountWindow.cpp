/*
 * Holds the model behind the role choice: it reads the roles out of a login reply, preselects the
 * remembered one and turns a choice into a login result. Positions count from 1 throughout.
 * Choosing or closing ends the window once; later calls do nothing.
 */
#include "app/views/login/SelectAccountWindow.h"

#include "app/models/PlayerRecord.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace varo {

namespace {

int64_t zoneOf(const plat::Record& reply) { return plat::field<int64_t>(reply, "thissvrzoneid", 0); }

}  // namespace

SelectAccountWindow::SelectAccountWindow(Param param, PlayerRecord& playerRecord)
    : param_(std::move(param)), playerRecord_(playerRecord) {
    const plat::Record list =
        param_.data.is_object() ? param_.data.value("rsprolelist", plat::Record::array()) : plat::Record::array();
    for (const auto& role : list.is_array() ? list : plat::Record::array()) {
        rows_.push_back({plat::field<int64_t>(role, "roleid", 0), plat::textField(role, "svrzonename")});
        // Filled in step with rows_, so one index finds both a role and its key.
        keys_.push_back(plat::field<int64_t>(role, "validatekey", 0));
    }
    const int64_t remembered = plat::Settings::shared().getInteger(rememberedRoleKey(param_.data), 1);
    // A stored position outside the present list falls back to 1. With no roles it is 1 too, so
    // test for an empty list before using it as an index.
    selected_ =
        remembered >= 1 && static_cast<size_t>(remembered) <= rows_.size() ? static_cast<size_t>(remembered) : 1;
}

std::string SelectAccountWindow::rememberedRoleKey(const plat::Record& reply) {
    std::string account = plat::textField(reply, "accountid");
    if (account.empty()) account = "1";
    const int64_t zone = zoneOf(reply);
    // Account "demo" in zone 2 gives "selectRoledemoseverid2". Changing this spelling would lose
    // the choices already stored.
    return "selectRole" + account + "severid" + std::to_string(zone != 0 ? zone : 1);
}

void SelectAccountWindow::chooseRole(size_t position) {
    if (!open_) return;
    if (position < 1 || position > rows_.size()) {
        plat::logErrorf("SelectAccountWindow: no role at position {} of {}", position, rows_.size());
        return;
    }
    auto& settings = plat::Settings::shared();
    settings.setInteger(rememberedRoleKey(param_.data), static_cast<int64_t>(position));
    settings.flush();
    selected_ = position;
    result_ = {{"lresult", true},
               {"lpid", rows_[position - 1].roleid},
               {"lkey", keys_[position - 1]},
               {"thissvrzoneid", zoneOf(param_.data)}};
    // result_ is complete before the callback receives the window.
    if (param_.callback) param_.callback(*this);
    removeSelf();
    playerRecord_.markRoleIsSelected();
}

void SelectAccountWindow::close() {
    if (!open_) return;
    removeSelf();
    if (param_.closeCallback) param_.closeCallback();
}

void SelectAccountWindow::removeSelf() {
    open_ = false;
    if (remover_) remover_();
}

}  // namespace varo
