// Writes the seed inputs of every fuzz target (tests/fuzz/<target>/seeds/)
// from the project's own resources: the scenario replies (all, and each
// feature's), the demo's translation reply and the server list of
// res/scenarios, the layouts, slices of the data tables and of the
// interface texts, the armatures, particle definitions and tile map, the
// updater's signed lists and packages as the release tool writes them,
// small zips and downloads' answers, and files the client itself writes
// (settings, game state, screenshots). Each seeds/ folder is emptied first;
// regressions/ are left.
//
//   fuzz_seeds [folder] [--only TARGET]   (default: tests/fuzz of the source
//                                          tree; every target)
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <zlib.h>

#include "Descriptors.h"
#include "FeatureReplies.h"
#include "FeatureTable.h"
#include "FuzzSupport.h"
#include "TreePaths.h"
#include "app/config/TableLoader.h"
#include "app/constant/whole/Chat.h"
#include "app/launcher/FileList.h"
#include "app/models/chat/ChatContent.h"
#include "app/models/httpnet/ServerRecord.h"
#include "filelist/ListKey.h"
#include "pkgtool/ReleaseBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Record.h"
#include "platform/crypto/Digest.h"
#include "platform/engine/Director.h"
#include "platform/engine/TMXTiledMap.h"
#include "platform/engine/TextMeasurer.h"
#include "platform/engine/Utf8.h"
#include "platform/fs/ZipWriter.h"
#include "platform/net/Framing.h"
#include "platform/pb/PbCodec.h"
#include "platform/render/Offscreen.h"
#include "platform/store/GameStateStore.h"
#include "platform/store/Settings.h"
#include "replies/AfterLogin.h"
#include "testserver/Scenario.h"
#include "testserver/TestServer.h"

