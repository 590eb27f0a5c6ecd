/*
 * Keeps the player's mailbox in step with the server and within a byte bound. Replies arrive
 * through the rows set up in the constructor; storeMail, setStatus, RemoveMailItem and keepToBound
 * then change the store, where byId_, ids_, counts_, sizes_ and bytes_ must always move together.
 * MailChanged events tell the screens what changed. Requests for list pages, battle records and
 * shared reports are noted when sent, so that an answer nobody waits for is dropped. Reports
 * shared by other players live in a separate short list and never enter the mailbox.
 */
#include "app/models/mail/MailMgr.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "app/config/ltable/BatteryLT.h"
#include "app/constant/whole/Mail.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Sound.h"
#include "app/constant/whole/WorldMap.h"
#include "app/launcher/LauncherCore.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/chat/translate/Translation.h"
#include "app/models/gViewEvent.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Text.h"
#include "platform/core/Allocator.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"

namespace varo {

namespace {

namespace MT = WholeDefine::MessageType;
namespace MType = WholeDefine::MailType;
namespace MailSt = WholeDefine::MailStatus;
namespace Attach = WholeDefine::AttachmentStatus;
namespace OpT = WholeDefine::OperateType;

// mailIds returns a reference, so a type without an index needs an empty list that outlives the
// call.
const std::vector<int64_t>& noIds() {
    static const std::vector<int64_t> none;
    return none;
}

// A whole number of digits alone, within 1 .. 2^63 - 1.
std::optional<int64_t> strictId(std::string_view text) {
    // The largest int64_t has 19 digits, so longer texts cannot fit. A 19-digit text may still be
    // too large, as 9999999999999999999 is, and from_chars reports that below.
    if (text.empty() || text.size() > 19) return std::nullopt;
    // from_chars alone would take a minus sign and stop quietly at a trailing letter. This test
    // refuses "-5" and "12a" first, and the check on n refuses "0".
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int64_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n <= 0) return std::nullopt;
    return n;
}

// Every battle record without the city turrets' rows and actions.
void withoutTurrets(Battle& battle) {
    for (auto& record : battle.records)
        for (auto& entry : record.BattleRecordList) {
            // Rows and actions have to go together: an action left behind would refer to a troop
            // that has no row.
            std::erase_if(entry.armyDataList, [](const BattleArmyRow& r) { return BatteryLT::isBattery(r.troopID); });
            for (auto& part : entry.roundData)
                std::erase_if(part.recordList, [](const BattleAction& a) {
                    // An action goes when a turret is on either side of it, whether it acts or is
                    // the target.
                    return BatteryLT::isBattery(a.troopID) || BatteryLT::isBattery(a.targetTroopID);
                });
        }
}

}  // namespace

MailMgr::MailMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    namespace mc = MailCmd;
    using mc::Mail;
    using mc::MailList;
    // The handlers capture this, and what addReplyRows returns is kept in rows_ as a member.
    rows_ = addReplyRows({
        replyRow(mc::MailListBack, [this](const MailList& r) { ReqMailListRsp(r); }),
        replyRow(mc::NewMailPush, [this](const MailList& r) { NewMailRsp(r); }),
        replyRow(mc::SendMailBack, [this](const Mail& r) { sendRsp(r, false); }),
        replyRow(mc::ThroneMailBack, [this](const Mail& r) { sendRsp(r, true); }),
        replyRow(mc::DelMailBack, [this](const MailList& r) { deleteRsp(r); }),
        replyRow(mc::DelAllMailBack, [this](const MailList& r) { deleteRsp(r); }),
        replyRow(mc::MakeReadBack,
                 [this](const MailList& r) {
                     // The reply carries a playerID, and one for a different player must not mark
                     // mails in this box.
                     if (r.err != 0 || r.playerID != ownID()) return;
                     for (const auto& m : r.mail) {
                         auto mail = storedMail(m.mailID);
                         if (!mail) {
                             plat::logInfof("MailMgr: mail {} marked read is not held", m.mailID);
                             continue;
                         }
                         // Goes through setStatus so that the unread count moves with the status.
                         // A second reply for the same mail finds it read and leaves the count
                         // alone.
                         setStatus(*mail, MailSt::READ_MAIL, std::nullopt);
                         dispatchModuleEvent(MailChanged{OpT::CHANGE, mail->mailType_, {mail->mailID_}, std::nullopt});
                     }
                 }),
        replyRow(mc::NewMailSizeBack,
                 [this](const MailList& r) {
                     // The size is passed on as the server gave it. It is kept apart from counts_,
                     // which cover the held mails.
                     newsize_ = r.size;
                     dispatchModuleEvent(MailChanged{OpT::CHANGE, std::nullopt, {}, newsize_});
                     Feedback::playSound(WholeDefine::Sound::Mail);
                 }),
        replyRow(mc::GetItemMailBack,
                 [this](const Mail& r) {
                     // The waiting sign is stopped before the error is looked at, so a refused
                     // collect does not leave it standing.
                     Feedback::stopWaiting();
                     if (r.err != 0) {
                         ErrHandle::Handle(int(r.err));
                         return;
                     }
                     auto mail = storedMail(r.mailID);
                     if (!mail) return;
                     // Collecting from one mail changes its attachment status alone. Collecting
                     // everything, in the next row, marks the mails read as well.
                     setStatus(*mail, std::nullopt, Attach::PROCESSOR);
                     dispatchModuleEvent(MailChanged{OpT::CHANGE, mail->mailType_, {mail->mailID_}, std::nullopt});
                     afterCollect(*mail);
                 }),
        replyRow(mc::GetAllRewardBack,
                 [this](const MailList& r) {
                     if (r.err != 0) return;
                     for (const auto& m : r.mail)
                         if (auto mail = storedMail(m.mailID)) setStatus(*mail, MailSt::READ_MAIL, Attach::PROCESSOR);
                     // One event without type or ids stands for the whole batch, where a single
                     // collect names its mail.
                     dispatchModuleEvent(MailChanged{OpT::CHANGE, std::nullopt, {}, std::nullopt});
                     dispatchEvent(RefreshMailGift{r.type});
                 }),
        replyRow(mc::BattleRecordBack, [this](const Mail& r) { battleRecordRsp(r); }),
        replyRow(mc::ShareMailBack,
                 [](const Mail& r) {
                     if (r.err != 0) {
                         ErrHandle::Handle(int(r.err));
                         return;
                     }
                     Feedback::openWindow(VARO_SCREEN("WindowWithALabel"),
                                          {{"title", i18nText("share")}, {"content", i18nText("tip_share_success")}},
                                          99);
                 }),
        replyRow(mc::GetShareMailBack, [this](const Mail& r) { sharedMailRsp(r); }),
    });
    MailCmd::registerallpbfiles();
}

