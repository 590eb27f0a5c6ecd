#pragma once
// The player's bonus overview: the total bonus of every economy property,
// then the commander of the current city (the first hero posted there). The
// content is built once, when the screen has loaded.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"

namespace varo {

class UIListView;
class NewStyleTable;

// A block that pages through the heroes of the current city's posts and
// shows, for the one shown, the army bonuses in force with its share. With
// a troop kind it lists commanders, aediles and vindicators and that troop's
// bonuses; without, the commanders and the player's army bonuses.
// `callback` runs after every change of hero.
class GainCell : public plat::Node {
public:
    static constexpr const char* kHeader = "xin_zeng.json";
    static constexpr float kNameWidth = 200, kNameFont = 30, kTableBottom = 45;
    static std::shared_ptr<GainCell> create(std::function<void()> callback = {},
                                            std::optional<int64_t> troopID = std::nullopt);
    // 1-based index of the hero shown.
    size_t current() const { return current_; }
    const std::vector<ObjectIdPair>& heroes() const { return heroes_; }
    // btn_left: the next hero; btn_right: the one before (both wrap).
    void next();
    void previous();
    void initData();

    const WidgetStore& widgets() const { return widgets_; }
    NewStyleTable* table() const { return table_; }
    // The rows of the table as shown: the column titles, then one per property.
    const std::vector<std::vector<std::string>>& rows() const { return rows_; }

private:
    friend plat::NodeMaker;
    GainCell() = default;
    void init(std::function<void()> callback, std::optional<int64_t> troopID);

    std::vector<ObjectIdPair> heroes_;
    size_t current_ = 1;
    std::function<void()> callback_;
    std::optional<int64_t> troopID_;
    WidgetStore widgets_{"GainCell"};
    plat::Node* header_ = nullptr;
    NewStyleTable* table_ = nullptr;
    std::vector<std::vector<std::string>> rows_;
};

class GainViewController : public SimpleControllerBase {
public:
    static constexpr float kTopHeight = 103;
    static constexpr float kNoCommanderSpace = 30;
    static std::shared_ptr<GainViewController> create();

    void loadView() override;
    void bindWidget() override;
    void translateWidget() override;
    void viewDidLoad() override;
    // Fills the list again.
    void reload();

    UIListView* list() const { return list_.get(); }
    NewStyleTable* table() const { return table_; }
    GainCell* commanderCell() const { return commander_; }

private:
    friend plat::NodeMaker;
    GainViewController() = default;
    void init();

    std::vector<ObjectIdPair> commanders_;
    std::shared_ptr<UIListView> list_;
    NewStyleTable* table_ = nullptr;
    GainCell* commander_ = nullptr;
};

}  // namespace varo