namespace {

namespace fs = std::filesystem;
using plat::Record;

// Root folder that holds one folder per target. main sets it before any writer runs; seedsOf
// builds its paths from it.
fs::path gOut;
// Counts calls of put for the closing message, so a name written twice in one folder counts twice.
size_t gWritten = 0;

// Ends the run with exit code 1, while main returns 2 for wrong arguments. std::exit does not
// unwind the callers, so a writer that has made a temporary folder leaves it behind, as its
// remove_all call is not reached.
[[noreturn]] void die(const std::string& why) {
    std::cerr << "fuzz_seeds: " << why << "\n";
    std::exit(1);
}

// Empties and recreates the seeds folder of a target and returns it. Call it once per target in a
// run, before the first put: a second call would delete what was just written. The remove_all
// covers seeds/ alone, so its sibling folders stay.
fs::path seedsOf(const std::string& target) {
    fs::path dir = gOut / target / "seeds";
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// All seeds go through here, so the count in the last message matches the writes. The bytes are
// taken with their length, which lets seeds carry NUL separators and binary bodies.
void put(const fs::path& dir, const std::string& name, const std::string& bytes) {
    fuzz::writeBytes(dir / name, bytes);
    ++gWritten;
}

// The four bytes that fuzz::Input::choose reads back as `value`.
std::string choice(size_t value) {
    // Low byte first: 258 becomes 02 01 00 00. Bits above the 32nd are dropped. Seeds append these
    // blocks at their end and the target takes them from the end, so the last block appended is
    // the first choice read.
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    return out;
}

// Returns the whole file, or stops the run. Missing resources thus end the tool instead of giving
// an empty seed.
std::string readText(const fs::path& path) {
    std::string text;
    if (!plat::readFile(path.string(), text)) die("cannot read " + path.string());
    return text;
}

// Stops the run on text that does not parse, so callers can use the result without a check. They
// still have to test the shape, since an array or a plain value passes too.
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

// Turns the scripted messages of two scenario files into wire frames, the shared input of the
// frame, protobuf, reply and feature writers. Messages sent on connect come before those sent by
// rules, in file order, which keeps the frames' numbers the same as long as the scenarios do not
// change.
std::vector<Frame> scenarioFrames() {
    testserver::CommandNames names;
    std::string error;
    if (!names.load(plat::resourceRoot() + "/globalcmd.json", error)) die(error);
    std::vector<Frame> frames;
    for (const char* file : {"demo.json", "demo-start.json"}) {
        const Record scenario = testserver::readScenario(plat::resourceRoot() + "/scenarios/" + file);
        std::vector<Record> messages;
        for (const Record& m : scenario.value("onConnect", Record::array())) messages.push_back(m);
        for (const Record& rule : scenario.value("rules", Record::array()))
            for (const Record& m : rule.value("send", Record::array())) messages.push_back(m);
        // Taken by value, because normalizeMessage works on the message itself and the collected
        // list should stay as read.
        for (Record m : messages) {
            // The empty object passed to buildOutgoing stands for the request. A message whose
            // text holds "$request." cannot be filled from it, so its failure is skipped; any
            // other failure stops the run.
            if (!testserver::normalizeMessage(m, names, error)) die(error);
            Frame f;
            if (!testserver::buildOutgoing(m, Record::object(), plat::pb::DescriptorRegistry::shared(), f.bytes,
                                           error)) {
                // An answer that echoes its request is made with one only.
                if (m.dump().find("\"$request.") != std::string::npos) continue;
                die(std::string(file) + ": " + error);
            }
            // Decoding the built bytes again gives the CommandMessage that later writers take
            // command, action and body from. It also filters: bytes that decode to zero or to
            // several messages are left out.
            std::vector<plat::CommandMessage> decoded;
            plat::FrameDecoder decoder;
            if (decoder.feed(f.bytes.data(), f.bytes.size(), decoded) != plat::FrameDecoder::Status::Ok ||
                decoded.size() != 1)
                continue;  // raw bytes that are no single frame
            f.message = decoded.front();
            // A message given as raw bytes gets no type even if it names one, since its body need
            // not be an encoding of that type. protobufSeeds skips frames with an empty type.
            if (m.contains("pbtype") && !m.contains("raw")) f.pbtype = m["pbtype"].get<std::string>();
            // The counter is the number of frames kept so far, over both files. Skipped messages
            // use up no number, and the second file carries on where the first ended: after 40
            // frames its first is "demo-start-40".
            f.name = stem(file) + "-" + std::to_string(frames.size());
            frames.push_back(std::move(f));
        }
    }
    return frames;
}

// Writes each frame alone and then all of them joined. The last block is the first choice read: 0
// means no second choice follows, while 1 is followed by the block before it, the limit.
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
    // Dropping three bytes leaves the last frame incomplete, so the decoder meets the end of input
    // while it still waits for data.
    put(dir, "stream-cut", stream.substr(0, stream.size() - 3) + choice(0));
}

// Writes the body of each typed frame followed by two choices. Read from the end, the first is the
// type's index in `types` and the second a flag. The index is a position, so a change in the order
// of `types` makes older seeds name another type.
void protobufSeeds(const std::vector<Frame>& frames, const std::vector<std::string>& types) {
    const fs::path dir = seedsOf("protobuf");
    for (const Frame& f : frames) {
        if (f.pbtype.empty()) continue;
        // A type missing from the list stops the run, because the seed could not name it by index.
        auto at = std::find(types.begin(), types.end(), f.pbtype);
        if (at == types.end()) die("no message type " + f.pbtype);
        // ReadBinary runs on a copy, so reading leaves the shared frame as the later writers need
        // it.
        plat::CommandMessage m = f.message;
        const std::string body = m.ReadBinary();
        const size_t index = static_cast<size_t>(at - types.begin());
        // The flag follows the length of the frame's name, which gives both values without a
        // second set of seeds: "demo-5" has 6 characters and gets 0, "demo-12" has 7 and gets 1.
        put(dir, f.name + "-" + f.pbtype, body + choice(f.name.size() % 2) + choice(index));
    }
}

// The frames whose command has a handler among `keys`, as the reply feed
// reads them (fuzz::feedReplies), each followed by `tail`.
void replySeedsTo(const fs::path& dir, const std::vector<Frame>& frames, const std::vector<std::pair<int, int>>& keys,
                  const std::string& tail = {}) {
    for (const Frame& f : frames) {
        // Command and action together name a handler. Frames without one among the keys are passed
        // over, so a target's folder holds just the replies it can deliver.
        const std::pair<int, int> key{static_cast<int>(f.message.Cmd()), static_cast<int>(f.message.Action())};
        auto at = std::find(keys.begin(), keys.end(), key);
        if (at == keys.end()) continue;
        const std::string& body = f.message.body();
        // Read from the end: the tail, if there is one, then the handler's position in `keys`,
        // then the body's length. For a 20-byte body and the third key the blocks after the body
        // are 20 and 2. The positions depend on the order of `keys`, which has to be the order the
        // target itself gets.
        put(dir, f.name, body + choice(body.size()) + choice(static_cast<size_t>(at - keys.begin())) + tail);
    }
}

void replySeeds(const std::vector<Frame>& frames) {
    // The keys are copied out while the logged-in game exists; the game is then left before any
    // seed is written.
    const std::vector<std::pair<int, int>> keys = fuzz::afterLogin()->callbackKeys();
    fuzz::leaveGame();
    replySeedsTo(seedsOf("replies"), frames, keys);
}

// Each feature target's replies from the demo account; the chat target's
// (whose first choice is the path) also the system lines the demo's frames
// hold, as its single-line path reads them, and the translation target the
// demo's translation reply. Only the targets `wanted` names: a new
// feature's first seeds leave the others' as they are.
void featureSeeds(const std::vector<Frame>& frames, const std::function<bool(std::string_view)>& wanted) {
    // One game at a time: featureGame sets up the feature's game and fills `keys`, and leaveGame
    // ends it before the next round starts.
    for (const fuzz::Feature& f : fuzz::features()) {
        if (!wanted(f.name)) continue;
        std::vector<std::pair<int, int>> keys;
        auto conn = fuzz::featureGame(f, keys);
        const fs::path dir = seedsOf(std::string(f.name));
        const bool chat = f.name == "chat";
        // The chat target reads a path choice before anything else, so its replies carry one more
        // block, 0, behind the handler's index.
        replySeedsTo(dir, frames, keys, chat ? choice(0) : std::string());
        if (chat) {
            // Dispatching all the demo's frames fills the chat manager's world chat, from which
            // the system lines are then taken. This has to happen before leaveGame. Each message
            // is copied because the frames are used again for the next features.
            for (const Frame& frame : frames) {
                plat::CommandMessage m = frame.message;
                conn->dispatch(m);
            }
            // Lines with messageId 0 are not system lines and get no seed. For a system message
            // with id 5 the blocks after the text are 0, 0, 5, 0, 1, read backwards as:
            // single-line path, kind 0, category 5, no king, own player. Any other chat type takes
            // kind 3.
            size_t n = 0;
            for (const auto& line : varo::mgr<varo::ChatMgr>().GetWorldChat())
                if (line->messageId != 0)
                    // From the end: the path, the kind, the category, no
                    // king, the own player.
                    put(dir, "system-line-" + std::to_string(n++),
                        line->original + choice(0) + choice(0) + choice(size_t(line->messageId)) +
                            choice(line->chatType == varo::WholeDefine::ChatType::SYSTEM_MESSAGE_CHAT ? 0 : 3) +
                            choice(1));
        }
        fuzz::leaveGame();
    }
    // The translation target has no entry of its own in the loop's keys: its seeds are the JSON
    // replies of the demo chat's web routes. Replies without "json" are skipped and take no
    // number.
    if (!wanted("translation")) return;
    const Record scenario = readJson(fs::path(plat::resourceRoot()) / "scenarios" / "demo" / "chat.json");
    const fs::path dir = seedsOf("translation");
    size_t n = 0;
    for (const Record& route : scenario.value("http", Record::object()).value("routes", Record::array()))
        for (const Record& reply : route.value("replies", Record::array()))
            if (reply.contains("json")) put(dir, "reply-" + std::to_string(n++), reply["json"].dump(1));
}

// The voice target: the demo chat's voice lines (the choice byte 0 first)
// and the upload store's answer to one of them (choice 1).
void voiceSeeds() {
    // Here the choice is a single byte in front of the text, unlike the four-byte blocks that most
    // targets read from the end.
    const Record scenario = readJson(fs::path(plat::resourceRoot()) / "scenarios" / "demo" / "chat.json");
    const fs::path dir = seedsOf("voice");
    // One counter serves both kinds of seed, so the names alternate: line-0, answer-1, line-2,
    // answer-3.
    size_t n = 0;
    for (const Record& rule : scenario.value("rules", Record::array()))
        for (const Record& send : rule.value("send", Record::array())) {
            const Record record = send.value("record", Record::object());
            // A send entry may hold a record that is no object; looking up a key in it would
            // throw.
            if (!record.is_object()) continue;
            for (const Record& line : record.value("chatDataList", Record::array()))
                if (line.value("messageId", 0) == varo::chatcontent::kVoiceMessageId) {
                    // The content starts with the voice file's name, followed by "_time_" and
                    // more. The built answer points to that name: "abc_time_7" gives a url ending
                    // in "abc". Without the marker find returns npos and substr keeps the whole
                    // content.
                    const std::string content = line.value("content", "");
                    // The string constructor with a count is needed for the leading zero byte: a
                    // "\0" literal would be read as an empty C string.
                    put(dir, "line-" + std::to_string(n++), std::string(1, '\0') + content);
                    const std::string file = content.substr(0, content.find("_time_"));
                    put(dir, "answer-" + std::to_string(n++),
                        std::string(1, '\1') + Record{{"ret", 0}, {"url", "/gamephp/cache/audio/" + file}}.dump());
                }
        }
}

// ---- the server list ---------------------------------------------------------

// The web service target: the demo's invite replies to each invite
// handler, its bind replies to each bind handler (the choice from the end:
// 0-2 invite, 3-4 bind) and the redeem service's answers (5).
void webServiceSeeds() {
    const fs::path dir = seedsOf("webservice");
    const fs::path demo = fs::path(plat::resourceRoot()) / "scenarios" / "demo";
    size_t n = 0;
    for (const char* file : {"share.json", "login.json"}) {
        const Record scenario = readJson(demo / file);
        // The value defaults let a scenario without "http" or "routes" pass as an empty list.
        for (const Record& route : scenario.value("http", Record::object()).value("routes", Record::array())) {
            const std::string path = route.value("path", "");
            const bool invite = path == "/gamephp/getcode.php", bind = path == "/gamephp/getbind.php";
            if (!invite && !bind) continue;
            for (const Record& reply : route.value("replies", Record::array())) {
                if (!reply.contains("json")) continue;
                // One reply becomes several seeds, one for each handler of its kind: an invite
                // reply is written with choices 0, 1 and 2, a bind reply with 3 and 4. The same
                // bytes thus reach handlers that read them differently.
                for (size_t handler = invite ? 0 : 3; handler < (invite ? 3u : 5u); ++handler)
                    put(dir, "reply-" + std::to_string(n++), reply["json"].dump() + choice(handler));
            }
        }
    }
    // The redeem answers are short plain texts, one of them with two digits and a line end. Their
    // numbers carry on from the replies' counter.
    for (const char* code : {"0", "1", "3", "12\n"}) put(dir, "redeem-" + std::to_string(n++), code + choice(5));
}

// The version target: replies as the update server writes them.
void versionReplySeeds() {
    const fs::path dir = seedsOf("versionreply");
    // The three replies differ in shape: a numeric flag, a flag given as text with leading zeros
    // next to a four-part version, and a zero flag.
    const Record replies[] = {{{"config_value", 1}, {"version", "1.0.3"}},
                              {{"config_value", "000"}, {"version", "2.0.0.1"}},
                              {{"config_value", 0}, {"version", "1.0.0"}}};
    size_t n = 0;
    for (const Record& reply : replies) put(dir, "reply-" + std::to_string(n++), reply.dump());
}

// Replaces the port placeholder at any depth, in objects and arrays alike, by editing the value in
// place. The string has to equal "$tcpPort" exactly; text that merely contains it stays. The fixed
// 7000 takes the place of a port that is known only when a server runs, and keeps the seed the
// same on each run.
void fillPort(Record& v) {
    if (v.is_string() && v.get<std::string>() == "$tcpPort")
        v = 7000;
    else if (v.is_structured())
        for (auto& e : v) fillPort(e);
}

// Writes the reply as the web service gives it and the cache as the client stores it. The cache is
// also returned, since storeSeeds puts it into the settings file; it is empty if no route has a
// reply with a JSON array.
std::string serverListSeeds() {
    const fs::path dir = seedsOf("serverlist");
    const Record scenario = readJson(fs::path(plat::resourceRoot()) / "scenarios" / "demo.json");
    std::string cache;
    for (const Record& route : scenario["http"]["routes"]) {
        // A copy, because fillPort changes it.
        for (Record reply : route["replies"]) {
            if (!reply.contains("json") || !reply["json"].is_array()) continue;
            fillPort(reply["json"]);
            put(dir, "reply", reply["json"].dump(1));
            std::vector<varo::ServerRecord> records;
            for (const Record& entry : reply["json"]) {
                std::string why;
                // Entries the client's own reader refuses are left out of the cache but stay in
                // the reply seed. The reason it gives is not needed here.
                if (auto r = varo::serverRecordFromJson(entry, why)) records.push_back(*r);
            }
            // Marks one server as the last one logged in to, before sorting, so that both the sort
            // and the encoded cache meet a record with a login history. front() on an empty vector
            // is undefined, hence the test.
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
    // Gives the same order on each machine and run.
    std::sort(files.begin(), files.end());
    return files;
}

void layoutSeeds() {
    const fs::path dir = seedsOf("layout");
    for (const fs::path& f : layoutFiles()) put(dir, stem(f), readText(f));
}

// Frames ("#name") that a layout's widgets show, with their sizes.
void collectFrames(const Record& node, std::map<std::string, std::pair<float, float>>& out) {
    // Walks the widget tree from a node down through "children" and notes each string value that
    // starts with "#", under whatever key it stands, with the widget's size. Nodes that are no
    // objects end the walk quietly.
    if (!node.is_object()) return;
    // A widget without a two-element size gets 64 by 64, and so does a single side that is no
    // number.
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
        // The map orders the frames by name, so the sheet does not depend on where the widgets
        // stand in the layout.
        std::map<std::string, std::pair<float, float>> frames;
        collectFrames(readJson(f).value("root", Record::object()), frames);
        if (frames.empty()) continue;
        Record sheet = {{"texture", stem(f) + ".png"}, {"frames", Record::object()}};
        float x = 0;
        for (const auto& [name, size] : frames) {
            // The row is packed without gaps: frames 120 and 64 wide get x 0 and 120, and a third
            // would start at 184. y stays 0, and the four numbers are x, y, width and height.
            sheet["frames"][name] = {x, 0, size.first, size.second};
            x += size.first;
        }
        put(dir, stem(f), sheet.dump(1));
    }
}

// A bitmap font of the characters of some interface texts, with the fixed
// measurer's advances at 32 points, and kerning for their repeated pairs.
std::string fontOf(const std::u32string& chars, const std::string& page) {
    // The fixed measurer needs no installed font, so the advances, and with them the seed, do not
    // differ between machines.
    plat::FixedTextMeasurer fixed;
    plat::FontSpec font;
    font.size = 32;
    std::string out = "info face=\"" + page + "\" size=32 bold=0 italic=0\n";
    out +=
        "common lineHeight=" + std::to_string(int(fixed.lineHeight(font))) + " base=32 scaleW=512 scaleH=512 pages=1\n";
    out += "page id=0 file=\"" + page + ".png\"\n";
    out += "chars count=" + std::to_string(chars.size()) + "\n";
    int x = 0;
    for (char32_t c : chars) {
        const int advance = int(fixed.lineWidth(font, std::u32string(1, c)));
        // The running x is folded into a page 512 wide with rows 40 high. At x = 530 the glyph
        // lies at x 18, y 40, because 530 / 512 is 1 in whole numbers.
        out += "char id=" + std::to_string(uint32_t(c)) + " x=" + std::to_string(x % 512) +
               " y=" + std::to_string(x / 512 * 40) + " width=" + std::to_string(advance) +
               " height=40 xoffset=0 yoffset=0 xadvance=" + std::to_string(advance) + " page=0\n";
        x += advance;
    }
    // Kerning joins neighbours in the list, at most the first six pairs, each with -1. Writing i +
    // 1 < size rather than i < size - 1 keeps an empty list from wrapping around.
    for (size_t i = 0; i + 1 < chars.size() && i < 6; ++i)
        out += "kerning first=" + std::to_string(uint32_t(chars[i])) +
               " second=" + std::to_string(uint32_t(chars[i + 1])) + " amount=-1\n";
    return out;
}

std::u32string charactersOf(const std::string& utf8) {
    // Keeps each character once, in order of first appearance, and drops spaces and control
    // characters: "a ba" gives "ab". A font with a repeated character would describe the same
    // glyph twice.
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
            // The length is tested before a text is added, so the sample may pass 200 bytes by the
            // last text. Texts are added whole, which keeps a multi-byte character from being cut
            // in half.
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
    // Scratch folder for the renderer's files; both sizes use the same file name in turn, and it
    // is removed at the end.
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
        // The PNG signature takes 8 bytes and the header chunk 25, so 64 bytes reach 31 bytes into
        // what follows the header.
        put(dir, name, png.substr(0, 64));
        // 24 bytes are the signature (8), the header chunk's length and type (8), and width and
        // height (8): the cut falls right behind the height, before the rest of the chunk.
        put(dir, name + "-header-only", png.substr(0, 24));
    }
    fs::remove_all(tmp);
}

// ---- tables and texts --------------------------------------------------------

// The kinds of cell a slice of a table holds, so that one slice of each kind
// of table is kept.
std::string cellKinds(const Record& rows) {
    // The set sorts the kinds and drops repeats, so tables with the same mix of cells give the
    // same string whatever their column order. A row with a text and a flat list gives "list text
    // ".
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
    // Kinds already covered by a written slice. The first fitting table in listTableModules' order
    // represents its kind.
    std::set<std::string> seenKinds;
    for (const std::string& module : varo::config::listTableModules()) {
        const Record data = readJson(varo::config::tableFile(module));
        Record slice;
        if (data.is_array()) {
            // Three rows or three keys are enough to show a table's form and keep the seed small.
            slice = Record::array();
            for (size_t i = 0; i < data.size() && i < 3; ++i) slice.push_back(data[i]);
        } else {
            slice = Record::object();
            for (auto it = data.begin(); it != data.end() && slice.size() < 3; ++it) slice[it.key()] = it.value();
        }
        const std::string text = slice.dump(1);
        // Tables that are no arrays all get the same string "record ", as their cells are not
        // looked at, so one of them is kept.
        const std::string kinds =
            (data.is_array() ? "rows " : "record ") + cellKinds(data.is_array() ? slice : Record::array());
        // The order of the two tests matters. An oversized slice is refused before its kind is
        // noted, so a later, smaller table of the same kind can still be written.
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
            // Texts with a "%{" placeholder are always taken, plain ones just when the slice holds
            // a multiple of four. The first plain text enters at size 0; the next has to wait
            // until placeholder texts have brought the slice to 4.
            if (at == std::string::npos && slice.size() % 4 != 0) continue;
            slice[key] = t;
            if (at != std::string::npos) {
                const size_t end = t.find('}', at);
                if (end != std::string::npos) {
                    // In "Hi %{name}!" the marker is at 3 and the brace at 9, so the name starts
                    // at 5 and is 9 - 3 - 2 = 4 long. Just the first placeholder of a text is
                    // looked at.
                    const std::string name = t.substr(at + 2, end - at - 2);
                    // Alternates between text and number, so both kinds of value are filled in:
                    // with no values yet the name gets "Kingdom 2", the next new one gets 12.5.
                    values[name] = values.size() % 2 ? Record(12.5) : Record("Kingdom 2");
                }
            }
            if (slice.size() >= 24) break;
        }
        // A NUL separates the texts from the values. JSON output never holds a raw NUL, so the
        // first one marks the border.
        put(dir, locale, slice.dump(1) + std::string(1, '\0') + values.dump());
    }
}