void MailMgr::Refresh() { clearData(); }

// Empties the store, its bookkeeping and the notes of requests in one go, since a part left over
// would disagree with the rest. byteBound_ keeps its value, and no event is sent.
void MailMgr::clearData() {
    byId_.clear();
    ids_.clear();
    counts_.clear();
    sizes_.clear();
    bytes_ = 0;
    olderOnServer_ = olderOut_ = false;
    sharedMailList_.clear();
    sharedAsked_.clear();
    recordsAsked_.clear();
    recordsKept_.clear();
    newsize_ = 0;
    tmpstart_ = 1;
    tmpsize_ = kDefaultPageSize;
    // A new session: what the old connection still owed never comes.
    pagesAsked_ = pagesOut_ = stalePages_ = sendsOut_ = 0;
    runIds_.clear();
}

int64_t MailMgr::ownID() const { return mgr<PlayerMgr>().GetPlayerid(); }

// ---- the store ----

void MailMgr::count(const MailItem& m, int64_t sign) {
    // Adds a mail to its type's counts or takes it out, by a sign of +1 or -1. It reads the mail's
    // present type and statuses, so the -1 must come before any of them changes. An unread mail
    // with uncollected attachments counts in both.
    Counts& c = counts_[m.mailType_];
    if (m.mailStatus_ == MailSt::UNREAD_MAIL) c.unread += sign;
    if (m.attachmentStatus_ == Attach::UNPROCESSOR) c.uncollected += sign;
}

// The mail is taken out under its old statuses and put back under the new ones. From unread to
// read that is -1 and then nothing, so unread falls by one; from read to read nothing moves. An
// absent argument leaves that status as it is.
void MailMgr::setStatus(MailItem& m, std::optional<int64_t> mailStatus, std::optional<int64_t> attachmentStatus) {
    count(m, -1);
    if (mailStatus) m.mailStatus_ = *mailStatus;
    if (attachmentStatus) m.attachmentStatus_ = *attachmentStatus;
    count(m, +1);
}

void MailMgr::eraseId(int64_t mailType, int64_t mailid) {
    auto& ids = ids_[mailType];
    // The binary search relies on ids being in ascending order, which storeMail keeps up. An id
    // that is not there changes nothing.
    auto it = std::lower_bound(ids.begin(), ids.end(), mailid);
    if (it != ids.end() && *it == mailid) ids.erase(it);
}

bool MailMgr::listedType(int64_t mailType) {
    return mailType == MType::PERSON_MAIL || mailType == MType::BATTLE_MAIL || mailType == MType::NOTICE_MAIL;
}

