/*
 * Shows the zones of one chapter as pins on a scrolling map and plays the unlocking of new zones
 * after a battle. init copies the chapter's zone ids, and a timer then adds one pin per tick
 * through fillOne and addPin; slot_ counts the places used and is shared with pins added later.
 * News of opened zones and achievements is only stored on arrival. The end of a battle starts the
 * star animation on its pin, and when that is done unlockStep uses up the stored values, either
 * adding pins or closing the screen. The bottom bar shows stars, reward boxes and vitality beside
 * this.
 */
#include "app/views/campaign/BarrierController.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/PVELT.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Sound.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/campaign/PVEMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/views/campaign/PVERewardViews.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/Director.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

using plat::ui::Text;

constexpr float kScrollInsetTop = 101;
constexpr float kBackgroundHeight = 1024;
// addPinGuides counts from this id: the zones 300000, 300001 and 300002 can carry guide steps.
constexpr int64_t kFirstZone = 300000;
constexpr int kPveOneStep = 8;
constexpr const char* kBoomSheet = "TankDeadEffect.plist";

// The first number in an icon's file name.
std::optional<int64_t> firstNumber(const std::string& name) {
    // Takes the first unbroken run of digits, so a12b7.png gives 12, and a name without digits
    // gives nullopt. The cast matters because isdigit is undefined for negative char values.
    auto it =
        std::find_if(name.begin(), name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (it == name.end()) return std::nullopt;
    int64_t n = 0;
    for (; it != name.end() && std::isdigit(static_cast<unsigned char>(*it)); ++it) n = n * 10 + (*it - '0');
    return n;
}

const BarrierItem* zoneOf(int64_t chapterID, int64_t zoneID) {
    auto& pveMgr = mgr<PVEMgr>();
    // Campaign chapters are searched first and explore chapters second, so both kinds work with
    // the same pins. The result is null when neither knows the chapter, and callers have to test
    // for it.
    const ChapterItem* c = pveMgr.getChapterInfoByChapterID(chapterID);
    if (!c) c = pveMgr.getExploreInfoByChapterID(chapterID);
    return c ? c->zone(zoneID) : nullptr;
}

}  // namespace

// ---- a zone pin ----

std::shared_ptr<BarrierCell> BarrierCell::create(int64_t chapterID, int64_t zoneID, int64_t dropItemID, bool isGray) {
    return plat::makeNode<BarrierCell>(chapterID, zoneID, dropItemID, isGray);
}