// ---- armatures, particles, tile maps ----------------------------------------

std::vector<fs::path> resourceFiles(const std::string& folder, const std::string& extension) {
    // Looks at the folder itself, not its subfolders, unlike layoutFiles. Sorted for the same
    // reason: callers pick files by position.
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(plat::resourceRoot()) / folder))
        if (e.is_regular_file() && e.path().extension() == extension) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

void armatureSeeds() {
    const fs::path dir = seedsOf("armature");
    for (const fs::path& f : resourceFiles("armature", ".json")) put(dir, stem(f), readText(f));
}

void particleSeeds() {
    const fs::path dir = seedsOf("particle");
    for (const fs::path& f : resourceFiles("particle", ".plist")) put(dir, stem(f), readText(f));
}

// Packs three bytes into 24 bits and writes them as four digits, with "=" for the missing bytes of
// a short last group. The single byte "M" (77) gives the 6-bit values 19 and 16, so "TQ==". Empty
// input gives an empty text.
std::string base64(const std::string& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The cast through uint8_t keeps bytes above 127 from being sign-extended, which would set
        // bits of the whole group.
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        if (i + 2 < bytes.size()) v |= uint32_t(uint8_t(bytes[i + 2]));
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[v & 63] : '=';
    }
    return out;
}

// zlib's stream, or gzip's with `gzip`.
std::string compressed(const std::string& bytes, bool gzip) {
    z_stream z{};
    // 15 is the largest window with zlib's own header; adding 16, which makes 31, asks zlib for a
    // gzip wrapper instead.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 31 : 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        die("cannot compress");
    // deflateBound gives the worst-case size for this stream's settings, so one deflate call with
    // Z_FINISH can end the stream. It needs the initialised stream, so it comes after
    // deflateInit2. Anything but Z_STREAM_END means the output is incomplete.
    std::string out(deflateBound(&z, uLong(bytes.size())), '\0');
    // The const_cast is needed where zlib declares its input pointer non-const; deflate reads the
    // input and does not write to it.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) die("cannot compress");
    // avail_out is what remained unused, and cutting it off leaves the compressed bytes alone.
    out.resize(out.size() - z.avail_out);
    deflateEnd(&z);
    return out;
}

