#pragma once
// The base of the game's own buttons: a node that shows an image (or a stack
// of images) and an optional label for its current state, driven by a state
// machine whose states and events the derived class gives, and that reports
// clicks, presses, releases and state changes to its listeners. It handles
// no touch itself; the derived class does. Unlike other widgets it keeps its
// listeners when its node is cleaned up and only marks itself as cleaned up,
// which the push button's delayed click looks at.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/widgets/NodeEx.h"
#include "platform/core/ListenerList.h"
#include "platform/core/StateMachine.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace varo {

class UIButton;

// What a button tells its listeners; `target` is the button.
struct ButtonEvent {
    std::string name;
    float x = 0, y = 0;
    bool touchInTarget = false;
    std::string state;  // STATE_CHANGED_EVENT: the new state
    UIButton* target = nullptr;
    void stop() { stopped = true; }
    bool stopped = false;
};

class UIButton : public plat::Node {
public:
    using Ptr = std::shared_ptr<UIButton>;
    using Listener = std::function<void(ButtonEvent&)>;
    using ListenerHandle = std::string;
    // One image name, or several drawn on top of each other in list order.
    using Image = std::vector<std::string>;

    static constexpr const char* CLICKED_EVENT = "CLICKED_EVENT";
    static constexpr const char* PRESSED_EVENT = "PRESSED_EVENT";
    static constexpr const char* RELEASE_EVENT = "RELEASE_EVENT";
    static constexpr const char* STATE_CHANGED_EVENT = "STATE_CHANGED_EVENT";
    static constexpr int IMAGE_ZORDER = -100;
    static constexpr int LABEL_ZORDER = 0;

    struct Options {
        bool touchInSprite = false;  // the hit test looks at the first image only
        bool scale9 = false;
        bool flipX = false;
        bool flipY = false;
    };

    UIButton(std::vector<plat::StateMachine::EventDef> events, std::string initialState, Options options);

    UIButton& align(int alignment);
    UIButton& align(int alignment, float x, float y);
    // With ignoreEmpty and no image, nothing changes.
    virtual UIButton& setButtonImage(const std::string& state, const Image& image, bool ignoreEmpty = false);
    // The state's previous label goes; the new one is added at LABEL_ZORDER.
    // A missing label fails the assertion "UIButton:setButtonLabel() - invalid label".
    UIButton& setButtonLabel(const plat::Label::Ptr& label);
    UIButton& setButtonLabel(const std::string& state, const plat::Label::Ptr& label);
    plat::Label* getButtonLabel() const;
    plat::Label* getButtonLabel(const std::string& state) const;
    // The text alone sets every label's text.
    UIButton& setButtonLabelString(const std::string& text);
    // Shrinks each title wider than `width` to that width (a long title in
    // another language on a small button), now and after each later change
    // of a title's text or font size; so too each text it holds centred
    // across its middle (a layout's caption), now and each time the button
    // enters the stage.
    UIButton& fitButtonLabels(float width);
    // The same with the width the picture is drawn at, less the room of its
    // rounded ends.
    UIButton& fitButtonLabelsToButton();
    // A button made in code without a size: each time it enters the stage
    // it takes its width from its place, no wider than the room either side
    // of its centre inside the nearest node that holds it with a width (its
    // row, cell or window) and inside the screen, and its titles fit it; a
    // picture taller than the room above and below its centre there takes
    // that room. A picture's own size (the confirm button's 280 points, the
    // large one's height) would run past a row and off the screen. A size
    // given later (setButtonSize) ends it.
    void sizeFromPlace();
    UIButton& setButtonLabelString(const std::string& state, const std::string& text);
    UIButton& setTitleColor(plat::Color color);
    UIButton& setTitleColor(const std::string& state, plat::Color color);
    void setTitleFontSize(float size);
    plat::Vec2 getButtonLabelOffset() const { return labelOffset_; }
    void setButtonLabelOffset(float x, float y);
    int getButtonLabelAlignment() const { return labelAlign_; }
    void setButtonLabelAlignment(int alignment);
    // The size it shows at, whatever size its pictures are drawn at; its
    // titles fit it (as fitButtonLabels, less the room of the picture's
    // rounded ends), now and after they change.
    UIButton& setButtonSize(float width, float height);
    plat::Size getButtonSize() const;
    // The size its widest picture is drawn at, in the button's own space
    // (its given size, or a picture's at the picture's scale).
    plat::Size drawnButtonSize() const;
    UIButton& setButtonEnabled(bool enabled);
    bool isButtonEnabled() const;

