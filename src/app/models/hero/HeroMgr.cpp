#include "app/models/hero/HeroMgr.h"

#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "app/constant/ErrDefine.h"
#include "app/models/ErrHandle.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/TipWindow.h"
#include "app/models/city/CityMgr.h"
#include "app/util/I18n.h"
#include "platform/core/Log.h"

namespace varo {

HeroMgr::HeroMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    own(addReplyRows(
        {replyRow(HeroCmd::BlackMailHeroBack, [this](const HeroCmd::BlackMailReply& r) { BlackMailHeroRsp(r); })}));
    HeroCmd::registerallpbfiles();
}

// ---- ransoms of the own prison's captives ----

void HeroMgr::BlackMailHero(int64_t index) {
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    if (!city) {
        plat::logWarn("HeroMgr: no current city to demand a ransom from");
        return;
    }
    HeroCmd::sendBlackMailHero(city->id(), index);
}

void HeroMgr::BlackMailHeroRsp(const HeroCmd::BlackMailReply& reply) {
    Feedback::stopWaiting();
    if (reply.err != ErrDefine::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        return;
    }
    SimpleTipParam tip;
    tip.title = i18nText("reminder_str");
    tip.content = i18nText("black_mail_success");
    tip.textKey = "black_mail_success";
    if (TipWindow* host = ErrHandle::tipWindow())
        host->openSimpleTip(tip, 99);
    else
        plat::logInfo("HeroMgr: " + tip.content);
}

namespace {
const ManagerRegistration<HeroMgr> registration{"HeroMgr"};
}  // namespace

}  // namespace varo