void BarrierCell::init(int64_t chapterID, int64_t zoneID, int64_t dropItemID, bool isGray) {
    zoneID_ = zoneID;
    setName("BarrierCell");
    setTag(int(zoneID));
    setTouchEnabled(true);
    auto root = pve::loadLayout(kLayout, widgets_);
    if (!root) return;
    setContentSize(root->getContentSize());
    addChild(root);
    const BarrierItem* zone = zoneOf(chapterID, zoneID);
    const bool open = zone && zone->open_;
    const int64_t starNum = zone ? zone->starNum_ : 0;
    for (int i = 1; auto* star = widgets_.optional("img_star_" + std::to_string(i),
                                                   "the run of stars ends at the first number missing");
         ++i) {
        // The numbered run ends at its first missing number.
        stars_.push_back(star);
        // Stars not yet won are parked hidden, shifted left by ACTION_OFFSET and enlarged. popStar
        // moves a star right by the same offset and scales it to 1, so the two must match for it
        // to land in place. With starNum 1 and three stars, the second and third are parked.
        if (i > starNum) {
            star->setPosition(star->getPositionX() - ACTION_OFFSET, star->getPositionY());
            star->setScale(1.5f);
            star->setVisible(false);
        }
    }
    auto& button = widgets_.require<UIPushButton>("btn_barrier");
    const std::string iconName = DescriptionLT::GetIcon(zoneID).value_or("");
    auto icon = factory::newImageView(iconName);
    icon->setPosition(button.getContentSize().width / 2, button.getContentSize().height / 2);
    button.addChild(icon, 1);
    // A zone that is open keeps its colours even if grey was asked for. The coloured icon is made
    // transparent and not removed, and the grey copy is laid over it inside the button, which
    // still receives taps; onPinTap ignores them for closed zones.
    if (isGray && !open) {
        auto sprite = plat::Sprite::create(iconName, icon->getContentSize());
        auto grey = functionCommon::createGraySprite(*sprite);
        grey->setPosition(icon->getPosition());
        button.addChild(grey, 2);
        icon->setOpacity(0);
        button.setOpacity(0);
    }
    // The icon's file name decides the scale. A name with "bing" whose first number is in the
    // Barrack list gets 0.4 and a base picture behind it, any other name with "bing" gets 0.5. The
    // remaining icons are raised by 30 and keep their scale, except for the two ids tested below.
    if (iconName.find("bing") != std::string::npos) {
        const auto number = firstNumber(iconName);
        const auto& barrack = WholeDefine::amrsList::Barrack;
        if (number && std::find(barrack.begin(), barrack.end(), *number) != barrack.end()) {
            button.setScale(0.4f);
            auto base = factory::newImageView("soldier_bottom.png");
            base->setPosition(button.getPositionX(), button.getPositionY() - 55);
            root->addChild(base, -1);
        } else {
            button.setScale(0.5f);
        }
    } else {
        button.setPosition(button.getPositionX(), button.getPositionY() + 30);
        if (iconName.find("20000") != std::string::npos || iconName.find("20001") != std::string::npos)
            button.setScale(0.6f);
    }
    auto& name = widgets_.require<Text>("lab_name");
    name.setString(DescriptionLT::GetName(zoneID));
    auto& back = widgets_.require("img_name_bg");
    // The backing is fitted to the text, so the name has to be set first; 5 is left on either side
    // of a centred name.
    back.setContentSize({name.getContentSize().width + 10, back.getContentSize().height});
    // An item id of 0 means no drop is marked on this pin. Otherwise the tile's foot is placed 5
    // above the name's upper edge: a name 30 high puts it 15 + 5 = 20 above the name's position.
    if (dropItemID != 0) {
        auto tile = itemicon::createItemLayer(dropItemID, 1, false, 0);
        if (tile.layer) {
            tile.layer->setAnchorPoint({0.5f, 0});
            tile.layer->setScale(0.6f);
            tile.layer->setPosition(name.getPositionX(), name.getPositionY() + name.getContentSize().height / 2 + 5);
            root->addChild(tile.layer, 3);
        }
    }
    functionCommon::registerButtonEvent(&button, plat::weakly(this, [](BarrierCell& self, UIButton&) {
        if (self.tap_) self.tap_(self.zoneID_);
    }));
}

void BarrierCell::setLabelAdjustSize(float slotX) {
    // Names in other columns have room and stay as init left them. The exact comparison works
    // because addPin passes the x of slotCentre on unchanged.
    if (slotX != 540) return;
    auto& name = widgets_.require<Text>("lab_name");
    auto& back = widgets_.require("img_name_bg");
    // Both sizes are taken before wrap changes the text area. The method expects the single line
    // that init made and is meant to run once per pin, since each branch moves the widgets
    // relative to where they stand.
    const float w = name.getContentSize().width, lineHeight = name.getContentSize().height;
    // A name wrapped at the right edge grows upwards from its one line's
    // foot: the stars stand under that line.
    const auto wrap = [&](plat::Size area, plat::Size backing) {
        name.setTextAreaSize(area);
        back.setContentSize(backing);
        const float up = (area.height - lineHeight) / 2;
        name.setPosition(name.getPositionX(), name.getPositionY() + up);
        back.setPosition(back.getPositionX(), back.getPositionY() + up);
    };
    if (w > 200) {
        wrap({120, 120}, {140, 120});
    } else if (w > 120) {
        wrap({120, 80}, {120, 60});
    } else if (w > 100) {
        name.setPosition(name.getPositionX() - 20, name.getPositionY());
        back.setPosition(back.getPositionX() - 20, back.getPositionY());
        return;
    } else {
        return;
    }
    name.setTextHorizontalAlignment(plat::TextHAlignment::Center);
    name.setTextVerticalAlignment(plat::TextVAlignment::Center);
}

void BarrierCell::initStarAction(int64_t n) {
    // Finds the first hidden star within n and starts the chain there; popStar goes on by itself.
    // With one star shown and n = 3, the second star starts and the third follows. If all stars up
    // to n are visible already, nothing is played and finish_ is not called.
    for (size_t i = 0; i < stars_.size(); ++i) {
        if (stars_[i]->isVisible() || int64_t(i + 1) > n) continue;
        popStar(i, n);
        return;
    }
}

