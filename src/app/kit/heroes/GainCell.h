#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/widgets/WidgetStore.h"
#include "platform/engine/Node.h"

namespace varo {

class NewStyleTable;

// A block that pages through the heroes of the current city's posts and
// shows, for the one shown, the army bonuses in force with its share. With
// a troop kind it lists commanders, aediles and vindicators and that troop's
// bonuses; without, the commanders and the player's army bonuses.
// `callback` runs after every change of hero.
class GainCell : public plat::Node {
public:
    friend plat::NodeMaker;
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

}  // namespace varo
