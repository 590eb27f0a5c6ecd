/*
 * Puts a clean, headless environment around one test by resetting process-wide singletons, and
 * takes it down again in the destructor. The constructor points writable files at a fresh
 * temporary folder, installs test doubles for text measuring, sound and the keyboard, and only
 * then runs an empty scene. Lookups start from the director's running scene; the tap, press and
 * drag helpers turn a name into a node, the node into its world centre and the centre into
 * director touch events. A second kit made while one lives would reset the first one's scene and
 * settings.
 */
#include "platform/testkit/ScreenKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/audio/AudioEngine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/engine/ActionManager.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/BitmapFont.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/FontEngine.h"
#include "platform/engine/Label.h"
#include "platform/engine/MissingPictures.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/engine/Texture.h"
#include "platform/store/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Find.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace plat::testkit {

namespace {
std::string makeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varo-screenkit-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so pattern must be a writable string and
    // holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("ScreenKit: cannot make a temporary folder");
    return pattern;
}

Node* childNamed(Node* n, const std::string& name) { return n ? n->getChildByName(name) : nullptr; }
}  // namespace

// Keeps the log lines that report a widget miss until someone takes them. The mutex covers both
// ends, so logging and taking may happen on different threads.
class ScreenKit::MissingWidgets : public LogSink {
public:
    void write(LogLevel level, std::string_view line) override {
        // Both tests must pass: a line such as `shop: no widget "buy"` is kept at Error level, but
        // the same words at a lower level are not.
        if (level < LogLevel::Error || line.find(ui::kNoWidgetMark) == std::string_view::npos) return;
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    }
    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        // The exchange leaves an empty list behind, so each line is handed out once and what a
        // test takes is not reported again by the destructor.
        return std::exchange(lines_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

ScreenKit::ScreenKit() : misses_(std::make_shared<MissingWidgets>()) {
    // Comes first, so that misses logged during the rest of the set-up are collected too.
    addLogSink(misses_);
    FrameLoop::shared().reset();
    Director::shared().reset();
    folder_ = makeTempFolder();
    // Must be read before the next line replaces it; the destructor puts it back.
    previousWritable_ = writablePath();
    setWritablePath(folder_);
    Settings::shared().load(folder_ + "/settings.json");
    FileUtils::shared().resetSearchPaths();
    TextureCache::shared().removeAllTextures();
    SpriteFrameCache::shared().removeAll();
    forgetMissingPictures();
    // Each test's files are its own, even where they take a path of the last.
    ui::LayoutReader::shared().parsedFiles().clear();
    ParticleSystem::definitionFiles().clear();
    ArmatureDataManager::shared().clear();
    AnimationCache::shared().clear();
    BitmapFontMeasurer::shared().clear();
    FontEngine::shared().clearCaches();
    setTextMeasurer(std::make_shared<FixedTextMeasurer>());
    audio_ = std::make_shared<audio::NullAudioEngine>();
    audio::setAudioEngine(audio_);
    keyboard_ = std::make_shared<ui::ScriptedKeyboard>();
    ui::setKeyboardInput(keyboard_);
    clock_ = std::make_unique<ManualClock>();
    scene_ = Scene::create();
    // The kit holds its own pointer to this scene, so scene() and show() keep using it even if a
    // test runs another one, while find follows whichever scene is running.
    Director::shared().runWithScene(scene_);
}

ScreenKit::~ScreenKit() {
    Director::shared().reset();
    clock_.reset();
    FrameLoop::shared().reset();
    Director::shared().reset();
    audio::setAudioEngine(nullptr);
    ui::setKeyboardInput(nullptr);
    setWritablePath(previousWritable_);
    FileUtils::shared().resetSearchPaths();
    TextureCache::shared().removeAllTextures();
    SpriteFrameCache::shared().removeAll();
    std::error_code ec;
    // The error_code form does not throw on a file system error, which would end the process if it
    // left a destructor.
    std::filesystem::remove_all(folder_, ec);
    // Removed this late so that misses logged while the screens are torn down still count. misses_
    // keeps the sink alive, so its lines can still be read below.
    removeLogSink(misses_);
    // Outside a test (the benchmarks) the log line is all there is.
    if (::testing::UnitTest::GetInstance()->current_test_info())
        for (const std::string& line : misses_->take()) ADD_FAILURE() << "a screen missed a widget: " << line;
}

std::vector<std::string> ScreenKit::takeMissingWidgets() { return misses_->take(); }

Settings& ScreenKit::settings() const { return Settings::shared(); }

// The slash alone chooses the kind of search: "ok" is looked for in the whole scene, "/ok" only
// among the scene's direct children. Empty steps are skipped, so "panel//ok" equals "panel/ok".
Node* ScreenKit::find(const std::string& nameOrPath) const {
    Scene* root = Director::shared().getRunningScene();
    if (!root) return nullptr;
    if (nameOrPath.find('/') == std::string::npos) return root->findDescendantByName(nameOrPath);
    Node* n = root;
    std::stringstream steps(nameOrPath);
    std::string step;
    while (n && std::getline(steps, step, '/'))
        if (!step.empty()) n = childNamed(n, step);
    return n;
}

Node& ScreenKit::get(const std::string& nameOrPath) const {
    Node* n = find(nameOrPath);
    if (!n) throw std::runtime_error("ScreenKit: no node \"" + nameOrPath + "\" on the running scene");
    return *n;
}

std::string ScreenKit::text(const std::string& nameOrPath) const {
    if (auto t = textOf(get(nameOrPath))) return *t;
    throw std::runtime_error("ScreenKit: \"" + nameOrPath + "\" shows no text");
}

std::optional<std::string> ScreenKit::textOf(const Node& n) {
    if (auto* t = dynamic_cast<const ui::LabelWidget*>(&n)) return t->getString();
    if (auto* l = dynamic_cast<const Label*>(&n)) return l->getString();
    // A button without a title gives an empty string here, not nullopt, so text() does not throw
    // for it.
    if (auto* b = dynamic_cast<const ui::Button*>(&n)) return b->getTitleText();
    if (auto* e = dynamic_cast<const ui::EditBox*>(&n)) return e->getText();
    return std::nullopt;
}

// A missing node counts as not shown, where get would throw.
bool ScreenKit::isShown(const std::string& nameOrPath) const {
    Node* n = find(nameOrPath);
    return n && n->isRunning() && n->isEffectivelyVisible();
}

Vec2 ScreenKit::centreOf(const Node& node) {
    Size s = node.getContentSize();
    // The middle is taken in the node's own space, (50, 20) for a size of 100 by 40, and then
    // converted to the world space in which touches are sent.
    return node.convertToWorldSpace({s.width / 2, s.height / 2});
}

bool ScreenKit::tapAt(Vec2 p) {
    auto& d = Director::shared();
    d.touchBegan(0, p);
    // Read while the touch is still down. It tells that something claimed the touch, not which
    // node did: a widget lying over the named one gives true as well.
    const bool claimed = !d.touchDispatcher().claimersOf(0).empty();
    d.touchEnded(0, p);
    return claimed;
}

bool ScreenKit::tap(const std::string& nameOrPath) { return tapAt(centreOf(get(nameOrPath))); }

// Leaves the touch down; finish it with release and the same touchId.
bool ScreenKit::press(const std::string& nameOrPath, int touchId) {
    auto& d = Director::shared();
    d.touchBegan(touchId, centreOf(get(nameOrPath)));
    return !d.touchDispatcher().claimersOf(touchId).empty();
}

bool ScreenKit::drag(const std::string& nameOrPath, Vec2 delta, int steps) {
    const Vec2 start = centreOf(get(nameOrPath));
    auto& d = Director::shared();
    d.touchBegan(0, start);
    const bool claimed = !d.touchDispatcher().claimersOf(0).empty();
    steps = steps < 1 ? 1 : steps;
    // The float cast keeps the fraction from being an integer division. A delta of (100, 0) in 5
    // steps moves to 20, 40, 60, 80 and 100 from the start, and the touch then ends at that last
    // point.
    for (int i = 1; i <= steps; ++i) d.touchMoved(0, start + delta * (float(i) / steps));
    d.touchEnded(0, start + delta);
    return claimed;
}

void ScreenKit::backKey() {
    Director::shared().dispatchKey(KeyCode::Back, true);
    Director::shared().dispatchKey(KeyCode::Back, false);
}

}  // namespace plat::testkit