// Adds a mail or replaces the one held under the same id, and returns false for a type outside the
// three listed ones. It neither applies the byte bound nor sends an event. Callers do both after
// their whole batch, or per mail where the screens need it.
bool MailMgr::storeMail(const MailCmd::Mail& mail) {
    if (!listedType(mail.mailType)) {
        plat::logInfof("MailMgr: mail {} is of type {}, which no tab lists; not kept", mail.mailID, mail.mailType);
        return false;
    }
    auto item = std::make_shared<MailItem>(mail);
    // Cutting comes before bytesOf below, so the size counted is that of the texts kept. The two
    // results are summed so that one warning covers both texts.
    if (const size_t cut =
            functionCommon::cutText(item->title_, kTextBytes) + functionCommon::cutText(item->content_, kTextBytes))
        plat::logWarnf("MailMgr: mail {} was cut by {} bytes to {} bytes a text", mail.mailID, cut, kTextBytes);
    // The old version leaves the counts, index and byte total first. Its own type is used for the
    // index, as the new version may be of another type. Without this step the id would be listed
    // twice.
    if (auto old = byId_.find(mail.mailID); old != byId_.end()) {
        count(*old->second, -1);
        eraseId(old->second->mailType_, mail.mailID);
        bytes_ -= sizes_[mail.mailID];
    }
    // With ids 3 and 7 held, mail 9 is appended at the back while mail 5 is inserted between them.
    auto& ids = ids_[item->mailType_];
    // New mails carry the largest ids: they join at the back.
    if (ids.empty() || ids.back() < mail.mailID)
        ids.push_back(mail.mailID);
    else
        ids.insert(std::lower_bound(ids.begin(), ids.end(), mail.mailID), mail.mailID);
    count(*item, +1);
    const size_t size = bytesOf(*item);
    // The counted size is remembered because content_ can change later, by composition or
    // translation. Measuring again at removal would subtract a different number and bytes_ would
    // drift.
    sizes_[mail.mailID] = size;
    bytes_ += size;
    byId_[mail.mailID] = std::move(item);
    return true;
}

// An estimate: the record itself and the two main texts. Memory held by the other parts is not
// counted, so every mail weighs at least sizeof(MailItem).
size_t MailMgr::bytesOf(const MailItem& mail) { return sizeof(MailItem) + mail.title_.size() + mail.content_.size(); }

void MailMgr::keepToBound() {
    // The oldest mails of any type go: the server's pages are newest first
    // over the whole box, so what goes is what a page past the held mails
    // brings again. Each type's index is cut from its front once, so a push
    // of thousands lets them go in one pass.
    std::map<int64_t, size_t> cut;  // by type, how many from the front
    size_t held = byId_.size();
    // One mail always stays, even when it alone is larger than the bound.
    while (bytes_ > byteBound_ && held > 1) {
        int64_t type = 0;
        const int64_t* oldest = nullptr;
        // cut[t] is how far each type's list has been used up, so ids[at] is that type's oldest
        // mail still held. The smallest of these goes next: with lists 2, 9 and 5, mail 2 goes
        // first and then 5. The lists are not altered in this loop, so the pointer stays valid.
        for (const auto& [t, ids] : ids_)
            if (const size_t at = cut[t]; at < ids.size() && (!oldest || ids[at] < *oldest)) {
                oldest = &ids[at];
                type = t;
            }
        // Ends the loop when every list is used up, where oldest would be null.
        if (!oldest) break;
        const int64_t id = *oldest;
        ++cut[type];
        --held;
        auto it = byId_.find(id);
        // The counts read the mail, so this has to come before the erase. The iterator is used
        // unchecked, which relies on every indexed id being in byId_.
        count(*it->second, -1);
        byId_.erase(it);
        bytes_ -= sizes_[id];
        sizes_.erase(id);
        // Sharer 0 stands for the player's own mails in these keys. Dropping the key stops a mail
        // that is gone from taking up one of the kept records.
        std::erase(recordsKept_, std::pair<int64_t, int64_t>{0, id});
    }
    size_t total = 0;
    for (auto& [type, n] : cut) {
        // Looking up cut[t] above creates an entry of 0 for types that lose nothing, and these
        // must not send an empty event.
        if (n == 0) continue;
        auto& ids = ids_[type];
        // The ids are copied before the erase because the event needs them to tell the screens
        // which rows went.
        std::vector<int64_t> gone(ids.begin(), ids.begin() + std::ptrdiff_t(n));
        ids.erase(ids.begin(), ids.begin() + std::ptrdiff_t(n));
        total += n;
        dispatchModuleEvent(MailChanged{OpT::REMOVE, type, std::move(gone), std::nullopt});
    }
    if (total == 0) return;
    olderOnServer_ = true;
    plat::logInfof(
        "MailMgr: {} older mails let go past the mailbox's {} bytes; a page past the held ones asks them again", total,
        byteBound_);
}

