#pragma once
// Pop-ups go onto the running scene at a z order from one table, and the
// program keeps the keys of the screens on the screen stack in push order.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {
class Node;
class Scene;
}  // namespace plat

namespace varo::functionCommon {

// The z orders of what goes onto the running scene.
namespace PopupZ {
inline constexpr int kUnlockBuilding = 10;    // the unlock-building screen, the teleport window of an empty tile
inline constexpr int kWindow = 99;            // every ordinary window, tip and pop-up
inline constexpr int kOverMapPopup = 100;     // windows over tile pop-ups, titan, research and chest views; clouds
inline constexpr int kSecretary = 102;        // the to-do list's dialogue and the secretary screen
inline constexpr int kTip = 150;              // error, tutorial, map, upgrade, language, account and SDK tips
inline constexpr int kRedPackDetail = 199;    // the red-pack detail over the red-pack windows
inline constexpr int kOverWarWindows = 222;   // over the throne-war, temple and turret windows; the choice window
inline constexpr int kTutorial = 253;         // the tutorial layer and its shade
inline constexpr int kLoading = 255;          // the loading screen
inline constexpr int kWaiting = 999;          // the waiting indicator, login-result tips, technology forms
inline constexpr int kTutorialRename = 1000;  // the tutorial's change-name window
inline constexpr int kBattleResult = 1024;    // battle result windows
inline constexpr int kCloud = 2048;           // the cloud transition; a tutorial shade
inline constexpr int kDisconnectTip = 2049;   // the game top's disconnection tip
inline constexpr int kOverRepair = 3000;      // tips over the country-intrusion and turret-repair screens
inline constexpr int kTutorialShade = 4096;   // a tutorial shade
}  // namespace PopupZ

// The scene the game shows: the one waiting to come in, else the running
// one; null when there is none.
plat::Scene* runningScene();
// Adds node to runningScene() at the z order; it goes away with that scene.
// False (and a log line) when there is no scene or no node.
bool addWidgetToCurWindow(const std::shared_ptr<plat::Node>& node, int zOrder);

// The screen stack tells how to pop it to its root while it exists.
void setPopToRoot(std::function<void()> popToRoot);
// Pops the screen stack to its root when there is one.
void popToMain();

// The keys of the screens on the stack, bottom first.
const std::vector<std::string>& curOpendLayers();
// Appends key; an absent key becomes "keys" followed by the list's length.
void setOpendLayer(std::optional<std::string> key = std::nullopt);
// Removes the key at the position (counted from 1) when there is one.
void layerClosed(size_t position);
void clearLayers();
bool getLayerIsOpend(const std::string& key);

}  // namespace varo::functionCommon
