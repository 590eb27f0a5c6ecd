#pragma once
// The throne war area as a schematic: the throne, its four barracks and the
// player's home, the player's armies stationed at each building, the idle
// commanders at home and the player's marches to or back from the
// buildings. The player picks one army (or idle hero), then a destination:
// an army is recalled home or moved to another building, an idle hero is
// sent through the march set-up. Everything is read once, at opening.
//
// args: {throneID} of the block the pop-up opened from (kept, not read).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/command/MapPoint.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ScrollView;
}

namespace varo {

class StarFieldTempleMiniMap : public SimpleControllerBase {
public:
    static constexpr const char* kName = "StarFieldTempleMiniMap";
    static constexpr const char* kLayout = "HroneBtn.json";
    static constexpr int64_t kHome = 30000;
    static constexpr float kRowWidth = 262, kRowHeight = 44;

    static std::shared_ptr<StarFieldTempleMiniMap> create(int64_t throneID);
    void loadView() override;
    void translateWidget() override;

    struct Choice {
        std::optional<int64_t> armyID;
        int64_t buildingID = 0;
    };
    // Hero object id to what choosing its row picks.
    const std::map<int64_t, Choice>& choices() const { return choices_; }
    const std::optional<Choice>& chosen() const { return chosen_; }
    // The rows by army id (stationed) or hero object id (idle).
    const std::map<int64_t, plat::Node*>& rows() const { return rows_; }
    plat::Node* buildingButton(int64_t buildingID) const;
    plat::Node* march(int64_t queueID) const;
    const WidgetStore& widgets() const { return widgets_; }

    void choose(int64_t heroObjectID);
    void act(int64_t destinationID);

protected:
    void onCleanup() override;

private:
    StarFieldTempleMiniMap() : SimpleControllerBase(kName) {}
    void placeHome();
    void occupationLabel(int64_t buildingID);
    plat::Node* addRow(int64_t heroObjectID, plat::Vec2 at, int64_t rowKey);
    void drawMarches();
    std::optional<plat::Vec2> screenPoint(const MapPoint& point) const;

    int64_t throneID_ = 0;
    plat::Node* map_ = nullptr;
    std::shared_ptr<plat::ui::ScrollView> scroll_;
    std::map<std::string, int64_t> thronePoints_;
    std::optional<MapPoint> home_, throne_;
    std::map<int64_t, plat::Node*> rows_;
    std::map<int64_t, Choice> choices_;
    std::optional<Choice> chosen_;
    std::map<int64_t, plat::Node*> marches_;
    plat::Subscriptions events_;
};

}  // namespace varo
