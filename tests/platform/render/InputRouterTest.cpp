// Window events become the engine's touches, back key and background events.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/Director.h"
#include "platform/engine/Touch.h"
#include "platform/render/InputRouter.h"
#include "platform/render/SdlKeyboard.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/EditBox.h"

using namespace plat;
using namespace plat::render;

namespace {

// Motion and button events sit in different members of SDL's event union, so the coordinates must
// go into the one that matches the type. The default source 0 stands for an ordinary mouse;
// SDL_TOUCH_MOUSEID marks an event SDL made from a touch.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
        e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

// Finger positions are fractions of the window from 0 to 1, whereas mouse positions are window
// points.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event textInput(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // SDL's text field is a fixed array, so a longer string would be cut, though still terminated.
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Events go straight into the router without SDL's queue, and the effects are read from the node
// on screen. A new fixture is built for each test, so the recorded touches start empty.
class InputRouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A high-density window: 320 x 480 points, 640 x 960 pixels.
        router.setWindowSize({320, 480}, {640, 960});
        // The node is as large as the design, so any point inside the window can hit it.
        target = Node::create();
        target->setContentSize({640, 960});
        target->setTouchEnabled(true);
        target->setTouchHandler([this](const Touch& t, TouchPhase p) {
            seen.push_back({t.id, p, t.location});
            return true;
        });
        kit.show(target);
    }
    struct Seen {
        int id;
        TouchPhase phase;
        Vec2 at;
    };

    testkit::ScreenKit kit;
    InputRouter router;
    Node::Ptr target;
    std::vector<Seen> seen;
};

TEST_F(InputRouterTest, MouseDragBecomesOneTouchInDesignCoordinates) {
    router.handle(mouse(SDL_MOUSEMOTION, 10, 10));  // not pressed: nothing
    router.handle(mouse(SDL_MOUSEBUTTONDOWN, 160, 120));
    router.handle(mouse(SDL_MOUSEMOTION, 170, 130));
    router.handle(mouse(SDL_MOUSEBUTTONUP, 170, 140));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[0].id, InputRouter::kMouseTouch);
    // Window points double to pixels; the design's origin is the lower left.
    EXPECT_EQ(seen[0].at, Vec2(320, 720));
    EXPECT_EQ(seen[1].phase, TouchPhase::Moved);
    EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
    // Window point (170, 140) is pixel (340, 280), and counted from the bottom its height is 960 -
    // 280 = 680.
    EXPECT_EQ(seen[2].at, Vec2(340, 680));
}

TEST_F(InputRouterTest, FingersAreSeparateTouchesAndTheirMouseEchoIsDropped) {
    router.handle(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    // This echo lies where finger 77 went down, so only its source tells it apart from a real
    // click.
    router.handle(mouse(SDL_MOUSEBUTTONDOWN, 160, 120, SDL_TOUCH_MOUSEID));
    router.handle(finger(SDL_FINGERDOWN, 99, 0.1f, 0.9f));
    router.handle(finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    router.handle(finger(SDL_FINGERUP, 99, 0.1f, 0.9f));
    router.handle(finger(SDL_FINGERUP, 12345, 0.1f, 0.9f));  // never went down
    // The two entries are finger 77's press and release. Finger 99 comes down while 77 is still
    // held, and the unknown finger's release adds nothing.
    ASSERT_EQ(seen.size(), 2u) << "the node takes one touch at a time; the echo never arrives";
    // The fractions give pixel (0.5 * 640, 0.25 * 960) = (320, 240), and 960 - 240 = 720 from the
    // bottom.
    EXPECT_EQ(seen[0].at, Vec2(320, 720));
    EXPECT_GE(seen[0].id, 1);
    EXPECT_EQ(seen[1].phase, TouchPhase::Ended);
}

TEST_F(InputRouterTest, EscapeAndTheAndroidBackButtonAreTheBackKey) {
    std::vector<std::pair<int, bool>> keys;
    target->setKeypadHandler([&](int code, bool pressed) {
        keys.push_back({code, pressed});
        return true;
    });
    router.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    router.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, true));  // auto-repeat
    router.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    // The press alone is sent, which is why the expected list ends with a press and no release.
    router.handle(key(SDL_KEYDOWN, SDLK_AC_BACK));
    router.handle(key(SDL_KEYDOWN, SDLK_a));
    const std::vector<std::pair<int, bool>> expected{
        {KeyCode::Back, true}, {KeyCode::Back, false}, {KeyCode::Back, true}};
    EXPECT_EQ(keys, expected);
}

