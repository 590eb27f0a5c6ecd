#pragma once
// Sending red packs. The red-pack screen has two tabs: the vouchers (one
// row a voucher kind, and the records of the packs sent and grabbed) and
// the diamond form. A voucher row opens the voucher form on its own screen.
// The forms check what was typed, send the pack and, once the server made
// it, put its line into the chosen chat channel and close. Only the form
// that sent a pack hears its answer; its grant button stays off until the
// answer or a time-out. A voucher bought for a pack sends the pack on the
// credit of that purchase alone.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class EditBox;
}

namespace varo {

class TabBarTwoBtnLayer;

// One labelled input row of the form.
class DiamondPaymentCell : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    struct Param {
        std::string title, placeholder;
        float boxWidth = 240;
        bool numeric = true;
        bool ownDiamonds = false;  // shows the player's diamonds beside it
    };
    static std::shared_ptr<DiamondPaymentCell> create(const Param& param);
    plat::ui::EditBox& box() { return *box_; }
    std::string text() const;
    plat::Node* own() const { return own_; }
    // The text typed (as a keyboard puts it), then the return key.
    void type(const std::string& text, bool pressReturn = true);

private:
    DiamondPaymentCell() = default;
    void init(const Param& param);
    plat::ui::EditBox* box_ = nullptr;
    plat::Node* own_ = nullptr;
    std::string accepted_;
    bool numeric_ = true;
};

// The sending form: diamond mode (the amount typed) or voucher mode (the
// voucher's value, fixed).
class DiamondPaymentLayer : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    // The grant button comes back when no answer came in this time.
    static constexpr double kAnswerWait = 15;
    struct Param {
        bool isCash = false;
        int64_t price = 0;     // the voucher's value
        int64_t cashID = 0;    // the voucher item
        int64_t objectID = 0;  // the recharge package that gives it
    };
    static std::shared_ptr<DiamondPaymentLayer> create(const Param& param);
    WidgetStore& widgets() { return widgets_; }
    DiamondPaymentCell& amountRow() { return *rows_[0]; }
    DiamondPaymentCell& receiversRow() { return *rows_[1]; }
    DiamondPaymentCell& messageRow() { return *rows_[2]; }
    int64_t channel() const { return channel_; }
    void tapAlliance();
    void tapKingdom();
    void tapGrant();
    bool waiting() const { return waiting_; }
    bool buying() const { return buying_; }

protected:
    void onCleanup() override;

private:
    DiamondPaymentLayer() = default;
    void init();
    void choose(int64_t channel);
    void send(int64_t coupon, int64_t amount, int64_t way);
    void endWait();
    void onSent(int64_t redPackID, const std::string& content);

    Param param_;
    std::vector<DiamondPaymentCell*> rows_;
    int64_t channel_ = 0;
    std::string message_;  // kept for the send after a purchase
    bool waiting_ = false;
    bool buying_ = false;
    plat::Subscription wait_;
    plat::Subscriptions listening_;
    WidgetStore widgets_{"DiamondPaymentLayer"};
};

// One voucher kind: its value and its buy (or own) button.
class CashPaymentCell : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<CashPaymentCell> create(int64_t objectID, int64_t cashID);
    int64_t value() const { return value_; }
    UIPushButton* payButton() const { return pay_; }
    void tapPay();

protected:
    void onCleanup() override;

private:
    CashPaymentCell() = default;
    void init();
    void refreshPay();
    int64_t objectID_ = 0, cashID_ = 0, value_ = 0;
    UIPushButton* pay_ = nullptr;
    plat::Subscription bag_, prices_;
};

// The vouchers tab: the four kinds and the two record buttons.
class CashPaymentLayer : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<CashPaymentLayer> create(float height);
    const std::vector<CashPaymentCell*>& cells() const { return cells_; }
    UIPushButton* grantButton() const { return grant_; }
    UIPushButton* receiveButton() const { return receive_; }
    void tapGrant();
    void tapReceive();

private:
    CashPaymentLayer() = default;
    void init(float height);
    std::vector<CashPaymentCell*> cells_;
    UIPushButton* grant_ = nullptr;
    UIPushButton* receive_ = nullptr;
    plat::Subscriptions listening_;
};

class RedEnvelopesLayer : public SimpleControllerBase {
public:
    // The voucher kinds in their order: recharge package and voucher item.
    struct Voucher {
        int64_t objectID, cashID;
    };
    static constexpr Voucher kVouchers[] = {{123021, 9000}, {123023, 9001}, {123024, 9002}, {123022, 9003}};

    static std::shared_ptr<RedEnvelopesLayer> create();
    // 1 the vouchers, 2 the diamond form; each made on its first selection.
    void selectTab(int tab);
    CashPaymentLayer* cash() const { return cash_; }
    DiamondPaymentLayer* diamonds() const { return diamonds_; }

private:
    friend plat::NodeMaker;
    RedEnvelopesLayer() = default;
    void init();
    TabBarTwoBtnLayer* tabs_ = nullptr;
    CashPaymentLayer* cash_ = nullptr;
    DiamondPaymentLayer* diamonds_ = nullptr;
    float contentTop_ = 0;
};

// The voucher form of one kind, on its own screen.
class CashDiamondLayer : public SimpleControllerBase {
public:
    static std::shared_ptr<CashDiamondLayer> create(int64_t price, int64_t cashID, int64_t objectID);
    DiamondPaymentLayer* form() const { return form_; }

private:
    friend plat::NodeMaker;
    CashDiamondLayer() = default;
    void init(int64_t price, int64_t cashID, int64_t objectID);
    DiamondPaymentLayer* form_ = nullptr;
};

}  // namespace varo
