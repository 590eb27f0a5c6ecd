#pragma once
// One titan tech card: its kind and instance, level and experience as the
// server reports them, and what the card table gives its kind (category,
// quality colour). Kind, category and colour never change after the record
// is made; only level and experience are updated. Records are shared by the
// manager's lists and the screens that show them.
#include <cstdint>
#include <optional>
#include <string>

#include "app/command/ObjectIdPair.h"
#include "app/command/items/itemcentercmd.h"
#include "app/models/Item.h"

namespace varo {

class ScienceCardItem : public Item {
public:
    ScienceCardItem();

    // Why a store-house entry cannot be a card (a kind outside the card
    // table, a level above its colour's highest); nothing when it can.
    static std::optional<std::string> refusal(const itemcentercmd::StoreEntry& entry);

    // The id pair, level and experience of a store-house entry; category and
    // colour from the kind.
    void setScienceCardData(const itemcentercmd::StoreEntry& entry);
    // The catalogue's record of a kind: instance 0, level 1, no experience.
    void setCatalogueData(int64_t kind);
    void updateCardData(const itemcentercmd::StoreEntry& entry);

    // The experience of the current level's step.
    double getNextLevelUpgradeExp() const;
    // The experience gathered toward the next level.
    int64_t getUpgradeExp() const { return exp_; }
    bool isFullLv() const;
    // Worth keeping: blue or better and within four levels of the top.
    bool isBatterCard() const;
    // Worth as a strengthening material: every step below its level, from
    // level 0, plus its experience.
    double getTotalExp() const;
    bool equalToCard(const ScienceCardItem& other) const {
        return ObjectID_ == other.ObjectID_ && PrivateID_ == other.PrivateID_;
    }
    ObjectIdPair id() const { return {ObjectID_, PrivateID_}; }

    int64_t lv_ = 1;
    int64_t exp_ = 0;
    int64_t cardType_ = 0;
    int64_t qualityColor = 0;
    bool isNew = false;

private:
    void takeKind(int64_t kind);
};

}  // namespace varo
