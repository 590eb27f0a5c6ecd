#pragma once
// The screen test kit: a headless director on the manual clock, with the
// fixed text measurer, the null audio backend, a scripted keyboard and a
// settings file of its own. Tests build a screen, find widgets by name or
// path, read texts and visibility, and tap, drag and press named widgets
// through the real touch dispatcher.
//
// A screen that looks for a widget it does not get (a misspelt name, a
// widget its layout lacks) fails the running test: every such line logged
// while the kit lives is a test failure when the kit goes, unless the test
// took it as expected (takeMissingWidgets).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/engine/Director.h"

namespace plat {
class Settings;
namespace audio {
class NullAudioEngine;
}
namespace ui {
class ScriptedKeyboard;
}
}  // namespace plat

namespace plat::testkit {

class ScreenKit {
public:
    ScreenKit();
    ~ScreenKit();
    ScreenKit(const ScreenKit&) = delete;
    ScreenKit& operator=(const ScreenKit&) = delete;

    Scene& scene() const { return *scene_; }
    // Adds a node to the running scene and returns it.
    template <class T>
    std::shared_ptr<T> show(std::shared_ptr<T> node, int z = 0) {
        scene_->addChild(node, z);
        return node;
    }

    // --- time ---
    ManualClock& clock() { return *clock_; }
    void advance(double seconds) { clock_->advance(seconds); }
    void stepFrames(int n) { clock_->stepFrames(n); }

    // --- lookups ---
    // "a/b/c" follows direct children by name from the scene; a bare name is
    // searched depth first. Null when missing.
    Node* find(const std::string& nameOrPath) const;
    // As find, but throws std::runtime_error naming what was missing.
    Node& get(const std::string& nameOrPath) const;
    template <class T>
    T& as(const std::string& nameOrPath) const {
        auto* t = dynamic_cast<T*>(&get(nameOrPath));
        if (!t) throw std::runtime_error("ScreenKit: \"" + nameOrPath + "\" is not of the asked type");
        return *t;
    }
    // The text of a Text, TextBMFont, Label, Button title or EditBox.
    std::string text(const std::string& nameOrPath) const;
    // The same of a node; nothing for a node that shows no text.
    static std::optional<std::string> textOf(const Node& node);
    // Visible with all its ancestors, and on the running scene.
    bool isShown(const std::string& nameOrPath) const;
    static Vec2 centreOf(const Node& node);

    // --- input (through the real dispatcher) ---
    // Touch down and up at the widget's centre; true when something claimed it.
    bool tap(const std::string& nameOrPath);
    bool tapAt(Vec2 point);
    // Down at the centre, `steps` moves over `delta`, up.
    bool drag(const std::string& nameOrPath, Vec2 delta, int steps = 5);
    bool press(const std::string& nameOrPath, int touchId = 0);
    void moveTo(Vec2 point, int touchId = 0) { Director::shared().touchMoved(touchId, point); }
    void release(Vec2 point, int touchId = 0) { Director::shared().touchEnded(touchId, point); }
    // The device back key: a press, then a release.
    void backKey();

    // --- widget misses ---
    // The lines of the misses logged so far; they are then no longer a
    // failure (a test of a miss checks them here).
    std::vector<std::string> takeMissingWidgets();

    // --- recorders ---
    audio::NullAudioEngine& audio() const { return *audio_; }
    ui::ScriptedKeyboard& keyboard() const { return *keyboard_; }
    Settings& settings() const;
    const std::string& writableFolder() const { return folder_; }

private:
    class MissingWidgets;

    std::string folder_;
    std::string previousWritable_;
    std::unique_ptr<ManualClock> clock_;
    Scene::Ptr scene_;
    std::shared_ptr<audio::NullAudioEngine> audio_;
    std::shared_ptr<ui::ScriptedKeyboard> keyboard_;
    std::shared_ptr<MissingWidgets> misses_;
};

}  // namespace plat::testkit
