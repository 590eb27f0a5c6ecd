#pragma once
// The role window on screen: a full-screen node over the role window's
// model, with the remembered role on top, one row per role below, and its
// own close handling (close button, or a tap outside its panels).
#include <memory>

#include "platform/ui/Layout.h"

namespace varo {

class SelectAccountWindow;

class SelectAccountWindowView : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "xuan_zhe_fu_wu_qi.json";
    static constexpr const char* kRowLayout = "xuan_zhe_fu_wu_qi_huadong.json";
    static constexpr float kRowHeight = 90;
    static constexpr float kNameShift = 33;  // the name takes the hidden state icon's place

    static std::shared_ptr<SelectAccountWindowView> create(std::shared_ptr<SelectAccountWindow> window);
    SelectAccountWindow& model() const { return *window_; }

private:
    friend plat::NodeMaker;
    SelectAccountWindowView() = default;
    void init(std::shared_ptr<SelectAccountWindow> window);
    void setTexts();
    void fillRoles();
    plat::Node::Ptr makeRow(size_t position, bool remembered);
    void choose(size_t position);
    void close();

    std::shared_ptr<SelectAccountWindow> window_;
};

}  // namespace varo
