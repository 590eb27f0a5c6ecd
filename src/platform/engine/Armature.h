#pragma once
// Skeletal armatures made by name from the armature data manager: a tree of
// bones, each showing one image of its display list, posed by the named
// movements of its data. The animation steps on the frame clock while the
// armature is on stage (paused with it), at the data's frame rate times the
// speed scale, and tells its listeners of movement events (start, complete,
// loop complete) and frame events, in frame order. A listener may play,
// stop or remove the armature; nothing of the old step runs after that.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scheduler.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Sprite.h"

namespace plat {

class Armature;

class Bone : public Node {
public:
    using Ptr = std::shared_ptr<Bone>;
    explicit Bone(const BoneData& data);

    const std::string& getBoneName() const { return data_.name; }
    const BoneData& getBoneData() const { return data_; }
    // -1 hides the display. An index past the list is ignored.
    void changeDisplayWithIndex(int index, bool force = false);
    // Shows the display with that image; false when the list has none.
    bool changeDisplayWithName(const std::string& image, bool force = false);
    int getDisplayIndex() const { return display_; }
    size_t getDisplayCount() const { return data_.displays.size(); }
    // Adds (or, at an index in the list, replaces) a display.
    void addDisplay(const DisplayData& display, int index = -1);
    // The sprite that shows the display; hidden when none is shown.
    Sprite& getDisplayRenderNode() const { return *sprite_; }
    // The pose now (the animation sets it unless the display is forced).
    void applyPose(const BonePose& pose);

private:
    void showDisplay();
    BoneData data_;  // a copy: displays may change per armature
    Sprite::Ptr sprite_;
    int display_ = -1;
    bool forced_ = false;  // a caller chose the display; keyframes leave it
};

enum class MovementEventType { Start, Complete, LoopComplete };

class ArmatureAnimation {
public:
    using MovementListener = std::function<void(Armature&, MovementEventType, const std::string& movementID)>;
    // The bone the event names (or null), its name, the frame it stands at
    // and the frame the playhead reached.
    using FrameListener = std::function<void(Bone* bone, const std::string& event, int originFrame, int currentFrame)>;

    explicit ArmatureAnimation(Armature& armature) : armature_(armature) {}

    // Plays a movement from its first frame. `loop` -1 keeps the movement's
    // own flag, 0 plays it once, 1 loops it. An unknown name is logged and
    // changes nothing. `durationTo` (blending frames) is accepted and unused.
    void play(const std::string& movement, int durationTo = -1, int loop = -1);
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    void stop();
    // Jumps to a frame of the current movement and plays or holds there.
    void gotoAndPlay(int frame);
    void gotoAndPause(int frame);
    void setSpeedScale(float scale);
    float getSpeedScale() const { return speed_; }

    bool isPaused() const { return paused_; }
    bool isPlaying() const { return movement_ && !paused_ && !complete_; }
    bool isComplete() const { return complete_; }
    const std::string& getCurrentMovementID() const;
    int getCurrentFrameIndex() const;
    double getCurrentFrame() const { return frame_; }
    size_t getMovementCount() const;
    bool hasMovement(const std::string& name) const;

    void setMovementEventCallFunc(MovementListener l) { movementListener_ = std::move(l); }
    void setFrameEventCallFunc(FrameListener l) { frameListener_ = std::move(l); }

    // One step of dt seconds (the armature's per-frame update calls it).
    void update(double dt);

private:
    void start(const MovementData& m, int loop);
    void jumpTo(int frame);
    // False when a listener changed what plays (the step ends there).
    bool fireEventsUpTo(double frame);
    bool tellMovement(MovementEventType type);
    void pose();

    Armature& armature_;
    const MovementData* movement_ = nullptr;
    double frame_ = 0;
    size_t nextEvent_ = 0;
    float speed_ = 1;
    bool loop_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool startPending_ = false;
    uint64_t generation_ = 0;  // rises whenever what plays changes
    MovementListener movementListener_;
    FrameListener frameListener_;
};

class Armature : public Node {
    friend NodeMaker;

public:
    using Ptr = std::shared_ptr<Armature>;
    // The armature of that name from the loaded files; a name not loaded
    // gives an empty armature (no bones) and a log line, unless its file's
    // fault was logged already.
    static Ptr create(const std::string& name);
    Armature();

    const std::string& getArmatureName() const { return name_; }
    bool isEmpty() const { return bones_.empty(); }
    ArmatureAnimation& getAnimation() { return animation_; }
    const ArmatureAnimation& getAnimation() const { return animation_; }
    Bone* getBone(const std::string& name) const;
    const std::vector<Bone::Ptr>& getBones() const { return bones_; }
    const ArmatureData* getArmatureData() const { return data_.get(); }

protected:
    void onEnter() override;

private:
    void init(const std::string& name);
    void fitToSetupPose();

    std::string name_;
    ArmatureDataPtr data_;  // kept alive here: the file may be unloaded
    Node::Ptr skeleton_;    // the bones' root, shifted so the box starts at (0, 0)
    std::vector<Bone::Ptr> bones_;
    ArmatureAnimation animation_{*this};
    Subscription update_;  // the per-frame step, while on stage
};

}  // namespace plat
