// The world map manager's requests for the screens: scouting, city moves,
// nearby searches with their cool-down, the newbie tiles, the throne's
// armies, titles, tax, declaration and bombardment.
#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/NamedItems.h"
#include "app/constant/whole/Throne.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/ErrHandle.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/TipWindow.h"
#include "app/models/battle/MarchTime.h"
#include "app/models/city/CityMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Text.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

namespace wc = WorldMapCmd;
namespace bq = BattleQueue_Cate;

// The seconds between two nearby searches of one kind.
constexpr int64_t kSearchCoolDown = 60;
constexpr int kRequestTipZOrder = 150;
constexpr int kBombTipZOrder = 99;
// The longest declaration the king may write, in characters.
constexpr size_t kDeclarationChars = 300;

// Without a current city a default ObjectIdPair is returned, so the scouting requests still go out
// instead of being held back here.
ObjectIdPair requestsCurrentCity() { return mgr<CityMgr>().GetCurrentCityID().value_or(ObjectIdPair{}); }

// Takes text keys, not finished texts. The content key also travels in textKey, beside its
// translation. When ErrHandle has no tip window the key is only logged and the player sees
// nothing, so callers need not check for a window first.
void showTip(const std::string& titleKey, const std::string& contentKey, int zOrder) {
    SimpleTipParam tip;
    tip.title = i18nText(titleKey);
    tip.content = i18nText(contentKey);
    tip.textKey = contentKey;
    if (TipWindow* host = ErrHandle::tipWindow())
        host->openSimpleTip(tip, zOrder);
    else
        logShownText("tip", contentKey);
}

// Builds a new, already running timer each time. Storing it in techTimerMonster_ or
// techTimerResource_ destroys the earlier one, so a search answered with 20 seconds left counts
// from 60 again.
std::unique_ptr<TimerItem> coolDown() {
    auto timer = std::make_unique<TimerItem>();
    auto record = std::make_shared<TimeInfo>();
    record->remaining = record->interval = kSearchCoolDown;
    timer->start(record);
    return timer;
}

// The kingdom counts too: the same x and y in two kingdoms are two different tiles.
bool samePoint(const MapPoint& a, const MapPoint& b) { return a.x == b.x && a.y == b.y && a.kingdom == b.kingdom; }

}  // namespace

// Appends to the caller's rows and leaves those already there alone. Most handlers capture this
// manager, so the rows must not be called once it is gone.
void WorldMapMgr::registerRequestReplies(std::vector<Svrconn::CmdCallbackRow>& rows) {
    rows.push_back(replyRow(wc::MoveCityBack, [this](const wc::MoveCity& r) { ReqMoveCityRsp(r); }));
    rows.push_back(replyRow(wc::InvestigateBack, [this](const wc::PointReply& r) { ReqInvestigateRsp(r); }));
    // The answer is accepted without any effect here: no state changes, and a refusal shows no tip
    // from this handler.
    rows.push_back(replyRow(wc::CancelAllDecBattleBack, [](const wc::ErrReply&) {}));
    // A refusal leaves the point of the last success in place, so getCreateResourcePoint() may
    // still return an earlier tile. The monster reply below works the same way.
    rows.push_back(replyRow(wc::CreateNewResourceBack, [this](const wc::PointReply& r) {
        if (r.err == ErrDefine::Err_None) createResourcePoint_ = r.point;
    }));
    rows.push_back(replyRow(wc::CreateNewMonsterBack, [this](const wc::PointReply& r) {
        if (r.err == ErrDefine::Err_None) createMonsterPoint_ = r.point;
    }));
    rows.push_back(
        replyRow(wc::GetThroneArmyInfoBack, [this](const wc::ThroneReply& r) { ReqGetThroneArmyInfoRsp(r); }));
    rows.push_back(
        replyRow(wc::MoveToOtherThroneBack, [this](const wc::ThroneReply& r) { ReqMoveToOtherThroneRsp(r); }));
    rows.push_back(
        replyRow(wc::ThroneWarTitleListBack, [this](const wc::TitleReply& r) { ReqThroneWarTitleListRsp(r); }));
    rows.push_back(
        replyRow(wc::ConferThroneWarTitleBack, [this](const wc::TitleReply& r) { ReqConferThroneWarTitleRsp(r); }));
    rows.push_back(replyRow(wc::ThroneWarTaxBack, [this](const wc::TitleReply& r) { ReqThroneWarTaxRsp(r); }));
    rows.push_back(replyRow(wc::LauncherBombBack, [this](const wc::TitleReply& r) { LauncherBombRsp(r); }));
    rows.push_back(
        replyRow(wc::BattleNoticeUpdateBack, [this](const wc::ThroneReply& r) { battleNoticeUpdateRsp(r); }));
    // Both searches share one handler. The flag picks the result list, the cool-down timer, the
    // refreshed rows and the event, so it must match the reply it is registered for.
    rows.push_back(replyRow(wc::NearbyMonsterBack, [this](const wc::MapData& r) { reqNearbyRsp(r, true); }));
    rows.push_back(replyRow(wc::NearbyResourceBack, [this](const wc::MapData& r) { reqNearbyRsp(r, false); }));
}

