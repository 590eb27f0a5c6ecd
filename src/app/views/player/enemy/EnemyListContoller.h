#pragma once
// The enemy list: the players the server counts as the player's enemies,
// each with its city's position, a jump to it on the world map and its
// removal from the list. A removal the server refuses keeps its row, and
// the list is asked for again.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/player/EnemyRemovals.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ScrollView;
}

namespace varo {

class UIListView;
class UIPushButton;

// One enemy: the name and the city's position from the other-players cache
// (asked for every 0.1 s until the city is known), the go button and the
// delete button.
class EnemyListCell : public plat::Node {
public:
    static constexpr float kWidth = 620;
    static constexpr float kHeight = 110;
    static constexpr double kPollSeconds = 0.1;
    static constexpr float kButtonTitleWidth = 110;
    // `sent` hears the removal once it has gone out.
    static std::shared_ptr<EnemyListCell> create(int64_t playerID, std::function<void(int64_t)> sent = {});

    int64_t playerID() const { return playerID_; }
    bool isRmove() const { return removed_; }
    // The server refused the removal: the row is an ordinary row again.
    void keep();
    // Marked as removed without sending (a removal of it is out already).
    void mark();
    UIPushButton* goButton() const { return go_; }
    UIPushButton* deleteButton() const { return delete_; }
    // Draws from the cache; true once the city is known.
    bool refresh();
    void remove();
    void gotoCity();

private:
    friend plat::NodeMaker;
    EnemyListCell() = default;
    void init(int64_t playerID, std::function<void(int64_t)> sent);

    int64_t playerID_ = 0;
    std::function<void(int64_t)> sent_;
    bool removed_ = false;
    plat::Node *name_ = nullptr, *x_ = nullptr, *y_ = nullptr, *k_ = nullptr;
    UIPushButton *go_ = nullptr, *delete_ = nullptr;
    plat::Subscription poll_;
};

class EnemyListContoller : public SimpleControllerBase {
public:
    static constexpr float kTopHeight = 103;
    static std::shared_ptr<EnemyListContoller> create();

    void translateWidget() override;
    void onEnemyList();
    // A removal was answered with the code.
    void onRemoveAnswer(int64_t err);

    const std::vector<EnemyListCell*>& rows() const { return rows_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    EnemyListContoller() = default;
    void init();
    void rebuild();

    std::shared_ptr<UIListView> list_;
    std::vector<EnemyListCell*> rows_;
    EnemyRemovals removals_;
    plat::Subscription listListener_, removeListener_;
};

}  // namespace varo