bool MailMgr::ReqOlderMails() {
    // Answers are told apart by counters alone, so an older page is asked for only when no other
    // page is due. The caller learns from false that nothing was sent.
    if (!olderOnServer_ || olderOut_ || pagesOut_ > 0 || stalePages_ > 0) return false;
    olderOut_ = true;
    // Positions count from 1, so holding 200 mails asks from 201. The page size is the one last
    // used by ReqMailList.
    MailCmd::sendReqMailList(ownID(), int64_t(byId_.size()) + 1, tmpsize_, MType::ALL_MAIL,
                             launcher::getAppVersionCode());
    return true;
}

void MailMgr::setByteBound(size_t bytes) {
    // A smaller bound takes effect at once, with REMOVE events for what no longer fits.
    byteBound_ = bytes;
    keepToBound();
}

// Returns the mail as it stands, without composing. The manager's own steps use this, while
// GetMailItem is for those who will show the texts.
std::shared_ptr<MailItem> MailMgr::storedMail(int64_t mailid) const {
    auto it = byId_.find(mailid);
    return it == byId_.end() ? nullptr : it->second;
}

std::shared_ptr<MailItem> MailMgr::GetMailItem(int64_t mailid) {
    auto mail = storedMail(mailid);
    if (mail) mail->setExtProperty();
    return mail;
}

std::optional<int64_t> MailMgr::GetMailType(int64_t mailid) const {
    if (auto mail = storedMail(mailid)) return mail->mailType_;
    return std::nullopt;
}

// Undoes storeMail step by step. The mail's type and statuses are read before the erase from
// byId_. No event is sent from here, so the caller has to tell the screens.
void MailMgr::RemoveMailItem(int64_t mailid) {
    auto it = byId_.find(mailid);
    if (it == byId_.end()) {
        plat::logInfof("MailMgr: mail {} to remove is not held", mailid);
        return;
    }
    count(*it->second, -1);
    eraseId(it->second->mailType_, mailid);
    byId_.erase(it);
    if (auto size = sizes_.find(mailid); size != sizes_.end()) {
        bytes_ -= size->second;
        sizes_.erase(size);
    }
    std::erase(recordsKept_, std::pair<int64_t, int64_t>{0, mailid});
}

const std::vector<int64_t>& MailMgr::mailIds(int64_t mailType) const {
    auto it = ids_.find(mailType);
    // The reference is to the live index, ascending by id. A store or removal shifts positions in
    // it, so take it afresh rather than keep it across a change.
    return it == ids_.end() ? noIds() : it->second;
}

int64_t MailMgr::unreadCount(int64_t mailType) const {
    int64_t n = 0;
    // Sums the per-type counts and not the mails, so the cost does not grow with the mailbox.
    // ALL_MAIL matches every type.
    for (const auto& [type, c] : counts_)
        if (mailType == MType::ALL_MAIL || type == mailType) n += c.unread;
    return n;
}

int64_t MailMgr::uncollectedCount(int64_t mailType) const {
    int64_t n = 0;
    for (const auto& [type, c] : counts_)
        if (mailType == MType::ALL_MAIL || type == mailType) n += c.uncollected;
    return n;
}

std::shared_ptr<MailItem> MailMgr::sharedMail(int64_t sharer, int64_t mailid) const {
    for (const SharedReport& r : sharedMailList_)
        if (r.sharer == sharer && r.mailID == mailid) return r.mail;
    return nullptr;
}

// ---- the list ----

void MailMgr::ReqMailList(std::optional<int64_t> size, std::optional<int64_t> start) {
    // An absent start means the first position. A size is remembered for the later pages and for
    // ReqOlderMails; an absent or non-positive one keeps the last. ReqMailList(3) asks at 1, and
    // then at 4 and 7 as long as full pages come back.
    tmpstart_ = start.value_or(1);
    if (size && *size > 0) tmpsize_ = *size;
    // The run still going ends here: its answers still to come are dropped,
    // and so is that of a page of older mails.
    stalePages_ += pagesOut_ + (olderOut_ ? 1 : 0);
    // These resets must follow the sum above. With one list page and one older page still due,
    // stalePages_ grows by 2, and the next two answers are discarded.
    olderOut_ = false;
    pagesOut_ = 0;
    pagesAsked_ = 0;
    runIds_.clear();
    // pagesAsked_ counts the whole run against kMaxPages, while pagesOut_ counts answers still due
    // and falls with each one.
    ++pagesAsked_;
    ++pagesOut_;
    MailCmd::sendReqMailList(ownID(), tmpstart_, tmpsize_, MType::ALL_MAIL, launcher::getAppVersionCode());
}

