/*
 * Shows one object with a count and turns the confirmed count into a single request to a game
 * manager. init works out the range once from the parameters, the player's gold and, for the queue
 * types, the live remaining time; the slider and the plus and minus buttons then move count_
 * inside it. act ends the choice: actionOf maps type and count to an Action, perform hands it to
 * the installed performer or else to the managers, and the window closes without waiting for a
 * result. The range and action calculations are static and work without a window.
 */
#include "app/kit/items/BagItemWindow.h"

#include <algorithm>
#include <cmath>

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/Quality.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/models/ErrHandle.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/titan/TaiTanMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

using Kind = BagItemWindow::Action::Kind;
constexpr int64_t kGold = 342;
// Object numbers from here up are titans, so 23999 takes the hero path in actionOf and 24000 the
// titan path.
constexpr int64_t kFirstTitan = 24000;
constexpr int64_t kGuideStep = 7;

// Empty until setPerformer is called, and an empty performer makes perform use the managers. Being
// a function-local static, it is built at the first use, whichever caller comes first.
BagItemWindow::Performer& performer() {
    static BagItemWindow::Performer p;
    return p;
}

// The amount of the first result of an object: the seconds a speed-up takes off.
std::optional<double> firstResultAmount(int64_t objectID) {
    // A missing row, an empty result list and a first result without a value all give nothing,
    // which itemsNeeded passes on as no known need.
    auto result = ObjectLT::GetResult(objectID);
    if (!result || result->empty() || !result->front().value) return std::nullopt;
    return result->front().value;
}

// Each kind reads only the Action fields that actionOf fills for it, so a field newly used here
// must be set there as well.
void managersPerform(const BagItemWindow::Action& a) {
    ModuleMgr& m = gModuleMgr();
    switch (a.kind) {
        case Kind::BuyInShop:
            m.mgr<ShopMgr>().BuyInShop(a.managerID, a.shopID, a.count, a.use);
            return;
        case Kind::UseGood:
            m.mgr<BagMgr>().UseGood(a.good, a.count);
            return;
        case Kind::GetAndUse:
            m.mgr<ShopMgr>().GetAndUse(a.shopID, a.timeID, a.count);
            return;
        case Kind::SpeedUp:
            m.mgr<TimeQueueMgr>().SpeedUp(a.timeID, a.objectID, a.count);
            return;
        case Kind::HeroAddExp:
            // Bought experience is named by its shop row and carries no prop; owned experience is
            // named by the prop and carries no shop row. The titan branch below splits in the same
            // way.
            if (a.buying)
                m.mgr<HeroMgr>().UsePropAddHeroEXP(a.good.ObjectID, a.good.PrivateID, std::nullopt, true, a.shopID,
                                                   a.count);
            else
                m.mgr<HeroMgr>().UsePropAddHeroEXP(a.good.ObjectID, a.good.PrivateID, a.prop, false, std::nullopt,
                                                   a.count);
            return;
        case Kind::TitanAddExp:
            if (a.buying)
                m.mgr<TaiTanMgr>().AddExp(a.good, {}, TaiTanCmd::ExpPurchase{a.shopID, a.count});
            else
                m.mgr<TaiTanMgr>().AddExp(a.good, a.prop, std::nullopt, a.count);
            return;
    }
}

}  // namespace

// Reads leniently: an absent key takes its default, so a record with only an objID becomes a type
// 1 purchase. A heroId or propId that is absent or no object becomes the pair 0, 0.
BagItemWindow::Param BagItemWindow::paramOf(const plat::Record& args) {
    auto whole = [&](const char* key, int64_t fallback = 0) { return plat::field<int64_t>(args, key, fallback); };
    auto pair = [&](const char* key) {
        const plat::Record* r = args.is_object() && args.contains(key) ? &args.at(key) : nullptr;
        if (!r || !r->is_object()) return ObjectIdPair{};
        return ObjectIdPair{plat::field<int64_t>(*r, "ObjectID", 0), plat::field<int64_t>(*r, "PrivateID", 0)};
    };
    Param p;
    p.objID = whole("objID");
    p.type = whole("type", 1);
    p.bagCount = plat::field<double>(args, "bagCount", 0);
    p.managerID = whole("managerID");
    p.heroId = pair("heroId");
    p.shopId = whole("shopId");
    p.propId = pair("propId");
    p.newObjectId = whole("newObjectId");
    if (args.is_object() && args.contains("priceGet")) p.priceGet = plat::field<double>(args, "priceGet", 0);
    // timeInfo stays null unless the record holds an object for it. queueRemaining then reports
    // nothing, and actionOf uses the queue number 0.
    if (args.is_object() && args.contains("timeInfo") && args.at("timeInfo").is_object()) {
        const plat::Record& t = args.at("timeInfo");
        p.timeInfo = std::make_shared<TimeInfo>();
        p.timeInfo->timeID = plat::field<int64_t>(t, "timeID", 0);
        p.timeInfo->queueCate = plat::field<int64_t>(t, "queueCate", 0);
        p.timeInfo->remaining = plat::field<int64_t>(t, "remaining", 0);
    }
    p.notPopErr = plat::field<bool>(args, "notPopErr", false);
    return p;
}

