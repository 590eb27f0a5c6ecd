/*
 * Turns a JSON layout into a node tree. load() picks the file, takes its parsed record from the
 * cache and hands it to build(), which registers the sprite sheets and then walks the tree through
 * buildNode(). That finds a builder by the node's "type", lets it make the node from its own
 * properties, applies the shared ones and recurses into the children. The read helpers return
 * false and leave the output alone when a key is absent or of the wrong type, so callers set
 * defaults beforehand or act only on true.
 */
#include "platform/ui/LayoutReader.h"

#include "platform/ui/ListView.h"
#include "platform/ui/ScrollView.h"

#include "platform/core/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ParticleWidget.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Text.h"

namespace plat::ui {

namespace {
// Deeper trees than this are refused: a file is never trusted to recurse.
constexpr int kMaxDepth = 64;

bool isNumberPair(const Record& v) { return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number(); }

// A number that T cannot hold is refused like a value of the wrong type, with
// a log line: converting it would be undefined.
template <class T>
bool numberOf(const Record& props, const char* key, const Record& v, T& out) {
    std::optional<T> n = numberAs<T>(v);
    if (!n) {
        logErrorf("LayoutReader: node \"{}\": {} {} is out of range and is ignored", textField(props, "name"), key,
                  v.dump());
        return false;
    }
    out = *n;
    return true;
}

bool readVec(const Record& props, const char* key, Vec2& out) {
    auto it = props.find(key);
    if (it == props.end() || !isNumberPair(*it)) return false;
    // Both numbers go into locals first, so a pair whose second number is out of range leaves
    // `out` untouched rather than half written.
    float x, y;
    if (!numberOf(props, key, (*it)[0], x) || !numberOf(props, key, (*it)[1], y)) return false;
    out = Vec2(x, y);
    return true;
}

bool readSize(const Record& props, const char* key, Size& out) {
    Vec2 v;
    if (!readVec(props, key, v)) return false;
    out = Size(v.x, v.y);
    return true;
}

template <class T>
bool read(const Record& props, const char* key, T& out) {
    auto it = props.find(key);
    if (it == props.end()) return false;
    // bool is tested first because it also counts as an arithmetic type and would otherwise be
    // taken for a number. The JSON type must match T: "percent": "50" is not read as a number, nor
    // "visible": 1 as a boolean.
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return false;
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!it->is_number()) return false;
        return numberOf(props, key, *it, out);
    } else {
        if (!it->is_string()) return false;
    }
    out = it->get<T>();
    return true;
}

// Gives an empty string for a missing or non-string value, so a caller that must tell absent from
// empty checks contains() first.
std::string text(const Record& props, const char* key) {
    std::string s;
    read(props, key, s);
    return s;
}

