/*
 * Turns the JSON text of armature files into ArmatureData and keeps the results by armature name.
 * The readers nest as the document does, from armature to bones and movements, then to displays,
 * tracks, keyframes and events, passing along a path and one shared error string. They check what
 * the animation code later relies on, such as parents before children and keyframes in rising
 * order. A file is taken whole or not at all: its armatures reach the manager only after the full
 * text has parsed. Loaded data is constant and shared, so unloading a file leaves armatures
 * already made intact.
 */
#include "platform/engine/ArmatureData.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/JsonFields.h"

namespace plat {

namespace {
constexpr int kMostFrames = 100000;
// The failure text in readBone spells this number out; change both together.
constexpr int kMostDisplays = 256;
constexpr double kMostFps = 240;

bool readDisplay(const Record& doc, const std::string& path, DisplayData& d, std::string& error) {
    JsonFields f(doc, path, error);
    f.text("image", d.image, true);
    Vec2 size;
    // The size is read as a pair of numbers, then checked, since a negative width or height would
    // be meaningless as a size.
    if (f.vec2("size", size)) d.size = Size(size.x, size.y);
    if (f.ok() && (d.size.width < 0 || d.size.height < 0)) f.fail("size: expected a width and a height of 0 or more");
    f.vec2("anchor", d.anchor);
    return f.finish();
}

bool readBone(const Record& doc, const std::string& path, BoneData& b, std::string& error) {
    JsonFields f(doc, path, error);
    f.text("name", b.name, true);
    if (f.ok() && b.name.empty()) f.fail("name: a bone needs a name");
    f.text("parent", b.parent);
    f.integer("z", b.z, -100000, 100000);
    if (const Record* displays = f.array("displays")) {
        if (displays->size() > size_t(kMostDisplays)) f.fail("displays: more than 256");
        for (size_t i = 0; f.ok() && i < displays->size(); ++i) {
            DisplayData d;
            if (readDisplay((*displays)[i], elementPath(f.pathOf("displays"), i), d, error)) b.displays.push_back(d);
        }
    }
    f.vec2("position", b.setup.position);
    f.vec2("scale", b.setup.scale);
    f.number("rotation", b.setup.rotation, -1e6, 1e6);
    f.number("opacity", b.setup.opacity, 0, 255);
    // The default is the first display, or none for a bone without displays. It depends on the
    // list, so the displays are read before it.
    b.setup.display = b.displays.empty() ? -1 : 0;
    f.integer("display", b.setup.display, -1, kMostDisplays);
    // The range above is only the general cap; this is the exact one. With three displays, -1 to 2
    // pass and 3 fails.
    if (f.ok() && b.setup.display >= int(b.displays.size()))
        f.fail("display: no display has index " + std::to_string(b.setup.display));
    return f.finish();
}

// Reads one keyframe of a track. Its frame must lie in 0..duration, and its display must be in the
// list of the bone it moves.
bool readKeyFrame(const Record& doc, const std::string& path, const BoneData& bone, int duration, KeyFrame& k,
                  std::string& error) {
    JsonFields f(doc, path, error);
    f.integer("frame", k.frame, 0, duration, true);
    Vec2 v;
    // The `contains` tests keep a field that the document leaves out unset, and not set to a
    // default, so that merge can tell the two apart and leave the setup value.
    if (f.vec2("position", v) && doc.contains("position")) k.position = v;
    if (f.vec2("scale", v) && doc.contains("scale")) k.scale = v;
    float n = 0;
    if (f.number("rotation", n, -1e6, 1e6) && doc.contains("rotation")) k.rotation = n;
    if (f.number("opacity", n, 0, 255) && doc.contains("opacity")) k.opacity = n;
    int i = 0;
    if (f.integer("display", i, -1, kMostDisplays) && doc.contains("display")) {
        if (i >= int(bone.displays.size()))
            f.fail("display: bone \"" + bone.name + "\" has no display " + std::to_string(i));
        k.display = i;
    }
    f.boolean("tween", k.tween);
    return f.finish();
}

bool readMovement(const Record& doc, const std::string& path, const ArmatureData& a, MovementData& m,
                  std::string& error) {
    JsonFields f(doc, path, error);
    f.text("name", m.name, true);
    if (f.ok() && m.name.empty()) f.fail("name: a movement needs a name");
    // Read before the tracks and events, whose frames are bounded by it. The minimum of 1 also
    // matters to the playing code, which takes the duration off the playhead at each loop.
    f.integer("duration", m.duration, 1, kMostFrames, true);
    f.boolean("loop", m.loop);
    if (const Record* tracks = f.object("tracks")) {
        for (auto it = tracks->begin(); f.ok() && it != tracks->end(); ++it) {
            const std::string trackPath = f.pathOf("tracks") + "." + it.key();
            const BoneData* bone = a.bone(it.key());
            if (!bone) {
                f.fail("tracks: no bone is named \"" + it.key() + "\"");
                break;
            }
            // An empty track is refused because poseAt always reads a first keyframe.
            if (!it->is_array() || it->empty()) {
                f.fail("tracks." + it.key() + ": expected a list of keyframes");
                break;
            }
            std::vector<KeyFrame> frames;
            for (size_t i = 0; f.ok() && i < it->size(); ++i) {
                KeyFrame k;
                if (!readKeyFrame((*it)[i], elementPath(trackPath, i), *bone, m.duration, k, error)) break;
                // Equal frames are refused as well: frames 0, 5, 5 fail. poseAt searches the track
                // by bisection and divides by the gap between neighbours.
                if (!frames.empty() && k.frame <= frames.back().frame) {
                    f.fail("tracks." + it.key() + ": keyframes must come in rising frame order");
                    break;
                }
                frames.push_back(k);
            }
            m.tracks[it.key()] = std::move(frames);
        }
    }
    if (const Record* events = f.array("events")) {
        for (size_t i = 0; f.ok() && i < events->size(); ++i) {
            FrameEventData e;
            JsonFields ef((*events)[i], elementPath(f.pathOf("events"), i), error);
            ef.integer("frame", e.frame, 0, m.duration, true);
            ef.text("name", e.name, true);
            ef.text("bone", e.bone);
            if (ef.ok() && !e.bone.empty() && !a.bone(e.bone)) ef.fail("bone: no bone is named \"" + e.bone + "\"");
            if (ef.finish()) m.events.push_back(e);
        }
        // The file may list events in any order, but playback walks them once and jumps by
        // bisection, so they must be sorted. The stable sort keeps events of one frame in file
        // order.
        std::stable_sort(m.events.begin(), m.events.end(),
                         [](const FrameEventData& x, const FrameEventData& y) { return x.frame < y.frame; });
    }
    return f.finish();
}

// Bones come before movements, because tracks and events are checked against the bones' names.
bool readArmature(const Record& doc, const std::string& path, ArmatureData& a, std::string& error) {
    JsonFields f(doc, path, error);
    f.text("name", a.name, true);
    if (f.ok() && a.name.empty()) f.fail("name: an armature needs a name");
    f.number("fps", a.fps, 1, kMostFps);
    if (const Record* bones = f.array("bones", true)) {
        for (size_t i = 0; f.ok() && i < bones->size(); ++i) {
            BoneData b;
            if (!readBone((*bones)[i], elementPath(f.pathOf("bones"), i), b, error)) break;
            // Names must be unique, as parents, tracks and events all refer to a bone by name.
            if (a.bone(b.name)) f.fail("bones: two bones are named \"" + b.name + "\"");
            // A parent must come first, which also rules out cycles.
            else if (!b.parent.empty() && !a.bone(b.parent))
                f.fail("bones[" + std::to_string(i) + "].parent: no earlier bone is named \"" + b.parent + "\"");
            else
                a.bones.push_back(std::move(b));
        }
    }
    if (const Record* movements = f.array("movements", true)) {
        for (size_t i = 0; f.ok() && i < movements->size(); ++i) {
            MovementData m;
            if (!readMovement((*movements)[i], elementPath(f.pathOf("movements"), i), a, m, error)) break;
            if (a.movement(m.name))
                f.fail("movements: two movements are named \"" + m.name + "\"");
            else
                a.movements.push_back(std::move(m));
        }
    }
    return f.finish();
}

// Tries the name as given, then under "armature/" unless it already starts with that. "hero.json"
// may thus be found as "armature/hero.json". Empty when neither is found.
std::string resolve(const std::string& file) {
    auto& fu = FileUtils::shared();
    std::string path = fu.fullPathForFilename(file);
    if (path.empty() && file.rfind("armature/", 0) != 0) path = fu.fullPathForFilename("armature/" + file);
    return path;
}

// "armature/hero.json" gives "hero", the key under which a bad file is noted.
std::string stem(const std::string& file) { return std::filesystem::path(file).stem().string(); }
}  // namespace

// The pointer leads into the vector, so it holds only while no movement is added or removed.
const MovementData* ArmatureData::movement(const std::string& n) const {
    for (const auto& m : movements)
        if (m.name == n) return &m;
    return nullptr;
}

const BoneData* ArmatureData::bone(const std::string& n) const {
    for (const auto& b : bones)
        if (b.name == n) return &b;
    return nullptr;
}

// On failure `out` is empty and `error` says why; what `out` held before is lost either way.
bool parseArmatureFile(const std::string& text, std::vector<ArmatureData>& out, std::string& error) {
    out.clear();
    const std::optional<Record> doc = parseJsonDocument(text, error);
    if (!doc) return false;
    JsonFields f(*doc, "", error);
    int version = 1;
    // The format number is required, and 1 is the only one accepted.
    f.integer("armature", version, 1, 1, true);
    if (const Record* list = f.array("armatures", true)) {
        if (f.ok() && list->empty()) f.fail("armatures: the file holds none");
        for (size_t i = 0; f.ok() && i < list->size(); ++i) {
            ArmatureData a;
            if (!readArmature((*list)[i], elementPath("armatures", i), a, error)) break;
            // Looks only within this file. A name that another file already loaded is replaced
            // later, in addArmatureFileInfo.
            if (std::any_of(out.begin(), out.end(), [&](const ArmatureData& o) { return o.name == a.name; }))
                f.fail("armatures: two armatures are named \"" + a.name + "\"");
            else
                out.push_back(std::move(a));
        }
    }
    f.finish();
    if (!f.ok()) out.clear();
    return f.ok();
}

ArmatureDataManager& ArmatureDataManager::shared() {
    static ArmatureDataManager m;
    return m;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& file) {
    // A file loaded once is not read again until it is removed. A failed one is not recorded in
    // files_, so the next call tries it anew.
    if (files_.count(file)) return true;
    const std::string path = resolve(file);
    std::string text, error;
    std::vector<ArmatureData> armatures;
    if (path.empty() || !FileUtils::shared().getContents(path, text)) {
        // Views ask again at every redraw: one line says the file is missing.
        if (bad_.insert(stem(file)).second) logErrorf("Armature: file \"{}\" is missing", file);
        return false;
    }
    if (!parseArmatureFile(text, armatures, error)) {
        logErrorf("Armature: file \"{}\" is not a valid armature file: {}", file, error);
        bad_.insert(stem(file));
        return false;
    }
    std::vector<std::string>& names = files_[file];
    for (ArmatureData& a : armatures) {
        // Copied before the armature is moved from, which would take its name along.
        const std::string name = a.name;
        names.push_back(name);
        bad_.erase(name);
        // Replacing an entry does not disturb armatures made from the old data, as they hold their
        // own reference.
        armatures_[name] = std::make_shared<const ArmatureData>(std::move(a));
    }
    bad_.erase(stem(file));
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& file) {
    auto it = files_.find(file);
    if (it == files_.end()) return;
    // The names noted at loading tell which armatures came from this file, as one file may hold
    // several.
    for (const std::string& name : it->second) armatures_.erase(name);
    files_.erase(it);
}

ArmatureDataPtr ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : it->second;
}

void ArmatureDataManager::clear() {
    files_.clear();
    armatures_.clear();
    // With the bad names forgotten, a file that is still missing is logged once more.
    bad_.clear();
}

}  // namespace plat
