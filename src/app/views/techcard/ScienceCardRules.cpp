/*
 * Holds the tech-card rules that need no view: wording of benefits, fitting of names, the draw
 * options with their refusals, and the places of drawn cards in the result grid. The functions
 * work from their arguments and fixed tables, with text measuring passed in by the caller.
 */
#include "app/views/techcard/ScienceCardRules.h"

#include <fmt/format.h>

#include "app/constant/objectCate.h"
#include "app/constant/whole/ScienceCards.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Text.h"

namespace varo::sciencecard {

// Fourteen significant digits hide the rounding noise of the multiplication: 0.07 * 100 is
// slightly above 7 as a double, yet gives "7%".
std::string percentText(double fraction) { return fmt::format("{:.14g}%", fraction * 100); }

std::string benefitText(const std::string& propertyName, double value, const std::optional<std::string>& cross) {
    std::string text = propertyName + "+" + percentText(value);
    // `cross` arrives as finished text, so both spellings of zero are tested.
    if (cross && *cross != "0" && *cross != "0%") text += "," + i18nText("cross_text") + "+" + *cross;
    return text;
}

FittedName fitName(const std::string& name, const Measure& measure) {
    constexpr float kLargest = 22;
    if (measure(name, kLargest) <= kNameWidth) return {name, kLargest};
    // The break that leaves the first line fullest.
    for (size_t at = name.rfind(' '); at != std::string::npos && at > 0; at = name.rfind(' ', at - 1)) {
        const std::string first = name.substr(0, at), second = name.substr(at + 1);
        if (measure(first, kLargest) > kNameWidth) continue;
        if (measure(second, kLargest) <= kNameWidth) return {first + "\n" + second, kLargest, 2};
        // An earlier break would only make the second line longer, so the search ends and smaller
        // sizes are tried, from 21 down to 18.
        break;
    }
    for (float size = kLargest - 1; size >= 18; size -= 1)
        if (measure(name, size) <= kNameWidth) return {name, size};
    // Cut at the last size tried.
    auto width = [&](const std::string& text, double size, const std::string&) {
        return measure(text, static_cast<float>(size));
    };
    return {functionCommon::convertOmissionText(kNameWidth, name, 18, "Arial", width), 18};
}

const std::vector<DrawOption>& drawOptions() {
    namespace k = WholeDefine::scienceCardLotteryType;
    static const std::vector<DrawOption> options{
        {1, k::gold, 1, objectCateID::GOLD, "bg_normal_monthcard.png", "gold_small_hd.png", "taitanCardGlod_one.png",
         "diamond_one_lottery", "one_lottery_science_card_obtain_purple"},
        {2, k::gold, 10, objectCateID::GOLD, "bg_high_monthcard.png", "gold_small_hd.png", "taitanCardGlod_ten.png",
         "diamond_ten_lottery", "ten_lottery_science_card_obtain_purple"},
        {3, k::sliver, 1, objectCateID::SILVER, "bg_super_monthcard.png", "silver_hd.png", "taitanCard_one.png",
         "sliver_one_lottery", "one_lottery_science_card_obtain_purple"},
        {4, k::sliver, 10, objectCateID::SILVER, "bg_high_monthcard.png", "silver_hd.png", "taitanCard_ten.png",
         "sliver_ten_lottery", "one_lottery_science_card_obtain_purple"},
    };
    return options;
}

std::optional<DrawRefusal> drawRefusal(const DrawOption& option, int64_t cardsOwned, int64_t freeDraws, double price,
                                       int64_t diamonds, int64_t silver) {
    // The card limit comes first, so it refuses even a free draw. A free draw then skips the
    // price, but only for option 1.
    if (cardsOwned > WholeDefine::scienceCardConfig::numLimit) return DrawRefusal::CardLimit;
    if (option.currency == objectCateID::GOLD) {
        if (option.index == 1 && freeDraws > 0) return std::nullopt;
        if (static_cast<double>(diamonds) < price) return DrawRefusal::Diamonds;
        return std::nullopt;
    }
    if (static_cast<double>(silver) < price) return DrawRefusal::Silver;
    return std::nullopt;
}

// Card 1 takes the middle of the top row, and cells 1 and 3 stay empty. Card 2 goes to cell 4,
// card 10 to cell 12.
int resultCell(int card) { return card == 1 ? 2 : card + 2; }

// Cards 2, 3 and 4 give columns 1, 2 and 3, and card 5 is back at 1. Card 1 gets 0, which no
// column tick matches.
int resultColumn(int card) { return card == 1 ? 0 : (card - 2) % 3 + 1; }

}  // namespace varo::sciencecard
