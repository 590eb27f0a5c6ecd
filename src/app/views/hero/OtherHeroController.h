#pragma once
// Another player's heroes, one at a time with circular next and previous:
// figure, name, post with its description and the six equipment slots, and
// the hero's bonuses on request. It shows only what the hero manager holds
// of that player and sends nothing; level and experience stay hidden.
//
// args: {playerID}, optional {heroID: {ObjectID, PrivateID}} (that hero
// alone, no paging).
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/views/hero/HeroFigure.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class LoadingBarCommon;

class OtherHeroController : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "yingxiong.json";
    static constexpr const char* kAtlas = "heroviewtp";

    static std::shared_ptr<OtherHeroController> create(int64_t playerID,
                                                       std::optional<ObjectIdPair> hero = std::nullopt);

    void loadView() override;
    void translateWidget() override;

    void next();
    void previous();
    void showProperties();

    // ---- for tests ----
    size_t current() const { return current_; }
    const std::vector<ObjectIdPair>& heroes() const { return heroes_; }
    ObjectIdPair currentHero() const;
    const WidgetStore& widgets() const { return widgets_; }
    const HeroFigure& figure() const { return figure_; }
    // How many times a hero's voice was asked for.
    int voices() const { return voices_; }

protected:
    void onCleanup() override;

private:
    OtherHeroController() : SimpleControllerBase("OtherHeroController") {}
    void fixControls();
    void showHero(size_t index);
    void moveListener();
    void createFigure();

    int64_t playerID_ = 0;
    std::vector<ObjectIdPair> heroes_;
    size_t current_ = 1;
    bool single_ = false;
    bool loaded_ = false;
    int voices_ = 0;
    std::shared_ptr<LoadingBarCommon> expBar_;
    // The name plate's ends as laid out.
    std::optional<std::pair<float, float>> plateEnds_;
    HeroFigure figure_;
    plat::Node* figureNode_ = nullptr;
    plat::Subscription heroListener_;
};

}  // namespace varo
