/*
 * Replays the previous recording while loading steps run, and makes a new one while the layer is
 * built. Both halves share one State: loadAhead walks the kept list and holds its sheets, while
 * the two watchers fill a separate noting list. endRecording then drops the holds and swaps the
 * lists if they differ. It must therefore come after the views have acquired their own sheets, or
 * the sheets loaded ahead would be unloaded and loaded again.
 */
#include "app/kit/screen/MainSceneFiles.h"

#include <optional>
#include <set>
#include <sstream>

#include "app/kit/screen/SharedSheets.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/ui/LayoutReader.h"

namespace varo::mainSceneFiles {

namespace {
// A record longer than this is not ours.
constexpr size_t kMostEntries = 400;

struct State {
    std::optional<std::vector<Entry>> kept;  // read once a run
    std::string keptAt;                      // the record's path it was read from
    bool packaged = false;                   // read from the package: no record of our own yet
    std::vector<Entry> noting;
    bool recording = false;
    size_t next = 0;             // the next entry to load ahead
    std::set<std::string> held;  // sheets loaded ahead, held until the layer is built
};
State& state() {
    static State s;
    return s;
}

// Names that stay on the search path: the record lies in a writable folder.
bool saneName(const std::string& name) {
    // Refuses ".." anywhere, even inside a longer name such as "a..b".
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    // Control characters would break the record's one-line, tab-separated form. The unsigned type
    // lets UTF-8 bytes from 0x80 up pass.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

// The writable folder's record; without one, the package's.
std::vector<Entry> readRecord(bool& packaged) {
    std::vector<Entry> out;
    std::string text;
    packaged = !plat::fileExists(recordPath());
    if (!plat::readFile(packaged ? packagedRecordPath() : recordPath(), text)) return out;
    std::istringstream lines(text);
    // Splits at the first tab, so "sheet\tabc" gives the kind "sheet" and the name "abc". Bad
    // lines are skipped and do not count towards the limit.
    for (std::string line; std::getline(lines, line) && out.size() < kMostEntries;) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const std::string kind = line.substr(0, tab), name = line.substr(tab + 1);
        if (!saneName(name) || (kind != "layout" && kind != "sheet")) continue;
        out.push_back({kind == "layout" ? Entry::Kind::Layout : Entry::Kind::Sheet, name});
    }
    return out;
}

void note(Entry::Kind kind, const std::string& name) {
    auto& s = state();
    if (!saneName(name) || s.noting.size() >= kMostEntries) return;
    const Entry entry{kind, name};
    // Keeps the first request's place, so the record follows the order of first use.
    for (const auto& e : s.noting)
        if (e == entry) return;
    s.noting.push_back(entry);
}

void letGoOfHeld() {
    auto& s = state();
    for (const auto& sheet : s.held) sharedSheets::release(sheet);
    s.held.clear();
}
}  // namespace

std::string recordPath() { return plat::writablePath() + "/main-scene-files.txt"; }
std::string packagedRecordPath() { return plat::resourceRoot() + "/main-scene-files.txt"; }

const std::vector<Entry>& recorded() {
    auto& s = state();
    // Another writable folder (each test has its own) has its own record.
    if (!s.kept || s.keptAt != recordPath()) {
        // The holds came from the other record, so they go before it is replaced.
        letGoOfHeld();
        s.kept = readRecord(s.packaged);
        s.keptAt = recordPath();
    }
    return *s.kept;
}

void beginRecording() {
    auto& s = state();
    s.noting.clear();
    s.recording = true;
    plat::ui::LayoutReader::shared().setWatcher([](const std::string& file) { note(Entry::Kind::Layout, file); });
    sharedSheets::setWatcher([](const std::string& sheet) { note(Entry::Kind::Sheet, sheet); });
}

void endRecording() {
    auto& s = state();
    if (!s.recording) return;
    s.recording = false;
    plat::ui::LayoutReader::shared().setWatcher({});
    sharedSheets::setWatcher({});
    // A sheet that a view has acquired too falls from two users to one here and stays loaded.
    letGoOfHeld();
    s.next = 0;
    // A list equal to the package's is still written, so that the writable folder gets its own
    // record. The call also brings keptAt up to date, so the list kept below is not read over
    // again.
    if (recorded() == s.noting && !s.packaged) return;
    s.kept = std::move(s.noting);
    s.packaged = false;
    s.noting.clear();
    std::string text;
    for (const auto& e : *s.kept) text += (e.kind == Entry::Kind::Layout ? "layout\t" : "sheet\t") + e.name + "\n";
    if (!plat::writeFileAtomic(recordPath(), text))
        plat::logWarnf("mainSceneFiles: {} could not be written", recordPath());
}

void loadAhead(int done, int total) {
    auto& s = state();
    const auto& list = recorded();
    if (total <= 0 || done <= 1) s.next = 0;
    // Rounds up, so that the last step reaches the end: 10 entries in 4 steps stop at 3, 5, 8 and
    // 10. Without a total the whole list is loaded at once.
    const size_t upTo = total <= 0 ? list.size() : (list.size() * size_t(std::min(done, total)) + total - 1) / total;
    for (; s.next < upTo && s.next < list.size(); ++s.next) {
        const Entry& e = list[s.next];
        if (e.kind == Entry::Kind::Layout) {
            // The insert below lets each held sheet be acquired once, even when a restart from the
            // first step walks the list again.
            plat::ui::LayoutReader::shared().parseAhead(e.name);
        } else if (s.held.insert(e.name).second) {
            sharedSheets::acquire(e.name);
        }
    }
}

void reset() {
    auto& s = state();
    // Must precede the new State, which forgets the names still to be released.
    letGoOfHeld();
    s = State{};
    plat::ui::LayoutReader::shared().setWatcher({});
    sharedSheets::setWatcher({});
}

}  // namespace varo::mainSceneFiles
