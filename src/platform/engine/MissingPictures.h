#pragma once
// The pictures found missing this run. A screen asks for its pictures again
// at every rebuild, and a list makes a sprite a row: one line per name and
// way asked says all there is to say, however many sprites ask.
#include <string>

namespace plat {

enum class PictureWay { Frame, File, Sheet };

// True the first time this run that `name` is found missing when asked for
// this way: the caller logs then, and only then.
bool firstTimeMissing(PictureWay way, const std::string& name);
// A fresh record (the screen kit's, for each test).
void forgetMissingPictures();

}  // namespace plat