// Decides by the counters what an answer belongs to: first an ended run, then a page of older
// mails, then the present run. This takes answers to come in the order they were asked for.
void MailMgr::ReqMailListRsp(const MailCmd::MailList& reply) {
    if (stalePages_ > 0) {
        --stalePages_;
        plat::logInfof("MailMgr: a page of an ended list run is dropped ({} mails)", reply.mail.size());
        return;
    }
    if (pagesOut_ == 0 && olderOut_) {
        // A page past the held mails, asked as the player reads on: kept
        // whole (the bound lets the oldest go again at the next push or run).
        olderOut_ = false;
        // olderOut_ is already cleared and olderOnServer_ still set, so after a refusal the page
        // can be asked for again.
        if (reply.err != 0) return;
        for (const auto& m : reply.mail) storeMail(m);
        // A full page suggests that more may follow. With a page size of 50, an answer of 50
        // leaves the flag set and one of 20 clears it.
        olderOnServer_ = reply.size >= tmpsize_;
        dispatchModuleEvent(MailChanged{kOlderPage, std::nullopt, {}, std::nullopt});
        return;
    }
    if (pagesOut_ == 0) {
        plat::logInfo("MailMgr: a list page nobody asked for is dropped");
        return;
    }
    // Counted as answered before the error check, or a failed page would block ReqOlderMails until
    // the next run. An error ends the run without REFRESHLIST.
    --pagesOut_;
    if (reply.err != 0) return;
    bool progress = false;
    for (const auto& m : reply.mail) {
        // runIds_ holds every id seen in this run, even of mails that storeMail refuses or the
        // bound lets go. Testing the store instead would take such a page for one without
        // progress.
        if (std::find(runIds_.begin(), runIds_.end(), m.mailID) == runIds_.end()) {
            runIds_.push_back(m.mailID);
            progress = true;
        }
        storeMail(m);
    }
    keepToBound();
    // Only a page of exactly the asked size lets the run go on; a shorter one is the last.
    const bool full = reply.size == tmpsize_;
    if (full && !progress)
        plat::logErrorf("MailMgr: a full page at {} brought no new mail; the list run ends", tmpstart_);
    if (full && progress && pagesAsked_ >= kMaxPages)
        plat::logErrorf("MailMgr: the list run ends after {} pages", pagesAsked_);
    if (full && progress && pagesAsked_ < kMaxPages) {
        // Moves on by one page: start 1 with size 3 becomes 4. Three things must hold to get here,
        // a full page, a new id in it and fewer than kMaxPages asked, so a server repeating itself
        // cannot keep the run going.
        tmpstart_ += tmpsize_;
        ++pagesAsked_;
        ++pagesOut_;
        MailCmd::sendReqMailList(ownID(), tmpstart_, tmpsize_, MType::ALL_MAIL, launcher::getAppVersionCode());
        // Returning here means REFRESHLIST goes out once, at the end of the run, and not after
        // each page.
        return;
    }
    runIds_.clear();
    runIds_.shrink_to_fit();
    dispatchModuleEvent(MailChanged{OpT::REFRESHLIST, std::nullopt, {}, std::nullopt});
}

void MailMgr::NewMailRsp(const MailCmd::MailList& push) {
    // A push may bring more than the box holds: past the newest mails whose
    // bytes alone fill the bound, every older one would go again at once,
    // so it is neither stored nor told (a page past the held ones brings it).
    std::vector<int64_t> newestFirst;
    newestFirst.reserve(push.mail.size());
    for (const auto& m : push.mail)
        if (listedType(m.mailType)) newestFirst.push_back(m.mailID);
    // Sorting through reverse iterators puts the largest id first. The duplicates are then
    // neighbours, as std::unique needs.
    std::sort(newestFirst.rbegin(), newestFirst.rend());
    newestFirst.erase(std::unique(newestFirst.begin(), newestFirst.end()), newestFirst.end());
    // Each stored mail counts at least its record.
    const size_t kept = std::min(newestFirst.size(), byteBound_ / sizeof(MailItem) + 1);
    // When the whole push fits, INT64_MIN lets no mail fall below the limit. Otherwise kept is at
    // least 1 thanks to the added one, so the index is valid.
    const int64_t oldestKept = kept < newestFirst.size() ? newestFirst[kept - 1] : INT64_MIN;
    size_t passed = 0;
    for (const auto& m : push.mail) {
        // Mails of unlisted types are not counted as passed. They go on to storeMail, which logs
        // and refuses them.
        if (m.mailID < oldestKept && listedType(m.mailType)) {
            ++passed;
            continue;
        }
        if (!storeMail(m)) continue;
        // Holding the shared pointer keeps the mail alive for the banner even if a handler of the
        // event removes it from the store.
        auto mail = storedMail(m.mailID);
        dispatchModuleEvent(MailChanged{OpT::ADD, mail->mailType_, {mail->mailID_}, std::nullopt});
        showBattleBanner(*mail);
    }
    if (passed > 0) {
        olderOnServer_ = true;
        plat::logInfof(
            "MailMgr: {} older mails of a push pass the mailbox's {} bytes; a page past the held ones "
            "asks them again",
            passed, byteBound_);
    }
    // The bound is applied once after the whole push, so the screens hear every ADD before any
    // REMOVE.
    keepToBound();
    if (passed > 0) releaseAfterFlood();
}

