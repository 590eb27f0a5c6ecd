#pragma once
// The role window's model: the roles of a login reply, the preselected
// position remembered for this account and server, and the player's choice.
// The screen that draws it (SelectAccountWindowView) shows the model through
// SelectAccountWindowHost and calls chooseRole or close when the player acts.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/command/login/logincmd.h"

namespace varo {

class PlayerRecord;

class SelectAccountWindow {
public:
    struct Param {
        logincmd::LoginReply data;                           // the whole login reply
        std::function<void(SelectAccountWindow&)> callback;  // a role was chosen
        std::function<void()> closeCallback;                 // closed without a choice
    };
    // What the window lists of a role; the validate key stays inside.
    struct RoleRow {
        int64_t roleid = 0;
        std::string svrzonename;
    };
    // The chosen role, as the role chooser reads it.
    struct Result {
        bool lresult = false;
        int64_t lpid = 0;
        int64_t lkey = 0;
        int64_t thissvrzoneid = 0;
        bool operator==(const Result&) const = default;
    };

    SelectAccountWindow(Param param, PlayerRecord& playerRecord);

    // The settings key of the position last chosen for the reply's account
    // and server: "selectRole" + account + "severid" + zone (1 for either
    // when the reply leaves it empty).
    static std::string rememberedRoleKey(const logincmd::LoginReply& reply);

    const std::vector<RoleRow>& roles() const { return rows_; }
    // The preselected position, from 1: the remembered one when the list has
    // it, else the first.
    size_t selectedPosition() const { return selected_; }

    // The player taps the role at `position` (from 1): the position is
    // remembered and written out, `result` is set, the callback runs, the
    // window removes itself and marks the role flag. A position off the list
    // is logged and ignored.
    void chooseRole(size_t position);
    // The player closes the window without a choice.
    void close();
    bool isOpen() const { return open_; }

    // Set once a role was chosen (lresult false before).
    const Result& result() const { return result_; }

    // The screen's removal of the window, run when it closes either way.
    void setRemover(std::function<void()> remover) { remover_ = std::move(remover); }

private:
    void removeSelf();

    Param param_;
    PlayerRecord& playerRecord_;
    std::vector<RoleRow> rows_;
    size_t selected_ = 1;
    bool open_ = true;
    Result result_;
    std::function<void()> remover_;
};

// The screens' side: puts the window on top of the running scene.
class SelectAccountWindowHost {
public:
    virtual ~SelectAccountWindowHost() = default;
    virtual void showRoleWindow(std::shared_ptr<SelectAccountWindow> window, int zOrder) = 0;
};

}  // namespace varo
