#include "platform/engine/MissingPictures.h"

#include <mutex>
#include <set>
#include <utility>

namespace plat {

namespace {
struct SeenPictures {
    std::mutex lock;
    std::set<std::pair<PictureWay, std::string>> seen;
};

SeenPictures& seenPictures() {
    static SeenPictures r;
    return r;
}
}  // namespace

bool firstTimeMissing(PictureWay way, const std::string& name) {
    SeenPictures& r = seenPictures();
    std::lock_guard<std::mutex> hold(r.lock);
    return r.seen.emplace(way, name).second;
}

void forgetMissingPictures() {
    SeenPictures& r = seenPictures();
    std::lock_guard<std::mutex> hold(r.lock);
    r.seen.clear();
}

}  // namespace plat
