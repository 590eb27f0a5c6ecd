/*
 * Builds node trees from JSON layouts and lets their nodes be found by the names the layout gave
 * them. prototype() reads a file and has prepare() rewrite it: each node's name gets a numbered
 * mark, file names are pointed beside the layout and some types are swapped for the game's own.
 * build() passes the result to the engine's reader, then record() uses the marks to match built
 * nodes to the layout, restores their names and stores them as node data. The name searches read
 * that data. createNodeUseCSB() goes straight to the reader and skips these steps.
 */
#include "app/widgets/uiloader.h"

#include <cstdlib>
#include <ctime>
#include <vector>

#include "app/util/functionCommon/Language.h"
#include "app/widgets/NodeEx.h"
#include "app/widgets/UIParticle.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Record.h"
#include "platform/engine/FileUtils.h"
#include "platform/ui/LayoutReader.h"

namespace varo {

namespace {

// prepare() writes these names into the layout and the constructor registers builders under them;
// the two must agree.
constexpr const char* kPushButtonType = "UIPushButton";
constexpr const char* kParticleType = "UIParticle";
// Marks a node of the layout while it is built, so that the built node can
// be found again whatever container the reader put it into.
constexpr char kMarker = '\x1f';

// Properties that name a file to load beside the layout first.
constexpr const char* kFileKeys[] = {"image", "normal", "pressed",     "disabled", "bgImage", "background",
                                     "cross", "bar",    "progressBar", "ball",     "fnt"};

double processClock() { return double(std::clock()) / CLOCKS_PER_SEC; }

// Numbers a float cannot hold are refused like any other wrong value.
float number(const plat::Record& r, const char* key, float fallback) { return plat::field<float>(r, key, fallback); }

// Writes out only when both numbers are good, so after a false return the caller's value is
// unchanged; buildParticle() relies on that and ignores the result.
bool numberPair(const plat::Record& r, const char* key, plat::Vec2& out) {
    auto it = r.find(key);
    if (it == r.end() || !it->is_array() || it->size() != 2) return false;
    const auto x = plat::numberAs<float>((*it)[0]), y = plat::numberAs<float>((*it)[1]);
    if (!x || !y) return false;
    out = {*x, *y};
    return true;
}

UIButton::Image imageOf(const plat::Record& p, const char* key) {
    std::string name = plat::textField(p, key);
    return name.empty() ? UIButton::Image{} : UIButton::Image{name};
}

plat::Node::Ptr buildPushButton(const plat::Record& p) {
    UIButton::Options options;
    options.scale9 = plat::field<bool>(p, "scale9", false);
    auto b = UIPushButton::create({imageOf(p, "normal"), imageOf(p, "pressed"), imageOf(p, "disabled")}, options);
    // The anchor first: the label and images are placed by it.
    plat::Vec2 anchor;
    if (numberPair(p, "anchor", anchor)) b->setAnchorPoint(anchor);
    plat::Vec2 size;
    if (numberPair(p, "size", size)) b->setButtonSize(size.x, size.y);
    if (p.contains("title") && p["title"].is_string()) {
        auto label = plat::Label::createWithSystemFont(
            p["title"].get<std::string>(), plat::textField(p, "titleFontName"), number(p, "titleFontSize", 24));
        // All three parts must convert, or the label keeps its own colour; entries past the third
        // are ignored.
        auto c = p.find("titleColor");
        if (c != p.end() && c->is_array() && c->size() >= 3 && (*c)[0].is_number_integer() &&
            (*c)[1].is_number_integer() && (*c)[2].is_number_integer()) {
            const auto red = plat::numberAs<uint8_t>((*c)[0]), green = plat::numberAs<uint8_t>((*c)[1]),
                       blue = plat::numberAs<uint8_t>((*c)[2]);
            if (red && green && blue) label->setTextColor({*red, *green, *blue});
        }
        b->setButtonLabel(label);
    }
    if (!plat::field<bool>(p, "enabled", true)) b->setButtonEnabled(false);
    return b;
}

// "customProperty" names the definition as "PlistFile", in an object or in
// a JSON text (as the editor writes it).
plat::Node::Ptr buildParticle(const plat::Record& p) {
    plat::Record custom = p.contains("customProperty") ? p["customProperty"] : plat::Record();
    // Parses without exceptions: bad text gives a discarded value, which is no object, so the name
    // stays empty and is logged. The emitter is created even then.
    if (custom.is_string()) custom = plat::Record::parse(custom.get<std::string>(), nullptr, false);
    UIParticle::Options options;
    options.plist_FileName = custom.is_object() ? plat::textField(custom, "PlistFile") : std::string();
    if (options.plist_FileName.empty())
        plat::logErrorf("uiloader - particle node \"{}\" names no PlistFile", plat::textField(p, "name"));
    plat::Vec2 at;
    numberPair(p, "position", at);
    options.x = at.x;
    options.y = at.y;
    return UIParticle::create(options);
}

// The folder part of the name under which the layout was found on the
// search path ("" when it lies at the top of a search folder).
std::string foundFolder(const std::string& file) {
    auto& fu = plat::FileUtils::shared();
    std::string found = file;
    // A name not found as given is taken to lie under layout/. So "shop/main.json" gives "shop/"
    // when found directly and "layout/shop/" otherwise. The slash is kept because besideLayout()
    // simply joins folder and name.
    if (fu.fullPathForFilename(file).empty() && file.rfind("layout/", 0) != 0) found = "layout/" + file;
    const size_t slash = found.rfind('/');
    return slash == std::string::npos ? std::string() : found.substr(0, slash + 1);
}

// A file named in the layout is looked for beside it first; otherwise the
// search path finds it as before.
void besideLayout(plat::Record& value, const std::string& folder) {
    if (folder.empty() || !value.is_string()) return;
    const std::string name = value.get<std::string>();
    // Names that begin with # or / are kept as written.
    if (name.empty() || name.front() == '#' || name.front() == '/') return;
    const std::string beside = folder + name;
    if (plat::FileUtils::shared().isFileExist(beside)) value = beside;
}

// An entry's place in the vector is the number in its node's mark, and parent is the place of the
// parent's entry, -1 for the root.
struct Marked {
    std::string name;  // as the layout gives it
    int parent = -1;
};

// Marks every node of the tree (pre-order, the order of creation), points
// the files it names beside the layout, and makes buttons the game's push
// buttons and particle nodes the game's emitters (the engine's own reader
// keeps its kinds).
void prepare(plat::Record& node, int parent, const std::string& folder, std::vector<Marked>& marked, int depth) {
    // Nodes nested deeper than 64 levels keep their names, types and files as written and are not
    // recorded.
    if (!node.is_object() || depth > 64) return;
    const int index = int(marked.size());
    marked.push_back({plat::textField(node, "name"), parent});
    // The layout's name first, so that the reader's log lines still name it.
    node["name"] = marked.back().name + kMarker + std::to_string(index);
    const std::string type = plat::textField(node, "type");
    if (type == "Button") node["type"] = kPushButtonType;
    if (type == "CustomParticleWidget") node["type"] = kParticleType;
    for (const char* key : kFileKeys)
        if (auto it = node.find(key); it != node.end()) besideLayout(*it, folder);
    auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return;
    // The parent goes down as an index, since adding children may move the vector's entries.
    for (auto& child : *children) prepare(child, index, folder, marked, depth + 1);
}

// Gives each built node its name back and records the layout's names.
void record(plat::Node& root, const std::vector<Marked>& marked, WidgetStore* store) {
    std::vector<plat::Node*> built(marked.size(), nullptr);
    root.enumerate([&](plat::Node& n) {
        const std::string& name = n.getName();
        // Searched from the end, as the layout's own name might contain the mark too.
        const size_t at = name.rfind(kMarker);
        if (at != std::string::npos && at + 1 < name.size()) {
            const size_t index = std::strtoul(name.c_str() + at + 1, nullptr, 10);
            // The text before the mark must equal the recorded name as well, so a chance mark in
            // another node's name is not taken for one of these.
            if (index < built.size() && name.compare(0, at, marked[index].name) == 0) built[index] = &n;
        }
        return true;
    });
    for (size_t i = 0; i < marked.size(); ++i) {
        plat::Node* n = built[i];
        if (!n) continue;
        n->setName(marked[i].name);
        NodeEx::NodeData& d = NodeEx::data(*n);
        d.fromLayout = true;
        d.recordedName = marked[i].name.empty() ? uiloader::kUnnamed : marked[i].name;
        // Links follow the layout's parents, not the containers the reader may have added. They
        // are weak, so they keep no child alive. Among siblings of one name the last replaces the
        // others, and that includes unnamed ones, which all share kUnnamed.
        if (marked[i].parent >= 0 && built[size_t(marked[i].parent)])
            NodeEx::data(*built[size_t(marked[i].parent)]).subChildren[d.recordedName] = n->weak_from_this();
        if (store) store->put(d.recordedName, *n);
    }
}

}  // namespace

uiloader& uiloader::shared() {
    static uiloader loader;
    return loader;
}

// prototype() needs an instance, so both builders are registered before a prepared layout is
// built.
uiloader::uiloader() {
    auto& reader = plat::ui::LayoutReader::shared();
    reader.registerType(kPushButtonType, buildPushButton);
    reader.registerType(kParticleType, buildParticle);
}

std::string uiloader::chooseFile(const std::string& file) const {
    if (!functionCommon::isArabLanguageVersion()) return file;
    const size_t at = file.find(".json");
    if (at == std::string::npos) return file;
    // "shop.json" becomes "shop_AR.json", used only if the reader can resolve it; otherwise the
    // plain file stands.
    const std::string variant = file.substr(0, at) + "_AR.json";
    return plat::ui::LayoutReader::shared().resolve(variant).empty() ? file : variant;
}

// The marks in doc are indexes into marked, so the two must come from the same prepare() run.
struct uiloader::Prototype::Prepared {
    plat::Record doc;
    std::string chosen;
    std::vector<Marked> marked;
};

uiloader::Prototype::Prototype() = default;
uiloader::Prototype::~Prototype() = default;
uiloader::Prototype::Prototype(Prototype&&) noexcept = default;
uiloader::Prototype& uiloader::Prototype::operator=(Prototype&&) noexcept = default;

// Gives nullopt for a prototype whose file failed to load. The root argument is the store that
// receives the names, not a node, and may be null.
std::optional<uiloader::Loaded> uiloader::Prototype::build(WidgetStore* root) const {
    if (!prepared_) return std::nullopt;
    plat::ui::LayoutResult built = plat::ui::LayoutReader::shared().build(prepared_->doc, prepared_->chosen);
    record(*built.root, prepared_->marked, root);
    return Loaded{built.root, built.size.width, built.size.height};
}

uiloader::Prototype uiloader::prototype(const std::string& file) {
    Prototype proto;
    auto& reader = plat::ui::LayoutReader::shared();
    const std::string chosen = chooseFile(file);
    const std::string path = reader.resolve(chosen);
    std::string content;
    plat::Record doc;
    if (!path.empty() && plat::readFile(path, content)) doc = plat::Record::parse(content, nullptr, false);
    // One test covers a file not found, unreadable, malformed or without a root object; the caller
    // gets an empty prototype.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("root") || !doc["root"].is_object()) {
        plat::logError("uiloader - load file fail:" + file);
        return proto;
    }
    const std::string folder = foundFolder(chosen);
    // The textures are listed outside the root tree, so prepare() does not reach them.
    if (auto textures = doc.find("textures"); textures != doc.end() && textures->is_array())
        for (auto& sheet : *textures) besideLayout(sheet, folder);
    auto prepared = std::make_unique<Prototype::Prepared>();
    prepare(doc["root"], -1, folder, prepared->marked, 0);
    prepared->doc = std::move(doc);
    prepared->chosen = chosen;
    proto.prepared_ = std::move(prepared);
    return proto;
}

