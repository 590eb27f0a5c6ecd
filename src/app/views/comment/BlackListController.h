#pragma once
// The comment black list: one player row per shielded player (the alliance
// screens' row of the own-blacklist kind, whose button lets the player back
// in). The screen shows the set as the comment manager last had
// it and follows its removals.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"

namespace plat {
class Label;
}

namespace varo {

class AsyncLoadListView;

class BlackListController : public SimpleControllerBase {
public:
    static constexpr float kTopHeight = 105;
    static constexpr float kBottom = 20;
    static std::shared_ptr<BlackListController> create();

    void translateWidget() override;
    // A removal was answered: the list follows the set again.
    void onRemoved(int64_t playerID);

    const std::vector<int64_t>& dataList() const { return dataList_; }
    AsyncLoadListView* list() const { return list_.get(); }
    bool emptyTextShown() const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    BlackListController() = default;
    void init();
    void readList();
    // The empty list's text shows while nobody is on the list.
    void showEmptyText();

    std::vector<int64_t> dataList_;
    std::map<int64_t, int> tbTable_;  // id -> its place in dataList_, from 1
    std::shared_ptr<AsyncLoadListView> list_;
    plat::Label* emptyText_ = nullptr;
    plat::Subscription listener_;
};

}  // namespace varo
