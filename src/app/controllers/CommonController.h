#pragma once
// The base of full-screen screens with an advisor's portrait beside a short
// description and their own content below ("common_bk_2.json": the portrait
// `img_executive`, the description `lab_desc`, the content panel
// `panel_content`). A subclass sets its title in translateWidget and fills
// the content panel in bindWidget.
#include <optional>
#include <string>

#include "app/controllers/UIViewController.h"
#include "app/widgets/WidgetStore.h"

namespace varo {

class CommonController : public UIViewController {
public:
    static constexpr const char* kLayout = "common_bk_2.json";

    // `img`: the portrait's sprite frame name, shown at scale 0.8.
    explicit CommonController(const std::string& img);

    // A missing text leaves the description as it is.
    void setDescription(const std::optional<std::string>& text);
    plat::Node& contentPanel() const { return widgets_.require("panel_content"); }

protected:
    WidgetStore widgets_{"CommonController"};
};

}  // namespace varo
