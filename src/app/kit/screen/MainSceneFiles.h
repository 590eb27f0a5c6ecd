#pragma once
// The layouts and the shared sheets that building the main layer asks for,
// recorded as it is built and kept in the writable folder, so that the next
// entry's loading steps read, parse and load them a share a step and the
// frame that builds the layer finds them ready. The record is only a hint:
// a name missing since, or one the layer no longer asks for, costs a step
// a look-up and is dropped at the next record.
#include <string>
#include <vector>

namespace varo::mainSceneFiles {

struct Entry {
    enum class Kind { Layout, Sheet } kind = Kind::Layout;
    std::string name;
    bool operator==(const Entry&) const = default;
};

// Starts noting what is asked for; `end` keeps the record (written when it
// changed) and lets go of the sheets loaded ahead, which the layer's views
// hold by then.
void beginRecording();
void endRecording();
// After `done` of `total` loading steps: reads, parses and loads ahead the
// recorded files up to that share.
void loadAhead(int done, int total);
// The record as kept, read on first use from the writable folder, else
// from the one the package ships (built from the demo account's entry).
const std::vector<Entry>& recorded();
// Forgets the record read and lets go of the sheets held ahead (tests).
void reset();
std::string recordPath();
std::string packagedRecordPath();

}  // namespace varo::mainSceneFiles
