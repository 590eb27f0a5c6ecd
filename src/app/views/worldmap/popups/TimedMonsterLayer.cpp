/*
 * Shows a timed monster's tile: its picture, health, rewards and a countdown to its disappearance,
 * with buttons to declare a rally, attack or read more. init copies the row, loads the layout,
 * fills the widgets and then starts a timer that calls tick once a second. The countdown is worked
 * out from a base pair, the seconds left and the wall time they were taken at, which tick renews
 * when the map's cache brings a new value. The other widgets keep what the row said at opening.
 * Opened by name for a tile that is not cached, the window starts from an idle row and is replaced
 * once the record arrives.
 */
#include "app/views/worldmap/popups/TimedMonsterLayer.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/march/MarchOpener.h"
#include "app/models/worldmap/BlockData.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/worldmap/popups/TilePopup.h"
#include "app/views/worldmap/popups/TilePopupRules.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<TimedMonsterLayer> TimedMonsterLayer::create(const BlockRow& row) {
    return plat::makeNode<TimedMonsterLayer>(row);
}

void TimedMonsterLayer::init(const BlockRow& row) {
    // Stored first, because showRewards, tick and the button handlers read row_ rather than the
    // argument.
    row_ = row;
    initWindow({DescriptionLT::GetName(row.blockID), "Medium", std::nullopt, false});
    setName(kName);
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (loaded) addToWindowBottom(loaded->root);
    layOutForReading();
    const auto text = [this](const char* name, const std::string& value) {
        widgets_.require<plat::ui::Text>(name).setString(value);
    };
    text("lab_pos", DescriptionLT::GetDes(row.blockID).value_or(""));
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon"))
        if (auto picture = DescriptionLT::GetIcon(row.blockID)) icon->loadTexture("#" + *picture);
    text("lab_blood", functionCommon::convertPercent(row.progress).value_or(""));
    auto& health = widgets_.require<plat::ui::LoadingBar>("loadingbar");
    // Progress is a fraction and the bar wants percent: 0.35 fills 35. The clamp keeps a value
    // such as 1.2 at a full bar.
    health.setPercent(float(std::clamp(row.progress, 0.0, 1.0) * 100));
    look::fillInReadingDirection(health);
    text("lab_time_left", i18nText("vip_remaining_time"));
    text("lab_reward_tip", i18nText("tip_monster_reward"));
    showRewards();
    const struct {
        const char* name;
        const char* label;
    } labels[] = {{"btn_declare", "btn_title_declare"},
                  {"btn_attack", "btn_title_attack"},
                  {"btn_more_info", "res_home_btn_moreinfo"}};
    // A longer language's caption shrinks to its button, as the other tile
    // pop-ups' do ("مزيد من المعلومات").
    for (const auto& l : labels)
        widgets_.require<UIButton>(l.name).setButtonLabelString(i18nText(l.label)).fitButtonLabelsToButton();
    // Sets only how the button looks at opening; the click handler asks again.
    const bool rally = tilepopup::rallyEnabled();
    if (auto* b = widgets_.get<UIButton>("btn_declare")) {
        b->setButtonEnabled(rally);
        b->onButtonClicked(plat::weakly(this, [](TimedMonsterLayer& self, ButtonEvent&) {
            // The player may have left the alliance since the pop-up opened, with the button still
            // enabled.
            if (!tilepopup::rallyEnabled()) return;
            ScreenRegistry::global().open(VARO_SCREEN("AllianceDeclareWindow"),
                                          {{"point", TilePopup::pointRecord(self.row_.point)}});
            self.closeWindow();
        }));
    }
    // Attacking has no alliance condition, so this button is not disabled like the rally one.
    widgets_.require<UIButton>("btn_attack")
        .onButtonClicked(plat::weakly(this, [](TimedMonsterLayer& self, ButtonEvent&) {
            MarchParam param;
            param.mType = BattleQueue_Cate::BattleQueue_Battle;
            param.point = self.row_.point;
            marchopener::march(param);
            self.closeWindow();
        }));
    widgets_.require<UIButton>("btn_more_info")
        .onButtonClicked(plat::weakly(this, [](TimedMonsterLayer& self, ButtonEvent&) { self.btnMoreInfo(); }));
    // baseLeft_ and baseAt_ belong together: changing one without the other would make the
    // countdown jump.
    baseLeft_ = row.monsterRemaining;
    baseAt_ = plat::FrameLoop::shared().wallTime();
    // Drawn once by hand, as otherwise the time line would keep the layout's text until the timer
    // first fires.
    tick();
    timer_ = schedule([this](double) { tick(); }, 1.0);
}

