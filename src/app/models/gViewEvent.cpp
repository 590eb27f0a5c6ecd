/*
 * Runs the shared bus for view events and keeps a count of back listeners for each view.
 * Registering a back listener creates a mark that raises the view's count, and the listener's
 * closure owns that mark, so the count falls by itself once the closure is destroyed. No separate
 * call is needed to keep hearsBackEvent right.
 */
#include "app/models/gViewEvent.h"
#include "app/ModuleCatalogue.h"

#include "app/Mgr.h"
#include "platform/core/Record.h"

namespace varo {

namespace {

// Counts one back listener of a view for as long as the listener exists.
class BackMark {
public:
    BackMark(std::weak_ptr<std::unordered_map<const void*, int>> views, const void* view)
        : views_(std::move(views)), view_(view) {
        // The weak pointer lets a listener outlive the bus: the map is then gone and the count is
        // left alone.
        if (auto v = views_.lock()) ++(*v)[view_];
    }
    ~BackMark() {
        auto v = views_.lock();
        if (!v) return;
        auto it = v->find(view_);
        // The entry goes at zero because hearsBackEvent tests only whether the key exists, not its
        // number.
        if (it != v->end() && --it->second <= 0) v->erase(it);
    }
    BackMark(const BackMark&) = delete;
    BackMark& operator=(const BackMark&) = delete;

private:
    std::weak_ptr<std::unordered_map<const void*, int>> views_;
    const void* view_;
};
}  // namespace

ViewEventBus::ViewEventBus(const plat::Record& properties)
    : Manager(properties), backViews_(std::make_shared<BackViews>()) {}

plat::Subscription ViewEventBus::addBackEventView(const void* view, std::function<void()> listener) {
    if (!view) return {};
    // Copies of the closure share this one mark, so a listener counts once however often it is
    // copied.
    auto mark = std::make_shared<BackMark>(backViews_, view);
    return addEventListener([mark, view, listener = std::move(listener)](const ViewEvents::Back& e) {
        if (e.view && e.view != view) return;
        listener();
    });
}

bool ViewEventBus::hearsBackEvent(const void* view) const { return view && backViews_->count(view) > 0; }

void ViewEventBus::dispatchBackEventTo(const void* view) { dispatchEvent(ViewEvents::Back{view}); }

void ViewEventBus::clearData() { dispatchEvent(ViewEvents::EnterAlliance{}); }

ViewEventBus& gViewEvent() { return mgr<ViewEventBus>(); }

namespace {
const ManagerRegistration<ViewEventBus> VARO_UNIQUE_NAME(registration){"gViewEvent"};
}  // namespace

}  // namespace varo
