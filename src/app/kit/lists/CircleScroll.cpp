/*
 * Sets items on a circle around a hub node and turns the hub to choose one of them. The owner
 * pushes items, sets a callback and then calls refreshView, which builds the hub; turning does
 * nothing before that. A hub rotation of (index - 1) * each_angle selects the item with that
 * index, counted from 1, and items fade and shrink with their angular distance from it. Drags turn
 * the hub freely, and the end of a touch snaps it to an item and may then turn it to a tapped one.
 * Every choice reaches the owner through tellOwner, which drops repeats. The last part registers a
 * screen that shows buildings on such a wheel.
 */
#include "app/kit/lists/CircleScroll.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/macros.h"
#include "app/constant/whole/Sound.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"

namespace varo {

namespace {
// Degrees in one radian, about 57.3.
constexpr double kDegrees = 180.0 / std::numbers::pi;
// Nearest whole number, a half rounding up.
int roundHalfUp(double v) { return int(std::floor(v + 0.5)); }
}  // namespace

std::shared_ptr<CircleScroll> CircleScroll::create(plat::Rect rectSize) {
    return plat::makeNode<CircleScroll>(rectSize);
}

void CircleScroll::init(plat::Rect rectSize) {
    rectSize_ = rectSize;
    setClippingRegion(rectSize_);
    setContentSize(rectSize_.size);
    setTouchEnabled(true);
    setSwallowTouches(true);
    setTouchHandler([this](const plat::Touch& t, plat::TouchPhase p) { return onTouchEvent(t, p); });
}

// Only the clipping rectangle counts, so parts of the circle outside it take no touch.
bool CircleScroll::hitTest(plat::Vec2 world) const { return rectSize_.containsPoint(convertToNodeSpace(world)); }

float CircleScroll::rotation() const { return circleNode_ ? circleNode_->getRotation() : 0.0f; }

void CircleScroll::pushItem(const plat::Node::Ptr& node) {
    if (!node) return;
    // Lets the fading in turnItemsTo reach the item's children as well.
    node->setCascadeOpacityEnabled(true);
    items_.push_back(node);
}

void CircleScroll::setSelectCallBack(SelectCallback callback) {
    // An empty callback is ignored and the earlier one stays.
    if (callback) callback_ = std::move(callback);
}

void CircleScroll::refreshView() {
    if (items_.empty()) return;
    // The hub is made once and keeps its rotation over later refreshes; only its children are
    // replaced.
    if (!circleNode_) {
        circleNode_ = plat::Node::create();
        circleNode_->setContentSize({radius * 2 + 50, radius * 2 + 50});
        circleNode_->setAnchorPoint({0.5f, 0.5f});
        circleNode_->setPosition(circle_posX, rectSize_.size.height / 2);
        addChild(circleNode_);
    }
    // The items survive this because items_ shares ownership of them.
    circleNode_->removeAllChildren();
    // The rotation that selects the last item: 5 items at 20 degrees give 80.
    angleMax_ = float(items_.size() - 1) * each_angle;
    const plat::Size hub = circleNode_->getContentSize();
    for (size_t i = 0; i < items_.size(); ++i) {
        // The first item stands at angle 0. With 30 degrees between items and a radius of 200, the
        // second is offset from the hub's centre by about 173 and 100.
        const double theta = double(i) * each_angle / kDegrees;
        auto& item = items_[i];
        item->stopAllActions();
        item->setAnchorPoint({0.5f, 0.5f});
        item->setPosition(float(hub.width / 2 + radius * std::cos(theta)),
                          float(hub.height / 2 + radius * std::sin(theta)));
        circleNode_->addChild(item);
    }
    // A fresh set of items: the owner hears the first choice in any case.
    lastTold_.reset();
    rotationToIndex(selectIndex_);
}

// Hub and items turn for the same time, so the items stay upright on the way.
void CircleScroll::turnHubTo(float angle, double seconds) {
    circleNode_->stopAllActions();
    circleNode_->runAction(plat::RotateTo::create(seconds, angle));
    turnItemsTo(angle, seconds);
}

// Each item turns against the hub to stay upright. Opacity loses 10.2 per degree of distance: 10
// degrees give 153, and from 25 degrees on the item is invisible. The scale is not clamped and can
// reach zero or less far from the choice, which the tap test allows for.
void CircleScroll::turnItemsTo(float angle, double seconds) {
    for (size_t i = 0; i < items_.size(); ++i) {
        auto& item = items_[i];
        const float d = std::fabs(float(i) * each_angle - angle);
        const auto opacity = uint8_t(std::clamp(255.0f - 10.2f * d, 0.0f, 255.0f));
        const float scale = initScale_ - (scale_value / 120.0f) * d;
        // A fade or turn still running would overwrite the values set during a drag.
        item->stopAllActions();
        if (seconds <= 0) {
            item->setOpacity(opacity);
            item->setScale(scale);
            item->setRotation(-angle);
            continue;
        }
        item->runAction(
            plat::Spawn::create({plat::FadeTo::create(seconds, opacity), plat::ScaleTo::create(seconds, scale),
                                 plat::RotateTo::create(seconds, -angle)}));
    }
}

// The index counts from 1 and is taken as given, so callers keep it within the items. Index 3 at
// 20 degrees per item turns the hub to 40.
void CircleScroll::rotationToIndex(int index) {
    if (!circleNode_) return;
    selectIndex_ = index;
    turnHubTo(float(index - 1) * each_angle, kTurnTime);
    tellOwner(index);
}

void CircleScroll::rotationBy(float dy) {
    if (!circleNode_) return;
    // asin is defined only from -1 to 1, so a step longer than the radius is cut. With a radius of
    // 200, a dy of 100 lowers the rotation by 30 degrees. The result may pass either end of the
    // items until AdjusPos brings it back.
    const float limited = std::clamp(dy, -radius, radius);
    const float angle = circleNode_->getRotation() - float(std::asin(limited / radius) * kDegrees);
    circleNode_->stopAllActions();
    circleNode_->setRotation(angle);
    turnItemsTo(angle, 0);
}

// Snaps to the nearest item, or to the first or last when turned past the ends. With 5 items at 20
// degrees, 33 goes to 40 and index 3, -12 to 0 and index 1, 95 to 80 and index 5.
void CircleScroll::AdjusPos() {
    if (!circleNode_) return;
    const float r = circleNode_->getRotation();
    float target = 0;
    if (r < 0)
        target = 0;
    else if (r > angleMax_)
        target = angleMax_;
    else
        target = float(roundHalfUp(r / each_angle)) * each_angle;
    selectIndex_ = roundHalfUp(target / each_angle) + 1;
    turnHubTo(target, kSnapTime);
    tellOwner(selectIndex_);
}

void CircleScroll::tellOwner(int index) {
    // The same number twice in a row (the snap and then a tap on the kept
    // item, or a drag that snaps back) is passed on once.
    if (lastTold_ == index) return;
    // Stored before the call, so a callback that selects the same index again ends at the check
    // above. It is stored without a callback too, so one set later hears nothing until the index
    // changes or refreshView runs.
    lastTold_ = index;
    if (!callback_) return;
    // The callback may release the wheel or set another callback, so both the wheel and the
    // running function are held until it returns.
    auto keep = shared_from_this();
    auto callback = callback_;
    callback(index);
}

bool CircleScroll::onTouchEvent(const plat::Touch& touch, plat::TouchPhase phase) {
    switch (phase) {
        case plat::TouchPhase::Began:
            isMove_ = false;
            speed_ = 0;
            // False until refreshView has built the hub.
            return circleNode_ != nullptr;
        case plat::TouchPhase::Moved:
            isMove_ = true;
            speed_ = touch.location.y - touch.previous.y;
            rotationBy(speed_);
            return true;
        case plat::TouchPhase::Ended: {
            functionCommon::playSoundDeffect(WholeDefine::Sound::ButtonSlider);
            // The snap can call the owner, who may let the wheel go, while the loop below still
            // reads its items.
            auto keep = shared_from_this();
            AdjusPos();
            // A touch that moved was a drag and ends with the snap; only a still one is tested as
            // a tap.
            if (isMove_) return true;
            for (size_t i = 0; i < items_.size(); ++i) {
                const auto& item = items_[i];
                // A flattened or mirrored item holds no point.
                if (item->getScaleX() <= 0 || item->getScaleY() <= 0) continue;
                const plat::Vec2 p = item->convertToNodeSpace(touch.location);
                const plat::Size s = item->getContentSize();
                if (p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height) {
                    // Replaces the snap just started. Where items overlap, the one with the lower
                    // index wins, as the search stops here.
                    rotationToIndex(int(i) + 1);
                    break;
                }
            }
            return true;
        }
        case plat::TouchPhase::Cancelled:
            // A cancelled touch also snaps, so the hub never rests between two items, but it
            // selects nothing by tap.
            AdjusPos();
            return true;
    }
    return true;
}

}  // namespace varo