// Rounds down and caps: at a price of 300, 1000 gold buys 3, and 50000 gold would buy 166 but
// gives 100. A missing, zero or negative price gives 0, which rangeOf treats like having too
// little gold.
int64_t BagItemWindow::affordable(const Param& param, double gold) {
    if (!param.priceGet || *param.priceGet <= 0) return 0;
    return std::min<int64_t>(kMostAffordable, static_cast<int64_t>(std::floor(gold / *param.priceGet)));
}

std::optional<int64_t> BagItemWindow::itemsNeeded(const Param& param, int64_t remaining) {
    int64_t item = param.objID;
    if (param.type == 9) {
        // Type 9 shows an item that is not owned yet, so the object whose seconds count is looked
        // up through its shop row.
        auto row = ShopLT::GetResult(objectCateID::SHOP_ITEM, param.shopId);
        if (!row || row->empty()) return std::nullopt;
        item = row->front().key;
    }
    auto seconds = firstResultAmount(item);
    if (!seconds || *seconds <= 0) return std::nullopt;
    // Rounds up so that the last item covers the rest: 3700 seconds with items of 3600 need 2. A
    // negative remaining time counts as 0 and needs 0 items.
    return static_cast<int64_t>(std::ceil(static_cast<double>(std::max<int64_t>(remaining, 0)) / *seconds));
}

// Decides in order: type 1 looks at the gold alone; for the other types the number held picks
// between buying with use and using what is there. Only a range limited by the queue's need asks
// for the queue to be watched.
BagItemWindow::Range BagItemWindow::rangeOf(const Param& param, double gold, std::optional<int64_t> needed) {
    const int64_t canBuy = affordable(param, gold);
    auto fixedAt = [](int64_t n, const char* button, bool panel) {
        // The count is at least 1 even when the range is 0. A type 1 window with notPopErr and no
        // gold thus has low and high 0 but still starts at count 1.
        return Range{false, n, n, true, std::max<int64_t>(n, 1), button, panel, false};
    };
    auto upTo = [](int64_t high, const char* button, bool panel, bool watch) {
        // A limit of 1 or less leaves nothing to slide, so the range becomes a fixed 1. A queue
        // that needs 0 items ends here too, and keeps its watch flag.
        if (high <= 1) return Range{false, 1, 1, true, 1, button, panel, watch};
        return Range{false, 1, high, false, 1, button, panel, watch};
    };
    Range refused;
    refused.refused = true;
    if (param.type == 1) {
        // notPopErr keeps the window open when the gold does not reach for one; otherwise the
        // refusal makes init show the tip and close.
        if (canBuy == 0) return param.notPopErr ? fixedAt(0, "items_lab_buy", true) : refused;
        if (canBuy == 1) return fixedAt(1, "items_lab_buy", true);
        return upTo(canBuy, "items_lab_buy", true, false);
    }
    // A fractional count is cut, so 1.9 held is treated as 1.
    const auto held = static_cast<int64_t>(std::floor(param.bagCount));
    if (held <= 0) {
        if (canBuy == 0) return refused;
        if (canBuy == 1) return fixedAt(1, "items_lab_buy_and_use1", true);
        // No more than the queue needs, and no more than the gold pays for.
        if (param.type == 9 && needed) return upTo(std::min(*needed, canBuy), "items_lab_buy_and_use1", true, true);
        return upTo(canBuy, "items_lab_buy_and_use1", true, false);
    }
    if (held == 1) return fixedAt(1, "items_lab_use", false);
    // With 5 held and 2 needed the slider runs from 1 to 2. When the need is unknown, the line
    // below offers all that is held and the queue is not watched.
    if (param.type == 10 && needed) return upTo(std::min(*needed, held), "items_lab_use", false, true);
    return upTo(held, "items_lab_use", false, false);
}

