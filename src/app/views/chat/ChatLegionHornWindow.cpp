/*
 * Shows one item and offers a single action on it, chosen from the player's alliance and the count
 * held. init loads the shared layout, hides the parts it has no use for, subscribes to bag changes
 * and calls refresh. refresh reads the managers and tables, stores the results in state_, count_,
 * price_ and privateID_, and redraws from them; onButton later acts on those stored values, so
 * refresh has to run before a tap can do more than close the window. The registration at the end
 * lets the screen be opened by name with a record of arguments.
 */
#include "app/views/chat/ChatLegionHornWindow.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/NamedItems.h"
#include "app/constant/objectCate.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/items/BagItemWindow.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
const plat::Color kHornOrange{243, 137, 34}, kStateRed{255, 0, 0};
constexpr float kStateWrap = 380;
}  // namespace

std::shared_ptr<ChatLegionHornWindow> ChatLegionHornWindow::create(int64_t objectID) {
    return plat::makeNode<ChatLegionHornWindow>(objectID);
}

void ChatLegionHornWindow::init(int64_t objectID) {
    setName("ChatLegionHornWindow");
    objectID_ = objectID;
    Param p;
    p.title = i18nText("bottom_pop_info_use_item");
    p.titleColor = kHornOrange;
    p.noInnerBg = true;
    initWindow(p);
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    // Without the layout nothing is bound or subscribed, and state_ keeps its initial NoAlliance,
    // for which onButton merely closes the window.
    if (!loaded) return;
    loaded->root->setPosition(loaded->root->getPositionX(), loaded->root->getPositionY() + 10);
    // The use window's layout, turned as that window turns it in Arabic: the
    // horn's picture at the right, its name, count and description from it.
    BagItemWindow::turnForReading(widgets_);
    for (const char* hidden :
         {"img_slider_track", "slider_value", "btn_add", "btn_desc", "lab_num", "panel_total_price", "img_gold"})
        if (auto* n = widgets_.get<plat::Node>(hidden)) n->setVisible(false);
    stateLine_ = plat::ui::Text::create("", "", 18);
    stateLine_->setName("lab_state");
    stateLine_->setTextColor(kStateRed);
    // Outlined, as the screens' other red warnings: red alone reads at under
    // 3:1 on the window's slate.
    stateLine_->enableOutline(plat::colors::Black, 1);
    stateLine_->setAnchorPoint({0, 0.5f});
    stateLine_->setPosition(30, 200);
    loaded->root->addChild(stateLine_);
    addToWindowCenter(loaded->root);
    functionCommon::bindButton(widgets_.get<UIButton>("btn_use"), this, &ChatLegionHornWindow::onButton);
    // The lambda holds a bare this, so the subscription must not outlive the window; its handle is
    // passed to own. Changes to other items are ignored.
    own(mgr<BagMgr>().addModuleEventListener([this](const BagMgr::GoodsChanged& e) {
        if (e.id.ObjectID == objectID_) refresh();
    }));
    refresh();
}

