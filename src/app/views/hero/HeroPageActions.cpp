/*
 * Builds windows and draws widgets for the hero pages through free functions that keep no state
 * between calls. The caller passes its screen, widget store or slot, and what must outlast a call,
 * such as the plate's laid-out ends, stays with the caller. The window openers fill a parameter,
 * create and name the window, then add it to the current one. The slot drawers first remove what
 * an earlier call added, found by child name, so a slot can be redrawn; drawEquipSlot lets
 * drawWornEquip do this and then adds the badge.
 */
#include "app/views/hero/HeroPageActions.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/HeroLT.h"
#include "app/config/ltable/Quality.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/kit/bars/LoadingBarCommon.h"
#include "app/kit/items/EquipCell.h"
#include "app/kit/moreinfo/BuildingMoreInfo.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/hero/HeroLogic.h"
#include "app/models/hero/HeroMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/views/hero/HeroViewRules.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetStore.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo::heropage {

namespace {
// Above the equipment cell, which is added to the slot at z 1.
constexpr int kBadgeZ = 5;
constexpr float kRulesOffset = 60;
// Room for a button picture's rounded ends either side of its title.
constexpr float kCaptionMargin = 12;
// The bottom row's plain button frame.
constexpr const char* kRowFrame = "#btn_bg.png";
}  // namespace

// Page 0 and pages past the end give the empty id. With three heroes, page 3 gives heroes[2] and
// page 4 the empty id.
ObjectIdPair heroOnPage(const std::vector<ObjectIdPair>& heroes, size_t current) {
    return current >= 1 && current <= heroes.size() ? heroes[current - 1] : ObjectIdPair{};
}

// The slot must be 1 to 6, as slot - 1 indexes the table directly: 4 gives img_weapon.
const char* slotWidgetName(int slot) {
    static const char* const names[] = {"img_head",   "img_cloth",      "img_trousers",
                                        "img_weapon", "img_necklace_1", "img_necklace_2"};
    return names[slot - 1];
}

void loadDetailLayout(plat::Node& screen, WidgetStore& widgets, const char* layout, const char* sheet) {
    // The sheet goes first so that its frames are at hand when the layout is built. It stays
    // loaded even if the layout then fails, so the caller unloads it in both cases.
    mgr<ResLoadMgr>().loadUITexturePacker(sheet);
    auto loaded = factory::loadLayer(layout, &widgets);
    if (!loaded) return;
    loaded->root->setContentSize(plat::Director::shared().getWinSize());
    // The root spans the whole window; left touchable, it could take taps meant for what lies
    // beneath it.
    loaded->root->setTouchEnabled(false);
    screen.addChild(loaded->root, 1);
}

// Without the panel the bar is still returned, but with no parent, so the returned pointer is then
// its only owner.
std::shared_ptr<LoadingBarCommon> addExpBar(const WidgetStore& widgets, bool glowing) {
    auto bar = LoadingBarCommon::create(std::string("loadingbar_hero_exp.json"));
    auto* panel = widgets.get("panel_loadingbar");
    if (!panel) return bar;
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->setIgnoreAnchorPointForPosition(false);
    bar->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
    bar->removeLightEffect();
    if (glowing) bar->addSpecialEffect();
    panel->addChild(bar);
    return bar;
}

void translateDetailTexts(const WidgetStore& widgets) {
    // Each caption is its button's title, at one size across the row, shrunk
    // to fit the buttons' pictures: a caption set under a bare frame read as
    // a word beside a blank button.
    struct Captioned {
        const char* button;
        const char* caption;
        const char* key;
    };
    // Works in two passes: the first sets and measures the titles, the second gives them all the
    // smallest scale found. Starting at 1, the scale can only shrink them. A title 144 wide on a
    // button 120 wide needs (120 - 12) / 144 = 0.75, and the other titles get 0.75 too.
    std::vector<plat::Label*> titles;
    float scale = 1;
    for (const Captioned& c :
         {Captioned{"btn_boost", "lab_property", "hero_property"},
          Captioned{"btn_skillpoint", "lab_skillpoint", "hero_skill_title"},
          Captioned{"btn_list", "lab_list", "more_help_rank"}, Captioned{"btn_medal", "lab_medal", "wall_medal"}}) {
        auto& button = widgets.require<UIButton>(c.button);
        button.setButtonLabelString(i18nText(c.key));
        widgets.require(c.caption).setVisible(false);
        plat::Label* title = button.getButtonLabel();
        if (!title) continue;
        titles.push_back(title);
        const float width = title->getContentSize().width;
        // An empty title has no width to divide by and puts no limit on the shared scale.
        if (width > 0) scale = std::min(scale, (button.drawnButtonSize().width - kCaptionMargin) / width);
    }
    // Waits until every button is measured, since the last one may still lower the scale.
    for (plat::Label* title : titles) title->setScale(scale);
    // The skill button's picture carries the skill mark, which its title
    // would cover: it takes its neighbours' plain frame.
    auto& skill = widgets.require<UIButton>("btn_skillpoint");
    for (const char* state : {"normal", "pressed", "disabled"}) skill.setButtonImage(state, {kRowFrame});
}

