/*
 * Builds the campaign's chapters, zones and star rewards from the tables and lays the server's
 * state over them. The table fill is deferred by two pending flags, until a getter goes through
 * built() or the first data reply arrives. A data reply applies the vitality timer, the chapters,
 * the explore chapters and the full-star claims in that order, and only then sends the notices
 * that the data is in. Answers to battles, purchases and claims leave the chapters as they are and
 * go to listeners or the error handler.
 */
#include "app/models/campaign/PVEMgr.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/PVELT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Sound.h"
#include "app/models/ErrHandle.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

constexpr int64_t kFirstGuideChapter = 310000;
constexpr int64_t kFirstGuideStars = 48;

bool isExplore(int64_t chapterID) { return chapterID >= PVEMgr::kFirstExploreChapter; }

// The order is that of the map's own iteration. The pointers refer into the map and die when
// clearData or initChapterList empties it.
template <class Map>
std::vector<const ChapterItem*> ascending(const Map& map) {
    std::vector<const ChapterItem*> out;
    for (const auto& [id, chapter] : map) out.push_back(&chapter);
    return out;
}

template <class Map>
const ChapterItem* find(const Map& map, int64_t id) {
    auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

// The building level an explore chapter's zone needs: the second value of
// its unlock condition.
int64_t neededLevel(const ChapterItem& chapter) {
    // Only the zone with the lowest id is consulted. A condition of [4, 12] gives 12; a missing,
    // short or non-numeric one gives 0, which sorts the chapter to the front.
    if (chapter.zoneList_.empty()) return 0;
    const plat::Record* cond = PVELT::getUnlockCond(chapter.zoneList_.begin()->first);
    if (!cond || !cond->is_array() || cond->size() < 2 || !(*cond)[1].is_number()) return 0;
    return (*cond)[1].get<int64_t>();
}

// The records of zones the tables hold for this chapter; the others are
// logged and left out, as no screen could name or place them.
std::vector<PVECmd::ZoneState> knownZones(const PVECmd::ChapterRecord& record) {
    std::vector<PVECmd::ZoneState> out;
    for (const PVECmd::ZoneState& z : record.zoneList) {
        const PVELT::Zone* row = PVELT::getZoneInfoByZoneID(z.zoneID);
        // The row must also name this very chapter. Filtering has to happen before initBarriers,
        // which creates an entry for any id it is given and would so raise getTotalStar by 3.
        if (!row || row->ChapterID != record.chapterID) {
            plat::logf(plat::LogLevel::Warn, "PVEMgr: zone {} of chapter {} is not in the campaign table; left out",
                       z.zoneID, record.chapterID);
            continue;
        }
        out.push_back(z);
    }
    return out;
}

}  // namespace

PVEMgr::PVEMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this), WithIDEvent(this) {
    // Comes before the flags are set, because clearData puts chaptersPending_ back to false and a
    // reset after them would lose the deferred fill.
    Refresh();
    // The chapters and the star rewards wait for their first reader.
    chaptersPending_ = rewardsPending_ = true;
    own(addReplyRows({
        replyRow(
            PVECmd::ZoneDataBack, [this](const PVECmd::ChapterList& r) { ReqPVEDataRsp(r); },
            firstDataUndecoded("PVEMgr")),
        replyRow(PVECmd::ZoneBattleBack, [this](const PVECmd::BattleBack& r) { ReqBattleRsp(r); }),
        replyRow(PVECmd::BuyVitalityBack, [this](const PVECmd::Result& r) { ReqBuyvitalityRsp(r); }),
        replyRow(PVECmd::ChapterRewardBack, [this](const PVECmd::StarClaim& r) { ReqRewardRsp(r); }),
        replyRow(PVECmd::FullStarRewardBack, [this](const PVECmd::FullStarClaim& r) { ReqChapterTabRewardRsp(r); }),
        replyRow(PVECmd::ZoneBattleResultPush,
                 [](const PVECmd::ZoneBattleResult& r) { mgr<FightMgr>().InitArmyData_PVE(r.battle, r); }),
    }));
    PVECmd::registerallpbfiles();
}

void PVEMgr::ReqPVEData() { PVECmd::sendPVEData(); }
void PVEMgr::ReqBuyvitality() { PVECmd::sendBuyvitality(); }
void PVEMgr::ReqReward(int64_t chapterID, int64_t starNum) { PVECmd::SendGetReward(chapterID, starNum); }
void PVEMgr::ReqChapterTabReward(int64_t index) { PVECmd::SendGetChapterTabReward(index); }

