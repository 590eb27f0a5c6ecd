#include "app/allscreens/ScreenChecks.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>

#include "app/scenes/MainLayer.h"
#include "app/widgets/UIButton.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/render/Offscreen.h"
#include "platform/ui/Button.h"

namespace screenchecks {
namespace {

// A text key shown for want of its text: one word of letters and digits
// joined by underscores ("tip_default_title").
const std::regex kKeyLike("^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$");
const std::regex kNil("(^|[^A-Za-z])nil([^A-Za-z]|$)");
const std::regex kLongDecimals("[0-9]\\.[0-9]{5,}");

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

std::optional<std::string> badText(std::string_view raw) {
    const std::string_view text = trimmed(raw);
    if (text.empty()) return std::nullopt;
    const std::string s(text);
    if (s.find("%{") != std::string::npos) return "an unfilled placeholder";
    if (s.find("unKnown") != std::string::npos) return "\"unKnown\"";
    if (std::regex_search(s, kNil)) return "\"nil\"";
    if (std::regex_search(s, kLongDecimals)) return "a number with more than four decimals";
    if (std::regex_match(s, kKeyLike)) return "a text key";
    return std::nullopt;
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
        ShownLabel s{label, pathOf(*label, root), label->nodeToWorldTransform().applyToRect(*extent), std::nullopt, {}};
        // Cut to every clipping box above it; a text clipped away is not seen.
        std::optional<plat::Rect> seen = s.text;
        for (const plat::Node* n = label->getParent(); n && seen; n = n->getParent())
            if (const plat::Rect* clip = n->clipRect())
                seen = intersection(*seen, n->nodeToWorldTransform().applyToRect(*clip));
        if (!seen) return true;
        const plat::Size dims = label->getDimensions();
        if (dims.width > 0 || dims.height > 0) {
            s.box = worldBox(*label);
        } else if (const plat::Node* button = titledButton(*label); button && !button->getContentSize().empty()) {
            s.box = worldBox(*button);
        }
        // What lies outside a box is judged against the box; what shows is
        // what the clipping left.
        if (!s.box) s.text = *seen;
        s.seen = *seen;
        shown.push_back(std::move(s));
        return true;
    });
    return shown;
}

std::vector<Finding> labelFindings(const plat::Node& root, plat::Rect screen) {
    std::vector<Finding> findings;
    const auto labels = shownLabels(root);
    for (const auto& l : labels) {
        const std::string& text = l.label->getString();
        if (auto why = badText(text)) findings.push_back({kText, l.path + " shows " + *why + ": \"" + text + "\""});
        // A row cut by its list's edge shows only what the list leaves.
        if (!inside(l.seen, screen, 1, 1))
            findings.push_back({kOffScreen, l.path + " runs off the screen: \"" + text + "\""});
        // A line may stand a little taller than a box made for the font.
        const float lineSlack = l.label->getTextLayout().lineHeight * 0.25f + 1;
        if (l.box && !inside(l.text, *l.box, 1, lineSlack))
            findings.push_back({kOutOfBox, l.path + " runs out of its box: \"" + text + "\""});
    }
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
            // A list's row cut by the list's edge lies under what is beyond
            // it only in the part that the clipping hides.
            auto both = intersection(labels[i].seen, labels[j].seen);
            if (!both || both->size.width <= 2 || both->size.height <= 2) continue;
            findings.push_back({kOverlap, labels[i].path + " \"" + labels[i].label->getString() + "\" lies on " +
                                              labels[j].path + " \"" + labels[j].label->getString() + "\""});
        }
    return findings;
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

std::string describe(const std::vector<Finding>& findings) {
    std::string out;
    for (const auto& f : findings) out += "\n  [" + f.kind + "] " + f.detail;
    return out;
}

}  // namespace screenchecks
