/*
 * Turns one requirement into a row, and a tap on its button into the screen where the missing
 * thing is got. A setter records the kind, the id where there is one, and the counts, then draws
 * icon, text, and mark or button. The tap handler later decides from those same fields, so what a
 * setter stores matters as much as what it draws. Cost and item rows subscribe to the stock and
 * redraw through refreshView or refreshPropView, and a queue row with a time record redraws on a
 * timer. Cleanup cancels these subscriptions.
 */
#include "app/kit/building/ResourceCellLayer.h"

#include "app/kit/building/BuildScreens.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/constant/NamedItems.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Equipment.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/launcher/Launcher.h"
#include "app/logic/ShopLogic.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/general/BagMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// Scales go with the icon source: the big variant serves costs and the extra build queue, the item
// scale serves item prerequisites and hero avatars, and the technology scale shrinks the condition
// icon that building rows show at full size.
constexpr double kBigIconScale = 0.5;
constexpr double kItemIconScale = 0.4;
constexpr double kTechnologyIconScale = 0.6;

DescriptionLT::IconParams bigIcon() {
    DescriptionLT::IconParams p;
    p.isBig = true;
    return p;
}
DescriptionLT::IconParams avatarIcon() {
    DescriptionLT::IconParams p;
    p.prefix = "avatar_";
    return p;
}

}  // namespace

// Membership decides two things at once: refreshView gives an unmet cost a button instead of the
// cross, and btnGetResourceCallback sends that button to the resource screen. An id added here
// changes both.
const std::vector<int64_t>& ResourceCellLayer::reS() {
    static const std::vector<int64_t> basic{341, 357, 358, 359, 360};
    return basic;
}

std::shared_ptr<ResourceCellLayer> ResourceCellLayer::create() { return plat::makeNode<ResourceCellLayer>(); }

// Leaves the row neutral: queue labels and button are hidden until a setter needs them. The click
// handler is bound here, before the kind is known, so it has to read the kind at the time of the
// tap.
void ResourceCellLayer::init() {
    setName("ResourceCellLayer");
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        loaded->root->setTouchEnabled(false);
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    }
    if (auto* image = icon()) image->setScale(1);
    for (const char* hidden : {"lab_queue_full", "lab_queue_time"}) widgets_.require(hidden).setVisible(false);
    if (auto* b = button()) {
        b->setVisible(false);
        b->onButtonClicked(
            plat::weakly(this, [](ResourceCellLayer& self, ButtonEvent&) { self.btnGetResourceCallback(); }));
    }
}

plat::ui::Text* ResourceCellLayer::nameLabel() const { return widgets_.get<plat::ui::Text>("lab_name"); }
plat::ui::ImageView* ResourceCellLayer::icon() const { return widgets_.get<plat::ui::ImageView>("img_icon"); }
UIButton* ResourceCellLayer::button() const { return widgets_.get<UIButton>("btn_getresource"); }

bool ResourceCellLayer::buttonShown() const {
    auto* b = button();
    return b && b->isVisible();
}

bool ResourceCellLayer::markShown() const {
    auto* mark = widgets_.get("img_yes");
    return mark && mark->isVisible();
}

// The visibility test matters because setMark("") hides the mark without clearing its texture; the
// image name alone could be that of an earlier state.
std::string ResourceCellLayer::markImage() const {
    auto* mark = widgets_.get<plat::ui::ImageView>("img_yes");
    return mark && mark->isVisible() ? mark->getImage() : std::string();
}

// Hidden labels are skipped, so a queue row, whose name label is hidden, gives its two queue
// lines. A build row whose queue is not full still has a first line, a single space, followed by
// the break and the time.
std::string ResourceCellLayer::text() const {
    std::string out;
    for (const char* name : {"lab_name", "lab_queue_full", "lab_queue_time"}) {
        auto* label = widgets_.get<plat::ui::Text>(name);
        if (!label || !label->isVisible()) continue;
        if (!out.empty()) out += "\n";
        out += label->getString();
    }
    return out;
}

