#pragma once
// The officers' recruitment screen with its three tabs: players to invite
// (with a search by id), applicants, and invited players, each a player row
// (app/kit/players/AllianceApplicationCell.h).
#include <cstdint>
#include <memory>
#include <optional>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/players/AllianceApplicationCell.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat {
class Label;
}
namespace plat::ui {
class ImageView;
}

namespace varo {

class UIPushButton;
class UIListView;
class AllianceSearchView;
class TabBarThreeBtnLayer;

class AllianceApplicationController : public SimpleControllerBase {
public:
    static std::shared_ptr<AllianceApplicationController> create(int tag = 0);
    void translateWidget() override;
    void tabBarCallBack(int tab);
    // Fills the list of the current tab.
    void refreshList();
    void search(const std::string& text);
    void showResult(int64_t pid);
    int type() const { return type_; }
    UIListView* list() const { return list_; }
    TabBarThreeBtnLayer* tabBar() const { return tabBar_; }
    // The player rows shown (the search row not counted).
    size_t rowCount() const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceApplicationController() = default;
    void init(int tag);
    void addSearchRow(bool cancelShown);

    int type_ = 0;
    int64_t aid_ = 0;
    int64_t searched_ = 0;
    UIListView* list_ = nullptr;
    TabBarThreeBtnLayer* tabBar_ = nullptr;
    AllianceSearchView* search_ = nullptr;
    plat::Subscriptions listeners_;
    plat::Subscription delay_;
};

}  // namespace varo