// The project's tile map, and the same with its first layer in each other
// encoding the reader takes.
void tileMapSeeds() {
    const fs::path file = fs::path(plat::resourceRoot()) / "layout" / "demo" / "demo_fields.tmx";
    const std::string text = readText(file);
    plat::TMXMapInfo info;
    std::string error;
    // The client's own parser reads the map, so the tile ids used for the other encodings are the
    // ones it finds in the CSV form.
    if (!plat::parseTmx(text, info, error)) die(file.string() + ": " + error);
    // Fills two targets' folders, xml and tilemap, which is why main runs it for either name. With
    // --only xml the tilemap folder is emptied and rewritten too.
    const fs::path maps = seedsOf("tilemap");
    const fs::path xml = seedsOf("xml");
    put(maps, "demo-fields-csv", text);
    put(xml, "demo-fields", text);
    // The first "<data" and the first "</data>" both belong to the first layer, matching
    // layers.front() below.
    const size_t from = text.find("<data"), to = text.find("</data>");
    if (from == std::string::npos || to == std::string::npos) die(file.string() + " has no layer data");
    std::string raw, tiles;
    for (uint32_t gid : info.layers.front().gids) {
        // Binary layer data holds each id as four bytes, low byte first: id 258 becomes 02 01 00
        // 00. The same ids also go into the <tile> form, so the variants describe the same layer.
        for (int i = 0; i < 4; ++i) raw += char((gid >> (8 * i)) & 0xff);
        tiles += "<tile gid=\"" + std::to_string(gid) + "\"/>";
    }
    const auto withData = [&](const std::string& data) {
        // Replaces the element from its opening tag through its closing tag, so `data` has to
        // bring both tags along. The other layers keep their encoding.
        return text.substr(0, from) + data + text.substr(to + std::string("</data>").size());
    };
    put(maps, "demo-fields-base64", withData("<data encoding=\"base64\">" + base64(raw) + "</data>"));
    put(maps, "demo-fields-zlib",
        withData("<data encoding=\"base64\" compression=\"zlib\">" + base64(compressed(raw, false)) + "</data>"));
    put(maps, "demo-fields-gzip",
        withData("<data encoding=\"base64\" compression=\"gzip\">" + base64(compressed(raw, true)) + "</data>"));
    put(maps, "demo-fields-tiles", withData("<data>" + tiles + "</data>"));
    // An isometric map with properties, a tile offset and shapes.
    std::string iso = text;
    // replace and insert throw std::out_of_range when find returns npos, so the map has to hold
    // "orthogonal", a closing </tileset> and </map>.
    iso.replace(iso.find("orthogonal"), std::string("orthogonal").size(), "isometric");
    const std::string extras =
        " <objectgroup name=\"paths\" offsetx=\"4\" opacity=\"0.5\">\n"
        "  <object id=\"2\" name=\"road\" x=\"0\" y=\"0\"><polyline points=\"0,0 32,16 64,0\"/></object>\n"
        "  <object id=\"3\" name=\"lake\" x=\"8\" y=\"8\"><polygon points=\"0,0 16,0 8,8\"/>\n"
        "   <properties><property name=\"depth\" value=\"3\"/></properties></object>\n"
        "  <object id=\"4\" gid=\"5\" x=\"1\" y=\"2\" width=\"32\" height=\"32\" rotation=\"45\"><ellipse/></object>\n"
        " </objectgroup>\n"
        " <properties><property name=\"season\" value=\"winter\"/><property name=\"note\">a &amp; b</property>"
        "</properties>\n";
    // rfind puts the group and the properties behind the last layer, just before the map ends.
    iso.insert(iso.rfind("</map>"), extras);
    iso.insert(iso.find("</tileset>"), "  <tileoffset x=\"0\" y=\"16\"/>\n");
    put(maps, "isometric-shapes", iso);
    put(xml, "isometric-shapes", iso);
    // One small document with a byte order mark, declaration, comment, both quote styles, named,
    // decimal and hexadecimal references, CDATA, an empty element and a processing instruction.
    // The attribute y reads "<AB": &#65; is A and &#x42; is B.
    put(xml, "every-kind",
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a comment -->\n<a x='1' y=\"&lt;&#65;&#x42;\">"
        "text<![CDATA[<raw & data>]]><b/><?pi here?><c d=\"&quot;&apos;&gt;&amp;\">more</c></a>\n");
}