// With chaptersPending_ false the getters show no chapters until the next data reply, which fills
// them from the tables because chapterlist_ is empty. The star reward rows and the timer stay.
void PVEMgr::clearData() {
    vitality_ = 0;
    money_ = 0;
    chapterlist_.clear();
    explorelist_.clear();
    chapterTabList_.clear();
    chaptersPending_ = false;
}

void PVEMgr::initChapterList() {
    chaptersPending_ = false;
    chapterlist_.clear();
    explorelist_.clear();
    for (const auto& [id, row] : PVELT::getChapterList()) {
        ChapterItem& chapter = (isExplore(id) ? explorelist_ : chapterlist_)[id];
        chapter.chapterID_ = id;
        std::vector<PVECmd::ZoneState> zones;
        // Each zone starts closed, unwon and without stars. All table zones are entered, so
        // getTotalStar counts those the server never reports.
        for (const PVELT::Zone* z : row.Zones) zones.push_back({z->ZoneID, false, false, 0, 0, 0, {}, {}});
        chapter.initBarriers(zones);
    }
    fillRewards();
}

// Every row starts unclaimed, so claims have to be laid on afterwards, as ReqPVEDataRsp does. A
// row keeps a pointer to its table row and relies on the table staying in place.
void PVEMgr::fillRewards() {
    rewardsPending_ = false;
    rewardlist_.clear();
    for (const auto& [id, rows] : PVELT::getCrossReward())
        for (const PVELT::CrossReward& r : rows)
            rewardlist_[id].push_back({&r, static_cast<int64_t>(r.StarNum), false});
}

// The id is set first because initBarriers hands it to each zone, which later sends it with a
// battle. The chapter's own flags follow, so a listener to the zone unlock event still reads their
// previous values.
void PVEMgr::applyChapter(ChapterItem& chapter, const PVECmd::ChapterRecord& record) {
    chapter.chapterID_ = record.chapterID;
    chapter.initBarriers(knownZones(record));
    chapter.cross_ = record.cross;
    chapter.open_ = record.open;
}

void PVEMgr::ReqPVEDataRsp(const PVECmd::ChapterList& reply) {
    // The table state must exist before records are applied: otherwise a chapter would hold just
    // the reported zones, and the claims would find no reward rows. The empty test covers the
    // state after clearData.
    if (chaptersPending_ || chapterlist_.empty()) initChapterList();
    vitality_ = reply.vitality;
    // Timer and listener are made once and reused; each reply only starts the timer with a new
    // record.
    if (!timeItem_) {
        timeItem_ = std::make_unique<TimerItem>();
        timeItem_->addStopEventListener([this] { timeOver(); });
    }
    timeInfo_ = std::make_shared<TimeInfo>(reply.timeInfo);
    timeItem_->start(timeInfo_);
    money_ = reply.money;

    const auto& tables = PVELT::getChapterList();
    std::optional<int64_t> opened;
    for (const PVECmd::ChapterRecord& record : reply.chapterList) {
        if (isExplore(record.chapterID) || !tables.contains(record.chapterID)) {
            plat::logf(plat::LogLevel::Warn, "PVEMgr: chapter {} is not a chapter of the campaign table; left out",
                       record.chapterID);
            continue;
        }
        auto [it, created] = chapterlist_.try_emplace(record.chapterID);
        // Compared before applyChapter overwrites the flag. If several chapters changed, the last
        // one in the reply is announced.
        if (!created && record.open != it->second.open_) opened = record.chapterID;
        applyChapter(it->second, record);
        if (auto rows = rewardlist_.find(record.chapterID); rows != rewardlist_.end())
            for (const PVECmd::StarClaim& claim : record.crossRewardList) {
                // Matched by star number, not by position. A claim without a table row is ignored,
                // and a row the reply doesn't mention keeps its flag.
                auto row = std::find_if(rows->second.begin(), rows->second.end(),
                                        [&](const StarReward& r) { return r.StarNum == claim.starNum; });
                if (row != rows->second.end()) row->isClaim = claim.isClaim;
            }
    }
    // Sent after the loop, so listeners find all normal chapters of the reply updated; the explore
    // chapters and full-star claims are still to come.
    if (opened) dispatchEvent(UnlockNewChapterPve{*opened});

    for (const PVECmd::ChapterRecord& record : reply.exploreList) {
        if (!isExplore(record.chapterID) || !tables.contains(record.chapterID)) {
            plat::logf(plat::LogLevel::Warn,
                       "PVEMgr: chapter {} is not an explore chapter of the campaign table; left out",
                       record.chapterID);
            continue;
        }
        // Explore claims are kept on the chapter itself, not in rewardlist_, and a changed open
        // flag raises no chapter event here.
        ChapterItem& chapter = explorelist_[record.chapterID];
        chapter.initSpecialReward(record.crossRewardList);
        applyChapter(chapter, record);
    }
    // The claim's zoneID serves as the index that isChapterFullStarRewardClaim looks up. Entries
    // absent from the reply keep their earlier state.
    for (const PVECmd::FullStarClaim& claim : reply.fullStarRewardList) chapterTabList_[claim.zoneID] = claim;

    sendInitNotice("PVEMgr");
    dispatchEvent(PveGetRewardSuccess{});
    dispatchEvent(PveRefreshCount{});
}

