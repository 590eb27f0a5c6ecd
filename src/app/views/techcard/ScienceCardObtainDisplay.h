#pragma once
// The overlay that presents newly obtained tech cards. Cards announced close
// together are gathered into one batch (a repeating 0.3 s check that waits
// while the batch still grows); a lone card is shown large and turning, a
// batch dealt into a grid, card 1 alone in the top row, the next nine a
// column per 0.1 s below. A sound and a burst play 0.1 s after it opens; a
// tap anywhere closes it. Its timers are its own node's, so a display closed
// early leaves nothing to fire into it.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/models/techcard/ScienceCardMgr.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class ScienceCard;

// The tech-card screen's cache of ready card views; null while no screen
// offers one.
using CardCache = std::vector<std::shared_ptr<ScienceCard>>;
CardCache* getCardCacheList();
void setCardCacheList(CardCache* cache);

class ScienceCardObtainDisplay : public plat::ui::Layout {
public:
    friend plat::NodeMaker;
    static constexpr double kBatchTick = 0.3, kColumnTick = 0.1, kEffectDelay = 0.1, kBurstSeconds = 2.5;
    static constexpr int kCells = 12;

    // Queues a card for the next presentation.
    static void display(const ScienceCardMgr::Card& card);
    // Opens a display of the list at once, over the running scene.
    static std::shared_ptr<ScienceCardObtainDisplay> startDisplay(const ScienceCardMgr::CardList& cards);
    // The batch waiting (tests).
    static size_t pendingCards();
    static void resetBatch();

    // Tests: the card view in a cell (1 to 12), null when the cell is empty.
    ScienceCard* cellCard(int cell) const;
    bool single() const { return cards_.size() == 1; }
    bool resultSent() const { return resultSent_; }
    bool burstShown() const { return burst_ != nullptr; }
    // Closes it as a tap does.
    void close();

protected:
    void onCleanup() override;

private:
    ScienceCardObtainDisplay() = default;
    void init(const ScienceCardMgr::CardList& cards);
    std::shared_ptr<ScienceCard> viewFor(const ScienceCardMgr::Card& card, bool skillTouch);
    void showSingle();
    void showGrid();
    void dealColumn();
    void placeInCell(size_t index);
    void playEffect();
    void sendResult();

    ScienceCardMgr::CardList cards_;
    std::vector<std::shared_ptr<ScienceCard>> borrowed_;
    std::vector<plat::Node*> cells_;
    plat::Node* panelCard_ = nullptr;
    plat::Node* panelTop_ = nullptr;
    plat::Node* panelBottom_ = nullptr;
    plat::Node* burst_ = nullptr;
    int column_ = 0;
    float gridScale_ = 1;
    bool resultSent_ = false;
    plat::Subscription columnTimer_, effectTimer_, burstRemoval_, resultTimer_;
};

}  // namespace varo
