/*
 * Remembers each pair of way and name already reported in one process-wide set under a mutex, so a
 * caller learns whether a miss is new.
 */
#include "platform/engine/MissingPictures.h"

#include <mutex>
#include <set>
#include <utility>

#include "platform/core/Log.h"

namespace plat {

namespace {
struct SeenPictures {
    std::mutex lock;
    std::set<std::pair<PictureWay, std::string>> seen;
    bool full = false;
};

SeenPictures& seenPictures() {
    static SeenPictures r;
    return r;
}
}  // namespace

bool firstTimeMissing(PictureWay way, const std::string& name) {
    SeenPictures& r = seenPictures();
    std::lock_guard<std::mutex> hold(r.lock);
    std::pair<PictureWay, std::string> key{way, name};
    if (r.seen.contains(key)) return false;
    // Only a new key gets this far. The first one refused at the limit sets full and logs the
    // notice, so later refusals stay silent until forgetMissingPictures.
    if (r.seen.size() >= kMissingPicturesKept) {
        if (!std::exchange(r.full, true))
            logInfof("Pictures: {} missing pictures logged; later ones are not", kMissingPicturesKept);
        return false;
    }
    r.seen.insert(std::move(key));
    return true;
}

void forgetMissingPictures() {
    SeenPictures& r = seenPictures();
    std::lock_guard<std::mutex> hold(r.lock);
    r.seen.clear();
    r.full = false;
}

}  // namespace plat
