// Layout files through the game's layout loader, on top of the engine's
// reader: its own push buttons and particle emitters, the names it records
// and the files it looks for beside the layout. The input, up to a zero
// byte, is the layout (layout/ui/screen.json); what follows is the particle
// definition "fx.plist" that an emitter may name. A file that is a layout
// always gives a tree, never deeper than the reader's bound, with the
// layout's names given back (no build mark left) and every geometry finite;
// the loader's searches find what it recorded.
#include <cmath>

#include "EngineFiles.h"
#include "app/widgets/uiloader.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/engine/Texture.h"

namespace {

size_t uiloaderDepthOf(const plat::Node& node) {
    size_t deepest = 0;
    for (const auto& child : node.getChildren()) deepest = std::max(deepest, uiloaderDepthOf(*child));
    return deepest + 1;
}

bool finite(plat::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startEngineFileTarget();
    std::filesystem::create_directories(fuzz::scratch() / "layout" / "ui");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::bytesOf(data, size);
    const size_t nul = input.find('\0');
    const std::string_view layout = input.substr(0, nul);
    fuzz::writeBytes(fuzz::scratch() / "layout" / "ui" / "screen.json", layout);
    fuzz::writeBytes(fuzz::scratch() / "fx.plist", nul == std::string_view::npos ? "" : input.substr(nul + 1));

    varo::WidgetStore store{"fuzz_uiloader"};
    auto& loader = varo::uiloader::shared();
    auto loaded = loader.load("ui/screen.json", &store);
    const plat::Record doc = plat::Record::parse(layout, nullptr, false);
    const bool isLayout = !doc.is_discarded() && doc.is_object() && doc.contains("root") && doc["root"].is_object();
    FUZZ_CHECK(loaded.has_value() == isLayout);
    if (loaded) {
        FUZZ_CHECK(loaded->root != nullptr);
        FUZZ_CHECK(uiloaderDepthOf(*loaded->root) <= 66);
        FUZZ_CHECK(std::isfinite(loaded->width) && std::isfinite(loaded->height));
        // A layout that spells no build mark of its own gets none back.
        const bool marksOfItsOwn =
            layout.find("\\u001f") != std::string_view::npos || layout.find("\\u001F") != std::string_view::npos;
        loaded->root->enumerate([&](plat::Node& n) {
            if (!marksOfItsOwn) FUZZ_CHECK(n.getName().find('\x1f') == std::string::npos);
            FUZZ_CHECK(finite(n.getPosition()) && finite(n.getAnchorPoint()));
            FUZZ_CHECK(std::isfinite(n.getContentSize().width) && std::isfinite(n.getContentSize().height));
            FUZZ_CHECK(std::isfinite(n.getScaleX()) && std::isfinite(n.getScaleY()) && std::isfinite(n.getRotation()));
            if (const std::string* name = varo::uiloader::recordedName(n)) {
                plat::Node* found = loader.seekNodeByName(loaded->root.get(), *name);
                FUZZ_CHECK(found != nullptr && *varo::uiloader::recordedName(*found) == *name);
                FUZZ_CHECK(store.get(*name) != nullptr);
                if (n.getParent()) (void)loader.seekNodeByPath(n.getParent(), *name + "/" + *name);
            }
            return true;
        });
        (void)loader.seekComponents(loaded->root.get(), "Panel", 1);
        (void)loader.seekNodeByTag(loaded->root.get(), 7);
    }
    plat::SpriteFrameCache::shared().removeAll();
    plat::TextureCache::shared().removeAllTextures();
    return 0;
}
