#include "app/config/ltable/TroopIntensify.h"

namespace varo {
namespace {
const TroopIntensifyBook*& published() {
    static const TroopIntensifyBook* book = nullptr;
    return book;
}
std::function<void()>& maker() {
    static std::function<void()> make;
    return make;
}
}  // namespace

const TroopIntensifyBook* liveTroopIntensify() { return published(); }
void publishTroopIntensify(const TroopIntensifyBook* book) { published() = book; }
void setTroopIntensifyMaker(std::function<void()> make) { maker() = std::move(make); }
void makeTroopIntensify() {
    if (maker()) maker()();
}

}  // namespace varo
