// Writes the seed inputs of every fuzz target (tests/fuzz/<target>/seeds/)
// from the project's own resources: the scenario replies and the server list
// of res/scenarios, the layouts, slices of the data tables and of the
// interface texts, and files the client itself writes (settings, game state,
// screenshots). Each seeds/ folder is emptied first; regressions/ are left.
//
//   fuzz_seeds [folder]      (default: tests/fuzz of the source tree)
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Descriptors.h"
#include "FuzzSupport.h"
#include "app/config/TableLoader.h"
#include "app/models/httpnet/ServerRecord.h"
#include "platform/core/Paths.h"
#include "platform/core/Record.h"
#include "platform/engine/Director.h"
#include "platform/engine/TextMeasurer.h"
#include "platform/engine/Utf8.h"
#include "platform/net/Framing.h"
#include "platform/pb/PbCodec.h"
#include "platform/render/Offscreen.h"
#include "platform/store/GameStateStore.h"
#include "platform/store/Settings.h"
#include "replies/AfterLogin.h"
#include "testserver/Scenario.h"

namespace {

namespace fs = std::filesystem;
using plat::Record;

fs::path gOut;
size_t gWritten = 0;

[[noreturn]] void die(const std::string& why) {
    std::cerr << "fuzz_seeds: " << why << "\n";
    std::exit(1);
}

fs::path seedsOf(const std::string& target) {
    fs::path dir = gOut / target / "seeds";
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void put(const fs::path& dir, const std::string& name, const std::string& bytes) {
    fuzz::writeBytes(dir / name, bytes);
    ++gWritten;
}

// The four bytes that fuzz::Input::choose reads back as `value`.
std::string choice(size_t value) {
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    return out;
}

std::string readText(const fs::path& path) {
    std::string text;
    if (!plat::readFile(path.string(), text)) die("cannot read " + path.string());
    return text;
}

Record readJson(const fs::path& path) {
    std::optional<Record> r = plat::parseRecord(readText(path), 1000);
    if (!r) die(path.string() + " is not JSON");
    return *r;
}

std::string stem(const fs::path& p) { return p.stem().string(); }

// ---- the scenario messages -------------------------------------------------

struct Frame {
    std::string name;   // scenario, then a counter
    std::string bytes;  // the whole frame
    plat::CommandMessage message;
    std::string pbtype;  // when the body is one binary block of that type
};

std::vector<Frame> scenarioFrames() {
    testserver::CommandNames names;
    std::string error;
    if (!names.load(plat::resourceRoot() + "/globalcmd.json", error)) die(error);
    std::vector<Frame> frames;
    for (const char* file : {"demo.json", "demo-start.json"}) {
        const Record scenario = readJson(fs::path(plat::resourceRoot()) / "scenarios" / file);
        std::vector<Record> messages;
        for (const Record& m : scenario.value("onConnect", Record::array())) messages.push_back(m);
        for (const Record& rule : scenario.value("rules", Record::array()))
            for (const Record& m : rule.value("send", Record::array())) messages.push_back(m);
        for (Record m : messages) {
            if (!testserver::normalizeMessage(m, names, error)) die(error);
            Frame f;
            if (!testserver::buildOutgoing(m, Record::object(), plat::pb::DescriptorRegistry::shared(), f.bytes, error))
                die(std::string(file) + ": " + error);
            std::vector<plat::CommandMessage> decoded;
            plat::FrameDecoder decoder;
            if (decoder.feed(f.bytes.data(), f.bytes.size(), decoded) != plat::FrameDecoder::Status::Ok ||
                decoded.size() != 1)
                continue;  // raw bytes that are no single frame
            f.message = decoded.front();
            if (m.contains("pbtype") && !m.contains("raw")) f.pbtype = m["pbtype"].get<std::string>();
            f.name = stem(file) + "-" + std::to_string(frames.size());
            frames.push_back(std::move(f));
        }
    }
    return frames;
}

void frameSeeds(const std::vector<Frame>& frames) {
    const fs::path dir = seedsOf("frames");
    std::string stream;
    for (const Frame& f : frames) {
        put(dir, f.name, f.bytes + choice(0));
        stream += f.bytes;
    }
    put(dir, "stream", stream + choice(0));
    // The same under a small frame limit, and cut inside its last frame.
    put(dir, "stream-small-limit", stream + choice(100) + choice(1));
    put(dir, "stream-cut", stream.substr(0, stream.size() - 3) + choice(0));
}

void protobufSeeds(const std::vector<Frame>& frames, const std::vector<std::string>& types) {
    const fs::path dir = seedsOf("protobuf");
    for (const Frame& f : frames) {
        if (f.pbtype.empty()) continue;
        auto at = std::find(types.begin(), types.end(), f.pbtype);
        if (at == types.end()) die("no message type " + f.pbtype);
        plat::CommandMessage m = f.message;
        const std::string body = m.ReadBinary();
        const size_t index = static_cast<size_t>(at - types.begin());
        put(dir, f.name + "-" + f.pbtype, body + choice(f.name.size() % 2) + choice(index));
    }
}

void replySeeds(const std::vector<Frame>& frames) {
    const fs::path dir = seedsOf("replies");
    const std::vector<std::pair<int, int>> keys = fuzz::afterLogin()->callbackKeys();
    fuzz::leaveGame();
    for (const Frame& f : frames) {
        const std::pair<int, int> key{static_cast<int>(f.message.Cmd()), static_cast<int>(f.message.Action())};
        auto at = std::find(keys.begin(), keys.end(), key);
        if (at == keys.end()) continue;
        const std::string& body = f.message.body();
        put(dir, f.name, body + choice(body.size()) + choice(static_cast<size_t>(at - keys.begin())));
    }
}

// ---- the server list ---------------------------------------------------------

void fillPort(Record& v) {
    if (v.is_string() && v.get<std::string>() == "$tcpPort")
        v = 7000;
    else if (v.is_structured())
        for (auto& e : v) fillPort(e);
}

std::string serverListSeeds() {
    const fs::path dir = seedsOf("serverlist");
    const Record scenario = readJson(fs::path(plat::resourceRoot()) / "scenarios" / "demo.json");
    std::string cache;
    for (const Record& route : scenario["http"]["routes"]) {
        for (Record reply : route["replies"]) {
            if (!reply.contains("json") || !reply["json"].is_array()) continue;
            fillPort(reply["json"]);
            put(dir, "reply", reply["json"].dump(1));
            std::vector<varo::ServerRecord> records;
            for (const Record& entry : reply["json"]) {
                std::string why;
                if (auto r = varo::serverRecordFromJson(entry, why)) records.push_back(*r);
            }
            if (!records.empty()) records.front().LoginHistory = varo::ServerRecord::kLastLoginMark;
            cache = varo::encodeServerCache(varo::sortServerList(records));
            put(dir, "cache", cache);
        }
    }
    return cache;
}

// ---- layouts, sheets, fonts, images -----------------------------------------

std::vector<fs::path> layoutFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(plat::resourceRoot()) / "layout"))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

