/*
 * Builds one row of the bookmark list: the coordinates and the shortened remark as labels, then
 * the two buttons, with the x positions mirrored for Arabic. Going there moves the world map and
 * then pops the navigation stack. Deleting only sends the request and sets a mark; the list window
 * finds the row by that mark when the answer comes, and either drops the row or clears the mark.
 */
#include "app/views/worldmap/position/CollectCoordinateCell.h"

#include "app/Mgr.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/main/MainScreen.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr float kCollectButtonTitleWidth = 136;  // the 150 point buttons less a margin
}  // namespace

std::shared_ptr<CollectCoordinateCell> CollectCoordinateCell::create(const PlayerCmd::Site& site) {
    return plat::makeNode<CollectCoordinateCell>(site);
}

void CollectCoordinateCell::init(const PlayerCmd::Site& site) {
    site_ = site;
    setName("CollectCoordinateCell");
    setContentSize({kWidth, kHeight});
    const bool arab = functionCommon::isArabLanguageVersion();
    // x counts from the edge where reading starts. In Arabic the label hangs by its right end at
    // kWidth - x, so 20 becomes 580.
    const auto label = [&](const std::string& text, float x, float y, const char* name) {
        auto t = plat::ui::Text::create(text, "", kRemarkFont);
        t->setName(name);
        t->setAnchorPoint({arab ? 1.f : 0.f, 0.5f});
        t->setPosition(arab ? kWidth - x : x, y);
        addChild(t);
        return t;
    };
    label("X :  " + std::to_string(site.x), 20, 55, "lab_x");
    label("Y :  " + std::to_string(site.y), 140, 55, "lab_y");
    auto title = label(i18nText("str_remrak"), 20, 22, "lab_remark_title");
    // Only the shown text is cut; site_ keeps the whole remark.
    shownRemark_ = functionCommon::convertOmissionText(kRemarkWidth, site.remark, kRemarkFont).text;
    // 5 points after the title (before it in Arabic).
    label(shownRemark_, 25 + title->getContentSize().width, 22, "lab_remark");
    const auto button = [&](const char* name, const char* key, float x, void (CollectCoordinateCell::*fn)()) {
        auto b = UIPushButton::create("#button_confirm_normal_1.png");
        b->setName(name);
        b->setButtonSize(150, 50);
        b->setButtonLabelString(i18nText(key));
        // A long title ("Go to Position") shrinks to the button's width.
        b->fitButtonLabels(kCollectButtonTitleWidth);
        // The go button at 325 moves to 275 in Arabic, which puts it right of the delete button at
        // 115.
        b->setPosition(arab ? kWidth - x : x, kHeight / 2);
        functionCommon::registerButtonEvent(
            b.get(), plat::weakly(this, [fn](CollectCoordinateCell& self, UIButton&) { (self.*fn)(); }));
        addChild(b);
    };
    button("btn_goto", "world_gotoPosition", kWidth - 275, &CollectCoordinateCell::btnGo);
    button("btn_delete", "mail_delete", kWidth - 115, &CollectCoordinateCell::btnDelete);
}

void CollectCoordinateCell::btnGo() {
    // The site gives only x and y here, so the kingdom is the player's own at the time of the tap.
    if (auto* main = mainScreen()) main->gotoWorldMapPos(MapPoint{mgr<PlayerMgr>().GetKingdom(), site_.x, site_.y});
    if (auto stack = gNavigationController()) stack->popToRootViewControllerAnimated();
}

void CollectCoordinateCell::btnDelete() {
    mgr<PlayerMgr>().RequestRemoveCollect(site_.x, site_.y);
    remove_ = true;
}

}  // namespace varo
