#pragma once
// A search tab of the finder: the monsters (or, with the resource kind, the
// resource tiles by kind) nearest to the player's city as the map manager
// found them, one row per found tile added a tick apart, the cool-down as
// bare seconds beside the find button, the rows kept up to date from the
// map's fresh rows of those tiles.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/MapBlockRow.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class CreepsFindCell;
class UIPushButton;

class CreepsFindLayer : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "creepsAndRes_find.json";
    static constexpr float kKindBarHeight = 70;

    // `kind` finder::kMonsterType or kResourceType; `firstOpening` the tab's
    // first opening in this finder.
    static std::shared_ptr<CreepsFindLayer> create(int64_t kind, bool firstOpening, plat::Size size);

    const std::vector<CreepsFindCell*>& rows() const { return rows_; }
    bool filling() const { return fill_.active(); }
    size_t kindIndex() const { return kindIndex_; }
    const WidgetStore& widgets() const { return widgets_; }
    void btnFind();
    void selectKind(size_t index);
    void displayStep();

private:
    friend plat::NodeMaker;
    CreepsFindLayer() = default;
    void init(int64_t kind, bool firstOpening, plat::Size size);
    void buildKindBar();
    std::optional<MapPoint> searchPoint() const;
    void search();
    void take(const std::vector<BlockRow>& found);
    void fill(const std::vector<BlockRow>& entries);
    void addNextRow();
    void refreshRows();
    int64_t coolDown() const;
    void onCleanup() override;

    WidgetStore widgets_{"CreepsFindLayer"};
    int64_t kind_ = 0;
    std::array<std::vector<BlockRow>, 5> kinds_;
    size_t kindIndex_ = 0;
    std::vector<UIPushButton*> kindButtons_;
    std::vector<BlockRow> filling_;
    size_t next_ = 0;
    std::shared_ptr<plat::ui::ListView> list_;
    std::vector<CreepsFindCell*> rows_;
    plat::Subscription fill_;
    plat::Subscription display_;
    plat::Subscriptions events_;
};

}  // namespace varo
