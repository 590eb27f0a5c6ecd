/*
 * Confirms a scouting and carries it through. init fixes the target from the ids it is given,
 * fills the layout and subscribes to the answers; btnOk then acts on that target. A plain tile is
 * finished at once, while the other kinds set waiting_ and stay open until an event reaches
 * onResult or onLost, which clear it and close the window. target_ and param_ do not change after
 * init, and the switches rely on that when they dereference the matching id.
 */
#include "app/views/worldmap/windows/DetectCostWindow.h"

#include <algorithm>
#include <vector>

#include "app/Mgr.h"
#include "app/constant/whole/Throne.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/logic/BattleLogic.h"
#include "app/models/ErrHandle.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/views/worldmap/popups/TilePopup.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
// An id of 0 counts as not given, the same as a missing key or a record that is not an object, so
// a turretID of 0 does not make the target a turret.
std::optional<int64_t> idOf(const plat::Record& args, const char* key) {
    if (!args.is_object() || !args.contains(key)) return std::nullopt;
    const int64_t v = plat::field<int64_t>(args, key, 0);
    return v != 0 ? std::optional(v) : std::nullopt;
}
}  // namespace

DetectCostWindow::Param DetectCostWindow::fromRecord(const plat::Record& args) {
    Param p;
    if (args.is_object() && args.contains("point") && args["point"].is_object())
        p.point = TilePopup::pointOf(args["point"]);
    p.throneID = idOf(args, "throneID");
    p.blockID = idOf(args, "blockID");
    p.fortressID = idOf(args, "fortressID");
    p.turretID = idOf(args, "turretID");
    p.allianceID = idOf(args, "allianceID");
    p.isReturn = plat::field<bool>(args, "isReturn", false);
    return p;
}

// The first id present in this order decides, so blockID 5 with turretID 9 is a guardian.
// allianceID takes no part in the choice; it only accompanies a turret request.
DetectCostWindow::Target DetectCostWindow::targetOf(const Param& p) {
    if (p.throneID) return Target::Throne;
    if (p.blockID) return Target::Guardian;
    if (p.fortressID) return Target::Fortress;
    if (p.turretID) return Target::Turret;
    return Target::Tile;
}

std::shared_ptr<DetectCostWindow> DetectCostWindow::create(const Param& param) {
    return plat::makeNode<DetectCostWindow>(param);
}

