#pragma once
// The role choice on a login reply: at once when the account has one role,
// from the remembered choice for this account and server, or through the
// role window; the outcome is raised as SelectResult.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "app/command/login/logincmd.h"
#include "platform/core/Model.h"

namespace varo {

class LoginViews;
class PlayerRecord;
class SelectAccountWindow;

class LoginResultPorcess : public plat::Model {
public:
    // ---- named event (addEventListener) ----
    // The role choice ended: `result`, with `pid` and `key` (0 on failure);
    // on failure also `errorcode` (the reply's), `tipShown` (this chooser
    // showed a tip) and `abandoned` (the player closed the role window).
    struct SelectResult {
        static constexpr std::string_view name = "PLAYERID_SELECTED_EVENT";
        bool result = false;
        int64_t pid = 0;
        int64_t key = 0;
        int64_t errorcode = 0;
        bool tipShown = false;
        bool abandoned = false;
    };
    static constexpr int kRoleWindowZOrder = 999;
    static constexpr int kServerLimitError = 3;

    // `views` may be null (no screens): the role window then cannot open
    // and a choice that needs it fails with a log line.
    LoginResultPorcess(const plat::Record& properties, PlayerRecord& playerRecord, LoginViews* views);
    ~LoginResultPorcess() override;

    // Chooses the role from a login reply; `reselect` takes the remembered
    // role (or the first) without the window.
    void Process(const logincmd::LoginReply& response, bool reselect);
    // The role window's callback.
    void selectedRole(SelectAccountWindow& window);
    void GWProcess(int result);
    // Closes the role window, if one is open, without any result: the login
    // it belongs to has gone (a new connection, a disconnection).
    void abandonRoleWindow();

    void setViews(LoginViews* views) { views_ = views; }

private:
    void rejectForServerLimit();
    void chooseRemembered(const logincmd::LoginReply& response);
    void chooseAt(const logincmd::LoginReply& response, size_t index);
    void openRoleWindow(const logincmd::LoginReply& response);
    void roleWindowClosed();
    void raiseResult(bool result, int64_t pid, int64_t key);
    void raiseFailure(int64_t errorcode, bool tipShown = false, bool abandoned = false);

    PlayerRecord& playerRecord_;
    LoginViews* views_;
    std::weak_ptr<SelectAccountWindow> window_;
    uint64_t windowSerial_ = 0;  // the callbacks of an abandoned window do nothing
    // Lets a window that outlives this object call back safely.
    std::shared_ptr<LoginResultPorcess*> self_;
};

}  // namespace varo