// Runs when the timer stops and starts the next full interval locally, without a request.
// vitality_ is unchanged, and the next data reply replaces this record with the server's.
void PVEMgr::timeOver() {
    timeInfo_ = std::make_shared<TimeInfo>();
    timeInfo_->remaining = WholeDefine::PVE_vitality_REMAIN;
    timeInfo_->interval = WholeDefine::PVE_vitality_REMAIN;
    timeItem_->start(timeInfo_);
}

// Only tells whether the battle was accepted; its outcome arrives through ZoneBattleResultPush and
// goes to FightMgr. On an error battleZoneID_ keeps its previous value.
void PVEMgr::ReqBattleRsp(const PVECmd::BattleBack& reply) {
    if (reply.err != ErrDefine::Err_None) {
        // The clouds part over the zones again; the battle on its way is dropped.
        if (const auto& hide = FightMgr::installedViews().hideCloud) hide();
        mgr<FightMgr>().PVEBattleFailed();
        ErrHandle::Handle(static_cast<int>(reply.err));
        return;
    }
    battleZoneID_ = reply.zoneID;
}

// Listeners get the answer on success and on failure. The new vitality isn't set here; it comes
// with a data reply.
void PVEMgr::ReqBuyvitalityRsp(const PVECmd::Result& reply) {
    if (reply.value == ErrDefine::Err_None)
        Feedback::playSound(WholeDefine::Sound::EQUIP_GEMS);
    else
        ErrHandle::Handle(static_cast<int>(reply.value));
    dispatchModuleEvent(VitalityAnswer{static_cast<int64_t>(reply.value)});
}

// The rows in rewardlist_ are not touched: isClaim changes when a data reply carries the claim.
void PVEMgr::ReqRewardRsp(const PVECmd::StarClaim& reply) {
    if (reply.err != ErrDefine::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        dispatchModuleEvent(StarRewardAnswer{reply.chapterID, reply.starNum, static_cast<int64_t>(reply.err)});
        return;
    }
    dispatchModuleEvent(StarRewardAnswer{reply.chapterID, reply.starNum, 0});
    // This one reward also starts a guide, after the listeners have had the answer.
    if (reply.chapterID == kFirstGuideChapter && reply.starNum == kFirstGuideStars)
        mgr<GuideMgr>().StartTriggerGuide(WholeDefine::guideID::op_soldierLevelUp);
}

void PVEMgr::ReqChapterTabRewardRsp(const PVECmd::FullStarClaim& reply) {
    if (reply.err != ErrDefine::Err_None) ErrHandle::Handle(static_cast<int>(reply.err));
    dispatchModuleEvent(FullStarRewardAnswer{reply.zoneID, static_cast<int64_t>(reply.err)});
}

// The const getters over chapters and reward rows come through here, so the tables are read on
// first need. The else is enough because initChapterList ends by filling the rewards as well.
const PVEMgr& PVEMgr::built() const {
    // Never a const object: the manager is made by the catalogue.
    auto* self = const_cast<PVEMgr*>(this);
    if (chaptersPending_)
        self->initChapterList();
    else if (rewardsPending_)
        self->fillRewards();
    return *this;
}

std::vector<const ChapterItem*> PVEMgr::getChapterList() const { return ascending(built().chapterlist_); }
std::vector<const ChapterItem*> PVEMgr::getExploreList() const { return ascending(built().explorelist_); }

std::vector<const ChapterItem*> PVEMgr::getShowChapterList() const {
    return inShowOrder(
        getChapterList(), [](const ChapterItem* c) { return c->open_; },
        [](const ChapterItem* c) { return c->cross_; });
}

std::vector<const ChapterItem*> PVEMgr::getShowExploreList() const {
    auto out = getExploreList();
    // The stable sort keeps ascending ids among chapters that need the same level.
    std::stable_sort(out.begin(), out.end(),
                     [](const ChapterItem* a, const ChapterItem* b) { return neededLevel(*a) < neededLevel(*b); });
    return out;
}