void BarrierCell::popStar(size_t index, int64_t n) {
    plat::Node* star = stars_[index];
    star->setVisible(true);
    star->runAction(plat::Sequence::create({
        plat::Spawn::create(
            {plat::MoveBy::create(ACTION_TIME, {ACTION_OFFSET, 0}), plat::ScaleTo::create(ACTION_TIME, 1)}),
        plat::CallFunc::create(plat::weakly(this,
                                            [index, n](BarrierCell& self) {
                                                functionCommon::playSoundDeffect(WholeDefine::Sound::putstar);
                                                // The next star starts only after this one has
                                                // landed. From index 1 with n = 3, index 2 still
                                                // plays; after it the index is past the limit and
                                                // the finish callback runs once.
                                                const size_t next = index + 1;
                                                if (next < self.stars_.size() && int64_t(next + 1) <= n) {
                                                    self.popStar(next, n);
                                                } else if (self.finish_) {
                                                    // Called through a copy, because the callback may
                                                    // close the screen and with it release this pin and
                                                    // finish_ while the call is still running.
                                                    auto finish = self.finish_;
                                                    finish();
                                                }
                                            })),
    }));
}

// ---- the bottom bar ----

std::shared_ptr<PVEBottomLayer> PVEBottomLayer::create(int64_t chapterID) {
    return plat::makeNode<PVEBottomLayer>(chapterID);
}

void PVEBottomLayer::init(int64_t chapterID) {
    chapterID_ = chapterID;
    setName("PVEBottomLayer");
    auto root = pve::loadLayout(kLayout, widgets_);
    if (!root) return;
    setContentSize(root->getContentSize());
    addChild(root, 2);
    widgets_.require<Text>("lab_vitality_total").setString("/" + std::to_string(WholeDefine::PVE_vitality_MAX));
    auto& panel = widgets_.require("panel_vitality");
    functionCommon::registerWidgetTouchEventListener(
        &panel, plat::weakly(this, [](PVEBottomLayer& self, plat::ui::Widget& w) { self.vitality_.buy(w); }));
    refreshStars();
}

void PVEBottomLayer::refreshVitality() { vitality_.refresh(); }

void PVEBottomLayer::refreshStars() {
    widgets_.require<Text>("lab_star_value").setString(std::to_string(mgr<PVEMgr>().getStarNumByChapterId(chapterID_)));
}

void PVEBottomLayer::refreshBoxes() {
    auto& panel = widgets_.require("panel_reward");
    // The boxes are built anew each time, so a changed claim state or star total needs no update
    // of single boxes.
    panel.removeAllChildren();
    const int64_t total = mgr<PVEMgr>().getStarNumByChapterId(chapterID_);
    int k = 0;
    for (const PVEMgr::StarReward& row : mgr<PVEMgr>().getRewardByID(chapterID_)) {
        RewardCell::Param p;
        p.chapterID = chapterID_;
        p.starCount = row.StarNum;
        p.totalCount = total;
        p.isClaim = row.isClaim;
        // A reward whose table row is missing still gets its box, with an empty reward list.
        if (row.row) p.rewards = row.row->CrossReward;
        auto cell = RewardCell::create(std::move(p));
        cell->setAnchorPoint({0.5f, 0.5f});
        // Boxes stand 120 apart from x 80: 80, 200, 320 and so on.
        cell->setPosition(80 + float(k) * 120, 60);
        cell->setScale(0.9f);
        panel.addChild(cell);
        ++k;
    }
}

std::vector<RewardCell*> PVEBottomLayer::boxes() const {
    std::vector<RewardCell*> out;
    if (auto* panel = widgets_.get("panel_reward"))
        for (const auto& child : panel->getChildren())
            if (auto* cell = dynamic_cast<RewardCell*>(child.get())) out.push_back(cell);
    return out;
}

void PVEBottomLayer::onEnter() {
    VitalityBar::onEnter();
    // Cleared first, so entering a second time does not register the listener twice. The refreshes
    // after it catch up on claims and stars that changed while the bar was off the stage.
    listening_.clear();
    listening_ += mgr<PVEMgr>().addEventListener<PVEMgr::PveGetRewardSuccess>([this] { refreshBoxes(); });
    refreshBoxes();
    refreshStars();
}

void PVEBottomLayer::onExit() {
    listening_.clear();
    VitalityBar::onExit();
}

