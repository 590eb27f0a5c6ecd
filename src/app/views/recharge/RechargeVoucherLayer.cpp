/*
 * Builds a window in code that lists voucher choices for one pack and passes the chosen one on
 * with the purchase. choices_, ticks_ and times_ run in parallel, one entry per row, and fillRows
 * rebuilds the last two whenever choices_ is replaced. The choice itself lives in chosenKind_ and
 * chosenInstance_, changed only through setChoice, with 0 meaning none. Taps reach it through
 * upVoucherData, while bag changes and expired validities reach it through refreshChoices, which
 * sets the choice before it rebuilds the rows. The one-second clock runs only while some row has
 * time left.
 */
#include "app/views/recharge/RechargeVoucherLayer.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/window/WindowParts.h"
#include "app/launcher/Launcher.h"
#include "app/models/general/BagMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
constexpr float kVoucherWidth = 560, kVoucherHeight = 640, kVoucherRow = 110;

// Rounds down, so 12.9 extra diamonds read as "12" and the text never promises more than the
// value.
std::string diamondsText(double value) { return std::to_string(static_cast<int64_t>(std::floor(value))); }
}  // namespace

std::shared_ptr<RechargeVoucherLayer> RechargeVoucherLayer::create(RechargeMgr::RowPtr row,
                                                                   std::vector<VoucherChoice> choices) {
    return plat::makeNode<RechargeVoucherLayer>(std::move(row), std::move(choices));
}

void RechargeVoucherLayer::init(RechargeMgr::RowPtr row, std::vector<VoucherChoice> choices) {
    setName("RechargeVoucherLayer");
    // Both members must be set before build, which reads the pack for its labels and the choices
    // for its rows.
    row_ = std::move(row);
    choices_ = std::move(choices);
    initWindow();
    build();
}

void RechargeVoucherLayer::build() {
    setContentSize(plat::Director::shared().getWinSize());
    auto body = plat::ui::Layout::create();
    body->setName("img_bg");
    body->setContentSize({kVoucherWidth, kVoucherHeight});
    body->setTouchEnabled(true);
    auto bg = WindowParts::stretched("#common_bk_1.png", {kVoucherWidth, kVoucherHeight});
    bg->setPosition(kVoucherWidth / 2, kVoucherHeight / 2);
    body->addChild(bg, 0);
    auto title = factory::newLabel("", 30, look::kGold);
    title->setName("lab_title");
    title->setPosition(kVoucherWidth / 2, kVoucherHeight - 35);
    body->addChild(title, 2);
    auto close = UIPushButton::create("#btn_gold_close1.png");
    close->setName("btn_close");
    close->setButtonSize(60, 60);
    close->setPosition(kVoucherWidth - 30, kVoucherHeight - 30);
    close->onButtonClicked(plat::weakly(this, [](RechargeVoucherLayer& self, ButtonEvent&) { self.closeWindow(); }));
    body->addChild(close, 3);
    // The pack's diamonds with its bonus, so 1000 and 200 show as 1200. refreshChoices and the
    // screen registration pass the same sum to voucherChoices, and the three must agree or the
    // rows would not match the price shown.
    const int64_t diamonds = row_ ? row_->toAmount + row_->scalesAmount : 0;
    auto first = WindowParts::label(i18nText("Voucher_first"), 20, plat::colors::White, plat::TextHAlignment::Center,
                                    {kVoucherWidth - 60, 0});
    first->setName("lab_first");
    first->setPosition(kVoucherWidth / 2, kVoucherHeight - 85);
    body->addChild(first, 2);
    auto price = factory::newLabel(i18nText("Voucher_lab_price", {{"price", diamonds}}), 24, look::kGold);
    price->setName("lab_fnt");
    price->setPosition(kVoucherWidth / 2, 150);
    body->addChild(price, 2);
    auto extra = factory::newLabel("", 22, plat::Color{120, 230, 90});
    extra->setName("lab_fnt_0");
    extra->setPosition(kVoucherWidth / 2, 118);
    extra->setVisible(false);
    // The layer keeps a plain pointer while the body holds the label as a child; list_ below works
    // the same way. Neither may be used once its node is gone.
    extra_ = extra.get();
    body->addChild(extra, 2);
    auto buyButton =
        WindowParts::button("#btn_pay2.png", "#btn_pay2.png", "#btn_pay2.png", row_ ? row_->priceStr : std::string());
    buyButton->setName("btn_recharge");
    buyButton->setButtonSize(200, 60);
    buyButton->setPosition(kVoucherWidth / 2, 55);
    buyButton->onButtonClicked(plat::weakly(this, [](RechargeVoucherLayer& self, ButtonEvent&) { self.buy(); }));
    body->addChild(buyButton, 3);

    auto list = plat::ui::ListView::create({kVoucherWidth - 40, kVoucherHeight - 300});
    list->setName("panel_view");
    list->setPosition(20, 185);
    // Must be set before fillRows, which uses list_ without a null check.
    list_ = list.get();
    body->addChild(list, 1);
    fillRows();
    // Other goods changing in the bag leave the window alone. For a voucher the rows are collected
    // anew and the choice is dropped (false), so an instance that may just have been used up
    // cannot stay chosen.
    own(mgr<BagMgr>().addModuleEventListener([this](const BagMgr::GoodsChanged& e) {
        const auto& kinds = ObjectLT::GetAllVoucherID();
        if (std::find(kinds.begin(), kinds.end(), e.id.ObjectID) != kinds.end()) refreshChoices(false);
    }));
    // A tablet's and a short screen's window is drawn smaller.
    if (Launcher::current().model == "ipad" || plat::Director::shared().getWinSize().height < 960) body->setScale(0.8f);
    addToWindowCenter(body);
    setTitle(i18nText("Voucher"));
}