void ResourceCellLayer::setIcon(const std::string& image, float scale) {
    if (auto* i = icon()) {
        i->loadTexture(image);
        i->setScale(scale);
    }
}

// An empty name hides the mark; any other name shows it with that image. Callers that offer a
// button pass the empty name, so that mark and button do not appear together.
void ResourceCellLayer::setMark(const std::string& image) {
    auto* mark = widgets_.get<plat::ui::ImageView>("img_yes");
    if (!mark) return;
    mark->setVisible(!image.empty());
    if (!image.empty()) mark->loadTexture(image);
}

void ResourceCellLayer::showButton(const std::string& caption) {
    if (auto* b = button()) {
        b->setVisible(true);
        b->setButtonLabelString(caption);
    }
}

// Three outcomes: met shows the tick and no button, unmet with a button shows the button and no
// mark, unmet without one shows the cross. Each path sets both widgets, because a live row can
// move either way as the stock changes.
void ResourceCellLayer::setMet(bool isMet, bool withButton) {
    met_ = isMet;
    if (auto* label = nameLabel()) look::showShortfall(*label, !isMet);
    if (isMet) {
        setMark(kYes);
        if (auto* b = button()) b->setVisible(false);
        return;
    }
    if (withButton) {
        setMark("");
        showButton("");
    } else {
        setMark(kNo);
        if (auto* b = button()) b->setVisible(false);
    }
}

// The flag is set before the work and never reset, so a later setter or a derived row calling this
// again cannot mirror parts that are already mirrored.
void ResourceCellLayer::layOutForReading() {
    if (laidOut_) return;
    laidOut_ = true;
    // As the other rows of this layout: the icon and the text start at the
    // right, the mark and the button end at the left.
    functionCommon::setAraVersionbPosition(widgets_, {"img_icon", "img_yes", "btn_getresource"},
                                           {"lab_name", "lab_queue_full", "lab_queue_time"});
}

// Without a queue type the row is a build row. Both forms use the two queue labels in place of the
// name label and count as unmet, but only the build form offers the speed-up button.
void ResourceCellLayer::setBuildQueue(const BuildQueueParams& params) {
    layOutForReading();
    queue_ = params;
    queued_ = params.timeInfo;
    setIcon(kQueueIcon, 1);
    met_ = false;
    const bool research = params.queueType && *params.queueType == WholeDefine::QueueType::TechProQue;
    auto* full = widgets_.get<plat::ui::Text>("lab_queue_full");
    auto* time = widgets_.get<plat::ui::Text>("lab_queue_time");
    if (auto* label = nameLabel()) label->setVisible(false);
    for (auto* line : {full, time})
        if (line) {
            line->setVisible(true);
            look::showShortfall(*line, true);
        }
    if (research) {
        kind_ = Kind::ResearchQueue;
        if (full) full->setString(i18nText("research_queue_full"));
        setMark(kNo);
        if (auto* b = button()) b->setVisible(false);
    } else {
        kind_ = Kind::BuildQueue;
        if (full) full->setString(params.buildQueueFull ? i18nText("build_queue_full") : std::string(" "));
        setMark("");
        // Only a push button takes the image. For another button type the cast gives null and the
        // image is skipped, while showButton below still shows it with its caption.
        if (auto* b = dynamic_cast<UIPushButton*>(button())) b->setButtonImage(UIPushButton::NORMAL, {kSpeedUpButton});
        showButton(i18nText("speed_up"));
    }
    drawQueueTime();
    // A build's own record counts down in place: the row follows it each
    // second while it lives.
    if (queued_ && queued_->timeInfo) {
        // The timer only redraws; the remaining time is read from the shared record at each tick,
        // so the row keeps no countdown of its own. The callback holds a bare this, which is why
        // onCleanup cancels the timer.
        ticking_ = schedule([this](double) { drawQueueTime(); }, 1.0);
    }
}