// ---- the updater's lists and packages ---------------------------------------

// Some of the project's resources, laid out as a release carries them.
fs::path releaseFiles(const fs::path& tmp) {
    // The files get a folder of their own under tmp. packageSeeds builds into tmp/release beside
    // it, so the built packages do not end up among the files to pack.
    const fs::path dir = tmp / "files";
    for (const char* name :
         {"armature/Cloud_Guochang.json", "particle/bar_green_head.plist", "layout/test/kit_panel.json", "flist"}) {
        // The names contain folders that do not exist yet in the fresh directory.
        fs::create_directories((dir / name).parent_path());
        fuzz::writeBytes(dir / name, readText(fs::path(plat::resourceRoot()) / name));
    }
    return dir;
}

varo::update::FileInfo infoOf(const std::string& name, const std::string& content) {
    // Filled by position, so the values have to follow the order of FileInfo's fields: name, MD5,
    // SHA-256, size.
    return {name, varo::update::fileDataMd5(content), plat::crypto::sha256Hex(content), content.size()};
}

void fileListSeeds(const std::vector<varo::update::FileInfo>& entries) {
    using namespace varo::update;
    const fs::path dir = seedsOf("filelist");
    put(dir, "packaged", readText(fs::path(plat::resourceRoot()) / "flist"));
    const std::string list = serializeFileList({"1.0.3", 2, entries});
    // List and signature are joined by a NUL, added as a character; a "\0" literal would add
    // nothing. The signature comes as an optional and is used without a test, which relies on the
    // fuzz key being accepted.
    put(dir, "release", list + '\0' + *signFileList(list, fuzz::kListPrivateKey));
    const std::string background = serializeBackgroundList({7, 3, entries});
    put(dir, "background", background + '\0' + *signBackgroundList(background, fuzz::kListPrivateKey));
    // A list signed as the other kind, and one cut short.
    put(dir, "release-signed-as-background", list + '\0' + *signBackgroundList(list, fuzz::kListPrivateKey));
    // Half of the text, with neither separator nor signature.
    put(dir, "release-cut", list.substr(0, list.size() / 2));
}

