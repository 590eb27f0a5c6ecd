#pragma once
// The prison's home screen: first the execution bonus while one runs, then
// one row per captured hero in the server's order, and last a row whose
// button opens the prison's level table. It rebuilds its rows on every
// prison push.
//
// args: {ObjectID, PrivateID} of the prison.
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class PrisonViewController : public SimpleControllerBase {
public:
    static constexpr const char* kScreenName = "PrisonViewController";
    static constexpr const char* kMoreLayout = "jian_yu_anniu.json";
    static constexpr float kTopHeight = 105, kBottomGap = 5, kListWidth = 640;

    static std::shared_ptr<PrisonViewController> create(int64_t oid, int64_t pid);

    void loadView() override;
    void translateWidget() override;
    void viewDidLoad() override;
    void refreshPrisonData();
    void openMoreInfo();

    plat::ui::ListView* list() const { return list_.get(); }
    // The rows' names in list order ("PrisonBuffCellLayer", "PrisonCellLayer", "more").
    std::vector<std::string> rowNames() const;

protected:
    void onCleanup() override;

private:
    PrisonViewController() = default;
    plat::Node::Ptr getMoreInfoCell();

    std::shared_ptr<plat::ui::ListView> list_;
    plat::Subscription listener_;
};

}  // namespace varo