void ResourceCellLayer::drawQueueTime() {
    auto* time = widgets_.get<plat::ui::Text>("lab_queue_time");
    if (!time) return;
    // The time left of the build when the row knows it, else the end the
    // server named: each with its own words ("Ends at" a date).
    if (queued_ && queued_->timeInfo) {
        const std::string left = functionCommon::getTimeStringBySeconds(queued_->timeInfo->remaining);
        time->setString(i18nText("remaining_time", {{"time", functionCommon::keptLeftToRight(left)}}));
        return;
    }
    time->setString(i18nText("build_queue_endtime", {{"time", functionCommon::keptLeftToRight(queue_.endTime)}}));
}

// Offers a button for every unmet prerequisite. Kinds that have nowhere to send the player replace
// it with the cross afterwards, in setBuildCondition.
void ResourceCellLayer::setPrerequisiteLook(bool isMet) {
    met_ = isMet;
    if (auto* label = nameLabel()) look::showShortfall(*label, !isMet);
    if (isMet) {
        setMark(kYes);
        if (auto* b = button()) b->setVisible(false);
    } else {
        setMark("");
        showButton("");
    }
}

// The common look comes first and the id's range then refines it, so the order counts: a
// technology at level 3 of 5 first gets the button, then its branch swaps it for the cross.
// Reaching the level exactly counts as met.
void ResourceCellLayer::setBuildCondition(int64_t id, double current, double level) {
    layOutForReading();
    resourceid_ = id;
    preBuildID_ = id;
    preBuildLV_ = level;
    current_ = current;
    need_ = level;
    setPrerequisiteLook(current >= level);
    const auto& ranges = BuildingLogic::specialID;
    auto* label = nameLabel();
    if (ranges.BuildingID.contains(id)) {
        kind_ = Kind::BuildingPrerequisite;
        setIcon(kConditionIcon, 1);
        if (label)
            label->setString(i18nText("need_building_level", {{"name", DescriptionLT::GetName(id)}, {"level", level}}));
    } else if (ranges.PropsID.contains(id)) {
        kind_ = Kind::ItemPrerequisite;
        setIcon(DescriptionLT::GetIcon(id).value_or(""), kItemIconScale);
        refreshPropView();
        // This listens to the bag as a whole, not to one item, so the handler reads this item's
        // count again whatever changed. The kind is already set by now, as refreshPlayerBag
        // ignores other rows.
        bagListener_ = mgr<BagMgr>().addModuleEventListener<BagMgr::GoodsChanged>([this] { refreshPlayerBag(); });
    } else if (ranges.TechnologyID.contains(id)) {
        kind_ = Kind::TechnologyPrerequisite;
        setIcon(kConditionIcon, kTechnologyIconScale);
        if (label)
            label->setString(i18nText("need_building_level", {{"name", DescriptionLT::GetName(id)}, {"level", level}}));
        // Nothing here leads to a technology: the mark says it is missing.
        if (!met_) {
            setMark(kNo);
            if (auto* b = button()) b->setVisible(false);
        }
    } else {
        // An id of no known range (a hero's top level): its name and the
        // numbers, with no way to get it from here.
        kind_ = Kind::OtherPrerequisite;
        setIcon(kConditionIcon, 1);
        if (label)
            label->setString(DescriptionLT::GetName(id) + " " + functionCommon::convertkDecimalCount(current) + "/" +
                             functionCommon::convertkDecimalCount(level));
        if (!met_) {
            setMark(kNo);
            if (auto* b = button()) b->setVisible(false);
        }
    }
}

// Look and text both come from the stored counts, so they agree. With 10 needed, a held count
// going from 7 to 10 turns the button into the tick, and spending one brings the button back.
void ResourceCellLayer::refreshPropView() {
    const bool isMet = current_ >= need_;
    setPrerequisiteLook(isMet);
    if (auto* label = nameLabel())
        label->setString(i18nText("need_prop_count", {{"name", DescriptionLT::GetName(preBuildID_)},
                                                      {"count", functionCommon::convertkDecimalCount(current_)},
                                                      {"needCount", functionCommon::convertkDecimalCount(need_)}}));
}

