#include "app/allscreens/ScreenChecks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <unordered_map>

#include "TreePaths.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/window/WindowBase.h"
#include "app/scenes/MainLayer.h"
#include "app/util/TextCatalogue.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/list/ListViewBase.h"
#include "platform/engine/Armature.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/render/Offscreen.h"
#include "platform/render/Placeholder.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Text.h"

namespace screenchecks {
namespace {

// A text key shown for want of its text: one word of letters and digits
// joined by underscores ("tip_default_title").
const std::regex kKeyLike("^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$");
const std::regex kNil("(^|[^A-Za-z])nil([^A-Za-z]|$)");
const std::regex kUnknown("(^|[^A-Za-z])unknown([^A-Za-z]|$)", std::regex::icase);
// A constant's name in capitals ("ENGLISH", "HERO_POWER"): four capitals or
// more, or capitals joined by an underscore.
const std::regex kCapitalWord("(^|[^A-Za-z0-9_])([A-Z]{4,}|[A-Z][A-Z0-9]*_[A-Z0-9_]+)([^A-Za-z0-9_]|$)");
// Words the game writes in capitals in every language.
const std::set<std::string> kCapitalsEverywhere = {"BOSS"};
const std::regex kLongDecimals("[0-9]\\.[0-9]{5,}");
// A key inside a longer text: lower-case words joined by underscores.
const std::regex kKeyInside("(^|[^A-Za-z0-9_{])([a-z][a-z0-9]*(_[a-z0-9]+)+)([^A-Za-z0-9_}]|$)");
// A constant's name joined by underscores, in any language.
const std::regex kConstantInside("(^|[^A-Za-z0-9_])([A-Z][A-Z0-9]*_[A-Z0-9_]*[A-Z0-9])([^A-Za-z0-9_]|$)");
// What a lookup writes for want of a name: a kind of object and its id.
const std::regex kIdMade(
    "(^|[^A-Za-z])((Item|Object|Prop|Goods|Hero|Officer|Building|Troops?|Soldier|Skill|Equipment|Equip|Gem|Material|"
    "Task|Quest|Title|Chest|Pack|Card|Reward|Buff|Tech|Science) ?#?[0-9]{3,})([^0-9]|$)");

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

std::optional<plat::Rect> intersection(const plat::Rect& a, const plat::Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
    const float y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return plat::Rect(x0, y0, x1 - x0, y1 - y0);
}

// Within `outer`, give or take `slack` on each side.
bool inside(const plat::Rect& inner, const plat::Rect& outer, float slackX, float slackY) {
    return inner.minX() >= outer.minX() - slackX && inner.maxX() <= outer.maxX() + slackX &&
           inner.minY() >= outer.minY() - slackY && inner.maxY() <= outer.maxY() + slackY;
}

// Where the renderer puts the label's lines, in the label's own space.
std::optional<plat::Rect> textExtent(const plat::Label& l) {
    const plat::TextLayout& layout = l.getTextLayout();
    if (layout.lines.empty()) return std::nullopt;
    const plat::Size box = l.getContentSize();
    const float pad = float(l.getOutlineSize());
    const float lh = layout.lineHeight > 0 ? layout.lineHeight : l.getFont().size * 1.25f;
    const float block = lh * float(layout.lines.size());
    float top = box.height - pad;
    if (l.getVerticalAlignment() == plat::TextVAlignment::Center || box.height <= 0) top = (box.height + block) / 2;
    if (l.getVerticalAlignment() == plat::TextVAlignment::Bottom) top = pad + block;
    std::optional<plat::Rect> extent;
    for (const plat::TextLine& line : layout.lines) {
        if (line.width <= 0) continue;
        float x = pad;
        if (l.getHorizontalAlignment() == plat::TextHAlignment::Center) x = (box.width - line.width) / 2;
        if (l.getHorizontalAlignment() == plat::TextHAlignment::Right) x = box.width - pad - line.width;
        const plat::Rect r(x, top - block, line.width, block);
        extent = extent ? extent->unionWith(r) : r;
    }
    return extent;
}

std::string pathOf(const plat::Node& node, const plat::Node& root) {
    std::string path;
    for (const plat::Node* n = &node; n; n = n->getParent()) {
        const std::string part = n->getName().empty() ? std::string("?") : n->getName();
        path = path.empty() ? part : part + "/" + path;
        if (n == &root) break;
    }
    return path;
}

plat::Rect worldBox(const plat::Node& node) {
    const plat::Size s = node.getContentSize();
    return node.nodeToWorldTransform().applyToRect(plat::Rect(0, 0, s.width, s.height));
}

// What a button draws: a game button's images (it has no size of its own
// unless a screen gives it one), another button's own size.
std::optional<plat::Rect> buttonBox(const plat::Node& button) {
    std::optional<plat::Rect> box;
    if (auto* b = dynamic_cast<const varo::UIButton*>(&button))
        for (const auto& sprite : b->sprites())
            if (sprite && sprite->isVisible() && !sprite->getContentSize().empty()) {
                const plat::Rect r = worldBox(*sprite);
                box = box ? box->unionWith(r) : r;
            }
    if (!box && !button.getContentSize().empty()) box = worldBox(button);
    return box;
}

// The button a label titles, if it titles one.
const plat::Node* titledButton(const plat::Label& label) {
    const plat::Node* parent = label.getParent();
    for (int up = 0; parent && up < 2; ++up, parent = parent->getParent()) {
        if (auto* b = dynamic_cast<const plat::ui::Button*>(parent); b && b->getTitleLabel() == &label) return b;
        if (auto* b = dynamic_cast<const varo::UIButton*>(parent)) return b;
    }
    return nullptr;
}

bool artMissing(std::string_view line) {
    for (std::string_view prefix : {"TextureCache: image ", "Sprite: sprite frame ", "SpriteFrameCache: sheet "})
        if (line.substr(0, prefix.size()) == prefix && line.find(" is missing") != std::string_view::npos) return true;
    return false;
}

bool noServer(std::string_view line) {
    constexpr std::string_view prefix = "LNetCenter: not connected, command ";
    return line.substr(0, prefix.size()) == prefix;
}

}  // namespace

namespace {
// One target for a screen's pictures, as the client keeps one renderer: a
// new one would decode every image of the screen again for each picture.
std::unique_ptr<plat::render::OffscreenTarget>& keptTarget() {
    static std::unique_ptr<plat::render::OffscreenTarget> kept;
    return kept;
}
}  // namespace

void forgetPictures() { keptTarget().reset(); }

std::vector<uint32_t> picture(const std::string& file) {
    auto& kept = keptTarget();
    const plat::Size frame = plat::Director::shared().getFrameSize();
    if (!kept || kept->width() != int(std::lround(frame.width)) || kept->height() != int(std::lround(frame.height)))
        kept = std::make_unique<plat::render::OffscreenTarget>();
    plat::render::OffscreenTarget& target = *kept;
    std::vector<uint32_t> pixels;
    if (!target.ok()) return pixels;
    target.drawFrame();
    if (!file.empty()) target.savePng(file);
    const int w = target.width(), h = target.height();
    pixels.reserve(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const uint8_t* p = target.row(y);
        for (int x = 0; x < w; ++x, p += 4)
            pixels.push_back(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
    }
    return pixels;
}

namespace {

// A few pixels of a bar may peep round a screen's rounded corners; a bar seen
// through a screen changes thousands.
constexpr size_t kSeenPixels = 400;

}  // namespace

std::optional<std::string> badText(std::string_view raw, bool english) {
    const std::string_view text = trimmed(raw);
    if (text.empty()) return std::nullopt;
    const std::string s(text);
    if (s.find("%{") != std::string::npos) return "an unfilled placeholder";
    if (std::regex_search(s, kUnknown)) return "\"unknown\"";
    if (std::regex_search(s, kNil)) return "\"nil\"";
    if (std::regex_search(s, kLongDecimals)) return "a number with more than four decimals";
    if (std::regex_match(s, kKeyLike)) return "a text key";
    if (std::smatch m; std::regex_search(s, m, kConstantInside)) return "a constant's name \"" + m[2].str() + "\"";
    if (std::smatch m; std::regex_search(s, m, kKeyInside)) return "a text key \"" + m[2].str() + "\" inside it";
    if (!english)
        for (std::sregex_iterator it(s.begin(), s.end(), kCapitalWord), end; it != end; ++it)
            if (!kCapitalsEverywhere.count((*it)[2].str())) return "a constant's name \"" + (*it)[2].str() + "\"";
    return std::nullopt;
}

std::optional<std::string> idMadeName(std::string_view text) {
    const std::string s(text);
    std::smatch m;
    if (!std::regex_search(s, m, kIdMade)) return std::nullopt;
    return m[2].str();
}

Glossary glossaryOf(std::string_view text, std::string_view language) {
    Glossary glossary;
    glossary.wholeWords = language != "zh" && language != "ar";
    const auto split = [](std::string_view line, char by) {
        std::vector<std::string_view> parts;
        for (size_t at = 0;;) {
            const size_t next = line.find(by, at);
            parts.push_back(trimmed(line.substr(at, next == std::string_view::npos ? next : next - at)));
            if (next == std::string_view::npos) return parts;
            at = next + 1;
        }
    };
    for (std::string_view line : split(text, '\n')) {
        if (line.empty() || line.front() == '#') continue;
        const auto cells = split(line, '|');
        if (cells.size() != 4 || cells[1] != language) continue;
        for (std::string_view word : split(cells[3], ','))
            if (!word.empty())
                glossary.off.push_back({std::string(word), std::string(cells[2]), std::string(cells[0])});
    }
    return glossary;
}

std::optional<std::string> offGlossary(std::string_view text, const Glossary& glossary) {
    // A word starts after anything but a letter: ASCII letters and the bytes
    // of other scripts' letters (UTF-8's lead and trailing bytes).
    const auto letter = [](unsigned char c) { return std::isalpha(c) || c >= 0x80; };
    // A Latin word ends there or takes a plural ending ("Heroes", not
    // "Herons"); a Cyrillic one takes any ending.
    const auto ends = [&](std::string_view word, size_t end) {
        if (static_cast<unsigned char>(word.front()) >= 0x80) return true;
        for (std::string_view plural : {"", "s", "es"})
            if (text.substr(end, plural.size()) == plural &&
                (end + plural.size() == text.size() || !letter(static_cast<unsigned char>(text[end + plural.size()]))))
                return true;
        return false;
    };
    for (const OffWord& off : glossary.off)
        for (size_t at = text.find(off.word); at != std::string_view::npos; at = text.find(off.word, at + 1))
            if (!glossary.wholeWords || ((at == 0 || !letter(static_cast<unsigned char>(text[at - 1]))) &&
                                         ends(off.word, at + off.word.size())))
                return off.word + " (the texts say " + off.name + " for the " + off.thing + ")";
    return std::nullopt;
}

namespace {
// The one recorder that the lookup tells, while installed.
std::vector<std::pair<std::string, bool>>* blankKeysSeen = nullptr;
}  // namespace

BlankKeys::BlankKeys() {
    blankKeysSeen = &keys_;
    varo::observeBlankTexts([](std::string_view key, bool missing) {
        // A label cleared by an empty key says nothing of a key.
        if (key.empty() || !blankKeysSeen) return;
        const std::pair<std::string, bool> seen{std::string(key), missing};
        if (std::find(blankKeysSeen->begin(), blankKeysSeen->end(), seen) == blankKeysSeen->end())
            blankKeysSeen->push_back(seen);
    });
}

BlankKeys::~BlankKeys() {
    varo::observeBlankTexts({});
    blankKeysSeen = nullptr;
}

std::vector<Finding> BlankKeys::findings() const {
    std::vector<Finding> findings;
    for (const auto& [key, missing] : keys_)
        findings.push_back(
            {kBlankKey, "the key \"" + key + (missing ? "\" has no text (misspelt?)" : "\" has a blank text")});
    return findings;
}

std::vector<ShownLabel> shownLabels(const plat::Node& root) {
    std::vector<ShownLabel> shown;
    const_cast<plat::Node&>(root).enumerate([&](plat::Node& node) {
        auto* label = dynamic_cast<plat::Label*>(&node);
        if (!label || trimmed(label->getString()).empty()) return true;
        if (!label->isEffectivelyVisible() || label->getDisplayedOpacity() == 0 || label->getTextColor().a == 0)
            return true;
        auto extent = textExtent(*label);
        if (!extent) return true;
        ShownLabel s{label,        pathOf(*label, root), label->nodeToWorldTransform().applyToRect(*extent),
                     std::nullopt, std::nullopt,         {}};
        // Cut to every clipping box above it; a text clipped away is not seen.
        std::optional<plat::Rect> seen = s.text;
        for (const plat::Node* n = label->getParent(); n && seen; n = n->getParent())
            if (const plat::Rect* clip = n->clipRect())
                seen = intersection(*seen, n->nodeToWorldTransform().applyToRect(*clip));
        if (!seen) return true;
        const plat::Size dims = label->getDimensions();
        if (dims.width > 0 || dims.height > 0) s.box = worldBox(*label);
        // A caption stays on its button, whatever box of its own it has; a
        // text the button holds beside its picture (a cost, a time above
        // it) is no caption.
        if (const plat::Node* button = titledButton(*label))
            if (auto box = buttonBox(*button); box && intersection(*box, s.text)) s.button = box;
        // What lies outside a box is judged against the box; what shows is
        // what the clipping left.
        if (!s.box && !s.button) s.text = *seen;
        s.seen = *seen;
        shown.push_back(std::move(s));
        return true;
    });
    return shown;
}

namespace {

// Nodes in the order the renderer draws them: a node's children of negative
// z before it, the others after.
void numberInDrawOrder(const plat::Node& node, std::unordered_map<const plat::Node*, size_t>& order) {
    const auto& kids = node.getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(*kids[i], order);
    order.emplace(&node, order.size());
    for (; i < kids.size(); ++i) numberInDrawOrder(*kids[i], order);
}

bool isButton(const plat::Node& node) {
    return dynamic_cast<const plat::ui::Button*>(&node) || dynamic_cast<const varo::UIButton*>(&node);
}

bool within(const plat::Node& node, const plat::Node& ancestor) {
    for (const plat::Node* n = &node; n; n = n->getParent())
        if (n == &ancestor) return true;
    return false;
}

// A box as the clipping boxes above the node leave it; nothing when they
// hide it all.
std::optional<plat::Rect> seenPart(const plat::Node& node, plat::Rect box) {
    std::optional<plat::Rect> seen = box;
    for (const plat::Node* n = node.getParent(); n && seen; n = n->getParent())
        if (const plat::Rect* clip = n->clipRect())
            seen = intersection(*seen, n->nodeToWorldTransform().applyToRect(*clip));
    return seen;
}

// A picture on the screen: a sprite that draws (an image, or its stand-in),
// and the widget it is the image of (a button or an image view), or itself.
struct ShownPicture {
    const plat::Sprite* sprite = nullptr;
    const plat::Node* owner = nullptr;
    plat::Rect seen;
};
std::vector<ShownPicture> shownPictures(const plat::Node& root) {
    std::vector<ShownPicture> shown;
    const_cast<plat::Node&>(root).enumerate([&](plat::Node& node) {
        auto* sprite = dynamic_cast<plat::Sprite*>(&node);
        if (!sprite || (sprite->getImageName().empty() && !sprite->getTexture())) return true;
        if (sprite->getContentSize().empty() || !sprite->isEffectivelyVisible() || sprite->getDisplayedOpacity() == 0)
            return true;
        auto seen = seenPart(*sprite, worldBox(*sprite));
        if (!seen) return true;
        const plat::Node* owner = sprite;
        if (const plat::Node* parent = sprite->getParent();
            parent && (isButton(*parent) || dynamic_cast<const plat::ui::ImageView*>(parent)))
            owner = parent;
        shown.push_back({sprite, owner, *seen});
        return true;
    });
    return shown;
}

// A glow, rays or sparks: an effect's picture over a text lets it be read.
bool effect(const plat::Sprite& sprite) {
    if (sprite.isAdditiveBlending() || sprite.getDisplayedOpacity() < 255) return true;
    for (const plat::Node* n = sprite.getParent(); n; n = n->getParent())
        if (dynamic_cast<const plat::Armature*>(n) || dynamic_cast<const plat::ParticleSystem*>(n)) return true;
    return false;
}

// A text and a picture of one small group: the picture lies within the
// text widget's grandparent (a cell's icon and its level figure).
bool oneGroup(const plat::Label& label, const plat::Node& picture) {
    const plat::Node* top = label.getParent();
    if (top && (dynamic_cast<const plat::ui::LabelWidget*>(top) || isButton(*top))) top = top->getParent();
    if (top) top = top->getParent();
    return top && within(picture, *top);
}

// Whether a text runs in over a picture's left or right side at the height
// of the picture's middle: a figure of the picture's group crosses its edge
// above or below the middle (a level on its corner, a count on its lower
// edge, a name under it), never beside it at its height.
bool overSideAtMiddle(const plat::Rect& text, const plat::Rect& picture) {
    const float middle = picture.minY() + picture.size.height / 2;
    const auto crosses = [&](float x) { return text.minX() < x && text.maxX() > x; };
    return text.minY() < middle && text.maxY() > middle && (crosses(picture.minX()) || crosses(picture.maxX()));
}

// A picture of a bar (its fill, the fill's running light): it ends where the
// value does, under the text laid on the bar by design.
bool partOfABar(const plat::Sprite& sprite) {
    for (const plat::Node* n = sprite.getParent(); n; n = n->getParent())
        if (dynamic_cast<const plat::ui::LoadingBar*>(n) || dynamic_cast<const varo::LoadingBarBase*>(n)) return true;
    return false;
}

// A worked widget's own text (an edit box's, a button's) stands on the
// widget's own ground, judged with the widget.
bool textOfAWorkedWidget(const plat::Label& label);

// The button a picture is the image of, if any.
const plat::Node* buttonOf(const ShownPicture& p) { return isButton(*p.owner) ? p.owner : nullptr; }

// A label's size in design points after every scale above it.
float shownSize(const plat::Label& label) {
    const plat::AffineTransform t = label.nodeToWorldTransform();
    const float scale = std::hypot(t.c, t.d);
    const plat::TextLayout& layout = label.getTextLayout();
    const float size = label.getFont().size > 0 ? label.getFont().size : layout.lineHeight / 1.25f;
    return size * scale;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::vector<Finding> labelFindings(const plat::Node& root, plat::Rect screen, bool english, const Glossary* glossary) {
    std::vector<Finding> findings;
    const auto labels = shownLabels(root);
    for (const auto& l : labels) {
        const std::string& text = l.label->getString();
        if (auto why = badText(text, english))
            findings.push_back({kText, l.path + " shows " + *why + ": " + quoted(text)});
        if (const auto name = idMadeName(text))
            findings.push_back(
                {kIdName, l.path + " names an object by its id, " + quoted(*name) + ": " + quoted(text)});
        if (auto word = glossary ? offGlossary(text, *glossary) : std::nullopt)
            findings.push_back({kGlossary, l.path + " says " + *word + ": " + quoted(text)});
        // A row cut by its list's edge shows only what the list leaves.
        if (!inside(l.seen, screen, 1, 1))
            findings.push_back({kOffScreen, l.path + " runs off the screen: " + quoted(text)});
        // A line may stand a little taller than a box made for the font.
        const float lineSlack = l.label->getTextLayout().lineHeight * 0.25f + 1;
        if (l.box && !inside(l.text, *l.box, 1, lineSlack))
            findings.push_back({kOutOfBox, l.path + " runs out of its box: " + quoted(text)});
        else if (l.button && !inside(l.text, *l.button, 1, lineSlack))
            findings.push_back({kOutOfBox, l.path + " runs past its button: " + quoted(text)});
        if (const float size = shownSize(*l.label); size > 0 && size < kSmallestText)
            findings.push_back({kSmallText, l.path + " is drawn at " + std::to_string(int(std::lround(size))) +
                                                " points: " + quoted(text)});
    }
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
            // A list's row cut by the list's edge lies under what is beyond
            // it only in the part that the clipping hides. A pixel shared is
            // a pixel one of them loses.
            auto both = intersection(labels[i].seen, labels[j].seen);
            if (!both || both->size.width < 1 || both->size.height < 1) continue;
            findings.push_back({kOverlap, labels[i].path + " " + quoted(labels[i].label->getString()) + " lies on " +
                                              labels[j].path + " " + quoted(labels[j].label->getString())});
        }
    // Texts over a button or a picture that is not their own. A text under
    // a button or a picture that covers it is not read (an effect's glow or
    // rays over it are). A button's own text is inside it, or lies wholly on
    // it, drawn after it (a caption laid on it). A text standing on a picture
    // laid over a button or a picture (a badge's circle) is on its own ground.
    // A text crossing the edge of a picture is the picture's
    // when both are of one small group (a cell's icon and its level) and it
    // crosses above or below the picture's middle, or when the picture holds
    // the text's middle (a title on its bar).
    std::unordered_map<const plat::Node*, size_t> order;
    numberInDrawOrder(root, order);
    const auto pictures = shownPictures(root);
    for (const auto& l : labels) {
        const plat::Vec2 middle(l.seen.minX() + l.seen.size.width / 2, l.seen.minY() + l.seen.size.height / 2);
        const auto standsOn = [&](const ShownPicture& ground, const plat::Node& above) {
            return !buttonOf(ground) && order[ground.sprite] > order[&above] && order[ground.sprite] < order[l.label] &&
                   ground.seen.containsPoint(middle);
        };
        for (const auto& p : pictures) {
            if (within(*l.label, *p.owner)) continue;
            // A picture holds a text as a bar its title: wide enough for it.
            // A price laid across its small coin icon is not held by it.
            const bool holds = p.seen.containsPoint(middle) && p.seen.size.width + 2 >= l.seen.size.width;
            auto both = intersection(l.seen, p.seen);
            // The line's leading may touch a neighbour's edge.
            if (!both || both->size.width <= 2 || both->size.height <= 2) continue;
            const plat::Node* button = buttonOf(p);
            const bool under = order[p.sprite] > order[l.label];
            if (under && effect(*p.sprite)) continue;
            if (!under) {
                // Beside a picture at its height, a text that runs in over its
                // side lies over it, on a ground of its own or not (the whole
                // picture's height: a list's edge may cut it).
                const bool overSide = !button && !partOfABar(*p.sprite) && !textOfAWorkedWidget(*l.label) && !holds &&
                                      overSideAtMiddle(l.seen, worldBox(*p.sprite));
                if (!overSide && std::any_of(pictures.begin(), pictures.end(),
                                             [&](const ShownPicture& g) { return standsOn(g, *p.sprite); }))
                    continue;
                if (button ? inside(l.seen, p.seen, 2, 2) : holds || (!overSide && oneGroup(*l.label, *p.sprite)))
                    continue;
            }
            const std::string what = button ? "the button " + pathOf(*button, root)
                                            : "the picture " + pathOf(*p.sprite, root) + " (" +
                                                  plat::render::placeholderTitle(p.sprite->getImageName()) + ")";
            findings.push_back({kOverWidget, l.path + " " + quoted(l.label->getString()) +
                                                 (under ? " lies under " : " crosses the edge of ") + what});
        }
    }
    return findings;
}

namespace {
// The confirm button's art and its kin: frames that say nothing by
// themselves, those the sources ship by this pattern and those the
// generator draws with no mark by its list. Any other image of a button is
// taken for its icon. A go button ("button_go_...") bears its mark of going.
const std::regex kPlainFrame(
    "^(button_(confirm|cancel|gold|l|m|s|shop|talk|bottom)|btn_(bg|normal|gray|yellow|pay|tab)|text_bk|sp9_|"
    "frame_bk|select_server_item)");

// The generator's list: each name with its kind, "button" or "tab".
const std::map<std::string, std::string, std::less<>>& drawnPlainFrames() {
    static const std::map<std::string, std::string, std::less<>> names = [] {
        std::map<std::string, std::string, std::less<>> out;
        std::ifstream in(plainFramesPath());
        for (std::string line; std::getline(in, line);)
            if (auto tab = line.find('\t'); tab != std::string::npos)
                out.emplace(line.substr(0, tab), line.substr(tab + 1));
        return out;
    }();
    return names;
}

// A tab lies on its neighbours in its bar by design.
bool drawnTab(const std::string& name) {
    auto found = drawnPlainFrames().find(name);
    return found != drawnPlainFrames().end() && found->second == "tab";
}

std::string baseName(std::string_view image) {
    std::string name = plat::render::placeholderTitle(image);
    if (auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
    return name;
}
}  // namespace

std::string plainFramesPath() { return std::string(VARO_BINARY_DIR) + "/art/plainframes.txt"; }

bool plainFrame(std::string_view imageName) {
    if (imageName.empty()) return false;
    const std::string name = baseName(imageName);
    return std::regex_search(name, kPlainFrame) || drawnPlainFrames().count(name) > 0;
}

std::vector<Finding> buttonFindings(const plat::Node& root, plat::Rect screen) {
    std::vector<Finding> findings;
    const auto labels = shownLabels(root);
    const auto pictures = shownPictures(root);
    std::unordered_map<const plat::Node*, size_t> order;
    numberInDrawOrder(root, order);
    const_cast<plat::Node&>(root).enumerate([&](plat::Node& node) {
        if (!isButton(node)) return true;
        // A hidden button is passed over; the scan goes on (false would end it).
        if (!node.isEffectivelyVisible() || node.getDisplayedOpacity() == 0) return true;
        // Its images: the first is its frame; a picture beyond them is an icon.
        std::vector<const plat::Sprite*> own;
        if (auto* b = dynamic_cast<const plat::ui::Button*>(&node)) {
            if (b->imageSprite()) own.push_back(b->imageSprite());
        } else if (auto* b = dynamic_cast<const varo::UIButton*>(&node)) {
            for (const auto& sprite : b->sprites()) own.push_back(sprite.get());
        }
        const plat::Sprite* frame = nullptr;
        for (const auto& p : pictures)
            if (!own.empty() && p.sprite == own.front()) frame = p.sprite;
        if (!frame || !plainFrame(frame->getImageName())) return true;
        const auto seen = std::find_if(pictures.begin(), pictures.end(), [&](const ShownPicture& p) {
            return p.sprite == frame && intersection(p.seen, screen);
        });
        if (seen == pictures.end()) return true;
        // What the player sees on it: its own texts and pictures, or ones
        // laid on its frame after it.
        const plat::Rect frameBox = worldBox(*frame);
        // A button its list scrolls partly out of view may hold its title in
        // the part out of view.
        if (const auto part = intersection(seen->seen, screen);
            part && part->size.width * part->size.height < 0.9f * frameBox.size.width * frameBox.size.height)
            return true;
        const auto onIt = [&](const plat::Node& n, const plat::Rect& seen) {
            return within(n, node) || (order[&n] > order[frame] && intersection(seen, frameBox));
        };
        const bool titled =
            std::any_of(labels.begin(), labels.end(), [&](const ShownLabel& l) { return onIt(*l.label, l.seen); });
        const bool icon = std::any_of(pictures.begin(), pictures.end(), [&](const ShownPicture& p) {
            return std::find(own.begin(), own.end(), p.sprite) == own.end() && onIt(*p.sprite, p.seen);
        });
        if (!titled && !icon)
            findings.push_back({kBlankButton, pathOf(node, root) + " shows neither a title nor an icon (" +
                                                  baseName(frame->getImageName()) + ")"});
        return true;
    });
    // Each shown button on a plain frame (the confirm button's art and its
    // kin, which the code sizes and places) by the seen part of its frame.
    // Tabs, a row's arrow over the row, a city's ground under the side
    // columns lie on their neighbours by design, on pictures of their own.
    std::vector<std::pair<const plat::Node*, plat::Rect>> frames;
    for (const auto& p : pictures) {
        const plat::Node* button = buttonOf(p);
        if (!button || !button->isEffectivelyVisible() || button->getDisplayedOpacity() == 0) continue;
        if (!plainFrame(p.sprite->getImageName()) || drawnTab(baseName(p.sprite->getImageName()))) continue;
        if (std::any_of(frames.begin(), frames.end(), [&](const auto& f) { return f.first == button; })) continue;
        if (intersection(p.seen, screen)) frames.emplace_back(button, p.seen);
    }
    for (size_t i = 0; i < frames.size(); ++i)
        for (size_t j = i + 1; j < frames.size(); ++j) {
            const auto& [a, boxA] = frames[i];
            const auto& [b, boxB] = frames[j];
            // A button inside another (a badge's, a cell's) is its part.
            if (within(*a, *b) || within(*b, *a)) continue;
            auto both = intersection(boxA, boxB);
            // Rims may touch.
            if (!both || both->size.width <= 2 || both->size.height <= 2) continue;
            // A small button laid on a band (a task row's detail button, a
            // name's rename button) lies mostly within it by design.
            const auto area = [](const plat::Rect& r) { return r.size.width * r.size.height; };
            if (area(*both) >= 0.75f * std::min(area(boxA), area(boxB))) continue;
            findings.push_back({kButtonOnButton, pathOf(*a, root) + " lies on the button " + pathOf(*b, root)});
        }
    return findings;
}

namespace {

// The widgets a player works, which must stand wholly on the screen.
bool worked(const plat::Node& node) {
    return isButton(node) || dynamic_cast<const plat::ui::CheckBox*>(&node) ||
           dynamic_cast<const plat::ui::Slider*>(&node) || dynamic_cast<const plat::ui::EditBox*>(&node) ||
           dynamic_cast<const plat::ui::LoadingBar*>(&node);
}

bool textOfAWorkedWidget(const plat::Label& label) {
    for (const plat::Node* n = label.getParent(); n; n = n->getParent())
        if (worked(*n)) return true;
    return false;
}

// The box a shown node draws in the world: a button's images, a label's
// text, another node's own size; nothing for a node of no size.
std::optional<plat::Rect> drawnBox(const plat::Node& node) {
    if (isButton(node)) return buttonBox(node);
    if (auto* label = dynamic_cast<const plat::Label*>(&node)) {
        auto extent = textExtent(*label);
        if (!extent) return std::nullopt;
        return label->nodeToWorldTransform().applyToRect(*extent);
    }
    if (node.getContentSize().empty()) return std::nullopt;
    return worldBox(node);
}

// The rows of the shown lists: each row or cell (a child of a list's
// content) with its box in the world. A table's cell has no size of its own:
// it reaches across the table and along to the next cell.
std::vector<std::pair<const plat::Node*, plat::Rect>> rowsOf(const plat::Node& root) {
    std::vector<std::pair<const plat::Node*, plat::Rect>> rows;
    const_cast<plat::Node&>(root).enumerate([&](plat::Node& node) {
        // A list's rows; what a plain scroll view holds (a map's pins, a
        // page) stands where its screen puts it.
        auto* list = dynamic_cast<const plat::ui::ScrollView*>(&node);
        if (!list || !node.isEffectivelyVisible()) return true;
        if (!dynamic_cast<const plat::ui::ListView*>(list) && !dynamic_cast<const plat::ui::TableView*>(list) &&
            !dynamic_cast<const varo::ListViewBase*>(list))
            return true;
        const plat::Node& content = list->getInnerContainer();
        const bool table = dynamic_cast<const plat::ui::TableView*>(list) != nullptr;
        const bool across = list->getDirection() == plat::ui::ScrollView::Direction::Horizontal;
        std::vector<const plat::Node*> cells;
        for (const auto& child : content.getChildren())
            if (child->isVisible()) cells.push_back(child.get());
        const auto along = [&](const plat::Node* n) { return across ? n->getPositionX() : n->getPositionY(); };
        std::sort(cells.begin(), cells.end(), [&](auto* a, auto* b) { return along(a) < along(b); });
        for (size_t i = 0; i < cells.size(); ++i) {
            const plat::Node& cell = *cells[i];
            plat::Rect box;
            if (!cell.getContentSize().empty()) {
                box = worldBox(cell);
            } else if (table && cells.size() > 1 && cell.getAnchorPoint() == plat::Vec2(0, 0)) {
                const float length =
                    i + 1 < cells.size() ? along(cells[i + 1]) - along(&cell) : along(&cell) - along(cells[i - 1]);
                const plat::Size viewSize = list->getContentSize();
                const plat::Size size =
                    across ? plat::Size(length, viewSize.height) : plat::Size(viewSize.width, length);
                box = cell.nodeToWorldTransform().applyToRect(plat::Rect(0, 0, size.width, size.height));
            } else {
                continue;
            }
            if (box.size.empty() || !seenPart(cell, box)) continue;
            rows.emplace_back(&cell, box);
        }
        return true;
    });
    return rows;
}

// The words of a picture's name: split at '_', '-', '.', a change of case
// and a run of digits, in lower case.
std::vector<std::string> nameWords(std::string_view imageName) {
    std::string name = baseName(imageName);
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
    static const std::regex word("[A-Z]+(?![a-z])|[A-Z]?[a-z]+|[0-9]+");
    std::vector<std::string> words;
    for (std::sregex_iterator it(name.begin(), name.end(), word), end; it != end; ++it) {
        std::string w = it->str();
        std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        words.push_back(std::move(w));
    }
    return words;
}

}  // namespace

bool frameName(std::string_view imageName) {
    // The art's own reading of a name: the first kind whose word it holds;
    // a frame of a window, a pop-up or a ground is the surface texts stand
    // on, one named a title is a title's bar.
    static const std::vector<std::set<std::string>> before = {
        {"plug", "connector", "joint"},
        {"reddot", "redpoint", "hongdian", "dot", "point"},
        {"num", "number", "digit", "shuzi"},
        {"check", "gou", "tick", "duigou", "checked"},
        {"close", "cross", "guanbi", "cha"},
        {"arrow", "jiantou", "next", "prev", "back"},
        {"plus", "add", "jia"},
        {"minus", "sub", "jian"},
        {"lock", "suo", "locked"},
        {"star", "xing"},
        {"badge", "count", "tag", "flag", "corner", "jiaobiao"},
        {"tab", "page", "yeqian"},
        {"progress", "bar", "loading", "loadingbar", "jindu", "jindutiao", "exp", "hp"},
        {"btn", "button", "anniu", "an"}};
    static const std::set<std::string> frame = {"frame", "kuang", "border", "quality", "pinzhi"};
    static const std::set<std::string> ground = {"bg", "bk", "background", "window", "pop", "title"};
    const auto words = nameWords(imageName);
    const auto holds = [&](const std::set<std::string>& set) {
        return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return set.count(w) > 0; });
    };
    if (std::any_of(before.begin(), before.end(), holds)) return false;
    return holds(frame) && !holds(ground);
}

namespace {
// Each finding once, in the order first found, with the count of the rows
// and cells that repeat it.
std::vector<Finding> onceEach(std::vector<Finding> findings) {
    std::vector<Finding> out;
    std::vector<int> times;
    for (auto& f : findings) {
        auto same = std::find_if(out.begin(), out.end(),
                                 [&](const Finding& o) { return o.kind == f.kind && o.detail == f.detail; });
        if (same != out.end()) {
            ++times[size_t(same - out.begin())];
            continue;
        }
        out.push_back(std::move(f));
        times.push_back(1);
    }
    for (size_t i = 0; i < out.size(); ++i)
        if (times[i] > 1) out[i].detail += " (" + std::to_string(times[i]) + " times)";
    return out;
}
}  // namespace

std::vector<Finding> placeFindings(const plat::Node& root, plat::Rect screen) {
    std::vector<Finding> findings;
    constexpr float kSlack = 2;
    // A tab or a bar laid flush with the screen's edge may pass it by a
    // rounding.
    constexpr float kEdgeSlack = 2;
    // A shown worked widget past the screen's edge, or wholly beyond it (what
    // a clipping list hides is not shown).
    const_cast<plat::Node&>(root).enumerate([&](plat::Node& node) {
        if (!worked(node) || !node.isEffectivelyVisible() || node.getDisplayedOpacity() == 0) return true;
        const auto box = drawnBox(node);
        const auto seen = box ? seenPart(node, *box) : std::nullopt;
        if (seen && !intersection(*seen, screen)) {
            findings.push_back({kOffScreen, pathOf(node, root) + " lies wholly off the screen"});
        } else if (seen && !inside(*seen, screen, kEdgeSlack, kEdgeSlack)) {
            const float past = std::max({screen.minX() - seen->minX(), seen->maxX() - screen.maxX(),
                                         screen.minY() - seen->minY(), seen->maxY() - screen.maxY()});
            findings.push_back({kOffScreen, pathOf(node, root) + " runs off the screen by " +
                                                std::to_string(int(std::lround(past))) + " points"});
        }
        return true;
    });
    // A small mark (a badge, a dot, a small icon) past the screen's edge: cut,
    // it reads as something else, or not at all. A worked widget's own images
    // are judged with it above.
    for (const auto& p : shownPictures(root)) {
        if (worked(*p.owner) || effect(*p.sprite)) continue;
        const plat::Rect drawn = worldBox(*p.sprite);
        if (std::max(drawn.size.width, drawn.size.height) > kSmallMark) continue;
        if (inside(p.seen, screen, kEdgeSlack, kEdgeSlack)) continue;
        const std::string what = pathOf(*p.sprite, root) + " (" + baseName(p.sprite->getImageName()) + ")";
        if (!intersection(p.seen, screen)) {
            findings.push_back({kOffScreen, "the mark " + what + " lies wholly off the screen"});
        } else {
            const float past = std::max({screen.minX() - p.seen.minX(), p.seen.maxX() - screen.maxX(),
                                         screen.minY() - p.seen.minY(), p.seen.maxY() - screen.maxY()});
            findings.push_back({kOffScreen, "the mark " + what + " runs off the screen by " +
                                                std::to_string(int(std::lround(past))) + " points"});
        }
    }
    // What a row or a window holds: the widgets, pictures and texts drawn
    // within it, each named once (a button, not its images or its caption).
    const auto pastHolder = [&](const plat::Node& holder, const plat::Rect& box, const std::string& what,
                                const std::function<bool(const plat::Node&)>& passOver) {
        // Whether to look within the node too.
        const auto look = [&](const plat::Node& node) {
            if (!node.isVisible() || node.getDisplayedOpacity() == 0 || passOver(node)) return false;
            const bool picture = dynamic_cast<const plat::Sprite*>(&node) != nullptr;
            const bool label = dynamic_cast<const plat::Label*>(&node) != nullptr;
            if (!worked(node) && !picture && !label && !dynamic_cast<const plat::ui::ImageView*>(&node)) return true;
            if (picture && effect(*static_cast<const plat::Sprite*>(&node))) return false;
            if (label && trimmed(static_cast<const plat::Label*>(&node)->getString()).empty()) return false;
            // What a clip within the holder hides (an avatar cut to its
            // frame) is not drawn past it; a clip above the holder (the
            // list's view) is no excuse, as it cuts what runs out.
            auto drawn = drawnBox(node);
            for (const plat::Node* n = node.getParent(); n && n != &holder && drawn; n = n->getParent())
                if (const plat::Rect* clip = n->clipRect())
                    drawn = intersection(*drawn, n->nodeToWorldTransform().applyToRect(*clip));
            if (drawn && !inside(*drawn, box, kSlack, kSlack) && intersection(*drawn, screen)) {
                findings.push_back(
                    {kOutOfHolder, pathOf(node, root) + " runs out of its " + what + " " + pathOf(holder, root)});
                // What it holds goes with it.
                return false;
            }
            // An image's picture is its own; a button's images make its box,
            // but a text it holds may hang beyond it.
            return !dynamic_cast<const plat::ui::ImageView*>(&node);
        };
        std::function<void(const plat::Node&)> walk = [&](const plat::Node& node) {
            for (const auto& child : node.getChildren())
                if (look(*child)) walk(*child);
        };
        walk(holder);
    };
    // A list within a row or a window holds rows of its own, in its view.
    const auto list = [](const plat::Node& n) { return dynamic_cast<const plat::ui::ScrollView*>(&n) != nullptr; };
    for (const auto& [row, box] : rowsOf(root)) pastHolder(*row, box, "row", list);
    const_cast<plat::Node&>(root).enumerate([&](plat::Node& node) {
        auto* window = dynamic_cast<const varo::WindowBase*>(&node);
        if (!window || !node.isEffectivelyVisible() || !window->panelWindow() || !window->windowBackground())
            return true;
        const plat::Node* background = window->windowBackground();
        if (background->getContentSize().empty()) return true;
        pastHolder(*window->panelWindow(), worldBox(*background), "window",
                   [&](const plat::Node& n) { return &n == background || &n == window->closeButton() || list(n); });
        return true;
    });
    // Frames partly over one another: neither holds the other.
    std::vector<std::pair<const plat::Sprite*, plat::Rect>> frames;
    for (const auto& p : shownPictures(root))
        if (!effect(*p.sprite) && frameName(p.sprite->getImageName()) && intersection(p.seen, screen))
            frames.emplace_back(p.sprite, p.seen);
    for (size_t i = 0; i < frames.size(); ++i)
        for (size_t j = i + 1; j < frames.size(); ++j) {
            const auto& [a, boxA] = frames[i];
            const auto& [b, boxB] = frames[j];
            auto both = intersection(boxA, boxB);
            if (!both || both->size.width <= kSlack || both->size.height <= kSlack) continue;
            if (inside(boxA, boxB, kSlack, kSlack) || inside(boxB, boxA, kSlack, kSlack)) continue;
            findings.push_back({kFrameOnFrame, pathOf(*a, root) + " (" + baseName(a->getImageName()) +
                                                   ") lies partly on the frame " + pathOf(*b, root) + " (" +
                                                   baseName(b->getImageName()) + ")"});
        }
    return onceEach(std::move(findings));
}

std::vector<Finding> scaledWholeFindings(const plat::Node& root, plat::Rect screen) {
    struct Seen {
        std::string first;
        int count = 0;
    };
    std::map<std::string, Seen> byPicture;
    std::vector<std::string> order;
    for (const auto& p : shownPictures(root)) {
        const plat::Sprite& sprite = *p.sprite;
        if (dynamic_cast<const plat::Scale9Sprite*>(&sprite) || sprite.isPlaceholder() || !sprite.getTexture())
            continue;
        if (effect(sprite) || !intersection(p.seen, screen)) continue;
        plat::Size pixels = sprite.getTextureRect().size;
        if (pixels.empty()) pixels = sprite.getTexture()->size;
        if (pixels.empty() || (pixels.width <= kSwatch && pixels.height <= kSwatch)) continue;
        const plat::AffineTransform t = sprite.nodeToWorldTransform();
        const plat::Size drawn(sprite.getContentSize().width * std::hypot(t.a, t.b),
                               sprite.getContentSize().height * std::hypot(t.c, t.d));
        const auto smeared = [](float own, float shown) {
            return own <= kSmallPicture && shown > kScaledWholeTimes * own;
        };
        if (!smeared(pixels.width, drawn.width) && !smeared(pixels.height, drawn.height)) continue;
        const std::string image = sprite.getImageName().empty() ? sprite.getTexture()->key : sprite.getImageName();
        const auto size = [](plat::Size s) {
            return std::to_string(int(std::lround(s.width))) + "x" + std::to_string(int(std::lround(s.height)));
        };
        Seen& seen = byPicture[image];
        if (seen.count++ == 0) {
            order.push_back(image);
            seen.first = pathOf(sprite, root) + " (" + baseName(image) + ", " + size(pixels) + " px) is drawn at " +
                         size(drawn) + ", scaled whole";
        }
    }
    std::vector<Finding> findings;
    for (const std::string& image : order) {
        const Seen& seen = byPicture[image];
        findings.push_back(
            {kScaledWhole, seen.first + (seen.count > 1 ? " (and " + std::to_string(seen.count - 1) + " more like it)"
                                                        : std::string())});
    }
    return findings;
}

namespace {

// What a shown picture shows: the place of a sheet's frame on its texture,
// or a file's bytes (two files of one drawing are one picture).
std::string pictureKey(const plat::Sprite& sprite) {
    const plat::TexturePtr& texture = sprite.getTexture();
    if (!texture || texture->placeholder) return {};
    const plat::Rect r = sprite.getTextureRect();
    const std::string rect = std::to_string(int(r.origin.x)) + "," + std::to_string(int(r.origin.y)) + "," +
                             std::to_string(int(r.size.width)) + "," + std::to_string(int(r.size.height));
    const bool whole = r.size.empty() || (r.origin.x == 0 && r.origin.y == 0 && r.size == texture->size);
    if (!whole || texture->path.empty()) return texture->key + "|" + texture->path + "|" + rect;
    static std::map<std::string, std::string> bytesOf;
    auto [it, fresh] = bytesOf.try_emplace(texture->path);
    if (fresh) {
        std::ifstream in(texture->path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        it->second = "file|" + std::to_string(std::hash<std::string>{}(bytes)) + "|" + std::to_string(bytes.size());
    }
    return it->second;
}

}  // namespace

std::vector<Finding> objectPictureFindings(const plat::Node& root, const artnames::List& list) {
    std::vector<Finding> findings;
    std::map<std::string, std::map<std::string, std::string>> namesOf;  // picture -> name -> first path
    std::vector<std::string> order;
    int unknown = 0;
    std::string firstUnknown;
    for (const auto& p : shownPictures(root)) {
        const plat::Sprite& sprite = *p.sprite;
        const std::string name = baseName(sprite.getImageName());
        if (name.empty()) continue;
        if (name == kUnknownImage) {
            if (unknown++ == 0) firstUnknown = pathOf(*p.owner, root);
            continue;
        }
        const artnames::Name* listed = list.find(name);
        if (!listed || !listed->object) continue;
        const std::string key = pictureKey(sprite);
        if (key.empty()) continue;
        auto& names = namesOf[key];
        if (names.empty()) order.push_back(key);
        names.try_emplace(name, pathOf(*p.owner, root));
    }
    if (unknown > 0)
        findings.push_back(
            {kUnknownPicture, firstUnknown + " shows the \"?\" stand-in (" + kUnknownImage + ") for a named object" +
                                  (unknown > 1 ? " (and " + std::to_string(unknown - 1) + " more)" : std::string())});
    for (const std::string& key : order) {
        const auto& names = namesOf[key];
        if (names.size() < 2) continue;
        std::string detail;
        for (const auto& [name, path] : names) detail += (detail.empty() ? "" : " and ") + name + " (" + path + ")";
        findings.push_back({kSharedPicture, detail + " show one picture"});
    }
    return findings;
}

namespace {

// WCAG's relative luminance of an sRGB colour.
double luminance(plat::Color c) {
    const auto channel = [](uint8_t v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

plat::Color over(plat::Color top, plat::Color under) {
    const auto mix = [&](uint8_t a, uint8_t b) { return uint8_t((a * top.a + b * (255 - top.a)) / 255); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b)};
}

plat::Color unpack(uint32_t word) {
    return {uint8_t(word >> 24), uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word)};
}

// How many samples of a label's box are read, at most, along each side.
constexpr int kSamplesAcross = 24, kSamplesDown = 6;
// The width, in points, from which a text's outline is its ground.
constexpr int kGroundingOutline = 2;

}  // namespace

double contrastRatio(plat::Color a, plat::Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Picture pictureUnder(const std::vector<ShownLabel>& labels) {
    std::vector<plat::Node*> hidden;
    for (const auto& l : labels) {
        auto* label = const_cast<plat::Label*>(l.label);
        if (label->isVisible()) hidden.push_back(label);
        label->setVisible(false);
    }
    Picture under;
    under.pixels = picture();
    for (plat::Node* n : hidden) n->setVisible(true);
    const plat::Size frame = plat::Director::shared().getFrameSize();
    under.width = int(std::lround(frame.width));
    under.height = int(std::lround(frame.height));
    if (under.pixels.size() != size_t(under.width) * size_t(under.height)) under = {};
    return under;
}

std::vector<Finding> contrastFindings(const std::vector<ShownLabel>& labels, const Picture& under) {
    std::vector<Finding> findings;
    if (under.pixels.empty()) return findings;
    const plat::Director& d = plat::Director::shared();
    const plat::Rect vp = d.getViewport();
    for (const auto& l : labels) {
        const plat::Label& label = *l.label;
        const plat::Color tint =
            label.getTextColor().modulate(label.getDisplayedColor().withAlpha(label.getDisplayedOpacity()));
        double ratio = 0;
        if (label.getOutlineSize() >= kGroundingOutline && label.getOutlineColor().a >= 128) {
            // The outline is what the letters stand on; a thinner one is a
            // hairline the eye reads past, to the ground.
            ratio = contrastRatio(over(tint, label.getOutlineColor()), label.getOutlineColor());
        } else {
            // The median over samples of the box: a little art under a
            // corner of the text neither makes nor spoils it.
            const float x0 = vp.origin.x + l.seen.minX() * d.getScaleX(),
                        x1 = vp.origin.x + l.seen.maxX() * d.getScaleX();
            const float y0 = vp.origin.y + l.seen.minY() * d.getScaleY(),
                        y1 = vp.origin.y + l.seen.maxY() * d.getScaleY();
            std::vector<double> ratios;
            for (int i = 0; i < kSamplesAcross; ++i)
                for (int j = 0; j < kSamplesDown; ++j) {
                    const int x = int(x0 + (x1 - x0) * (i + 0.5f) / kSamplesAcross);
                    const int y = under.height - 1 - int(y0 + (y1 - y0) * (j + 0.5f) / kSamplesDown);
                    if (x < 0 || y < 0 || x >= under.width || y >= under.height) continue;
                    const plat::Color bg = unpack(under.pixels[size_t(y) * size_t(under.width) + size_t(x)]);
                    ratios.push_back(contrastRatio(over(tint, bg), bg));
                }
            if (ratios.empty()) continue;
            std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
            ratio = ratios[ratios.size() / 2];
        }
        if (ratio < 3.0) {
            char shown[16];
            std::snprintf(shown, sizeof shown, "%.1f", ratio);
            findings.push_back(
                {kContrast, l.path + " " + quoted(label.getString()) + " stands out by " + shown + ":1 only"});
        }
    }
    return findings;
}

namespace {
// Whether a list shows a row: a visible child of its content (a plain box's
// own children) within its view. A plain holder of no size of its own (the
// slot machine's wheel, which turns about its place) has no view to cut its
// children: any shown child counts.
bool showsARow(const plat::Node& list) {
    const plat::Node* content = &list;
    plat::Rect view = worldBox(list);
    const auto* scroll = dynamic_cast<const plat::ui::ScrollView*>(&list);
    if (scroll) {
        content = &scroll->getInnerContainer();
        view = scroll->nodeToWorldTransform().applyToRect(scroll->getViewRect());
    }
    const bool holder = !scroll && list.getContentSize().empty();
    for (const auto& child : content->getChildren()) {
        if (!child->isVisible()) continue;
        const plat::Rect box = child->getCascadeBoundingBox();
        if (!box.size.empty() && (holder || intersection(box, view))) return true;
    }
    return false;
}
}  // namespace

std::vector<Finding> listFindings(const plat::Node& root, const std::vector<std::string>& filled,
                                  const std::vector<std::string>& empty) {
    std::vector<Finding> findings;
    std::set<const plat::Node*> named;
    for (const std::string& name : filled) {
        plat::Node* list = const_cast<plat::Node&>(root).findDescendantByName(name);
        if (!list) {
            findings.push_back({kEmptyList, "the list " + name + " that the demo fills is not on the screen"});
            continue;
        }
        named.insert(list);
        if (!list->isEffectivelyVisible() || !showsARow(*list))
            findings.push_back({kEmptyList, pathOf(*list, root) + " shows no row, though the demo fills it"});
    }
    const auto emptyInDemo = [&](const plat::Node& list) {
        return std::find(empty.begin(), empty.end(), list.getName()) != empty.end();
    };
    const_cast<plat::Node&>(root).enumerate([&](plat::Node& node) {
        auto* scroll = dynamic_cast<const plat::ui::ScrollView*>(&node);
        if (!scroll || named.count(&node) || emptyInDemo(node) || !node.isEffectivelyVisible()) return true;
        if (scroll->getViewRect().size.empty()) return true;
        // Off the screen's stage or clipped away altogether, it is not seen.
        if (!seenPart(node, scroll->nodeToWorldTransform().applyToRect(scroll->getViewRect()))) return true;
        if (!showsARow(node))
            findings.push_back({kEmptyList, pathOf(node, root) + " shows no row, and the screen does not say why"});
        return true;
    });
    return findings;
}

std::optional<Finding> dataFinding(const std::vector<Request>& asked, const std::vector<Request>& unanswered) {
    if (asked.empty()) return Finding{kNoData, "waits for its data but asked the server for none"};
    std::string missing;
    for (const Request& r : asked)
        if (std::find(unanswered.begin(), unanswered.end(), r) != unanswered.end()) {
            char one[40];
            std::snprintf(one, sizeof one, "%s%x/%x", missing.empty() ? "" : ", ", r.cmd, r.action);
            missing += one;
        }
    if (missing.empty()) return std::nullopt;
    return Finding{kNoData, "waits for data that never came: no answer to " + missing};
}

size_t pixelsChangedBy(const std::function<void()>& change, const std::function<void()>& undo) {
    const auto before = picture();
    change();
    const auto after = picture();
    undo();
    size_t changed = 0;
    for (size_t i = 0; i < std::min(before.size(), after.size()); ++i) changed += before[i] != after[i];
    return changed;
}

std::optional<Finding> seeThroughFinding() {
    varo::MainLayer* main = varo::gMainLayer();
    if (!main) return std::nullopt;
    std::vector<plat::Node*> bars;
    for (const auto& child : main->getChildren())
        if (child->getLocalZOrder() > varo::MainLayer::kCityZ && child->getLocalZOrder() < varo::MainLayer::kStackZ &&
            child->isVisible())
            bars.push_back(child.get());
    if (bars.empty()) return std::nullopt;
    // All at once first: most screens hide them all; only then bar by bar,
    // to name what shows.
    const auto showAll = [&](bool shown) {
        for (plat::Node* bar : bars) bar->setVisible(shown);
    };
    if (pixelsChangedBy([&] { showAll(false); }, [&] { showAll(true); }) < kSeenPixels) return std::nullopt;
    std::string seen;
    for (plat::Node* bar : bars) {
        const size_t changed = pixelsChangedBy([bar] { bar->setVisible(false); }, [bar] { bar->setVisible(true); });
        if (changed < kSeenPixels) continue;
        if (!seen.empty()) seen += ", ";
        seen += (bar->getName().empty() ? std::string("?") : bar->getName()) + " (" + std::to_string(changed) + " px)";
    }
    if (seen.empty()) seen = "a little of each";
    return Finding{kSeeThrough, "the main layer's bars show through: " + seen};
}

void ErrorLines::write(plat::LogLevel level, std::string_view line) {
    if (level < plat::LogLevel::Error) return;
    if (artMissing(line) || noServer(line)) return;
    if (std::find(known_.begin(), known_.end(), line) != known_.end()) return;
    lines.emplace_back(line);
}

void MissingPictures::write(plat::LogLevel level, std::string_view line) {
    if (level < plat::LogLevel::Error) return;
    if (auto m = artnames::missingPicture(line)) missing.push_back(std::move(*m));
}

std::vector<Finding> artFindings(const plat::Node& root, const std::vector<artnames::MissingLine>& missing,
                                 const artnames::List& list, const artnames::Excuses& excuses, size_t* objectsMissing) {
    std::vector<Finding> findings;
    std::set<std::pair<plat::PictureWay, std::string>> told;
    size_t objects = 0;
    const auto known = [&](plat::PictureWay way, const std::string& name, const std::string& where) {
        const artnames::Name* n = list.find(name);
        if (n && n->ways.count(way)) return n;
        // An object's picture asked another way is the objects' part, counted
        // with their missing pictures until they are required.
        if (n && n->object && !artnames::kObjectPicturesRequired) {
            if (told.emplace(way, name).second) ++objects;
            return static_cast<const artnames::Name*>(nullptr);
        }
        if (told.emplace(way, name).second)
            findings.push_back({kArtUnlisted, std::string(artnames::wayName(way)) + " \"" + name + "\"" + where +
                                                  (n ? " is asked in a way the list of names does not record"
                                                     : " is not on the list of names")});
        return static_cast<const artnames::Name*>(nullptr);
    };
    // The shown pictures first: a finding names where the picture is.
    const_cast<plat::Node&>(root).enumerate([&](plat::Node& node) {
        auto* sprite = dynamic_cast<plat::Sprite*>(&node);
        if (!sprite || sprite->getImageName().empty()) return true;
        const std::string& image = sprite->getImageName();
        const bool frame = image.front() == '#';
        // A frame, found or not, is a name of the list; a file only when it
        // is missing: a sprite shown part of a found texture (a frame's
        // sheet texture, a render texture) carries the texture's key.
        if (frame || sprite->isPlaceholder())
            known(frame ? plat::PictureWay::Frame : plat::PictureWay::File, frame ? image.substr(1) : image,
                  " (" + pathOf(*sprite, root) + ")");
        if (sprite->isPlaceholder() && sprite->getContentSize().empty() && sprite->isEffectivelyVisible() &&
            sprite->getDisplayedOpacity() > 0)
            findings.push_back({kHiddenStandIn, pathOf(*sprite, root) + " stands in for " + image + " at 0 x 0"});
        return true;
    });
    for (const auto& m : missing) {
        const artnames::Name* n = known(m.way, m.name, "");
        const bool counted = n && n->object && !artnames::kObjectPicturesRequired;
        if (counted) ++objects;
        if (!n || counted || excuses.why.count(m.name)) continue;
        findings.push_back({kArtMissing, std::string(artnames::wayName(m.way)) + " \"" + m.name +
                                             "\" is missing (asked at " + n->sites.substr(0, n->sites.find(';')) +
                                             ")"});
    }
    if (objectsMissing) *objectsMissing = objects;
    return findings;
}

std::string describe(const std::vector<Finding>& findings) {
    std::string out;
    for (const auto& f : findings) out += "\n  [" + f.kind + "] " + f.detail;
    return out;
}

}  // namespace screenchecks