void WorldMapMgr::clearRequestState() {
    mtype_ = 0;
    monsterList_.clear();
    resourceList_.clear();
    findCreepsBlockData_.clear();
    findResBlockData_.clear();
    // Without a timer the two refresh-time getters return 0, which reads as no cool-down running.
    techTimerMonster_.reset();
    techTimerResource_.reset();
    titlelist_.clear();
    // Zero is not the same as empty here: getThroneTaxCount() returns 0 after this line, but would
    // return 10 if the optional held nothing.
    taxCount_ = 0;
    scoutedThrone_.reset();
}

// ---- scouting ----

bool WorldMapMgr::CheckCanInvestigate() const {
    // Any level from 1 up is enough; higher levels make no difference to this check.
    return mgr<ResearchInstituteMgr>().GetTechnologyLevel(WholeDefine::InvestigateTec) > 0;
}

void WorldMapMgr::ReqInvestigate(const MapPoint& point) {
    wc::sendInvestigate(point, requestsCurrentCity());
    // Reported as soon as the request is sent, so a scouting that the server later refuses is
    // reported as well. The two requests below do the same.
    mgr<DataAnalysisMgr>().Investigate();
}

void WorldMapMgr::ReqGetInvestigateThroneArmyInfo(int64_t throneID) {
    wc::sendGetInvestigateThroneArmyInfo(throneID, requestsCurrentCity());
    mgr<DataAnalysisMgr>().Investigate();
}

void WorldMapMgr::ReqGetInvestigateNpcArmyInfo(int64_t blockID) {
    wc::sendGetInvestigateNpcArmyInfo(blockID, requestsCurrentCity());
    mgr<DataAnalysisMgr>().Investigate();
}

// A refusal ends with the error handling: InvestigateSuccess is not sent, so a listener waiting
// for it hears nothing.
void WorldMapMgr::ReqInvestigateRsp(const wc::PointReply& reply) {
    if (reply.err != ErrDefine::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        return;
    }
    showTip("detect_success_title", "detect_success_content", kRequestTipZOrder);
    dispatchEvent(InvestigateSuccess{reply.point});
}

// ---- the throne's armies ----

void WorldMapMgr::ReqGetThroneArmyInfo(int64_t throneID) { wc::sendGetThroneArmyInfo(throneID); }

void WorldMapMgr::ReqMoveToOtherThrone(int64_t throneID, int64_t armyID, int64_t otherThroneID) {
    wc::sendMoveToOtherThrone(throneID, armyID, otherThroneID);
}

void WorldMapMgr::ReqGetThroneArmyInfoRsp(const wc::ThroneReply& reply) {
    // The flag is already up while the refusal is handled, so listeners of ThroneInvestLost still
    // read isThroneInvest() as true; it drops only after they have run. After a success it stays
    // up. A refusal returns before the lists are touched, so throneArmyList_ and scoutedThrone_
    // keep the last good answer.
    flagInfo_ = true;
    if (reply.err != ErrDefine::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        dispatchEvent(ThroneInvestLost{});
        flagInfo_ = false;
        return;
    }
    throneArmyList_.clear();
    ThroneInvestSuccess event;
    // Guards take precedence: if the reply lists any, its player armies are ignored and
    // throneArmyList_ holds exactly one entry. Otherwise it gets one entry per army, in the
    // reply's order. A reply with neither counts as Player with an empty army list.
    if (!reply.npcTroopList.empty()) {
        throneArmyList_.push_back(reply.npcTroopList);
        event.mType = WholeDefine::throneOccupyState::NPC;
        event.npcTroops = reply.npcTroopList;
    } else {
        for (const auto& row : reply.throneArmyData) throneArmyList_.push_back(row.troopDataList);
        event.mType = WholeDefine::throneOccupyState::Player;
        event.armies = reply.throneArmyData;
    }
    // The second id is only a fallback: throneID 0 with otherThroneID 7 gives 7, and both 0 leaves
    // 0, meaning that no object is named.
    event.throneID = reply.throneID != 0 ? reply.throneID : reply.otherThroneID;
    // Stored before the event goes out, so that a listener calling scoutedThrone() from its
    // handler gets this answer and not the previous one.
    scoutedThrone_ = event;
    dispatchEvent(event);
    dispatchEvent(ThroneGetinfoSuccess{reply.occupantKingID, reply.status});
}