void TimedMonsterLayer::layOutForReading() {
    // Read from the right in Arabic: the picture at the right with its lines
    // beside it, the rewards and the buttons in the reading order.
    functionCommon::setAraVersionbPosition(widgets_,
                                           {"img_icon", "lab_blood", "loadingbar", "img_reward_1", "img_reward_2",
                                            "btn_declare", "btn_attack", "btn_more_info"},
                                           {"lab_pos", "lab_time_left", "lab_disappear_time", "lab_reward_tip"});
}

void TimedMonsterLayer::showRewards() {
    // Only the icons of the ids the record has: a monster with one reward
    // hides the second icon.
    std::vector<int64_t> ids;
    // The reward's keys are the object ids; the values beside them are not shown.
    for (const auto& [key, value] : row_.reward) ids.push_back(key);
    for (int i = 1; i <= kRewardIcons; ++i) {
        auto* icon = widgets_.get<plat::ui::ImageView>("img_reward_" + std::to_string(i));
        if (!icon) continue;
        // Icons count from 1 and ids from 0. With one id, icon 1 takes ids[0] and icon 2 is hidden
        // before the index is used. Ids beyond kRewardIcons are not shown.
        if (size_t(i) > ids.size()) {
            icon->setVisible(false);
            continue;
        }
        const int64_t id = ids[size_t(i - 1)];
        // An id the description tables give no icon shows the unknown
        // object's picture, as the reward lists do.
        icon->loadTexture("#" + DescriptionLT::GetIconOrUnknown(id));
        // The scale goes by the category of the id, since pictures of equipment, materials and
        // packages are drawn at different scales.
        icon->setScale(tilepopup::rewardScale(ItemLibClassify::GetCateIDOID(id)));
    }
}

// Counts from the wall clock instead of taking one off per call, so a late or skipped tick causes
// no drift. Without a cached record the countdown simply runs on from the last base.
void TimedMonsterLayer::tick() {
    const double now = plat::FrameLoop::shared().wallTime();
    // The category must still match, or the time of a different kind of block now on the tile
    // would be taken over. The comparison is with the last value adopted, not with the seconds
    // shown, so an unchanged record does not restart the countdown.
    if (auto live = mgr<WorldMapMgr>().GetPointData(row_.point);
        live && live->GetBlockCate() == row_.cate && live->GetMonsterTime() != row_.monsterRemaining) {
        row_.monsterRemaining = live->GetMonsterTime();
        baseLeft_ = row_.monsterRemaining;
        baseAt_ = now;
    }
    // With 90 seconds left at the base and 12.7 passed, floor gives 12 and the line shows 78.
    // After 100 seconds the result would be -10 and is held at 0; the window stays open.
    shownLeft_ = std::max<int64_t>(0, baseLeft_ - int64_t(std::floor(now - baseAt_)));
    widgets_.require<plat::ui::Text>("lab_disappear_time")
        .setString(functionCommon::getTimeStringBySeconds(double(shownLeft_)));
}

// Leaves this window open under the new one, unlike the rally and attack buttons, which close it.
void TimedMonsterLayer::btnMoreInfo() {
    const std::string name = DescriptionLT::GetName(row_.blockID);
    ScreenRegistry::global().open(VARO_SCREEN("MonsterInfoWindow"),
                                  {{"title", name},
                                   {"icon", DescriptionLT::GetIcon(row_.blockID).value_or("")},
                                   {"desc", i18nText("monster_desc", {{"name", name}})},
                                   {"tip", i18nText("monster_tip")}});
}

void TimedMonsterLayer::onCleanup() {
    // The timer's callback holds a plain `this`, so it is stopped before the base class cleans up.
    timer_.cancel();
    WindowBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    TimedMonsterLayer::kName, ScreenKind::Window,
    [](const plat::Record& args) {
        // For a tile not yet cached this row is idle and has only the point, so the first window
        // is a placeholder.
        auto layer = TimedMonsterLayer::create(TilePopup::rowAt(args));
        // Owned by the layer, so the wait for the record ends with the window. The close callback
        // is weak because the record may arrive after the player has closed it.
        layer->own(TilePopup::reopenWhenCached(
            TimedMonsterLayer::kName, args,
            plat::weakly(layer.get(), [](TimedMonsterLayer& self) { self.closeWindow(); })));
        return layer;
    },
    ScreenOptions().demo(R"({"kingdom": 2, "x": 112, "y": 112})").z(TimedMonsterLayer::kZOrder)};
}  // namespace

}  // namespace varo
