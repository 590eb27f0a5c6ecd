#pragma once
// A text that starts at x in a row of 640: left-anchored there, or, in the
// Arabic version, right-anchored at the mirrored place. The equipment rows
// and panels place their labels with it.
#include <memory>
#include <string>

#include "app/util/functionCommon/Language.h"
#include "platform/ui/Text.h"

namespace varo::equipviews {

inline std::shared_ptr<plat::ui::Text> startText(const std::string& name, float size, float x, float y) {
    const bool arab = functionCommon::isArabLanguageVersion();
    auto text = plat::ui::Text::create("", "", size);
    text->setName(name);
    text->setAnchorPoint(arab ? plat::Vec2{1, 0.5f} : plat::Vec2{0, 0.5f});
    text->setPosition(arab ? 640 - x : x, y);
    return text;
}

}  // namespace varo::equipviews
