/*
 * Registers back listeners per view on the event bus and keeps a count of them by view address. An
 * event that names a view is handled only by that view's back listeners, while one without the
 * field is not filtered. The address serves as a key and is not dereferenced.
 */
#include "app/util/gViewEvent.h"
#include "app/ModuleCatalogue.h"

#include <cstdint>

#include "app/ModuleMgr.h"
#include "app/constant/ViewEventEnum.h"

namespace varo {

namespace {
constexpr const char* kViewField = "view";

uint64_t viewId(const void* view) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(view)); }

// Counts one back listener of a view for as long as the listener exists.
class BackMark {
public:
    // The map is held weakly, so a listener that outlives the bus finds nothing to update.
    BackMark(std::weak_ptr<std::unordered_map<const void*, int>> views, const void* view)
        : views_(std::move(views)), view_(view) {
        if (auto v = views_.lock()) ++(*v)[view_];
    }
    ~BackMark() {
        auto v = views_.lock();
        if (!v) return;
        auto it = v->find(view_);
        // The entry goes with its last listener, since hearsBackEvent tests only that the key is
        // there.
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

plat::Subscription ViewEventBus::addBackEventView(const void* view, plat::EventDispatcher::Listener listener) {
    if (!view) return {};
    // BackMark cannot be copied, so copies of the lambda share one; the count drops when the last
    // copy is destroyed.
    auto mark = std::make_shared<BackMark>(backViews_, view);
    return addEventListener(ViewEventEnum::event_back,
                            [mark, id = viewId(view), listener = std::move(listener)](plat::Event& e) {
                                if (e.has(kViewField) && plat::field<uint64_t>(e.data, kViewField, 0) != id) return;
                                listener(e);
                            });
}

bool ViewEventBus::hearsBackEvent(const void* view) const { return view && backViews_->count(view) > 0; }

void ViewEventBus::dispatchBackEventTo(const void* view) {
    plat::Record fields = plat::Record::object();
    fields[kViewField] = viewId(view);
    dispatchEvent(plat::Event::named(ViewEventEnum::event_back, std::move(fields)));
}

ViewEventBus& gViewEvent() { return mgr<ViewEventBus>(); }

namespace {
const ManagerRegistration<ViewEventBus> registration{"gViewEvent"};
}  // namespace

}  // namespace varo
