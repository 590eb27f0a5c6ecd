#pragma once
// The to-do list: thirteen kinds of things a player may do next, each with
// an icon, a title and a place to jump to, with a doable status each; and
// the to-do prompt, in which the guide character proposes one of them.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Manager.h"
#include "app/constant/ViewEventEnum.h"
#include "platform/core/Record.h"

namespace varo {

namespace todoCate {
inline constexpr int64_t activity = 1;
inline constexpr int64_t reward = 2;
inline constexpr int64_t lottery = 3;
inline constexpr int64_t build = 4;
inline constexpr int64_t tech = 5;
inline constexpr int64_t barrack = 6;
inline constexpr int64_t defence = 7;
inline constexpr int64_t march = 8;
inline constexpr int64_t hospital = 9;
inline constexpr int64_t limitChallenge = 10;
inline constexpr int64_t joinAlliance = 11;
inline constexpr int64_t eliminate = 12;
inline constexpr int64_t exploitation = 13;
}  // namespace todoCate

// What the model asks of the screens: the prompt on the running scene and
// the jumps. The to-do views install it when they load.
class ToDoHooks {
public:
    virtual ~ToDoHooks() = default;
    // Shows the prompt; goAction runs when the player goes.
    virtual void showPrompt(const std::string& text, std::function<void()> goAction) = 0;
    virtual void closePrompt() = 0;
    virtual void jumpTo(int64_t category) = 0;
    // Back to the main screen, then the goblin shop.
    virtual void openGoblinShop() = 0;
    // The go action also on a tap anywhere on the open prompt.
    virtual void setCloseCallBack() = 0;
};

// What the doable rules read of the other models, read afresh on every
// status refresh.
struct ToDoFacts {
    bool eventRunning = false;    // an event still has time left
    bool loginBonusOpen = false;  // today's login bonus is not claimed yet
    bool lotteryWaiting = false;  // a roulette reward, a spin's cost or 200 gold
    bool buildQueueIdle = false;
    int64_t buildings = 0;  // every building of every type in the current city
    bool researchIdle = false;
    bool armyTrainingIdle = false;
    bool armouredTrainingIdle = false;
    bool airTrainingIdle = false;
    bool trapQueueIdle = false;
    int64_t idleTraps = 0;
    double wallCapacity = 0;  // the traps the wall holds at its level
    bool marchQueueIdle = false;
    int64_t idleTroops = 0;      // idle army troops
    bool idleCommander = false;  // an idle hero holds the Commander post
    bool cureQueueIdle = false;
    int64_t injuredTroops = 0;
    bool limitChallengeExists = false;
    bool limitChallengeDoing = false;

    // The facts of the player's current city and models.
    static ToDoFacts now();
};

// Whether the category is doable by these facts (false for joinAlliance and
// numbers that are no category).
bool toDoDoable(int64_t category, const ToDoFacts& facts);

class ToDoMgr : public Manager {
public:
    // A category's doable status changed (`todo_cate`, `status`).
    struct StatusChange {
        static constexpr std::string_view name = ViewEventEnum::event_todo_status_change;
        int64_t todo_cate = 0;
        bool status = false;
    };

    struct Entry {
        int64_t todo = 0;
        bool status = false;
    };

    explicit ToDoMgr(const plat::Record& properties);

    static void setHooks(ToDoHooks* hooks);
    static ToDoHooks* hooks();

    // The categories in priority order (without joinAlliance).
    static const std::vector<int64_t>& priority();
    std::optional<bool> getToDoStatus(std::optional<int64_t> category = std::nullopt) const;
    // Stores a category's status (the status operations' end).
    void setToDoStatus(int64_t category, bool status);
    // While someone keeps them (each `true` counts until its `false`),
    // refreshStatus and refreshToDoList recompute the statuses by the
    // status operations; else (as created) they leave them as they are. The
    // to-do button keeps them while it stands.
    void keepStatusesCurrent(bool on);
    bool statusesKeptCurrent() const { return !refreshStatusFunList_.empty(); }
    // Runs the category's operation of the refresh table (every one of the
    // table without a category).
    void refreshStatus(std::optional<int64_t> category = std::nullopt);
    static bool isChangeStatus(std::optional<bool> before, std::optional<bool> after) {
        return before.value_or(false) != after.value_or(false);
    }
    // The status operations: each reads the facts, stores the new status
    // when it differs (and then tells StatusChange) and returns it.
    bool refreshActivityStatus();
    bool refreshRewardStatus();
    bool refreshLotteryStatus();
    bool refreshBuildStatus();
    bool refreshTechStatus();
    bool refreshBarrackStatus();
    bool refreshDefenceStatus();
    bool refreshMarchStatus();
    bool refreshHospitalStatus();
    bool refreshLimitChallenge();
    bool refreshEliminate();
    bool refreshExploitation();
    // Where the facts come from (the live models by default; tests give
    // their own).
    void setFacts(std::function<ToDoFacts()> facts) { facts_ = std::move(facts); }
    const std::vector<Entry>& refreshToDoList();
    const std::vector<Entry>& getToDoList() const { return todoList_; }
    std::vector<int64_t> getCanDoList() const;
    std::optional<int64_t> getFirstTodo() const;
    static std::optional<std::string> getToDoIcon(std::optional<int64_t> category);
    std::optional<std::string> getToDoTitle(std::optional<int64_t> category) const;
    // What a prompt proposing the category says.
    std::string promptText(int64_t category) const;
    // The first category in priority order doable by the facts of now,
    // whatever the stored statuses; none when nothing is.
    std::optional<int64_t> firstDoableNow() const;
    // draw(n): a whole number from 1 to n (the game's random source by
    // default; tests give their own).
    std::optional<int64_t> getRandomTodo();
    void setDraw(std::function<int64_t(int64_t)> draw) { draw_ = std::move(draw); }

    // Shows a prompt; false when none was shown (one is open and not
    // forced, a guide runs, or there is neither a choice nor a text).
    bool popTodoLayer(const std::string& customText = {}, std::function<void()> callback = {}, bool force = false);
    // The prompt of a discount the goblin shop opened: the buff's name and
    // description; its go button opens the shop. False as popTodoLayer.
    bool popExtraShopPrompt(int64_t buffID, bool force);
    void setCloseCallBack();
    // Opens the category's target.
    static void jumpTo(int64_t category);
    void removePopLayer() { promptOpen_ = false; }
    bool promptOpen() const { return promptOpen_; }
    // The category the open prompt goes to.
    std::optional<int64_t> promptCategory() const { return promptCategory_; }

    bool tipTag = true;
    int64_t tipTime = 1;

    void Refresh() override;

private:
    void lookUpTitles();
    bool refreshCategory(int64_t category);

    std::map<int64_t, bool> statuses_;
    std::vector<Entry> todoList_;
    std::map<int64_t, std::function<void()>> refreshStatusFunList_;
    std::map<int64_t, std::string> titles_;
    std::function<int64_t(int64_t)> draw_;
    std::function<ToDoFacts()> facts_;
    // The models as read once for a refresh of the whole table.
    const ToDoFacts* tableFacts_ = nullptr;
    int keepers_ = 0;
    bool promptOpen_ = false;
    std::optional<int64_t> promptCategory_;
};

}  // namespace varo
