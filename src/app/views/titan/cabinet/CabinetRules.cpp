/*
 * Works out the cabinet's post ids, bonus texts and decisions without touching a widget or sending
 * a request. Benefits and unlock conditions come from BuildLT, names from DescriptionLT. Callers
 * pass in what they know, such as stars, gold or the present holder, and act on the result
 * themselves.
 */
#include "app/views/titan/cabinet/CabinetRules.h"

#include <algorithm>

#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Troops.h"
#include "app/models/hero/HeroItem.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/NumberText.h"

namespace varo::cabinetrules {

namespace {
// The condition the client pays itself: gold.
constexpr int64_t kCabinetGoldCondition = 109;
}  // namespace

// Category 2 gives 321008 to 321011. A category outside 0 to 2 falls back to the first four,
// 321000 to 321003.
std::array<int64_t, 4> postsOf(int category) {
    const int64_t first = 321000 + 4 * int64_t(category >= 0 && category <= 2 ? category : 0);
    return {first, first + 1, first + 2, first + 3};
}

// Slots count from 1, so panel 2 has 5 to 8; a panel outside 1 to 3 gets 1 to 4.
std::array<int64_t, 4> slotsOf(int panel) {
    const int64_t i = panel >= 1 && panel <= 3 ? panel : 1;
    return {4 * i - 3, 4 * i - 2, 4 * i - 1, 4 * i};
}

// Panels and categories are ordered differently: panels 1, 2 and 3 map to 1, 0 and 2.
int64_t cardCategoryOf(int panel) {
    switch (panel) {
        case 2:
            return 0;
        case 3:
            return 2;
        default:
            return 1;
    }
}

const std::array<const char*, 3>& categoryKeys() {
    static const std::array<const char*, 3> keys{"cabinet_House", "cabinet_military", "cabinet_defense"};
    return keys;
}

std::string percentText(double fraction) { return functionCommon::plainNumberText(fraction * 100) + "%"; }

// The listed resources share one caption and the listed arms another; other properties go by their
// own name.
std::string benefitPrefix(int64_t property) {
    namespace R = WholeDefine::resList;
    namespace A = WholeDefine::armsList;
    for (int64_t r : {R::Ti_Alloy, R::Oil, R::Uranium, R::Electricity, R::Federal})
        if (property == r) return i18nText("cabinet_add_res");
    for (const auto& arms : {A::Infantry, A::Tank, A::Air})
        if (std::find(arms.begin(), arms.end(), property) != arms.end()) return i18nText("cabinet_add_solider");
    return DescriptionLT::GetName(property);
}

std::string benefitLabel(int64_t post, int64_t stars) {
    const auto b = BuildLT::getBenefit(post);
    if (!b) return "";
    // The table value is a fraction per star, so 0.25 at 2 stars reads 50%.
    return benefitPrefix(b->key) + " " + percentText(b->value * double(stars));
}

std::string bonusLine(int64_t post, int64_t stars, char sign) {
    const auto b = BuildLT::getBenefit(post);
    if (!b) return "";
    return benefitPrefix(b->key) + " " + sign + percentText(b->value * double(stars));
}

// A hero with no stars cannot serve either, whatever his state.
bool usable(const HeroItem& hero) {
    return hero.star_ != 0 && hero.state_ != StateDefine::HeroState::BeCaptured &&
           hero.state_ != StateDefine::HeroState::Dead;
}

AppointCase appointCase(int64_t selectedPost, std::optional<int64_t> heroPost, std::optional<ObjectIdPair> holder) {
    // This has to come first: a hero already in the selected post is also its holder, and would
    // otherwise count as Case2 and replace himself.
    if (heroPost && *heroPost == selectedPost) return {Appoint::AlreadyHere, {}, {}};
    if (heroPost && holder) return {Appoint::Case2, heroPost, holder};
    if (holder) return {Appoint::Case4, {}, holder};
    if (heroPost) return {Appoint::Case3, heroPost, {}};
    return {Appoint::Case1, {}, {}};
}

Unlock unlockAction(int64_t post, int64_t goldHeld) {
    const auto cond = BuildLT::getUnlock(post);
    if (!cond || cond->key != kCabinetGoldCondition) return Unlock::Nothing;
    // Holding exactly the price is enough: for a price of 500, 500 gold pays and 499 leads to the
    // recharge.
    return double(goldHeld) >= cond->value ? Unlock::Pay : Unlock::Recharge;
}

}  // namespace varo::cabinetrules