void MailMgr::releaseAfterFlood() {
    // On the next frame: the push itself is freed once its handlers are done.
    flood_ = plat::sharedScheduler().performWithDelay([] { plat::releaseFreeMemory(); }, 0);
}

void MailMgr::showBattleBanner(MailItem& mail) {
    if (mail.messageType_ != MT::MAIL_BATTLE_RESULT) return;
    const int64_t type = mail.battleResult_.battleType;
    namespace BT = WholeDefine::BattleType;
    // Fortress battles and those against turret NPCs raise no banner; their reports are stored
    // like the others.
    if (type == BT::Fortress || type == BT::FortressNPC || type == BT::TurretNPC) return;
    if (mgr<FightMgr>().isFightViewRunning() || mgr<GuideMgr>().InGuide()) return;
    // The report is composed before the window opens, because a mail fresh from storeMail has no
    // display texts yet.
    mail.SetBattleResultExt();
    Feedback::openWindow(kBattleBanner, {{"mailID", mail.mailID_}, {"showBattle", mail.canReplay()}}, 99);
}

// ---- sending ----

void MailMgr::SendMail(const std::string& title, const std::string& content, const std::vector<int64_t>& receivers) {
    // Counts the mails whose answer is still due; sendRsp takes one off again.
    ++sendsOut_;
    MailCmd::sendSendMail(title, content, MType::PERSON_MAIL, MT::MAIL_CHAT, ownID(), receivers);
}

void MailMgr::SendBattleMail(const std::string& title, const std::string& content) {
    ++sendsOut_;
    MailCmd::sendBattleMail(title, content, MType::NOTICE_MAIL, MT::MAIL_CHAT, ownID());
}

void MailMgr::sendRsp(const MailCmd::Mail& reply, bool king) {
    // The test keeps the counter from going below zero when an answer comes after clearData has
    // reset it.
    if (sendsOut_ > 0) --sendsOut_;
    if (reply.err == 0) {
        // The king has one mail fewer left at every throne building.
        if (king) mgr<WorldMapMgr>().updateThroneDataMailCount();
        ErrHandle::PopupTip(ErrHandle::tipOfKey("mail_send_success"));
    } else {
        // A refused mail says why: the compose screen keeps its texts.
        ErrHandle::Handle(int(reply.err));
    }
    // Sent on success and on refusal alike, with the error code, so a screen waiting for the
    // answer is always released.
    dispatchEvent(SendAnswered{reply.err});
}

// ---- delete, read, collect ----

void MailMgr::DeleteMail(const std::vector<int64_t>& mailidlist) { MailCmd::sendDelMail(ownID(), mailidlist); }

void MailMgr::DeleteAllMail(int64_t etype) { MailCmd::sendDelAllMail(ownID(), etype); }

// The delete requests above change nothing locally. Mails leave the store here, once the server
// has listed them, and ids not held are skipped.
void MailMgr::deleteRsp(const MailCmd::MailList& reply) {
    // The detail screen has closed already: the tip says why the mail stays.
    if (reply.err != 0) {
        ErrHandle::Handle(int(reply.err));
        return;
    }
    std::vector<int64_t> removed;
    std::optional<int64_t> type;
    for (const auto& m : reply.mail) {
        auto mail = storedMail(m.mailID);
        if (!mail) continue;
        type = mail->mailType_;
        RemoveMailItem(m.mailID);
        removed.push_back(m.mailID);
    }
    // One event carries all removed ids. When none of them was held it still goes out, with an
    // empty list and no type.
    dispatchModuleEvent(MailChanged{OpT::REMOVE, type, std::move(removed), std::nullopt});
}

// The status changes when MakeReadBack answers and not at the call, so a refused request leaves
// the mail unread.
void MailMgr::MakeReadMail(const std::vector<int64_t>& mailidlist) { MailCmd::sendMakeReadMail(ownID(), mailidlist); }

void MailMgr::GetNewMailSize() { MailCmd::sendNewMailSize(); }

void MailMgr::GetItemMail(int64_t mailid) { MailCmd::sendGetItemMail(mailid); }

void MailMgr::GetMailAllReward(int64_t etype) { MailCmd::sendGetAllMailReward(ownID(), etype); }