// Rebuilds every row from choices_. The pointer lists are cleared together with the items because
// they point into the removed cells, and the row index must mean the same entry in all three
// lists.
void RechargeVoucherLayer::fillRows() {
    list_->removeAllItems();
    ticks_.clear();
    times_.clear();
    for (const auto& choice : choices_) {
        auto cell = plat::ui::Layout::create();
        cell->setName("RechargeVoucherCell");
        cell->setContentSize({kVoucherWidth - 40, kVoucherRow});
        // A kind without an icon layer still gets its row, with the texts in their usual place.
        if (auto icon = itemicon::createItemLayer(choice.kind, 0).layer) {
            icon->setScale(0.7f);
            // Centred on its place: by its corner there it stood past the row's top.
            icon->setAnchorPoint({0.5f, 0.5f});
            icon->setIgnoreAnchorPointForPosition(false);
            icon->setPosition(60, kVoucherRow / 2);
            cell->addChild(icon, 1);
        }
        auto name = factory::newLabel(DescriptionLT::GetName(choice.kind), 22, plat::colors::White);
        name->setName("lab_name");
        name->setAnchorPoint({0, 0.5f});
        name->setPosition(120, kVoucherRow - 25);
        cell->addChild(name, 2);
        auto count = factory::newLabel(i18nText("Voucher_number", {{"num", choice.count}}), 18, plat::colors::White);
        count->setName("lab_number");
        count->setAnchorPoint({0, 0.5f});
        count->setPosition(120, kVoucherRow / 2);
        cell->addChild(count, 2);
        auto get =
            factory::newLabel(i18nText("Voucher_get", {{"num", diamondsText(choice.extraDiamonds)}}), 18, look::kGold);
        get->setName("lab_get");
        get->setAnchorPoint({0, 0.5f});
        get->setPosition(120, 25);
        cell->addChild(get, 2);
        // The validity, beside the check mark; none shown without time left.
        auto time = factory::newLabel("", 18, plat::colors::White);
        time->setName("lab_time");
        time->setAnchorPoint({1, 0.5f});
        time->setPosition(kVoucherWidth - 120, kVoucherRow / 2);
        time->setVisible(false);
        // Added for every row, even one without a validity, so that showTimes can use the index of
        // choices_.
        times_.push_back(time.get());
        cell->addChild(time, 2);
        auto check = plat::ui::Layout::create();
        check->setName("img_check");
        check->setContentSize({50, 50});
        check->setPosition(kVoucherWidth - 110, kVoucherRow / 2 - 25);
        check->setTouchEnabled(true);
        // A kind with no usable voucher stays listed but has no check mark to tap. Its tick is
        // still added to ticks_ below to keep the indexes aligned.
        check->setVisible(choice.count > 0);
        // Copied by value for the tap callback: choices_ is replaced on a refresh, so a reference
        // into it would dangle.
        const int64_t kind = choice.kind;
        check->addClickEventListener(
            plat::weakly(this, [kind](RechargeVoucherLayer& self, plat::ui::Widget&) { self.upVoucherData(kind); }));
        auto box = plat::ui::ImageView::create("#img_check_box.png");
        box->setContentSize({50, 50});
        box->setPosition(25, 25);
        check->addChild(box);
        auto yes = plat::ui::ImageView::create("#img_yes.png");
        yes->setName("img_yes");
        yes->setContentSize({40, 40});
        yes->setPosition(25, 25);
        // Kind and instance must both match, which is how a kept choice gets its tick back after a
        // rebuild. At first both are 0 and no row is ticked.
        yes->setVisible(choice.kind == chosenKind_ && choice.instance == chosenInstance_);
        check->addChild(yes, 1);
        ticks_.push_back(yes.get());
        cell->addChild(check, 3);
        list_->pushBackCustomItem(cell);
    }
    list_->doLayout();
    bool counting = false;
    // One row with time left is enough to need the clock. Otherwise an empty subscription takes
    // the place of the former one.
    for (const auto& choice : choices_) counting = counting || (choice.timeInfo && choice.timeInfo->remaining > 0);
    clock_ = counting ? schedule([this](double) { showTimes(); }, 1.0) : plat::Subscription();
    // Called directly so that the validities appear with the rows and not a second later.
    showTimes();
}

