#pragma once
// The toolkit's tests on the screen test kit: a headless scene on the manual
// clock, the recording audio backend, settings of their own, taps on, the
// English version, fresh sound variants and screen keys; and a folder of
// resource files first on the search path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/constant/global.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/testkit/ScreenKit.h"

namespace toolkit_test {

class ToolkitTest : public ::testing::Test {
protected:
    ToolkitTest() {
        varo::resetGlobal();
        varo::functionCommon::resetSoundVariants();
        varo::functionCommon::clearLayers();
        playLanguage(varo::LanguageType::ENGLISH);
        assets_ = kit.writableFolder() + "/assets";
        std::filesystem::create_directories(assets_);
        plat::FileUtils::shared().addSearchPath(assets_, true);
    }
    ~ToolkitTest() override {
        varo::TextCatalogue::shared().reset();
        varo::functionCommon::setMultiLanguagePostfix();
    }

    static void playLanguage(int kind) {
        varo::functionCommon::setGameLanguage(kind);
        varo::functionCommon::setMultiLanguagePostfix();
    }

    // A file under the assets folder (folders made as needed).
    void writeAsset(const std::string& name, const std::string& content) const {
        const std::filesystem::path path = std::filesystem::path(assets_) / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    const std::string& assets() const { return assets_; }
    // An image of a size: enough of a PNG for the engine to know its size
    // (the screenshot tests write whole ones).
    void writeImage(const std::string& name, uint32_t w, uint32_t h) const {
        std::string png("\x89PNG\r\n\x1a\n", 8);
        png += std::string("\0\0\0\x0dIHDR", 8);
        for (uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) png += char((v >> shift) & 0xff);
        png += std::string(9, '\0');
        writeAsset(name, png);
    }

    std::vector<std::string> effects() const { return kit.audio().effectFiles(); }

    plat::testkit::ScreenKit kit;

private:
    std::string assets_;
};

}  // namespace toolkit_test
