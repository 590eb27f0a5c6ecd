#pragma once
// The pictures found missing this run. A screen asks for its pictures again
// at every rebuild, and a list makes a sprite a row: one line per name and
// way asked says all there is to say, however many sprites ask.
#include <cstddef>
#include <string>

namespace plat {

enum class PictureWay { Frame, File, Sheet };

// At most this many names and ways are remembered: the names can come from
// the server (an item's icon, a hero's portrait), so their number has no
// bound of its own. Past it one line says so, and a name not seen yet is
// neither remembered nor logged.
inline constexpr size_t kMissingPicturesKept = 1024;

// True the first time this run that `name` is found missing when asked for
// this way: the caller logs then, and only then.
bool firstTimeMissing(PictureWay way, const std::string& name);
// A fresh record (the screen kit's, for each test).
void forgetMissingPictures();

}  // namespace plat
