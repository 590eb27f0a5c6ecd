/*
 * Shows the research categories as tiles and follows the running research in a bar below them.
 * TechController owns the queue listener and the bar, TechView grows in and then builds the tiles,
 * and TechTypeCell draws one tile with its gear and animation. The view reports through its finish
 * callback once the tiles exist; until then the controller updates only the bar. Queue events lead
 * to startResearchTech or endResearchTech, which set the bar, the ids and the tile effects
 * together.
 */
#include "app/views/research/TechController.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TechnologyLT.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/engine/Easing.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// Marks the gear's endless turn, so that stopGearAction can find and stop just that action.
constexpr int kGearTag = 4101;
// Seconds for the view to grow in, and again for the tiles once they are created.
constexpr double kGrow = 0.5;
// Heights kept free below and above the tiles. In a window 1136 high the view's centre lands at
// 160 + (1136 - 100 - 160) / 2 = 598.
constexpr float kBottomBand = 160, kTopBand = 100;
constexpr const char* kTechSheet = "techTP.plist";
constexpr const char* kSheetTexture = "techTP.pvr.ccz";

}  // namespace

// ---- a tile ----

std::shared_ptr<TechTypeCell> TechTypeCell::create(Info info) {
    std::shared_ptr<TechTypeCell> cell(new TechTypeCell());
    cell->setName("TechTypeCell");
    cell->info_ = std::move(info);
    if (auto loaded = factory::loadLayer(kLayout, &cell->widgets_)) {
        cell->setContentSize(loaded->root->getContentSize());
        cell->addChild(loaded->root);
        functionCommon::registerWidgetTouchEventListener(
            loaded->root.get(), plat::weakly(cell.get(), [](TechTypeCell& self, plat::ui::Widget&) {
                // The callback is empty for a tile whose category is not configured; such a tile
                // ignores taps.
                if (self.info_.callback) self.info_.callback();
            }));
    }
    setText(cell->widgets_, "lab_name", cell->info_.name);
    cell->widgets_.require<plat::ui::ImageView>("img_type").loadTexture(cell->info_.image);
    return cell;
}

plat::Node* TechTypeCell::gear() const { return widgets_.get("img_gear"); }

void TechTypeCell::startGearAction() {
    // One steady turn, however often it is started.
    if (gearTurning_) return;
    auto* g = gear();
    // Leaves before the flag is set, so a later call can try again.
    if (!g) return;
    // 360 degrees in kGearTurn seconds, so 36 degrees a second, repeated until stopped by tag.
    auto turn = plat::RepeatForever::create(plat::RotateBy::create(kGearTurn, 360));
    turn->setTag(kGearTag);
    g->runAction(turn);
    gearTurning_ = true;
}

void TechTypeCell::stopGearAction() {
    if (auto* g = gear()) g->stopActionByTag(kGearTag);
    // Without this reset the next startGearAction would return early and the gear would stand
    // still.
    gearTurning_ = false;
}

// The animation node outlives a research, so its visibility tells the state, not its existence.
bool TechTypeCell::researching() const { return animation_ && animation_->isVisible(); }

void TechTypeCell::startResearch() {
    // The armature is built on the first research of this tile and afterwards only shown and
    // hidden.
    if (animation_) {
        animation_->setVisible(true);
        return;
    }
    auto armature = functionCommon::createArmature(kArmature, "Animation1");
    loadedArmature_ = true;
    armature->setName("research_animation");
    armature->setPosition(getContentSize().width / 2, getContentSize().height / 2 + 2);
    animation_ = armature.get();
    addChild(armature, 10);
}

void TechTypeCell::stopResearch() {
    if (animation_) animation_->setVisible(false);
}

void TechTypeCell::onCleanup() {
    // Only a tile that once created the animation gives its data back; the flag is then cleared so
    // that this happens once.
    if (loadedArmature_) plat::ArmatureDataManager::shared().removeArmatureFileInfo(std::string(kArmature) + ".json");
    loadedArmature_ = false;
    plat::Node::onCleanup();
}

// ---- the tiles ----

