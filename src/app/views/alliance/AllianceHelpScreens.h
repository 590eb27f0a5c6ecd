#pragma once
// The members' help requests (help one or all) and the alliance's gifts with
// the gift level, each row read from the alliance manager and rebuilt on its
// list's answer.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/TimeInfo.h"
#include "app/command/alliance/AllianceLogicCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat {
class Label;
}
namespace plat::ui {
class ImageView;
}  // namespace plat::ui

namespace varo {

class UIListView;
class UIPushButton;
class BottomButtonTwo;
class LoadingBarBase;
class LoadingBarWithTip;

// One help request: who asks, for which queue, the helps so far and a help
// button.
class AllianceHelpCell : public plat::Node {
public:
    using HelpRow = AllianceLogicCmd::HelpRow;
    static constexpr float kWidth = 620, kHeight = 120;
    // The bar's fill: received over possible in percent, rounded up; a
    // request that can take no help shows full.
    static int helpPercent(int64_t helpTime, int64_t maxTime);

    static std::shared_ptr<AllianceHelpCell> create(const HelpRow& data);
    void btnHelpCheck();
    const HelpRow& row() const { return data_; }
    plat::Label* countLabel() const { return count_; }
    plat::Label* playerLabel() const { return player_; }
    LoadingBarBase* bar() const { return bar_; }
    plat::ui::ImageView* rankIcon() const { return icon_; }
    UIPushButton* helpButton() const { return help_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceHelpCell() = default;
    void init(const HelpRow& data);
    void initData();

    HelpRow data_;
    plat::Label *player_ = nullptr, *type_ = nullptr, *count_ = nullptr;
    plat::ui::ImageView* icon_ = nullptr;
    LoadingBarBase* bar_ = nullptr;
    UIPushButton* help_ = nullptr;
    plat::Subscription playerListener_;
};

class AllianceHelpController : public SimpleControllerBase {
public:
    static std::shared_ptr<AllianceHelpController> create();
    void translateWidget() override;
    void viewDidLoad() override;
    // The list again from the manager; help-all only with a row to help.
    void refreshList();
    void btnMoreInfoCheck();
    void btnHelpAllCheck();

    const std::vector<AllianceHelpCell*>& rows() const { return rows_; }
    UIPushButton* helpAllButton() const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceHelpController() = default;
    void init();

    std::shared_ptr<UIListView> list_;
    std::vector<AllianceHelpCell*> rows_;
    BottomButtonTwo* bottom_ = nullptr;
    bool helpAllWaiting_ = false;
    plat::Subscription listListener_;
};

// One gift: its first reward's name and icon, the time until it expires
// (redrawn each second from the manager's countdown) and the open button.
class AllianceGiftCell : public plat::Node {
public:
    static constexpr float kWidth = 620, kHeight = 120;
    // The gift as the row keeps it: the manager's countdown record is shared.
    struct GiftRow {
        int64_t index = 0;
        int64_t itemID = 0;
        std::shared_ptr<TimeInfo> timeInfo;
    };
    static std::shared_ptr<AllianceGiftCell> create(GiftRow gift);
    void timeUpdate();
    void btnOpenCheck();
    const GiftRow& gift() const { return gift_; }
    plat::Label* countdownLabel() const { return countdown_; }
    plat::Label* nameLabel() const { return name_; }
    UIPushButton* openButton() const { return open_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceGiftCell() = default;
    void init(GiftRow gift);

    GiftRow gift_;
    plat::Label *name_ = nullptr, *desc_ = nullptr, *countdown_ = nullptr;
    UIPushButton* open_ = nullptr;
    plat::Subscription timer_;
};

class AllianceGiftController : public SimpleControllerBase {
public:
    static std::shared_ptr<AllianceGiftController> create();
    void translateWidget() override;
    void viewDidLoad() override;
    // The gift level's bar from the own alliance row (kept without one).
    void refreshLevel();
    void refreshList();

    const std::vector<AllianceGiftCell*>& rows() const { return rows_; }
    LoadingBarWithTip* levelBar() const { return bar_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceGiftController() = default;
    void init();

    std::shared_ptr<UIListView> list_;
    std::vector<AllianceGiftCell*> rows_;
    LoadingBarWithTip* bar_ = nullptr;
    plat::Subscription giftListener_, allianceListener_;
};

}  // namespace varo
