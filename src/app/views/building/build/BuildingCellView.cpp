/*
 * Draws one line of a build list as icon, coloured text and optional button, and sends a tap to
 * the place that helps. One of the set methods fixes form_ and the values that a refresh or a tap
 * needs, and each of them goes through draw. btnGetResourceCallback later reads form_, id_ and
 * need_ back to choose the screen. Resource and item lines also subscribe to stock changes through
 * listener_, which onCleanup cancels.
 */
#include "app/views/building/build/BuildingCellView.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/building/BuildScreens.h"
#include "app/launcher/Launcher.h"
#include "app/logic/ShopLogic.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/general/BagMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr int64_t kSpeedUpItems = 2605;  // the speed-up item category
constexpr int64_t kExtraQueueItem = 42013;
constexpr int64_t kExtraQueueProperty = 466;

}  // namespace

// refreshResource searches this list to show the button and btnGetResourceCallback searches it to
// route the tap, so an id added here gets both together.
const std::vector<int64_t>& BuildingCellView::reS() {
    static const std::vector<int64_t> basic{341, 357, 358, 359, 360};
    return basic;
}

std::shared_ptr<BuildingCellView> BuildingCellView::create(bool isneedTotal) {
    return plat::makeNode<BuildingCellView>(isneedTotal);
}

void BuildingCellView::init(bool isneedTotal) {
    setName("BuildingCellView");
    isneedTotal_ = isneedTotal;
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    } else {
        setContentSize({300, 60});
    }
    // Hidden until draw decides, so a cell with no condition set offers nothing to tap.
    if (auto* b = button()) b->setVisible(false);
    functionCommon::bindButton(button(), this, &BuildingCellView::btnGetResourceCallback);
}

UIPushButton* BuildingCellView::button() const { return widgets_.get<UIPushButton>("btn_getresource"); }

std::string BuildingCellView::text() const {
    auto* t = widgets_.get<plat::ui::Text>("lab_name");
    return t ? t->getString() : std::string();
}

void BuildingCellView::setIcon(const std::string& image) {
    widgets_.require<plat::ui::ImageView>("img_icon").loadTexture(image);
}

// A short line is red whatever blueWhenMet says. The button's label is emptied on each call, so a
// caller that wants a caption has to set it after draw.
void BuildingCellView::draw(const std::string& text, bool isShort, bool blueWhenMet, bool withButton) {
    short_ = isShort;
    if (auto* t = widgets_.get<plat::ui::Text>("lab_name")) {
        t->setString(text);
        t->setTextColor(isShort ? macros::COLOR_RED : blueWhenMet ? macros::COLOR_BLUE : macros::COLOR_WHITE);
    }
    if (auto* b = button()) {
        b->setVisible(withButton);
        b->setButtonLabelString("");
    }
}

void BuildingCellView::setCondition(int64_t id, double current, double need) {
    form_ = Form::Resource;
    id_ = id;
    current_ = current;
    need_ = need;
    setIcon(DescriptionLT::GetIcon(id).value_or(""));
    refreshResource();
    // The first drawing uses the caller's count; later ones read it afresh from PlayerMgr. The
    // callback holds a bare this, so the subscription must end before the cell does.
    listener_ = mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(id, 0, [this] {
        current_ = double(mgr<PlayerMgr>().GetGoodsCount(id_));
        refreshResource();
    });
}

// Holding exactly the need counts as met: 500 of 800 is red, 800 of 800 is white. The button also
// needs a destination, so a short resource that is neither in reS nor an item id turns red without
// one.
void BuildingCellView::refreshResource() {
    const bool isShort = current_ < need_;
    const auto& basic = reS();
    const bool served =
        std::find(basic.begin(), basic.end(), id_) != basic.end() || BuildingLogic::specialID.PropsID.contains(id_);
    draw(isneedTotal_
             ? functionCommon::convertkDecimalCount(current_) + "/" + functionCommon::convertkDecimalCount(need_)
             : functionCommon::convertkDecimalCount(need_),
         isShort, false, isShort && served);
}

// The id alone decides the kind: item ids are tested first, then technology ids, and whatever is
// left is taken for a building. `level` is therefore a count for an item and a level for the
// others.
void BuildingCellView::setBuildCondition(int64_t id, double current, double level) {
    id_ = id;
    current_ = current;
    need_ = level;
    const auto& special = BuildingLogic::specialID;
    const std::string name = DescriptionLT::GetName(id);
    if (special.PropsID.contains(id)) {
        form_ = Form::Item;
        setIcon(DescriptionLT::GetIcon(id).value_or(""));
        refreshItem();
        // There is no id filter: a goods change in the bag makes the cell count its own item
        // again.
        listener_ = mgr<BagMgr>().addModuleEventListener<BagMgr::GoodsChanged>([this] {
            current_ = mgr<BagMgr>().GetCountByOID(id_);
            refreshItem();
        });
        return;
    }
    const bool isShort = current < level;
    const std::string line = i18nText("need_building_level", {{"name", name}, {"level", int64_t(level)}});
    if (special.TechnologyID.contains(id)) {
        form_ = Form::Research;
        setIcon("icon_book.png");
        draw(line, isShort, true, false);
        return;
    }
    form_ = Form::Building;
    setIcon("icon_building_condition.png");
    // With current 5 and level 7 the line is red with a button, and a tap asks for level 7 through
    // need_; from 7 on it is blue without one.
    draw(line, isShort, true, isShort);
}