void DetectCostWindow::init(const Param& param) {
    param_ = param;
    target_ = targetOf(param);
    initWindow({i18nText("detect_title"), "Medium", std::nullopt, false});
    setName(kName);
    // The load is handed widgets_ to fill, so it comes before the lookups by name below.
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (loaded) addToWindowBottom(loaded->root);
    const auto text = [this](const char* name, const std::string& value) {
        widgets_.require<plat::ui::Text>(name).setString(value);
    };
    const MapPoint& p = param.point;
    text("lab_point_info", i18nText("worldmap_position", {{"K", p.kingdom}, {"X", p.x}, {"Y", p.y}}));
    text("lab_desc", i18nText("detect_desc"));
    text("lab_cost_title", i18nText("detect_cost"));
    cost_ = BattleLogic::GetInvestigateSilver(p);
    text("lab_cost", functionCommon::plainNumberText(cost_));
    // The cost row side by side, 5 points apart; read from the right in
    // Arabic (the amount first from the left, the title last).
    const bool arabic = functionCommon::isArabLanguageVersion();
    if (arabic) widgets_.require<plat::ui::Text>("lab_desc").setTextHorizontalAlignment(plat::TextHAlignment::Right);
    auto* title = widgets_.get<plat::ui::Text>("lab_cost_title");
    auto* coin = widgets_.get<plat::ui::Widget>("img_cost");
    auto* amount = widgets_.get<plat::ui::Text>("lab_cost");
    // In Arabic the position line and the cost row end where the description
    // ends, as it reads from the right there.
    auto& desc = widgets_.require<plat::ui::Text>("lab_desc");
    // The right edge is the position plus the part of the width beyond the anchor: x 300, width
    // 400 and anchor 0.5 give 300 + 200 = 500.
    const float right = desc.getPositionX() + desc.getContentSize().width * (1 - desc.getAnchorPoint().x);
    if (auto* point = widgets_.get<plat::ui::Text>("lab_point_info"); arabic && point) {
        // With the anchor at 1 the position is the text's right edge, whatever its length.
        point->setAnchorPoint({1, point->getAnchorPoint().y});
        point->setPosition(right, point->getPositionY());
    }
    if (title && coin && amount) {
        std::vector<plat::Node*> parts{title, coin, amount};
        // Starts at -5 because each part adds a gap of its own and the last one needs none: widths
        // 100, 30 and 60 give -5 + 105 + 35 + 65 = 200.
        float width = -5;
        for (const plat::Node* part : parts) width += part->getContentSize().width * part->getScaleX() + 5;
        // Worked out before the loop sets the anchors to 0, as the title's left edge depends on
        // the anchor it still has. In Arabic the row begins its full width before the right edge:
        // with 500 and 200 that is 300, so the amount stands at 300, the coin at 365 and the title
        // at 400, ending at 500.
        const float left =
            arabic ? right - width : title->getPositionX() - title->getContentSize().width * title->getAnchorPoint().x;
        if (arabic) std::reverse(parts.begin(), parts.end());
        float x = left;
        for (plat::Node* part : parts) {
            // An anchor of 0 makes x the left edge of the part, so x can advance by the scaled
            // width. The title keeps its vertical anchor, while the coin and the amount are
            // centred on their own y.
            part->setAnchorPoint({0, part == title ? title->getAnchorPoint().y : 0.5f});
            part->setPosition(x, part->getPositionY());
            x += part->getContentSize().width * part->getScaleX() + 5;
        }
    }
    if (auto* tips = widgets_.get<plat::ui::Text>("lab_tips")) {
        tips->setString(i18nText("detect_tips"));
        tips->setVisible(false);
    }
    showPicture();
    if (auto* b = widgets_.get<UIButton>("btn_cancel")) {
        b->setButtonLabelString(i18nText("btn_title_cancel"));
        b->onButtonClicked(plat::weakly(this, [](DetectCostWindow& self, ButtonEvent&) { self.closeWindow(); }));
    }
    if (auto* b = widgets_.get<UIButton>("btn_ok")) {
        b->setButtonLabelString(i18nText("btn_title_sure"));
        b->onButtonClicked(plat::weakly(this, [](DetectCostWindow& self, ButtonEvent&) { self.btnOk(); }));
    }
    listen();
}

// Each test that matches overwrites picture and scale, so the order of the tests counts. With no
// id the home icon stays at scale 1.
void DetectCostWindow::showPicture() {
    auto* icon = widgets_.get<plat::ui::ImageView>("img_icon");
    if (!icon) return;
    std::string picture = "#icon_home.png";
    float scale = 1;
    if (param_.throneID || param_.blockID) {
        // With only a block id this compares an empty optional, which equals no number, and the
        // campsite picked here is replaced by the block test that follows.
        picture = param_.throneID == WholeDefine::Thorne::Throne ? "#hrone.png" : "#campsite.png";
        scale = 0.7f;
    }
    if (param_.blockID) std::tie(picture, scale) = std::pair{std::string("#NPC.png"), 0.6f};
    if (param_.fortressID) std::tie(picture, scale) = std::pair{std::string("#fortress.png"), 0.2f};
    if (param_.turretID) std::tie(picture, scale) = std::pair{std::string("#59010.png"), 0.6f};
    icon->loadTexture(picture);
    icon->setScale(scale);
}

void DetectCostWindow::btnOk() {
    // One request at a time: the button holds until this target's answer.
    if (waiting_) return;
    auto& map = mgr<WorldMapMgr>();
    auto* ok = widgets_.get<UIButton>("btn_ok");
    // Shared by the four kinds whose answer comes later: it blocks a second press and shows the
    // wait on the button.
    const auto wait = [&] {
        waiting_ = true;
        if (ok) ok->setButtonEnabled(false);
        WaitingView::startWaiting(ok);
    };
    switch (target_) {
        case Target::Throne:
            // The id is present here, since targetOf answers Throne only when throneID is set. The
            // other cases rest on the same pairing of target and id.
            map.ReqGetInvestigateThroneArmyInfo(*param_.throneID);
            return wait();
        case Target::Guardian:
            map.ReqGetInvestigateNpcArmyInfo(*param_.blockID);
            return wait();
        case Target::Fortress:
            map.ReqInvestigateFortressArmyInfo(*param_.fortressID);
            return wait();
        case Target::Turret:
            // A turret given without an alliance id is asked for with alliance 0.
            map.getTurretInfoBack(*param_.turretID, param_.allianceID.value_or(0));
            return wait();
        case Target::Tile:
            break;
    }
    // A tile has no army list to wait for, so the window closes either way, after the request has
    // gone out or after the tip has told of the refusal.
    if (map.CheckCanInvestigate()) {
        WaitingView::stopWaiting();
        map.ReqInvestigate(param_.point);
    } else {
        ErrHandle::PopupParam tip;
        tip.title = i18nText("tip_error_title");
        tip.content = i18nText("tip_error_detect_fail");
        ErrHandle::PopupTip(tip);
    }
    closeWindow();
}

