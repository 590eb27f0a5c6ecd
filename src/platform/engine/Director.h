#pragma once
// The director: the running scene, the design resolution, the per-frame work
// (registered on the frame loop's scheduler), touches, keys and the
// application's background and foreground notifications.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Scheduler.h"
#include "platform/engine/Node.h"
#include "platform/engine/TouchDispatcher.h"

namespace plat {

class Scene : public Node {
public:
    using Ptr = std::shared_ptr<Scene>;
    static Ptr create();
    Scene();
};

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll, FixedHeight, FixedWidth };

// The application notifications on Director::events(), and their names.
inline constexpr const char* kEnterBackgroundEvent = "APP_ENTER_BACKGROUND_EVENT";
inline constexpr const char* kEnterForegroundEvent = "APP_ENTER_FOREGROUND_EVENT";
struct AppEnterBackground {
    static constexpr std::string_view name = kEnterBackgroundEvent;
};
struct AppEnterForeground {
    static constexpr std::string_view name = kEnterForegroundEvent;
};

class Director {
public:
    static Director& shared();
    static constexpr float kDesignWidth = 640, kDesignHeight = 960;

    // --- scenes ---
    // Runs the first scene at once.
    void runWithScene(const Scene::Ptr& scene);
    // The old scene leaves (with cleanup) at the start of the next frame. A
    // scene still waiting to come in that a newer one replaces is cleaned up
    // at once, never entered.
    void replaceScene(const Scene::Ptr& scene);
    // The scene that comes in at the next frame; null when none waits.
    Scene* getPendingScene() const { return next_.get(); }
    Scene* getRunningScene() const { return running_.get(); }
    Scene::Ptr runningScenePtr() const { return running_; }
    // Ends the running scene with cleanup.
    void endScene();

    // --- resolution ---
    void setFrameSize(Size frame);
    Size getFrameSize() const { return frame_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getWinSize() const { return design_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    Rect getViewport() const { return viewport_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // A frame point (pixels, origin lower left) in design coordinates.
    Vec2 frameToDesign(Vec2 framePoint) const;

    // --- input (design coordinates) ---
    void touchBegan(int id, Vec2 point) { touches_.began(running_.get(), id, point); }
    void touchMoved(int id, Vec2 point) { touches_.moved(id, point); }
    void touchEnded(int id, Vec2 point) { touches_.ended(id, point); }
    void touchCancelled(int id, Vec2 point) { touches_.cancelled(id, point); }
    TouchDispatcher& touchDispatcher() { return touches_; }
    // A key press or release goes to the nodes of the running scene that
    // have a key handler, from the top of the draw order down, until one
    // handles it; true when one did.
    bool dispatchKey(int code, bool pressed);

    // --- application ---
    EventDispatcher& events() { return events_; }
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // --- frames ---
    // One frame's work: the pending scene change, then every action.
    void mainLoop(double dt);
    uint64_t frames() const { return frames_; }
    void visitScene(NodeVisitor& visitor) const;
    // A fresh director for a test: no scene, no actions, the default
    // resolution, its frame work registered on the (reset) frame loop.
    void reset();

private:
    Director();
    void registerFrameWork();
    void applyPendingScene();

    Scene::Ptr running_;
    Scene::Ptr next_;
    TouchDispatcher touches_;
    EventDispatcher events_;
    Subscription frameHandle_;
    uint64_t frames_ = 0;
    Size frame_{kDesignWidth, kDesignHeight};
    Size designRequested_{kDesignWidth, kDesignHeight};
    Size design_{kDesignWidth, kDesignHeight};
    ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewport_{0, 0, kDesignWidth, kDesignHeight};
};

}  // namespace plat
