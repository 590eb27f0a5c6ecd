// Renders the demo layout (res/layout/demo/demo.json): in a window (closed
// after --seconds N when given), or headless to a PNG with --screenshot FILE
// --at SECONDS.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/FreeTypeMeasurer.h"
#include "platform/engine/Touch.h"
#include "platform/render/RenderLoop.h"
#include "platform/render/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/Find.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using namespace plat;

namespace {
void wireDemo(Node& root) {
    auto* taps = ui::find<ui::Text>(root, "lab_taps");
    if (!taps) return;
    std::vector<std::string> buttons{"btn_city", "btn_world", "btn_alliance", "btn_vip"};
    // The list's rows: a drag that starts on a row's button scrolls the list.
    for (int row = 1; row <= 8; ++row) buttons.push_back("btn_row" + std::to_string(row));
    for (const std::string& name : buttons)
        if (auto* b = ui::find<ui::Button>(root, name))
            b->addClickEventListener([taps, name](ui::Widget&) { taps->setString("Tapped " + name); });
    root.setKeypadHandler([taps](int code, bool pressed) {
        if (code != KeyCode::Back) return false;
        if (!pressed) taps->setString("Back key");
        return true;
    });
    if (Node* spinner = ui::find(root, "spr_spinner"))
        spinner->runAction(RepeatForever::create(RotateBy::create(2.0, 360)));
}
}  // namespace

int main(int argc, char** argv) {
    render::RunOptions options;
    options.title = "Varo render demo";
    for (int i = 1; i < argc; ++i) {
        std::string error;
        if (std::string(argv[i]) == "--seconds" && i + 1 < argc) {
            options.seconds = std::atof(argv[++i]);
            continue;
        }
        if (render::parseRunOption(argc, argv, i, options, error) && error.empty()) continue;
        std::cerr << (error.empty() ? "render_demo: unknown option " + std::string(argv[i]) : "render_demo: " + error)
                  << "\nusage: render_demo [--seconds N] " << render::runOptionsUsage() << "\n";
        return 2;
    }
    if (std::string error = render::validateRunOptions(options); !error.empty()) {
        std::cerr << "render_demo: " << error << "\n";
        return 2;
    }
    setTextMeasurer(std::make_shared<FreeTypeTextMeasurer>());
    auto scene = Scene::create();
    ui::LayoutResult layout = ui::LayoutReader::shared().load("demo/demo.json");
    if (!layout.ok) return 1;
    scene->addChild(layout.root);
    wireDemo(*layout.root);
    Director::shared().runWithScene(scene);
    if (options.screenshot.empty() && options.seconds == 0 && (options.headless || !render::displayAvailable()))
        logInfo("render_demo: no display; --screenshot FILE writes the demo to a PNG");
    const int rc = render::runRenderLoop(options);
    Director::shared().endScene();
    return rc;
}
