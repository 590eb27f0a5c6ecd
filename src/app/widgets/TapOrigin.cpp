/*
 * Keeps a stack of the taps being handled, each stored as its widget's path text. Scope pushes on
 * construction and pops on destruction, so scopes must close in reverse order of opening.
 */
#include "app/widgets/TapOrigin.h"

#include "platform/engine/Node.h"

namespace varo::taporigin {

namespace {
// The game thread's open taps, innermost last.
std::vector<std::string>& openTaps() {
    static std::vector<std::string> taps;
    return taps;
}
}  // namespace

// The path is built now, so it stays readable even if the callback removes or renames the widget.
Scope::Scope(const plat::Node& widget) { openTaps().push_back(pathOf(widget)); }

Scope::~Scope() { openTaps().pop_back(); }

std::string current() { return openTaps().empty() ? std::string() : openTaps().back(); }

std::string pathOf(const plat::Node& node) {
    std::vector<const plat::Node*> chain;
    for (const plat::Node* n = &node; n; n = n->getParent()) chain.push_back(n);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const std::string& name = (*it)->getName();
        if (name.empty()) continue;
        if (!path.empty()) path += '/';
        path += name;
    }
    return path;
}

}  // namespace varo::taporigin
