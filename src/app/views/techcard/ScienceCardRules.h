#pragma once
// What the tech-card screens decide alike without a widget: the texts of a
// card's benefit and of percentages, the fitting of a card's name, the draw
// options, and where the draw result display deals its cards.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace varo::sciencecard {

// A fraction times 100 in the shortest form of at most 14 significant
// digits, then "%": 0.018 gives "1.8%", 0.03 "3%".
std::string percentText(double fraction);
// "<property>+<value>%", and ",<cross_text>+<difference>" when a
// cross-server difference other than "0%" is given.
std::string benefitText(const std::string& propertyName, double value, const std::optional<std::string>& cross);

// The name line: at 22 points on one line of 286 points, else at 22 on two
// such lines broken at a space (a card's grid cell shows it at 0.55, where
// less than 22 is too small to read), else the largest of the sizes 21 down
// to 18 at which it fits one line, else cut with " ..." at 18.
struct FittedName {
    std::string text;  // the two lines joined by a line break
    float size = 22;
    int lines = 1;
};
using Measure = std::function<double(const std::string& text, float size)>;
inline constexpr double kNameWidth = 286;
FittedName fitName(const std::string& name, const Measure& measure);

// The four draw options, in the order of the tab's list.
struct DrawOption {
    int index = 0;     // 1 GOLD_ONE .. 4 SLIVER_TEN
    int64_t kind = 0;  // WholeDefine::scienceCardLotteryType
    int64_t times = 0;
    int64_t currency = 0;  // objectCateID::GOLD or SILVER
    const char* background = "";
    const char* costIcon = "";
    const char* flag = "";
    const char* title = "";
    const char* info = "";
};
const std::vector<DrawOption>& drawOptions();

// Why a draw may not go out on the client; nothing when it may.
enum class DrawRefusal { CardLimit, Diamonds, Silver };
std::optional<DrawRefusal> drawRefusal(const DrawOption& option, int64_t cardsOwned, int64_t freeDraws, double price,
                                       int64_t diamonds, int64_t silver);

// The draw result's grid: the cell (1 to 12, row by row from the top left)
// of card k (from 1), and the column tick (1 left, 2 middle, 3 right; 0 for
// the first card, placed at once) that deals it.
inline constexpr int kMostShown = 10;
int resultCell(int card);
int resultColumn(int card);

}  // namespace varo::sciencecard
