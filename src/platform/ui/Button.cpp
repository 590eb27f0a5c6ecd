/*
 * Shows one image child chosen by the visual state, with an optional title label above it. Image
 * setters and state changes meet in onVisualStateChanged, which picks the image, swaps the sprite
 * if needed and then adapts the size. The label is made by the first title setter called, so the
 * title getters must cope without one.
 */
#include "platform/ui/Button.h"

namespace plat::ui {

namespace {
// The state's value is the index into images_, so it must stay within that array's three entries.
int slot(VisualState s) { return static_cast<int>(s); }
}  // namespace

Button::Ptr Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto b = std::make_shared<Button>();
    b->loadTextures(normal, pressed, disabled);
    return b;
}

Button::Button() {
    setTouchEnabled(true);
    // A button fades and tints as one, with whatever it holds.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    images_[slot(VisualState::Normal)] = normal;
    images_[slot(VisualState::Pressed)] = pressed;
    images_[slot(VisualState::Disabled)] = disabled;
    onVisualStateChanged();
}

void Button::loadTextureNormal(const std::string& image) {
    images_[slot(VisualState::Normal)] = image;
    onVisualStateChanged();
}

void Button::loadTexturePressed(const std::string& image) {
    images_[slot(VisualState::Pressed)] = image;
    onVisualStateChanged();
}

void Button::loadTextureDisabled(const std::string& image) {
    images_[slot(VisualState::Disabled)] = image;
    onVisualStateChanged();
}

void Button::setContentSize(Size s) {
    // Without this, the adaptSize that follows each image change could replace the given size with
    // the picture's.
    ignoreContentAdaptWithSize(false);
    Widget::setContentSize(s);
}

const std::string& Button::imageFor(VisualState state) const {
    const std::string& own = images_[slot(state)];
    // With only a normal image "a.png", the pressed state gives "a.png" too; without a normal
    // image the result may be empty, and then no sprite is shown.
    return own.empty() ? images_[slot(VisualState::Normal)] : own;
}

void Button::setScale9Enabled(bool on) {
    if (scale9_ == on) return;
    scale9_ = on;
    // The image name has not changed, so showImage would return early and keep the old kind of
    // sprite unless the remembered name is cleared.
    shown_.clear();
    onVisualStateChanged();
}

void Button::setCapInsets(CapInsets insets) {
    // Kept even while a plain sprite is shown, for the nine-slice one that showImage may build
    // later.
    insets_ = insets;
    if (auto s9 = std::dynamic_pointer_cast<Scale9Sprite>(sprite_)) s9->setCapInsets(insets);
}

void Button::showImage(const std::string& image) {
    // Saves a rebuild when two states share an image, as when pressed falls back to normal.
    if (image == shown_ && sprite_) return;
    shown_ = image;
    if (sprite_) removeChild(sprite_.get());
    sprite_ = nullptr;
    if (image.empty()) return;
    if (scale9_)
        sprite_ = Scale9Sprite::create(image, insets_);
    else
        sprite_ = Sprite::create(image);
    addChild(sprite_, -1);
}

void Button::onVisualStateChanged() {
    showImage(imageFor(visualState()));
    adaptSize();
}

Size Button::naturalSize() const {
    // The image shown decides the size.
    if (!sprite_) return {};
    return sprite_->getNaturalSize();
}

void Button::placeChildren() {
    const Size s = getContentSize();
    if (sprite_) placeOwnImage(*sprite_);
    if (title_) title_->setPosition(s.width / 2, s.height / 2);
}

void Button::ensureTitle() {
    if (title_) return;
    title_ = Label::createWithSystemFont("", "", 24);
    addChild(title_, 1);
    // Making the label does not change the button's size, so onSizeChanged would not centre it.
    placeChildren();
}

void Button::setTitleText(const std::string& text) {
    ensureTitle();
    title_->setString(text);
}

std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string{}; }

void Button::setTitleColor(Color c) {
    ensureTitle();
    titleColor_ = c;
    title_->setTextColor({c.r, c.g, c.b, 255});
}

Color Button::getTitleColor() const { return titleColor_; }

void Button::setTitleFontSize(float size) {
    ensureTitle();
    title_->setSystemFontSize(size);
}

float Button::getTitleFontSize() const { return title_ ? title_->getSystemFontSize() : 0; }

void Button::setTitleFontName(const std::string& name) {
    ensureTitle();
    title_->setSystemFontName(name);
}

}  // namespace plat::ui
