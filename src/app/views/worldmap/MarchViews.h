#pragma once
// A march on the world map: its skin (walking figures turned to the
// heading), the army sprite that carries the skin and the marching player's
// name, and the line of flowing arrows with the army walking on it. The
// object layer owns one line per drawn march; the march layer form (the
// throne war's mini map) keeps its line when the army has arrived.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/command/MapBlockRow.h"
#include "app/constant/ViewEventEnum.h"
#include "app/kit/people/PeopleView.h"
#include "app/views/worldmap/MapGeometry.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

namespace varo {

class MapLayer;

namespace ViewEvents {
// A map update has been handled (the turrets re-read the march cache).
struct ArmylistRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_armylist_refresh;
};
// An army reached its stop point.
struct RemoveArmylineRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_remove_armyline_refresh;
    int64_t queueID = 0;
    MapPoint target1;
    MapPoint out;
    float pointX = 0, pointY = 0;
};
}  // namespace ViewEvents

// ---- skins ----

enum class MarchDirection { Upper, Bottom, Left, UpperLeft, BottomLeft };

class AppearanceBase : public plat::Node {
public:
    static constexpr float kSize = 200;
    AppearanceBase(float cos = 1, float sin = 0);
    void init() { initAnimationSprite(); }
    bool isflipx() const { return isflipx_; }
    MarchDirection direction() const { return direction_; }
    const std::vector<PeopleView::Ptr>& spriteTable() const { return spriteTable_; }

protected:
    virtual void initAnimationSprite() {}
    PeopleView::Ptr createSoldier(const char* peopleType);
    void place(const PeopleView::Ptr& figure, plat::Vec2 at, int z);
    float cos_, sin_;

private:
    void initData();
    bool isflipx_ = false;
    MarchDirection direction_ = MarchDirection::BottomLeft;
    std::vector<PeopleView::Ptr> spriteTable_;
};

namespace AppearanceFactory {
inline constexpr int64_t Appearance_1 = 8000, Appearance_2 = 8001, Appearance_3 = 8002, Appearance_4 = 8003,
                         Appearance_5 = 8004;
// The skin of an appearance id (the default column for any other id).
std::shared_ptr<AppearanceBase> createAppearance(int64_t appearanceID, float cos, float sin);
}  // namespace AppearanceFactory

// ---- the army sprite ----

class MapArmyAnimationLayer : public plat::Node {
public:
    static constexpr int kNameZ = 1000, kHitZ = 200;
    struct Params {
        MarchEntry data;
        plat::Vec2 beginPos, endPos;
        bool throneLayerTouch = false;
    };
    static std::shared_ptr<MapArmyAnimationLayer> create(const Params& params);

    void addAnimation();
    plat::Node* getAnimationNode() const { return appearance_.get(); }
    void initAnimationSprite();
    // Takes the skin away (a line away from the screen); the next
    // initAnimationSprite builds it again.
    void removeAnimationSprite();
    void initPlayerData();
    int64_t appearanceID() const { return appearanceID_; }
    plat::Label* labName() const { return labName_; }
    plat::Node* hitEffect() const { return armature_; }
    const MarchEntry& armydata() const { return params_.data; }
    // Out of view, the army is not visited and its loops wait.
    const plat::Rect* visitBox() const override;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    MapArmyAnimationLayer() = default;
    void init(const Params& params);
    bool own() const;

    Params params_;
    float cos_ = 1, sin_ = 0;
    std::shared_ptr<AppearanceBase> appearance_;
    int64_t appearanceID_ = 0;
    plat::Label* labName_ = nullptr;
    plat::Node* armature_ = nullptr;
    plat::Subscriptions listeners_;
};

// ---- the line ----

// The arrows' colour: blue own march, green an ally's, red a march against
// the player or an ally, white otherwise.
plat::Color marchArrowColour(int64_t marchingPlayer, std::optional<int64_t> targetOwner);

class MarchLineView : public plat::Node {
    friend plat::NodeMaker;

public:
    static constexpr int kArmyZ = 999;
    static constexpr int kArmyAnimationLayerTag = 3535335;
    enum class Form {
        // The object layer's: the army rests at its stop, then the line goes.
        MapLine,
        // The march layer's: the army removes itself, the line stays.
        MarchingLayer,
    };
    // `toMap` turns tiles into map positions.
    static std::shared_ptr<MarchLineView> create(const MarchEntry& entry, std::optional<int64_t> tagetPlayerID,
                                                 const MapLayer& toMap, Form form);

    void refreshLayer();
    void setArrowColor(std::optional<plat::Color> colour);
    void setTargetPlayerID(std::optional<int64_t> id);
    // The same march with new times (a speed-up): the army walks on from
    // where it stands.
    void updateData(const MarchEntry& entry);
    // Where the army stands on the line now.
    plat::Vec2 getDispatchPosition() const;
    // A line away from the screen is not drawn and its arrows and figures
    // stop flowing and walking; the army's own move runs on.
    void setOnScreen(bool on);
    bool onScreen() const { return onScreen_; }

    const MarchEntry& armydata() const { return armydata_; }
    const mapgeo::MarchLine& line() const { return line_; }
    MapArmyAnimationLayer* animationLayer() const { return animationLayer_.get(); }
    const std::vector<plat::Sprite*>& arrowSprites() const { return arrowSprites_; }
    std::optional<plat::Color> arrowColour() const { return colour_; }
    // Called when the army reaches its stop point, and when the line ends.
    std::function<void()> onArrive, onEnd;

protected:
    void onEnter() override;

private:
    MarchLineView(const MarchEntry& entry, std::optional<int64_t> target, Form form);
    void init(const MapLayer& toMap);
    void startMove(double remaining);
    void runMotion();
    void flowArrows();
    void arrive();

    MarchEntry armydata_;
    std::optional<int64_t> tagetPlayerID_;
    Form form_;
    mapgeo::MarchLine line_;
    std::vector<plat::Sprite*> arrowSprites_;
    std::optional<plat::Color> colour_;
    bool onScreen_ = true;
    mapgeo::MarchTiming timing_;
    plat::Vec2 moveFrom_;
    double moveStart_ = 0;
    plat::Subscription arriveTimer_, endTimer_;
    plat::Node* arrows_ = nullptr;
    std::shared_ptr<MapArmyAnimationLayer> animationLayer_;
    plat::Subscription eventKey_;
};

}  // namespace varo