void WorldMapMgr::ReqMoveToOtherThroneRsp(const wc::ThroneReply& reply) {
    // A success changes nothing here and sends no event.
    if (reply.err != ErrDefine::Err_None) ErrHandle::Handle(static_cast<int>(reply.err));
}

// ---- city moves ----

void WorldMapMgr::ReqMoveCity(const ObjectIdPair& cityID, const MapPoint& point) {
    wc::sendMoveCity(cityID, false, point);
}

// No target is sent with a random move; the place chosen is learnt from reply.target in
// ReqMoveCityRsp.
void WorldMapMgr::ReqRandomMoveCity(const ObjectIdPair& cityID) { wc::sendMoveCity(cityID, true, std::nullopt); }

void WorldMapMgr::ReqMoveCityRsp(const wc::MoveCity& reply) {
    if (reply.err == ErrDefine::Err_None) {
        // The city's position is set before MoveCity is sent, so listeners that ask CityMgr
        // already find the new place. The map around the target is requested only after that.
        mgr<CityMgr>().SetCityPos(reply.cityID, reply.target);
        dispatchEvent(MoveCity{reply.cityID, reply.target, reply.out});
        ReqMapData(reply.target);
        PopInfo toast;
        toast.kind = PopInfoKind::CityMove;
        // The toast names the item by the kind of move the reply reports, not by which request was
        // sent.
        toast.objectid = reply.randMove ? SpecialItem::RANDOM_PORTIAL : SpecialItem::SENIOR_PORTIAL;
        toast.point = {reply.target.kingdom, reply.target.x, reply.target.y};
        Feedback::setPopInfo(toast);
    } else {
        ErrHandle::Handle(static_cast<int>(reply.err));
    }
    // Runs after success and refusal alike; inside one branch only, the other would leave the
    // waiting state on.
    Feedback::stopWaiting();
}

// ---- nearby searches ----

void WorldMapMgr::ReqNearbyMonster(const MapPoint& point, int64_t kind) {
    // Set when sending, before any answer, and shared by both searches: the latest request alone
    // decides which list offerToFinder feeds.
    mtype_ = kind;
    wc::sendNearbyMonster(point);
}

void WorldMapMgr::ReqNearbyResource(const MapPoint& point, int64_t kind) {
    mtype_ = kind;
    wc::sendNearbyResource(point);
}

void WorldMapMgr::reqNearbyRsp(const wc::MapData& reply, bool monsters) {
    auto& found = monsters ? monsterList_ : resourceList_;
    // The old results go even when the search is refused. The event below is then sent with an
    // empty list, while the cool-down and the refreshed rows stay as they were.
    found.clear();
    if (reply.err == ErrDefine::Err_None) {
        const int64_t cate = monsters ? bq::BattleQueue_Battle : bq::BattleQueue_GatherResource;
        // The march time is worked out once per row and kept beside it, so the sort compares
        // stored numbers instead of computing them again at every comparison.
        std::vector<std::pair<double, BlockRow>> timed;
        for (const auto& row : reply.blockData)
            timed.emplace_back(MarchTime::GetMoveTime(std::nullopt, row.point, cate), row);
        // Nearest in march time first, with ties in the server's order: times 40, 25, 40 become
        // 25, then the first 40, then the second.
        std::stable_sort(timed.begin(), timed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [time, row] : timed) found.push_back(std::move(row));
        (monsters ? techTimerMonster_ : techTimerResource_) = coolDown();
        (monsters ? findCreepsBlockData_ : findResBlockData_).clear();
    } else {
        ErrHandle::Handle(static_cast<int>(reply.err));
    }
    // The event carries its own copy of the list, so a listener may keep it after a later search
    // clears the member.
    if (monsters)
        dispatchEvent(FindMonsterRefresh{found});
    else
        dispatchEvent(FindResourceRefresh{found});
}

