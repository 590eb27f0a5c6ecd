#pragma once
// Particle emitters made from definition files of our own JSON format
// (docs/particles.md): emission rate and count, life, speed, angle, gravity,
// size and colour from start to end (each with its variance), a duration or
// endless emission, and the position type. The emitter steps on the frame
// clock while it is on stage; the renderer draws each particle as a small
// image (the definition's texture, or a soft dot).
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Scheduler.h"
#include "platform/engine/Node.h"
#include "platform/engine/ParsedFiles.h"

namespace plat {

struct ParticleDefinition {
    double duration = -1;  // seconds of emission; -1 emits until stopped
    std::string texture;   // empty: a soft round dot
    int maxParticles = 100;
    double emissionRate = 0;  // particles a second
    float life = 1, lifeVariance = 0;
    float speed = 0, speedVariance = 0;
    float angle = 90, angleVariance = 0;  // degrees, anticlockwise from +x
    Vec2 gravity;
    Vec2 positionVariance;
    float startSize = 8, startSizeVariance = 0;
    float endSize = -1, endSizeVariance = 0;  // -1: the start size throughout
    Color startColor{255, 255, 255, 255}, startColorVariance{0, 0, 0, 0};
    Color endColor{255, 255, 255, 0}, endColorVariance{0, 0, 0, 0};
    bool additive = false;
    // Living particles stay where they were emitted (Free), follow the
    // emitter's parent (Relative) or the emitter itself (Grouped).
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 } positionType = PositionType::Free;
};

class ParticleSystem : public Node {
public:
    using Ptr = std::shared_ptr<ParticleSystem>;
    using PositionType = ParticleDefinition::PositionType;

    struct Particle {
        Vec2 pos;    // from where it was emitted
        Vec2 start;  // the emitter's reference point at emission (see referencePoint)
        Vec2 velocity;
        float life = 0, lifeTotal = 0;
        float size = 0, sizeDelta = 0;  // a second
        float color[4] = {0, 0, 0, 0}, colorDelta[4] = {0, 0, 0, 0};
    };

    // A missing or malformed file gives one log line naming it and an
    // emitter that has already finished.
    static Ptr create(const std::string& file);
    static Ptr createWithDefinition(const ParticleDefinition& definition);
    // Reads a definition; false (and `error` set) when the text is not one.
    static bool parseDefinition(const std::string& text, ParticleDefinition& out, std::string& error);
    // The definition files read so far, by full path: every effect made
    // from a file takes its definition from here while the file stays the
    // same.
    static ParsedFiles<ParticleDefinition>& definitionFiles();

    const std::string& getFile() const { return file_; }
    const ParticleDefinition& getDefinition() const { return def_; }
    double getDuration() const { return def_.duration; }
    const std::string& getTexture() const { return def_.texture; }
    void setPositionType(PositionType t) { def_.positionType = t; }
    PositionType getPositionType() const { return def_.positionType; }
    // Removed from its parent once emission has ended and the last particle died.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    // Emitting.
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Ends emission; living particles run out their lives.
    void stopSystem();
    // Starts emission afresh, with no particles.
    void resetSystem();
    // Steps the emitter (the frame clock calls it while on stage).
    void update(double dt);
    // The point particles are placed from: local positions are
    // pos + start - referencePoint().
    Vec2 referencePoint() const;
    void draw(NodeVisitor& visitor, const AffineTransform& toWorld, uint8_t opacity) const override;

protected:
    void onEnter() override;

private:
    void emit();
    ParticleDefinition def_;
    std::string file_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    Subscription update_;  // the per-frame step, while on stage
    double elapsed_ = 0, emitCounter_ = 0;
    bool valid_ = false;
    bool active_ = false;
    bool autoRemove_ = false;
};

}  // namespace plat
