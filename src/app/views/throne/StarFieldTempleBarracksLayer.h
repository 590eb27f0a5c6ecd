#pragma once
// The pop-up of the throne or one of its four barracks on the world map:
// who holds the block, its war state with the countdown, the king's
// declaration, and the buttons from which every throne-war action starts
// (titles, the bomb, the king's mail, the garrison or the kill ranking,
// scouting, rallying, attacking or supporting). It asks for the two kill
// rankings and the heroes of their top three; each button that acts closes
// it.
//
// args: {kingdom, x, y} of the tapped block (the cached block is read); for
// a block the cache does not hold, its throne fields {throneID, status,
// occupant, occupantKingID, remaining, curThroneMailCount,
// throneDeclaration}.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/command/MapBlockRow.h"
#include "app/kit/window/WindowNewStyleBase.h"
#include "app/views/throne/ThroneValues.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace varo {

class BlockData;

class StarFieldTempleBarracksLayer : public WindowNewStyleBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "StarFieldTempleBarracksLayer";
    static constexpr const char* kLayout = "StarFieldTemple_view_pop.json";
    static constexpr int kZOrder = 100;
    static constexpr float kNoticeWidth = 473, kNoticeHeight = 136, kNoticeTextWidth = 436;
    static constexpr float kMirrorWidth = 500;

    // The block as the pop-up holds it: a copy of its throne record and the
    // war countdown's seconds when it was taken.
    struct Block {
        MapPoint point;
        ThroneInfo throne;
        int64_t remaining = 0;
    };
    static Block blockOf(const BlockData& block);
    static std::optional<Block> blockOf(const plat::Record& args);
    static std::shared_ptr<StarFieldTempleBarracksLayer> create(const Block& block);

    const Block& block() const { return block_; }
    bool rankingMode() const { return rankingMode_; }
    std::optional<int64_t> currentType() const { return currentType_; }
    std::optional<int64_t> historyType() const { return historyType_; }
    const WidgetStore& widgets() const { return widgets_; }

    void btnGov();
    void btnArms();
    void btnShow();
    void btnMail();
    void btnInvestigation();
    void btnRally();
    void btnAttack();
    void btnChange();

private:
    StarFieldTempleBarracksLayer() = default;
    void init(const Block& block);
    void loadView();
    void listen();
    void take(const Block& block);
    void applyState();
    void drawHolder(bool fromKing);
    void drawTime();
    void drawNotice();
    void onRanking(int64_t type);
    int64_t liveRemaining() const;
    thronevalues::Viewer viewer() const;
    void onCleanup() override;

    WidgetStore widgets_{kName};
    Block block_;
    int64_t viewerAID_ = 0;
    bool rankingMode_ = false;
    std::optional<int64_t> currentType_, historyType_;
    plat::Subscription timer_;
    plat::Subscriptions events_;
};

}  // namespace varo
