/*
 * Offers the roles of one login reply with one preselected, and turns the player's pick into a
 * result. The constructor fills the rows and reads the remembered position; chooseRole writes it
 * back under the same key. Once open_ is false, chooseRole and close do nothing.
 */
#include "app/models/general/SelectAccountWindow.h"

#include "app/models/PlayerRecord.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace varo {

SelectAccountWindow::SelectAccountWindow(Param param, PlayerRecord& playerRecord)
    : param_(std::move(param)), playerRecord_(playerRecord) {
    for (const auto& role : param_.data.rsprolelist) rows_.push_back({role.roleid, role.svrzonename});
    const int64_t remembered = plat::Settings::shared().getInteger(rememberedRoleKey(param_.data), 1);
    // Falls back to 1 when the stored position no longer fits: a remembered 4 with three roles
    // preselects the first.
    selected_ =
        remembered >= 1 && static_cast<size_t>(remembered) <= rows_.size() ? static_cast<size_t>(remembered) : 1;
}

std::string SelectAccountWindow::rememberedRoleKey(const logincmd::LoginReply& reply) {
    const std::string account = reply.accountid.empty() ? "1" : reply.accountid;
    const int64_t zone = reply.thissvrzoneid != 0 ? reply.thissvrzoneid : 1;
    return "selectRole" + account + "severid" + std::to_string(zone);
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
    const logincmd::Role& role = param_.data.rsprolelist[position - 1];
    // Set before the callback, which gets this window and can read result() from it. The window is
    // removed only afterwards, so isOpen() is still true inside the callback.
    result_ = {true, role.roleid, role.validatekey, param_.data.thissvrzoneid};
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
