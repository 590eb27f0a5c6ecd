#pragma once
// The Arabic version reads from the right: a screen's parts stand where the
// English ones stand, turned over. Checked as the player sees them, on the
// drawn boxes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Node;
}

namespace testutil {

// Runs `show` in English, then in Arabic (back in English after): it makes
// the node in the language of the moment and shows it. Each part named (the
// first node of the name below it) must then stand in Arabic where it stands
// in English turned over inside the frame (the part named `frame`, else the
// shown node): a picture's box is its English box's mirror image; a text is
// its language's own length, so the point it grows from (its anchor) is the
// mirror of the English one, and it grows the other way; a bar's filled part
// is the mirror image of the English one, and so is a slider's ball's place. The node leaves its parent after
// each look.
void expectTurnedOverInArabic(const std::function<std::shared_ptr<plat::Node>()>& show,
                              const std::vector<std::string>& parts, const std::string& frame = {});

// The same runs, for what keeps its place in Arabic (page dots, which
// follow pages that run left to right in every language): each part named
// stands in Arabic where it stands in English.
void expectKeptInArabic(const std::function<std::shared_ptr<plat::Node>()>& show, const std::vector<std::string>& parts,
                        const std::string& frame = {});

}  // namespace testutil
