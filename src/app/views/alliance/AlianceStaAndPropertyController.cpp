/*
 * Shows one alliance's battle figures and ranks as a list of two titled sections. Creation fixes
 * the alliance id, requests its figures from the manager and adds an empty list; loading the view
 * draws whatever the manager holds and then listens for answers. Each answer rebuilds the whole
 * list: the record becomes two tables of rows, and each table becomes a heading and its row nodes.
 */
#include "app/views/alliance/AlianceStaAndPropertyController.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
constexpr float kStatsCentreGap = 5;
constexpr plat::Color kStatsGreen{90, 255, 0};

// The parent's child list keeps the label alive, so the returned raw pointer is good only while
// the label stays in that parent. anchorX decides which way the text grows from x: 0 to the right,
// 1 to the left, 0.5 both ways.
plat::Label* statsLabel(plat::Node& parent, const std::string& text, float size, plat::Color color, float x, float y,
                        float anchorX) {
    auto l = factory::newLabel(text, size, color);
    l->setAnchorPoint({anchorX, 0.5f});
    l->setPosition(x, y);
    parent.addChild(l);
    return l.get();
}
}  // namespace

std::vector<AlianceStaAndPropertyController::Row> AlianceStaAndPropertyController::battleRows(const BattleInfo& i) {
    return {{"alliance_sp_attack", i.Attack},
            {"alliance_sp_citydestroy", i.CityDestroy},
            {"alliance_sp_battlewin", i.BattleWin},
            {"alliance_sp_battlelost", i.BattleLost, true},
            // Never a computed ratio: the two counts side by side.
            {"alliance_sp_battleratio", i.BattleWin, false, true, i.BattleLost}};
}

std::vector<AlianceStaAndPropertyController::Row> AlianceStaAndPropertyController::rankRows(const BattleInfo& i) {
    return {{"alliance_sp_power_rank", i.PowerRank},
            {"alliance_sp_troopkilled_rank", i.TroopKilledRank},
            {"alliance_sp_citydestroy_rank", i.CityDestroyRank},
            {"alliance_sp_attack_rank", i.AttackRank},
            {"alliance_sp_battlewin_rank", i.BattleWinRank},
            {"alliance_sp_ratio_rank", i.RatioRank}};
}

std::shared_ptr<AlianceStaAndPropertyController> AlianceStaAndPropertyController::create(int64_t aid) {
    return plat::makeNode<AlianceStaAndPropertyController>(aid);
}

void AlianceStaAndPropertyController::translateWidget() { setTitle(i18nText("alliance_statistic_property")); }

void AlianceStaAndPropertyController::init(int64_t aid) {
    setName("AlianceStaAndPropertyController");
    setContentSize(plat::Director::shared().getWinSize());
    // An id of 0 stands for the player's own alliance; it is resolved once here, so later redraws
    // keep reading the same record.
    aid_ = aid != 0 ? aid : mgr<AllianceBaseMgr>().GetAllianceID();
    mgr<AllianceExtMgr>().RequestAllianceBattleInfo(aid_);
    const plat::Size screen = getContentSize();
    factory::ListParams params;
    params.viewRect = plat::Rect(0, 0, kWidth, screen.height - look::kTitleBarHeight);
    list_ = factory::newListView(params);
    list_->setName("list_statistics");
    addChild(list_, 1);
    translateWidget();
}

void AlianceStaAndPropertyController::viewDidLoad() {
    SimpleControllerBase::viewDidLoad();
    // A repeated load stops here, so there is one subscription and no extra redraw.
    if (listener_.active()) return;
    refreshView();
    // Every answer redraws, whichever alliance it names: the figures come from
    // the manager's record of this one.
    listener_ =
        mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AllianceBattleInfoRefresh>([this] { refreshView(); });
}

void AlianceStaAndPropertyController::refreshView() {
    const auto* held = mgr<AllianceExtMgr>().GetBattleInfoList(aid_);
    // Until the manager has a record, a default BattleInfo fills the rows, so the screen has its
    // full layout from the start.
    const BattleInfo info = held ? *held : BattleInfo{};
    list_->removeAllItems();
    // Both members point at labels inside the rows just removed, so they are reset before the
    // sections fill them again.
    values_.clear();
    losses_ = nullptr;
    addSection("alliance_sp_power_title", battleRows(info));
    addSection("alliance_sp_rank_title", rankRows(info));
    list_->reload();
}

void AlianceStaAndPropertyController::addSection(const std::string& titleKey, const std::vector<Row>& rows) {
    auto section = plat::Node::create();
    // The node is taller than its bar by kSectionGap; the bar and title are raised by that amount,
    // which leaves the gap below them.
    section->setContentSize({kWidth, kSectionHeight + kSectionGap});
    auto bar = WindowParts::stretched("#number_bk_2_1.png", {kWidth, kSectionHeight});
    bar->setPosition(kWidth / 2, kSectionGap + kSectionHeight / 2);
    section->addChild(bar, -1);
    statsLabel(*section, i18nText(titleKey), 30, {255, 255, 255}, kWidth / 2, kSectionGap + kSectionHeight / 2, 0.5f);
    list_->insertCustomItem(section);
    const bool arab = functionCommon::isArabLanguageVersion();
    // Names and values meet at the centre, each kStatsCentreGap (5) away from it. In Arabic the
    // two swap sides and anchors, so the text still grows outwards.
    const float left = kWidth / 2 - kStatsCentreGap, right = kWidth / 2 + kStatsCentreGap;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        auto row = plat::Node::create();
        row->setContentSize({kWidth, kRowHeight});
        // The index restarts with each section, so the first row under a heading is plain and the
        // second striped.
        if (i % 2 == 1) {
            auto stripe = WindowParts::stretched("spr9_gray_1.png", {kWidth, kRowHeight});
            stripe->setPosition(kWidth / 2, kRowHeight / 2);
            row->addChild(stripe, -1);
        }
        const float y = kRowHeight / 2;
        statsLabel(*row, i18nText(r.key), 20, kStatsGreen, arab ? right : left, y, arab ? 0.f : 1.f);
        auto* value = statsLabel(*row, std::to_string(r.value), 20,
                                 r.red ? AlianceStaAndPropertyController::kLossRed : kStatsGreen, arab ? left : right,
                                 y, arab ? 1.f : 0.f);
        values_.push_back(value);
        if (r.ratio) {
            // The losses go beyond the value's outer edge, so the offset uses the measured width
            // of the text. With 12 wins and 5 losses, a value 24 wide puts ":5" at right + 29; in
            // Arabic "5:" ends at left - 29.
            const float width = value->getContentSize().width + kStatsCentreGap;
            losses_ = statsLabel(*row, arab ? std::to_string(r.losses) + ":" : ":" + std::to_string(r.losses), 20,
                                 AlianceStaAndPropertyController::kLossRed, arab ? left - width : right + width, y,
                                 arab ? 1.f : 0.f);
        }
        list_->insertCustomItem(row);
    }
}

void AlianceStaAndPropertyController::onCleanup() {
    // The callback captures this screen by raw pointer, so the subscription ends with the cleanup.
    listener_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
// args: {aid}; the own alliance without one.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "AlianceStaAndPropertyController", ScreenKind::Screen,
    [](const plat::Record& args) {
        // A missing "aid" becomes 0, which init turns into the own alliance.
        return AlianceStaAndPropertyController::create(integerArg(args, "aid").value_or(0));
    },
    ScreenOptions().demo(R"({"aid": 71})")};
}  // namespace

}  // namespace varo
