/*
 * Keeps the player's cards, a sorted copy of them for the screens, a catalogue of the kinds, and
 * the state of the draws. Store entries change only the keyed map; the list getters read the
 * sorted copy, so the end-of-batch calls must follow before a new card appears there. Sending an
 * operation or a draw raises a flag, and the reply or a Refresh lowers it and tells the screens.
 * While no free draw is left, a countdown to the server's midnight asks for the draw state again.
 */
#include "app/models/techcard/ScienceCardMgr.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/ScienceCardLT.h"
#include "app/constant/ErrDefine.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/TimerItem.h"
#include "app/util/I18n.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

using Card = ScienceCardMgr::Card;

// Owned cards: higher colour, then higher level, then lower category; the
// ids keep equal cards in one fixed order.
bool ownedOrder(const Card& a, const Card& b) {
    // Negated fields sort downwards, so colour 4 at level 2 comes before colour 3 at level 9.
    return std::make_tuple(-a->qualityColor, -a->lv_, a->cardType_, a->ObjectID_, a->PrivateID_) <
           std::make_tuple(-b->qualityColor, -b->lv_, b->cardType_, b->ObjectID_, b->PrivateID_);
}

// The catalogue: higher colour, then lower category, then higher level.
bool catalogueOrder(const Card& a, const Card& b) {
    // PrivateID_ is not needed here, as the catalogue has one record for each kind, all with
    // instance 0.
    return std::make_tuple(-a->qualityColor, a->cardType_, -a->lv_, a->ObjectID_) <
           std::make_tuple(-b->qualityColor, b->cardType_, -b->lv_, b->ObjectID_);
}

// Keeps the order of the input, so a filtered list is still sorted. Only the pointers are copied;
// the records are shared with the manager.
template <class Keep>
ScienceCardMgr::CardList filtered(const ScienceCardMgr::CardList& cards, Keep keep) {
    ScienceCardMgr::CardList out;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(out), keep);
    return out;
}