void layoutSeeds() {
    const fs::path dir = seedsOf("layout");
    for (const fs::path& f : layoutFiles()) put(dir, stem(f), readText(f));
}

// Frames ("#name") that a layout's widgets show, with their sizes.
void collectFrames(const Record& node, std::map<std::string, std::pair<float, float>>& out) {
    if (!node.is_object()) return;
    float w = 64, h = 64;
    if (auto s = node.find("size"); s != node.end() && s->is_array() && s->size() == 2) {
        w = plat::numberAs<float>((*s)[0]).value_or(64);
        h = plat::numberAs<float>((*s)[1]).value_or(64);
    }
    for (const auto& [key, value] : node.items())
        if (value.is_string() && value.get<std::string>().starts_with("#"))
            out.emplace(value.get<std::string>().substr(1), std::make_pair(w, h));
    if (auto c = node.find("children"); c != node.end() && c->is_array())
        for (const Record& child : *c) collectFrames(child, out);
}

// One sheet per layout that shows frames: the frames packed in one row.
void spriteSheetSeeds() {
    const fs::path dir = seedsOf("spritesheet");
    for (const fs::path& f : layoutFiles()) {
        std::map<std::string, std::pair<float, float>> frames;
        collectFrames(readJson(f).value("root", Record::object()), frames);
        if (frames.empty()) continue;
        Record sheet = {{"texture", stem(f) + ".png"}, {"frames", Record::object()}};
        float x = 0;
        for (const auto& [name, size] : frames) {
            sheet["frames"][name] = {x, 0, size.first, size.second};
            x += size.first;
        }
        put(dir, stem(f), sheet.dump(1));
    }
}

