/*
 * Reads two text files, a list of picture names and a list of excuses, and asks the engine whether
 * a picture can be had as a frame, a file or a sheet. Both parsers read the whole text and cut it
 * with split; the name list stops at its first bad line, while the excuses collect their errors
 * and read on. Frames are looked up among sheets already loaded, so loadEveryShippedSheet has to
 * run before ships is asked about them.
 */
#include "app/support/ArtNames.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TreePaths.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/SpriteFrameCache.h"

namespace artnames {

namespace fs = std::filesystem;

namespace {
// Gives one piece more than there are separators, empty ones included: "a,,b" gives "a", "" and
// "b", and an empty text gives one empty piece. readList relies on this when it counts cells.
std::vector<std::string> split(std::string_view text, char by) {
    std::vector<std::string> out;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(by, from);
        out.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return out;
        from = at + 1;
    }
}

std::optional<plat::PictureWay> wayOf(std::string_view word) {
    if (word == "frame") return plat::PictureWay::Frame;
    if (word == "file") return plat::PictureWay::File;
    if (word == "sheet") return plat::PictureWay::Sheet;
    return std::nullopt;
}

bool readText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}
}  // namespace

const Name* List::find(std::string_view name) const {
    auto it = names.find(name);
    return it == names.end() ? nullptr : &it->second;
}

List readList(const std::string& path) {
    List list;
    std::string text;
    if (!readText(path, text)) {
        list.error = path + " is missing: the build makes it (target varo_art_names)";
        return list;
    }
    int number = 0;
    for (const std::string& line : split(text, '\n')) {
        // Counted before blank and "#" lines are skipped, so an error names the line's real place
        // in the file.
        ++number;
        if (line.empty() || line.front() == '#') continue;
        const auto cells = split(line, '\t');
        Name n;
        bool ok = cells.size() == 5 && !cells[0].empty() && (cells[1] == "interface" || cells[1] == "object");
        if (ok) {
            n.name = cells[0];
            n.object = cells[1] == "object";
            for (const std::string& word : split(cells[2], ',')) {
                // An empty cell still yields one empty word, which is no way, so a name without
                // ways is malformed. One unknown word spoils the line even if the others are
                // known.
                auto way = wayOf(word);
                ok = ok && way.has_value();
                if (way) n.ways.insert(*way);
            }
            n.size = cells[3];
            n.sites = cells[4];
        }
        if (!ok) {
            // Names read before the bad line stay in the list, so a caller must look at error, not
            // at whether names is empty.
            list.error = path + ":" + std::to_string(number) + ": not a name line: " + line;
            return list;
        }
        // A name listed twice keeps its last line.
        list.names[n.name] = std::move(n);
    }
    return list;
}

std::string listPath() { return std::string(VARO_BINARY_DIR) + "/art/artnames.tsv"; }

const List& buildList() {
    // Parsed at the first call and kept, so a file changed later in the run is not seen.
    static const List list = readList(listPath());
    return list;
}

Excuses readExcuses(const std::string& path) {
    Excuses e;
    std::string text;
    if (!readText(path, text)) return e;  // no excuses
    int number = 0;
    for (std::string line : split(text, '\n')) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        const size_t gap = line.find_first_of(" \t");
        // In "a.png  not drawn" the gap is at 5 and the reason starts at 7. A name alone, or one
        // followed only by blanks, has no such start and becomes an error.
        const size_t why = gap == std::string::npos ? std::string::npos : line.find_first_not_of(" \t", gap);
        if (why == std::string::npos) {
            e.errors.push_back(path + ":" + std::to_string(number) + ": \"" + line + "\" gives no reason");
            continue;
        }
        e.why[line.substr(0, gap)] = line.substr(why);
    }
    return e;
}

std::string excusesPath() { return std::string(VARO_SOURCE_DIR) + "/tools/artnames/still_to_draw.txt"; }

const Excuses& buildExcuses() {
    static const Excuses excuses = readExcuses(excusesPath());
    return excuses;
}

bool interfaceArtInTree() { return fs::exists(fs::path(VARO_SOURCE_DIR) / "tools" / "art" / "uiart.py"); }

size_t loadEveryShippedSheet() {
    size_t loaded = 0;
    std::set<std::string> seen;
    for (const std::string& folder : plat::FileUtils::shared().getSearchPaths()) {
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        // With the error code a folder that cannot be read does not throw; a failed step ends the
        // walk of this folder, and the next one is still searched.
        for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            if (it->path().extension() != ".plist") continue;
            const std::string rel = fs::relative(it->path(), folder, ec).generic_string();
            std::string text;
            // The path relative to its folder is the name the engine is given, so a sheet found in
            // two search folders is tried once, at its first find.
            if (ec || !seen.insert(rel).second || !readText(it->path().string(), text)) continue;
            if (text.find("\"frames\"") == std::string::npos) continue;  // a particle system's file
            if (plat::SpriteFrameCache::shared().addSpriteFramesWithFile(rel)) ++loaded;
        }
    }
    return loaded;
}

bool ships(std::string_view name, plat::PictureWay way) {
    const std::string n(name);
    switch (way) {
        case plat::PictureWay::Frame: {
            auto frame = plat::SpriteFrameCache::shared().getSpriteFrameByName(n);
            // A frame that is found but marked as a placeholder counts as not shipped.
            return frame && !frame->placeholder;
        }
        case plat::PictureWay::File:
            return !plat::FileUtils::shared().fullPathForFilename(n).empty();
        case plat::PictureWay::Sheet: {
            std::string text;
            return plat::FileUtils::shared().getContents(n, text) && text.find("\"frames\"") != std::string::npos;
        }
    }
    return false;
}

const char* wayName(plat::PictureWay way) {
    switch (way) {
        case plat::PictureWay::Frame:
            return "frame";
        case plat::PictureWay::File:
            return "file";
        case plat::PictureWay::Sheet:
            return "sheet";
    }
    return "?";
}

std::optional<MissingLine> missingPicture(std::string_view line) {
    struct Form {
        std::string_view prefix;
        plat::PictureWay way;
    };
    static constexpr Form kForms[] = {{"Sprite: sprite frame \"", plat::PictureWay::Frame},
                                      {"TextureCache: image \"", plat::PictureWay::File},
                                      {"SpriteFrameCache: sheet \"", plat::PictureWay::Sheet}};
    for (const Form& f : kForms) {
        if (line.substr(0, f.prefix.size()) != f.prefix) continue;
        // For a line starting Sprite: sprite frame "a.png" is missing, the prefix takes 22
        // characters and the closing quote is at 27, so the name is the 5 characters between.
        const size_t end = line.find("\" is missing", f.prefix.size());
        if (end == std::string_view::npos) return std::nullopt;
        return MissingLine{f.way, std::string(line.substr(f.prefix.size(), end - f.prefix.size()))};
    }
    return std::nullopt;
}

}  // namespace artnames
