/*
 * Decides which to-do categories a player can act on, keeps a status for each and proposes one in
 * a prompt. Facts from the other models are gathered into one plain struct, a rule without side
 * effects turns them into yes or no, and a changed answer is stored before its event goes out.
 * refreshToDoList then copies the statuses into a list, and the random pick for the prompt reads
 * that list. Everything on screen goes through one shared hooks pointer, which may be null.
 */
#include "app/models/todo/ToDoMgr.h"

#include <algorithm>
#include <random>
#include <utility>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Events.h"
#include "app/constant/whole/Heroes.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Tasks.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/GameRules.h"

namespace varo {

namespace {

ToDoHooks* gToDoHooks = nullptr;

struct ToDoCategory {
    int64_t id;
    const char* icon;  // "" for none
    const char* title;
};
// The row order carries no priority; priority() holds that. joinAlliance has a row for its title
// but no entry in priority(), and so no stored status.
constexpr ToDoCategory kToDoCategories[] = {
    {todoCate::activity, "icon_alliance_discuss.png", "todo_activity_title"},
    {todoCate::reward, "icon_sign.png", "todo_reward_title"},
    {todoCate::lottery, "icon_bet.png", "todo_lottery_title"},
    {todoCate::build, "icon_do_building.png", "todo_build_title"},
    {todoCate::tech, "icon_todo_academy.png", "todo_tech_title"},
    {todoCate::barrack, "icon_todo_expedition.png", "todo_barrack_title"},
    {todoCate::defence, "icon_todo_city_defense.png", "todo_defence_title"},
    {todoCate::march, "icon_march.png", "todo_march_title"},
    {todoCate::hospital, "status_heal.png", "todo_hospital_title"},
    {todoCate::limitChallenge, "icon_limit_beauty.png", "limit_challenge_title"},
    {todoCate::joinAlliance, "", "limit_joinAlliance_title"},
    {todoCate::eliminate, "icon_alliance_help.png", "secretary_btn_3_2"},
    {todoCate::exploitation, "icon_economy_study.png", "secretary_btn_3_4"},
};

const ToDoCategory* toDoCategoryOf(int64_t id) {
    for (const auto& c : kToDoCategories)
        if (c.id == id) return &c;
    return nullptr;
}

// Both ends are included. n must be at least 1, because the distribution needs a lower bound that
// is not above the upper one.
int64_t toDoDraw(int64_t n) { return std::uniform_int_distribution<int64_t>(1, n)(functionCommon::randomGenerator()); }

// A city with this many buildings has no slot left to build on.
constexpr int64_t kToDoFullCity = 38;

}  // namespace

ToDoFacts ToDoFacts::now() {
    namespace Q = WholeDefine::QueueType;
    ToDoFacts f;
    f.eventRunning = mgr<ActivityMgr>().GetRemainTime() != 0;
    f.loginBonusOpen = mgr<PlayerMgr>().CheckCanCheckIn(WholeDefine::DailyLoginCate::DailyLogin_Bonus);
    f.lotteryWaiting = mgr<RouletteMgr>().checkGoblinSign();
    f.buildQueueIdle = QueueLogic::CheckQueue(Q::BuildingProQue);
    f.researchIdle = QueueLogic::CheckQueue(Q::TechProQue);
    f.armyTrainingIdle = QueueLogic::CheckQueue(Q::ArmyProQue);
    f.armouredTrainingIdle = QueueLogic::CheckQueue(Q::ArmoredProQue);
    f.airTrainingIdle = QueueLogic::CheckQueue(Q::AirharborProQue);
    f.trapQueueIdle = QueueLogic::CheckQueue(Q::TrapProQue);
    f.marchQueueIdle = QueueLogic::CheckQueue(Q::MarchQue);
    f.cureQueueIdle = QueueLogic::CheckQueue(Q::CureProQue);
    // Without a current city both numbers stay 0; with no idle traps the defence rule then
    // compares 0 with 0 and answers false.
    if (const CityItem* city = mgr<CityMgr>().GetCurrentCityItem()) {
        for (const auto& [type, instances] : city->BuildingList()) f.buildings += int64_t(instances.size());
        f.wallCapacity = city->GetMarchSize(Build_Cate::Build_Wall);
    }
    const BarracksMgr& barracks = mgr<BarracksMgr>();
    f.idleTraps = barracks.GetIdleTroopTotalCount(objectCateID::TRAP_ARMY);
    f.idleTroops = barracks.GetIdleTroopTotalCount(objectCateID::ARMY);
    for (const auto& [id, troop] : barracks.troopsOf(objectCateID::ARMY))
        f.injuredTroops += troop.stateCount(StateDefine::TroopState::Troop_Injured);
    for (const HeroItem* hero : mgr<HeroMgr>().GetHeroListByState(StateDefine::HeroState::Idle))
        if (hero && hero->GetPosition() == WholeDefine::City_Position::Commander) f.idleCommander = true;
    const TaskMgr& tasks = mgr<TaskMgr>();
    f.limitChallengeExists = !tasks.isLimitTaskExpired();
    f.limitChallengeDoing = tasks.isLimitTaskDataBack().isDoing;
    return f;
}

bool toDoDoable(int64_t category, const ToDoFacts& f) {
    switch (category) {
        case todoCate::activity:
            return f.eventRunning;
        case todoCate::reward:
            return f.loginBonusOpen;
        case todoCate::lottery:
            return f.lotteryWaiting;
        case todoCate::build:
            // With an idle queue, 37 buildings still answer true and 38 answer false.
            return f.buildQueueIdle && f.buildings < kToDoFullCity;
        case todoCate::tech:
            return f.researchIdle;
        case todoCate::barrack:
            // One idle training queue of the three is enough, whereas march needs all three of its
            // facts at once.
            return f.armyTrainingIdle || f.armouredTrainingIdle || f.airTrainingIdle;
        case todoCate::defence:
            // A wall holding exactly its capacity of idle traps has no room.
            return f.trapQueueIdle && double(f.idleTraps) != f.wallCapacity;
        case todoCate::march:
            return f.marchQueueIdle && f.idleTroops > 0 && f.idleCommander;
        case todoCate::hospital:
            return f.cureQueueIdle && f.injuredTroops > 0;
        case todoCate::limitChallenge:
            return f.limitChallengeExists && !f.limitChallengeDoing;
        case todoCate::eliminate:
        case todoCate::exploitation:
            return true;
        default:
            return false;
    }
}

// The set of status keys is fixed here: later writes only touch categories that already have one.
// As all start false, a first refresh sends StatusChange just for the categories that turn true.
ToDoMgr::ToDoMgr(const plat::Record& properties) : Manager(properties), draw_(toDoDraw), facts_(&ToDoFacts::now) {
    for (int64_t c : priority()) statuses_[c] = false;
    lookUpTitles();
}

void ToDoMgr::keepStatusesCurrent(bool on) {
    // Two keepers and one release leave a count of 1, so the table is filled again below. A
    // surplus release stops at 0 and so cannot cancel a later keeper.
    keepers_ = on ? keepers_ + 1 : std::max(0, keepers_ - 1);
    refreshStatusFunList_.clear();
    if (keepers_ == 0) return;
    for (int64_t c : priority()) refreshStatusFunList_[c] = [this, c] { refreshCategory(c); };
}

bool ToDoMgr::refreshCategory(int64_t category) {
    auto it = statuses_.find(category);
    if (it == statuses_.end()) return false;
    // During a refresh of the whole table the shared facts win; a single refresh reads its own. If
    // facts_ is empty, the default facts leave only eliminate and exploitation doable.
    const bool status = toDoDoable(category, tableFacts_ ? *tableFacts_ : facts_ ? facts_() : ToDoFacts{});
    if (isChangeStatus(it->second, status)) {
        // Stored before the event goes out, so a listener that asks getToDoStatus finds the new
        // value.
        it->second = status;
        dispatchEvent(StatusChange{category, status});
    }
    return status;
}

bool ToDoMgr::refreshActivityStatus() { return refreshCategory(todoCate::activity); }
bool ToDoMgr::refreshRewardStatus() { return refreshCategory(todoCate::reward); }
bool ToDoMgr::refreshLotteryStatus() { return refreshCategory(todoCate::lottery); }
bool ToDoMgr::refreshBuildStatus() { return refreshCategory(todoCate::build); }
bool ToDoMgr::refreshTechStatus() { return refreshCategory(todoCate::tech); }
bool ToDoMgr::refreshBarrackStatus() { return refreshCategory(todoCate::barrack); }
bool ToDoMgr::refreshDefenceStatus() { return refreshCategory(todoCate::defence); }
bool ToDoMgr::refreshMarchStatus() { return refreshCategory(todoCate::march); }
bool ToDoMgr::refreshHospitalStatus() { return refreshCategory(todoCate::hospital); }
bool ToDoMgr::refreshLimitChallenge() { return refreshCategory(todoCate::limitChallenge); }
bool ToDoMgr::refreshEliminate() { return refreshCategory(todoCate::eliminate); }
bool ToDoMgr::refreshExploitation() { return refreshCategory(todoCate::exploitation); }

void ToDoMgr::setHooks(ToDoHooks* hooks) { gToDoHooks = hooks; }
ToDoHooks* ToDoMgr::hooks() { return gToDoHooks; }

const std::vector<int64_t>& ToDoMgr::priority() {
    static const std::vector<int64_t> order{todoCate::activity,       todoCate::reward,    todoCate::lottery,
                                            todoCate::build,          todoCate::tech,      todoCate::barrack,
                                            todoCate::defence,        todoCate::march,     todoCate::hospital,
                                            todoCate::limitChallenge, todoCate::eliminate, todoCate::exploitation};
    return order;
}

void ToDoMgr::lookUpTitles() {
    titles_.clear();
    for (const auto& c : kToDoCategories) titles_[c.id] = i18nText(c.title);
}

// Without a category this tells whether at least one status is on. With one, nullopt marks a
// number that has no status, such as joinAlliance, as distinct from a stored false.
std::optional<bool> ToDoMgr::getToDoStatus(std::optional<int64_t> category) const {
    if (!category) {
        for (const auto& [c, on] : statuses_)
            if (on) return true;
        return false;
    }
    auto it = statuses_.find(*category);
    if (it == statuses_.end()) return std::nullopt;
    return it->second;
}

void ToDoMgr::setToDoStatus(int64_t category, bool status) {
    auto it = statuses_.find(category);
    if (it != statuses_.end()) it->second = status;
}

void ToDoMgr::refreshStatus(std::optional<int64_t> category) {
    if (category) {
        // While nobody keeps the statuses the table is empty, so this finds nothing and the stored
        // status stays.
        if (auto it = refreshStatusFunList_.find(*category); it != refreshStatusFunList_.end()) it->second();
        return;
    }
    // The models are read once for the whole table, not once a category.
    const ToDoFacts facts = facts_ ? facts_() : ToDoFacts{};
    // tableFacts_ points at a local here, so it has to be put back before the return. Restoring
    // the previous pointer instead of null keeps an outer refresh on its own facts if a listener
    // starts a nested one.
    const ToDoFacts* outer = std::exchange(tableFacts_, &facts);
    for (auto& [c, refresh] : refreshStatusFunList_) refresh();
    tableFacts_ = outer;
}

const std::vector<ToDoMgr::Entry>& ToDoMgr::refreshToDoList() {
    refreshStatus();
    todoList_.clear();
    // The entries are copies, so a later setToDoStatus shows in the list only after the next call.
    // Without a keeper the stored statuses are copied unchanged.
    for (int64_t c : priority()) todoList_.push_back({c, statuses_[c]});
    return todoList_;
}

// Reads the list and not the statuses, so the result is empty until refreshToDoList has run once.
std::vector<int64_t> ToDoMgr::getCanDoList() const {
    std::vector<int64_t> out;
    for (const Entry& e : todoList_)
        if (e.status) out.push_back(e.todo);
    return out;
}

// Unlike getCanDoList this reads the stored statuses directly and needs no list.
std::optional<int64_t> ToDoMgr::getFirstTodo() const {
    for (int64_t c : priority())
        if (auto it = statuses_.find(c); it != statuses_.end() && it->second) return c;
    return std::nullopt;
}

std::optional<std::string> ToDoMgr::getToDoIcon(std::optional<int64_t> category) {
    const ToDoCategory* c = category ? toDoCategoryOf(*category) : nullptr;
    // An empty icon string counts as no icon, so joinAlliance and an unknown number give the same
    // answer.
    if (!c || !*c->icon) return std::nullopt;
    return std::string(c->icon);
}

std::optional<std::string> ToDoMgr::getToDoTitle(std::optional<int64_t> category) const {
    if (!category) return std::nullopt;
    auto it = titles_.find(*category);
    if (it == titles_.end()) return std::nullopt;
    return it->second;
}

std::string ToDoMgr::promptText(int64_t category) const {
    return i18nText("todo_pop_layer_describe", {{"title", getToDoTitle(category).value_or("")}});
}

std::optional<int64_t> ToDoMgr::firstDoableNow() const {
    // One reading serves the whole loop; nothing is stored and no event is sent. When no earlier
    // category is doable the loop ends at eliminate, whose rule is a plain true.
    const ToDoFacts facts = facts_ ? facts_() : ToDoFacts{};
    for (int64_t c : priority())
        if (toDoDoable(c, facts)) return c;
    return std::nullopt;
}

std::optional<int64_t> ToDoMgr::getRandomTodo() {
    if (!AllianceLogic::CheckCurrPlayerInAlliance()) {
        // Of the draws 1 to 10, 6 to 10 propose joining an alliance, an even chance with the
        // default draw; 5 or less goes on to the list. Members skip this draw, so a scripted draw
        // function is called once less for them.
        if (draw_(10) > 5) return todoCate::joinAlliance;
    }
    const std::vector<int64_t> can = getCanDoList();
    if (can.empty()) return std::nullopt;
    // Draws count from 1: with three entries, 1 to 3 become indexes 0 to 2. The empty check above
    // keeps the argument at 1 or more.
    return can[size_t(draw_(int64_t(can.size())) - 1)];
}

bool ToDoMgr::popTodoLayer(const std::string& customText, std::function<void()> callback, bool force) {
    ToDoHooks* h = hooks();
    // A forced call closes the open prompt before the checks below, so that prompt is gone even
    // when a running guide then makes this return false.
    if (force && promptOpen_) {
        if (h) h->closePrompt();
        promptOpen_ = false;
    }
    if (promptOpen_) return false;
    if (mgr<GuideMgr>().InGuide()) return false;
    // Drawn even when a custom text will replace the proposal. With a custom text and a callback,
    // this draw still ends up in promptCategory_, possibly as none.
    std::optional<int64_t> choice = getRandomTodo();
    if (!choice && customText.empty()) return false;
    std::string text = choice ? promptText(*choice) : std::string{};
    std::function<void()> go;
    if (!customText.empty()) {
        text = customText;
        // A custom text without an action of its own goes to the limit
        // challenge.
        if (!callback) choice = todoCate::limitChallenge;
    }
    promptCategory_ = choice;
    if (callback) {
        go = std::move(callback);
    } else {
        // choice is set here: without a custom text the early return has ruled out none, and with
        // one the missing callback has made it limitChallenge.
        const int64_t category = *choice;
        go = [category] { ToDoMgr::jumpTo(category); };
    }
    // Set before showPrompt, so a setCloseCallBack made from within that call already counts the
    // prompt as open. It is set without hooks too, and the call then still returns true.
    promptOpen_ = true;
    if (h) h->showPrompt(text, std::move(go));
    return true;
}

bool ToDoMgr::popExtraShopPrompt(int64_t buffID, bool force) {
    // Passing a callback keeps popTodoLayer from redirecting the go button to the limit challenge.
    // The hooks are looked up when the button is used, not when the prompt is built.
    return popTodoLayer(
        DescriptionLT::GetName(buffID) + "\n" + DescriptionLT::GetDes(buffID).value_or(""),
        [] {
            if (ToDoHooks* h = hooks()) h->openGoblinShop();
        },
        force);
}

void ToDoMgr::jumpTo(int64_t category) {
    if (ToDoHooks* h = hooks()) h->jumpTo(category);
}

void ToDoMgr::setCloseCallBack() {
    if (ToDoHooks* h = hooks(); h && promptOpen_) h->setCloseCallBack();
}

void ToDoMgr::Refresh() {
    // Only the flag is cleared, without closePrompt; the statuses, the list and the keepers stay
    // as they are.
    promptOpen_ = false;
    lookUpTitles();
}

namespace {
const ManagerRegistration<ToDoMgr> VARO_UNIQUE_NAME(registration){"ToDoMgr"};
}  // namespace

}  // namespace varo
