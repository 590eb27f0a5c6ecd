#pragma once
// A particle emitter made from a definition file of our own (JSON: the
// emission's "duration" in seconds, -1 for endless, and the "texture"). The
// look is the renderer's; here the emitter runs for its duration and can
// remove itself when it is done.
#include <memory>
#include <string>

#include "platform/engine/Node.h"

namespace plat {

class ParticleSystem : public Node {
public:
    using Ptr = std::shared_ptr<ParticleSystem>;
    // Living particles follow the emitter (Relative) or stay where they were
    // emitted (Free).
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

    // A missing or malformed file gives a log line and an emitter that has
    // already finished.
    static Ptr create(const std::string& file);
    const std::string& getFile() const { return file_; }
    double getDuration() const { return duration_; }
    const std::string& getTexture() const { return texture_; }
    void setPositionType(PositionType t) { positionType_ = t; }
    PositionType getPositionType() const { return positionType_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isActive() const { return active_; }
    void stopSystem();
    void resetSystem();

protected:
    void onEnter() override;
    void onCleanup() override;

private:
    void finish();
    std::string file_, texture_;
    double duration_ = -1;
    PositionType positionType_ = PositionType::Free;
    bool autoRemove_ = false;
    bool valid_ = false;
    bool timerStarted_ = false;
    bool active_ = false;
    int run_ = 0;
};

}  // namespace plat
