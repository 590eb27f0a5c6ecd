/*
 * Passes the managers' feedback on to the screens' views, the sound function and the screen
 * registry through one shared Host. Toasts first go through popCallOf, which packs the typed
 * PopInfo into the two loose records the toast queue takes; what those records hold depends on the
 * kind.
 */
#include "app/scenes/ScreenFeedbackHost.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/kit/overlays/BottomPopControl.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/views/hero/HeroTip.h"
#include "app/views/lottery/CircelRouletteController.h"
#include "app/widgets/Sounds.h"

namespace varo {
namespace {

class Host final : public ScreenFeedback {
public:
    void setPopInfo(const PopInfo& info) override {
        const PopCall call = popCallOf(info);
        BottomPopControl::setPopInfo(call.infoType, call.itemID, call.num);
    }
    void stopWaiting() override { WaitingView::stopWaiting(); }
    void playSound(std::string_view key) override { functionCommon::playSoundDeffect(key); }
    // Windows stand at the order they registered with.
    bool openWindow(const ScreenName& name, const plat::Record& args, int) override {
        return ScreenRegistry::global().open(name, args);
    }
    // No roulette spins in this client yet.
    bool isCircleRouletteRunning() const override { return CircelRouletteController::isCircleRuning; }
    void showHeroPieceTip(int64_t pieceId) override { HeroTipController::showTip(pieceId); }
};

}  // namespace

ScreenFeedback& screenFeedbackHost() {
    // Made on the first call and the same object ever after, so callers may compare its address to
    // see whether this host is the one bound.
    static Host host;
    return host;
}

PopCall popCallOf(const PopInfo& info) {
    PopCall call;
    call.infoType = info.kind;
    switch (info.kind) {
        case PopInfoKind::GetItem:
            call.itemID = plat::Record::array();
            // Two of object 5 and one of object 7 become [{objectid 5, count 2}, {objectid 7,
            // count 1}]; without goods itemID stays an empty array.
            for (const auto& g : info.goods) call.itemID.push_back({{"objectid", g.objectid}, {"count", g.count}});
            break;
        case PopInfoKind::ChangeName:
            call.itemID = info.objectid;
            call.num = info.name;
            break;
        case PopInfoKind::AllianceHelpBK:
            call.itemID = info.value;
            call.num = info.name;
            break;
        case PopInfoKind::SkillUp:
            call.itemID = info.objectid;
            call.num = info.value;
            break;
        case PopInfoKind::HeroExp:
            call.itemID = {{"ObjectID", info.hero.ObjectID}, {"PrivateID", info.hero.PrivateID}};
            // Just the first of the goods is passed on; the test is needed because front() on an
            // empty list is undefined.
            if (!info.goods.empty())
                call.num = {{"itemID", info.goods.front().objectid}, {"count", info.goods.front().count}};
            break;
        case PopInfoKind::VIPExp:
            if (info.objectid != 0) call.itemID = info.objectid;
            call.num = info.value;
            break;
        default:
            // An objectid of 0 stands for no object, so itemID is left unset instead of carrying
            // the number 0.
            if (info.objectid != 0) call.itemID = info.objectid;
            break;
    }
    return call;
}

}  // namespace varo
