#pragma once
// One map block in a single view: its art from a layout (or, for two
// monster kinds, an animated figure on a shadow), planes firing over a
// monster's layout, a name plate by block kind, the alliance flag of its
// player (through the one clamping badge lookup), its gathering or camp
// status in own, ally or enemy colours with their glow, a city's burning
// state and peace shield, and the throne's animation. Bound and refreshed
// by refreshLayer; released by it without a record. Art a file lacks is
// left out (the engine logs the file once) and the rest still shows.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/command/MapBlockRow.h"
#include "app/command/player/OtherCmd.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat {
class Sprite;
}
namespace plat::ui {
class Text;
}

namespace varo {

class CitiesLayer : public plat::ui::Layout {
public:
    static constexpr const char* kName = "CitiesLayer";
    static constexpr float kSize = 300;
    static constexpr const char* kThroneArmature = "xingyushengdian";
    static constexpr const char* kShieldArmature = "mianzhan";
    static std::shared_ptr<CitiesLayer> create(const std::string& jsonName, int64_t objID);

    void refreshLayer(const std::optional<BlockRow>& block);
    int64_t getZOrderByData() const;
    // The plate's name and level of a block by its kind.
    static std::pair<std::string, std::string> plateOf(const BlockRow& block);
    // Nine frames "<objID>_NN.png" from a random start (nothing when one is
    // not loaded).
    std::optional<std::vector<std::string>> GetRandomMonImg() const;
    // The block views' scouting hook: this view shows nothing for it.
    void playZhencha() {}

    enum class Status { None, Own, Ally, Enemy };
    Status status() const { return status_; }
    bool bound() const { return data_.has_value(); }
    int64_t cate() const { return cate_; }
    const std::string& plateName() const { return plateName_; }
    const WidgetStore& widgets() const { return widgets_; }
    // The animated parts, while they show.
    plat::Node* art() const { return art_; }
    plat::Node* throneAnimation() const { return throneAni_; }
    plat::Node* shield() const { return shield_; }
    plat::Node* statusEffect() const { return statusEffect_; }
    bool burning() const { return !fire_.empty(); }
    int planes() const { return planes_; }

private:
    friend plat::NodeMaker;
    CitiesLayer() = default;
    void init(const std::string& jsonName, int64_t objID);
    void buildFigure();
    void throneStep();
    void refreshNamePlate();
    void refreshFlag();
    void refreshStatus();
    void showMarker(Status status);
    void refreshCityState();
    void clearFire();
    void removeShield();
    void addListeners();
    void removeListeners();
    void onCleanup() override;

    WidgetStore widgets_{kName};
    std::string monJson_;
    int64_t objID_ = 0;
    int64_t cate_ = 0;
    std::optional<BlockRow> data_;
    std::shared_ptr<OtherCmd::PlayerData> playerData_;
    std::shared_ptr<OtherCmd::CityData> cityData_;
    Status status_ = Status::None;
    std::string plateName_;
    plat::Node* art_ = nullptr;
    int planes_ = 0;
    plat::Sprite* plate_ = nullptr;
    plat::ui::Text* plateLabel_ = nullptr;
    plat::ui::Text* levelLabel_ = nullptr;
    plat::Node* throneAni_ = nullptr;
    plat::Node* shield_ = nullptr;
    plat::Node* statusEffect_ = nullptr;
    std::vector<plat::Node*> fire_;
    plat::Subscription playerEvents_, cityEvents_, protectEvents_;
};

}  // namespace varo
