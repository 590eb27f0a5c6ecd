/*
 * Shows a one-at-a-time prompt once the bag holds enough pieces for a hero that has no star yet.
 * showTip makes the decision, raises the shared flag and hands create the texts and callbacks;
 * init then builds the dialogue and slides it in. A tap runs its callback through finish and
 * removes the node, and the cleanup reports the departure through onGone. The flag has to come
 * down on each of these ways out, or later tips would be refused.
 */
#include "app/views/hero/HeroTip.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/controllers/UINavigationController.h"
#include "app/launcher/Launcher.h"
#include "app/models/general/BagMgr.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/engine/LayerColor.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<HeroTip> HeroTip::create(Param param) {
    // The parameters are moved in ahead of init, which already reads the opacity, the text and the
    // hero id.
    return plat::makeNode<HeroTip>(plat::beforeInit([&](HeroTip& tip) {
        tip.setName("HeroTip");
        tip.param_ = std::move(param);
    }));
}

void HeroTip::init() {
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // The backdrop is added before the layout is loaded, so if loading fails a tap on it still
    // closes the tip.
    auto backdrop = factory::newLayer();
    backdrop->setName("backdrop");
    backdrop->setContentSize(win);
    backdrop->addChild(plat::LayerColor::create({0, 0, 0, param_.opacity}, win));
    functionCommon::registerWidgetTouchEventListener(
        backdrop.get(), plat::weakly(this, [](HeroTip& self, plat::ui::Widget&) { self.tapElsewhere(); }));
    addChild(backdrop);

    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    const plat::Size size = loaded->root->getContentSize();
    loaded->root->setPosition((win.width - size.width) / 2, (win.height - size.height) / 2);
    addChild(loaded->root, kDialogueZ);
    const WidgetStore& w = widgets_;

    plat::Node* figureSlot = w.get("panel_figure");
    auto* portrait = w.get<plat::ui::ImageView>("img_hero");
    // Portrait and guide figure exclude each other: whichever is not wanted is hidden, and the
    // armature is created only when no hero id was given.
    if (param_.heroid) {
        if (figureSlot) figureSlot->setVisible(false);
        if (portrait) portrait->loadTexture("player_avatar_" + std::to_string(*param_.heroid) + ".png");
    } else {
        if (portrait) portrait->setVisible(false);
        if (figureSlot) {
            auto figure = functionCommon::createArmature(kFigure, "Animation1");
            // Tells onCleanup that this tip created the armature and has its data to remove.
            loadedFigure_ = true;
            figure->setName("guide_figure");
            figure->setScale(0.8f);
            figureSlot->addChild(figure);
        }
    }
    if (auto* text = w.get<plat::ui::Text>("lab_text")) {
        text->setString(param_.str);
        if (Launcher::current().platform == "android") text->setFontSize(22);
        if (functionCommon::isArabLanguageVersion()) text->setTextHorizontalAlignment(plat::TextHAlignment::Right);
    }
    if (auto* next = w.get<plat::ui::Text>("lab_continue")) {
        next->setString("");
        auto arrow = factory::newImageView("#disclosure_indicator.png");
        arrow->setName("img_arrow");
        arrow->setScale(0.5f);
        arrow->setPosition(next->getPositionX() + 20, next->getPositionY());
        // The two moves cancel out, 10 to the right and 10 back within one second, so the arrow
        // does not drift however long it repeats.
        arrow->runAction(plat::RepeatForever::create(
            plat::Sequence::create({plat::MoveBy::create(0.5, {10, 0}), plat::MoveBy::create(0.5, {-10, 0})})));
        next->getParent()->addChild(arrow);
    }
    // Entry: the figures slide in from the left, the box and its text from
    // one screen width to the right once they have.
    for (const auto& [name, fromX] : {std::pair{"img_hero", 0.f}, std::pair{"panel_figure", -300.f}}) {
        if (plat::Node* node = w.get(name)) {
            // The layout position is the slide's goal and must be read before the node is moved to
            // its start.
            const plat::Vec2 to = node->getPosition();
            node->setPosition(fromX, to.y);
            node->runAction(plat::MoveTo::create(kMoveTime, to));
        }
    }
    for (const char* name : {"panel_text", "img_dialog"}) {
        if (plat::Node* node = w.get(name)) {
            // Shifted by one window width, the node waits 0.3 s for the figure, then moves back by
            // the same width in another 0.3 s and so ends at its layout position after 0.6 s.
            node->setPosition(node->getPositionX() + win.width, node->getPositionY());
            node->runAction(plat::Sequence::create(
                {plat::DelayTime::create(kMoveTime), plat::MoveBy::create(kMoveTime, {-win.width, 0})}));
        }
    }
    functionCommon::registerWidgetTouchEventListener(
        &w.require("img_dialog"), plat::weakly(this, [](HeroTip& self, plat::ui::Widget&) { self.tapBox(); }));
}

void HeroTip::tapBox() { finish(param_.callback); }
void HeroTip::tapElsewhere() { finish(param_.callback2); }

void HeroTip::finish(const std::function<void()>& action) {
    // The action may drop the last other reference to the tip, and it is itself a member of
    // param_; holding a reference here keeps both alive until removeFromParent has returned.
    auto keep = std::static_pointer_cast<HeroTip>(shared_from_this());
    if (action) action();
    removeFromParent();
}

// Clearing loadedFigure_ and emptying onGone before it is called mean that a second pass through
// here does nothing twice.
void HeroTip::onCleanup() {
    if (loadedFigure_) plat::ArmatureDataManager::shared().removeArmatureFileInfo(std::string(kFigure) + ".json");
    loadedFigure_ = false;
    // A tip that goes with its scene, untapped, must not silence later ones.
    if (auto gone = std::exchange(param_.onGone, nullptr)) gone();
    plat::Node::onCleanup();
}

namespace HeroTipController {
namespace {
// Shared by all tips: raised before a tip is built, and lowered by either tap callback or by
// onGone. Lowering it twice, by a tap and then by the removal, does no harm.
bool showing = false;
}

bool isOpenView() { return showing; }

// Returns without a tip for a piece that belongs to no hero, a hero unlocked by the castle, one
// without a record, one that already has a star, too few pieces, or a tip already up. If the cost
// at star 0 is 10, a count of 9 is refused and 10 passes.
void showTip(int64_t pieceID) {
    const std::optional<int64_t> heroID = HeroLT::getHeroIDByPieceID(pieceID);
    if (!heroID) return;
    if (std::find(std::begin(heroUnlockCond), std::end(heroUnlockCond), *heroID) != std::end(heroUnlockCond)) return;
    const HeroItem* hero = mgr<HeroMgr>().GetHeroItemByID(*heroID);
    if (!hero || hero->star_ > 0) return;
    if (mgr<BagMgr>().GetCountByOID(pieceID) < HeroLT::getPiece(*heroID, 0) || showing) return;
    showing = true;
    HeroTip::Param p;
    p.str = i18nText("hero_goto_unlock", {{"name", DescriptionLT::GetName(pieceID)}});
    // Copied by value because the callback runs long after this function and its optional are
    // gone.
    const int64_t id = *heroID;
    p.callback = [id] {
        showing = false;
        navigator().pushViewController(VARO_SCREEN("HeroController"), {{"heroID", id}}, false);
    };
    p.callback2 = [] { showing = false; };
    p.onGone = [] { showing = false; };
    functionCommon::addWidgetToCurWindow(HeroTip::create(std::move(p)), kZOrder);
}
}  // namespace HeroTipController

}  // namespace varo
