/*
 * Keeps a record for each hero of the star table, caches other players' heroes and posts, and
 * sends hero requests. Incoming rows pass through takeStoreEntry into refreshFrom, which fills the
 * record and tells the listeners. Requests leave through the record or HeroCmd, and their answers
 * reach the Rsp handlers bound in the constructor, which raise events, toasts or error tips. Those
 * handlers leave the player's own records alone, except that an accepted post is written at once.
 * A skill raise joins both paths through skillRaises_, since its answer and its row may come in
 * either order.
 */
#include "app/models/hero/HeroMgr.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Heroes.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Sound.h"
#include "app/models/ErrHandle.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/TipWindow.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/hero/HeroLogic.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/I18n.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

namespace OperateType = WholeDefine::OperateType;

// Replies carry 64-bit error codes while the handler takes an int, hence the narrowing in this one
// place.
void showHeroError(int64_t err) { ErrHandle::Handle(static_cast<int>(err)); }

// For refusals whose text is picked here by key; no error code is passed along.
void showTipOfKey(const std::string& key) { ErrHandle::HandleKey(std::nullopt, key); }

// The tip carries both the translated content and the raw key it was made from.
void popupReminder(const std::string& key) {
    ErrHandle::PopupParam tip;
    tip.title = i18nText("reminder_str");
    tip.content = i18nText(key);
    tip.textKey = key;
    ErrHandle::PopupTip(tip);
}

// The first result of a shop entry, among the shops loaded.
std::optional<int64_t> firstResultOfShopEntry(int64_t shopID) {
    // An entry that matches but has no results is passed over and the search goes on, so nullopt
    // means either that no loaded shop has the entry or that it yields nothing.
    for (const auto& [id, shop] : mgr<ShopMgr>().GetAllShopInfo())
        for (const auto& [tab, list] : shop->itemlist())
            for (const auto& goods : list)
                if (goods.shopID == shopID && !goods.result.empty()) return goods.result.front().key;
    return std::nullopt;
}

// More stars come first, and equal stars fall back to the lower ObjectID. Heroes 7 and 5 with
// three stars and hero 9 with four sort as 9, 5, 7. As ObjectIDs are unique among the records, no
// two heroes tie.
bool byStarThenID(const HeroItem* a, const HeroItem* b) {
    if (a->star_ != b->star_) return a->star_ > b->star_;
    return a->ObjectID_ < b->ObjectID_;
}

}  // namespace

HeroMgr::HeroMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this), WithIDEvent(this) {
    // Done first, so lookups by ObjectID find a record for each hero of the star table even before
    // a row has arrived.
    initHeroList();
    own(addReplyRows({
        replyRow(HeroCmd::UpgradeSkillBack, [this](const HeroCmd::HeroReply& r) { UpgradeSkillRsp(r); }),
        replyRow(HeroCmd::UpgradeSkillFullBack, [this](const HeroCmd::HeroReply& r) { UpgradeSkillRsp(r); }),
        replyRow(HeroCmd::ResetSkillPointBack, [this](const HeroCmd::HeroReply& r) { ResetSkillPointRsp(r); }),
        replyRow(HeroCmd::BuyUseResetSkillPointBack,
                 [this](const HeroCmd::HeroReply& r) { BuyUseResetSkillPointRsp(r); }),
        replyRow(HeroCmd::AddHeroEXPBack, [this](const HeroCmd::AddExpReply& r) { AddHeroEXPRsp(r); }),
        replyRow(HeroCmd::ReviveHeroBack, [this](const HeroCmd::ReviveReply& r) { ReviveHeroRsp(r); }),
        replyRow(HeroCmd::OtherHeroDataBack, [this](const HeroCmd::HeroDetail& r) { ReqOtherHeroRsp(r); }),
        replyRow(HeroCmd::OtherHeroListDataBack,
                 [this](const HeroCmd::HeroDetailList& r) { ReqOtherHeroListDataRsp(r); }),
        replyRow(HeroCmd::SetHeroPositionBack, [this](const HeroCmd::PostReply& r) { SetHeroPositionRsp(r); }),
        replyRow(HeroCmd::ChangeHeroNameBack, [this](const HeroCmd::NameReply& r) { ChangeHeroNameRsp(r); }),
        replyRow(HeroCmd::ChangeOtherHeroNameBack, [this](const HeroCmd::NameReply& r) { ChangeOtherHeroNameRsp(r); }),
        replyRow(HeroCmd::UpDateHeroStarBack, [this](const HeroCmd::HeroReply& r) { UpDateHeroStarRsp(r); }),
        replyRow(HeroCmd::UseActiveSkillBack, [this](const HeroCmd::HeroReply& r) { UseActiveSkillRsp(r); }),
        replyRow(HeroCmd::BlackMailHeroBack, [this](const HeroCmd::BlackMailReply& r) { BlackMailHeroRsp(r); }),
        replyRow(HeroCmd::BeBlackMailed, [this](const HeroCmd::BlackMailReply& r) { SyncBeBlackMailHeroRsp(r); }),
        replyRow(HeroCmd::PayRansomBack, [this](const HeroCmd::BlackMailReply& r) { PayRansomRsp(r); }),
    }));
    HeroCmd::registerallpbfiles();
    // The heroes' bonuses reach the totals; the bound function finds the
    // manager anew, so it never outlives it.
    auto& buffs = mgr<BuffMgr>();
    buffs.bindBonusSource(BonusSource::Heroes, [](int64_t addid, const HeroIdList& heroes) {
        return mgr<HeroMgr>().GetPercentage(addid, heroes);
    });
    // The list holds every record, including heroes with no star yet. GetPercentage then leaves
    // out those whose post does not lend the property.
    buffs.bindAllHeroes([] {
        HeroIdList all;
        for (const HeroItem* hero : mgr<HeroMgr>().GetSelfHeroItemList()) all.push_back(hero->id());
        return all;
    });
}