void ResourceCellLayer::refreshPlayerBag() {
    if (kind_ != Kind::ItemPrerequisite) return;
    current_ = mgr<BagMgr>().GetCountByOID(preBuildID_);
    refreshPropView();
}

// Kind, id and counts must be stored before refreshView, which returns at once for a row that is
// not a cost or has no id. The listener is tied to this id, so changes to other goods do not
// redraw the row.
void ResourceCellLayer::setCondition(int64_t id, double current, double need) {
    layOutForReading();
    kind_ = Kind::Resource;
    resourceid_ = id;
    current_ = current;
    need_ = need;
    setIcon(DescriptionLT::GetIcon(id, bigIcon()).value_or(""), kBigIconScale);
    refreshView();
    playerListener_ =
        mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(id, 0, [this] { refreshPlayerProperty(); });
}

void ResourceCellLayer::refreshView() {
    if (kind_ != Kind::Resource || !resourceid_) return;
    const int64_t id = *resourceid_;
    const auto& basic = reS();
    // A button is offered only where the tap handler has a branch for the id: a basic resource or
    // an item. With 500 held of 2000, id 341 gets the button, while an id in neither group gets
    // the cross.
    const bool withButton =
        std::find(basic.begin(), basic.end(), id) != basic.end() || BuildingLogic::specialID.PropsID.contains(id);
    setMet(current_ >= need_, withButton);
    if (auto* label = nameLabel())
        label->setString(functionCommon::convertkDecimalCount(current_) + "/" +
                         functionCommon::convertkDecimalCount(need_));
}

void ResourceCellLayer::refreshPlayerProperty() {
    if (kind_ != Kind::Resource || !resourceid_) return;
    current_ = static_cast<double>(mgr<PlayerMgr>().GetGoodsCount(*resourceid_));
    refreshView();
}

// No id is stored, so the tap handler passes over its checks by id and reaches the buff shop by
// the kind. The row states no condition, hence the plain white text instead of the shortfall look.
void ResourceCellLayer::setExtraBuildQueue(bool isFree) {
    layOutForReading();
    kind_ = Kind::ExtraBuildQueue;
    met_ = false;
    setIcon(DescriptionLT::GetIcon(SpecialItem::extraBuildQueue).value_or(""), kBigIconScale);
    if (auto* label = nameLabel()) {
        label->setTextColor(macros::COLOR_WHITE);
        label->setString(isFree ? i18nText("mail_hero_idle")
                                : DescriptionLT::GetName(PropertyAdditionID::ExtraBuildQueue));
    }
    setMark("");
    showButton("");
}

// The limit is exclusive: a width of 100 gives 1, a width of 130 gives 52 / 130 = 0.4. A zero
// width also gives 1, so there is no division by zero.
float ResourceCellLayer::rewardIconScale(float width) { return width > 100 ? 52 / width : 1; }

void ResourceCellLayer::setReward(int64_t id, double value) {
    layOutForReading();
    kind_ = Kind::Reward;
    met_ = false;
    if (ItemLibClassify::GetCateIDOID(id) == objectCateID::HERO) {
        setIcon(DescriptionLT::GetIcon(id, avatarIcon()).value_or(""), kItemIconScale);
    } else {
        setIcon(DescriptionLT::GetIcon(id).value_or(""), 1);
        // The width belongs to the loaded image, so the scale can be worked out only after setIcon
        // has put the texture in.
        if (auto* i = icon()) i->setScale(rewardIconScale(i->getContentSize().width));
    }
    if (auto* label = nameLabel()) {
        label->setTextColor(macros::COLOR_WHITE);
        label->setString(DescriptionLT::GetName(id) + ":+" + functionCommon::convertkDecimalCount(value));
    }
    setMark("");
    if (auto* b = button()) b->setVisible(false);
}

