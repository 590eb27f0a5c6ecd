/*
 * Runs the go-to window around two fields, each an edit box with the number last accepted from it.
 * Typing empties the number, Return or OK fills it again through gotoinput::check(), and the jump
 * needs both. A refusal goes through showTip(), which hides this window and opens the tip;
 * comeBack() undoes that once per tip.
 */
#include "app/views/worldmap/position/GotoPositionLayer.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/main/MainScreen.h"
#include "app/kit/main/MapJumps.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/views/worldmap/MapLayer.h"
#include "app/views/worldmap/position/GotoInput.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
// Empty unless a test sets it, and then jump() takes its normal path.
GotoPositionLayer::Jump& gotoJumpForTests() {
    static GotoPositionLayer::Jump jump;
    return jump;
}
}  // namespace

void GotoPositionLayer::setJumpForTests(Jump jump) { gotoJumpForTests() = std::move(jump); }

std::shared_ptr<GotoPositionLayer> GotoPositionLayer::create() {
    return plat::makeNode<GotoPositionLayer>(plat::beforeInit([](GotoPositionLayer& layer) { layer.initWindow(); }));
}

void GotoPositionLayer::init() {
    setName(kName);
    setContentSize(plat::Director::shared().getWinSize());
    auto* body = addCentredLayout(kLayout, widgets_);
    // Without the layout both boxes stay null, and take() then returns false, so OK does nothing.
    if (!body) return;
    setTitle(i18nText("btn_title_search"));
    widgets_.require<plat::ui::Text>("lab_tip").setString(i18nText("btn_title_inputposition"));
    makeBox(x_, "img_x", "x");
    makeBox(y_, "img_y", "y");
    const auto hook = [this](const char* name, const char* label, void (GotoPositionLayer::*fn)()) {
        if (auto* b = widgets_.get<UIButton>(name)) {
            if (label) b->setButtonLabelString(i18nText(label));
            b->onButtonClicked(plat::weakly(this, [fn](GotoPositionLayer& self, ButtonEvent&) { (self.*fn)(); }));
        }
    };
    hook("btn_sure", "btn_title_sure", &GotoPositionLayer::btnSure);
    hook("btn_cancel", "btn_title_cancel", &GotoPositionLayer::closeWindow);
    hook("btn_close", nullptr, &GotoPositionLayer::closeWindow);
}

void GotoPositionLayer::makeBox(Field& field, const char* holder, const char* placeholder) {
    auto* place = widgets_.get<plat::ui::Widget>(holder);
    if (!place) return;
    field.box = plat::ui::EditBox::create(place->getContentSize(), "transparent.png");
    field.box->setName(std::string("edit_") + placeholder);
    field.box->setFontSize(kFontSize);
    field.box->setMaxLength(gotoinput::kMaxChars);
    field.box->setInputMode(plat::ui::EditBox::InputMode::Numeric);
    field.box->setPlaceHolder(placeholder);
    field.box->setPosition(place->getContentSize().width / 2, place->getContentSize().height / 2);
    // Points at the member x_ or y_, so it stays valid as long as the window that the weak handler
    // checks for.
    Field* f = &field;
    field.box->registerEditHandler(
        plat::weakly(this, [f](GotoPositionLayer& self, plat::ui::EditBox::EditEvent e, plat::ui::EditBox& box) {
            using E = plat::ui::EditBox::EditEvent;
            if (e == E::Changed) {
                const std::string kept = gotoinput::digitsOnly(box.getText());
                // Written back only when something was dropped, as when "1a2" becomes "12".
                if (kept != box.getText()) box.setText(kept);
                // A change voids the number read before, or OK would jump to the old one.
                f->value.reset();
            } else if (e == E::Return) {
                self.take(*f);
            }
        }));
    place->addChild(field.box);
}

// An empty text also returns true but leaves the value unset, so the caller must still test the
// value.
bool GotoPositionLayer::take(Field& field) {
    if (!field.box) return false;
    const gotoinput::Checked checked = gotoinput::check(field.box->getText());
    if (checked.refusal) {
        showTip(checked.refusal);
        return false;
    }
    if (checked.value) field.value = checked.value;
    return true;
}

void GotoPositionLayer::btnSure() {
    // A number already taken on Return is not read again. The first refusal ends the loop, so with
    // "400" in x the y box is not read and just one tip shows.
    for (Field* f : {&x_, &y_})
        if (!f->value && !take(*f)) return;
    // Reached with a value missing only when a box was empty, which take() lets through without a
    // tip.
    if (!x_.value || !y_.value) {
        showTip("content_input_nil");
        return;
    }
    setVisible(false);
    jump(*x_.value, *y_.value);
    closeWindow();
}

void GotoPositionLayer::jump(int64_t x, int64_t y) {
    // The replacement stands for the whole jump, the position label included.
    if (auto& forTests = gotoJumpForTests()) return forTests(x, y);
    auto* main = mainScreen();
    if (!main) return;
    // With no world map shown, only the position label changes.
    if (auto* map = main->shownWorldMap()) {
        map->jumpToTilePos(MapPoint{mgr<PlayerMgr>().GetKingdom(), x, y});
        map->buttonDirectSet();
    }
    main->setPosLabel(x, y);
}

void GotoPositionLayer::showTip(const char* content) {
    lastTip_ = content;
    SimpleTipWindow::Param param;
    param.title = i18nText("title_input_err");
    param.content = i18nText(content);
    param.callback = plat::weakly(this, [](GotoPositionLayer& self) { self.comeBack(); });
    auto tip = SimpleTipWindow::create(std::move(param));
    // However the tip goes (its button or a tap outside), the window comes back.
    tipGone_ = tip->addNodeEventListener(plat::weakly(this, [](GotoPositionLayer& self, plat::NodeEvent e) {
        if (e == plat::NodeEvent::Cleanup) self.comeBack();
    }));
    // Must be set for comeBack() to act; without it the window would stay hidden after the tip.
    tipShown_ = true;
    setVisible(false);
    // Besides being hidden, the window moves two screen widths to the left: -1280 on a screen 640
    // wide. comeBack() puts x back to 0, not to a remembered place.
    setPosition(-plat::Director::shared().getWinSize().width * 2, getPositionY());
    functionCommon::addWidgetToCurWindow(tip, kZOrder);
}

// The tip's callback and its cleanup can both arrive for the same tip; the flag lets the first one
// act and makes the second do nothing.
void GotoPositionLayer::comeBack() {
    if (!tipShown_) return;
    tipShown_ = false;
    setVisible(true);
    setPosition(0, getPositionY());
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){GotoPositionLayer::kName, ScreenKind::Window,
                                                        [](const plat::Record&) { return GotoPositionLayer::create(); },
                                                        ScreenOptions().z(GotoPositionLayer::kZOrder)};
}  // namespace

}  // namespace varo