void PVEBottomLayer::onCleanup() {
    // Covers a cleanup that comes without an exit before it; the listener holds a plain this and
    // must not outlive the bar.
    listening_.clear();
    VitalityBar::onCleanup();
}

// ---- the screen ----

std::shared_ptr<BarrierController> BarrierController::create(int64_t chapterID, std::optional<DropFinding> drop) {
    return plat::makeNode<BarrierController>(chapterID, std::move(drop));
}

void BarrierController::init(int64_t chapterID, std::optional<DropFinding> drop) {
    setName(kName);
    setContentSize(plat::Director::shared().getWinSize());
    // Has to be set before chapter(), translateWidget and loadView, which all look things up by
    // it.
    chapterID_ = chapterID;
    drop_ = std::move(drop);
    // Ids are kept instead of pointers, and the zone is looked up again whenever it is needed, so
    // its current state counts. An unknown chapter leaves the list empty, and the first tick of
    // the pin timer then ends the filling.
    if (const ChapterItem* c = chapter())
        for (const BarrierItem* z : c->getZoneList()) zoneOrder_.push_back(z->zoneID_);
    else
        plat::logf(plat::LogLevel::Warn, "BarrierController: no chapter {}", chapterID);
    // These three callbacks hold a plain this and depend on listening_ being cleared in onCleanup.
    // The zones are only noted here; they appear once the stars of the battle have played.
    listening_ += mgr<PVEMgr>().addEventListener([this](const PVEMgr::UnlockNewZonePve& e) {
        pendingZones_ = e.info.zoneIDs;
        pendingCross_ = e.info.crossID;
    });
    listening_ += mgr<FightMgr>().addEventListener([this](const FightMgr::ZoneBattleFinish& e) { battleEnd(e); });
    listening_ +=
        mgr<TaskMgr>().addEventListener([this](const TaskMgr::AchievementBack& e) { pendingAchievement_ = e.id; });
    translateWidget();
    loadView();
}

const ChapterItem* BarrierController::chapter() const {
    auto& pveMgr = mgr<PVEMgr>();
    const ChapterItem* c = pveMgr.getChapterInfoByChapterID(chapterID_);
    return c ? c : pveMgr.getExploreInfoByChapterID(chapterID_);
}

void BarrierController::translateWidget() { setTitle(DescriptionLT::GetDes(chapterID_).value_or("")); }

void BarrierController::loadView() {
    // scroll_ marks the view as built, so a second call adds no second map or timer.
    if (scroll_) return;
    const plat::Size screen = getContentSize();
    factory::ScrollParams sp;
    // The view is 20 narrower than the screen and stands at x 10, which leaves a margin of 10 on
    // both sides.
    sp.viewSize = {screen.width - 20, screen.height - kScrollInsetTop};
    sp.innerSize = plat::Size{pve::kContainerWidth, pve::kContainerHeight};
    scroll_ = factory::newScrollView(sp);
    scroll_->setBounceEnabled(false);
    scroll_->setPosition(10, 0);
    addChild(scroll_, 1);
    // Two pieces of 1024 stacked on each other cover a height of 2048. They lie at -1, below the
    // arrows at 5 and the pins at 10.
    for (int i = 0; i < 2; ++i) {
        // Stretched in nine slices: the ground's small picture scaled whole
        // to the map drew its rim as broad bands across it.
        auto bg = WindowParts::stretched("img_zone_bg.png", {1000, kBackgroundHeight});
        bg->setAnchorPoint({0, 0});
        bg->setPosition(-20, float(i) * kBackgroundHeight);
        scroll_->getInnerContainer().addChild(bg, -1);
    }
    // One pin per tick spreads the cost of building them over several frames.
    pinTimer_ = schedule([this](double) { fillOne(); }, pve::kFillInterval);
    bottom_ = PVEBottomLayer::create(chapterID_);
    bottom_->setPosition(10, 0);
    addChild(bottom_, 2);
    positionContainer();
}

void BarrierController::fillOne() {
    // The loop passes over zones that get no pin, so they cost no tick. With the first and third
    // of three zones open and no drop search, the first tick adds the first zone, the second tick
    // the third, and the tick after that ends the filling.
    while (nextZone_ < zoneOrder_.size()) {
        const int64_t id = zoneOrder_[nextZone_++];
        const BarrierItem* zone = zoneOf(chapterID_, id);
        if (!zone) continue;
        // A drop search also shows closed zones, in grey, so the item's zones can be seen before
        // they are reached.
        if (!drop_ && !zone->open_) continue;
        addPin(*zone);
        return;
    }
    // Reached when the list is used up. The pointer comes last because it needs the anchors that
    // addPin records.
    pinTimer_.cancel();
    makePointer();
}