namespace varo {
namespace {

// The world map's building list: one item per building that stands outside
// the city, the chosen one's name and highest level beside the wheel.
plat::Node::Ptr buildingWheel() {
    const plat::Size win = plat::Director::shared().getWinSize();
    auto layer = factory::newLayer();
    layer->setContentSize(win);
    // The wheel is at most 700 high and otherwise leaves 200 of the window free: a height of 800
    // gives 600.
    auto wheel = CircleScroll::create(plat::Rect(0, 0, 320, std::min(700.0f, win.height - 200)));
    wheel->setPosition(0, (win.height - wheel->getContentSize().height) / 2);
    std::vector<int64_t> ids;
    for (int64_t id : BuildLT::GetBuildIDList())
        if (!Build_Cate::isInnerCityType(id)) ids.push_back(id);
    // Items are pushed in the order of ids, so wheel index n belongs to ids[n - 1].
    for (int64_t id : ids) {
        auto item = factory::newLayer();
        item->setContentSize({200, 120});
        // The building's own picture, as its cells show it: each kind its own.
        auto icon = plat::Sprite::create("#" + std::to_string(id) + ".png", {80, 80});
        icon->setPosition(100, 70);
        item->addChild(icon);
        auto name = factory::newLabel(DescriptionLT::GetName(id), 22, macros::COLOR_WHITE);
        name->setPosition(100, 16);
        item->addChild(name);
        wheel->pushItem(item);
    }
    auto info = factory::newLabel("", 26, macros::COLOR_YELLOW);
    info->setAlignment(plat::TextHAlignment::Left, plat::TextVAlignment::Center);
    info->setDimensions(280, 0);
    info->setAnchorPoint({0, 0.5f});
    info->setPosition(340, win.height / 2);
    // ids is copied into the callback, which outlives this function.
    wheel->setSelectCallBack(plat::weakly(info, [ids](plat::Label& label, int index) {
        if (index < 1 || size_t(index) > ids.size()) return;
        const int64_t id = ids[size_t(index - 1)];
        label.setString(DescriptionLT::GetName(id) + "\n\n" + DescriptionLT::GetDes(id).value_or(""));
    }));
    layer->addChild(info);
    layer->addChild(wheel);
    // The second building first, so that the picker shows a neighbour on either side.
    if (ids.size() > 2) wheel->setSelectIndex(2);
    wheel->refreshView();
    return layer;
}

const ScreenRegistration VARO_UNIQUE_NAME(registration){"CircleScroll", ScreenKind::Window,
                                                        [](const plat::Record&) { return buildingWheel(); }};

}  // namespace
}  // namespace varo
