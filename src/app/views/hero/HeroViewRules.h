#pragma once
// What the hero pages decide alike and that needs no widget: the texts and
// colours of a hero's state, the posts' names and icons, the slots' empty
// pictures, the pieces owned against those the next star needs, the title
// of the pages' one pieces button, the strip's scroll, centred rows, and
// the name of a hero's figure file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/MapBlockRow.h"
#include "platform/engine/Color.h"

namespace varo {
class HeroItem;
}

namespace varo::heroview {

struct StateText {
    const char* key;
    plat::Color colour;
};
// The hero state's text key and colour (idle for an unknown state).
StateText stateText(int64_t state);
const char* positionKey(int64_t position);
const char* positionIcon(int64_t position);
// The picture of an empty equipment slot (1 to 6).
const char* emptySlotPicture(int slot);

// The heroes the castle's level unlocks instead of pieces, with that level.
std::optional<int64_t> unlockLevel(int64_t heroID);

struct Pieces {
    std::optional<int64_t> piece;  // the hero's piece item
    double own = 0;
    double need = 0;  // for the next star; 0 at the top star
    bool enough() const { return need <= own; }
};
Pieces piecesOf(const HeroItem& hero);
// "own/need" as the pages write it.
std::string countText(const Pieces& p);
// own / need in percent, 100 at most (and 100 when nothing is needed).
double percentOf(const Pieces& p);

// The unlocked page's pieces button: captured before enough pieces before
// getting pieces; at 5 stars a star-up title stays, disabled.
struct StarButton {
    enum class Action { Ransom, StarUp, GetPieces };
    Action action;
    const char* key;
    bool enabled;
};
StarButton unlockedPageButton(const HeroItem& hero, const Pieces& p);

// The pager's pieces panel: the unlock title of a locked hero, and for an
// unlocked one the count and whether the star-up button (or the picture in
// its place) shows, with its title.
struct PagerPieces {
    const char* unlockKey;
    std::optional<int64_t> unlockLevel;  // the castle level of the two castle heroes
    bool starPanel;                      // star above 0: the star panel, else the locked one
    bool atTop;                          // nothing more needed: the count reads own / the top text
    bool starUp;                         // the star-up button shows
    const char* starUpKey;
    bool picture;  // "panel_img" shows
};
PagerPieces pagerPieces(const HeroItem& hero, const Pieces& p);

// The strip's inner container x that shows the avatar `index` (from 1)
// third from the left, kept inside the strip.
float stripOffset(size_t index, float stripWidth, float containerWidth, float cellWidth = 140);
// The centres of n items in a centred row `spacing` apart on `width`.
std::vector<float> rowCentres(size_t n, float spacing, float width);

// The march of the hero's army: only while the hero is in march, the
// world map's first entry (not an alliance battle) of the largest army id
// that the hero leads.
std::optional<MarchEntry> armyEntryOf(const HeroItem& hero);
// The state label's text for a march of that kind; nothing for the kinds
// the label does not rewrite.
std::optional<StateText> activityText(const MarchEntry& entry);

// The figure's armature name ("<id>_animation") for an id of the hero
// table; nothing otherwise, and then no file is looked for.
std::optional<std::string> figureArmature(int64_t heroID);

}  // namespace varo::heroview
