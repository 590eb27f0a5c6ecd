#pragma once
// The common frame of the turret property and repair screens: the upgrade
// layout over the city (which zooms onto the turret while the screen
// stands and comes back when it goes), the turret's name and level, and a
// list of rows in the information panel.
#include <cstdint>
#include <memory>
#include <string>

#include "app/command/ObjectIdPair.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"

namespace plat::ui {
class ListView;
class Text;
}  // namespace plat::ui

namespace varo {

class UIButton;

class TurretScreenBase : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "building_upgrade.csb";
    static constexpr float kCityShownHeight = 700, kTallerPanel = 300, kListShorter = 60, kTitleGap = 8;
    static constexpr float kButtonFontSize = 26;
    static constexpr float kTitleBarHeight = 101;

    int64_t type() const { return id_.ObjectID; }
    ObjectIdPair turretID() const { return id_; }
    UIButton* button(const char* name) const { return widgets_.get<UIButton>(name); }
    plat::ui::Text* label(const char* name) const;
    plat::ui::ListView* list() const { return list_.get(); }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    explicit TurretScreenBase(int64_t type);
    // Loads the layout at the height given (the screen less what stays
    // covered) and makes the list.
    void loadLayout(float height, float topInset);
    // The name label: the turret's name, "LV." and the level.
    void writeName(int64_t level);
    void onCleanup() override;

    ObjectIdPair id_;
    std::shared_ptr<plat::ui::ListView> list_;
};

}  // namespace varo
