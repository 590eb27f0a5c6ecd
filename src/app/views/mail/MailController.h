#pragma once
// The mailbox: three tabs (messages, reports, notices) with their unread
// badges, each listing its mails newest first in growing steps (seven rows,
// then two at each scroll to the bottom end, then one blank spacer), the
// selection bar of ticked mails and, on the notice tab, the collect-all
// bar. A tap on a row opens the screen of its kind by registered name.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/mail/MailLogic.h"
#include "app/views/mail/MailCells.h"
#include "app/widgets/list/UIListViewEx.h"
#include "platform/core/Subscription.h"

namespace varo {

class TabBarThreeBtnLayer;

class MailController : public SimpleControllerBase, private ListDataSource {
public:
    // Room above the tabs for their badges, below the title bar.
    static constexpr float kBadgeRoom = 16;
    static constexpr float kBarHeight = 100;

    // Without a type the tab comes from the unread counts.
    static std::shared_ptr<MailController> create(std::optional<int64_t> mailType = std::nullopt);

    void loadView() override;
    void translateWidget() override;

    // Counted from 0: the messages, reports and notices.
    void selectTab(int tab);
    void onScrolledToBottom();

    int64_t mailType() const { return mailType_; }
    size_t shownRows() const { return shown_; }
    bool spacerShown() const { return spacer_; }
    MailClearLayer* clearBar() const { return clearBar_.get(); }
    MailGetAllRewardBottomLayer* rewardBar() const { return rewardBar_.get(); }
    bool rewardBarShown() const;
    TabBarThreeBtnLayer* tabBar() const { return tabBar_; }
    UIListViewEx* list() const { return list_.get(); }
    // The loaded row showing the mail, or null.
    MailCellLayer* rowOf(int64_t mailID) const;

protected:
    void onCleanup() override;

private:
    MailController() = default;
    void rebuildRows();
    void addRows(size_t count);
    void updateBadges();
    void updateRewardBar();
    void onMailChanged(std::string_view op, std::optional<int64_t> type, const std::vector<int64_t>& ids);
    void openClearBar();
    void checkMail(int64_t mailID);
    void cancelCheckMail(int64_t mailID);
    void closeClearLayer();
    void removeClearLayer();
    template <class F>
    void forEachRow(F&& f) const;

    // ListDataSource
    int GetDataArrCount() override;
    plat::Node::Ptr GetItem(int index) override;
    std::any GetData(int index) override;

    int64_t mailType_ = 0;
    MailLogic::MailList mails_{0};
    size_t shown_ = 0;
    bool spacer_ = false;
    TabBarThreeBtnLayer* tabBar_ = nullptr;
    UIListViewEx::Ptr list_;
    std::shared_ptr<MailClearLayer> clearBar_;
    std::shared_ptr<MailGetAllRewardBottomLayer> rewardBar_;
};

}  // namespace varo