HeroMgr::~HeroMgr() = default;

// Destroys the old HeroItem objects, so pointers obtained earlier from the queries must not be
// kept across this call. New records start with PrivateID 0, which does no harm to lookups because
// the map is keyed by ObjectID alone.
void HeroMgr::initHeroList() {
    herolist_.clear();
    for (const auto& [heroID, stars] : HeroLT::getHeroStarData())
        herolist_[heroID] = std::make_unique<HeroItem>(ObjectIdPair{heroID, 0});
}

// Also forgets what is still on its way. An answer to an earlier request can arrive after this,
// which is why the Rsp handlers lower their counters only while these are above zero: with a
// star-up sent, then a clear, the late answer leaves 0 and not -1.
void HeroMgr::clearData() {
    initHeroList();
    otherHeroList_.clear();
    otherHeroPostList_.clear();
    skillRaises_.clear();
    starUpsOut_ = 0;
    resetBuysOut_ = 0;
    revivesOut_ = 0;
}

// The listeners are the views' own: they stay across a game start.
void HeroMgr::Refresh() { clearData(); }

// ---- the store house ----

void HeroMgr::takeStoreEntry(const itemcentercmd::StoreEntry& entry, Source source) {
    // Only an update push can announce a level rise, and it needs an existing record. Rows from
    // the other sources may create a record and are taken without a LEVELUP.
    if (source == Source::UpdatePush)
        UpdateData(entry);
    else
        AddData(entry);
}

// The one place where a row enters a record. The data is refreshed before the events go out, so a
// listener that reads the hero sees the new values; the object event precedes the module event.
void HeroMgr::refreshFrom(HeroItem& hero, const itemcentercmd::StoreEntry& entry) {
    hero.refreshData(entry.objectid, entry.heroData);
    const ObjectIdPair id = entry.objectid;
    dispatchObjectIDEvent(HeroUpdated{id});
    dispatchModuleEvent(HeroChanged{std::string(OperateType::CHANGE), id.ObjectID, id.PrivateID, hero.lv_});
    // A skill raise whose answer came before this row toasts the row's level.
    auto raise = skillRaises_.find(id.ObjectID);
    // A raise not yet answered stays in the map, because UpgradeSkillRsp still needs its level at
    // the request to tell that this row has already come.
    if (raise != skillRaises_.end() && raise->second.answered) {
        const HeroItem::SkillRecord* skill = hero.GetHeroSkill(raise->second.skillID);
        // Copied out first, as the erase below destroys the entry it is read from.
        const int64_t skillID = raise->second.skillID;
        // The wait ends with this row even when the record does not hold the skill; in that case
        // no toast is shown.
        skillRaises_.erase(raise);
        if (skill) showSkillToast(skillID, skill->lv_);
    }
}