// Receives one block row and passes it to the list of the kind last searched for. With any other
// kind in mtype_ the row is ignored.
void WorldMapMgr::offerToFinder(const BlockRow& row) {
    if (mtype_ == WholeDefine::blockType::monster_type)
        refreshMonsterList(row);
    else if (mtype_ == WholeDefine::blockType::resource_type)
        refreshResList(row);
}

namespace {
// Keeps the later state of the found tiles apart from the search result: `found` is only read
// here, and a row for a tile outside it has no effect. Matching rows are appended while
// `refreshed` is shorter than `found`; after that they only update entries of the same tile. With
// three found tiles, three matching rows are appended and a fourth is written into the entries at
// its point.
void refreshFound(const std::vector<BlockRow>& found, std::vector<BlockRow>& refreshed, const BlockRow& row,
                  bool monsters) {
    for (const auto& entry : found) {
        if (!samePoint(entry.point, row.point)) continue;
        if (refreshed.size() < found.size()) {
            refreshed.push_back(row);
            // The row just appended is already current, so the update loop below is skipped.
            continue;
        }
        for (auto& r : refreshed) {
            if (!samePoint(r.point, row.point)) continue;
            // Only the fields listed here follow the newer row; the rest of the entry stays as it
            // was when appended. A resource takes over its remaining amount, a monster its army
            // and category.
            r.blockID = row.blockID;
            r.playerID = row.playerID;
            if (monsters) {
                r.armyInfo = row.armyInfo;
                r.cate = row.cate;
                r.point = row.point;
            } else {
                r.lastResource = row.lastResource;
            }
        }
    }
}

// A found entry whose tile now shows another block (killed, replaced, used
// up) drops out.
std::vector<BlockRow>& pruneFound(std::vector<BlockRow>& found, const std::vector<BlockRow>& refreshed) {
    if (refreshed.empty()) return found;
    // Erases from the caller's list itself. If block 12 was found at (5, 8) and a refreshed row
    // shows block 31 there, the entry goes; if the row still shows 12, or no row covers that tile,
    // it stays.
    std::erase_if(found, [&](const BlockRow& entry) {
        return std::any_of(refreshed.begin(), refreshed.end(), [&](const BlockRow& r) {
            return r.point.x == entry.point.x && r.point.y == entry.point.y && r.blockID != entry.blockID;
        });
    });
    return found;
}
}  // namespace

void WorldMapMgr::refreshMonsterList(const BlockRow& row) {
    refreshFound(monsterList_, findCreepsBlockData_, row, true);
}
void WorldMapMgr::refreshResList(const BlockRow& row) { refreshFound(resourceList_, findResBlockData_, row, false); }
// Not const, because reading prunes the stored list: a dropped entry stays gone until the next
// search. The caller receives a copy.
std::vector<BlockRow> WorldMapMgr::getMonsterList() { return pruneFound(monsterList_, findCreepsBlockData_); }
std::vector<BlockRow> WorldMapMgr::getResourceList() { return pruneFound(resourceList_, findResBlockData_); }

// ---- declared battles, titles, tax, declaration, bombardment ----

void WorldMapMgr::ReqCancelAllDecBattle(int64_t declareID) { wc::sendCancelAllDecBattle(declareID); }
void WorldMapMgr::ReqThroneWarTitleList() { wc::sendReqThroneWarTitleList(); }
void WorldMapMgr::ReqConferThroneWarTitle(int64_t playerID, int64_t titleID) {
    wc::sendConferThroneWarTitle(playerID, titleID);
}
void WorldMapMgr::ReqThroneWarTax(int64_t playerID) { wc::sendThroneWarTax(playerID); }
void WorldMapMgr::ReqBattleNoticeUpdate(const std::string& text) {
    // Positions count from 1 and in characters, so a text in a multi-byte script is not cut inside
    // a character. The cached thrones change only when the reply comes back, with the text it
    // carries.
    wc::sendBattleNoticeUpdate(functionCommon::utf8sub(text, 1, kDeclarationChars));
}
void WorldMapMgr::ReqLauncherBomb(const MapPoint& point) { wc::sendLauncherBomb(point); }

