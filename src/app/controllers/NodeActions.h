#pragma once
// Motion helpers on the engine's actions: actions over a whole node tree, a
// delayed call bound to a node, the slide of a pop-up over a darkening
// background, the cloud change of scene, a move and back, a bounce, the flash
// of a tapped building, frame effects started at a random frame, two pieces
// of plane geometry and a random pick of distinct numbers. Every timing runs
// on actions of the nodes, which stop with them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Action.h"
#include "platform/engine/Sprite.h"

namespace varo::functionCommon {

// The waiting layer that holds off taps while a pop-up slides (the screen
// kit's waiting view installs itself; without one nothing is shown).
struct WaitingLayer {
    std::function<void()> starWaitingNoIndicator;
    std::function<void()> stopWaiting;
};
void setWaitingLayer(WaitingLayer layer);

// Times of the rules.
inline constexpr double kSlideFall = 0.3, kSlideBounce = 0.1;
inline constexpr float kSlideOvershoot = 100, kSlideRebound = 50;
inline constexpr double kShadeFadeIn = 0.5, kShadeFadeOut = 0.2;
inline constexpr uint8_t kShadeOpacity = 150;
inline constexpr double kCloudMove = 0.3, kCloudPause = 0.4;
inline constexpr float kCloudOffset = 982;
inline constexpr int kCloudZ = 100;
inline constexpr double kBounceStep = 0.1;
inline constexpr double kEffectFrame = 0.1;

using ActionMaker = std::function<plat::ActionPtr()>;
// A fresh action on every node of the tree: the children's subtrees first,
// the node itself last.
void runObjAction(plat::Node& node, const ActionMaker& maker);
// The node first, then the children's subtrees.
void stopObjActions(plat::Node& node);
void setObjOpacity(plat::Node& node, uint8_t opacity);
// A delay and a call, cancelled with the node's actions.
plat::Action* delayrunAction(plat::Node& node, double seconds, std::function<void()> callback);

// The pop-up falls in from above its place, overshoots 100, rebounds 50 and
// settles, over a darkening background unless told otherwise.
void runSlideDownAction(plat::Node& node, bool withBackground = true);
// The pop-up dips 100 and leaves upwards; then the callback.
void runSlideUpAction(plat::Node& node, std::function<void()> finished = {});
// A black layer of the visible size one z order below the node, fading to
// 150; it takes every touch.
void addBlackBackground(plat::Node& node);
void RemoveBlackBackground(plat::Node& node);
// Two clouds close over the screen and open again; the middle callback runs
// halfway through their pause.
void runChangeSenceAction(std::function<void()> middle = {});
// To the position and back in the move time each way, with a pause between;
// the pause callback runs halfway through the pause.
void runMoveAndBackAction(plat::Node& node, plat::Vec2 position, double moveTime, double pause = 0,
                          std::function<void()> pauseCallback = {});
// s + 0.15, s + 0.05, then s + 0.1, 0.1 s each.
void runScaleAndBackAction(plat::Node& node);
// A sprite of the image at the node's centre, drawn additively, tinting to
// light and back to black in the time each way, then removed.
void addHighLightSprite(plat::Node& node, const std::string& image, double time = 0.2);

// Patterns hold one number ("effect_%02d.png"; anything else gives
// nothing). count frames from first, wrapping past count back to 1; nothing
// when a frame is not loaded.
std::optional<std::vector<std::string>> randomFrames(const std::string& pattern, int first, int count);
// The frames first..first+count-1 (reversed, or from a random start,
// rotating through them); nothing when a frame is not loaded.
std::optional<std::vector<std::string>> newFrames(const std::string& pattern, int first, int count,
                                                  bool reversed = false, bool randomStart = false);

struct EffectParams {
    std::string strRes;   // the sheet, without ".plist"
    std::string imgName;  // the frame prefix, before "%02d.png"
    int imgNum = 0;
    plat::Vec2 pos;
    plat::Node* effectLayer = nullptr;
    std::vector<plat::Sprite::Ptr>* effectTable = nullptr;
    std::optional<plat::Vec2> scale;
};
// A looping frame effect at 0.1 s a frame from a random frame; null when it
// has no frames.
plat::Sprite::Ptr addEffect(const EffectParams& params);
// Removes the listed sprites and hides the layer; the list keeps them.
void removeEffect(plat::Node* effectLayer, std::vector<plat::Sprite::Ptr>* effectTable);
// Plays a looping animation in place of the node's own image.
plat::Sprite::Ptr widgetPlayAnimation(plat::Node& node, const std::string& frameName, const plat::Animation& animation);

int getPosDistance(plat::Vec2 a, plat::Vec2 b);
plat::Vec2 getMidpoint(plat::Vec2 a, plat::Vec2 b);
// k distinct numbers of 1..n in the order drawn (k defaults to n), from the
// program's one random generator, which it does not reseed.
std::vector<int> randomIndex(int n, std::optional<int> k = std::nullopt);

}  // namespace varo::functionCommon