// A hero without a record gets one here if the talent table knows it, so the map can grow beyond
// the star table. A hero unknown there too is logged and its row dropped.
void HeroMgr::AddData(const itemcentercmd::StoreEntry& entry) {
    const int64_t oid = entry.objectid.ObjectID;
    auto it = herolist_.find(oid);
    if (it == herolist_.end()) {
        if (!HeroLT::getHeroTalent(oid)) {
            plat::logWarnf("HeroMgr: hero {} is not in the hero tables; its row is skipped", oid);
            return;
        }
        it = herolist_.emplace(oid, std::make_unique<HeroItem>(entry.objectid)).first;
    }
    refreshFrom(*it->second, entry);
}

// Unlike AddData this never creates a record: a push for an unknown hero is logged and ignored.
void HeroMgr::UpdateData(const itemcentercmd::StoreEntry& entry) {
    auto it = herolist_.find(entry.objectid.ObjectID);
    if (it == herolist_.end()) {
        plat::logWarnf("HeroMgr: update of hero {} that has no record; skipped", entry.objectid.ObjectID);
        return;
    }
    HeroItem& hero = *it->second;
    const int64_t level = entry.heroData.baseProperty.lv;
    // Rises from below level 2 are not announced. A row taking a hero from 5 to 6 sends LEVELUP
    // with 6 and then, from refreshFrom, CHANGE with 6; a row from 1 to 2 sends only the CHANGE.
    // The test has to come before refreshFrom, which overwrites the old level it compares with.
    if (hero.lv_ >= 2 && level > hero.lv_)
        dispatchModuleEvent(
            HeroChanged{std::string(OperateType::LEVELUP), entry.objectid.ObjectID, entry.objectid.PrivateID, level});
    refreshFrom(hero, entry);
}

// ---- queries ----

HeroItem* HeroMgr::GetHeroItemByID(ObjectIdPair hero) const { return GetHeroItemByID(hero.ObjectID); }

// The base of the other lookups, including the one by pair, which drops the PrivateID. The map
// keeps ownership, and the pointer lasts until the records are rebuilt by clearData.
HeroItem* HeroMgr::GetHeroItemByID(int64_t heroObjectID) const {
    auto it = herolist_.find(heroObjectID);
    return it == herolist_.end() ? nullptr : it->second.get();
}

// Completes a bare ObjectID with the PrivateID that the record holds; nullopt without a record.
std::optional<ObjectIdPair> HeroMgr::GetHeroID(int64_t heroObjectID) const {
    const HeroItem* hero = GetHeroItemByID(heroObjectID);
    return hero ? std::optional(hero->id()) : std::nullopt;
}

// An unknown hero counts as 0 stars, so callers cannot tell it from a record that has no star.
int64_t HeroMgr::getHeroStarCount(ObjectIdPair hero) const {
    const HeroItem* item = GetHeroItemByID(hero);
    return item ? item->star_ : 0;
}

// The result follows the map, so it is in ascending ObjectID order.
std::vector<const HeroItem*> HeroMgr::GetHeroListByState(int64_t state) const {
    std::vector<const HeroItem*> out;
    for (const auto& [id, hero] : herolist_)
        if (hero->state_ == state) out.push_back(hero.get());
    return out;
}

int64_t HeroMgr::GetMaxHeroLV() const {
    int64_t best = 0;
    for (const auto& [id, hero] : herolist_) best = std::max(best, hero->lv_);
    return best;
}

// With a hero given, the list holds that one record or is empty. Without one it holds all records,
// also those with no star.
std::vector<const HeroItem*> HeroMgr::GetSelfHeroItemList(std::optional<ObjectIdPair> hero) const {
    std::vector<const HeroItem*> out;
    if (hero) {
        if (const HeroItem* item = GetHeroItemByID(*hero)) out.push_back(item);
        return out;
    }
    for (const auto& [id, item] : herolist_) out.push_back(item.get());
    std::stable_sort(out.begin(), out.end(), byStarThenID);
    return out;
}

