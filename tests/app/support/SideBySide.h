#pragma once
// Two buttons a window stands side by side, checked as the player sees them:
// drawn with their pictures' sheet, in each played language.
#include <functional>
#include <string>

#include "platform/engine/Geometry.h"

namespace plat {
class Node;
}
namespace varo {
class LoadingBarBase;
class TabBarThreeBtnLayer;
class UIPushButton;
}  // namespace varo

namespace testutil {

// The sheet the confirm and cancel pictures are packed in, loaded for the
// holder's life.
class ConfirmSheet {
public:
    ConfirmSheet();
    ~ConfirmSheet();
    ConfirmSheet(const ConfirmSheet&) = delete;
    ConfirmSheet& operator=(const ConfirmSheet&) = delete;
    bool loaded() const { return loaded_; }

private:
    bool loaded_ = false;
};

// Texts measured with the shipped fonts, as the game draws them, for the
// holder's life (the test kit's fixed measure is narrower than a Russian
// line drawn).
class DrawnFonts {
public:
    DrawnFonts();
    ~DrawnFonts();
    DrawnFonts(const DrawnFonts&) = delete;
    DrawnFonts& operator=(const DrawnFonts&) = delete;
};

// Where a node's own box, and a button's picture, are drawn on the screen.
plat::Rect drawnBox(const plat::Node& node);
plat::Rect drawnPicture(const varo::UIPushButton& button);
// True when the two boxes share no area.
bool apart(const plat::Rect& a, const plat::Rect& b);
// True when `inner` lies inside `outer`, within half a point.
bool within(const plat::Rect& outer, const plat::Rect& inner);

// A button inside `box` (a row's drawn background) as the player sees it:
// drawn with a picture wider than `leastWidth`, its title inside it.
void expectButtonWithin(const plat::Rect& box, const varo::UIPushButton& button, float leastWidth);

// A bar as the player sees it: `width` wide, its fill's picture drawn across
// it (not at the picture's own size) and `percent` of it shown.
void expectBarDrawnAt(const varo::LoadingBarBase& bar, float width, float percent);

// A widget's picture (an image view's, a button's first, or the sprite
// itself) stretched in nine slices to `size`, not scaled whole to it: a
// small panel scaled whole draws its rim as broad bands.
void expectNineSlicedAt(const plat::Node& widget, plat::Size size);

// Each of a three-tab bar's titles whole inside its tab at the size the
// bar's layout gives it: none shrank to fit (`what` names the bar).
void expectTabTitlesAtFullSize(const varo::TabBarThreeBtnLayer& bar, const std::string& what);

// Runs `check` with the game in English, Chinese, Arabic and Russian (each
// traced by its code), then back in English.
void inEachPlayedLanguage(const std::function<void(const std::string& code)>& check);

// Runs `check` on a screen 640 wide and `height` high (traced by it), then
// gives the screen back its size.
void atScreenHeight(float height, const std::function<void()>& check);

// Neither button's picture lies over the other's, both stay inside the
// node that holds the window's content (its content view, a column), and
// each title fits inside its picture.
void expectSideBySide(const plat::Node& content, const varo::UIPushButton& left, const varo::UIPushButton& right);

}  // namespace testutil