// Plate and name must share a parent, because their positions are compared directly; otherwise
// nothing is changed and 0 returned. The state label counts only under the same condition and
// while visible.
float fitNamePlate(const WidgetStore& widgets, std::optional<std::pair<float, float>>& laid) {
    constexpr float kPlatePadding = 10;
    auto* plate = widgets.get<UIButton>("btn_lab");
    const auto* name = widgets.get("lab_name");
    if (!plate || !name || plate->getParent() != name->getParent()) return 0;
    const float half = plate->drawnButtonSize().width / 2 * plate->getScaleX();
    // Taken once, before the first stretch. Measured anew on each call, the plate would keep the
    // width of the longest name so far and not shrink back for a shorter one.
    if (!laid) laid = std::pair{plate->getPositionX() - half, plate->getPositionX() + half};
    // Left and right edge in the parent, allowing for scale and anchor: width 200 at scale 0.5, x
    // 100 and anchor 0.5 give w = 100 and the ends 50 and 150.
    auto ends = [](const plat::Node& n) {
        const float w = n.getContentSize().width * n.getScaleX(), left = n.getPositionX() - n.getAnchorPoint().x * w;
        return std::pair{left, left + w};
    };
    // The laid-out ends are the least extent. With laid ends 100 and 300 and a name from 120 to
    // 330, left stays 100 and right becomes 340.
    float left = std::min(laid->first, ends(*name).first - kPlatePadding);
    float right = std::max(laid->second, ends(*name).second + kPlatePadding);
    if (const auto* state = widgets.get("lab_state");
        state && state->isVisible() && state->getParent() == name->getParent())
        right = std::max(right, ends(*state).second + kPlatePadding);
    // The ends are in the parent's units while the button size is set before scaling, hence the
    // division. In the example above at scale 1 the plate becomes 240 wide, centred at 220.
    plate->setButtonSize((right - left) / plate->getScaleX(), plate->getButtonSize().height);
    plate->setPosition((left + right) / 2, plate->getPositionY());
    return right;
}

void tip(const char* titleKey, const char* textKey) {
    SimpleTipWindow::Param p;
    p.title = i18nText(titleKey);
    p.content = i18nText(textKey);
    auto window = SimpleTipWindow::create(std::move(p));
    window->setName("hero_tip");
    functionCommon::addWidgetToCurWindow(window, functionCommon::PopupZ::kWindow);
}

void openRansomWindow(const HeroItem& hero) {
    const double money = HeroLT::getBlackmailMoneyByLevel(hero.lv_);
    SimpleWindow::Param p;
    p.title = i18nText("redeem_command_str");
    p.content = i18nText("pay_ransom_tip", {{"money", functionCommon::plainNumberText(money)}});
    // The id is copied into the callback, since the hero reference need not live as long as the
    // window.
    p.lBtnCallback = [id = hero.id()] { mgr<HeroMgr>().PayRansom(id); };
    auto window = SimpleWindow::create(std::move(p));
    window->setName("ransom_window");
    factory::ButtonParams bp;
    bp.normal = "btn_bg.png";
    auto rules = factory::newButton(bp);
    rules->setName("btn_ransom_rules");
    auto picture = factory::newImageView(factory::ImageParams{"icon_skill_1.png", false, {}, plat::Size{40, 40}});
    picture->setPosition(rules->getContentSize().width / 2, rules->getContentSize().height / 2);
    rules->addChild(picture);
    functionCommon::registerButtonEvent(rules.get(), [](UIButton&) {
        NewStyleFormParam form;
        form.title = i18nText("black_mail_str");
        form.info = BuildingMoreInfo::sectionsOf(MoreInfoLogic::getBlackMailInfo());
        functionCommon::addWidgetToCurWindow(NewStyleForm::create(std::move(form)), functionCommon::PopupZ::kWindow);
    });
    // The rules button joins the close button's parent so that both positions share one origin: a
    // close button at (600, 800) puts it at (540, 740). With no close button it goes on the window
    // itself.
    if (auto* close = window->closeButton(); close && close->getParent()) {
        rules->setPosition(close->getPositionX() - kRulesOffset, close->getPositionY() - kRulesOffset);
        close->getParent()->addChild(rules, 100);
    } else {
        window->addChild(rules, 100);
    }
    functionCommon::addWidgetToCurWindow(window, functionCommon::PopupZ::kWindow);
}