// Takes three or four integers; with three the alpha stays 255. Components are read wide and then
// clamped, so [300, -5, 10] becomes 255, 0, 10, while a fraction such as 127.5 rejects the whole
// colour.
bool readColor(const Record& props, const char* key, Color& out) {
    auto it = props.find(key);
    if (it == props.end() || !it->is_array() || (it->size() != 3 && it->size() != 4)) return false;
    uint8_t c[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < it->size(); ++i) {
        int64_t n;
        if (!(*it)[i].is_number_integer() || !numberOf(props, key, (*it)[i], n)) return false;
        c[i] = static_cast<uint8_t>(std::clamp<int64_t>(n, 0, 255));
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// All four numbers must be there and in range, or `out` keeps its former value.
bool readInsets(const Record& props, CapInsets& out) {
    auto it = props.find("capInsets");
    if (it == props.end() || !it->is_array() || it->size() != 4) return false;
    float v[4];
    for (size_t i = 0; i < 4; ++i)
        if (!(*it)[i].is_number() || !numberOf(props, "capInsets", (*it)[i], v[i])) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// An unknown word, or the empty string that text() gives for a missing key, means left.
TextHAlignment hAlign(const std::string& s) {
    if (s == "center") return TextHAlignment::Center;
    if (s == "right") return TextHAlignment::Right;
    return TextHAlignment::Left;
}

TextDirection textDirection(const std::string& s) {
    if (s == "ltr") return TextDirection::LeftToRight;
    if (s == "rtl") return TextDirection::RightToLeft;
    return TextDirection::Auto;
}

TextVAlignment vAlign(const std::string& s) {
    if (s == "center") return TextVAlignment::Center;
    if (s == "bottom") return TextVAlignment::Bottom;
    return TextVAlignment::Top;
}

// The size a layout gives an image widget wins over the image's own.
void applyWidgetSize(Widget& w, const Record& props) {
    // Without a valid "size" the widget is left as it is. Builders of image widgets call this
    // after loading their pictures, so the layout's size comes after any size the pictures bring.
    Size s;
    if (!readSize(props, "size", s)) return;
    w.ignoreContentAdaptWithSize(false);
    w.setContentSize(s);
}

void applyWidgetProps(Widget& w, const Record& props) {
    bool b;
    if (read(props, "enabled", b)) w.setEnabled(b);
    if (read(props, "bright", b)) w.setBright(b);
}

Node::Ptr buildLayout(const Record& p) {
    auto l = Layout::create();
    Color c;
    if (readColor(p, "bgColor", c)) {
        int opacity = 255;
        read(p, "bgOpacity", opacity);
        // An alpha inside bgColor is dropped: opacity comes from bgOpacity alone. It is clamped
        // before narrowing, so 300 becomes 255 instead of wrapping to 44.
        l->setBackGroundColor({c.r, c.g, c.b}, static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
    }
    Size s;
    // The size goes in before the image, because setBackGroundImage() creates its sprite at the
    // panel's current size.
    if (readSize(p, "size", s)) l->setContentSize(s);
    bool scale9 = false, clip = false;
    read(p, "bgScale9", scale9);
    if (p.contains("bgImage")) l->setBackGroundImage(text(p, "bgImage"), scale9);
    if (read(p, "clipping", clip)) l->setClippingEnabled(clip);
    return l;
}

Node::Ptr buildButton(const Record& p) {
    auto b = std::make_shared<Button>();
    bool scale9 = false;
    if (read(p, "scale9", scale9)) b->setScale9Enabled(scale9);
    CapInsets insets;
    if (readInsets(p, insets)) b->setCapInsets(insets);
    // The three states are passed together; one that the file leaves out arrives as an empty name.
    b->loadTextures(text(p, "normal"), text(p, "pressed"), text(p, "disabled"));
    applyWidgetSize(*b, p);
    std::string title;
    if (read(p, "title", title)) b->setTitleText(title);
    float size;
    if (read(p, "titleFontSize", size)) b->setTitleFontSize(size);
    if (p.contains("titleFontName")) b->setTitleFontName(text(p, "titleFontName"));
    Color c;
    // Only red, green and blue are passed on; an alpha given in titleColor has no effect.
    if (readColor(p, "titleColor", c)) b->setTitleColor({c.r, c.g, c.b});
    return b;
}

Node::Ptr buildImageView(const Record& p) {
    auto v = std::make_shared<ImageView>();
    bool scale9 = false;
    if (read(p, "scale9", scale9)) v->setScale9Enabled(scale9);
    CapInsets insets;
    if (readInsets(p, insets)) v->setCapInsets(insets);
    if (p.contains("image")) v->loadTexture(text(p, "image"));
    applyWidgetSize(*v, p);
    return v;
}

void applyTextLook(Text& t, const Record& p) {
    if (p.contains("fontName")) t.setFontName(text(p, "fontName"));
    float size;
    if (read(p, "fontSize", size)) t.setFontSize(size);
    Color c;
    if (readColor(p, "textColor", c)) t.setTextColor(c);
    Size area;
    if (readSize(p, "areaSize", area)) t.setTextAreaSize(area);
    // Both alignments are set even when the file has no key for them, so a missing hAlign gives
    // left and a missing vAlign gives top. The direction below is touched only when its key is
    // present.
    t.setTextHorizontalAlignment(hAlign(text(p, "hAlign")));
    t.setTextVerticalAlignment(vAlign(text(p, "vAlign")));
    if (p.contains("direction")) t.label().setBaseDirection(textDirection(text(p, "direction")));
    auto outline = p.find("outline");
    if (outline != p.end() && outline->is_object()) {
        // An outline object with neither key still turns the outline on, in opaque black at size
        // 1.
        Color oc{0, 0, 0, 255};
        int os = 1;
        readColor(*outline, "color", oc);
        read(*outline, "size", os);
        t.enableOutline(oc, os);
    }
    auto shadow = p.find("shadow");
    if (shadow != p.end() && shadow->is_object()) {
        // Likewise an empty shadow object gives a half-transparent black shadow at offset (2, -2).
        Color sc{0, 0, 0, 128};
        Vec2 off{2, -2};
        readColor(*shadow, "color", sc);
        readVec(*shadow, "offset", off);
        t.enableShadow(sc, off);
    }
}

Node::Ptr buildText(const Record& p) {
    auto t = std::make_shared<Text>();
    applyTextLook(*t, p);
    t->setString(text(p, "text"));
    return t;
}

Node::Ptr buildTextBMFont(const Record& p) {
    auto t = std::make_shared<TextBMFont>();
    t->setFntFile(text(p, "fnt"));
    t->setString(text(p, "text"));
    return t;
}

Node::Ptr buildLoadingBar(const Record& p) {
    auto b = std::make_shared<LoadingBar>();
    if (p.contains("image")) b->loadTexture(text(p, "image"));
    applyWidgetSize(*b, p);
    float percent = 0;
    if (read(p, "percent", percent)) b->setPercent(percent);
    // Any other word, or none, keeps the bar's default direction, Left.
    if (text(p, "direction") == "right") b->setDirection(LoadingBar::Direction::Right);
    return b;
}

// The editor's custom widget: its own properties sit in "customProperty".
Node::Ptr buildParticleWidget(const Record& p) {
    auto w = std::make_shared<CustomParticleWidget>();
    applyWidgetSize(*w, p);
    auto custom = p.find("customProperty");
    if (custom != p.end() && custom->is_object()) w->setPlistFile(text(*custom, "PlistFile"));
    return w;
}

Node::Ptr buildSlider(const Record& p) {
    auto s = std::make_shared<Slider>();
    if (p.contains("bar")) s->loadBarTexture(text(p, "bar"));
    if (p.contains("progressBar")) s->loadProgressBarTexture(text(p, "progressBar"));
    if (p.contains("ball")) s->loadSlidBallTextures(text(p, "ball"));
    applyWidgetSize(*s, p);
    int percent = 0;
    if (read(p, "percent", percent)) s->setPercent(percent);
    return s;
}

Node::Ptr buildCheckBox(const Record& p) {
    auto c = std::make_shared<CheckBox>();
    c->loadTextures(text(p, "background"), text(p, "cross"));
    applyWidgetSize(*c, p);
    bool selected = false;
    if (read(p, "selected", selected)) c->setSelected(selected);
    return c;
}

Node::Ptr buildEditBox(const Record& p) {
    // Stays 200 by 40 when the file gives no valid size.
    Size s(200, 40);
    readSize(p, "size", s);
    auto e = EditBox::create(s, text(p, "background"));
    Color c;
    if (readColor(p, "fontColor", c)) e->setFontColor(c);
    if (readColor(p, "placeholderColor", c)) e->setPlaceholderFontColor(c);
    float fontSize;
    if (read(p, "fontSize", fontSize)) e->setFontSize(fontSize);
    int maxLength = 0;
    if (read(p, "maxLength", maxLength)) e->setMaxLength(maxLength);
    const std::string mode = text(p, "inputMode");
    // A mode that matches neither word leaves the box's own input mode in place.
    if (mode == "numeric") e->setInputMode(EditBox::InputMode::Numeric);
    if (mode == "password") e->setInputMode(EditBox::InputMode::Password);
    e->setPlaceHolder(text(p, "placeholder"));
    e->setText(text(p, "text"));
    return e;
}

ScrollView::Direction scrollDirection(const Record& p) {
    const std::string d = text(p, "direction");
    if (d == "horizontal") return ScrollView::Direction::Horizontal;
    if (d == "both") return ScrollView::Direction::Both;
    return ScrollView::Direction::Vertical;
}

// A scrolling view of the layout's size, direction and clipping.
template <class View>
std::shared_ptr<View> scrollView(const Record& p) {
    Size s;
    readSize(p, "size", s);
    // create() is taken from the concrete class and its type is kept in the return value, so a
    // caller can go on with setters of its own view, as buildListView() does with
    // setItemsMargin().
    auto v = View::create(s);
    v->setDirection(scrollDirection(p));
    bool clip = true;
    if (read(p, "clipping", clip)) v->setClippingEnabled(clip);
    return v;
}

Node::Ptr buildTableView(const Record& p) { return scrollView<TableView>(p); }

Node::Ptr buildScrollView(const Record& p) {
    auto v = scrollView<ScrollView>(p);
    Size inner;
    if (readSize(p, "innerSize", inner)) v->setInnerContainerSize(inner);
    return v;
}

// One set of words serves both orientations: left or top is Start, right or bottom is End.
// Anything else, "center" included, is Center.
ListView::Gravity gravity(const std::string& g) {
    if (g == "left" || g == "top") return ListView::Gravity::Start;
    if (g == "right" || g == "bottom") return ListView::Gravity::End;
    return ListView::Gravity::Center;
}

Node::Ptr buildListView(const Record& p) {
    auto l = scrollView<ListView>(p);
    float margin = 0;
    if (read(p, "itemsMargin", margin)) l->setItemsMargin(margin);
    if (p.contains("gravity")) l->setGravity(gravity(text(p, "gravity")));
    return l;
}

Node::Ptr buildSprite(const Record& p) {
    // The declared size goes to Sprite::create() along with the image name instead of being set on
    // the node afterwards; without a valid "size" it stays a default Size.
    Size declared;
    readSize(p, "size", declared);
    return Sprite::create(text(p, "image"), declared);
}

Node::Ptr buildPlainNode(const Record& p) {
    auto n = Node::create();
    Size s;
    if (readSize(p, "size", s)) n->setContentSize(s);
    return n;
}

Node::Ptr buildWidget(const Record& p) {
    auto w = Widget::create();
    Size s;
    if (readSize(p, "size", s)) w->setContentSize(s);
    return w;
}
}  // namespace

// Runs after the builder, so a shared property wins over what the builder set. Each one is applied
// only when the file holds a valid value; otherwise the node's own default stands, such as the
// zero anchor that Layout sets in its constructor.
void applyNodeProps(Node& n, const Record& p) {
    std::string name;
    if (read(p, "name", name)) n.setName(name);
    int tag;
    if (read(p, "tag", tag)) n.setTag(tag);
    Vec2 v;
    if (readVec(p, "anchor", v)) n.setAnchorPoint(v);
    if (readVec(p, "position", v)) n.setPosition(v);
    float f;
    // "scale" comes in two forms: a single number, or a pair such as [2, 0.5] for x and y apart.
    // The JSON type lets at most one of the two reads succeed.
    if (read(p, "scale", f)) n.setScale(f);
    if (readVec(p, "scale", v)) {
        n.setScaleX(v.x);
        n.setScaleY(v.y);
    }
    if (read(p, "rotation", f)) n.setRotation(f);
    bool b;
    if (read(p, "visible", b)) n.setVisible(b);
    int i;
    // Clamped before narrowing, so -1 gives 0 and not 255.
    if (read(p, "opacity", i)) n.setOpacity(static_cast<uint8_t>(std::clamp(i, 0, 255)));
    Color c;
    if (readColor(p, "color", c)) n.setColor({c.r, c.g, c.b});
    if (read(p, "touchEnabled", b)) n.setTouchEnabled(b);
    if (read(p, "swallow", b)) n.setSwallowTouches(b);
    // "enabled" and "bright" belong to widgets; a node that is not a Widget fails the cast and
    // ignores them.
    if (auto* w = dynamic_cast<Widget*>(&n)) applyWidgetProps(*w, p);
}

LayoutReader& LayoutReader::shared() {
    // Created on first use and kept from then on, so registered types and parsed files carry over
    // from one load to the next.
    static LayoutReader reader;
    return reader;
}

LayoutReader::LayoutReader() {
    // Type names are matched exactly, case included. Aliases such as Panel for Layout or Label for
    // Text share a builder and give the same class.
    builders_ = {{"Node", buildPlainNode},
                 {"Widget", buildWidget},
                 {"Sprite", buildSprite},
                 {"Layout", buildLayout},
                 {"Panel", buildLayout},
                 {"Button", buildButton},
                 {"ImageView", buildImageView},
                 {"Text", buildText},
                 {"Label", buildText},
                 {"TextBMFont", buildTextBMFont},
                 {"LabelBMFont", buildTextBMFont},
                 {"LoadingBar", buildLoadingBar},
                 {"Slider", buildSlider},
                 {"CheckBox", buildCheckBox},
                 {"EditBox", buildEditBox},
                 {"TableView", buildTableView},
                 {"ScrollView", buildScrollView},
                 {"ListView", buildListView},
                 {"CustomParticleWidget", buildParticleWidget}};
}

// Replaces a builder already held under that name, built-in ones included. buildNode() uses the
// result directly, so a builder must return a node and not null.
void LayoutReader::registerType(const std::string& type, Builder builder) { builders_[type] = std::move(builder); }

std::string LayoutReader::arabicVariant(const std::string& file) {
    const size_t slash = file.rfind('/');
    const size_t dot = file.rfind('.');
    // A dot counts as the start of an extension only after the last slash: "ui.v2/shop" becomes
    // "ui.v2/shop_AR" and is not split inside the folder name.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + "_AR";
    return file.substr(0, dot) + "_AR" + file.substr(dot);
}

std::string LayoutReader::resolve(const std::string& file) const {
    auto& fu = FileUtils::shared();
    std::string path = fu.fullPathForFilename(file);
    // The folder is tried only when the plain name is not found and does not already start with
    // it, which avoids "layout/layout/". An empty result means neither lookup found the file.
    if (path.empty() && file.rfind("layout/", 0) != 0) path = fu.fullPathForFilename("layout/" + file);
    return path;
}

std::string LayoutReader::chooseFile(const std::string& file, const LayoutOptions& options) const {
    if (!options.arabic) return file;
    std::string variant = arabicVariant(file);
    // When the variant does not resolve, the requested name comes back without being checked
    // itself; load() reports it if it is missing too.
    return resolve(variant).empty() ? file : variant;
}

LayoutResult LayoutReader::load(const std::string& requested, const LayoutOptions& options) {
    LayoutResult result;
    // Set before anything can fail, so the early returns below still hand back a root, with ok
    // left false.
    result.root = Node::create();
    result.file = chooseFile(requested, options);
    result.path = resolve(result.file);
    const auto got = parsed_.get(result.path, [](const std::string& text, std::string&) -> std::optional<Record> {
        // The last argument makes parse() return a discarded value on bad JSON instead of
        // throwing, hence the check for it before the document is looked into.
        Record doc = Record::parse(text, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("root") || !doc["root"].is_object())
            return std::nullopt;
        return doc;
    });
    // `readable` sets a file that could not be read apart from one whose text the parser above
    // refused, so that the log names the right cause.
    if (!got.readable) {
        logErrorf("LayoutReader: layout \"{}\" is missing", result.file);
        return result;
    }
    if (!got.value) {
        logErrorf("LayoutReader: layout \"{}\" is not a layout file", result.file);
        return result;
    }
    LayoutResult built = build(*got.value, result.file);
    // build() fills a result of its own and knows nothing of the path, so both names are copied
    // over from the lookup.
    built.file = result.file;
    built.path = result.path;
    return built;
}

LayoutResult LayoutReader::build(const Record& doc, const std::string& file) {
    LayoutResult result;
    result.file = file;
    // The sheets are registered before any node is built, so their frames are in the cache when
    // the builders ask for pictures. Entries that are not strings are skipped.
    auto textures = doc.find("textures");
    if (textures != doc.end() && textures->is_array())
        for (auto& sheet : *textures)
            if (sheet.is_string()) SpriteFrameCache::shared().addSpriteFramesWithFile(sheet.get<std::string>());
    Size design(Director::kDesignWidth, Director::kDesignHeight);
    readSize(doc, "designSize", design);
    bool adapt = false;
    read(doc, "adaptScreen", adapt);
    // With adaptScreen the visible size replaces even a designSize given in the file. The size is
    // only reported to the caller; no node is resized by it here.
    result.size = adapt ? Director::shared().getVisibleSize() : design;
    auto root = doc.find("root");
    result.root = root != doc.end() && root->is_object() ? buildNode(*root, file, 0) : nullptr;
    result.ok = result.root != nullptr;
    if (!result.root) result.root = Node::create();
    return result;
}

Node::Ptr LayoutReader::buildNode(const Record& widget, const std::string& file, int depth) {
    // The root is at depth 0, so depths 0 to 64 are built and a node at depth 65 becomes an empty
    // one whose children are not visited. Its shallower relatives are still built.
    if (depth > kMaxDepth) {
        logErrorf("LayoutReader: layout \"{}\" nests deeper than {} levels; the rest is left out", file, kMaxDepth);
        return Node::create();
    }
    const std::string type = text(widget, "type");
    Node::Ptr node;
    auto builder = builders_.find(type);
    if (builder == builders_.end()) {
        logErrorf("LayoutReader: layout \"{}\": unknown widget type \"{}\" for node \"{}\"; an empty node stands in",
                  file, type, text(widget, "name"));
        node = Node::create();
    } else {
        node = builder->second(widget);
    }
    applyNodeProps(*node, widget);
    int z = 0;
    read(widget, "zOrder", z);
    node->setLocalZOrder(z);
    auto children = widget.find("children");
    if (children != widget.end() && children->is_array())
        for (auto& child : *children) {
            if (!child.is_object()) continue;
            Node::Ptr c = buildNode(child, file, depth + 1);
            // The child stored its zOrder before buildNode() returned; it is read back because the
            // add calls take an order of their own.
            const int cz = c->getLocalZOrder();
            // A widget may decide where its layout children go: ListView makes them items. They
            // are handed over in file order, which is then the order of the list.
            if (auto* w = dynamic_cast<Widget*>(node.get()))
                w->addLayoutChild(c, cz);
            else
                node->addChild(c, cz);
        }
    return node;
}

}  // namespace plat::ui
