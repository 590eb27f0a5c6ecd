#pragma once
// Listeners for tests that write down the names of the named events they
// hear, in the order heard, so a test can compare the news of one step with
// a list of names.
#include <string>
#include <vector>

#include "platform/core/Subscription.h"

namespace testutil {

// One listener on `source` (a model or the view bus) for each of Events,
// each adding its event's name to `heard`; `into` holds them.
template <class... Events, class Source>
void hearNames(Source& source, std::vector<std::string>& heard, plat::Subscriptions& into) {
    (into.add(source.template addEventListener<Events>([&heard] { heard.emplace_back(Events::name); })), ...);
}

}  // namespace testutil
