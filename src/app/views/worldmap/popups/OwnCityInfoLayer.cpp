/*
 * Shows the player's own city and offers one action, going back into it. init fills the title,
 * picture and holder lines from the tile's block, and enterCity passes the press on to the main
 * screen's home button and closes the window.
 */
#include "app/views/worldmap/popups/OwnCityInfoLayer.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/kit/main/MainScreen.h"
#include "app/models/worldmap/BlockData.h"
#include "app/util/I18n.h"

#include "platform/core/WeakCallback.h"

namespace varo {

std::shared_ptr<OwnCityInfoLayer> OwnCityInfoLayer::create(const BlockRow& row) {
    return plat::makeNode<OwnCityInfoLayer>(row);
}

void OwnCityInfoLayer::init(const BlockRow& row) {
    // create hands over no step to run before init, so the frame is made here, ahead of setUp,
    // which fills it.
    initWindow();
    setUp(row, kLayout);
    const auto holder = block_->GetBlongPlayer().second;
    const auto city = block_->GetCityData().second;
    // Without city data the title is empty and the holder lines fall back on the row's point.
    setTitle(city ? city->cityName : std::string());
    showCityPicture(city.get());
    fillHolderLines(holder.get(), city ? city->point : row.point);
    setText("lab_enter_city", i18nText("btn_title_enter"));
    hook("btn_enter", [raw = this] { raw->enterCity(); });
}

void OwnCityInfoLayer::enterCity() {
    // When there is no main screen, nothing is switched, but the window still closes.
    if (auto* main = mainScreen()) main->tapHomeButton();
    closeWindow();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    OwnCityInfoLayer::kName, ScreenKind::Window,
    [](const plat::Record& args) {
        auto layer = OwnCityInfoLayer::create(TilePopup::rowAt(args));
        layer->own(
            TilePopup::reopenWhenCached(OwnCityInfoLayer::kName, args,
                                        plat::weakly(layer.get(), [](OwnCityInfoLayer& self) { self.closeWindow(); })));
        return layer;
    },
    ScreenOptions().demo(R"({"kingdom": 2, "x": 100, "y": 100})").z(TilePopup::kZOrder)};
}  // namespace

}  // namespace varo