std::vector<const HeroItem*> HeroMgr::getAllHeroDataForStarList() const {
    using namespace StateDefine::HeroState;
    std::vector<const HeroItem*> ready, others;
    for (const auto& [id, hero] : herolist_) {
        // Heroes without a star land in the second group together with the captured and the dead.
        // A free hero of 3 stars therefore stands before a dead one of 5, and one of 0 stars comes
        // after both.
        const bool free = hero->star_ >= 1 && hero->state_ != BeCaptured && hero->state_ != Dead;
        (free ? ready : others).push_back(hero.get());
    }
    std::stable_sort(ready.begin(), ready.end(), byStarThenID);
    std::stable_sort(others.begin(), others.end(), byStarThenID);
    ready.insert(ready.end(), others.begin(), others.end());
    return ready;
}

// A given name counts only when its flag is set and the string is there; otherwise the name comes
// from the description table. Only a missing record gives nullopt.
std::optional<std::string> HeroMgr::GetHeroName(ObjectIdPair hero) const {
    const HeroItem* item = GetHeroItemByID(hero);
    if (!item) return std::nullopt;
    if (item->nameFlag_.value_or(false) && item->nameStr_) return *item->nameStr_;
    return DescriptionLT::GetName(item->ObjectID_);
}

// Sums the heroes' shares. If two heroes would give 5 and 3 but only the first holds a post that
// lends the property, the result is 5. Ids without a record add nothing, and an id listed twice is
// counted twice.
double HeroMgr::GetPercentage(int64_t propertyID, const std::vector<ObjectIdPair>& heroes) const {
    double total = 0;
    for (const ObjectIdPair& id : heroes) {
        const HeroItem* hero = GetHeroItemByID(id);
        if (!hero) continue;
        if (!HeroLogic::inPropertyList(hero->GetPosition(), propertyID)) continue;
        total += hero->GetAllPercentage(propertyID);
    }
    return total;
}

// Reads the cache only and sends no request, so nullptr means that no reply has brought this hero
// yet. The pointer leads into the cache: a later reply for the same hero overwrites the entry in
// place, and clearData ends it.
const HeroCmd::HeroDetail* HeroMgr::GetOtherPlayerHeroByID(int64_t playerID, ObjectIdPair hero) const {
    auto player = otherHeroList_.find(playerID);
    if (player == otherHeroList_.end()) return nullptr;
    auto it = player->second.find(hero.ObjectID);
    return it == player->second.end() ? nullptr : &it->second;
}

// Tells two cases apart: nullopt when nothing is cached for the player, an empty list when the
// player is cached but no hero matches.
std::optional<std::vector<const HeroCmd::HeroDetail*>> HeroMgr::GetOtherPlayerHeroList(
    int64_t playerID, std::optional<ObjectIdPair> hero) const {
    auto player = otherHeroList_.find(playerID);
    if (player == otherHeroList_.end()) return std::nullopt;
    std::vector<const HeroCmd::HeroDetail*> out;
    for (const auto& [oid, entry] : player->second)
        if (!hero || hero->ObjectID == oid) out.push_back(&entry);
    return out;
}

// Falls back to Civilian whether the player or just the hero is missing, so the result does not
// show if the post is really known.
int64_t HeroMgr::GetOtherPlayerHeroPost(int64_t playerID, ObjectIdPair hero) const {
    auto player = otherHeroPostList_.find(playerID);
    if (player == otherHeroPostList_.end()) return WholeDefine::City_Position::Civilian;
    auto it = player->second.find(hero.ObjectID);
    return it == player->second.end() ? WholeDefine::City_Position::Civilian : it->second;
}

// PrivateID 0 is enough here, as the cache is keyed by ObjectID. A nonzero flag makes the
// delivered string count, even if it is empty.
std::optional<std::string> HeroMgr::GetOtherHeroName(int64_t playerID, int64_t heroObjectID) const {
    const HeroCmd::HeroDetail* entry = GetOtherPlayerHeroByID(playerID, {heroObjectID, 0});
    if (!entry) return std::nullopt;
    const auto& name = entry->heroData.heroName;
    if (name.flag != 0) return name.nameStr;
    return DescriptionLT::GetName(heroObjectID);
}