// The whole text has to be a number: "08" gives 8, while "12a" and an empty text give nothing.
std::optional<int> cardNumberOf(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

ScienceCardMgr::ScienceCardMgr(const plat::Record& properties)
    : Manager(properties), WithModuleEvent(this), countdownSeconds_(std::make_shared<int64_t>(0)) {
    // Runs before the reply rows are added, so the catalogue stands before any reply is handled.
    Refresh();
    using namespace ScienceCardCmd;
    own(addReplyRows({
        replyRow(OperateBack, [this](const OperateReply& r) { RequestChangeScienceCardRsp(r); }),
        replyRow(DrawBack, [this](const DrawReply& r) { RequestScienceCardLotteryRsp(r); }),
        replyRow(DrawDataBack, [this](const DrawReply& r) { RequestScienceCardLotteryInfoRsp(r); }),
    }));
    registerallpbfiles();
}

ScienceCardMgr::~ScienceCardMgr() = default;

// Returns the manager to its starting state. Clearing nowTime_ makes isCardDataBack begin its wait
// anew. Cards that a screen still holds live on through their shared pointers but no longer get
// updates from here.
void ScienceCardMgr::Refresh() {
    scienceCardList_.clear();
    scienceCardListSort_.clear();
    pokedexList_.clear();
    lotteryFreeTimes_ = 0;
    isAllCardDataBack_ = false;
    nowTime_.reset();
    stopCountdown();
    buildCatalogue();
    endRequests();
}

void ScienceCardMgr::endRequests() {
    // A request of the ended session gets no answer: its button comes back.
    if (operationOut_) {
        // The flag goes down before the event, so a listener that sends a new request at once does
        // not have its flag wiped.
        operationOut_ = false;
        dispatchEvent(RequestAnswered{Request::Operate, kDropped});
    }
    if (lotteryOut_) {
        lotteryOut_ = false;
        dispatchEvent(RequestAnswered{Request::Draw, kDropped});
    }
}

void ScienceCardMgr::buildCatalogue() {
    for (const auto& [kind, row] : ScienceCardLT::getSciencePokedexList()) {
        auto card = std::make_shared<ScienceCardItem>();
        card->setCatalogueData(kind);
        pokedexList_.push_back(std::move(card));
    }
    std::sort(pokedexList_.begin(), pokedexList_.end(), catalogueOrder);
}

// ---- the cards ----

void ScienceCardMgr::AddData(const itemcentercmd::StoreEntry& entry, bool announce) {
    // The sign of Count decides: below zero removes the card, above zero adds or updates it, and
    // zero leaves the map as it is.
    const std::pair key{entry.objectid.ObjectID, entry.objectid.PrivateID};
    if (entry.Count < 0) {
        scienceCardList_.erase(key);
    } else if (entry.Count > 0) {
        if (auto held = scienceCardList_.find(key); held != scienceCardList_.end()) {
            // A held card is checked as well; a refused update leaves its old level and
            // experience.
            if (auto why = ScienceCardItem::refusal(entry))
                plat::logErrorf("ScienceCardMgr: update of card {}/{} skipped: {}", key.first, key.second, *why);
            else
                held->second->updateCardData(entry);
        } else if (auto why = ScienceCardItem::refusal(entry)) {
            plat::logErrorf("ScienceCardMgr: card {}/{} skipped: {}", key.first, key.second, *why);
        } else {
            auto card = std::make_shared<ScienceCardItem>();
            card->setScienceCardData(entry);
            scienceCardList_.emplace(key, card);
            // Only a card not held before can be announced. It is already in the map when the
            // notice goes out, so a listener can look it up, but the sorted list gets it only at
            // the next sortCardItem.
            if (announce) {
                card->isNew = true;
                dispatchEvent(NoticeDisplay{card});
            }
        }
    }
    // Sent for every entry, even one that was skipped or had a count of zero.
    dispatchEvent(DisplayViewRefresh{});
}

void ScienceCardMgr::sortCardItem() {
    CardList all;
    all.reserve(scienceCardList_.size());
    for (const auto& [key, card] : scienceCardList_) all.push_back(card);
    std::sort(all.begin(), all.end(), ownedOrder);
    scienceCardListSort_ = std::move(all);
}

// The first call starts the wait. The answer turns true when all data is in, or once more than
// kReadyTimeoutSeconds have passed on the device clock, so that a caller does not wait for ever.
bool ScienceCardMgr::isCardDataBack() {
    const int64_t now = TimerItem::deviceSecond();
    if (!nowTime_) nowTime_ = now;
    return isAllCardDataBack_ || now > *nowTime_ + kReadyTimeoutSeconds;
}

// Gives nullptr for a card that is not held. It reads the map, so it also finds cards that are not
// sorted in yet.
Card ScienceCardMgr::getScienceCardItem(ObjectIdPair id) const {
    auto it = scienceCardList_.find({id.ObjectID, id.PrivateID});
    return it == scienceCardList_.end() ? nullptr : it->second;
}

// Colour is an upper limit here, but a lower limit in getScienceCardTypeDataList.
ScienceCardMgr::CardList ScienceCardMgr::getScienceCardDataList(int64_t color) const {
    return filtered(scienceCardListSort_, [&](const Card& c) { return c->qualityColor <= color; });
}

ScienceCardMgr::CardList ScienceCardMgr::getScienceCardTypeDataList(int64_t color, int64_t category) const {
    return filtered(scienceCardListSort_,
                    [&](const Card& c) { return c->qualityColor >= color && c->cardType_ == category; });
}

ScienceCardMgr::CardList ScienceCardMgr::getIntenSiveScienceCard() const {
    return filtered(scienceCardListSort_, [](const Card& c) { return !c->isFullLv(); });
}

bool ScienceCardMgr::checkIsEquip(const ScienceCardItem& card) const {
    if (card.PrivateID_ == 0) return false;  // a catalogue entry sits nowhere
    const auto& slots = mgr<CityMgr>().getScienceTaitanTechList();
    // Kind and instance must both match, since two cards of one kind differ only by instance.
    return std::any_of(slots.begin(), slots.end(), [&](const CityCmd::CardSlot& s) {
        return s.cardID.ObjectID == card.ObjectID_ && s.cardID.PrivateID == card.PrivateID_;
    });
}

// ---- the draws ----

std::optional<int64_t> ScienceCardMgr::secondsToMidnight(std::string_view serverTime) {
    // Only the text after the first blank is read. "23:59:30" gives 86400 - 82800 - 3540 - 30 = 30
    // seconds. The ranges of the parts are not checked: hour 25 gives -3600, which
    // reCheckRefeshTimer turns away.
    const size_t blank = serverTime.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    std::string_view time = serverTime.substr(blank + 1);
    int parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // The third part takes all that is left, so a fourth part makes the number unreadable and
        // the result empty.
        const size_t colon = i < 2 ? time.find(':') : time.size();
        if (colon == std::string_view::npos) return std::nullopt;
        auto n = cardNumberOf(time.substr(0, colon));
        if (!n) return std::nullopt;
        parts[i] = *n;
        time = colon < time.size() ? time.substr(colon + 1) : std::string_view{};
    }
    return 86400 - 3600 * int64_t{parts[0]} - 60 * int64_t{parts[1]} - int64_t{parts[2]};
}

void ScienceCardMgr::stopCountdown() {
    if (!refrehTimer_) return;
    // The listener goes first, so that stopping the timer here cannot run it and send a request.
    refrehTimer_->removeStopEventListener();
    refrehTimer_->removeTime();
    refrehTimer_.reset();
    *countdownSeconds_ = 0;
}