// Safe to repeat, as each value is read afresh. Bag changes trigger it but alliance changes do
// not, which is why onButton asks for the alliance again.
void ChatLegionHornWindow::refresh() {
    auto held = mgr<ItemMgr>().GetItem(objectID_);
    // The key of the first entry held under this item ID, or 0 when there is none; onButton passes
    // it on to UseHornGood.
    privateID_ = held && !held->items.empty() ? held->items.begin()->first : 0;
    count_ = mgr<BagMgr>().GetCountByOID(objectID_);
    // Cleared first, so the price stays 0 for another item, a shop row that is not found or a cost
    // without a GOLD entry.
    price_ = 0;
    if (objectID_ == SpecialItem::LegionHorn)
        if (auto cost = ShopLT::GetCond(kShop, kShopRow)) {
            auto gold = cost->find(objectCateID::GOLD);
            if (gold != cost->end()) price_ = gold->second;
        }
    state_ = chatrules::hornState(mgr<AllianceBaseMgr>().GetAllianceID(), count_);

    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon"))
        icon->loadTexture(DescriptionLT::GetIcon(objectID_).value_or(""));
    // The widget names mislead here: lab_desc shows the item's name, and lab_detail below shows
    // its description.
    if (auto* name = widgets_.get<plat::ui::Text>("lab_desc")) {
        name->setString(DescriptionLT::GetName(objectID_));
        name->setTextColor(kHornOrange);
        name->setFontSize(24);
    }
    if (auto* des = widgets_.get<plat::ui::Text>("lab_detail"))
        des->setString(DescriptionLT::GetDes(objectID_).value_or(""));
    if (auto* own = widgets_.get<plat::ui::Text>("lab_own")) {
        own->setVisible(count_ > 0);
        own->setString(i18nText("Horn_num", {{"num", int64_t(count_)}}));
    }
    const char* stateKey = state_ == chatrules::HornState::NoAlliance ? "Horn_No_Legion"
                           : state_ == chatrules::HornState::Use      ? "Horn_Yes"
                                                                      : "Horn_No";
    if (stateLine_) {
        // The area left by an earlier refresh is cleared before measuring, so the width is that of
        // the new string on one line. At 400 it exceeds 380 and is wrapped to that width; at 300
        // it stays as it is.
        stateLine_->setTextAreaSize({0, 0});
        stateLine_->setString(i18nText(stateKey));
        if (stateLine_->getContentSize().width > kStateWrap) stateLine_->setTextAreaSize({kStateWrap, 0});
        // Arabic text hangs from its right edge at x = 490 instead of its left edge at 30, so a
        // line wrapped to 380 spans 110 to 490.
        if (functionCommon::isArabLanguageVersion()) {
            stateLine_->setTextHorizontalAlignment(plat::TextHAlignment::Right);
            stateLine_->setAnchorPoint({1, 0.5f});
            stateLine_->setPosition(490, stateLine_->getPositionY());
        }
    }
    if (auto* button = widgets_.get<UIButton>("btn_use")) {
        button->setButtonEnabled(state_ != chatrules::HornState::NoAlliance);
        // Buy is the one state with its own label; the disabled button of NoAlliance still reads
        // as the use button.
        button->setButtonLabelString(i18nText(state_ == chatrules::HornState::Buy ? "Horn_Buy" : "appearance_btn_use"));
    }
}

void ChatLegionHornWindow::onButton() {
    if (state_ == chatrules::HornState::Use) {
        // state_ dates from the last refresh, so a player who left the alliance while the window
        // was open still arrives here as Use and gets the message instead of spending a horn.
        if (mgr<AllianceBaseMgr>().GetAllianceID() <= 0)
            Feedback::openWindow(VARO_SCREEN("WindowWithALabel"),
                                 {{"title", i18nText("tip_default_title")}, {"content", i18nText("Horn_No_Legion")}},
                                 99);
        else
            mgr<BagMgr>().UseHornGood({objectID_, privateID_}, 1);
    } else if (state_ == chatrules::HornState::Buy) {
        // When the check fails no purchase window is opened here, yet this window closes all the
        // same.
        if (functionCommon::checkDiamondIsEnough(price_))
            ScreenRegistry::global().open(VARO_SCREEN("BagItemWindow"), {{"objID", objectID_},
                                                                         {"type", kBuyKind},
                                                                         {"bagCount", count_},
                                                                         {"shopId", kShopRow},
                                                                         {"priceGet", price_}});
    }
    closeWindow();
}

namespace {
// args: {ObjectID} (the horn 100010).
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ChatLegionHornWindow", ScreenKind::Window,
    [](const plat::Record& args) {
        // A record without ObjectID falls back to the legion horn, the one item for which refresh
        // looks up a price.
        return ChatLegionHornWindow::create(plat::field<int64_t>(args, "ObjectID", SpecialItem::LegionHorn));
    },
    ScreenOptions().demo(R"({"ObjectID": 100010})").z(99)};
}  // namespace

}  // namespace varo
