#pragma once
// The mailbox's row and its two bottom bars: the selection bar, which holds
// the ticked mails and deletes them or the whole tab (asking first), and
// the collect-all bar of the notice tab.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/widgets/WidgetStore.h"
#include "app/widgets/list/UIListViewEx.h"
#include "platform/ui/Layout.h"

namespace plat {
class Sprite;
}
namespace plat::ui {
class CheckBox;
}

namespace varo {

// One mailbox row: the send time, the row title (a battle report's in the
// colour of its outcome) and subtitle, the unread mark, the gift mark while
// attachments wait, and a tick box. Rows are reused for other mails; the
// last one of a list may stand as the blank spacer.
class MailCellLayer : public plat::ui::Layout, public ListRowContent {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "you_jian_huadong.json";
    static constexpr float kHeight = 152;
    static constexpr float kSpacerWidth = 620, kSpacerHeight = 100;
    static constexpr float kGiftGap = 30, kGiftY = 108, kGiftScale = 0.6f;

    // What a row shows: a mail and whether it is ticked, or the spacer.
    struct Row {
        int64_t mailID = 0;
        bool select = false;
        bool spacer = false;
    };
    using TickListener = std::function<void(int64_t mailID)>;

    static std::shared_ptr<MailCellLayer> create(TickListener check, TickListener cancel);

    // ListRowContent: the row takes a Row.
    void setData(const std::any& param, bool isOnlyData) override;
    void listenerHandler(UIListViewEx&, std::string_view tag, plat::Vec2 point) override;

    void resetData(const Row& row);
    // The unread and gift marks again.
    void refreshView();
    void refreshGiftImage();
    // Ticks or unticks without calling back.
    void setCheckBoxState(bool state);
    // A tap on the row: marks an unread mail read and opens its screen.
    void btnClickCheck();

    int64_t mailID() const { return row_.mailID; }
    bool spacer() const { return row_.spacer; }
    bool giftShown() const;
    const WidgetStore& widgets() const { return widgets_; }

private:
    MailCellLayer() = default;
    void init(TickListener check, TickListener cancel);
    void initData();
    void btnCheckClick(bool selected);

    WidgetStore widgets_{"MailCellLayer"};
    Row row_;
    TickListener check_, cancel_;
    plat::Node* content_ = nullptr;
    plat::ui::CheckBox* box_ = nullptr;
    std::weak_ptr<plat::Node> gift_;
};

// The selection bar: the ticked mails of one type, their count, and the
// buttons that delete them or every mail of the type.
class MailClearLayer : public plat::ui::Layout {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "you_jian.json";
    using CloseListener = std::function<void(const std::set<int64_t>& selection)>;

    static std::shared_ptr<MailClearLayer> create(int64_t mailType, CloseListener closeListen);

    void addSelectMail(int64_t mailID);
    // Ids not ticked are ignored; an emptied selection calls the close
    // listener.
    void removeSelectMail(const std::vector<int64_t>& mailIDList);
    size_t getSelectCount() const { return selection_.size(); }
    bool checkMailSelect(int64_t mailID) const { return selection_.count(mailID) > 0; }
    int64_t mailType() const { return mailType_; }

    void btnDeleteClick();
    // Asks first, naming the unread mails and waiting attachments it takes.
    void btnDeleteAllClick();

private:
    MailClearLayer() = default;
    void init(int64_t mailType, CloseListener closeListen);
    void showCount();

    WidgetStore widgets_{"MailClearLayer"};
    int64_t mailType_ = 0;
    CloseListener close_;
    std::set<int64_t> selection_;
};

// The collect-all bar: one button collects every waiting attachment of the
// type last set.
class MailGetAllRewardBottomLayer : public plat::ui::Layout {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "mail_receive_all_reward.json";

    static std::shared_ptr<MailGetAllRewardBottomLayer> create();
    void setMailType(int64_t mailType) { mailType_ = mailType; }
    int64_t mailType() const { return mailType_; }
    void btnReceiveCheck();

private:
    MailGetAllRewardBottomLayer() = default;
    void init();

    WidgetStore widgets_{"MailGetAllRewardBottomLayer"};
    int64_t mailType_ = 0;
};

}  // namespace varo