// The order of the tests is the rule here. The gold design and the sharing item are matched by id
// before any kind is looked at, so they win in every row that stores their id; the remaining ids
// are sorted by kind and range. Rows without an id use 0, and the resourceid_ tests keep that 0
// from matching.
void ResourceCellLayer::btnGetResourceCallback() {
    auto& screens = ScreenRegistry::global();
    const int64_t id = resourceid_.value_or(0);
    // A running total recharge whose tiers give the gold designs comes
    // before the other ways to them.
    if (resourceid_ && id == WholeDefine::designDrawingID::GoldDesign) {
        if (auto act = mgr<ActivityMgr>().getRechargeAct(id)) {
            screens.open(VARO_SCREEN("RechargeActController"), plat::Record{{"actID", act->actID},
                                                                            {"titleID", act->titleID},
                                                                            {"actType", act->actType},
                                                                            {"isRechargeAct", true}});
            return;
        }
    }
    if (resourceid_ && id == kSharingItem) {
        screens.open(VARO_SCREEN("FBSharedController"), plat::Record{{"tab", kSharingRewardTab}});
        return;
    }
    if (kind_ == Kind::ExtraBuildQueue) {
        screens.open(VARO_SCREEN("BuffShopControllerNew"));
        return;
    }
    if (kind_ == Kind::BuildQueue) {
        // A build row may have been given no running build; there is then nothing to speed up and
        // the tap does nothing. With a build but no time record, the arguments carry a time id of
        // 0.
        if (!queued_) return;
        plat::Record args = QueueLogic::speedUpArgs(WholeDefine::QueueType::BuildingProQue,
                                                    queued_->timeInfo ? queued_->timeInfo->timeID : 0,
                                                    i18nText("speedup_build"), kSpeedUpItems);
        args["ObjectID"] = queued_->oid;
        args["PrivateID"] = queued_->pid;
        screens.open(VARO_SCREEN("UseItemsController"), args);
        return;
    }
    if (kind_ == Kind::BuildingPrerequisite) {
        functionCommon::buildBuildingToLevel(preBuildID_, static_cast<int64_t>(preBuildLV_));
        return;
    }
    const auto& basic = reS();
    if (resourceid_ && std::find(basic.begin(), basic.end(), id) != basic.end()) {
        screens.open(VARO_SCREEN("ResourceGetController"), plat::Record{{"resource", id}});
        return;
    }
    // A cost whose id lies in the item range is got the same way as an item prerequisite. Every
    // other row still here, such as a reward or a technology, stops at the next line.
    const bool itemCost = kind_ == Kind::Resource && BuildingLogic::specialID.PropsID.contains(id);
    if (kind_ != Kind::ItemPrerequisite && !itemCost) return;
    // The gold design skips the shop lookup. It comes this far only when no recharge event was
    // found above, and ends at the roulette, or at nothing on desktop.
    if (id != WholeDefine::designDrawingID::GoldDesign) {
        const auto shop = ShopLogic::GetManagerIDByPropID(id);
        if (!shop) {
            plat::logInfof("requirement row: no shop sells item {}", id);
            return;
        }
        screens.open(VARO_SCREEN("PropGetController"),
                     plat::Record{{"managerid", *shop}, {"title", DescriptionLT::GetName(*shop)}});
        return;
    }
    if (buildscreens::isDesktop()) return;
    // No running recharge event is known to this client: the roulette.
    screens.open(VARO_SCREEN("RouletteController"));
}

// The listeners and the timer call back through a bare this, so they must end before the row does.
// A setter starts at most one of the three: costs the player listener, item prerequisites the bag
// listener, queue rows the timer.
void ResourceCellLayer::onCleanup() {
    playerListener_.cancel();
    bagListener_.cancel();
    ticking_.cancel();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