void BuildingCellView::refreshItem() {
    const bool isShort = current_ < need_;
    draw(i18nText("need_prop_count", {{"name", DescriptionLT::GetName(id_)},
                                      {"count", functionCommon::convertkDecimalCount(current_)},
                                      {"needCount", functionCommon::convertkDecimalCount(need_)}}),
         isShort, true, isShort);
}

// A reward is never short, so it stays white without a button. Icons of the hero category are
// looked up with their own prefix.
void BuildingCellView::setReward(int64_t id, double value) {
    form_ = Form::Reward;
    id_ = id;
    DescriptionLT::IconParams p;
    if (ItemLibClassify::GetCateIDOID(id) == objectCateID::HERO) p.prefix = "avatar_";
    setIcon(DescriptionLT::GetIcon(id, p).value_or(""));
    draw("+" + functionCommon::convertkDecimalCount(value), false, false, false);
}

// The first end time is the one shown, and an empty list leaves it blank. Outside research, one
// end time without the extra-queue buff gives the offer; one with the buff, or two, gives the
// full-queue line with the speed-up button.
void BuildingCellView::setBuildQueue(const std::vector<std::string>& endTime, int64_t queueType) {
    const std::string first = endTime.empty() ? std::string() : endTime.front();
    const std::string ends = i18nText("build_queue_endtime", {{"time", functionCommon::keptLeftToRight(first)}});
    setIcon("icon_building_queue.png");
    if (queueType == WholeDefine::QueueType::TechProQue) {
        form_ = Form::ResearchQueue;
        draw(i18nText("research_queue_full") + ", " + ends, false, false, false);
        return;
    }
    if (endTime.size() == 1 && !mgr<BuffMgr>().getExtraBuildBuff()) {
        form_ = Form::ExtraQueue;
        setIcon(DescriptionLT::GetIcon(kExtraQueueItem).value_or(""));
        draw(DescriptionLT::GetDes(kExtraQueueProperty).value_or(DescriptionLT::GetDes(kExtraQueueItem).value_or("")),
             false, false, false);
        // draw has just painted the line white, so the green has to come after it.
        widgets_.require<plat::ui::Text>("lab_name").setTextColor(macros::COLOR_GREEN);
        // The whole line offers the extra build queue.
        setTouchEnabled(true);
        setTouchHandler(plat::weakly(this, [](BuildingCellView& s, const plat::Touch&, plat::TouchPhase phase) {
            if (phase == plat::TouchPhase::Ended) s.extraQueueTapped();
            return true;
        }));
        return;
    }
    form_ = Form::QueueFull;
    draw(i18nText("build_queue_full") + ", " + ends, true, false, true);
    if (auto* b = button()) {
        b->loadTextureNormal("#button_confirm_normal_1.png");
        b->setButtonLabelString(i18nText("speed_up"));
    }
}

void BuildingCellView::extraQueueTapped() {
    // The pop comes first, or it would take the newly opened buff screen away too.
    functionCommon::popToMain();
    ScreenRegistry::global().open(VARO_SCREEN("BuffShopControllerNew"));
}

// Works from what the last set method stored. Forms without a destination, such as rewards and
// research, fail the item test further down and do nothing, even if a reward's id is an item's.
void BuildingCellView::btnGetResourceCallback() {
    auto& screens = ScreenRegistry::global();
    if (form_ == Form::QueueFull) {
        // The build that ends first, among the city's running builds.
        const CityItem* city = BuildingLogic::city::current();
        if (!city) return;
        // The cell stores no building for a full queue, so the build is picked at tap time. The
        // strict comparison keeps the earlier entry on a tie: remaining times of 300, 120 and 120
        // give the second. With no build running, the tap does nothing.
        std::optional<BuildingLogic::city::Building> first;
        for (const auto& b : BuildingLogic::city::buildings(*city))
            if (b.busy() && (!first || b.remaining < first->remaining)) first = b;
        if (!first) return;
        plat::Record args = QueueLogic::speedUpArgs(WholeDefine::QueueType::BuildingProQue, first->timeID,
                                                    i18nText("speedup_build"), kSpeedUpItems);
        args["ObjectID"] = first->type;
        args["PrivateID"] = first->instance;
        screens.open(VARO_SCREEN("UseItemsController"), args);
        return;
    }
    if (form_ == Form::Building) {
        functionCommon::popToMain();
        functionCommon::buildBuildingToLevel(id_, int64_t(need_));
        return;
    }
    const auto& basic = reS();
    if (form_ == Form::Resource && std::find(basic.begin(), basic.end(), id_) != basic.end()) {
        screens.open(VARO_SCREEN("ResourceGetController"), {{"resource", id_}});
        return;
    }
    // Item ids can arrive through setCondition as well as setBuildCondition, so both forms lead to
    // the shop.
    const bool item =
        form_ == Form::Item || (form_ == Form::Resource && BuildingLogic::specialID.PropsID.contains(id_));
    if (!item) return;
    if (id_ != buildscreens::kGoldDesign) {
        const auto shop = ShopLogic::GetManagerIDByPropID(id_);
        if (!shop) {
            plat::logInfof("BuildingCellView: no shop sells item {}", id_);
            return;
        }
        screens.open(VARO_SCREEN("PropGetController"),
                     {{"managerid", *shop}, {"title", DescriptionLT::GetName(*shop)}});
        return;
    }
    // No sharing rewards on the desktop, nor on Android.
    if (buildscreens::isDesktop() || platformKind() == "android") return;
    screens.open(VARO_SCREEN("FBSharedController"), {{"tab", "REWARD"}});
}

// The listener goes before the base cleanup, so no stock event redraws a cell that is being taken
// down.
void BuildingCellView::onCleanup() {
    listener_.cancel();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