void BarrierController::addPin(const BarrierItem& zone) {
    int64_t dropItem = 0;
    bool grey = false;
    if (drop_) {
        const auto& list = drop_->zoneIdList;
        if (std::find(list.begin(), list.end(), zone.zoneID_) != list.end()) dropItem = drop_->itemID;
        grey = !zone.open_;
    }
    auto cell = BarrierCell::create(chapterID_, zone.zoneID_, dropItem, grey);
    cell->setSwallowTouches(true);
    cell->setAnchorPoint({0.5f, 0.5f});
    // slot_ is the next free place, whatever the zone's index in the chapter. Zones skipped by
    // fillOne therefore leave no gap on the map.
    const plat::Vec2 at = pve::slotCentre(slot_);
    cell->setPosition(at);
    // Comes after setPosition and relies on the label that create has already filled in.
    cell->setLabelAdjustSize(at.x);
    cell->setTapListener(plat::weakly(this, [](BarrierController& self, int64_t id) { self.onPinTap(id); }));
    scroll_->getInnerContainer().addChild(cell, 10);
    pins_[zone.zoneID_] = cell;
    addPinGuides(zone.zoneID_, *cell);
    // Kept for closed and open pins alike, so makePointer and unlockStep can place the pointer
    // without asking the pin.
    pointerAnchor_[zone.zoneID_] = {at.x, at.y + kPointerLift};
    // The first pin has no predecessor and gets no arrow. The others get one halfway from the
    // previous place: between (100, 200) and (540, 200) it stands at (320, 200).
    if (slot_ > 0) {
        const plat::Vec2 from = pve::slotCentre(slot_ - 1);
        // A trail of steps along its picture's diagonal, the rest of it clear.
        auto arrow = factory::newImageView({"img_chapter_arrow.png", false, {}, plat::Size{210, 176}});
        arrow->setScale(0.5f);
        arrow->setPosition((from.x + at.x) / 2, (from.y + at.y) / 2);
        arrow->setRotation(pve::arrowRotation(slot_));
        scroll_->getInnerContainer().addChild(arrow, 5);
        arrows_.push_back(arrow);
    }
    // Raised only at the end, since the position, the arrow's start and its rotation all use the
    // old value.
    ++slot_;
}

// The campaign guides point at the first zones' pins; a guide waiting for
// its pin moves on once it is registered.
void BarrierController::addPinGuides(int64_t zoneID, BarrierCell& cell) {
    namespace G = WholeDefine::guideID;
    auto& guide = mgr<GuideMgr>();
    std::vector<std::pair<int64_t, int>> steps;
    if (zoneID == kFirstZone) steps.push_back({G::op_PveOne, kPveOneStep});
    // The second campaign guide's steps depend on whether the third zone was
    // already open when it started.
    if (zoneID == kFirstZone + 1 && !guide.getPVETwoFlag()) steps.push_back({G::op_PveTwo, 6});
    // With the flag set, the second zone gets no step and this one takes step 6; without it, the
    // second zone has step 6 and this one step 11. Each step of the guide is thus given to a
    // single pin.
    if (zoneID == kFirstZone + 2) steps.push_back({G::op_PveTwo, guide.getPVETwoFlag() ? 6 : 11});
    // A tap that comes through the guide takes the same path as a tap on the pin, including the
    // check for a closed zone.
    auto tap = plat::weakly(this, [zoneID](BarrierController& self, plat::Node&) { self.onPinTap(zoneID); });
    for (auto [id, step] : steps) {
        guide.SetGuideWidget(id, step, &cell, tap);
        guide.dispatchModuleEvent(GuideMgr::GuideFinished{id});
    }
}

