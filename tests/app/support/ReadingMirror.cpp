/*
 * Builds the same node once in English and once in Arabic, measures each named part from the
 * frame's left edge, and compares the two sets of numbers. placesIn measures in one language,
 * placesInBoth pairs the two results and returns the game to English, and the two expect functions
 * differ in the rule they hold the pairs to. A missing frame or part fails the test while
 * measuring, so the comparisons can skip it without hiding anything.
 */
#include "app/support/ReadingMirror.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>

#include "app/constant/macros.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/support/SideBySide.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace testutil {

namespace {

// Searches depth first: a child is tested, then everything below it, then its next sibling. The
// root itself is never matched, and null means that no node below it has the name.
plat::Node* firstNamed(plat::Node& root, const std::string& name) {
    for (const auto& child : root.getChildren()) {
        if (child->getName() == name) return child.get();
        if (auto* below = firstNamed(*child, name)) return below;
    }
    return nullptr;
}

// A part's horizontal place, from the frame's left edge.
struct Place {
    float left = 0, right = 0;
    // Empty for a part that is not a text; such a part is compared by its two edges instead.
    std::optional<float> grows;  // a text's anchor point
    float anchor = 0;
    std::optional<std::pair<float, float>> shown;  // a bar's filled part
    std::optional<float> ball;                     // a slider's ball's middle
};

// The fill of a bar, the tree's or the platform's.
const plat::ui::LoadingBar* fillOf(const plat::Node& part) {
    // A bar of the tree wraps a platform bar, so the wrapped one is what gets measured. Null for a
    // part that is no bar, which leaves its `shown` empty.
    if (const auto* base = dynamic_cast<const varo::LoadingBarBase*>(&part)) return base->progressbar();
    return dynamic_cast<const plat::ui::LoadingBar*>(&part);
}

std::map<std::string, Place> placesIn(int language, const std::function<std::shared_ptr<plat::Node>()>& show,
                                      const std::vector<std::string>& parts, const std::string& frameName,
                                      float& width) {
    // Set before `show` runs, because the node is made in the language of the moment.
    varo::functionCommon::setGameLanguage(language);
    varo::functionCommon::setMultiLanguagePostfix();
    std::map<std::string, Place> places;
    auto node = show();
    if (!node) {
        ADD_FAILURE() << "nothing shown";
        return places;
    }
    // firstNamed looks only below the node, so the shown node can be the frame only through an
    // empty name.
    plat::Node* frame = frameName.empty() ? node.get() : firstNamed(*node, frameName);
    if (!frame) {
        ADD_FAILURE() << "no frame " << frameName;
        // The early way out takes the node down too, or it would still be standing when the next
        // language is shown.
        node->removeFromParent();
        return places;
    }
    const plat::Rect box = drawnBox(*frame);
    width = box.size.width;
    for (const std::string& name : parts) {
        plat::Node* part = firstNamed(*node, name);
        if (!part) {
            ADD_FAILURE() << "no part " << name;
            continue;
        }
        const auto* button = dynamic_cast<const varo::UIPushButton*>(part);
        const plat::Rect r = button ? drawnPicture(*button) : drawnBox(*part);
        // With a frame drawn from x 100 to 740, a part drawn from 150 to 250 is kept as left 50,
        // right 150. Taking the frame's edge away lets the two runs be compared even if the frame
        // stands elsewhere on the screen.
        Place p{r.minX() - box.minX(),    r.maxX() - box.minX(), std::nullopt,
                part->getAnchorPoint().x, std::nullopt,          std::nullopt};
        if (dynamic_cast<plat::ui::Text*>(part) || dynamic_cast<plat::Label*>(part))
            p.grows = p.left + part->getAnchorPoint().x * (p.right - p.left);
        if (const auto* fill = fillOf(*part)) {
            // The shown part is given in the fill's own coordinates, so it goes through the fill's
            // transform before the frame's edge is taken off.
            const plat::Rect f = fill->nodeToWorldTransform().applyToRect(fill->shownRect());
            p.shown = std::pair{f.minX() - box.minX(), f.maxX() - box.minX()};
        }
        if (const auto* slider = dynamic_cast<const plat::ui::Slider*>(part); slider && slider->ball())
            p.ball = slider->convertToWorldSpace(slider->ball()->getPosition()).x - box.minX();
        places[name] = p;
    }
    node->removeFromParent();
    return places;
}

// The parts' places in English and in Arabic (back in English after), in a
// frame as wide in both.
struct BothPlaces {
    std::map<std::string, Place> english, arabic;
    float width = 0;
};

BothPlaces placesInBoth(const std::function<std::shared_ptr<plat::Node>()>& show, const std::vector<std::string>& parts,
                        const std::string& frame) {
    BothPlaces both;
    float arabicWidth = 0;
    // The English width is the one handed on and used for mirroring; the Arabic one is only
    // checked against it.
    both.english = placesIn(int(varo::LanguageType::ENGLISH), show, parts, frame, both.width);
    both.arabic = placesIn(int(varo::LanguageType::ARABIC), show, parts, frame, arabicWidth);
    varo::functionCommon::setGameLanguage(int(varo::LanguageType::ENGLISH));
    varo::functionCommon::setMultiLanguagePostfix();
    EXPECT_NEAR(arabicWidth, both.width, 0.5f) << "the frame is as wide in both";
    return both;
}

}  // namespace

