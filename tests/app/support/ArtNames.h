#pragma once
// The list of every picture name the client can ask for (build/art/
// artnames.tsv, made by tools/artnames at build time), the excuses of
// tools/artnames/still_to_draw.txt, and whether a name ships in each way it
// is asked for, as the engine finds it. test_app_art checks the whole list;
// the all-screens check, what each screen asks for.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/MissingPictures.h"

namespace artnames {

// Every object of the tables has its picture: a missing one fails as an
// interface picture does (off, object pictures were counted, not failed on).
inline constexpr bool kObjectPicturesRequired = true;

struct Name {
    std::string name;
    bool object = false;
    std::set<plat::PictureWay> ways;
    std::string size;
    std::string sites;
};

struct List {
    std::map<std::string, Name, std::less<>> names;
    // The first line that is not a name line, with its number; empty if none.
    std::string error;
    const Name* find(std::string_view name) const;
};

// The list at `path`; a missing file or a malformed line is `error`.
List readList(const std::string& path);
// This build's list.
std::string listPath();
const List& buildList();

// still_to_draw.txt: a name and why, one a line ("#" lines and blank ones
// aside); a line without a reason is an error.
struct Excuses {
    std::map<std::string, std::string, std::less<>> why;
    std::vector<std::string> errors;
};
Excuses readExcuses(const std::string& path);
std::string excusesPath();
const Excuses& buildExcuses();

// Whether the interface generator is part of this tree: until it is, no
// interface picture is expected to ship.
bool interfaceArtInTree();

// Loads every sheet found under the search path's folders with the engine,
// as the screens would load them.
size_t loadEveryShippedSheet();
// Whether `name` ships for `way`: a frame of a loaded sheet on a texture
// that ships, a file on the search path, or a sheet the engine reads.
bool ships(std::string_view name, plat::PictureWay way);
const char* wayName(plat::PictureWay way);

// A picture a line of the log says is missing: its way and name.
struct MissingLine {
    plat::PictureWay way;
    std::string name;
};
std::optional<MissingLine> missingPicture(std::string_view logLine);

}  // namespace artnames
