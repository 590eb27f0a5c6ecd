/*
 * Sends the titan requests and writes their replies into a shared list of TaiTanMachine records.
 * Reform, skill and experience requests each raise a flag in out_, which answered lowers when the
 * reply comes or Refresh drops the request. A good reply updates the record first and then tells
 * the screens; a refused one goes to ErrHandle and leaves the record alone. New titans enter only
 * through the list reply, which is asked for at the start of play and after a store-house add
 * push.
 */
#include "app/models/titan/TaiTanMgr.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/TaiTanLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/whole/Sound.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/gViewEvent.h"
#include "platform/core/Log.h"

namespace varo {

TaiTanMgr::TaiTanMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    using namespace TaiTanCmd;
    // The two reset replies pass no Request because no flag is raised for them; they also play no
    // sound.
    own(addReplyRows({
        replyRow(TitanListBack, [this](const TitanList& r) { RequestAllTaiTanRsp(r); }),
        replyRow(ReformBack, [this](const TitanReply& r) { titanAnswer(r, Request::Reform, true); }),
        replyRow(UpgradeSkillBack, [this](const TitanReply& r) { titanAnswer(r, Request::Skill, true); }),
        replyRow(AddExpBack, [this](const TitanReply& r) { AddExpRsp(r); }),
        replyRow(ResetSkillBack, [this](const TitanReply& r) { titanAnswer(r, std::nullopt, false); }),
        replyRow(BuyResetSkillBack, [this](const TitanReply& r) { titanAnswer(r, std::nullopt, false); }),
    }));
    registerallpbfiles();
}

// Screens still holding a Titan keep a live object, but later replies no longer reach it, since
// they look records up in this list. Only requests that are out are reported as dropped, so idle
// buttons get no event.
void TaiTanMgr::Refresh() {
    playerTaiTanList_.clear();
    // A request of the ended session gets no answer: its button comes back.
    for (Request r : {Request::Reform, Request::Skill, Request::Exp})
        if (requestOut(r)) answered(r, kDropped);
}

// ---- requests ----

void TaiTanMgr::RequestAllTaiTan() { TaiTanCmd::sendReqAllTaiTanData(); }

void TaiTanMgr::ReformTaiTan(ObjectIdPair titanID) {
    // Raised before the send, so a reply handled within that call would still find the flag and
    // lower it. The enum value is the index into out_, so a new Request needs a larger array.
    out_[int(Request::Reform)] = true;
    TaiTanCmd::sendReqRepairTaiTan(titanID);
}

void TaiTanMgr::UpgradeSkill(ObjectIdPair titanID, int64_t skillID) {
    out_[int(Request::Skill)] = true;
    TaiTanCmd::sendReqUpgradeSkill(titanID, skillID);
}

void TaiTanMgr::AddExp(ObjectIdPair titanID, ObjectIdPair propID, std::optional<TaiTanCmd::ExpPurchase> purchase,
                       std::optional<int64_t> count) {
    out_[int(Request::Exp)] = true;
    TaiTanCmd::sendReqAddTaiTanExp(titanID, propID, purchase, count);
}

bool TaiTanMgr::requestOut(Request request) const { return out_[int(request)]; }

// The flag falls before the event goes out, so a listener that asks requestOut sees false and may
// send again at once.
void TaiTanMgr::answered(Request request, int64_t err) {
    out_[int(request)] = false;
    dispatchEvent(RequestAnswered{request, err});
}

// ---- queries ----

std::vector<TaiTanMgr::Titan> TaiTanMgr::getFreeTimeTaitan() const {
    std::vector<Titan> free;
    std::copy_if(playerTaiTanList_.begin(), playerTaiTanList_.end(), std::back_inserter(free),
                 [](const Titan& t) { return t->isFree(); });
    return free;
}

TaiTanMgr::Titan TaiTanMgr::getTaiTanByID(ObjectIdPair titanID) const {
    for (const Titan& t : playerTaiTanList_)
        if (t->getTaitanID() == titanID) return t;
    return nullptr;
}

