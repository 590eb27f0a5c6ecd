/*
 * Offers one castle-level gift at a time and follows the shop's answers. The registered factory
 * asks ShopMgr which gift is due and passes it to create, which stores it before init builds the
 * frame. The button sends a buy request and changes nothing on show itself. The view moves on only
 * when a shop change for this shop arrives, and then it asks ShopMgr again and either refills the
 * list or closes. The texture sheet loaded in init is given back in onCleanup.
 */
#include "app/views/recharge/MainFortUpgrade.h"

#include <fmt/format.h>
#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Modules.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/award/RechargeCellCenterLayer.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/engine/Label.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
constexpr const char* kFortSheet = "recharge";
constexpr int64_t kShop = objectCateID::CITY_LV_REWARD_SHOP_ITEM;

// A missing count reads as 0, and whole values go through an integer so they print without
// decimals: 3.0 gives "3", 2.5 stays "2.5".
std::string countText(const std::optional<double>& value) {
    const double v = value.value_or(0);
    const auto whole = static_cast<int64_t>(v);
    return double(whole) == v ? std::to_string(whole) : fmt::format("{}", v);
}
}  // namespace

std::shared_ptr<MainFortUpgrade> MainFortUpgrade::create(const ShopCmd::ShopGoods& gift) {
    return plat::makeNode<MainFortUpgrade>(plat::beforeInit([&](MainFortUpgrade& n) { n.gift_ = gift; }));
}

void MainFortUpgrade::init() {
    mgr<ResLoadMgr>().loadUITexturePacker(kFortSheet);
    Param param;
    param.title = i18nText("upgrade");
    param.btnTitle = i18nText("get");
    param.callback = [this](plat::Node&) { btnGetClick(); };
    FrameCommonBig::init(std::move(param));
    setName("MainFortUpgrade");
    own(mgr<ShopMgr>().addModuleEventListener(
        [this](const ShopMgr::ShopChanged& e) { updateData(e.op, e.managerID); }));
    // Without a content panel name_ and list_ stay null, which initContentView allows for.
    if (auto* panel = content()) {
        const auto size = panel->getContentSize();
        auto name = factory::newLabel("", 26, plat::Color{255, 216, 0});
        name->setName("lab_gift_name");
        name->setPosition(size.width / 2, size.height - 20);
        name_ = name.get();
        panel->addChild(name, 2);
        auto list = plat::ui::ListView::create({420, 285});
        list->setName("panel_list");
        // The position is the list's lower left corner: in a panel 600 wide x is 90, leaving 90 on
        // both sides, and the top edge sits 50 below the panel's top.
        list->setPosition((size.width - 420) / 2, size.height - 50 - 285);
        list_ = list.get();
        panel->addChild(list, 1);
    }
    initContentView();
    if (auto* button = widgets().get("btn_general"))
        mgr<GuideMgr>().SetGuideWidget(WholeDefine::guideID::op_Upgrade_Castle, 4, button,
                                       [this](plat::Node&) { btnGetClick(); });
}

// Runs for the first gift and again for each later one, so the old rows and the row count are
// cleared first. A gift with no contents in the table leaves an empty list and 0 rows.
void MainFortUpgrade::initContentView() {
    if (name_) name_->setString(DescriptionLT::GetName(gift_.shopID));
    if (!list_) return;
    list_->removeAllItems();
    rows_ = 0;
    // Every entry of the contents, whatever its rate, in table order.
    for (const auto& entry : ShopLT::GetResult(kShop, gift_.shopID).value_or(ShopLT::Triplets{})) {
        list_->pushBackCustomItem(RechargeCellCenterLayer::create({entry.key, countText(entry.value)}));
        ++rows_;
    }
    list_->doLayout();
}

void MainFortUpgrade::btnGetClick() {
    WaitingView::startWaiting();
    mgr<ShopMgr>().BuyInShop(kShop, gift_.shopID, 1);
}

// Changes of other shops and other operations are ignored. The gift found may be the one already
// on show, which is then simply drawn again.
void MainFortUpgrade::updateData(const std::string& op, int64_t managerID) {
    if (op != WholeDefine::OperateType::CHANGE || managerID != kShop) return;
    if (auto next = mgr<ShopMgr>().isHaveLVGift()) {
        gift_ = *next;
        initContentView();
        return;
    }
    closeBtnClick();
}

void MainFortUpgrade::onCleanup() {
    mgr<ResLoadMgr>().unloadUITexturePacker(kFortSheet);
    FrameCommonBig::onCleanup();
}

namespace {
// args: none (the due gift) or {shopID} of the gift to show; nothing opens
// when no gift is due.
std::shared_ptr<plat::Node> makeGiftPopup(const plat::Record& args) {
    auto gift = mgr<ShopMgr>().isHaveLVGift();
    if (!gift) {
        plat::logInfo("MainFortUpgrade: no castle-level gift is due");
        return nullptr;
    }
    // The asked shopID affects only the log: asking for 7 while 5 is due still shows 5. An absent
    // or 0 value logs nothing.
    const int64_t asked = plat::field<int64_t>(args, "shopID", 0);
    if (asked && asked != gift->shopID) plat::logInfof("MainFortUpgrade: gift {} shown before {}", gift->shopID, asked);
    return MainFortUpgrade::create(*gift);
}
const ScreenRegistration VARO_UNIQUE_NAME(registration){"MainFortUpgrade", ScreenKind::Window, makeGiftPopup,
                                                        ScreenOptions().z(99).delay(3)};
}  // namespace

}  // namespace varo
