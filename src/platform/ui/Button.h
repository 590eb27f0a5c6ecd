#pragma once
// A button with normal, pressed and disabled images (a missing pressed or
// disabled image shows the normal one) and an optional title.
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

class Button : public Widget {
public:
    using Ptr = std::shared_ptr<Button>;
    static Ptr create(const std::string& normal = {}, const std::string& pressed = {},
                      const std::string& disabled = {});
    Button();
    std::string typeName() const override { return "Button"; }

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void loadTextureNormal(const std::string& image);
    void loadTexturePressed(const std::string& image);
    void loadTextureDisabled(const std::string& image);
    // A size given to a button keeps it whatever picture it shows.
    void setContentSize(Size s) override;
    const std::string& imageFor(VisualState state) const;
    // The image shown now.
    const std::string& shownImage() const { return shown_; }
    Sprite* imageSprite() const { return sprite_.get(); }
    bool showsMissingPicture() const override { return sprite_ && sprite_->isPlaceholder(); }
    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(CapInsets insets);

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleColor(Color c);
    Color getTitleColor() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleFontName(const std::string& name);
    Label* getTitleLabel() const { return title_.get(); }

protected:
    void onVisualStateChanged() override;
    Size naturalSize() const override;
    void onSizeChanged() override { placeChildren(); }

private:
    void showImage(const std::string& image);
    void ensureTitle();
    void placeChildren();

    std::string images_[3];
    std::string shown_;
    bool scale9_ = false;
    CapInsets insets_;
    Sprite::Ptr sprite_;
    Label::Ptr title_;
    Color titleColor_;
};

}  // namespace plat::ui
