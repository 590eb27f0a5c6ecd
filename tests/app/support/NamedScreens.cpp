/*
 * Swaps the global navigator for one that only notes what is pushed, for as long as a NamedScreens
 * lives.
 */
#include "app/support/NamedScreens.h"

#include <memory>

#include "app/controllers/BuildingOpeners.h"

namespace testutil {

namespace {
class RecordingNavigator : public varo::Navigator {
public:
    explicit RecordingNavigator(std::vector<Pushed>& pushed) : pushed_(pushed) {}
    // The base method is not called, so the push ends here as a record.
    void pushViewController(const varo::ScreenName& screen, const plat::Record& args, bool isRoot) override {
        steps_.push_back("push " + screen.str());
        pushed_.push_back({screen.str(), args, isRoot});
    }

private:
    std::vector<Pushed>& pushed_;
};
}  // namespace

NamedScreens::NamedScreens() { varo::setNavigator(std::make_unique<RecordingNavigator>(pushed)); }

// This body runs before the member pushed is destroyed, so the recorder that refers to it is
// replaced first.
NamedScreens::~NamedScreens() { varo::setNavigator(std::make_unique<varo::Navigator>()); }

}  // namespace testutil