// Pure mapping: it changes no state, and fields a type does not use keep their defaults. The
// meaning of the ids shifts with the type, as in type 3, where objID is the shop row and managerID
// the shop.
BagItemWindow::Action BagItemWindow::actionOf(const Param& p, int64_t count, int64_t heldInstance) {
    using namespace objectCateID;
    Action a;
    a.count = count;
    const bool titan = p.heroId.ObjectID >= kFirstTitan;
    switch (p.type) {
        case 1:
            a.kind = Kind::BuyInShop;
            a.managerID = SHOP_ITEM;
            a.shopID = p.shopId;
            break;
        case 2:
        case 4:
            a.kind = Kind::UseGood;
            a.good = {p.objID, heldInstance};
            break;
        case 3:
            a.kind = Kind::BuyInShop;
            a.managerID = p.managerID;
            a.shopID = p.objID;
            break;
        case 5:
            a.kind = titan ? Kind::TitanAddExp : Kind::HeroAddExp;
            // For the experience kinds good is the receiver, not the goods spent; those are named
            // by shopID here and by prop in type 7.
            a.good = p.heroId;
            a.shopID = p.shopId;
            a.buying = true;
            break;
        case 6:
            a.kind = Kind::BuyInShop;
            a.managerID = SHOP_ITEM;
            a.shopID = p.shopId;
            a.use = true;
            a.centredWaiting = p.managerID == GEM_GET_MORE_SHOP_ITEM || p.managerID == MATERIAL_GET_MORE_SHOP_ITEM;
            break;
        case 7:
            a.kind = titan ? Kind::TitanAddExp : Kind::HeroAddExp;
            a.good = p.heroId;
            a.prop = p.propId;
            break;
        case 8:
            a.kind = Kind::UseGood;
            // heldInstance must belong to newObjectId here, not to the object shown; act looks it
            // up accordingly.
            a.good = {p.newObjectId, heldInstance};
            break;
        case 9:
            a.kind = Kind::GetAndUse;
            a.shopID = p.shopId;
            a.timeID = p.timeInfo ? p.timeInfo->timeID : 0;
            break;
        case 10:
            a.kind = Kind::SpeedUp;
            a.objectID = p.objID;
            a.timeID = p.timeInfo ? p.timeInfo->timeID : 0;
            break;
        default:
            plat::logErrorf("BagItemWindow: no action of type {}", p.type);
            break;
    }
    return a;
}

int64_t BagItemWindow::heldInstanceOf(int64_t objectID) {
    auto held = mgr<ItemMgr>().GetItem(objectID);
    if (!held) return 0;
    // Returns in its first pass, so the first entry is taken; the loop form also covers an empty
    // list, which falls through to 0.
    for (const auto& [instance, item] : held->items) return instance;
    return 0;
}

// Passing an empty function brings the managers back.
void BagItemWindow::setPerformer(Performer p) { performer() = std::move(p); }

void BagItemWindow::perform(const Action& action) {
    if (performer()) {
        performer()(action);
        return;
    }
    managersPerform(action);
}

std::shared_ptr<BagItemWindow> BagItemWindow::create(const Param& param) {
    return plat::makeNode<BagItemWindow>(param);
}

void BagItemWindow::turnForReading(const WidgetStore& widgets) {
    functionCommon::setAraVersionbPosition(widgets, {"img_bg", "img_icon", "btn_desc", "btn_add", "img_gold"},
                                           {"lab_desc", "lab_own", "lab_detail", "lab_total_price"});
    if (auto* slider = widgets.get<plat::ui::Slider>("slider_value")) look::fillInReadingDirection(*slider);
}

plat::ui::Slider* BagItemWindow::slider() const { return widgets_.get<plat::ui::Slider>("slider_value"); }

// Asks QueueLogic for the live value rather than trusting the remaining time in param_, which was
// set by the caller. Nothing comes back when no queue was given or it can no longer be found.
std::optional<int64_t> BagItemWindow::queueRemaining() const {
    if (!param_.timeInfo) return std::nullopt;
    auto queue = QueueLogic::GetTimeQueue(param_.timeInfo->queueCate, param_.timeInfo->timeID);
    if (!queue || !queue->timeInfo) return std::nullopt;
    return queue->timeInfo->remaining;
}

