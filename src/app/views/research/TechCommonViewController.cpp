/*
 * Shows one research category, chosen by a position that counts from 1. The registration resolves
 * its arguments to that position, create stores it, and loadView looks the category up and builds
 * the tree view from it.
 */
#include "app/views/research/TechCommonViewController.h"

#include "app/config/ltable/TechnologyLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"

namespace varo {

std::shared_ptr<TechCommonViewController> TechCommonViewController::create(size_t position) {
    std::shared_ptr<TechCommonViewController> screen(new TechCommonViewController());
    screen->setName("TechCommonViewController");
    screen->position_ = position;
    return screen;
}

// title_ is empty until loadView has found the category.
void TechCommonViewController::translateWidget() { setTitle(title_); }

void TechCommonViewController::loadView() {
    // A second call must not add a second tree.
    if (content_) return;
    const auto categories = TechConfig::list();
    const TechConfig::Category* entry = TechConfig::at(*categories, position_);
    if (!entry) {
        plat::logErrorf("TechCommonViewController: no research category {}", position_);
        return;
    }
    title_ = entry->title;
    TechTreeParam p;
    p.cate = entry->cate;
    // The json layout wins; csb is used only when json is empty.
    p.layout = entry->json.empty() ? entry->csb : entry->json;
    p.labTip = entry->labTip;
    p.techIDs = entry->techIDs;
    auto view = TechContentView::create(std::move(p));
    // A plain pointer for content(); the child list keeps the view alive.
    content_ = view.get();
    addChild(view, 1);
}

namespace {
// A position above 0 wins over cate. Otherwise the index of the matching category is raised by
// one, so a match at index 2 gives 3; no match gives 1.
size_t positionOf(const plat::Record& args) {
    if (auto position = plat::field<int64_t>(args, "position", 0); position > 0) return size_t(position);
    const int64_t cate = plat::field<int64_t>(args, "cate", 0);
    const auto categories = TechConfig::list();
    for (size_t i = 0; i < categories->size(); ++i)
        if ((*categories)[i].cate == cate) return i + 1;
    return 1;
}
// args: {position} (1 to 5) or {cate}.
const ScreenRegistration VARO_UNIQUE_NAME(tree){
    "TechCommonViewController", ScreenKind::Screen,
    [](const plat::Record& args) { return TechCommonViewController::create(positionOf(args)); },
    ScreenOptions().demo(R"({"position": 3})")};
}  // namespace

}  // namespace varo