const ChapterItem* PVEMgr::getChapterInfoByChapterID(int64_t chapterID) const {
    return find(built().chapterlist_, chapterID);
}
const ChapterItem* PVEMgr::getExploreInfoByChapterID(int64_t chapterID) const {
    return find(built().explorelist_, chapterID);
}

// Searches the normal chapters only, so a zone of an explore chapter gives nullptr, and isOpen
// answers false for it.
const ChapterItem* PVEMgr::getChapterInfoByZoneID(int64_t zoneID) const {
    for (const auto& [id, chapter] : built().chapterlist_)
        if (chapter.zone(zoneID)) return &chapter;
    return nullptr;
}

const ChapterItem* PVEMgr::getUnlockChapter(int64_t chapterID) const {
    const int64_t next = PVELT::getUnlockChapterID(chapterID);
    return next == 0 ? nullptr : find(built().chapterlist_, next);
}

bool PVEMgr::isOpen(int64_t zoneID) const {
    const ChapterItem* chapter = getChapterInfoByZoneID(zoneID);
    // The inner lookup can't be null, since the chapter was chosen for holding this zone.
    return chapter && chapter->zone(zoneID)->open_;
}

bool PVEMgr::isZonePassed(int64_t chapterID, int64_t zoneID) const {
    const ChapterItem* chapter = find(built().chapterlist_, chapterID);
    if (!chapter) chapter = find(built().explorelist_, chapterID);
    const BarrierItem* zone = chapter ? chapter->zone(zoneID) : nullptr;
    return zone && zone->cross_;
}

// Walks the open zones by ascending id and stops at the first one not yet won. With 1 and 2 won
// and 3 open the answer is 3; with 3 still closed it is 2. A known chapter with no open zone gives
// 0, an unknown one nullopt.
std::optional<int64_t> PVEMgr::getHighestZoneID(int64_t chapterID) const {
    const ChapterItem* chapter = find(built().chapterlist_, chapterID);
    if (!chapter) chapter = find(built().explorelist_, chapterID);
    if (!chapter) return std::nullopt;
    int64_t highest = 0;
    for (const auto& [id, zone] : chapter->zoneList_) {
        if (!zone.open_) continue;
        if (!zone.cross_) return id;
        highest = std::max(highest, id);
    }
    return highest;
}

int64_t PVEMgr::getStarNumByChapterId(int64_t chapterID) const {
    const ChapterItem* chapter = find(built().chapterlist_, chapterID);
    return chapter ? chapter->getStarCount() : 0;
}

// Returns a copy, so a list fetched earlier doesn't show later claims.
std::vector<PVEMgr::StarReward> PVEMgr::getRewardByID(int64_t chapterID) const {
    auto it = built().rewardlist_.find(chapterID);
    return it == built().rewardlist_.end() ? std::vector<StarReward>{} : it->second;
}

PVECmd::FullStarClaim PVEMgr::isChapterFullStarRewardClaim(int64_t index) const {
    auto it = chapterTabList_.find(index);
    return it == chapterTabList_.end() ? PVECmd::FullStarClaim{0, index, false} : it->second;
}

// Reaching the number exactly is enough: for 24 stars, 24 passes and 23 does not. An explore
// chapter counts as 0 stars here, because the star lookup covers normal chapters only.
bool PVEMgr::canClaimStarReward(int64_t chapterID, const StarReward& reward) const {
    return !reward.isClaim && getStarNumByChapterId(chapterID) >= reward.StarNum;
}

// Every chapter named by the tier must reach its own star number; a surplus in one doesn't make up
// for another. An index without a tier is not claimable.
bool PVEMgr::canClaimFullStarReward(int64_t index) const {
    if (isChapterFullStarRewardClaim(index).isClaim) return false;
    for (const PVELT::FullStarTier& tier : PVELT::getFullStarRewardList()) {
        if (tier.index != index) continue;
        for (const auto& [chapterID, stars] : tier.ChapterStar)
            if (getStarNumByChapterId(chapterID) < stars) return false;
        return true;
    }
    return false;
}

std::vector<ChapterState> PVEMgr::chapters() const {
    std::vector<ChapterState> out;
    for (const auto& [id, chapter] : built().chapterlist_) out.push_back({id, chapter.open_, chapter.cross_});
    return out;
}

namespace {
const ManagerRegistration<PVEMgr> VARO_UNIQUE_NAME(registration){"PVEMgr"};
}  // namespace

}  // namespace varo