    // The listeners live as long as the button (a cleanup leaves them); the
    // handle is the decimal text of the registration.
    ListenerHandle addButtonClickedEventListener(Listener listener);
    ListenerHandle addButtonPressedEventListener(Listener listener);
    ListenerHandle addButtonReleaseEventListener(Listener listener);
    ListenerHandle addButtonStateChangedEventListener(Listener listener);
    UIButton& onButtonClicked(Listener listener);
    UIButton& onButtonPressed(Listener listener);
    UIButton& onButtonRelease(Listener listener);
    UIButton& onButtonStateChanged(Listener listener);
    void removeButtonEventListener(const ListenerHandle& handle);
    size_t buttonListenerCount(const std::string& event) const;

    // Screen coordinates.
    bool checkTouchInSprite_(float x, float y) const;
    void setPressImageScale(float factor);
    void enableButtonScale(bool on) { enableScale = on; }
    // Merges the flags; the shown image is rebuilt at once.
    void setButtonGray(const std::map<std::string, bool>& states);

    const std::string& getState() const { return fsm_.current(); }
    const std::vector<plat::Sprite::Ptr>& sprites() const { return sprite_; }
    bool isCleanedUp() const { return cleanup; }

    // Replaced by the derived class; the base logs the error and claims nothing.
    virtual bool onTouch_(const NodeEx::Event& event);

protected:
    void dispatchButtonEvent(ButtonEvent& event);
    virtual void onChangeState_(const std::string& event, const std::string& from, const std::string& to);
    virtual void updateButtonImage_();
    // The state whose image shows: the current one unless a button holds a look of its own.
    virtual std::string shownImageState_() const { return fsm_.current(); }
    virtual void updateButtonLabel_();
    virtual std::string getDefaultState_() const { return initialState_; }
    // Called by the derived class's constructor once the node is owned by a
    // shared pointer: starts the machine and wires the node's events.
    void init_();

    plat::StateMachine fsm_;
    std::map<std::string, Image> images_;
    std::map<std::string, bool> grayImages_;
    std::optional<Image> currentImage_;
    std::vector<plat::Sprite::Ptr> sprite_;
    bool scale9_ = false, flipX_ = false, flipY_ = false;
    std::optional<plat::Size> scale9Size_;
    bool touchInSpriteOnly_ = false;
    std::map<std::string, plat::Label::Ptr> labels_;
    plat::Vec2 labelOffset_;
    int labelAlign_ = NodeEx::CENTER;
    std::string initialState_;
    float initScaleX = 1, initScaleY = 1;
    bool enableScale = true;
    bool cleanup = false;

private:
    using Listeners = plat::ListenerList<Listener>;
    ListenerHandle addListener(const std::string& event, Listener listener);
    Listeners* listenersOf(const std::string& event);
    plat::Vec2 imageOffset(const plat::Sprite& sprite) const;
    void applyButtonSize(plat::Size size);
    void fitLabels();
    void fitToPlace();
    std::string stateOrDefault(const std::string& state, bool hasOwn) const;

    // By event name; made on the first listener of each.
    std::map<std::string, std::unique_ptr<Listeners>> listeners_;
    std::optional<float> titleRoom_;
    bool sizesFromPlace_ = false;
    // The picture's size before its place sized it.
    std::optional<plat::Size> ownSize_;
    uint64_t lastListener_ = 0;
};

}  // namespace varo
