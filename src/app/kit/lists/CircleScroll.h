#pragma once
// The wheel list: items on the rim of a large wheel whose hub lies off the
// left edge of a narrow clipped view, so that only an arc shows. The chosen
// item sits at the selection point at full size and opacity, its neighbours
// smaller and fainter. A vertical drag turns the wheel, a release snaps it to
// the nearest item, a tap turns the tapped item to the selection point, and
// the owner hears the chosen item's number (from 1) once per change.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Sprite.h"

namespace varo {

class CircleScroll : public plat::ClippingRectangleNode {
public:
    static constexpr float radius = 650;
    static constexpr int max_count = 25;
    static constexpr float each_angle = 360.0f / max_count;
    static constexpr float circle_posX = 150 - radius;
    static constexpr float scale_value = 1.5f;
    static constexpr double kTurnTime = 0.3;  // rotationToIndex
    static constexpr double kSnapTime = 0.1;  // AdjusPos
    using SelectCallback = std::function<void(int index)>;

    // The view rectangle, in the wheel's own coordinates: the wheel draws
    // and takes touches only inside it.
    static std::shared_ptr<CircleScroll> create(plat::Rect rectSize);

    // An absent node is ignored; the node's children follow its opacity.
    void pushItem(const plat::Node::Ptr& node);
    // Places every item and turns the wheel to selectIndex (the owner hears
    // of it). Nothing without items.
    void refreshView();
    void setSelectCallBack(SelectCallback callback);
    // Turns the item to the selection point in 0.3 s and tells the owner.
    void rotationToIndex(int index);
    // Turns the wheel at once by a vertical drag of dy (up is positive).
    void rotationBy(float dy);
    // Snaps to the nearest item (within the first and the last) in 0.1 s.
    void AdjusPos();

    // Chooses the item shown first; set before the first refresh.
    void setSelectIndex(int index) { selectIndex_ = index; }
    int selectIndex() const { return selectIndex_; }
    float angleMax() const { return angleMax_; }
    const plat::Rect& rectSize() const { return rectSize_; }
    plat::Node* circleNode() const { return circleNode_.get(); }
    const std::vector<plat::Node::Ptr>& items() const { return items_; }
    // The hub's rotation in degrees, clockwise.
    float rotation() const;

    bool hitTest(plat::Vec2 world) const override;

private:
    friend plat::NodeMaker;
    CircleScroll() = default;
    void init(plat::Rect rectSize);
    bool onTouchEvent(const plat::Touch& touch, plat::TouchPhase phase);
    // Opacity, scale and upright turn of every item for the wheel at angle a.
    void turnItemsTo(float angle, double seconds);
    void turnHubTo(float angle, double seconds);
    void tellOwner(int index);

    plat::Rect rectSize_;
    std::vector<plat::Node::Ptr> items_;
    int selectIndex_ = 1;
    float initScale_ = 1;
    float angleMax_ = 0;
    plat::Node::Ptr circleNode_;
    bool isMove_ = false;
    float speed_ = 0;
    SelectCallback callback_;
    std::optional<int> lastTold_;
};

}  // namespace varo