void openJumpWindow(MapPoint point) {
    SimpleWindow::Param p;
    p.title = i18nText("market_jumpto_title");
    p.content = i18nText("market_jumpto_content") + "\n" +
                i18nText("market_jumpto_coordinate", {{"K", std::to_string(point.kingdom)},
                                                      {"X", std::to_string(point.x)},
                                                      {"Y", std::to_string(point.y)}});
    // The point is captured by value, as the parameter is gone by the time the player confirms.
    p.lBtnCallback = [point] { navigator().gotoWorldMapPos(point); };
    auto window = SimpleWindow::create(std::move(p));
    window->setName("jump_window");
    functionCommon::addWidgetToCurWindow(window, functionCommon::PopupZ::kWindow);
}

bool drawWornEquip(plat::ui::ImageView& slot, const ObjectIdPair* worn, const std::string& empty, bool marks) {
    // The badge is removed here as well, though drawEquipSlot adds it: a slot redrawn without a
    // better piece must not keep the old mark.
    for (const char* n : {"badge", "equip"})
        if (auto* old = slot.getChildByName(n)) slot.removeChild(old);
    const plat::Size size = slot.getContentSize();
    // No record and a record with id 0 both mean an empty slot.
    if (!worn || worn->ObjectID == 0) {
        slot.loadTexture(empty);
        return false;
    }
    slot.loadTexture(functionCommon::getEquipCellBg1(worn->ObjectID));
    // The piece's own cell (icon, gems and, where asked, its level and worn
    // mark); the slot takes the taps, so the cell takes none.
    auto cell = EquipCell::create();
    cell->setName("equip");
    cell->resetData(*worn, nullptr);
    cell->setLevelEquipedEnabled(marks);
    cell->setJsonLayerTouchEnabled(false);
    cell->hideBg();
    // A cell of 120 by 150 in a slot of 90 by 90 gets min(1, 0.75, 0.6) = 0.6; the 1 keeps a small
    // cell from being enlarged. A cell without a size keeps its scale, which avoids a division by
    // zero.
    const plat::Size cellSize = cell->getContentSize();
    // The cell is drawn for the bag's grid: fitted into the slot.
    if (cellSize.width > 0 && cellSize.height > 0)
        cell->setScale(std::min({1.f, size.width / cellSize.width, size.height / cellSize.height}));
    cell->setAnchorPoint({0.5f, 0.5f});
    cell->setPosition(size.width / 2, size.height / 2);
    slot.addChild(cell, 1);
    return true;
}

void drawEquipSlot(plat::ui::ImageView& slot, int number, const HeroItem& hero, bool marks) {
    // A slot number beyond the hero's list yields null, which draws the empty picture and rules
    // out the badge.
    const ObjectIdPair* worn =
        static_cast<size_t>(number) <= hero.equipSlot_.size() ? &hero.equipSlot_[size_t(number - 1)] : nullptr;
    const plat::Size size = slot.getContentSize();
    // Must come before the badge is added, because it removes any child of that name.
    drawWornEquip(slot, worn, heroview::emptySlotPicture(number), marks);
    // An empty slot can carry the badge too: its record exists with id 0, and that id is passed to
    // the check.
    if (worn && HeroLogic::IsHaveStrongEquip(hero.id(), number, worn->ObjectID)) {
        auto badge = factory::newImageView(factory::ImageParams{"icon_red_circle.png", false, {}, plat::Size{30, 30}});
        badge->setName("badge");
        auto plus = factory::newImageView(factory::ImageParams{"button_plus_gth.png", false, {}, plat::Size{20, 20}});
        // The middle of the badge, which is 30 by 30.
        plus->setPosition(15, 15);
        badge->addChild(plus);
        // Inside the slot's upper corner: the right column's slots stand at
        // the screen's edge, where a mark on the corner itself runs off it.
        badge->setPosition(size.width - 15, size.height - 15);
        slot.addChild(badge, kBadgeZ);
    }
}

}  // namespace varo::heropage
