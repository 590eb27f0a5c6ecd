/*
 * Draws the upper block from Param and hands taps back to the screen that made it. The arrows call
 * the owner's left and right, the pop-up its itemCallbak; the owner changes its index and answers
 * with refreshView, so this layer never turns the page on its own. refreshView swaps dots and
 * picture, rewrites the state line and decides whether the one-second tick runs. At most one tick
 * is alive: the old one is cancelled before another starts.
 */
#include "app/views/marchskin/MarchInfoLayer.h"

#include "app/config/ltable/DescriptionLT.h"
#include "app/kit/troops/TroopRowParts.h"
#include "app/models/marchskin/MarchAppearanceMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/marchskin/AppearanceRules.h"
#include "app/views/marchskin/AppearanceWin.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace st = MarchAppearanceDefine::status;

std::shared_ptr<MarchInfoLayer> MarchInfoLayer::create(Param param) {
    return plat::makeNode<MarchInfoLayer>(std::move(param));
}

void MarchInfoLayer::init(Param param) {
    param_ = std::move(param);
    // If the layout does not load, nothing below runs: no taps are wired and dots_ stays empty.
    if (!troopRow::loadRow(*this, "MarchInfoLayer", kLayout, widgets_)) return;
    setTouchEnabled(false);
    auto wire = [this](const char* name, std::function<void(MarchInfoLayer&)> action) {
        functionCommon::registerButtonEvent(
            &widgets_.require<UIPushButton>(name),
            plat::weakly(this, [action](MarchInfoLayer& layer, UIButton&) { action(layer); }));
    };
    wire("btn_left", [](MarchInfoLayer& l) {
        if (l.param_.left) l.param_.left();
    });
    wire("btn_right", [](MarchInfoLayer& l) {
        if (l.param_.right) l.param_.right();
    });
    // The arrows keep their sides in Arabic: the skins' dots run from the
    // left in every language, and the way back points to the first.
    wire("btn_info", [](MarchInfoLayer& l) {
        // The pop-up gets the owner's callback directly, so a choice made there comes back here
        // through refreshView.
        functionCommon::addWidgetToCurWindow(AppearanceWin::create(l.param_.itemCallbak), 99);
    });
    if (auto* panel = widgets_.get("panel_march")) {
        auto row = plat::ui::Layout::create();
        row->setName("panel_dots");
        row->setContentSize({kDotsWidth, kDotsHeight});
        // Centres the 440-wide row: in a panel 640 wide its left edge is at 100.
        row->setPosition((panel->getContentSize().width - kDotsWidth) / 2, kDotsY);
        for (int i = 1; i <= param_.count; ++i) {
            auto dot = factory::newImageView(
                factory::ImageParams{"icon_dot_gray.png", false, {}, plat::Size{kDotSize, kDotSize}});
            dot->setName("img_dot_" + std::to_string(i));
            // Dots count from 1 like the skins, while dots_ counts from 0; setDots adds the 1
            // back.
            dot->setPosition(appearancerules::dotX(i, param_.count), kDotsHeight / 2);
            dots_.push_back(dot.get());
            row->addChild(dot);
        }
        panel->addChild(row, 2);
    }
    refreshView(param_.info, param_.index);
}

void MarchInfoLayer::setDots(int index) {
    // Index 0 passes and turns the dots all grey; an index beyond the count leaves them as they
    // were.
    if (index < 0 || index > param_.count) return;
    for (size_t i = 0; i < dots_.size(); ++i)
        dots_[i]->loadTexture(static_cast<int>(i) + 1 == index ? "icon_dot_red.png" : "icon_dot_gray.png");
}

void MarchInfoLayer::refreshView(const MarchAppearanceItem* info, int index) {
    param_.info = info;
    param_.index = index;
    setDots(index);
    // The old tick belongs to the skin shown before; the check at the end starts another if this
    // skin needs one.
    tick_.cancel();
    if (auto* panel = widgets_.get("panel_march")) {
        // The walking skin is the map's sprite; until it is built the
        // skin's picture stands for it.
        if (auto* old = panel->getChildByName("img_preview")) old->removeFromParent();
        // The old picture is gone by now, so a missing skin or icon leaves the space empty.
        if (info)
            if (auto icon = DescriptionLT::GetIcon(info->getAppearanceID())) {
                auto preview = factory::newImageView(*icon);
                preview->setName("img_preview");
                preview->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
                preview->setScale(info->getAppearanceID() == MarchAppearanceDefine::appearances::Appearance_1 ? 1.5f
                                                                                                              : 1.0f);
                panel->addChild(preview, 1);
            }
    }
    refreshInfo();
    // The tick runs just while there is time to count: the skin is not free, is activated or in
    // use, and has time left. refreshInfo has already drawn the line, so a skin without a tick
    // still shows its state.
    if (info && !info->getIsFree() && (info->getStatus() == st::Type_Activate || info->getStatus() == st::Type_Using) &&
        info->timeInfo() && info->timeInfo()->remaining > 0)
        tick_ = schedule(plat::weakly(this,
                                      [](MarchInfoLayer& l, double) {
                                          // The line is written before the check, so the last tick
                                          // shows the end of the count and then stops.
                                          l.refreshInfo();
                                          if (!l.param_.info || l.param_.info->timeInfo()->remaining <= 0)
                                              l.tick_.cancel();
                                      }),
                         1);
}

void MarchInfoLayer::refreshInfo() {
    auto* label = widgets_.get<plat::ui::Text>("lab_info");
    const MarchAppearanceItem* info = param_.info;
    if (!label || !info) return;
    switch (info->getStatus()) {
        case st::Type_Lock:
            label->setString(i18nText("lab_unlock_condition"));
            break;
        case st::Type_Unactivate:
            label->setString(i18nText("lab_unactivate"));
            break;
        // Takes the activated and used skins, along with any status not named above.
        default: {
            if (info->getIsFree()) {
                label->setString(i18nText("appearance_forever"));
                break;
            }
            // A missing timer or time info counts as 0, and a negative remainder is shown as 0
            // too.
            const double left =
                info->getTimer() && info->timeInfo() ? static_cast<double>(info->timeInfo()->remaining) : 0;
            label->setString(i18nText("lab_appearance_left",
                                      {{"time", functionCommon::getTimeStringBySeconds(std::max(0.0, left))}}));
            break;
        }
    }
}

void MarchInfoLayer::onCleanup() {
    tick_.cancel();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