void DetectCostWindow::listen() {
    // Each kind hears only its own kind of answer, and only once it asked:
    // another window's (or another screen's) army list is not this one's.
    events_ += mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::ThroneInvestSuccess& e) {
        // Throne and guardian answers arrive as the same event, so either target takes it. Troops
        // count as present when at least one of the two lists has an entry.
        if (target_ == Target::Throne || target_ == Target::Guardian)
            onResult(!e.npcTroops.empty() || !e.armies.empty());
    });
    events_ += mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::InvestigateFortressArmyInfo& e) {
        // An answer with fortress id 0 is taken for whichever fortress was asked about; any other
        // id must match, so a window for fortress 12 ignores an answer for 15.
        if (target_ == Target::Fortress && (e.fortressID == 0 || e.fortressID == param_.fortressID))
            onResult(!e.npcTroops.empty() || !e.armies.empty());
    });
    events_ += mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::TurretInvestInfoRefresh& e) {
        if (target_ == Target::Turret) onResult(!e.npcTroops.empty() || !e.armies.empty());
    });
    events_ += mgr<WorldMapMgr>().addEventListener<WorldMapMgr::ThroneInvestLost>([this] { onLost(); });
}

void DetectCostWindow::onResult(bool hasTroops) {
    // Drops answers nobody here asked for. As the flag is cleared right after, a second answer
    // opens nothing more.
    if (!waiting_) return;
    waiting_ = false;
    WaitingView::stopWaiting();
    // With isReturn the answer is still awaited, but no army screen is opened for it.
    if (param_.isReturn) return closeWindow();
    auto& screens = ScreenRegistry::global();
    switch (target_) {
        case Target::Throne:
            screens.open(VARO_SCREEN("StarFieldTempleArmyInfoLayer"), {{"throneID", *param_.throneID}});
            break;
        case Target::Guardian:
            screens.open(VARO_SCREEN("StarFieldTempleArmyInfoLayer"), {{"blockID", *param_.blockID}});
            break;
        case Target::Fortress:
            // An empty fortress gets a message in place of the list, and an empty turret merely
            // closes the window. Throne and guardian open their list without looking at hasTroops.
            if (hasTroops)
                screens.open(VARO_SCREEN("FortressArmyInfoLayer"), {{"fortressID", *param_.fortressID}});
            else
                screens.open(VARO_SCREEN("WindowWithALabel"),
                             {{"title", i18nText("tip_default_title")}, {"content", i18nText("fortress_armyInfo")}});
            break;
        case Target::Turret:
            if (hasTroops) screens.open(VARO_SCREEN("TurretArmyInfoLayer"), {{"turretID", *param_.turretID}});
            break;
        case Target::Tile:
            break;
    }
    closeWindow();
}

void DetectCostWindow::onLost() {
    if (!waiting_) return;
    waiting_ = false;
    closeWindow();
}

void DetectCostWindow::onCleanup() {
    // The listeners capture a bare this, so they are dropped here and do not outlive the window.
    events_.clear();
    WindowBase::onCleanup();
}

namespace {
// A static object, so the screen is registered under its name during start-up. The demo record
// gives only a point and therefore shows the plain tile kind.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    DetectCostWindow::kName, ScreenKind::Window,
    [](const plat::Record& args) { return DetectCostWindow::create(DetectCostWindow::fromRecord(args)); },
    ScreenOptions().demo(R"({"point": {"kingdom": 2, "x": 104, "y": 97}})").z(DetectCostWindow::kZOrder)};
}  // namespace

}  // namespace varo