// A bitmap font of the characters of some interface texts, with the fixed
// measurer's advances at 32 points, and kerning for their repeated pairs.
std::string fontOf(const std::u32string& chars, const std::string& page) {
    plat::FixedTextMeasurer fixed;
    plat::FontSpec spec;
    spec.size = 32;
    std::string out = "info face=\"" + page + "\" size=32 bold=0 italic=0\n";
    out +=
        "common lineHeight=" + std::to_string(int(fixed.lineHeight(spec))) + " base=32 scaleW=512 scaleH=512 pages=1\n";
    out += "page id=0 file=\"" + page + ".png\"\n";
    out += "chars count=" + std::to_string(chars.size()) + "\n";
    int x = 0;
    for (char32_t c : chars) {
        const int advance = int(fixed.lineWidth(spec, std::u32string(1, c)));
        out += "char id=" + std::to_string(uint32_t(c)) + " x=" + std::to_string(x % 512) +
               " y=" + std::to_string(x / 512 * 40) + " width=" + std::to_string(advance) +
               " height=40 xoffset=0 yoffset=0 xadvance=" + std::to_string(advance) + " page=0\n";
        x += advance;
    }
    for (size_t i = 0; i + 1 < chars.size() && i < 6; ++i)
        out += "kerning first=" + std::to_string(uint32_t(chars[i])) +
               " second=" + std::to_string(uint32_t(chars[i + 1])) + " amount=-1\n";
    return out;
}

std::u32string charactersOf(const std::string& utf8) {
    std::set<char32_t> seen;
    std::u32string out;
    for (char32_t c : plat::utf8ToCodePoints(utf8))
        if (c > ' ' && seen.insert(c).second) out += c;
    return out;
}

void bitmapFontSeeds() {
    const fs::path dir = seedsOf("bmfont");
    put(dir, "digits", fontOf(U"0123456789+-:,.%", "num"));
    for (const char* locale : {"en_us", "zh_cn"}) {
        const Record texts = readJson(fs::path(plat::resourceRoot()) / "i18n" / (std::string(locale) + ".json"));
        std::string sample;
        for (const auto& [key, text] : texts.items()) {
            if (sample.size() > 200) break;
            if (text.is_string()) sample += text.get<std::string>();
        }
        put(dir, locale, fontOf(charactersOf(sample), locale));
    }
}

// The head of screenshots the renderer writes: signature, header chunk and
// the start of the next chunk (the reader looks at the header only).
void pngSeeds() {
    const fs::path dir = seedsOf("png");
    const fs::path tmp = fuzz::freshDir("seeds-png");
    for (plat::Size size : {plat::Size(64, 48), plat::Size(640, 960)}) {
        plat::render::OffscreenTarget target(size);
        if (!target.ok()) die("no offscreen renderer");
        target.drawFrame();
        const fs::path file = tmp / "shot.png";
        if (!target.savePng(file.string())) die("cannot save a screenshot");
        const std::string png = readText(file);
        const std::string name =
            "screenshot-" + std::to_string(int(size.width)) + "x" + std::to_string(int(size.height));
        put(dir, name, png.substr(0, 64));
        put(dir, name + "-header-only", png.substr(0, 24));
    }
    fs::remove_all(tmp);
}

// ---- tables and texts --------------------------------------------------------

// The kinds of cell a slice of a table holds, so that one slice of each kind
// of table is kept.
std::string cellKinds(const Record& rows) {
    std::set<std::string> kinds;
    for (const Record& row : rows)
        for (const auto& [column, cell] : row.items()) {
            if (cell.is_array())
                kinds.insert(!cell.empty() && cell[0].is_array() ? "lists" : "list");
            else if (cell.is_string())
                kinds.insert(cell.get<std::string>().find('=') != std::string::npos ? "goal" : "text");
            else if (cell.is_number_float())
                kinds.insert("real");
            else
                kinds.insert(cell.type_name());
        }
    std::string out;
    for (const auto& k : kinds) out += k + " ";
    return out;
}