const TechView::Tile TechView::kTiles[5] = {
    {"tech_defense", "img_tech_defense.png", 1},
    {"tech_economics_new", "img_tech_economics.png", 2},
    {"tech_troop", "img_tech_troop.png", 3},
    {"tech_troop_senior", "img_tech_troop_senior.png", 4},
    {"tech_economics_senior", "img_tech_economics_senior.png", 5},
};

std::shared_ptr<TechView> TechView::create(std::function<void()> finish) {
    return plat::makeNode<TechView>(std::move(finish));
}

void TechView::init(std::function<void()> finish) {
    setName("TechView");
    finish_ = std::move(finish);
    // Paired with the removal in onCleanup.
    plat::SpriteFrameCache::shared().addSpriteFramesWithFile(kTechSheet, kSheetTexture);
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    }
    // With the anchor in the middle and respected for positioning, the view grows and spins around
    // its centre, and setPosition places that centre.
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(false);
    // Starts invisible at scale 0; the action below brings it to full size while it makes one
    // whole turn.
    setScale(0);
    auto open =
        plat::EaseSineOut(plat::Spawn::create({plat::ScaleTo::create(kGrow, 1), plat::RotateBy::create(kGrow, -360)}));
    // The tiles are created only after the view has finished growing. The weak callback does
    // nothing if the view is gone by then.
    runAction(plat::Sequence::create(
        {open, plat::CallFunc::create(plat::weakly(this, [](TechView& self) { self.createTiles(); }))}));
}

void TechView::createTiles() {
    const auto categories = TechConfig::list();
    for (size_t slot = 1; slot <= std::size(kTiles); ++slot) {
        auto* holder = widgets_.get("panel_tech_" + std::to_string(slot));
        // Stopping at the first missing panel keeps tiles_ without gaps, so tiles_[i] always
        // belongs to kTiles[i]. startResearchAction relies on that match.
        if (!holder) break;
        const Tile& tile = kTiles[slot - 1];
        // The lookup uses the tile's category number, which counts from 1 like the position passed
        // to the tree screen.
        const TechConfig::Category* entry = TechConfig::at(*categories, tile.category);
        TechTypeCell::Info info{i18nText(tile.nameKey), tile.image, {}};
        if (entry)
            info.callback = [position = tile.category] {
                navigator().pushViewController(VARO_SCREEN("TechCommonViewController"), {{"position", position}},
                                               false);
            };
        auto cell = TechTypeCell::create(std::move(info));
        cell->setAnchorPoint({0.5f, 0.5f});
        cell->setIgnoreAnchorPointForPosition(false);
        cell->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        cell->setScale(0);
        cell->runAction(plat::EaseSineOut(plat::ScaleTo::create(kGrow, 1)));
        // tiles_ holds plain pointers; the panel owns the tile once it is added.
        tiles_.push_back(cell.get());
        holder->addChild(cell);
    }
    // Has to come before finish_, because the controller starts the research guide in that
    // callback.
    mgr<GuideMgr>().SetGuideWidget(WholeDefine::guideID::op_ResearchTechnology, 4, widgets_.get("panel_tech_3"));
    if (finish_) finish_();
}

// Finds the tile whose category lists the technology. An id in the third tile's category gives
// target 2; an id found in no category leaves target at 0, so the first tile gets the animation.
void TechView::startResearchAction(int64_t techID) {
    const auto categories = TechConfig::list();
    size_t target = 0;  // index into tiles_
    for (size_t i = 0; i < tiles_.size() && i < std::size(kTiles); ++i) {
        const TechConfig::Category* entry = TechConfig::at(*categories, kTiles[i].category);
        if (entry && std::find(entry->techIDs.begin(), entry->techIDs.end(), techID) != entry->techIDs.end()) {
            target = i;
            break;
        }
    }
    // All gears turn during a research, whichever tile it belongs to; the animation goes to the
    // target alone. The bounds check covers an empty tiles_.
    for (auto* tile : tiles_) tile->startGearAction();
    if (target < tiles_.size()) tiles_[target]->startResearch();
}