std::optional<uiloader::Loaded> uiloader::load(const std::string& file, WidgetStore* root) {
    plat::logInfof("uiloader load json {} {}", processClock(), file);
    return prototype(file).build(root);
}

// Searches compare this name, not getName(), so renaming a node later does not change how it is
// found.
const std::string* uiloader::recordedName(const plat::Node& node) {
    const NodeEx::NodeData* d = NodeEx::findData(node);
    return d && d->fromLayout ? &d->recordedName : nullptr;
}

plat::Node* uiloader::seekNodeByName(plat::Node* node, const std::string& name) const {
    if (!node) return nullptr;
    plat::Node* found = nullptr;
    node->enumerate([&](plat::Node& n) {
        const std::string* recorded = recordedName(n);
        if (!recorded || *recorded != name) return true;
        found = &n;
        return false;
    });
    return found;
}

plat::Node* uiloader::seekNodeByTag(plat::Node* node, int tag) const {
    return node ? node->findDescendantByTag(tag) : nullptr;
}

// Looks no deeper than the node itself and its direct children in the layout, without walking the
// tree. The node's own name wins over a child of the same name.
plat::Node* uiloader::seekNodeByNameFast(plat::Node* node, const std::string& name) const {
    if (!node) return nullptr;
    const NodeEx::NodeData* d = NodeEx::findData(*node);
    if (!d || !d->fromLayout) return nullptr;
    if (d->recordedName == name) return node;
    auto it = d->subChildren.find(name);
    if (it == d->subChildren.end()) return nullptr;
    // A child destroyed since then locks to null.
    plat::Node* child = it->second.lock().get();
    // A child taken elsewhere since is no longer this node's.
    return child && child->getParent() ? child : nullptr;
}