// The zip with every entry's time set to the first day zip can hold, so that
// the seeds come out the same on every run.
std::string steadyZip(std::string zip) {
    // Zip numbers are little-endian. at() throws on an offset past the end, so a damaged zip stops
    // here instead of being read out of bounds.
    const auto le16 = [&](size_t at) { return size_t(uint8_t(zip.at(at))) | size_t(uint8_t(zip.at(at + 1))) << 8; };
    const auto le32 = [&](size_t at) { return le16(at) | le16(at + 2) << 16; };
    // Four bytes: time 0, then date 0x0021, which is day 1, month 1, year 0 counted from 1980.
    const auto stamp = [&](size_t at) { zip.replace(at, 4, std::string("\0\0\x21\0", 4)); };
    // The end record is searched from the back because it stands last. Its field at 16 is the
    // offset of the central directory, the one at 10 the number of entries.
    const size_t end = zip.rfind("PK\x05\x06");
    if (end == std::string::npos) die("a zip without its directory");
    size_t at = le32(end + 16);
    for (size_t i = 0, n = le16(end + 10); i < n; ++i) {
        if (zip.compare(at, 4, "PK\x01\x02") != 0) die("a zip with a damaged directory");
        // The time is stored twice, at 12 in the directory entry and at 10 in the entry's local
        // header, whose offset stands at 42. Both have to change, or the two would disagree.
        stamp(at + 12);
        stamp(le32(at + 42) + 10);
        // A directory entry has 46 fixed bytes, then name, extra field and comment, whose lengths
        // stand at 28, 30 and 32. A 9-byte name without the other two puts the next entry 55 bytes
        // on.
        at += 46 + le16(at + 28) + le16(at + 30) + le16(at + 32);
    }
    return zip;
}

std::string zipOf(const std::vector<plat::fs::ZipEntrySpec>& entries) {
    std::string error;
    auto bytes = plat::fs::zipToBytes(entries, &error);
    if (!bytes) die("cannot make a zip: " + error);
    return steadyZip(*bytes);
}

// The package target's choices: whether the input is lines, and whether the
// package's own list is staged against.
std::string packageChoices(bool lines, bool ownList) { return choice(ownList) + choice(lines); }

void packageSeeds(const fs::path& tmp, const fs::path& files) {
    using Spec = plat::fs::ZipEntrySpec;
    const fs::path dir = seedsOf("package");
    std::string error;
    const fs::path out = tmp / "release";
    // The release tool itself makes the package, with the fuzz key, so the seed has the layout and
    // signed list of a real one. steadyZip then evens out the entry times.
    if (!pkgtool::buildRelease({files.string(), "1.0.3", 2, std::string(fuzz::kListPrivateKey), out.string()}, error))
        die(error);
    put(dir, "launcher-package", steadyZip(readText(out / "res" / "launcher_new.zip")) + packageChoices(false, false));
    if (!pkgtool::buildBackgroundPackage({files.string(), 1, 1, std::string(fuzz::kListPrivateKey), out.string()},
                                         error))
        die(error);
    // The one zip seed with ownList set.
    put(dir, "background-package", steadyZip(readText(out / "server1" / "BGK_1.zip")) + packageChoices(false, true));
    put(dir, "folders-and-stored",
        zipOf({{"ui/", "", Spec::Kind::Directory},
               {"ui/a.json", "{\"a\": 1}"},
               {"ui/deep/b.txt", std::string(300, 'b'), Spec::Kind::File, true}}) +
            packageChoices(false, false));
    // A symbolic link whose target leads out of the folder, and next a device entry: kinds of
    // entry that hold neither a file nor a folder.
    put(dir, "link-entry",
        zipOf({{"a.txt", "a"}, {"linked-too", "../outside", Spec::Kind::Link}}) + packageChoices(false, false));
    put(dir, "device-entry", zipOf({{"dev", "", Spec::Kind::Device}}) + packageChoices(false, false));
    // 60000 equal bytes deflate to a tiny entry, so the unpacked size is far larger than the
    // package.
    put(dir, "bomb", zipOf({{"zeros", std::string(60000, '\0')}}) + packageChoices(false, false));

    // The line form describes a package as text, one entry per line: a letter, the name, and after
    // a tab the content or, for "l", the link's target. Changes to such a seed alter names and
    // contents directly, without breaking a zip's structure.
    put(dir, "lines-files", "d ui/\nf ui/a.json\t{\"a\": 1}\nF img/b.txt\tstored\n" + packageChoices(true, false));
    put(dir, "lines-through-links", "f linked/escape.txt\tout\nf kept.txt\treplaced\n" + packageChoices(true, false));
    put(dir, "lines-refused-names",
        "f ../up.txt\tx\nf .staging/x\ty\nf a.upd\tz\nf launcher/flist\tw\n" + packageChoices(true, false));
    put(dir, "lines-link", "l link\t/etc/passwd\n" + packageChoices(true, false));
    // Files with the package's own list naming them.
    const std::vector<std::pair<std::string, std::string>> content = {{"ui/a.json", "{\"a\": 1}"}, {"b.txt", "bee"}};
    varo::update::BackgroundList list{1, 1, {}};
    std::string lines;
    for (const auto& [name, bytes] : content) {
        // Digests and sizes come from the same bytes that go into the lines, so list and files
        // agree.
        list.fileInfoList.push_back(infoOf(name, bytes));
        lines += "f " + name + "\t" + bytes + "\n";
    }
    // Parsing and dumping again puts the list on one line. Line breaks between its fields would
    // end the "f bgklist" entry too early.
    const std::string listLine = Record::parse(varo::update::serializeBackgroundList(list)).dump();
    put(dir, "lines-own-list", lines + "f bgklist\t" + listLine + "\n" + packageChoices(true, true));
}

// Prepares the files once for both the list and the package writer, which is why main runs it for
// either target. The folder is described before anything is built, and both writers have finished
// when it is removed.
void updateSeeds() {
    const fs::path tmp = fuzz::freshDir("seeds-update");
    const fs::path files = releaseFiles(tmp);
    std::string error;
    auto entries = pkgtool::describeFolder(files.string(), error);
    if (!entries) die(error);
    fileListSeeds(*entries);
    packageSeeds(tmp, files);
    fs::remove_all(tmp);
}