void expectTurnedOverInArabic(const std::function<std::shared_ptr<plat::Node>()>& show,
                              const std::vector<std::string>& parts, const std::string& frame) {
    const auto [english, arabic, width] = placesInBoth(show, parts, frame);
    for (const auto& [name, en] : english) {
        SCOPED_TRACE(name);
        const auto found = arabic.find(name);
        if (found == arabic.end()) continue;
        const Place& ar = found->second;
        if (en.grows) {
            ASSERT_TRUE(ar.grows);
            // In a frame 640 wide, an English text anchored at 0 and growing from x 50 must grow
            // from 590 in Arabic, with its anchor at 1. Its edges are not compared, since the two
            // texts may differ in length.
            EXPECT_NEAR(*ar.grows, width - *en.grows, 1) << "grows from the mirrored place";
            EXPECT_NEAR(ar.anchor, 1 - en.anchor, 0.01) << "and the other way";
        } else {
            // The edges change roles: an English box from 50 to 150 in a frame 640 wide must run
            // from 490 to 590 in Arabic, so the new left comes from the old right.
            EXPECT_NEAR(ar.left, width - en.right, 1) << "the mirror image's box";
            EXPECT_NEAR(ar.right, width - en.left, 1) << "the mirror image's box";
        }
        if (en.shown) {
            ASSERT_TRUE(ar.shown);
            EXPECT_NEAR(ar.shown->first, width - en.shown->second, 1) << "the fill grows from the other end";
            EXPECT_NEAR(ar.shown->second, width - en.shown->first, 1) << "the fill grows from the other end";
        }
        if (en.ball) {
            ASSERT_TRUE(ar.ball);
            EXPECT_NEAR(*ar.ball, width - *en.ball, 1) << "the slider grows from the other end";
        }
    }
}

void expectKeptInArabic(const std::function<std::shared_ptr<plat::Node>()>& show, const std::vector<std::string>& parts,
                        const std::string& frame) {
    const auto [english, arabic, width] = placesInBoth(show, parts, frame);
    for (const auto& [name, en] : english) {
        SCOPED_TRACE(name);
        const auto found = arabic.find(name);
        if (found == arabic.end()) continue;
        // No mirroring here, so the width goes unused. Both edges must match within a point, which
        // suits parts as wide in both languages.
        EXPECT_NEAR(found->second.left, en.left, 1) << "stands where it stands in English";
        EXPECT_NEAR(found->second.right, en.right, 1) << "stands where it stands in English";
    }
}

}  // namespace testutil
