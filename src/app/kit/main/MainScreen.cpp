/*
 * Holds two values for the whole program, the current main screen, which is not owned here, and
 * the pop-up hold, starting null and false.
 */
#include "app/kit/main/MainScreen.h"

namespace varo {

namespace {
MainScreen*& theMainScreen() {
    static MainScreen* screen = nullptr;
    return screen;
}
bool& popUpsHeld() {
    static bool held = false;
    return held;
}
}  // namespace

MainScreen* mainScreen() { return theMainScreen(); }

void setMainScreen(MainScreen* screen) { theMainScreen() = screen; }

namespace startuppopups {
void hold(bool held) { popUpsHeld() = held; }
bool held() { return popUpsHeld(); }
}  // namespace startuppopups

}  // namespace varo