// ---- the game's layout loader ------------------------------------------------

void uiloaderSeeds() {
    const fs::path dir = seedsOf("uiloader");
    const std::vector<fs::path> particles = resourceFiles("particle", ".plist");
    size_t n = 0;
    for (const fs::path& f : layoutFiles()) {
        Record layout = readJson(f);
        // An emitter in each, naming its definition as the editor does
        // (a JSON text) or as an object.
        Record custom = {{"PlistFile", "fx.plist"}};
        Record emitter = {{"type", "CustomParticleWidget"},
                          {"name", "fx"},
                          {"position", {10, 20}},
                          {"customProperty", n % 2 ? Record(custom.dump()) : custom}};
        // If the root has no "children" yet, the index creates a null, which push_back turns into
        // an array. Layouts without an object as root are written without the emitter.
        if (layout.contains("root") && layout["root"].is_object()) layout["root"]["children"].push_back(emitter);
        // Layout and particle definition are joined by a NUL. n moves on here, after the emitter
        // has used it: with three definitions, layout 4 takes the object form and definition 1.
        put(dir, stem(f), layout.dump(1) + '\0' + readText(particles[n++ % particles.size()]));
    }
}

// ---- downloads ----------------------------------------------------------------

// The download target's choices: the first part of a resumed file, the size
// bound and whether it resumes.
std::string downloadChoices(size_t firstPart, uint64_t maxBytes, bool resume) {
    // Sizes are stored less one, since their ranges start at 1: a bound of 4096 is written as
    // 4095. Zero must not be passed, as it would wrap to the largest value. Read from the end,
    // `resume` comes first, then the bound, then the first part.
    return choice(firstPart - 1) + choice(maxBytes - 1) + choice(resume);
}

// ---- mail bodies -------------------------------------------------------------

std::string encoded(const std::string& type, const Record& record) {
    std::string bytes, error;
    // Uses the shared registry, so the descriptor sets have to be registered first, as main does.
    // A record that does not fit the type stops the run.
    if (!plat::pb::DescriptorRegistry::shared().encode(type, record, bytes, error)) die(type + ": " + error);
    return bytes;
}

// The demo mailbox's mails one by one, a page and a push of them, and the
// turret mails' server texts of every shape (choices: 0 a page, 1 a push,
// 2 one mail).
void mailSeeds() {
    const fs::path dir = seedsOf("mail");
    const Record demo = testserver::readScenario(plat::resourceRoot() + "/scenarios/demo.json");
    const Record mails = demo["mailbox"]["mails"];
    // The page takes the first ten mails and the push the first three of mailType 1, in the
    // mailbox's order.
    Record page = Record::array(), push = Record::array();
    for (const Record& m : mails) {
        const std::string id = std::to_string(m.value("mailID", 0));
        const int64_t kind = m.value("messageType", 0);
        // One mail of each kind, every tenth, and the reports with the
        // battle's bonus forms, the scouted armies and the warned march.
        static std::set<int64_t> kinds;
        static const std::set<int64_t> reports{20062, 20065, 20066, 20070};
        // The insert stands first so that each mail's kind is recorded, even if another condition
        // would pick the mail anyway.
        if (kinds.insert(kind).second || m.value("mailID", 0) % 10 == 0 || reports.count(m.value("mailID", 0)))
            put(dir, "demo-mail-" + id, encoded("tutorial.Mail", m) + choice(2));
        if (page.size() < 10) page.push_back(m);
        if (push.size() < 3 && m.value("mailType", 0) == 1) push.push_back(m);
    }
    // The shared report another player's chat line fetches.
    for (const Record& rule : demo["rules"])
        if (rule.value("action", "") == "CTS_GET_SHARE_MAIL" && rule.contains("when"))
            put(dir, "demo-shared-report", encoded("tutorial.Mail", rule["send"][0]["record"]) + choice(2));
    // The page carries start and size along with its mails, while the push holds the mails alone.
    put(dir, "demo-page", encoded("tutorial.MailList", {{"start", 1}, {"size", 10}, {"mail", page}}) + choice(0));
    put(dir, "demo-push", encoded("tutorial.MailList", {{"mail", push}}) + choice(1));
    // The first mail again with mailType 0, which the demo push above cannot contain.
    Record typeZero = mails[0];
    typeZero["mailType"] = 0;
    put(dir, "type-zero-push", encoded("tutorial.MailList", {{"mail", Record::array({typeZero})}}) + choice(1));
    // The server's text is split by ";" and ",". The full attack text has four ";" parts with the
    // second empty, the short one has two; the short notice lacks the "-" and the name. Full and
    // short forms take both ways through the reader.
    const std::vector<std::pair<const char*, Record>> turrets = {
        {"turret-attack", {{"mailID", 1}, {"messageType", 47}, {"content", "80000,2,30,80001,1;;120;Iron Wolves"}}},
        {"turret-attack-short", {{"mailID", 2}, {"messageType", 47}, {"content", "80000,2;x"}}},
        {"turret-notice",
         {{"mailID", 3},
          {"messageType", 48},
          {"allianceMessage", {{"opType", 11}}},
          {"content", "2123045-Iron Wolves"}}},
        {"turret-notice-short",
         {{"mailID", 4}, {"messageType", 48}, {"allianceMessage", {{"opType", 10}}}, {"content", "1"}}},
    };
    for (const auto& [name, mail] : turrets) put(dir, name, encoded("tutorial.Mail", mail) + choice(2));
}

