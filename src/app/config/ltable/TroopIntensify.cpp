#include "app/config/ltable/TroopIntensify.h"

namespace varo {
namespace {
const TroopIntensifyBook*& published() {
    static const TroopIntensifyBook* book = nullptr;
    return book;
}
}  // namespace

const TroopIntensifyBook* liveTroopIntensify() { return published(); }
void publishTroopIntensify(const TroopIntensifyBook* book) { published() = book; }

}  // namespace varo
