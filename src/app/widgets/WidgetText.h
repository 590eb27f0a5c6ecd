#pragma once
// The two things most screens do to a named widget of their store: set a
// label's text and show or hide it. A missing widget is logged by the
// lookup and changes nothing.
#include <string>

#include "app/widgets/WidgetStore.h"

namespace varo {

// The named text widget shows `text`.
void setText(const WidgetStore& widgets, const std::string& name, const std::string& text);
// The named widget is shown or hidden.
void setShown(const WidgetStore& widgets, const std::string& name, bool shown);

}  // namespace varo