// Takes only talents whose talentType_ is 0 and puts the activated ones before the rest. Within
// each group they follow the heroes' ObjectID order.
std::vector<const TalentItem*> HeroMgr::getAllTalent() const {
    std::vector<const TalentItem*> active, inactive;
    for (const auto& [id, hero] : herolist_)
        for (const TalentItem* t : hero->getTalentList())
            if (t->talentType_ == 0) (t->activation_ ? active : inactive).push_back(t);
    active.insert(active.end(), inactive.begin(), inactive.end());
    return active;
}

// Talents are not indexed by id, so this asks each record in turn and stops at the first that has
// it, whatever the talent's type or activation.
const TalentItem* HeroMgr::getTalentItemByID(int64_t talentID) const {
    for (const auto& [id, hero] : herolist_)
        if (const TalentItem* t = hero->talent(talentID)) return t;
    return nullptr;
}

// ---- requests ----

void HeroMgr::sendSkillRaise(int64_t heroObjectID, int64_t skillID, bool full) {
    HeroItem* hero = GetHeroItemByID(heroObjectID);
    if (!hero) return;
    // The rule is checked before anything is noted or sent, so a refused raise leaves no entry in
    // skillRaises_.
    if (!HeroLogic::IsCanUpgradeHeroSkill(*hero, skillID).passes) {
        plat::logInfof("HeroMgr: hero {} may not raise skill {} now", heroObjectID, skillID);
        return;
    }
    const HeroItem::SkillRecord* skill = hero->GetHeroSkill(skillID);
    // Noted before the send, so the starting level is at hand when the answer comes. A skill the
    // hero does not have yet counts as level 0. There is one entry per hero, and a further raise
    // for the same hero replaces it.
    skillRaises_[heroObjectID] = {skillID, skill ? skill->lv_ : 0, false};
    if (full)
        hero->UpgradeSkillFull(skillID);
    else
        hero->UpgradeSkill(skillID);
}

// The PrivateID parameter is unused here and in the other requests that find their record by
// ObjectID.
void HeroMgr::UpgradeSkill(int64_t oid, int64_t, int64_t skillID) { sendSkillRaise(oid, skillID, false); }
void HeroMgr::UpgradeSkillFull(int64_t oid, int64_t, int64_t skillID) { sendSkillRaise(oid, skillID, true); }

void HeroMgr::ResetSkillPoint(int64_t oid, int64_t) {
    if (const HeroItem* hero = GetHeroItemByID(oid)) hero->ResetSkillPoint();
}

// The counter goes up only once a record is found, so it never counts a request for an unknown
// hero. BuyUseResetSkillPointRsp lowers it again.
void HeroMgr::BuyUseResetSkillPoint(int64_t oid, int64_t, int64_t shopID) {
    const HeroItem* hero = GetHeroItemByID(oid);
    if (!hero) return;
    ++resetBuysOut_;
    hero->BuyUseResetSkillPoint(shopID);
}

void HeroMgr::UsePropAddHeroEXP(int64_t oid, int64_t, std::optional<ObjectIdPair> item, bool buy,
                                std::optional<int64_t> shopID, int64_t count) {
    if (const HeroItem* hero = GetHeroItemByID(oid)) hero->AddHeroEXP(item, buy, shopID, count);
}

// Only asks. The record keeps its old post until SetHeroPositionRsp sees the request accepted.
void HeroMgr::SetHeroPosition(int64_t oid, int64_t, int64_t position) {
    if (const HeroItem* hero = GetHeroItemByID(oid)) hero->SetCityPosition(position);
}

// The data analysis is told when the request is made, so it also counts revivals that the server
// refuses.
void HeroMgr::ReqReviveHero(int64_t oid, int64_t) {
    const HeroItem* hero = GetHeroItemByID(oid);
    if (!hero) return;
    ++revivesOut_;
    hero->ReviveHero();
    mgr<DataAnalysisMgr>().ReliveHero();
}

// No own record is looked up, since the hero belongs to another player; ReqOtherHeroRsp puts the
// answer into the cache.
void HeroMgr::ReqOtherHeroInfo(int64_t playerID, int64_t oid, int64_t pid) {
    HeroCmd::sendReqOtherHeroData(playerID, {oid, pid});
}

void HeroMgr::ReqOtherHeroList(int64_t playerID) { HeroCmd::sendReqOtherHeroListData(playerID); }

void HeroMgr::ReqChangeHeroName(ObjectIdPair hero, const std::string& name) { HeroCmd::sendChangeHeroName(hero, name); }