int64_t TaiTanMgr::getTaiTanMaxLv() const {
    // Starts at 1, which is also the answer for a player without titans.
    int64_t top = 1;
    for (const Titan& t : playerTaiTanList_) top = std::max(top, t->getLevel());
    return top;
}

// From level 3 with 40 experience to level 5 with 10, where levels 3 and 4 take 100 and 150, the
// gain is 250 - 40 + 10 = 220. Without a level gain it is the plain difference, and a level
// missing from the table adds 0.
double TaiTanMgr::gainedExp(int64_t kind, int64_t oldLv, int64_t oldExp, int64_t newLv, int64_t newExp) {
    if (newLv <= oldLv) return double(newExp - oldExp);
    double whole = 0;
    for (int64_t lv = oldLv; lv < newLv; ++lv) whole += TaiTanLT::GetTaiTanExp(kind, lv).value_or(0);
    return whole - double(oldExp) + double(newExp);
}

// ---- replies ----

void TaiTanMgr::RequestAllTaiTanRsp(const TaiTanCmd::TitanList& reply) {
    // Known titans are updated in place, so pointers the screens hold show the new values. Titans
    // the reply leaves out stay in the list; only Refresh empties it.
    for (const TaiTanCmd::TitanEntry& entry : reply.titanList) {
        if (Titan held = getTaiTanByID(entry.titanID))
            held->initData(entry.data);
        else
            playerTaiTanList_.push_back(std::make_shared<TaiTanMachine>(entry.titanID, entry.data));
    }
    sendInitNotice("TaiTanMgr");
    dispatchEvent(TitanViewRefresh{});
}

void TaiTanMgr::titanAnswer(const TaiTanCmd::TitanReply& reply, std::optional<Request> request, bool sound) {
    if (reply.err == ErrDefine::Err_None) {
        // A titan not in the list is not added here, though the refresh event still goes out.
        if (Titan held = getTaiTanByID(reply.titanID)) held->initData(reply.data);
        if (sound) Feedback::playSound(WholeDefine::Sound::TimeOver);
        dispatchEvent(TitanViewRefresh{});
    } else {
        ErrHandle::Handle(static_cast<int>(reply.err));
    }
    // Runs for taken and refused replies alike, otherwise a refusal would leave the button locked.
    // It comes after the record update, so listeners read the new values.
    if (request) answered(*request, reply.err);
    Feedback::stopWaiting();
}

void TaiTanMgr::AddExpRsp(const TaiTanCmd::TitanReply& reply) {
    if (reply.err != ErrDefine::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
    } else {
        if (Titan held = getTaiTanByID(reply.titanID)) {
            PopInfo toast;
            toast.kind = PopInfoKind::TitanExp;
            toast.objectid = held->getObjectID();
            // The gain has to be worked out before initData, which overwrites the old level and
            // experience it is measured from.
            toast.value = static_cast<int64_t>(
                gainedExp(held->getObjectID(), held->getLevel(), held->getExp(), reply.data.lv, reply.data.exp));
            Feedback::setPopInfo(toast);
            held->initData(reply.data);
        }
        dispatchEvent(TitanViewRefresh{});
    }
    // Reached on both branches, so a refused request also frees its button and ends the waiting
    // display.
    answered(Request::Exp, reply.err);
    Feedback::stopWaiting();
}

// ---- the store house ----

void TaiTanMgr::takeStoreEntry(const itemcentercmd::StoreEntry& entry, Source source) {
    // A titan gained or changed: its record comes with the whole list.
    if (source == Source::AddPush) RequestAllTaiTan();
}

namespace {
const ManagerRegistration<TaiTanMgr> VARO_UNIQUE_NAME(registration){"TaiTanMgr"};
// The start of play asks for the titans in its 0.4 s step.
const bool VARO_UNIQUE_NAME(firstRequests) = [] {
    // The hook looks the manager up when it runs, not here during static initialisation.
    functionCommon::setFirstRequestHook("TaiTanMgr:RequestAllTaiTan", [] { mgr<TaiTanMgr>().RequestAllTaiTan(); });
    return true;
}();
}  // namespace

}  // namespace varo
