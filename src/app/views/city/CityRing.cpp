/*
 * Answers the scene's request for a ring with the maker bound last, while one is live, and
 * otherwise builds a SlideSplitButton and wraps it in an adapter that forwards the scene's calls.
 */
#include "app/views/city/CityRing.h"

#include "app/views/city/LatestBinding.h"
#include "app/views/city/ring/SlideSplitButton.h"

namespace varo {

namespace {

// Made at the first call, so a binding may come before other statics of the program are set up.
LatestBinding<CityRingMaker>& ringMakers() {
    static LatestBinding<CityRingMaker> binding;
    return binding;
}

// The ring menu's own fan, as the scene sees it.
class SlideRing final : public CityRing {
public:
    explicit SlideRing(SlideSplitButton::Ptr ring) : ring_(std::move(ring)) {}
    plat::Node::Ptr node() override { return ring_; }
    void setUpgradeBtnLight() override { ring_->setUpgradeBtnLight(); }
    void setOpenBtnLight() override { ring_->setOpenBtnLight(); }

private:
    SlideSplitButton::Ptr ring_;
};

}  // namespace

std::shared_ptr<CityRing> makeCityRing(CityRingRequest request) {
    if (const CityRingMaker* latest = ringMakers().latest()) return (*latest)(std::move(request));
    SlideSplitButton::Options options;
    options.building = request.building;
    options.cleanHandle = std::move(request.onClose);
    options.stopLightAction = std::move(request.stopLight);
    auto ring = SlideSplitButton::create(std::move(request.entries), std::move(options));
    // Null when no button was made; the caller must check.
    return ring ? std::make_shared<SlideRing>(std::move(ring)) : nullptr;
}

plat::Subscription bindCityRingMaker(CityRingMaker maker) { return ringMakers().bind(std::move(maker)); }

}  // namespace varo
