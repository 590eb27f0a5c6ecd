#pragma once
// The guide dialogue pop-up: the guide character (or a hero's portrait)
// slides in from the left beside a speech panel that slides in from the
// right, with one text and one button that leads on. The button calls the
// callback and removes the pop-up; any other tap removes it alone.
// CustomForm is an empty form node of a given size.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/core/Record.h"
#include "platform/ui/Layout.h"

namespace varo {

class CommonPopLayer : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "common_dialogue.json";
    static constexpr const char* kGuide = "yingdao";
    static constexpr double kSlide = 0.3;
    static constexpr float kGuideScale = 0.8f, kPortraitScale = 0.7f;

    struct Param {
        std::string contentStr;
        std::optional<std::string> btnStr;
        std::optional<int64_t> heroID;
        std::function<void()> callback;
    };
    static std::shared_ptr<CommonPopLayer> create(Param param);

    void todoCallback();
    void touchCallback();

    const WidgetStore& widgets() const { return widgets_; }
    plat::Node* guide() const { return guide_; }
    plat::Node* portrait() const { return portrait_; }

private:
    friend plat::NodeMaker;
    CommonPopLayer() = default;
    void init(Param param);
    void close();

    Param param_;
    WidgetStore widgets_{"CommonPopLayer"};
    plat::Node* guide_ = nullptr;
    plat::Node* portrait_ = nullptr;
};

class CustomForm : public plat::Node {
public:
    static constexpr float kWidth = 400, kHeight = 600;
    // f_width and f_height of a record set the size; anything else gives the
    // default size. The other entries of the record change nothing.
    static std::shared_ptr<CustomForm> create(const plat::Record& params);
};

}  // namespace varo