void TechView::stopResearchAction() {
    // The target is not remembered, so all tiles are stopped; for those that show no animation
    // this changes nothing.
    for (auto* tile : tiles_) {
        tile->stopGearAction();
        tile->stopResearch();
    }
}

void TechView::onCleanup() {
    plat::SpriteFrameCache::shared().removeSpriteFramesFromFile(kTechSheet);
    plat::Node::onCleanup();
}

// ---- the screen ----

std::shared_ptr<TechController> TechController::create() {
    std::shared_ptr<TechController> screen(new TechController());
    screen->setName("TechController");
    screen->queues_ =
        mgr<TimeQueueMgr>().addModuleEventListener([s = screen.get()](const TimeQueueMgr::QueueChanged& e) {
            // Other queues share this event and are ignored. For the research queue a removal
            // clears the display, and any other operation reads the queue again from the start.
            if (e.queueType != WholeDefine::QueueType::TechProQue) return;
            if (e.op == WholeDefine::OperateType::REMOVE)
                s->endResearchTech();
            else
                s->startResearchTech();
        });
    return screen;
}

void TechController::translateWidget() {
    setTitle(DescriptionLT::GetName(kInstitute));
    widgets_.require<UIButton>("btn_accelerate").setButtonLabelString(i18nText("btn_title_speedup"));
    widgets_.require<UIButton>("btn_research_cancel").setButtonLabelString(i18nText("btn_title_cancel"));
}

void TechController::loadView() {
    // Keeps a repeated call from adding the layout and the tiles twice.
    if (loaded_) return;
    loaded_ = true;
    const plat::Size win = plat::Director::shared().getWinSize();
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        loaded->root->setContentSize(win);
        // The root spans the window and lies above the tile view (2 against 1), so it must not
        // take the taps meant for the tiles.
        loaded->root->setTouchEnabled(false);
        addChild(loaded->root, 2);
    }
    // No right-to-left file ships: in Arabic the running research's line
    // from the right, its bar filling from the right, the buttons at the left.
    functionCommon::setAraVersionbPosition(
        widgets_, {"loading_time", "lab_time", "btn_accelerate", "btn_research_cancel"}, {"lab_des"});
    if (auto* bar = widgets_.get<plat::ui::LoadingBar>("loading_time")) look::fillInReadingDirection(*bar);
    functionCommon::bindButton(widgets_.get<UIButton>("btn_accelerate"), this, &TechController::btnSpeedUp);
    functionCommon::bindButton(widgets_.get<UIButton>("btn_research_cancel"), this, &TechController::btnCancel);
    // Runs when the tiles have been created. Only from here on may startResearchTech touch them,
    // so it is called again to give a research already running its gears and animation.
    auto view = TechView::create(plat::weakly(this, [](TechController& self) {
        self.tilesReady_ = true;
        self.startResearchTech();
        // The tiles the research guide points at are in only now.
        mgr<GuideMgr>().StartTriggerGuide(WholeDefine::guideID::op_ResearchTechnology);
    }));
    // Centred in the band between 160 px above the bottom and 100 px below the top.
    view->setPosition(win.width / 2, kBottomBand + (win.height - kTopBand - kBottomBand) / 2);
    view_ = view.get();
    addChild(view, 1);
    // Sets the bar right away, without waiting for the opening animation; the tiles follow in the
    // callback above.
    startResearchTech();
}

bool TechController::barShown() const {
    auto* bar = widgets_.get("panel_bottom");
    return bar && bar->isVisible();
}

