#pragma once
// The things most screens do to a named widget of their store: set a
// label's text, show or hide it, keep a text to its room. A missing widget
// is logged by the lookup and changes nothing.
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/engine/Node.h"

namespace varo {

// The named text widget shows `text`.
void setText(const WidgetStore& widgets, const std::string& name, const std::string& text);
// The named widget is shown or hidden.
void setShown(const WidgetStore& widgets, const std::string& name, bool shown);
// A text (or any node) wider than `width` is drawn shrunk to it; a narrower
// one at its own size. Called again after its text changes.
void shrinkToWidth(plat::Node& text, float width);

}  // namespace varo