TEST_F(InputRouterTest, FocusChangesAreBackgroundAndForegroundOnce) {
    std::vector<std::string> events;
    auto& d = Director::shared().events();
    // Declared after the list the listeners write to, so it is destroyed while that list still
    // exists.
    Subscriptions subs;
    subs += d.addEventListener<AppEnterBackground>([&] { events.push_back("background"); });
    subs += d.addEventListener<AppEnterForeground>([&] { events.push_back("foreground"); });
    // Three signals in a row say the application has left the front; only the first may raise the
    // event, as the router remembers its state.
    router.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    router.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    SDL_Event phone{};
    phone.type = SDL_APP_DIDENTERBACKGROUND;
    router.handle(phone);
    router.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    router.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    const std::vector<std::string> expected{"background", "foreground"};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(router.inBackground());
}

TEST_F(InputRouterTest, QuitEndsTheLoopAndResizingSetsTheFrame) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // A false result tells the caller's loop to stop.
    EXPECT_FALSE(router.handle(quit));
    router.setWindowSize({640, 1136}, {640, 1136});
    EXPECT_EQ(Director::shared().getFrameSize(), Size(640, 1136));
    // The frame is as wide as the 640 design, so the scale is 1 and the height stays 1136.
    EXPECT_FLOAT_EQ(Director::shared().getWinSize().height, 1136) << "the director's policy keeps the width";
}

TEST_F(InputRouterTest, TypingGoesToTheEditedBoxAndEscapeClosesItBeforeBeingTheBackKey) {
    auto keyboard = std::make_shared<SdlKeyboard>();
    // The box and the router must share one keyboard object: the tap sets its active box, and the
    // router passes typed text to it.
    ui::setKeyboardInput(keyboard);
    router.setKeyboard(keyboard);
    int backKeys = 0;
    target->setKeypadHandler([&](int code, bool) {
        // Presses and releases both count, so one full stroke of the back key adds 2.
        backKeys += code == KeyCode::Back;
        return true;
    });
    auto box = ui::EditBox::create({300, 40});
    box->setName("edit_name");
    box->setPosition(320, 100);
    kit.show(box, 10);
    // Were this text kept, it would show up in the comparison with "Varo" below.
    router.handle(textInput("ignored"));  // no box is being edited
    ASSERT_TRUE(kit.tap("edit_name"));
    ASSERT_EQ(keyboard->activeBox(), box.get());
    router.handle(textInput("Var"));
    // The last two bytes are a single UTF-8 character, so one backspace must remove both and leave
    // "Varo".
    router.handle(textInput("o\xC3\xA9"));
    router.handle(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    EXPECT_EQ(box->getText(), "Varo");
    router.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    // The box is already closed when this release arrives, yet it must not count as a back key
    // either.
    router.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(backKeys, 0) << "the first Escape only closes the keyboard";
    router.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    router.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_EQ(backKeys, 2) << "press and release of the back key";
    ASSERT_TRUE(kit.tap("edit_name"));
    // Return also ends the editing, and the text typed earlier stays.
    router.handle(key(SDL_KEYDOWN, SDLK_RETURN));
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "Varo");
    // The keyboard was set for the whole ui, beyond this fixture, so it is taken out again for the
    // tests that follow.
    ui::setKeyboardInput(nullptr);
}

}  // namespace
