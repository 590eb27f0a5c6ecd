#pragma once
// The three best killers of the throne war, one at a time on a podium: the
// place as a large badge between its neighbours', the name and score, and
// the figure of the player's strongest hero. Two tabs switch between the
// current war and past wars; the steps slide through the places; "more"
// opens the whole ranking. It reads the rankings the pop-up asked for.
//
// args: {Tyep, CurrentType, HistoryType} (either type absent while its
// ranking has not come).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/rank/RankCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/engine/ParticleSystem.h"

namespace plat {
class Armature;
}

namespace varo {

class TabBarTwoBtnLayer;

class StarFieldTempleCelebrity : public SimpleControllerBase {
public:
    static constexpr const char* kName = "StarFieldTempleCelebrity";
    static constexpr const char* kLayout = "celebrity.json";
    static constexpr double kHalf = 0.3;

    static std::shared_ptr<StarFieldTempleCelebrity> create(std::optional<int64_t> currentType,
                                                            std::optional<int64_t> historyType);
    void loadView() override;
    void translateWidget() override;

    int64_t shownKind() const { return kind_; }
    size_t entries() const { return podium_.size(); }
    // The list position shown (from 1), 0 in the empty state.
    size_t position() const { return position_; }
    // The hero whose figure stands, when one does.
    std::optional<int64_t> figureHero() const { return figureHero_; }
    // The badges' particle emitters while a place is shown: the two behind
    // the badges, then the one in front.
    const std::vector<plat::ParticleSystem::Ptr>& particles() const { return particles_; }
    const WidgetStore& widgets() const { return widgets_; }

    void selectTab(int tag);
    void btnNext();
    void btnPrevious();
    void btnMore();

protected:
    void onCleanup() override;

private:
    StarFieldTempleCelebrity() : SimpleControllerBase(kName) {}
    void buildPodium();
    void show(size_t position);
    void showEmpty();
    void drawFigure(int64_t playerID);
    void drawParticles();
    void removeParticles();
    void step(int direction);

    std::optional<int64_t> currentType_, historyType_;
    int64_t kind_ = 0;
    std::vector<RankCmd::Row> podium_;
    size_t position_ = 0;
    int64_t shownPlayer_ = 0;
    std::optional<int64_t> figureHero_;
    std::string figureFile_;
    std::shared_ptr<plat::Armature> figure_;
    plat::Node* strip_ = nullptr;
    plat::Vec2 particleAnchor_;
    std::vector<plat::ParticleSystem::Ptr> particles_;
    std::shared_ptr<TabBarTwoBtnLayer> tabs_;
};

}  // namespace varo