void tableSeeds() {
    const fs::path dir = seedsOf("tables");
    std::set<std::string> seenKinds;
    for (const std::string& module : varo::config::listTableModules()) {
        const Record data = readJson(varo::config::tableFile(module));
        Record slice;
        if (data.is_array()) {
            slice = Record::array();
            for (size_t i = 0; i < data.size() && i < 3; ++i) slice.push_back(data[i]);
        } else {
            slice = Record::object();
            for (auto it = data.begin(); it != data.end() && slice.size() < 3; ++it) slice[it.key()] = it.value();
        }
        const std::string text = slice.dump(1);
        const std::string kinds =
            (data.is_array() ? "rows " : "record ") + cellKinds(data.is_array() ? slice : Record::array());
        if (text.size() > 1500 || !seenKinds.insert(kinds).second) continue;
        put(dir, module, text);
    }
}

void textSeeds() {
    const fs::path dir = seedsOf("texts");
    for (const std::string locale : {"en_us", "zh_cn", "arab", "russia"}) {
        const Record texts = readJson(fs::path(plat::resourceRoot()) / "i18n" / (locale + ".json"));
        Record slice = Record::object(), values = Record::object();
        for (const auto& [key, text] : texts.items()) {
            if (!text.is_string()) continue;
            const std::string& t = text.get_ref<const std::string&>();
            const size_t at = t.find("%{");
            if (at == std::string::npos && slice.size() % 4 != 0) continue;
            slice[key] = t;
            if (at != std::string::npos) {
                const size_t end = t.find('}', at);
                if (end != std::string::npos) {
                    const std::string name = t.substr(at + 2, end - at - 2);
                    values[name] = values.size() % 2 ? Record(12.5) : Record("Kingdom 2");
                }
            }
            if (slice.size() >= 24) break;
        }
        put(dir, locale, slice.dump(1) + std::string(1, '\0') + values.dump());
    }
}

// ---- files the client writes -------------------------------------------------

void storeSeeds(const std::string& serverCache) {
    const fs::path tmp = fuzz::freshDir("seeds-store");
    plat::setWritablePath(tmp.string());

    const fs::path settingsDir = seedsOf("settings");
    auto& settings = plat::Settings::shared();
    settings.load((tmp / "settings.json").string());
    settings.flush();
    put(settingsDir, "empty", readText(tmp / "settings.json"));
    settings.setString("ServerInfo", serverCache);
    settings.setString("global_open_id", "demo-account");
    settings.setInteger("DefaultLanguage", 1);
    settings.setFloat("HttpCmdTimeoutSeconds", 10);
    settings.setBool("music_setting", true);
    settings.flush();
    put(settingsDir, "client", readText(tmp / "settings.json"));

    const fs::path stateDir = seedsOf("gamestate");
    Record values = {{"guide", {{"step", 3}, {"done", {1001, 1002}}}},
                     {"lastServer", 2},
                     {"name", "Kingdom 2"},
                     {"volume", 0.5},
                     {"muted", false}};
    plat::GameStateStore store;
    store.init([&](const plat::GameStateStore::StoreEvent&) { return values; }, "state.varo", "fuzz-phrase");
    store.save();
    put(stateDir, "state-file", readText(store.filePath()));
    put(stateDir, "state-data", values.dump());
    fs::remove_all(tmp);
}

}  // namespace

int main(int argc, char** argv) {
    gOut = argc > 1 ? fs::path(argv[1]) : fs::path(VARO_SOURCE_DIR) / "tests" / "fuzz";
    plat::setConsoleLogging(false);
    const std::vector<std::string> types = fuzz::registerEveryDescriptorSet();
    if (types.empty()) die("the build's descriptor sets cannot be read");
    const std::vector<Frame> frames = scenarioFrames();
    frameSeeds(frames);
    protobufSeeds(frames, types);
    replySeeds(frames);
    const std::string cache = serverListSeeds();
    layoutSeeds();
    spriteSheetSeeds();
    bitmapFontSeeds();
    pngSeeds();
    tableSeeds();
    textSeeds();
    storeSeeds(cache);
    std::cout << "fuzz_seeds: " << gWritten << " seeds written under " << gOut.string() << "\n";
    return 0;
}
