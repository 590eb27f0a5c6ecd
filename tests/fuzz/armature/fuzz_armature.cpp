// Armature files through the reader and the data manager, as a screen loads
// them, then every movement of every armature played for a few seconds. What
// reads keeps the format's rules (parents before their children, keyframes
// in rising order within the movement, displays that exist, events in frame
// order); the manager holds exactly the file's armatures until it forgets
// the file; the playhead stays within its movement.
#include <set>

#include "EngineFiles.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Texture.h"

namespace {

// Runs only on a successful parse, so an empty list is itself a failure; the first broken rule
// aborts the run.
void keepsTheFormat(const std::vector<plat::ArmatureData>& armatures) {
    FUZZ_CHECK(!armatures.empty());
    std::set<std::string> names;
    for (const plat::ArmatureData& a : armatures) {
        // The insert fails on a repeated name, which the manager's lookup by name could not tell
        // apart.
        FUZZ_CHECK(!a.name.empty() && names.insert(a.name).second);
        FUZZ_CHECK(a.fps >= 1 && a.fps <= 240);
        std::set<std::string> bones;
        for (const plat::BoneData& b : a.bones) {
            // The set holds only the bones listed so far, so a parent that comes later, or a bone
            // naming itself, fails here; this also rules out cycles.
            FUZZ_CHECK(!b.name.empty() && (b.parent.empty() || bones.count(b.parent)));
            FUZZ_CHECK(bones.insert(b.name).second);
            // With two displays the range is -1 to 1, and a bone without displays can only have
            // -1. The cast to int matters: compared as unsigned, -1 would become a huge number and
            // fail.
            FUZZ_CHECK(b.setup.display >= -1 && b.setup.display < int(b.displays.size()));
        }
        for (const plat::MovementData& m : a.movements) {
            FUZZ_CHECK(m.duration >= 1);
            for (const auto& [bone, frames] : m.tracks) {
                const plat::BoneData* data = a.bone(bone);
                FUZZ_CHECK(data != nullptr && !frames.empty());
                for (size_t i = 0; i < frames.size(); ++i) {
                    // Both ends count: a movement of duration 10 may hold frames 0 to 10.
                    FUZZ_CHECK(frames[i].frame >= 0 && frames[i].frame <= m.duration);
                    FUZZ_CHECK(i == 0 || frames[i].frame > frames[i - 1].frame);
                    if (frames[i].display)
                        FUZZ_CHECK(*frames[i].display >= -1 && *frames[i].display < int(data->displays.size()));
                }
            }
            for (size_t i = 0; i < m.events.size(); ++i) {
                FUZZ_CHECK(m.events[i].frame >= 0 && m.events[i].frame <= m.duration);
                // Unlike keyframes, several events may share a frame.
                FUZZ_CHECK(i == 0 || m.events[i].frame >= m.events[i - 1].frame);
                FUZZ_CHECK(m.events[i].bone.empty() || a.bone(m.events[i].bone));
            }
        }
    }
}

void play(const plat::ArmatureData& data) {
    plat::Armature::Ptr armature = plat::Armature::create(data.name);
    FUZZ_CHECK(armature->getArmatureData() != nullptr && armature->getBones().size() == data.bones.size());
    plat::ArmatureAnimation& animation = armature->getAnimation();
    int told = 0;
    animation.setFrameEventCallFunc([&](plat::Bone*, const std::string&, int origin, int current) {
        FUZZ_CHECK(origin <= current + 1);
        ++told;
    });
    animation.setMovementEventCallFunc([&](plat::Armature&, plat::MovementEventType, const std::string&) { ++told; });
    for (size_t i = 0; i < data.movements.size(); ++i) {
        const plat::MovementData& m = data.movements[i];
        // The last argument runs through -1, 0, 1 as i goes 0, 1, 2, then repeats.
        animation.playWithIndex(int(i), -1, int(i % 3) - 1);
        FUZZ_CHECK(animation.getCurrentMovementID() == m.name);
        // The steps mix ordinary ticks with long stalls: at 30 frames a second the last one alone
        // spans 60 frames, enough to pass the end of a short movement in one update.
        for (double dt : {1.0 / 30, 1.0 / 30, 0.25, 1.0 / 60, 2.0}) {
            animation.update(dt);
            // The small margin allows for rounding in the fractional playhead.
            FUZZ_CHECK(animation.getCurrentFrame() >= 0 && animation.getCurrentFrame() <= m.duration + 1e-6);
        }
        // Whole-number division: a duration of 1 jumps to frame 0, 7 to frame 3.
        animation.gotoAndPlay(m.duration / 2);
        animation.update(1.0 / 30);
    }
    animation.stop();
    if (!data.bones.empty()) {
        plat::Bone* bone = armature->getBone(data.bones.back().name);
        FUZZ_CHECK(bone != nullptr);
        // Indexes outside the bone's displays, such as 300, must be survived too.
        for (int index : {-1, 0, 1, 300}) bone->changeDisplayWithIndex(index, index == 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::startEngineFileTarget(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::bytesOf(data, size));
    std::vector<plat::ArmatureData> parsed;
    std::string error;
    const bool ok = plat::parseArmatureFile(text, parsed, error);
    // An error text must come with each failure and never with a success.
    FUZZ_CHECK(ok == error.empty());
    if (ok)
        keepsTheFormat(parsed);
    else
        FUZZ_CHECK(parsed.empty());

    // The manager takes a file name, not text, so the same bytes go to disk and its verdict must
    // match the parser's.
    fuzz::writeBytes(fuzz::scratch() / "fuzz.json", text);
    auto& manager = plat::ArmatureDataManager::shared();
    FUZZ_CHECK(manager.addArmatureFileInfo("fuzz.json") == ok);
    FUZZ_CHECK(manager.isFileLoaded("fuzz.json") == ok);
    for (const plat::ArmatureData& a : parsed) {
        FUZZ_CHECK(manager.getArmatureData(a.name) != nullptr);
        play(a);
    }
    manager.removeArmatureFileInfo("fuzz.json");
    // Checked before clear(), which could hide an armature that the removal left behind.
    for (const plat::ArmatureData& a : parsed) FUZZ_CHECK(manager.getArmatureData(a.name) == nullptr);
    // The manager and the texture cache are shared by all inputs of the process, so both are
    // emptied to keep one input from affecting the next.
    manager.clear();
    plat::TextureCache::shared().removeAllTextures();
    return 0;
}
