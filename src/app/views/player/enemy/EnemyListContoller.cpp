/*
 * Shows the player's enemies and keeps the rows in step with removals still awaiting an answer.
 * Opening the screen asks PlayerMgr for the list, and each list event rebuilds the rows, which
 * then fill themselves from OtherMgr. A delete tap marks its row, sends the request and reports
 * the id to the controller, which notes it in removals_. The answer brings only a code, so
 * removals_ supplies the player it belongs to; the row is then dropped, or restored and the list
 * requested again.
 */
#include "app/views/player/enemy/EnemyListContoller.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {

PlayerMgr& player() { return mgr<PlayerMgr>(); }
OtherMgr& others() { return mgr<OtherMgr>(); }
}  // namespace

// ---- one enemy ----

std::shared_ptr<EnemyListCell> EnemyListCell::create(int64_t playerID, std::function<void(int64_t)> sent) {
    return plat::makeNode<EnemyListCell>(playerID, std::move(sent));
}

void EnemyListCell::init(int64_t playerID, std::function<void(int64_t)> sent) {
    playerID_ = playerID;
    sent_ = std::move(sent);
    setName("EnemyListCell");
    setContentSize({kWidth, kHeight});
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth, kHeight - 6});
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, -1);
    // Anchored at the left middle, so texts of different lengths start at the same x.
    auto label = [this](float x, float y, float size) {
        auto l = factory::newLabel("", size, plat::Color{255, 255, 255});
        l->setAnchorPoint({0, 0.5f});
        l->setPosition(x, y);
        addChild(l);
        return l.get();
    };
    name_ = label(30, 78, 24);
    name_->setName("lab_name");
    x_ = label(30, 36, 20);
    y_ = label(130, 36, 20);
    k_ = label(230, 36, 20);
    auto button = [](const std::string& text) {
        factory::ButtonParams look;
        look.normal = look.pressed = look::kConfirmNormal;
        look.disabled = look::kConfirmDisabled;
        look.text = text;
        look.fontSize = 20;
        look.size = plat::Size(124, 56);
        auto b = factory::newButton(look);
        // The buttons stand 130 points apart: "К координатам" shrinks to its own.
        b->fitButtonLabels(kButtonTitleWidth);
        return b;
    };
    auto go = button(i18nText("world_gotoPosition"));
    go->setPosition(420, kHeight / 2);
    functionCommon::bindButton(go.get(), this, &EnemyListCell::gotoCity);
    go_ = go.get();
    addChild(go);
    auto remove = button(i18nText("mail_delete"));
    remove->setPosition(550, kHeight / 2);
    functionCommon::bindButton(remove.get(), this, &EnemyListCell::remove);
    delete_ = remove.get();
    addChild(remove);
    // A row whose data is already complete starts no timer. Otherwise it redraws every 0.1 s until
    // refresh() has both the player's record and the city; the city alone does not stop it.
    if (!refresh())
        poll_ = schedule(
            [this](double) {
                if (refresh()) poll_.cancel();
            },
            kPollSeconds);
}

bool EnemyListCell::refresh() {
    // Asked for when not cached: the map may hold the enemy's city while the
    // cache has no record of the player, whose name would then never come.
    auto record = others().GetPlayerData(playerID_);
    static_cast<plat::Label*>(name_)->setString(record ? record->playerName : std::string());
    auto city = others().getCityPoint(playerID_);
    // An unknown city leaves the value blank, so the 0 passed in its place is never shown: "X: "
    // before the city is known, "X: 12" after.
    const auto text = [&](int64_t v) { return city ? std::to_string(static_cast<long long>(v)) : std::string(); };
    static_cast<plat::Label*>(x_)->setString("X: " + text(city ? city->point.x : 0));
    static_cast<plat::Label*>(y_)->setString("Y: " + text(city ? city->point.y : 0));
    static_cast<plat::Label*>(k_)->setString("K: " + text(city ? city->point.kingdom : 0));
    // The jump is offered only within the own kingdom: for a city in kingdom 3 and a player in
    // kingdom 5 the position is shown but the button stays disabled.
    const bool reachable =
        city && city->point.x >= 0 && city->point.y >= 0 && city->point.kingdom == player().GetKingdom();
    go_->setButtonEnabled(reachable);
    return record && city;
}

