#pragma once
// One group of figures of the same kind on the same route, made at once on
// a node left at the origin of the city content (the figures' points are
// content points). After every step of any of its figures the group puts
// its views in depth order: the leader in front while it heads down the
// screen, the last follower in front while it heads up.
#include <memory>
#include <vector>

#include "app/kit/people/PeopleView.h"
#include "app/views/city/people/PeopleConfig.h"
#include "app/views/city/people/PeopleTripManager.h"

namespace varo {

class PeopleList : public plat::Node {
    friend plat::NodeMaker;

public:
    using Ptr = std::shared_ptr<PeopleList>;
    static constexpr float kSpacing = 30;
    static constexpr int kFrontZ = 10;

    static Ptr create(const PeopleGroup& info);
    explicit PeopleList(PeopleGroup info);
    ~PeopleList() override;

    void changeOrder(float targetY);

    const PeopleGroup& info() const { return info_; }
    const std::vector<PeopleView::Ptr>& peoples() const { return peoples_; }
    // Where figure i (from 1) starts: 30 points apart in x along the first leg.
    static PeoplePoint startPoint(const PeopleGroup& info, int i);

protected:
    void onCleanup() override;

private:
    void init();

    PeopleGroup info_;
    std::vector<PeopleView::Ptr> peoples_;
    std::vector<std::unique_ptr<PeopleTripManager>> trips_;
};

}  // namespace varo