// Starts the countdown afresh from the server's clock. If the clock is unreadable, no seconds are
// left or a free draw remains, it returns before touching a countdown that may be running.
void ScienceCardMgr::reCheckRefeshTimer() {
    const std::string clock = mgr<ActivityMgr>().getServerTimeStr();
    const auto seconds = secondsToMidnight(clock);
    if (!seconds) {
        plat::logErrorf("ScienceCardMgr: server clock \"{}\" is not a date and time; no free-draw countdown", clock);
        return;
    }
    if (*seconds <= 0 || lotteryFreeTimes_ > 0) return;
    // Must come before the new value is written, because stopping sets countdownSeconds_ to 0.
    stopCountdown();
    *countdownSeconds_ = *seconds;
    refrehTimer_ = std::make_unique<TimerItem>();
    // At midnight the free draw is back on the server: ask for the state
    // again rather than wait for the next login.
    refrehTimer_->addStopEventListener([this] { RequestScienceCardLotteryInfo(); });
    // The timer gets a pointer to the same number with shared ownership, so the value stays alive
    // as long as either side holds it.
    refrehTimer_->start(std::shared_ptr<int64_t>(countdownSeconds_, countdownSeconds_.get()));
}

// The value is read before a possible restart, so the call that starts a new countdown still
// returns the old figure and the next call returns the new one.
int64_t ScienceCardMgr::getLotteryFreeRemainSeconds() {
    const int64_t left = refrehTimer_ ? refrehTimer_->remaining() : 0;
    if (left <= 0 && lotteryFreeTimes_ <= 0) reCheckRefeshTimer();
    return left;
}

// ---- requests ----

void ScienceCardMgr::RequestChangeScienceCard(int64_t type, std::optional<ObjectIdPair> target,
                                              const std::vector<ObjectIdPair>& materials) {
    // Raised before sending, so that the answer finds the flag up and endRequests knows that a
    // button is waiting.
    operationOut_ = true;
    ScienceCardCmd::sendRequestChangeScienceCard(type, target, materials);
}

void ScienceCardMgr::RequestScienceCardLottery(int64_t kind, int64_t times) {
    lotteryOut_ = true;
    ScienceCardCmd::sendRequestScienceCardLottery(kind, times);
}

void ScienceCardMgr::RequestScienceCardLotteryInfo() { ScienceCardCmd::sendRequestScienceCardLotteryInfo(); }

// Both events go out on success and on failure, with the error code in them, so the screens can
// free their buttons before the error is shown.
void ScienceCardMgr::RequestChangeScienceCardRsp(const ScienceCardCmd::OperateReply& reply) {
    operationOut_ = false;
    dispatchEvent(MergeRefresh{reply.type, reply.targetCardID, reply.err});
    dispatchEvent(RequestAnswered{Request::Operate, reply.err});
    if (reply.err != ErrDefine::Err_None) ErrHandle::Handle(static_cast<int>(reply.err));
}

// Deals with the outcome only: the flag, the event and the message. A lack of items has a text key
// of its own, other errors take the general way.
void ScienceCardMgr::RequestScienceCardLotteryRsp(const ScienceCardCmd::DrawReply& reply) {
    lotteryOut_ = false;
    dispatchEvent(RequestAnswered{Request::Draw, reply.err});
    if (reply.err == ErrDefine::Err_Not_Enough_Item)
        ErrHandle::HandleKey(static_cast<int>(reply.err), "tip_errdefine_1703");
    else if (reply.err != ErrDefine::Err_None)
        ErrHandle::Handle(static_cast<int>(reply.err));
}

void ScienceCardMgr::RequestScienceCardLotteryInfoRsp(const ScienceCardCmd::DrawReply& reply) {
    // Must be set before the check below, which starts no countdown while a free draw is left.
    lotteryFreeTimes_ = reply.free;
    reCheckRefeshTimer();
    dispatchEvent(LotteryRefresh{});
}

// ---- the store house ----

void ScienceCardMgr::takeStoreEntry(const itemcentercmd::StoreEntry& entry, Source source) {
    // Only entries from an add push are announced; those from any other source enter without a
    // notice.
    AddData(entry, source == Source::AddPush);
}

// Sorting waits until the batch is through, instead of running after each entry.
void ScienceCardMgr::storeEntriesDone(Source) { sortCardItem(); }

void ScienceCardMgr::storeLibraryComplete() {
    // Sorted before readiness is set, so a screen that was waiting finds the lists filled.
    sortCardItem();
    setCardDataReady();
}

namespace {
const ManagerRegistration<ScienceCardMgr> VARO_UNIQUE_NAME(registration){"ScienceCardMgr"};

// The main scene's schedule asks for the draw state; the cabinet's bonus
// reads the levels of the cards its slots hold.
const bool VARO_UNIQUE_NAME(installed) = [] {
    // The manager is fetched when the hook runs, not here, where static initialisation is still
    // under way.
    functionCommon::setFirstRequestHook("ScienceCardMgr:RequestScienceCardLotteryInfo",
                                        [] { mgr<ScienceCardMgr>().RequestScienceCardLotteryInfo(); });
    // An empty result means that the card is not held, which keeps it apart from a real level.
    CityMgr::setCardLevel([](ObjectIdPair id) -> std::optional<int64_t> {
        auto card = mgr<ScienceCardMgr>().getScienceCardItem(id);
        if (!card) return std::nullopt;
        return card->lv_;
    });
    return true;
}();
}  // namespace

}  // namespace varo