void EnemyListCell::gotoCity() {
    // Looks the city up again at the tap, so the jump uses the cache's present position and not
    // the one last drawn.
    auto city = others().getCityPoint(playerID_);
    if (!city || city->point.x < 0 || city->point.y < 0) return;
    if (auto stack = gNavigationController()) stack->gotoWorldMapPos(city->point);
}

void EnemyListCell::mark() {
    removed_ = true;
    delete_->setButtonEnabled(false);
}

void EnemyListCell::remove() {
    // A marked row sends nothing more, so repeated taps make one request until keep() clears the
    // mark.
    if (removed_) return;
    mark();
    player().RequestRemoveEnemy(playerID_);
    if (sent_) sent_(playerID_);
}

void EnemyListCell::keep() {
    removed_ = false;
    delete_->setButtonEnabled(true);
}

// ---- the list ----

std::shared_ptr<EnemyListContoller> EnemyListContoller::create() { return plat::makeNode<EnemyListContoller>(); }

void EnemyListContoller::translateWidget() { setTitle(i18nText("enemy_title")); }

void EnemyListContoller::init() {
    setName("EnemyListContoller");
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    const plat::Size screen = getContentSize();
    factory::ListParams params;
    // The list is as wide as a cell, 620, with 10 points to its left, and stops 103 below the top:
    // a screen 960 high leaves 857.
    params.viewRect = plat::Rect(10, 0, 620, screen.height - kTopHeight);
    list_ = factory::newListView(params);
    addChild(list_, 1);
    // Both listeners are in place before the request below, so its answer cannot arrive unheard.
    listListener_ = mgr<PlayerMgr>().addEventListener<PlayerMgr::EnemyRefresh>([this] { onEnemyList(); });
    removeListener_ =
        mgr<PlayerMgr>().addEventListener([this](const PlayerMgr::EnemyDeleteRefresh& e) { onRemoveAnswer(e.err); });
    player().RequestGetEnemy();
}

// A rebuild makes fresh, unmarked cells. Without the marking afterwards, delete could be tapped
// again for a player whose removal is still unanswered.
void EnemyListContoller::onEnemyList() {
    rebuild();
    // Rows whose removal is still out stay marked.
    for (auto* row : rows_)
        if (removals_.isOut(row->playerID())) row->mark();
}

void EnemyListContoller::rebuild() {
    list_->removeAllItems();
    // rows_ holds plain pointers to the cells just taken out of the list, so it is emptied with
    // it.
    rows_.clear();
    // Cells hold this callback, so it refers to the controller weakly. The check keeps a player
    // from being noted twice while one removal is out.
    auto sent = plat::weakly(this, [](EnemyListContoller& self, int64_t playerID) {
        if (!self.removals_.isOut(playerID)) self.removals_.sent(playerID);
    });
    for (int64_t id : player().GetEnemyDatatList()) {
        auto cell = EnemyListCell::create(id, sent);
        rows_.push_back(cell.get());
        list_->insertCustomItem(cell);
    }
    list_->reload();
}

void EnemyListContoller::onRemoveAnswer(int64_t err) {
    // No outcome means the answer matches no noted removal, and nothing changes.
    const auto outcome = removals_.answered(err);
    if (!outcome) return;
    // Looks for a marked row of that player. There may be none, as a list event can have rebuilt
    // the rows without the player in the meantime.
    auto it = std::find_if(rows_.begin(), rows_.end(),
                           [&](EnemyListCell* row) { return row->playerID() == outcome->playerID && row->isRmove(); });
    if (!outcome->removed) {
        // The server keeps the enemy: so does the list, which is asked for
        // again to show what the server holds.
        if (it != rows_.end()) (*it)->keep();
        player().RequestGetEnemy();
        return;
    }
    if (it == rows_.end()) return;
    // The pointer is copied before erase invalidates the iterator. rows_ lets go of the cell
    // before the list does, so it never keeps a pointer to a removed cell.
    EnemyListCell* row = *it;
    rows_.erase(it);
    list_->removeItem(row);
    list_->reload();
}

void EnemyListContoller::onCleanup() {
    // Both callbacks use the bare this, so they are cancelled before the base class cleans up.
    listListener_.cancel();
    removeListener_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "EnemyListContoller", ScreenKind::Screen, [](const plat::Record&) { return EnemyListContoller::create(); }};
}  // namespace

}  // namespace varo
