#pragma once
// The throne war's block views in the kingdom's middle: the throne with its
// king's alliance flag (and, once the war is over, the king's name), the
// four barracks titled by their side, and the guardian, grey and counting
// down while it refreshes. Flags and emblems go through the alliance's one
// clamping lookup, so a server id never names a file of its own choosing.
#include <cstdint>
#include <memory>
#include <string>

#include "app/command/player/OtherCmd.h"
#include "app/views/worldmap/MapBlocks.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Filter.h"
#include "platform/engine/Label.h"

namespace varo {

// What the throne and the barracks share: the king's record and his flag.
class KingFlagBlock : public BaseBlock {
public:
    const plat::Rect* visitBox() const override { return nullptr; }
    using BaseBlock::BaseBlock;
    void refreshLayer(const std::shared_ptr<BlockData>& blockData) override;
    const std::shared_ptr<OtherCmd::PlayerData>& playerData() const { return playerData_; }
    int64_t kingID() const;

protected:
    void addEvent() override;
    // Draws the flag from the held record (returns whether one was drawn).
    virtual bool addallianceFlag();
    virtual void refreshView();
    void refreshCityData() { addallianceFlag(); }
    void takeKing(bool request);
    std::shared_ptr<OtherCmd::PlayerData> playerData_;
    ObjectIdPair cityID_;
};

class ThroneBlock : public KingFlagBlock {
public:
    using KingFlagBlock::KingFlagBlock;
    static constexpr float kFlagDrop = 36;
    void resetView(const std::shared_ptr<BlockData>& blockData) override;
    plat::Label* strName() const { return strName_; }
    plat::Node* throneAni() const { return throne_ani_; }

protected:
    void initWidget() override;
    void initNameAndLevel() override { setNameVisible(false); }
    bool addallianceFlag() override;
    void onCleanup() override;

private:
    void initThroneAnimation();
    plat::Label* strName_ = nullptr;
    plat::Node* throne_ani_ = nullptr;
};

class BarrackBlock : public KingFlagBlock {
public:
    using KingFlagBlock::KingFlagBlock;
    void resetView(const std::shared_ptr<BlockData>& blockData) override;
    // The title key of a barracks by its throne id ("" for none).
    static std::string titleKey(int64_t throneID);
    const std::string& NpcBlockName() const { return NpcBlockName_; }

protected:
    void initWidget() override;
    void initNameAndLevel() override;
    void refreshView() override;

private:
    void addAnimationsBlock();
    std::string NpcBlockName_;
};

class NpcBlock : public BaseBlock {
public:
    const plat::Rect* visitBox() const override { return nullptr; }
    using BaseBlock::BaseBlock;
    bool refreshing() const;
    plat::FilteredSprite* imgBarrack() const { return img_barrack_; }
    plat::Label* labTime() const { return lab_time1_; }
    bool ticking() const { return timerKey_.active(); }

protected:
    void initWidget() override;
    void addEvent() override;
    void initNameAndLevel() override;
    void removeEvent() override;
    void onCleanup() override;

private:
    void setBulidColor(const std::shared_ptr<BlockData>& record);
    void startTimer();
    void stopTimer() { timerKey_.cancel(); }
    void refreshTime();
    plat::FilteredSprite* img_barrack_ = nullptr;
    plat::Label* lab_time1_ = nullptr;
    plat::Subscription timerKey_;
};

}  // namespace varo
