/*
 * Loads the badge layout, writes counts into it and animates its inner node, while the two slot
 * classes decide when a badge exists. The slots hold only weak pointers: the holder node owns the
 * badge, and a slot whose badge has gone makes a new one at the next count that needs it. The hop
 * moves the inner node and never the badge, so the owner's placement stays intact.
 */
#include "app/kit/buttons/BadgeLayer.h"

#include <string>

#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Action.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<BadgeLayer> BadgeLayer::create() {
    std::shared_ptr<BadgeLayer> badge(new BadgeLayer());
    WidgetStore widgets{"BadgeLayer"};
    if (auto loaded = factory::loadLayer(kLayout, &widgets)) {
        badge->inner_ = loaded->root;
        // The badge's own size (the layout's root), not the layout's design
        // size: centred on its spot, a screen-sized node would put the
        // circle half a screen away.
        badge->setContentSize(badge->inner_->getContentSize());
        badge->addChild(badge->inner_);
        // A bare pointer into the tree kept by inner_; it stays null when the layout fails to
        // load, and setCount then does nothing.
        badge->count_ = widgets.get<plat::ui::Text>("lab_count");
    }
    badge->setAnchorPoint({0.5f, 0.5f});
    return badge;
}

void BadgeLayer::setCount(long long count) {
    if (count_) count_->setString(std::to_string(count));
}

void BadgeLayer::runTipAction() {
    if (!inner_) return;
    // The hops are relative moves, so one cut off halfway would leave its height behind; stopping
    // and returning y to 0 prevents that drift.
    inner_->stopAllActions();
    inner_->setPosition(inner_->getPositionX(), 0);
    // One cycle lasts 5 + 4 * (0.5 + 0.25) = 8 seconds and its moves add up to zero.
    std::vector<plat::FinitePtr> cycle{plat::DelayTime::create(kTipPause)};
    for (int i = 0; i < kHops; ++i) {
        cycle.push_back(plat::MoveBy::create(kHopUp, {0, kHopHeight}));
        cycle.push_back(plat::MoveBy::create(kHopDown, {0, -kHopHeight}));
    }
    auto action = plat::RepeatForever::create(plat::Sequence::create(std::move(cycle)));
    action->setTag(kTipActionTag);
    inner_->runAction(action);
}

void BadgeSlot::setCount(plat::Node& holder, long long count, const Place& place, int zOrder) {
    auto badge = badge_.lock();
    if (count <= 0) {
        if (badge) badge->removeFromParent();
        badge_.reset();
        return;
    }
    if (!badge) {
        badge = BadgeLayer::create();
        holder.addChild(badge, zOrder);
        // Runs once per badge, after it joins the holder; a later count changes only the number,
        // and its place and zOrder go unused.
        if (place) place(*badge, holder);
        badge_ = badge;
    }
    badge->setCount(count);
}

void TipBadgeSlot::show(plat::Node& holder, long long count, plat::Vec2 at, int zOrder) {
    auto badge = badge_.lock();
    if (!badge) {
        badge = BadgeLayer::create();
        badge->setAnchorPoint({0.5f, 0.5f});
        badge->setPosition(at);
        holder.addChild(badge, zOrder);
        badge_ = badge;
    }
    badge->setVisible(true);
    badge->setCount(count);
    // Every show restarts the cycle, so a new count begins with the 5 second pause.
    badge->runTipAction();
}

void TipBadgeSlot::hide() {
    auto badge = badge_.lock();
    if (!badge) return;
    if (auto* inner = badge->inner()) {
        // Stopped as well as hidden, so the next show starts from the ground.
        inner->stopAllActions();
        inner->setPosition(inner->getPositionX(), 0);
    }
    badge->setVisible(false);
}

}  // namespace varo