void downloadSeeds() {
    const fs::path dir = seedsOf("downloads");
    // The body is a file that exists in the project; its size gives a matching Content-Length.
    const std::string body = readText(fs::path(plat::resourceRoot()) / "flist");
    // The header block is left open here: length() adds the last header and the empty line that
    // ends the block, so it has to follow any other header.
    const std::string ok = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n";
    const auto length = [](size_t n) { return "Content-Length: " + std::to_string(n) + "\r\n\r\n"; };
    // A seed is the request path, a line with the target folder, the server's raw answer and then
    // the choices. An empty second line, as in "over-the-cap", gives no folder.
    put(dir, "avatar",
        "/gamephp/cache/avatar/12345.png\navatar\n" + ok + length(body.size()) + body +
            downloadChoices(1, 4096, false));
    // Chunk sizes are hexadecimal and count the bytes of the chunk: 5 for "hello", 6 for " world"
    // with its space, and 0 to end the body.
    put(dir, "voice-chunked",
        "/gamephp/cache/audio/v1.amr?t=3\naudio/voice\nHTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
        "5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n" +
            downloadChoices(1, 4096, false));
    put(dir, "not-found",
        "/gamephp/cache/avatar/missing.png\navatar\nHTTP/1.1 404 Not Found\r\n" + length(9) + "not found" +
            downloadChoices(1, 4096, false));
    // 3000 bytes are announced and sent against a bound of 100.
    put(dir, "over-the-cap",
        "/big/huge.png\n\n" + ok + length(3000) + std::string(3000, 'B') + downloadChoices(1, 100, false));
    // The answer announces 100 bytes but brings 10, as a lost connection would.
    put(dir, "cut-short",
        "/cut/short.png\navatar\n" + ok + length(100) + "0123456789" + downloadChoices(1, 4096, false));
    put(dir, "redirect",
        "/moved/a.png\navatar\nHTTP/1.1 302 Found\r\nLocation: /gamephp/cache/a.png\r\n" + length(0) +
            downloadChoices(1, 4096, false));
    // An interim answer stands before the final one in the same stream; the body belongs to the
    // second.
    put(dir, "continue-then-ok",
        "/gamephp/cache/c.png\navatar/\nHTTP/1.1 100 Continue\r\n\r\n" + ok + length(4) + "four" +
            downloadChoices(1, 4096, false));
    const std::string rest(16, 'R');
    // Sixteen bytes are already there, and the server sends 16 to 31 of 32, which fits exactly
    // behind them.
    put(dir, "resume-partial",
        "/res/change.zip\n\nHTTP/1.1 206 Partial Content\r\nContent-Range: bytes 16-31/32\r\n" + length(16) + rest +
            downloadChoices(16, 4096, true));
    // The same request, answered with the range 0 to 15: it does not start where the first part
    // ends.
    put(dir, "resume-elsewhere",
        "/res/change.zip\n\nHTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-15/32\r\n" + length(16) + rest +
            downloadChoices(16, 4096, true));
    // The server ignores the range and sends all 32 bytes with status 200.
    put(dir, "resume-whole", "/res/change.zip\n\n" + ok + length(32) + rest + rest + downloadChoices(16, 4096, true));
}

// ---- files the client writes -------------------------------------------------

void storeSeeds(const std::string& serverCache) {
    const fs::path tmp = fuzz::freshDir("seeds-store");
    // Set before anything is stored, so that the client's files land in the scratch folder and not
    // in a user's own.
    plat::setWritablePath(tmp.string());

    const fs::path settingsDir = seedsOf("settings");
    auto& settings = plat::Settings::shared();
    settings.load((tmp / "settings.json").string());
    // The folder is fresh, so this is the file as a client without any setting writes it. flush
    // has to come before the file is read.
    settings.flush();
    put(settingsDir, "empty", readText(tmp / "settings.json"));
    // One value of each setter's type, with the server list's cache as a long text inside the
    // JSON. An empty cache would leave this seed without servers.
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
    // The callback answers any event with the same values and holds them by reference, so `values`
    // has to outlive the save.
    store.init([&](const plat::GameStateStore::StoreEvent&) { return values; }, "state.varo", "fuzz-phrase");
    store.save();
    // The first seed is the file as the store writes it with its phrase, the second the plain JSON
    // of the same values.
    put(stateDir, "state-file", readText(store.filePath()));
    put(stateDir, "state-data", values.dump());
    fs::remove_all(tmp);
}

}  // namespace

int main(int argc, char** argv) {
    // The folder and --only TARGET in either order. Anything else stops
    // here: a mistyped option taken for the folder would fill a stray
    // folder, and an --only missed would rewrite every target's seeds.
    gOut = fs::path(VARO_SOURCE_DIR) / "tests" / "fuzz";
    std::string only;
    bool folderGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Without a value after it, --only falls through to the usage message. A repeated --only
        // replaces the earlier target.
        if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && !folderGiven) {
            gOut = arg;
            folderGiven = true;
        } else {
            std::cerr << "usage: fuzz_seeds [folder] [--only TARGET]\n";
            return 2;
        }
    }
    // A writer of several targets' seeds runs for any of them.
    auto wanted = [&only](const char* target, const char* also = "") {
        // With no --only everything is wanted. `also` names a second target filled by the same
        // writer; its empty default cannot match, since an empty `only` has already been accepted.
        return only.empty() || only == target || only == also;
    };
    plat::setConsoleLogging(false);
    // Has to run before scenarioFrames and the mail writer, which encode through the shared
    // registry. The returned order of types is what the protobuf seeds' indexes refer to.
    const std::vector<std::string> types = fuzz::registerEveryDescriptorSet();
    if (types.empty()) die("the build's descriptor sets cannot be read");
    // Built for any target, as four of the writers share these frames; a broken scenario therefore
    // stops a run for an unrelated target too.
    const std::vector<Frame> frames = scenarioFrames();
    if (wanted("frames")) frameSeeds(frames);
    if (wanted("protobuf")) protobufSeeds(frames, types);
    if (wanted("replies")) replySeeds(frames);
    // Also runs when just settings or gamestate is wanted: storeSeeds rewrites both of those
    // folders and needs the cache for the settings seed. The serverlist folder is then rewritten
    // along the way.
    const std::string cache =
        wanted("serverlist", "settings") || wanted("gamestate") ? serverListSeeds() : std::string();
    if (wanted("layout")) layoutSeeds();
    if (wanted("spritesheet")) spriteSheetSeeds();
    if (wanted("bmfont")) bitmapFontSeeds();
    if (wanted("png")) pngSeeds();
    if (wanted("tables")) tableSeeds();
    if (wanted("texts")) textSeeds();
    if (wanted("settings", "gamestate")) storeSeeds(cache);
    if (wanted("armature")) armatureSeeds();
    if (wanted("particle")) particleSeeds();
    if (wanted("tilemap", "xml")) tileMapSeeds();
    if (wanted("filelist", "package")) updateSeeds();
    if (wanted("uiloader")) uiloaderSeeds();
    if (wanted("downloads")) downloadSeeds();
    if (wanted("mail")) mailSeeds();
    if (wanted("voice")) voiceSeeds();
    if (wanted("webservice")) webServiceSeeds();
    if (wanted("versionreply")) versionReplySeeds();
    // The feature targets each take their own folder of reply seeds.
    featureSeeds(frames, [&wanted](std::string_view target) { return wanted(std::string(target).c_str()); });
    std::cout << "fuzz_seeds: " << gWritten << " seeds written under " << gOut.string() << "\n";
    return 0;
}
