/*
 * Lists the packs of the hero shop whose first result is a piece of the given hero, and opens the
 * item window for a pack when its button is tapped. loadView makes the list and fills it if the
 * shop's data is there, otherwise it asks for the data and the listeners fill the list later. Once
 * rows exist, shop, purchase and bag news only refresh their counts and buttons. The rows are
 * owned by the list, and rows_ holds bare pointers to them.
 */
#include "app/views/hero/HeroFlagMentShop.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/items/ItemsCell.h"
#include "app/models/general/BagMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr float kNumberDrop = 6;

}  // namespace

// ---- a pack ----

std::shared_ptr<HeroFlagMentShopCell> HeroFlagMentShopCell::create(const ShopCmd::ShopGoods& goods) {
    return plat::makeNode<HeroFlagMentShopCell>(goods);
}

void HeroFlagMentShopCell::init(const ShopCmd::ShopGoods& goods) {
    setName("HeroFlagMentShopCell");
    goods_ = goods;
    // The price is the value of the first condition, and 0 for a pack without conditions.
    price_ = goods.cond.empty() ? 0 : goods.cond.front().value;
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
        items::turnItemRowForReading(widgets_);
    }
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon"))
        if (auto file = DescriptionLT::GetIcon(goods.shopID)) icon->loadTexture(*file);
    setText(widgets_, "lab_desc", DescriptionLT::GetName(goods.shopID));
    setText(widgets_, "lab_detail", DescriptionLT::GetDes(goods.shopID).value_or(""));
    setText(widgets_, "lab_gold", functionCommon::plainNumberText(price_));
    if (auto* t = widgets_.optional("lab_time", "the time line belongs to the timed shops' layouts"))
        t->setVisible(false);
    if (auto* bg = widgets_.get("img_num_bg")) bg->setPosition(bg->getPositionX(), bg->getPositionY() - kNumberDrop);
    if (auto* b = widgets_.get<UIButton>("btn_buy")) {
        // The price with its gold icon is the button's caption: they move
        // onto the button, where they stay as it is drawn and pressed.
        for (const char* name : {"img_gold", "lab_gold"}) {
            plat::Node* part = widgets_.get(name);
            if (!part || !part->getParent()) continue;
            // The position is relative to the parent, which is about to change. Going through
            // world space keeps the part where the layout drew it.
            const plat::Vec2 world = part->getParent()->convertToWorldSpace(part->getPosition());
            // Holds the part across the move: its parent may own the last reference, and removal
            // would then destroy it.
            auto keep = part->shared_from_this();
            part->removeFromParent();
            part->setPosition(b->convertToNodeSpace(world));
            b->addChild(keep, 4);
        }
        functionCommon::bindButton(b, this, &HeroFlagMentShopCell::btnBuyCallback);
    }
    refreshNum();
}

// Counts the bag's stock of the first result item, 0 for a pack without results, and keeps it in
// own_ for the window opened later. The button is off while any purchase is unanswered, so one
// purchase disables the buttons of all rows at their next refresh.
void HeroFlagMentShopCell::refreshNum() {
    own_ = goods_.result.empty() ? 0 : mgr<BagMgr>().GetCountByOID(goods_.result.front().key);
    setText(widgets_, "lab_own", i18nText("items_lab_own", {{"num", functionCommon::plainNumberText(own_)}}));
    widgets_.require<UIButton>("btn_buy").setButtonEnabled(mgr<ShopMgr>().purchasesOut() == 0);
}

void HeroFlagMentShopCell::btnBuyCallback() {
    // Checked again at the tap, since the button shows only the state of the last refreshNum.
    if (mgr<ShopMgr>().purchasesOut() > 0) return;
    // No purchase is sent from here; the window gets the pack's id, its price and the count owned
    // as last refreshed.
    ScreenRegistry::global().open(VARO_SCREEN("BagItemWindow"), {{"objID", goods_.shopID},
                                                                 {"type", 1},
                                                                 {"bagCount", own_},
                                                                 {"managerID", objectCateID::HERO_SHOP},
                                                                 {"shopId", goods_.shopID},
                                                                 {"priceGet", price_}});
}

// ---- the screen ----

std::shared_ptr<HeroFlagMentShop> HeroFlagMentShop::create(int64_t heroID) {
    std::shared_ptr<HeroFlagMentShop> screen(new HeroFlagMentShop());
    screen->setName("HeroFlagMentShop");
    screen->heroID_ = heroID;
    return screen;
}

void HeroFlagMentShop::translateWidget() { setTitle(i18nText("items_proptitle")); }

void HeroFlagMentShop::loadView() {
    // The list doubles as the mark that the view is built, so a second call adds neither another
    // list nor more listeners.
    if (list_) return;
    const plat::Size win = plat::Director::shared().getWinSize();
    factory::ListParams p;
    p.viewRect = plat::Rect(0, 0, win.width, win.height - look::kTitleBarHeight);
    list_ = factory::newListView(p);
    list_->setName("list_pieces");
    // False also covers a shop that is there but has no pack for this hero, so the request goes
    // out in that case too.
    addChild(list_, 1);
    // A shop not at hand yet is asked for; its rows come with its data.
    if (!fillRows()) mgr<ShopMgr>().ReqShopInfo(objectCateID::HERO_SHOP);
    // While there are no rows, every event tries to fill the list; after that the rows are never
    // rebuilt, only refreshed. This keeps fillRows, which appends, from listing a pack twice.
    auto refresh = [this] {
        if (rows_.empty())
            fillRows();
        else
            refreshRows();
    };
    listening_ += mgr<ShopMgr>().addModuleEventListener<ShopMgr::ShopChanged>(refresh);
    listening_ += mgr<ShopMgr>().addModuleEventListener<ShopMgr::PurchaseAnswered>(refresh);
    listening_ += mgr<BagMgr>().addModuleEventListener<BagMgr::GoodsChanged>(refresh);
}

// Answers whether the list has rows now. A missing shop returns before the list is touched.
bool HeroFlagMentShop::fillRows() {
    const ShopItem::GoodsMap* shop = mgr<ShopMgr>().GetShopInfo(objectCateID::HERO_SHOP);
    if (!shop) return false;
    // Only the goods under key 0 are looked at; without that key the list stays empty.
    if (auto tab = shop->find(0); tab != shop->end())
        for (const auto& goods : tab->second) {
            // The results are tested for emptiness first, because front() needs an element. Packs
            // with another hero's piece are skipped: with heroID 10003, only packs whose first
            // result maps to 10003 get a row.
            if (goods.result.empty() || HeroLT::getHeroIDByPieceID(goods.result.front().key) != heroID_) continue;
            auto row = HeroFlagMentShopCell::create(goods);
            rows_.push_back(row.get());
            list_->insertCustomItem(row);
        }
    // Reloaded once after all insertions, not for each row.
    list_->reload();
    return !rows_.empty();
}

void HeroFlagMentShop::refreshRows() {
    for (auto* row : rows_) row->refreshNum();
}

void HeroFlagMentShop::onCleanup() {
    SimpleControllerBase::onCleanup();
    // Ends all three subscriptions together; their shared handler uses a bare this.
    listening_.clear();
}

namespace {
// args: {heroID}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "HeroFlagMentShop", ScreenKind::Screen,
    [](const plat::Record& args) { return HeroFlagMentShop::create(plat::field<int64_t>(args, "heroID", 0)); },
    ScreenOptions().demo(R"({"heroID": 10003})")};
}  // namespace

}  // namespace varo
