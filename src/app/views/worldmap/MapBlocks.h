#pragma once
// The views of the map's blocks: the base every block view shares (a
// 300 x 300 node centred on its tile, the name and level plate, the reset
// that rebuilds it for another block of its category, the listeners held
// only while it shows a block), the factory by block category, and the
// city, camp, resource and monster views.
//
// Pictures named by server ids (alliance flags and emblems, title badges,
// monster layouts) are drawn only for ids this client knows: flags 1000 to
// 1014, emblems 2000 to 2044, titles and block ids found in the tables;
// any other id hides the picture (and is logged), so a server value never
// becomes a file name of its own choosing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/command/player/OtherCmd.h"
#include "app/models/worldmap/BlockData.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

namespace varo {

class MapLayer;

namespace mapart {
// The sprite frame of a flag, an emblem, a title badge, or none.
std::optional<std::string> flagFrame(int64_t flagID);
std::optional<std::string> emblemFrame(int64_t emblemID);
std::optional<std::string> titleFrame(int64_t titleID);
// The layout of an ordinary monster, or none for a block id the monster
// table does not hold.
std::optional<std::string> monsterLayout(int64_t blockID);
// An armature of the name (its file "<name>.json" loaded) playing
// "Animation1"; an empty node of that name where the art lacks it.
plat::Node::Ptr armature(const std::string& name);
// A particle effect by file; an empty node of that name where the file
// does not read.
plat::Node::Ptr effect(const std::string& file);
// Fire for every "img_plane_animation_<n>" of the layout (n = 1, 2, ... up
// to the first missing), the widget itself made transparent; with any, the
// layout's "panel_building" bobs 5 units up and down for ever. The number
// of planes.
int addPlaneAnimations(const WidgetStore& widgets);
// An emblem above this is drawn without the flag behind it.
inline constexpr int64_t kEmblemWithoutFlag = 2014;
}  // namespace mapart

class BaseBlock : public plat::Node {
public:
    using Ptr = std::shared_ptr<BaseBlock>;
    static constexpr float kSize = 300;
    static constexpr float kNameWidth = 136;
    static constexpr int kNameZ = 20;

    explicit BaseBlock(std::shared_ptr<BlockData> blockData);

    // ---- hooks the object layer drives ----
    virtual void resetView(const std::shared_ptr<BlockData>& blockData);
    virtual void refreshLayer(const std::shared_ptr<BlockData>& blockData);
    virtual void addFortressRegion(const std::shared_ptr<BlockData>&) {}
    virtual void playZhencha() {}
    void setNameVisible(bool flag);
    virtual int64_t getPlayerID() const { return 0; }
    // The tile's block, its name plate and effects keep within a block's
    // size around its square: off the screen the map's frames skip it. The
    // larger kinds (the throne's, a fortress's, a turret's range) are
    // always visited.
    const plat::Rect* visitBox() const override;

    // Fills the plate; a name wider than 136 is cut with " ...".
    void setNameAndLevel(const std::string& name, const std::string& level);

    const std::shared_ptr<BlockData>& blockData() const { return blockData_; }
    int64_t blockID() const { return blockID_; }
    int64_t cate = 0;
    plat::Node* blockLayer() const { return blockLayer_.get(); }
    plat::Node* nameBkSpr() const { return nameBkSpr_.get(); }
    plat::Label* nameLabel() const { return nameLabel_; }
    plat::Label* lvLabel() const { return lvLabel_; }
    // Listening to its caches (only while it shows a block).
    bool listening() const { return listeners_.size() > 0; }

protected:
    virtual void initWidget() {}
    virtual void addEvent() {}
    virtual void removeEvent() { listeners_.clear(); }
    void initNameWidget();
    virtual void initNameAndLevel() {}
    void onCleanup() override;
    // Loads a layout as the block layout; an empty node when it does not read.
    plat::Node* loadBlockLayout(const std::string& file);
    void setBlockLayout(plat::Node::Ptr layout);
    void listen(plat::Subscription s) { listeners_ += std::move(s); }

    std::shared_ptr<BlockData> blockData_;
    int64_t blockID_ = 0;
    plat::Node::Ptr blockLayer_;
    plat::Node::Ptr nameBkSpr_;
    plat::Label* nameLabel_ = nullptr;
    plat::Label* lvLabel_ = nullptr;
    WidgetStore widgets_{"BaseBlock"};
    plat::Subscriptions listeners_;
};

class CityBlock : public BaseBlock {
public:
    using BaseBlock::BaseBlock;
    void resetView(const std::shared_ptr<BlockData>& blockData) override;
    void refreshLayer(const std::shared_ptr<BlockData>& blockData) override;
    int64_t getPlayerID() const override { return blockData_ ? blockData_->data().playerID : 0; }

    const std::shared_ptr<OtherCmd::PlayerData>& playerData() const { return playerData_; }
    const std::shared_ptr<OtherCmd::CityData>& cityInfo() const { return cityInfo_; }
    plat::Node* titleLayer() const { return titleLayer_; }
    plat::Node* intruder() const { return intruder_.get(); }
    bool burning() const;
    bool shielded() const { return armature_ != nullptr; }

protected:
    void initWidget() override;
    void addEvent() override;
    void initNameAndLevel() override;

private:
    void initView();
    void countryIntrusion();
    void refreshTitle();
    void refreshCityStatus();
    void refreshAidFlag();
    void refreshCityData();
    void removeStatus();
    bool isOwn() const;

    std::shared_ptr<OtherCmd::PlayerData> playerData_;
    std::shared_ptr<OtherCmd::CityData> cityInfo_;
    plat::Node* titleLayer_ = nullptr;
    plat::Node::Ptr intruder_;
    plat::Node* armature_ = nullptr;
    plat::Node* fire_ = nullptr;
};

// The owner status of a camp or a gathering: green own, blue allied, red
// otherwise.
enum class BlockStatus { None, Own, Ally, Enemy };

class StatusBlock : public BaseBlock {
public:
    using BaseBlock::BaseBlock;
    void refreshLayer(const std::shared_ptr<BlockData>& blockData) override;
    BlockStatus status() const { return status_; }

protected:
    void addEvent() override;
    virtual void checkStatus() = 0;
    void showStatus(BlockStatus status);
    std::shared_ptr<OtherCmd::PlayerData> playerData_;
    BlockStatus status_ = BlockStatus::None;
};

class BeStationedBlock : public StatusBlock {
public:
    using StatusBlock::StatusBlock;

protected:
    void initWidget() override;
    void initNameAndLevel() override;
    void checkStatus() override;
};

class ResourceBlock : public StatusBlock {
public:
    using StatusBlock::StatusBlock;
    void resetView(const std::shared_ptr<BlockData>& blockData) override;

protected:
    void initWidget() override;
    void initNameAndLevel() override;
    void checkStatus() override;
};

class MonsterBlock : public BaseBlock {
public:
    enum class Kind { Armature, Frames, Layout };
    using BaseBlock::BaseBlock;
    static Kind kindOf(int64_t blockID);
    Kind kind() const { return kindOf(blockID_); }

protected:
    void initWidget() override;
    void initNameAndLevel() override;

private:
    void addAnimations();
};

namespace BlockFactory {
// A view of the category's class (BaseBlock for a category without one).
BaseBlock::Ptr createBlock(int64_t cate, const std::shared_ptr<BlockData>& blockData, MapLayer* mapLayer);
}  // namespace BlockFactory

}  // namespace varo
