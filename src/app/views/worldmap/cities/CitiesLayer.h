#pragma once
// One map block in a single view: its art from a layout, a name plate by
// block kind, the alliance flag of its player (through the one clamping
// badge lookup), its gathering or camp status in own, ally or enemy colours
// and a city's burning state and peace shield. Bound and refreshed by
// refreshLayer; released by it without a record.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/command/MapBlockRow.h"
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
    static std::shared_ptr<CitiesLayer> create(const std::string& jsonName, int64_t objID);

    void refreshLayer(const std::optional<BlockRow>& block);
    int64_t getZOrderByData() const;
    // The plate's name and level of a block by its kind.
    static std::pair<std::string, std::string> plateOf(const BlockRow& block);
    enum class Status { None, Own, Ally, Enemy };
    Status status() const { return status_; }
    bool bound() const { return data_.has_value(); }
    int64_t cate() const { return cate_; }
    const std::string& plateName() const { return plateName_; }
    const WidgetStore& widgets() const { return widgets_; }

private:
    CitiesLayer() = default;
    void init(const std::string& jsonName, int64_t objID);
    void refreshNamePlate();
    void refreshFlag();
    void refreshStatus();
    void refreshCityState();
    void onCleanup() override;

    WidgetStore widgets_{kName};
    int64_t objID_ = 0;
    int64_t cate_ = 0;
    std::optional<BlockRow> data_;
    Status status_ = Status::None;
    std::string plateName_;
    plat::Sprite* plate_ = nullptr;
    plat::ui::Text* plateLabel_ = nullptr;
    plat::ui::Text* levelLabel_ = nullptr;
    plat::Subscription playerEvents_;
};

}  // namespace varo
