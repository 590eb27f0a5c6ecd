#pragma once
// The player's bonus overview: the total bonus of every economy property,
// then the commander of the current city (the first hero posted there). The
// content is built when the screen has loaded, and again when a bonus
// source's data comes in after that.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/heroes/GainCell.h"
#include "app/widgets/WidgetStore.h"

namespace varo {

class UIListView;
class NewStyleTable;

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