void HeroMgr::ReqChangeOtherHeroName(int64_t index, ObjectIdPair prisonCityID, const std::string& name) {
    HeroCmd::sendChangeOtherHeroName(index, prisonCityID, name);
}

// Counts the request until UpDateHeroStarRsp comes; the star of the record is not touched here.
void HeroMgr::updateHeroStar(const HeroItem& hero) {
    ++starUpsOut_;
    HeroCmd::sendUpDateHeroStar(hero.id());
}

void HeroMgr::UseActiveSkill(const HeroItem& hero, int64_t talentID) {
    HeroCmd::sendUseActiveSkill(hero.id(), talentID);
}

// The prisoner is named by city and index, so without a current city there is nothing to address
// and no request goes out.
void HeroMgr::BlackMailHero(int64_t index) {
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    if (!city) {
        plat::logWarn("HeroMgr: no current city to demand a ransom from");
        return;
    }
    HeroCmd::sendBlackMailHero(city->id(), index);
}

void HeroMgr::PayRansom(ObjectIdPair hero) { HeroCmd::sendPayRansomHero(hero); }

// ---- replies ----

void HeroMgr::showSkillToast(int64_t skillID, int64_t level) {
    // Both ends of a raise come here: UpgradeSkillRsp when the level is known with the answer,
    // refreshFrom when a later row brings it. With the kind SkillUp, objectid holds the skill's id
    // and not a hero's.
    Feedback::playSound(WholeDefine::Sound::TimeOver);
    PopInfo toast;
    toast.kind = PopInfoKind::SkillUp;
    toast.objectid = skillID;
    toast.value = level;
    Feedback::setPopInfo(toast);
}

// Finds the new level from one of three sources, in this order: the answer itself, the record if
// its row has already come, or a row still to come. Each raise should end in one toast, so the
// pending entry is erased wherever the toast is shown.
void HeroMgr::UpgradeSkillRsp(const HeroCmd::HeroReply& reply) {
    Feedback::stopWaiting();
    const int64_t oid = reply.Object.ObjectID;
    if (reply.err != ErrDefine::Err_None) {
        // Without this, the next row of the hero could be taken for the result of the refused
        // raise.
        skillRaises_.erase(oid);
        showHeroError(reply.err);
        return;
    }
    if (reply.skillList.skillData.empty()) return;
    const HeroCmd::SkillEntry& raised = reply.skillList.skillData.front();
    // The answer's own level when it names one.
    if (raised.value > 0) {
        // Dropped so that the hero's row does not toast the same raise again.
        skillRaises_.erase(oid);
        showSkillToast(raised.key, raised.value);
        return;
    }
    const HeroItem* hero = GetHeroItemByID(oid);
    const HeroItem::SkillRecord* skill = hero ? hero->GetHeroSkill(raised.key) : nullptr;
    auto raise = skillRaises_.find(oid);
    // Compares the record with the level at the request. Asked at level 3 and now showing 4, the
    // row has come and 4 is toasted; still showing 3, the raise is marked answered and refreshFrom
    // toasts the 4 later. With no entry for this skill there is nothing to compare with, so the
    // record's level is taken as it is. A skill missing from the record means waiting for the row.
    const bool rowCameFirst = skill && (raise == skillRaises_.end() || raise->second.skillID != raised.key ||
                                        skill->lv_ > raise->second.levelAtRequest);
    if (rowCameFirst) {
        skillRaises_.erase(oid);
        showSkillToast(raised.key, skill->lv_);
        return;
    }
    // The hero's row is still to come: it brings the level.
    skillRaises_[oid] = {raised.key, skill ? skill->lv_ : 0, true};
}

void HeroMgr::ResetSkillPointRsp(const HeroCmd::HeroReply&) { Feedback::stopWaiting(); }

void HeroMgr::BuyUseResetSkillPointRsp(const HeroCmd::HeroReply& reply) {
    // Lowered before the event, so a listener that asks resetBuysOut() no longer counts this
    // request. The event goes out for a refusal too.
    if (resetBuysOut_ > 0) --resetBuysOut_;
    dispatchEvent(ResetBuyAnswered{reply.err});
    if (reply.err != ErrDefine::Err_None) showHeroError(reply.err);
    Feedback::stopWaiting();
}