// Takes one step per name and stops with null at the first miss. As a step may match the node it
// starts from, "panel/row" works both from panel and from its parent.
plat::Node* uiloader::seekNodeByPath(plat::Node* node, const std::string& path) const {
    plat::Node* at = node;
    size_t start = 0;
    while (at) {
        const size_t slash = path.find('/', start);
        const std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        at = seekNodeByNameFast(at, step);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

// Index 2 looks for "Component2" anywhere below the named node; if that node is not found, the
// outer search gets null and returns null.
plat::Node* uiloader::seekComponents(plat::Node* node, const std::string& nodeName, int index) const {
    return seekNodeByName(seekNodeByName(node, nodeName), "Component" + std::to_string(index));
}

namespace functionCommon {

// "ui/shop.csb" gives "ui/shop_AR.csb"; a name without a dot gives an empty string, which
// createNodeUseCSB() takes as no candidate.
std::string csbArabicCandidate(const std::string& file) {
    const size_t first = file.find('.');
    if (first == std::string::npos) return {};
    const size_t second = file.find('.', first + 1);
    const std::string tail =
        file.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    return file.substr(0, first) + "_AR." + tail;
}

plat::Node::Ptr createNodeUseCSB(const std::string& file) {
    const bool arabic = isArabLanguageVersion();
    std::string chosen = file;
    if (arabic) {
        const std::string candidate = csbArabicCandidate(file);
        if (!candidate.empty() && !plat::ui::LayoutReader::shared().resolve(candidate).empty()) chosen = candidate;
    }
    plat::logInfof("functionCommon.createNodeUseCSB {} {}", chosen, arabic);
    return plat::ui::LayoutReader::shared().load(chosen).root;
}

}  // namespace functionCommon

}  // namespace varo
