#pragma once
// Skeletal animation data of our own JSON format (docs/armatures.md): per
// armature its frame rate, its bones (a parent, a display list of images, a
// setup pose) and its named movements (a length in frames, a loop flag,
// keyframe tracks per bone, frame events). The data manager reads a file
// once, strictly, and keeps its armatures by name until the file is
// unloaded; armatures made from it keep their data alive on their own.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

namespace plat {

struct DisplayData {
    std::string image;  // "#frame" or a file name
    Size size;          // what a missing image stands in with
    Vec2 anchor{0.5f, 0.5f};
};

struct BonePose {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, clockwise
    float opacity = 255;
    int display = 0;  // -1 shows nothing
};

struct BoneData {
    std::string name;
    std::string parent;  // empty: under the armature itself
    int z = 0;
    std::vector<DisplayData> displays;
    BonePose setup;
};

struct KeyFrame {
    int frame = 0;
    std::optional<Vec2> position, scale;
    std::optional<float> rotation, opacity;
    std::optional<int> display;
    bool tween = true;  // false: holds its values until the next keyframe
};

struct FrameEventData {
    int frame = 0;
    std::string name;
    std::string bone;  // may be empty
};

struct MovementData {
    std::string name;
    int duration = 1;  // frames; the playhead runs from 0 to it
    bool loop = false;
    std::map<std::string, std::vector<KeyFrame>> tracks;  // by bone, frames rising
    std::vector<FrameEventData> events;                   // frames rising, file order within a frame
};

struct ArmatureData {
    std::string name;
    float fps = 24;
    std::vector<BoneData> bones;  // parents before their children
    std::vector<MovementData> movements;
    const MovementData* movement(const std::string& name) const;
    const BoneData* bone(const std::string& name) const;
};
using ArmatureDataPtr = std::shared_ptr<const ArmatureData>;

// Reads the text of an armature file; false with `error` (its path in the
// document and what is wrong) when it is not one. Several armatures may
// share a file.
bool parseArmatureFile(const std::string& text, std::vector<ArmatureData>& out, std::string& error);

class ArmatureDataManager {
public:
    static ArmatureDataManager& shared();

    // Reads the file once (later calls while it is loaded do nothing); it is
    // found on the search path, also under "armature/". False, with one log
    // line naming the file, when it is missing or not a valid armature file.
    bool addArmatureFileInfo(const std::string& file);
    // Forgets the file's armatures. Armatures made from them play on.
    void removeArmatureFileInfo(const std::string& file);
    bool isFileLoaded(const std::string& file) const { return files_.count(file) != 0; }
    ArmatureDataPtr getArmatureData(const std::string& name) const;
    // A name whose file failed to load (its fault was logged then).
    bool isKnownBad(const std::string& name) const { return bad_.count(name) != 0; }
    void clear();

private:
    std::map<std::string, std::vector<std::string>> files_;  // file -> armature names
    std::map<std::string, ArmatureDataPtr> armatures_;
    std::set<std::string> bad_;
};

}  // namespace plat