std::optional<int64_t> WorldMapMgr::getPlayerIdByTitle(int64_t titleID) const {
    // The list pairs a player with a title, so this searches it backwards; if a title appears
    // twice, the first entry wins.
    for (const auto& [player, title] : titlelist_)
        if (title == titleID) return player;
    return std::nullopt;
}

std::optional<std::string> WorldMapMgr::getPlayerNameByTitleID(int64_t titleID) const {
    auto player = getPlayerIdByTitle(titleID);
    if (!player) return std::nullopt;
    // An empty result has two causes: nobody holds the title, or the holder's record is not cached
    // yet. In the second case a later call can succeed.
    auto record = mgr<OtherMgr>().GetPlayerData(*player);
    return record ? std::optional(record->playerName) : std::nullopt;
}

void WorldMapMgr::ReqThroneWarTitleListRsp(const wc::TitleReply& reply) {
    if (reply.err != ErrDefine::Err_None) {
        // A refusal empties the titles but keeps the tax count, and no error tip is shown. Only
        // the code for a war without a winner is announced, with an empty titleID.
        titlelist_.clear();
        if (reply.err == ErrDefine::Err_War_Honor_Not_Have_Winner) dispatchEvent(ThroneTitleRefresh{});
        return;
    }
    titlelist_ = reply.titleList;
    taxCount_ = reply.taxCount;
    // The results are dropped on purpose: the calls make OtherMgr ask for holders it does not
    // have, so that getPlayerNameByTitleID can find their names later.
    for (const auto& [player, title] : titlelist_) mgr<OtherMgr>().GetPlayerData(player);
    dispatchEvent(ThroneTitleRefresh{-1});
}

void WorldMapMgr::ReqConferThroneWarTitleRsp(const wc::TitleReply& reply) {
    if (reply.err != ErrDefine::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        return;
    }
    // The reply's list replaces the whole stored one rather than being merged into it. A refusal
    // returns earlier and keeps both the titles and the count.
    titlelist_ = reply.titleList;
    taxCount_ = reply.taxCount;
    dispatchEvent(ThroneTitleRefresh{reply.titleID});
}

void WorldMapMgr::ReqThroneWarTaxRsp(const wc::TitleReply& reply) {
    TaxBackRefresh event;
    if (reply.err == ErrDefine::Err_None) {
        taxCount_ = reply.taxCount;
        event.errStr = i18nText("tax_from_other_success");
    } else {
        // The text key is built from the code, so error 12 looks up tip_errdefine_12; a code
        // without a text shows NONE. The refusal is told through the event, not through ErrHandle.
        event.errStr = i18n("tip_errdefine_" + std::to_string(reply.err)).value_or("NONE");
    }
    dispatchEvent(event);
}

void WorldMapMgr::updateThroneDataDeclartion(const std::string& text) {
    // Writes into the cached blocks themselves, so whoever shares a block sees the new text at
    // once. Thrones whose block is not cached, or has no throne data, are passed over. No event is
    // sent from here; battleNoticeUpdateRsp sends its own.
    for (const auto& [id, point] : thornePointList_)
        if (auto block = blockAt(point); block && block->data().throneData)
            block->data().throneData->throneDeclaration = text;
}

void WorldMapMgr::updateThroneDataMailCount() {
    // A purely local count: every cached throne with throne data loses one, and nothing is asked
    // of the server.
    for (const auto& [id, point] : thornePointList_)
        if (auto block = blockAt(point); block && block->data().throneData)
            block->data().throneData->curThroneMailCount -= 1;
}

void WorldMapMgr::battleNoticeUpdateRsp(const wc::ThroneReply& reply) {
    // Comes before the error check so that a refusal ends the waiting state too.
    Feedback::stopWaiting();
    if (reply.err != ErrDefine::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        return;
    }
    // The blocks are updated before the event, so a listener that reads the declaration from the
    // map finds the saved text.
    updateThroneDataDeclartion(reply.throneDeclaration);
    dispatchEvent(UpdateBattleNotice{reply.throneDeclaration});
}

void WorldMapMgr::LauncherBombRsp(const wc::TitleReply& reply) {
    // The window has closed at the launch: a refusal is told by its tip.
    if (reply.err != ErrDefine::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        return;
    }
    // The blocks are fetched again around the throne last recorded by setCurThronePointRecord. If
    // none was recorded, the request is left out and the success tip still appears.
    if (thronePoint_) ReqMapData(*thronePoint_);
    showTip("tip_default_title", "launcher_bomb_success", kBombTipZOrder);
}

}  // namespace varo
