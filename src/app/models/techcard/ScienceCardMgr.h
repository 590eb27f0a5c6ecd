#pragma once
// The player's titan tech cards. Cards come only as store-house entries of
// library 10 (the manager is the store house's owner of SCIENCE_CARD); the
// operate, draw and draw-state replies change no card. The manager keeps the
// owned cards, their display order, the catalogue of every kind, the free
// draws left and the countdown to the next free draw at the server's
// midnight, and whether the cards are in since the login.
//
// It tells the screens through its named events (below, heard on
// `mgr<ScienceCardMgr>()`) and, for the one-request-per-tap guards, its
// RequestAnswered.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Manager.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/techcard/ScienceCardCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/general/StoreHouseOwner.h"
#include "app/models/techcard/ScienceCardItem.h"
#include "platform/core/Subscription.h"

namespace varo {

class TimerItem;

class ScienceCardMgr : public Manager, public WithModuleEvent, public StoreHouseOwner {
public:
    using Card = std::shared_ptr<ScienceCardItem>;
    using CardList = std::vector<Card>;

    // ---- named events (addEventListener) ----

    // A card announced by an add push arrived (the draw result display).
    struct NoticeDisplay {
        static constexpr std::string_view name = ViewEventEnum::event_science_card_notice_display;
        Card cardItem;
    };
    // After every card entry: the card screens redraw.
    struct DisplayViewRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_science_card_display_view_refesh;
    };
    // Every operate reply, taken or refused (`err`), before its tip.
    struct MergeRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_science_card_merge_refesh;
        int64_t type = 0;
        ObjectIdPair targetCardID;
        int64_t err = 0;
    };
    // Every draw-state reply.
    struct LotteryRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_science_card_lottery_refresh;
    };

    // ---- the manager's own event ----

    // A request out is over: answered (`err`), or dropped by a new game
    // start (`err` = kDropped), so the button that sent it comes back.
    enum class Request { Operate, Draw };
    struct RequestAnswered {
        static constexpr std::string_view name = "SCIENCECARDMGR_REQUEST_ANSWERED_EVENT";
        Request request = Request::Operate;
        int64_t err = 0;
    };
    static constexpr int64_t kDropped = -1;

    // How long the ring entries wait for the cards before they open anyway.
    static constexpr int64_t kReadyTimeoutSeconds = 30;

    explicit ScienceCardMgr(const plat::Record& properties);
    ~ScienceCardMgr() override;

    void Refresh() override;
    void clearData() override { Refresh(); }

    // ---- the cards ----

    // Adds (Count > 0, announced when asked), updates (Count > 0, held) or
    // removes (Count < 0) one card; an entry that cannot be a card is logged
    // and skipped.
    void AddData(const itemcentercmd::StoreEntry& entry, bool announce);
    void sortCardItem();
    void setCardDataReady() { isAllCardDataBack_ = true; }
    // The cards are in, or 30 s have passed since the first question.
    bool isCardDataBack();
    // Tests and tools that need no store house.
    void setCardDataBack(bool back) { isAllCardDataBack_ = back; }

    Card getScienceCardItem(ObjectIdPair id) const;
    // Without a colour the sorted list itself; with one the cards of that
    // colour or lower, in sorted order.
    const CardList& getScienceCardDataList() const { return scienceCardListSort_; }
    CardList getScienceCardDataList(int64_t color) const;
    // The cards of the category of that colour or higher.
    CardList getScienceCardTypeDataList(int64_t color, int64_t category) const;
    // The cards below their colour's highest level.
    CardList getIntenSiveScienceCard() const;
    const CardList& getSciencePokedexList() const { return pokedexList_; }
    int64_t getCardNumber() const { return static_cast<int64_t>(scienceCardListSort_.size()); }
    // Whether a cabinet slot of the city holds this very card.
    bool checkIsEquip(const ScienceCardItem& card) const;

    // ---- the draws ----

    int64_t getLotteryFreeTimes() const { return lotteryFreeTimes_; }
    int64_t getLotteryFreeRemainSeconds();

    // ---- requests ----

    void RequestChangeScienceCard(int64_t type, std::optional<ObjectIdPair> target,
                                  const std::vector<ObjectIdPair>& materials);
    void RequestScienceCardLottery(int64_t kind, int64_t times);
    void RequestScienceCardLotteryInfo();
    bool operationOut() const { return operationOut_; }
    bool lotteryOut() const { return lotteryOut_; }

    // The seconds to the next midnight of a server clock text
    // ("%Y-%m-%d %H:%M:%S"); nothing for a text of another form.
    static std::optional<int64_t> secondsToMidnight(std::string_view serverTime);

    // ---- the store house ----

    void takeStoreEntry(const itemcentercmd::StoreEntry& entry, Source source) override;
    void storeEntriesDone(Source source) override;
    void storeLibraryComplete() override;

private:
    void RequestChangeScienceCardRsp(const ScienceCardCmd::OperateReply& reply);
    void RequestScienceCardLotteryRsp(const ScienceCardCmd::DrawReply& reply);
    void RequestScienceCardLotteryInfoRsp(const ScienceCardCmd::DrawReply& reply);
    void reCheckRefeshTimer();
    void stopCountdown();
    void buildCatalogue();
    void endRequests();

    std::map<std::pair<int64_t, int64_t>, Card> scienceCardList_;
    CardList scienceCardListSort_;
    CardList pokedexList_;
    int64_t lotteryFreeTimes_ = 0;
    std::shared_ptr<int64_t> countdownSeconds_;
    std::unique_ptr<TimerItem> refrehTimer_;
    bool isAllCardDataBack_ = false;
    std::optional<int64_t> nowTime_;
    bool operationOut_ = false;
    bool lotteryOut_ = false;
};

}  // namespace varo
