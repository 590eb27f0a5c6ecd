/*
 * Fills a small window from a voucher's id pair and count, and keeps its remaining validity up to
 * date. The registration at the end turns the opener's record into a Param through paramOf and
 * hands it to create, after which init lays out the widgets, looks the voucher up in the bag for
 * its time and starts a one-second timer if time is left. The recharge button and closeWindow both
 * end in the same closing path, and onCleanup stops the timer.
 */
#include "app/views/recharge/RechargeVoucherWindow.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/items/BagItemWindow.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/general/ItemMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

RechargeVoucherWindow::Param RechargeVoucherWindow::paramOf(const plat::Record& args) {
    Param p;
    // The id pair is nested under a key that has the same name as its first member. If args is no
    // object or lacks that key, an empty record stands in and both ids become 0.
    const plat::Record id = args.is_object() && args.contains("ObjectID") ? args["ObjectID"] : plat::Record::object();
    p.voucher = {plat::field<int64_t>(id, "ObjectID", 0), plat::field<int64_t>(id, "PrivateID", 0)};
    p.count = plat::field<int64_t>(args, "Count", 0);
    return p;
}

std::shared_ptr<RechargeVoucherWindow> RechargeVoucherWindow::create(const Param& param) {
    return plat::makeNode<RechargeVoucherWindow>(param);
}

void RechargeVoucherWindow::init(const Param& param) {
    param_ = param;
    initWindow({i18nText("bottom_pop_info_get_item"), std::string("Medium"), std::nullopt, false});
    setName("RechargeVoucherWindow");
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        loaded->root->setTouchEnabled(false);
        addToWindowCenter(loaded->root);
        const auto at = loaded->root->getPosition();
        loaded->root->setPosition(at.x, at.y + 10);
        // The use window's layout, turned as that window turns it in Arabic:
        // the voucher's picture at the right, its name and count from it.
        BagItemWindow::turnForReading(widgets_);
    }
    const int64_t kind = param_.voucher.ObjectID;
    // The pop-up has no count to choose and no price.
    for (const char* name :
         {"img_slider_track", "slider_value", "img_slider_ball", "btn_add", "lab_num", "img_gold", "btn_desc"})
        setShown(widgets_, name, false);
    widgets_.require<plat::ui::ImageView>("img_icon").loadTexture(DescriptionLT::GetIcon(kind).value_or(""));
    // A count of 0, which is also what paramOf gives when Count is missing, hides the line instead
    // of showing a zero.
    setShown(widgets_, "lab_own", param_.count > 0);
    if (param_.count > 0) setText(widgets_, "lab_own", i18nText("Investment_num", {{"num", param_.count}}));
    setText(widgets_, "lab_desc", DescriptionLT::GetName(kind));
    setText(widgets_, "lab_detail", DescriptionLT::GetDes(kind).value_or(""));
    if (auto* use = widgets_.get<UIButton>("btn_use")) {
        use->setButtonLabelString(i18nText("Investment_recharge"));
        use->onButtonClicked(plat::weakly(this, [](RechargeVoucherWindow& self, ButtonEvent&) { self.goRecharge(); }));
    }
    // The pair finds the item, then PrivateID picks the instance inside it. If either lookup
    // fails, time_ stays null and the window shows no validity at all.
    if (auto held = mgr<ItemMgr>().GetItem(param_.voucher)) {
        auto it = held->items.find(param_.voucher.PrivateID);
        if (it != held->items.end()) time_ = it->second.timeInfo;
    }
    // Drawn once by hand, because the timer's first call comes a second later. A voucher without
    // time left gets no timer.
    showTimeLeft();
    if (time_ && time_->remaining > 0) timer_ = schedule([this](double) { showTimeLeft(); }, 1.0);
}

void RechargeVoucherWindow::showTimeLeft() {
    // The window only reads remaining and never counts it down itself. At 3600 both widgets show;
    // at 0 they hide and the timer ends.
    const bool left = time_ && time_->remaining > 0;
    setShown(widgets_, "lab_total_price", left);
    setShown(widgets_, "panel_total_price", left);
    if (left) {
        setText(
            widgets_, "lab_total_price",
            i18nText("TreasureBox_time", {{"time", functionCommon::getTimeStringBySeconds(double(time_->remaining))}}));
    } else {
        timer_.cancel();
    }
}

void RechargeVoucherWindow::goRecharge() {
    // A further tap after closing must not open the recharge screen a second time.
    if (isClosed()) return;
    ScreenRegistry::global().open(VARO_SCREEN("FirstPayLayer"));
    closeWindow();
}

void RechargeVoucherWindow::closeWindow() {
    // Keeps the voucher query below to one run per window, even when closing is asked for twice.
    if (isClosed()) return;
    WindowBase::closeWindow();
    // The next voucher to arrive may show its pop-up again.
    mgr<ItemCenter>().GetIsVoucher();
}

void RechargeVoucherWindow::onCleanup() {
    // The timer's callback holds a plain this, so it has to stop before the node is torn down.
    timer_.cancel();
    WindowBase::onCleanup();
}

namespace {
// args: {ObjectID: {ObjectID, PrivateID}, Count}; the demo shows one of the
// demo account's vouchers (100006, instance 9, an hour of validity).
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "RechargeVoucherWindow", ScreenKind::Window,
    [](const plat::Record& args) { return RechargeVoucherWindow::create(RechargeVoucherWindow::paramOf(args)); },
    ScreenOptions().demo(R"({"ObjectID": {"ObjectID": 100006, "PrivateID": 5}, "Count": 1})").z(99)};
}  // namespace

}  // namespace varo
