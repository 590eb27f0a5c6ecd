#pragma once
// What the talent screen, the talent pop-up and the talent bar decide alike:
// whether a talent's effect runs, the pop-up's time line and button, the
// talent screen's star-up button. Tests read them directly.
#include <cstdint>
#include <optional>
#include <string>

namespace varo {
class HeroItem;
class TalentItem;
}  // namespace varo

namespace varo::herotalent {

// The effect runs while the record has seconds left in the use queue.
bool effectRuns(const TalentItem& talent);
// Seconds left of the talent's running time or cool-down (0 without one).
int64_t remainingOf(const TalentItem& talent);

// The pop-up's time line and button: a running time disables the button
// and counts down; without one a learned talent shows its cool-down and
// "use", one not learned "not learned" and "see".
struct PopUpLine {
    const char* timeKey;
    int64_t seconds;
    const char* buttonKey;
    bool buttonEnabled;
    bool counting;  // the one-second timer runs
};
PopUpLine popUpLine(const TalentItem& talent);

// The talent screen's star-up button and star row.
struct StarUpButton {
    const char* key;
    std::optional<int64_t> castleLevel;  // the castle level in the title of the two castle heroes
    bool enabled;
    bool showStars;  // the stars and their label (a hero with a star)
};
StarUpButton starUpButton(const HeroItem& hero, double ownPieces, double neededPieces);

// The title of the talent screen's name label: name, three blanks, "LV." and
// the level.
std::string nameWithLevel(const std::string& name, int64_t level);

}  // namespace varo::herotalent