void BagItemWindow::init(const Param& param) {
    // Stored first, because queueRemaining and showCount read param_ rather than the argument.
    param_ = param;
    initWindow({i18nText("bagUse"), std::string("Medium"), std::nullopt, false});
    setName("BagItemWindow");
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) addToWindowCenter(loaded->root);
    turnForReading(widgets_);

    widgets_.require<plat::ui::ImageView>("img_bg").loadTexture(functionCommon::getQualityFrame(param.objID));
    widgets_.require<plat::ui::ImageView>("img_icon").loadTexture(DescriptionLT::GetIcon(param.objID).value_or(""));
    if (auto* name = widgets_.get<plat::ui::Text>("lab_desc")) {
        name->setTextAreaSize({kNameWidth, 0});
        name->setString(DescriptionLT::GetName(param.objID));
        // Tries the sizes from large to small and keeps the first at which the name, wrapped at
        // kNameWidth, is no higher than kNameHeight. If 24 and 22 are too high and 20 fits, 20
        // stays; if none fits, 16 is used and the name may stand higher.
        float size = 16;
        for (float tried : {24.f, 22.f, 20.f, 18.f, 16.f}) {
            name->setFontSize(tried);
            if (name->getContentSize().height <= kNameHeight) {
                size = tried;
                break;
            }
        }
        name->setFontSize(size);
    }
    widgets_.require<plat::ui::Text>("lab_detail").setString(DescriptionLT::GetDes(param.objID).value_or(""));
    widgets_.require<plat::ui::Text>("lab_own").setString(i18nText("items_lab_own", {{"num", param.bagCount}}));

    // Stays empty for the other types and when the queue cannot be read, and rangeOf then sets no
    // limit from the queue.
    std::optional<int64_t> needed;
    if (param.type == 9 || param.type == 10)
        if (auto remaining = queueRemaining()) needed = itemsNeeded(param, *remaining);
    const double gold = static_cast<double>(mgr<PlayerMgr>().GetGoodsCount(kGold));
    range_ = rangeOf(param, gold, needed);
    if (range_.refused) {
        ErrHandle::Handle(ErrDefine::Err_Shop_Cond);
        // Closes from a scheduled call rather than in the middle of init. The return below leaves
        // the buttons unwired, so a refused window cannot act.
        closeLater_ = scheduleOnce([this] { closeWindow(); }, 0);
        return;
    }
    count_ = range_.count;

    if (auto* s = slider()) {
        s->setEnabled(!range_.fixed);
        // A fixed range shows a full slider; any other starts at its low end, which matches the
        // starting count of 1.
        s->setPercent(range_.fixed ? 100 : 0);
        s->addEventListener(
            [this](plat::ui::Slider& sl, plat::ui::Slider::EventType) { setFromSlider(sl.getPercent()); });
    }
    widgets_.require("panel_total_price").setVisible(range_.pricePanel);
    if (auto* use = widgets_.get<UIButton>("btn_use")) {
        use->setButtonLabelString(i18nText(range_.button));
        use->onButtonClicked(plat::weakly(this, [](BagItemWindow& self, ButtonEvent&) { self.act(); }));
    }
    if (auto* use = widgets_.get<UIButton>("btn_use")) {
        // The item tutorial points at the action button; its tap there acts.
        auto& guide = mgr<GuideMgr>();
        // The tutorial tap and the button's own click both lead to act, whose acted_ flag lets
        // only the first through. The weak callbacks do nothing once the window is gone.
        guide.SetGuideWidget(WholeDefine::guideID::op_UserItem, kGuideStep, use,
                             plat::weakly(this, [](BagItemWindow& self, plat::Node&) { self.act(); }));
        guide.dispatchModuleEvent(GuideMgr::GuideFinished{WholeDefine::guideID::op_UserItem});
    }
    widgets_.require<UIButton>("btn_add").onButtonClicked([this](ButtonEvent&) { plus(); });
    widgets_.require<UIButton>("btn_desc").onButtonClicked([this](ButtonEvent&) { minus(); });
    showCount();
    if (range_.watchQueue) watchQueue();
}

void BagItemWindow::watchQueue() {
    queueWatch_ = schedule(
        [this](double) {
            // Polled once a second. The new time is written to the TimeInfo shared with whoever
            // passed it in, but the range is not worked out again, so the slider keeps the limit
            // it opened with.
            auto remaining = queueRemaining();
            if (remaining && *remaining > 0) {
                param_.timeInfo->remaining = *remaining;
                return;
            }
            // The queue has run out or can no longer be found, so there is nothing left to speed
            // up.
            queueWatch_.cancel();
            closeWindow();
        },
        1.0);
}