void MailMgr::afterCollect(const MailItem& mail) {
    // The rename gift: a player still under the default name is offered
    // the rename window by the secretary's prompt: its go button opens it,
    // a tap beside it only closes it.
    if (mail.title_ != "103") return;
    // The default name is built from the id: player 42 is "Player.42". Any other name means the
    // player has renamed already, and no prompt is shown.
    const std::string defaultName = "Player." + std::to_string(ownID());
    if (mgr<PlayerMgr>().GetName() != defaultName) return;
    const TipWindow* tips = ErrHandle::tipWindow();
    // Without a tip window or its screen stack the prompt is skipped, not postponed.
    if (!tips || !tips->hasScreenStack()) return;
    mgr<ToDoMgr>().popTodoLayer(
        i18nText("changeNameTip"),
        [] {
            Feedback::openWindow(VARO_SCREEN("ChangeNameWindow"), {{"title", i18nText("title_change_name")}}, 99);
        },
        true);
}

// ---- battle reports ----

std::shared_ptr<MailItem> MailMgr::reportOf(int64_t sharer, int64_t mailid) const {
    // Sharer 0 and the player's own id both mean the mailbox; any other sharer means the list of
    // shared reports.
    if (sharer == 0 || sharer == ownID()) return storedMail(mailid);
    return sharedMail(sharer, mailid);
}

// Returns true only when a request has been sent. False covers three cases: the report is not
// held, its record is here already and the event has just gone out, or the same request is still
// waiting.
bool MailMgr::GetMailBattleRecord(int64_t mailid, int64_t sharer) {
    // The own id becomes 0 so that a mail has one key. Removal clears the kept record under {0,
    // mailid}, which a key with the player's id would not match.
    if (sharer == ownID()) sharer = 0;
    auto mail = reportOf(sharer, mailid);
    if (!mail) {
        plat::logInfof("MailMgr: no report {} of {} is held; its battle record is not asked for", mailid, sharer);
        return false;
    }
    if (mail->battleRecordDataBack_) {
        dispatchEvent(BattleRecordDataBack{mailid, sharer});
        return false;
    }
    const std::pair<int64_t, int64_t> key{sharer, mailid};
    if (std::find(recordsAsked_.begin(), recordsAsked_.end(), key) != recordsAsked_.end()) return false;
    recordsAsked_.push_back(key);
    MailCmd::sendGetMailBattleRecord(mailid, sharer);
    return true;
}

void MailMgr::battleRecordRsp(const MailCmd::Mail& reply) {
    Feedback::stopWaiting();
    // The reply names the sharer when it answers for a shared report;
    // without one it is the oldest request for that mail.
    auto asked = std::find_if(recordsAsked_.begin(), recordsAsked_.end(), [&](const auto& k) {
        // Example for player 42 with requests {0, 7} and {9, 7} for mail 7: a reply naming 9 fits
        // the second, one naming 42 fits the first, and one naming nobody takes whichever was
        // asked first.
        if (k.second != reply.mailID) return false;
        return reply.receiver.empty() || k.first == reply.receiver.front() ||
               (k.first == 0 && reply.receiver.front() == ownID());
    });
    if (asked == recordsAsked_.end()) {
        plat::logInfof("MailMgr: a battle record for mail {} that no request waits for is dropped", reply.mailID);
        return;
    }
    // Copied, as the erase on the next line ends the iterator's validity.
    const auto key = *asked;
    recordsAsked_.erase(asked);
    auto mail = reportOf(key.first, key.second);
    // The mail may have been deleted or let go while the request was out.
    if (!mail) {
        plat::logInfof("MailMgr: a battle record for mail {}, which is not held, is dropped", reply.mailID);
        return;
    }
    // The reply is const, so the record is copied before the turrets are taken out. The copy is
    // then moved into the mail.
    Battle record = reply.battleResult.allBattleRecordList;
    withoutTurrets(record);
    // From here on GetMailBattleRecord answers from the held record at once, until keepRecord
    // drops it.
    mail->battleRecordDataBack_ = true;
    mail->battleResult_.allBattleRecordList = std::move(record);
    keepRecord(key);
    dispatchEvent(BattleRecordDataBack{key.second, key.first});
}

void MailMgr::keepRecord(std::pair<int64_t, int64_t> key) {
    // Erasing and adding again moves the key to the back, so the front is always the record that
    // arrived longest ago.
    std::erase(recordsKept_, key);
    recordsKept_.push_back(key);
    while (recordsKept_.size() > kRecordsKept) {
        const auto oldest = recordsKept_.front();
        recordsKept_.erase(recordsKept_.begin());
        if (auto mail = reportOf(oldest.first, oldest.second)) {
            // The mail itself stays. Clearing the flag together with the record makes the next
            // GetMailBattleRecord ask the server again instead of showing an empty battle.
            mail->battleRecordDataBack_ = false;
            mail->battleResult_.allBattleRecordList = Battle{};
        }
    }
}