// Writes the time left into the labels and notices when one runs out. It only reads remaining,
// which is counted down elsewhere.
void RechargeVoucherLayer::showTimes() {
    bool ranOut = false;
    for (size_t i = 0; i < choices_.size() && i < times_.size(); ++i) {
        const auto& time = choices_[i].timeInfo;
        if (!time) continue;
        if (time->remaining > 0) {
            times_[i]->setVisible(true);
            times_[i]->setString(i18nText("TreasureBox_time",
                                          {{"time", functionCommon::getTimeStringBySeconds(double(time->remaining))}}));
        } else if (times_[i]->isVisible()) {
            ranOut = true;
        }
    }
    // An instance that ran out is no longer offered: the bag decides again
    // which instance each kind sends.
    if (ranOut) refreshChoices(true);
}

void RechargeVoucherLayer::refreshChoices(bool keepChoice) {
    choices_ = voucherChoices(row_ ? row_->toAmount + row_->scalesAmount : 0);
    // Points into the new choices_, so it is valid only until the next refresh. A choice survives
    // if the same instance is still offered with a count above 0; if the kind now sends another
    // instance, the choice is cleared.
    const VoucherChoice* kept = nullptr;
    if (keepChoice)
        for (const auto& choice : choices_)
            if (choice.kind == chosenKind_ && choice.instance == chosenInstance_ && choice.count > 0) kept = &choice;
    // The choice is settled before fillRows, which reads it to decide which tick to show. Setting
    // it again even when kept also updates the extra diamonds text.
    if (kept)
        setChoice(kept->kind, kept->instance, kept->extraDiamonds);
    else
        setChoice(0, 0, 0);
    fillRows();
}

// Keeps the stored choice and the extra diamonds line in step. For kind 0 the label is only
// hidden, its old text staying until the next choice.
void RechargeVoucherLayer::setChoice(int64_t kind, int64_t instance, double extraDiamonds) {
    chosenKind_ = kind;
    chosenInstance_ = instance;
    extra_->setVisible(kind != 0);
    if (kind != 0) extra_->setString(i18nText("Voucher_lab_number", {{"number", diamondsText(extraDiamonds)}}));
}

// Walks all rows so that at most one kind is ticked. With kind 7 ticked, a tap on kind 9 hides the
// tick of 7 and stores 9 with its instance; a second tap on 9 stores 0 and 0.
void RechargeVoucherLayer::upVoucherData(int64_t kind) {
    for (size_t i = 0; i < choices_.size() && i < ticks_.size(); ++i) {
        const auto& choice = choices_[i];
        if (choice.kind != kind) {
            ticks_[i]->setVisible(false);
            continue;
        }
        if (choice.count <= 0) continue;  // none held: it cannot be chosen
        // The tick's visibility is the toggle state, so nothing else may show or hide it without
        // also changing the stored choice.
        const bool choose = !ticks_[i]->isVisible();
        ticks_[i]->setVisible(choose);
        if (choose)
            setChoice(choice.kind, choice.instance, choice.extraDiamonds);
        else
            setChoice(0, 0, 0);
    }
}

void RechargeVoucherLayer::buy() {
    // The closed test stops a second tap from sending the purchase twice. Without a chosen voucher
    // the ids passed on are 0 and 0.
    if (!row_ || isClosed()) return;
    // The voucher answer comes back before the charge starts (the manager
    // holds the purchase until then).
    mgr<RechargeMgr>().Buy(row_, chosenKind_, chosenInstance_);
    closeWindow();
}

namespace {
// args: {id} of a listed pack (the demo's featured 123001).
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "RechargeVoucherLayer", ScreenKind::Window,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        // A missing id reads as 0. If the lookup finds no pack the result is a null node, so no
        // window is built for it.
        auto row = mgr<RechargeMgr>().GetRechargeInfo(plat::field<int64_t>(args, "id", 0));
        if (!row) {
            plat::logWarn("RechargeVoucherLayer: no such recharge pack");
            return nullptr;
        }
        return RechargeVoucherLayer::create(row, voucherChoices(row->toAmount + row->scalesAmount));
    },
    ScreenOptions().demo(R"({"id": 123001})").z(99).delay(3)};
}  // namespace

}  // namespace varo
