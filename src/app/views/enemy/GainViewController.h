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

namespace varo {

class UIListView;
class NewStyleTable;

// The commander of the city: its name, paged through the heroes posted as
// commander; `callback` runs after each page change.
class GainCell : public plat::Node {
public:
    static std::shared_ptr<GainCell> create(std::vector<ObjectIdPair> heroes, std::function<void()> callback);
    size_t page() const { return page_; }
    void turn(int by);

private:
    GainCell() = default;
    void init(std::vector<ObjectIdPair> heroes, std::function<void()> callback);
    void draw();

    std::vector<ObjectIdPair> heroes_;
    size_t page_ = 0;
    std::function<void()> callback_;
    plat::Node* name_ = nullptr;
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
    GainViewController() = default;
    void init();

    std::vector<ObjectIdPair> commanders_;
    std::shared_ptr<UIListView> list_;
    NewStyleTable* table_ = nullptr;
    GainCell* commander_ = nullptr;
};

}  // namespace varo
