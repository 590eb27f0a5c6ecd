/*
 * Fills one card record from a store entry or from the catalogue and works out its level and
 * experience figures from the card table. Both setters share one step for kind, category and
 * colour, and the level figures depend on that colour, so a setter must run first. The setters
 * check nothing themselves; an entry has to pass refusal beforehand.
 */
#include "app/models/techcard/ScienceCardItem.h"

#include <fmt/format.h>

#include "app/config/ltable/Quality.h"
#include "app/config/ltable/ScienceCardLT.h"
#include "app/constant/whole/Quality.h"

namespace varo {

ScienceCardItem::ScienceCardItem() : Item(plat::Record::object()) {}

std::optional<std::string> ScienceCardItem::refusal(const itemcentercmd::StoreEntry& entry) {
    const int64_t kind = entry.objectid.ObjectID;
    const auto& table = ScienceCardLT::getSciencePokedexList();
    if (!table.count(kind)) return fmt::format("card kind {} is not in the card table", kind);
    // The same fallback to white as in takeKind, so the level is checked against the limit the
    // record will have.
    const int64_t color = functionCommon::GetPropertyColor(kind).value_or(WholeDefine::Colors::WHITE);
    const int64_t top = ScienceCardLT::getMaxLv(color);
    const int64_t lv = entry.titanTechCardData.lv;
    if (lv > top)
        return fmt::format("card {} at level {}, above the highest level {} of colour {}", kind, lv, top, color);
    return std::nullopt;
}

void ScienceCardItem::takeKind(int64_t kind) {
    ObjectID_ = kind;
    cardType_ = ScienceCardLT::getCardType(kind).value_or(0);
    qualityColor = functionCommon::GetPropertyColor(kind).value_or(WholeDefine::Colors::WHITE);
}

void ScienceCardItem::setScienceCardData(const itemcentercmd::StoreEntry& entry) {
    takeKind(entry.objectid.ObjectID);
    PrivateID_ = entry.objectid.PrivateID;
    updateCardData(entry);
}

void ScienceCardItem::setCatalogueData(int64_t kind) {
    takeKind(kind);
    PrivateID_ = 0;
    lv_ = 1;
    exp_ = 0;
}

void ScienceCardItem::updateCardData(const itemcentercmd::StoreEntry& entry) {
    lv_ = entry.titanTechCardData.lv;
    exp_ = entry.titanTechCardData.exp;
}

double ScienceCardItem::getNextLevelUpgradeExp() const {
    return ScienceCardLT::getNextLevelUpgradeExp(qualityColor, lv_);
}

// A level above the top counts as full too.
bool ScienceCardItem::isFullLv() const { return ScienceCardLT::getMaxLv(qualityColor) <= lv_; }

bool ScienceCardItem::isBatterCard() const {
    // With a top level of 10, level 6 passes and level 5 does not.
    return qualityColor >= WholeDefine::Colors::BLUE && lv_ + 4 >= ScienceCardLT::getMaxLv(qualityColor);
}

// At level 3 with steps of 10, 20 and 30 and 5 experience the sum is 65. At level 0 only the
// experience counts.
double ScienceCardItem::getTotalExp() const {
    double total = 0;
    for (int64_t level = 0; level < lv_; ++level) total += ScienceCardLT::getNextLevelUpgradeExp(qualityColor, level);
    return total + static_cast<double>(exp_);
}

}  // namespace varo