void BarrierController::makePointer() {
    const auto zone = mgr<PVEMgr>().getHighestZoneID(chapterID_);
    // The highest zone may be unknown or have no pin here. No pointer is made then, and later uses
    // find pointer_ empty. The contains test also keeps operator[] below from inserting an anchor
    // at the origin.
    if (!zone || !pointerAnchor_.contains(*zone)) return;
    auto pointer = factory::newImageView({"img_zone_pointer.png", false, {}, plat::Size{60, 80}});
    pointer->setScale(0.6f);
    pointer->setPosition(pointerAnchor_[*zone]);
    // Up 15 and down 15 cancel out, so the pointer bobs without drifting from its anchor.
    pointer->runAction(plat::RepeatForever::create(
        plat::Sequence::create({plat::MoveBy::create(0.5, {0, 15}), plat::MoveBy::create(0.5, {0, -15})})));
    scroll_->getInnerContainer().addChild(pointer, kPointerZ);
    pointer_ = pointer;
}

void BarrierController::positionContainer() {
    const ChapterItem* c = chapter();
    const plat::Size view = scroll_->getContentSize();
    // The area to show grows with the number of unlocked zones, and its upper right corner is
    // brought to that of the view. With a view of 620 by 1000 and a target of 620 by 1500 the
    // container goes to (0, -500). A missing chapter counts as none unlocked.
    target_ = pve::containerSize(c ? c->getUnlockCount() : 0, view);
    scroll_->setInnerContainerPosition({view.width - target_.width, view.height - target_.height});
}

BarrierCell* BarrierController::pin(int64_t zoneID) const {
    auto it = pins_.find(zoneID);
    // pins_ holds weak pointers: a zone without a pin and a pin that is already gone both give
    // null.
    return it == pins_.end() ? nullptr : it->second.lock().get();
}

std::vector<plat::Node*> BarrierController::arrows() const {
    std::vector<plat::Node*> out;
    for (const auto& weak : arrows_)
        if (auto a = weak.lock()) out.push_back(a.get());
    return out;
}

void BarrierController::onPinTap(int64_t zoneID) {
    // Looked up at the tap and not when the pin was made, so a zone opened in the meantime can be
    // entered. Grey pins stop at this check.
    const BarrierItem* zone = zoneOf(chapterID_, zoneID);
    if (!zone || !zone->open_) return;
    pve::enterZone(chapterID_, zoneID);
}

void BarrierController::battleEnd(const FightMgr::ZoneBattleFinish& event) {
    // The event's monsterID serves as the zone id under which the pin is stored; 0 names no zone.
    if (event.monsterID == 0) return;
    // The pointer is hidden while new zones wait for their pins, and it comes back in unlockStep
    // on a new pin.
    if (!pendingZones_.empty())
        if (auto p = pointer_.lock()) p->setVisible(false);
    BarrierCell* cell = pin(event.monsterID);
    if (!cell) return;
    // The callback is set before the animation starts. Without a pending pass it is cleared, so
    // that stars won later on the same pin do not run the unlocking of an earlier battle again.
    if (pendingCross_ != 0)
        cell->setActionFinishCallback(plat::weakly(this, [](BarrierController& self) { self.unlockStep(); }));
    else
        cell->setActionFinishCallback(nullptr);
    cell->initStarAction(event.starNum);
}

bool BarrierController::isLastZone(int64_t zoneID) const { return !zoneOrder_.empty() && zoneOrder_.back() == zoneID; }