void HeroMgr::AddHeroEXPRsp(const HeroCmd::AddExpReply& reply) {
    Feedback::stopWaiting();
    if (reply.err != ErrDefine::Err_None) {
        // Each refusal says why in its own code's text.
        showHeroError(reply.err);
        return;
    }
    int64_t item = reply.propID.ObjectID;
    // For a bought item the toast shows what the shop entry yields: if entry 12 has item 501 as
    // its first result, 501 is shown with the reply's count. The item becomes 0 when no loaded
    // shop has such a result. Without a positive shopID the item named in the reply stands.
    if (reply.shopID > 0) item = firstResultOfShopEntry(reply.shopID).value_or(0);
    Feedback::playSound(WholeDefine::Sound::EQUIP_GEMS);
    PopInfo toast;
    toast.kind = PopInfoKind::HeroExp;
    toast.hero = reply.heroID;
    toast.goods = {{item, reply.count}};
    Feedback::setPopInfo(toast);
    dispatchEvent(AddExpSuccess{});
}

void HeroMgr::SetHeroPositionRsp(const HeroCmd::PostReply& reply) {
    HeroItem* hero = GetHeroItemByID(reply.heroID);
    if (reply.err == ErrDefine::Err_None) {
        if (!hero) return;
        // The post is set from the reply without waiting for a row, and before the events, so
        // their listeners read the new post. HeroChanged is not sent on this path.
        hero->SetPosition(reply.position);
        dispatchObjectIDEvent(HeroUpdated{reply.heroID});
        dispatchEvent(ChangePosSuccess{});
        return;
    }
    if (reply.err == ErrDefine::Err_City_Position_Max) return showTipOfKey("tip_error_city_position_max");
    if (reply.err == ErrDefine::Err_HeroIsNotIdle) {
        using namespace StateDefine::HeroState;
        // The server's code says only that the hero is not idle; the state in the record picks a
        // closer text for a dead or captured hero. Any other state, or a missing record, gets the
        // general one.
        const int64_t state = hero ? hero->state_ : Idle;
        const char* key = !hero                 ? "tip_error_hero_not_idle"
                          : state == Dead       ? "tip_error_hero_dead"
                          : state == BeCaptured ? "tip_error_hero_captured"
                                                : "tip_error_hero_not_idle";
        return showTipOfKey(key);
    }
    showHeroError(reply.err);
}

void HeroMgr::ReviveHeroRsp(const HeroCmd::ReviveReply& reply) {
    if (revivesOut_ > 0) --revivesOut_;
    // Sent for either outcome and before ReliveHeroSuccess, which follows only when the revival
    // was granted.
    dispatchEvent(ReviveAnswered{reply.heroID, reply.err});
    if (reply.err == ErrDefine::Err_None)
        dispatchEvent(ReliveHeroSuccess{reply.heroID});
    else
        showHeroError(reply.err);
    Feedback::stopWaiting();
}

void HeroMgr::ReqOtherHeroRsp(const HeroCmd::HeroDetail& reply) {
    // Detail and post go into separate maps under the same two keys, so both must be written
    // together for the post query to match the detail.
    otherHeroList_[reply.playerID][reply.heroID.ObjectID] = reply;
    otherHeroPostList_[reply.playerID][reply.heroID.ObjectID] = reply.post;
    for (const auto& row : reply.equipData) mgr<EquipCardMgr>().AddOtherEquipData(reply.playerID, row);
    Feedback::stopWaiting();
    const std::string& name = reply.heroData.heroName.nameStr;
    // A reply without a name string fills the cache but raises no event.
    if (!name.empty()) dispatchEvent(OtherNameSuccess{name, reply.playerID, reply.heroID.ObjectID});
}

void HeroMgr::ReqOtherHeroListDataRsp(const HeroCmd::HeroDetailList& reply) {
    // Creates the player's entry even for an empty list; from then on GetOtherPlayerHeroList gives
    // an empty list instead of nullopt. Heroes cached earlier and absent from this reply stay.
    auto& heroes = otherHeroList_[reply.playerID];
    for (const HeroCmd::HeroDetail& entry : reply.heroList) {
        heroes[entry.heroID.ObjectID] = entry;
        for (const auto& row : entry.equipData) mgr<EquipCardMgr>().AddOtherEquipData(reply.playerID, row);
    }
    // Here the posts come from the reply's own list and not from the single hero entries, as they
    // do in ReqOtherHeroRsp.
    auto& posts = otherHeroPostList_[reply.playerID];
    for (const HeroCmd::HeroPostEntry& p : reply.heroPostList) posts[p.heroID.ObjectID] = p.position;
    // Nothing is told: a screen reads the heroes when it is shown.
    Feedback::stopWaiting();
}

