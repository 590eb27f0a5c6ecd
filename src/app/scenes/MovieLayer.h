#pragma once
// The layer of the movie scene: the own-city view over a demo city built from
// the demo-city table (city 1, 1), on the real city's map block set on fire,
// and a button that gives the real city back and enters the main scene.
#include <memory>
#include <optional>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/city/CityCmd.h"
#include "platform/engine/Node.h"

namespace varo {

class MainCityLayer;

class MovieLayer : public plat::Node {
public:
    static constexpr ObjectIdPair kDemoCity{1, 1};
    static constexpr int kButtonZOrder = 105;
    static constexpr const char* kButtonImage = "button_confirm_normal.png";

    static std::shared_ptr<MovieLayer> create();

    // The buildings of the demo-city table; a row that cannot be read is
    // logged and left out.
    static std::vector<CityCmd::BuildingData> demoBuildings();

    // The button: the real city and its block state back, then the main scene.
    void enterMainScene();

    MainCityLayer* city() const { return city_.get(); }
    plat::Node* button() const { return button_.get(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    MovieLayer() = default;
    void init();
    // Gives the real city back its block state and the current place; once.
    void restore();

    std::optional<ObjectIdPair> realCity_;
    int64_t realBlockState_ = 0;
    bool restored_ = false;
    std::shared_ptr<MainCityLayer> city_;
    plat::Node::Ptr button_;
};

}  // namespace varo