void BarrierController::unlockStep() {
    if (pendingZones_.empty()) {
        // Only a first pass of the chapter's last zone ends the chapter; a
        // pass whose opened zones came in another message only moves the view.
        if (isLastZone(pendingCross_)) {
            pendingCross_ = 0;
            closedItself_ = true;
            // The id is taken out into a local, so it can be shown after the pop and is not shown
            // twice.
            const auto achievement = std::exchange(pendingAchievement_, std::nullopt);
            auto keep = shared_from_this();  // the pop releases this screen
            if (auto nav = gNavigationController()) nav->popViewControllerAnimated(false);
            // Opened after the pop, so the achievement does not lie above a chapter screen that is
            // going away.
            if (achievement)
                ScreenRegistry::global().open(VARO_SCREEN("AchievementInfoController"), {{"id", *achievement}});
            return;
        }
        pendingCross_ = 0;
        positionContainer();
        return;
    }
    // The frames must be in the cache before the sprite below asks for one by name; onCleanup
    // takes them out again.
    plat::SpriteFrameCache::shared().addSpriteFramesWithFile(kBoomSheet, "TankDeadEffect.pvr.ccz");
    // slot_ has not moved yet, so this is the place where the next addPin will put its pin.
    const plat::Vec2 at = pve::slotCentre(slot_);
    for (int64_t id : pendingZones_) {
        // An opened zone that belongs to another chapter gets no burst and no pin on this map.
        if (std::find(zoneOrder_.begin(), zoneOrder_.end(), id) == zoneOrder_.end()) continue;
        functionCommon::playSoundDeffect(WholeDefine::Sound::DieBurst);
        auto boom = plat::Sprite::create("#Tank_dead_001.png", {80, 80});
        boom->setScale(2);
        boom->setPosition(at.x, at.y + 50);
        scroll_->getInnerContainer().addChild(boom, 30);
        boom->runAction(plat::Sequence::create({
            plat::Animate::create(plat::Animation{plat::numberedFrames("Tank_dead_%03d.png", 1, 8), 0.125, false, 1}),
            plat::CallFunc::create(
                plat::weakly(this,
                             [id](BarrierController& self) {
                                 const BarrierItem* zone = zoneOf(self.chapterID_, id);
                                 // The pin may have appeared while the burst was playing, for
                                 // instance through the fill timer. Without this test the zone
                                 // would take a second place on the map.
                                 if (!zone || self.pins_.contains(id)) return;
                                 self.addPin(*zone);
                                 auto& guide = mgr<GuideMgr>();
                                 guide.dispatchModuleEvent(GuideMgr::GuideFinished{WholeDefine::guideID::op_PveOne});
                                 guide.dispatchModuleEvent(GuideMgr::GuideFinished{WholeDefine::guideID::op_PveTwo});
                                 if (auto p = self.pointer_.lock()) {
                                     // Reads the anchor that addPin has just stored under this id,
                                     // so it has to come after that call.
                                     p->setPosition(self.pointerAnchor_[id]);
                                     p->setVisible(true);
                                 }
                             })),
            plat::RemoveSelf::create(),
        }));
    }
    // Runs right away while the bursts are still playing, so the map has moved to the new zones by
    // the time the pins appear. The stored zones can be cleared here because each burst carries
    // its own copy of the id.
    positionContainer();
    pendingZones_.clear();
    pendingCross_ = 0;
}

void BarrierController::onCleanup() {
    // The listeners and the timer go first, so no event or tick can add to the map while it is
    // torn down.
    listening_.clear();
    pinTimer_.cancel();
    plat::SpriteFrameCache::shared().removeSpriteFramesFromFile(kBoomSheet);
    SimpleControllerBase::onCleanup();
}

namespace {

std::vector<int64_t> idList(const plat::Record& args, const char* key) {
    std::vector<int64_t> out;
    // A missing key or a value that is not an array gives an empty list, and entries that are not
    // numbers are left out: 1, "x", 3 becomes 1 and 3.
    if (args.is_object() && args.contains(key) && args[key].is_array())
        for (const auto& v : args[key])
            if (v.is_number()) out.push_back(v.get<int64_t>());
    return out;
}

// A finished achievement waits while a battle is shown or the player is on
// the campaign's zones or the march screen: the battle or the chapter's end
// shows it.
const bool VARO_UNIQUE_NAME(achievementsWait) = [] {
    // Start-up only installs the test, through the initialiser of the constant; the managers are
    // asked when an achievement wants to show. Without a navigation controller or a top screen the
    // answer is yes.
    TaskMgr::setAchievementPopupAllowed([] {
        if (mgr<FightMgr>().isFightViewRunning()) return false;
        auto nav = gNavigationController();
        const auto* top = nav ? nav->topViewController() : nullptr;
        return !top || (top->getName() != BarrierController::kName && top->getName() != "MarchController");
    });
    return true;
}();

// args: {chapterID} and, to find an item's drop, {zoneIdList, goalZoneId,
// itemID}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "BarrierController", ScreenKind::Screen,
    [](const plat::Record& args) {
        std::optional<BarrierController::DropFinding> drop;
        // The presence of itemID switches the drop search on, and with it the grey pins. The other
        // two fields may be missing and then become an empty list and 0.
        if (args.is_object() && args.contains("itemID")) {
            drop =
                BarrierController::DropFinding{idList(args, "zoneIdList"), plat::field<int64_t>(args, "goalZoneId", 0),
                                               plat::field<int64_t>(args, "itemID", 0)};
        }
        return BarrierController::create(plat::field<int64_t>(args, "chapterID", 310000), std::move(drop));
    },
    ScreenOptions().demo(R"({"chapterID": 310001})").delay(3)};

}  // namespace

}  // namespace varo