void HeroMgr::ChangeHeroNameRsp(const HeroCmd::NameReply& reply) {
    if (reply.err != ErrDefine::Err_None) return showHeroError(reply.err);
    // The accepted name is only passed on in the event, not written to the record; a reply without
    // a name tells nobody.
    if (reply.nameStr) dispatchEvent(HeroNameSuccess{*reply.nameStr});
}

void HeroMgr::ChangeOtherHeroNameRsp(const HeroCmd::NameReply& reply) {
    if (reply.err != ErrDefine::Err_None) return showHeroError(reply.err);
    if (reply.nameStr) dispatchEvent(OtherHeroNameSuccess{*reply.nameStr});
}

void HeroMgr::UpDateHeroStarRsp(const HeroCmd::HeroReply& reply) {
    if (starUpsOut_ > 0) --starUpsOut_;
    // Told for success and refusal alike, so a waiting listener is released either way. Success
    // shows nothing further here.
    dispatchEvent(StarAnswered{reply.err});
    if (reply.err == ErrDefine::Err_None) return;
    if (reply.err == ErrDefine::Err_Hero_Not_In_Free) return showTipOfKey("command_is_busy");
    showHeroError(reply.err);
}

void HeroMgr::UseActiveSkillRsp(const HeroCmd::HeroReply& reply) {
    // Success is silent: no event and no toast.
    if (reply.err != ErrDefine::Err_None) showHeroError(reply.err);
}

void HeroMgr::BlackMailHeroRsp(const HeroCmd::BlackMailReply& reply) {
    Feedback::stopWaiting();
    if (reply.err != ErrDefine::Err_None) return showHeroError(reply.err);
    popupReminder("black_mail_success");
}

void HeroMgr::SyncBeBlackMailHeroRsp(const HeroCmd::BlackMailReply& push) {
    // An unknown hero leaves the name empty and does not stop the tip.
    const std::string heroName = GetHeroName(push.heroID).value_or("");
    const auto player = mgr<OtherMgr>().GetPlayerData(push.playerID);
    // Not cached: the cache asks for the player; this push ends here.
    if (!player) return;
    SimpleTipParam tip;
    tip.title = i18nText("player_info_btn_mail");
    tip.content = i18nText("black_mail_request", {{"playerNmae", player->playerName}, {"heroName", heroName}});
    tip.textKey = "black_mail_request";
    // The blackmail mail it would open comes with the mail feature; until
    // then the button closes the tip.
    if (TipWindow* host = ErrHandle::tipWindow())
        host->openSimpleTip(tip, 99);
    else
        plat::logInfo("HeroMgr: " + tip.content);
}

void HeroMgr::PayRansomRsp(const HeroCmd::BlackMailReply& reply) {
    if (reply.err != ErrDefine::Err_None) return showHeroError(reply.err);
    // The level 0 is a filler and not the hero's level, unlike in the CHANGE from refreshFrom.
    // Listeners that need the level should read the record.
    dispatchModuleEvent(
        HeroChanged{std::string(OperateType::CHANGE), reply.heroID.ObjectID, reply.heroID.PrivateID, 0});
    popupReminder("pay_ransom_command_succes");
}

namespace {
const ManagerRegistration<HeroMgr> VARO_UNIQUE_NAME(registration){"HeroMgr"};

// The cabinet's bonus counts the heroes' stars.
const bool VARO_UNIQUE_NAME(installed) = [] {
    // Runs during static initialisation, when it only stores the function; the manager is looked
    // up at each call. PrivateID 0 suffices because the star lookup goes by ObjectID.
    CityMgr::setHeroStars([](int64_t heroObjectID) { return mgr<HeroMgr>().getHeroStarCount({heroObjectID, 0}); });
    return true;
}();
}  // namespace

}  // namespace varo