// Rebuilds the whole display from the current queue, so it can be called at any time and
// repeatedly. Only the first queue entry is shown.
void TechController::startResearchTech() {
    // Drops the earlier tick first, so that an empty queue leaves no timer running.
    tick_.cancel();
    const QueueRecords queues = QueueLogic::GetTechnologyTimeQueue();
    auto* bar = widgets_.get("panel_bottom");
    if (queues.empty() || !queues.front().timeInfo) {
        if (bar) bar->setVisible(false);
        timeID_.reset();
        techID_.reset();
        return;
    }
    const QueueRecord& first = queues.front();
    timeID_ = first.timeInfo->timeID;
    // An entry without an ObjectID counts as technology 0.
    techID_ = first.ObjectID.value_or(0);
    if (view_ && tilesReady_) view_->startResearchAction(*techID_);
    setText(widgets_, "lab_des", i18nText("tech_researching", {{"name", DescriptionLT::GetName(*techID_)}}));
    // A long name ("Исследуется: Военное исследование 2") shrinks to end
    // before the speed-up button.
    if (auto* des = widgets_.get<plat::ui::Text>("lab_des")) {
        des->setScale(1);
        if (const float w = des->getContentSize().width; w > kDescriptionWidth) des->setScale(kDescriptionWidth / w);
    }
    if (bar) bar->setVisible(true);
    // Fills in time and bar at once, since the first tick is a second away.
    refresh();
    tick_ = schedule([this](double) { refresh(); }, 1.0);
}

void TechController::refresh() {
    if (!timeID_) return;
    // Looked up afresh on each tick by the stored id. If the entry is gone, the last values stay
    // until the removal event hides the bar.
    auto queue = QueueLogic::GetTimeQueue(WholeDefine::QueueType::TechProQue, *timeID_);
    if (!queue || !queue->timeInfo) return;
    const TimeInfo& t = *queue->timeInfo;
    // A remaining time below zero counts as 0, which keeps the bar from passing 100 percent. With
    // an interval of 600 and 150 left it shows (600 - 150) / 600 = 75; an interval of 0 shows a
    // full bar.
    const int64_t left = std::max<int64_t>(t.remaining, 0);
    setText(widgets_, "lab_time", functionCommon::getTimeStringBySeconds(double(left)));
    widgets_.require<plat::ui::LoadingBar>("loading_time")
        .setPercent(t.interval > 0 ? float(double(t.interval - left) / double(t.interval) * 100) : 100.f);
}

// Undoes what startResearchTech set up. Clearing timeID_ also turns both buttons and refresh into
// no-ops.
void TechController::endResearchTech() {
    if (view_) view_->stopResearchAction();
    widgets_.require("panel_bottom").setVisible(false);
    tick_.cancel();
    timeID_.reset();
    techID_.reset();
}

void TechController::btnSpeedUp() {
    if (!timeID_) return;
    plat::Record args =
        QueueLogic::speedUpArgs(WholeDefine::QueueType::TechProQue, *timeID_,
                                QueueLogic::speedTitle(WholeDefine::QueueType::TechProQue), objectCateID::SEEP_UP_ITEM);
    // The technology is added to the queue's own arguments; 0 stands for an unknown one.
    args["ObjectID"] = techID_.value_or(0);
    ScreenRegistry::global().open(VARO_SCREEN("UseItemsController"), args);
}

void TechController::btnCancel() {
    if (!timeID_) return;
    SimpleWindow::Param p;
    p.title = i18nText("tip_cancle_title");
    p.content = i18nText("tip_cancle_content");
    // The id is copied when the window opens, so confirming cancels the research that was running
    // then, even if another has started since. Nothing is cancelled before this callback runs.
    p.lBtnCallback = [id = *timeID_] { mgr<TimeQueueMgr>().CancelTimeQueue(id); };
    auto window = SimpleWindow::create(std::move(p));
    window->setName("cancel_window");
    functionCommon::addWidgetToCurWindow(window, functionCommon::PopupZ::kWindow);
}

void TechController::onCleanup() {
    // Both callbacks hold plain pointers to this screen, so they are cancelled before the base
    // cleans up.
    tick_.cancel();
    queues_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
// The factory ignores its arguments; the institute's id is fixed in the class.
const ScreenRegistration VARO_UNIQUE_NAME(registration){"TechController", ScreenKind::Screen,
                                                        [](const plat::Record&) { return TechController::create(); },
                                                        ScreenOptions().demo(R"({"ObjectID": 20009, "PrivateID": 1})")};
}  // namespace

}  // namespace varo