void MailMgr::ShareMail(int64_t mailid, int64_t isWin, int64_t enemyPlayerID, const std::string& enemyName) {
    MailCmd::sendShareMail(mailid, isWin, enemyPlayerID, enemyName);
}

void MailMgr::getSharedMail(std::string_view mailID, std::string_view playerID) {
    // Both ids come in as text and must parse in full before anything is looked up or sent.
    const auto mail = strictId(mailID);
    const auto sharer = strictId(playerID);
    if (!mail || !sharer) {
        // The log takes at most 24 characters of each, as a text that failed to parse may be of
        // any length.
        plat::logErrorf("MailMgr: a shared report of mail \"{}\" by \"{}\" is not two ids; ignored",
                        mailID.substr(0, 24), playerID.substr(0, 24));
        return;
    }
    if (sharedMail(*sharer, *mail)) {
        Feedback::openWindow(kBattleReportScreen, {{"mailID", *mail}, {"sharer", *sharer}, {"isShared", true}}, 0);
        return;
    }
    const std::pair<int64_t, int64_t> key{*sharer, *mail};
    // Noted once however often the player taps, while the request itself is sent each time. The
    // first answer removes the note, and further answers are dropped as unasked.
    if (std::find(sharedAsked_.begin(), sharedAsked_.end(), key) == sharedAsked_.end()) sharedAsked_.push_back(key);
    MailCmd::sendGetShareMail(*mail, *sharer);
}

void MailMgr::sharedMailRsp(const MailCmd::Mail& reply) {
    if (reply.err != 0) {
        // The refusal names the mail, not always its sharer.
        std::erase_if(sharedAsked_, [&](const auto& key) { return key.second == reply.mailID; });
        ErrHandle::Handle(int(reply.err));
        return;
    }
    if (reply.receiver.empty()) {
        plat::logError("MailMgr: a shared report came without its sharer; dropped");
        return;
    }
    const int64_t sharer = reply.receiver.front();
    // Shown only to a player who asked for it: a report pushed unasked
    // would open over whatever the player is doing.
    const auto asked = std::find(sharedAsked_.begin(), sharedAsked_.end(), std::pair{sharer, reply.mailID});
    if (asked == sharedAsked_.end()) {
        plat::logInfof("MailMgr: a shared report {} of {} that nobody asked for is dropped", reply.mailID, sharer);
        return;
    }
    sharedAsked_.erase(asked);
    // Built directly and not through storeMail, so a shared report stays out of the mailbox's
    // counts, index and byte total. It is composed here, before the window that shows it opens.
    auto item = std::make_shared<MailItem>(reply);
    item->setExtProperty();
    std::erase_if(sharedMailList_,
                  [&](const SharedReport& r) { return r.sharer == sharer && r.mailID == reply.mailID; });
    // The new item has no battle record yet, so the key of the copy it replaces must go as well.
    std::erase(recordsKept_, std::pair{sharer, reply.mailID});
    sharedMailList_.push_back({sharer, reply.mailID, std::move(item)});
    while (sharedMailList_.size() > kSharedKept) {
        // The key is read from the front entry before that entry is erased on the next line.
        std::erase(recordsKept_, std::pair{sharedMailList_.front().sharer, sharedMailList_.front().mailID});
        sharedMailList_.erase(sharedMailList_.begin());
    }
    Feedback::openWindow(kBattleReportScreen, {{"mailID", reply.mailID}, {"sharer", sharer}, {"isShared", true}}, 0);
}

// ---- translation ----

void MailMgr::requestTranslate(int64_t mailid) {
    auto mail = storedMail(mailid);
    if (!mail) return;
    translate::request(mail->content_,
                       plat::weakly(this, [mailid](MailMgr& self, const std::optional<std::string>& translated) {
                           if (!translated) return;
                           auto mail = self.storedMail(mailid);
                           if (!mail) return;
                           // The original must be saved before content_ is overwritten on the next
                           // line. The size counted in sizes_ stays that of the text as stored.
                           mail->origialContent = mail->content_;
                           mail->content_ = *translated;
                           mail->isTranslate = true;
                           self.dispatchEvent(MailTranslateRefresh{mailid});
                       }));
}

namespace {
const ManagerRegistration<MailMgr> VARO_UNIQUE_NAME(registration){"MailMgr"};

// The main scene's schedule asks for the first page of three.
const bool VARO_UNIQUE_NAME(firstRequests) = [] {
    // The 3 becomes the page size of the whole run, so a full first page makes ReqMailListRsp go
    // on at position 4.
    functionCommon::setFirstRequestHook("MailMgr:ReqMailList(3)", [] { mgr<MailMgr>().ReqMailList(3); });
    return true;
}();
}  // namespace

}  // namespace varo