// Maps low to 0 and high to 100: in a range of 1 to 5 the count 2 is 25 percent and 3 is 50. An
// empty span returns 100 before the division by zero.
int BagItemWindow::percentOf(int64_t count) const {
    if (range_.high <= range_.low) return 100;
    return static_cast<int>(
        std::lround(100.0 * static_cast<double>(count - range_.low) / static_cast<double>(range_.high - range_.low)));
}

// The reverse of percentOf, rounded down: in a range of 1 to 5, 30 percent gives 2.2 and so 2, and
// the high end is reached only at 100. The tiny addition guards against a value a hair below a
// whole number losing one.
void BagItemWindow::setFromSlider(int percent) {
    if (range_.fixed) return;
    const double value = static_cast<double>(range_.low) +
                         static_cast<double>(range_.high - range_.low) * static_cast<double>(percent) / 100.0;
    count_ = std::clamp<int64_t>(static_cast<int64_t>(std::floor(value + 1e-9)), range_.low, range_.high);
    showCount();
}

// Reads count_ and the slider's percent, so callers set both before calling it; otherwise the ball
// would stay at the old place.
void BagItemWindow::showCount() {
    // The ball drawn over the slider follows the count (the slider's own
    // ball has no size without its art).
    if (auto* s = slider())
        widgets_.require("img_slider_ball")
            .setPosition(s->xAt(static_cast<float>(s->getPercent())), s->getContentSize().height / 2);
    widgets_.require<plat::ui::Text>("lab_num").setString(std::to_string(count_));
    if (!range_.pricePanel) return;
    if (auto* total = widgets_.get<plat::ui::Text>("lab_total_price")) {
        // The total is rounded after multiplying, not per piece: 3 at 2.5 give 7.5 and show 8. A
        // missing price shows 0.
        const double price = param_.priceGet.value_or(0) * static_cast<double>(count_);
        total->setString(std::to_string(static_cast<int64_t>(std::llround(price))));
    }
}

// Changes count_ itself and then moves the slider, because whole percents are too coarse to read a
// count back: in a range of 1 to 100 the count 50 becomes 49 percent, which setFromSlider would
// turn into 49.
void BagItemWindow::plus() {
    if (range_.fixed || range_.high < 2 || count_ >= range_.high) return;
    ++count_;
    if (auto* s = slider()) s->setPercent(percentOf(count_));
    showCount();
}

void BagItemWindow::minus() {
    // The bound can be a plain 1 because every range that is not fixed starts there.
    if (range_.fixed || count_ <= 1) return;
    --count_;
    if (auto* s = slider()) s->setPercent(percentOf(count_));
    showCount();
}

void BagItemWindow::act() {
    // A second tap before the window has gone must not buy twice.
    if (acted_ || isClosed()) return;
    acted_ = true;
    auto* use = widgets_.get<UIButton>("btn_use");
    if (use) use->setButtonEnabled(false);
    WaitingView::startWaiting(use);
    // The instance is looked up for the goods that will be spent, which in type 8 differ from the
    // object shown. Types that spend no held goods ignore it.
    const int64_t goods = param_.type == 8 ? param_.newObjectId : param_.objID;
    const Action action = actionOf(param_, count_, heldInstanceOf(goods));
    if (action.centredWaiting) WaitingView::startWaiting();
    // The action was built from param_ and count_ beforehand and is handed over before the window
    // closes.
    perform(action);
    closeWindow();
}

void BagItemWindow::onCleanup() {
    // Both scheduled callbacks hold a bare pointer to this window, so they are cancelled before
    // the base class cleans up; a later call would reach a window that is gone.
    queueWatch_.cancel();
    closeLater_.cancel();
    WindowBase::onCleanup();
}

namespace {
// args: the record of BagItemWindow::paramOf; the demo buys food packs.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "BagItemWindow", ScreenKind::Window,
    [](const plat::Record& args) { return BagItemWindow::create(BagItemWindow::paramOf(args)); },
    ScreenOptions().demo(R"({"objID": 90000, "type": 1, "bagCount": 0, "shopId": 120034, "priceGet": 100})").z(99)};
}  // namespace

}  // namespace varo
