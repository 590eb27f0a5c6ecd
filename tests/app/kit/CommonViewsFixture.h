#pragma once
// The common views on the screen test kit: a headless scene on the manual
// clock with the fixed text measurer (an ASCII character is half its font
// size wide, a line 1.25 times its size high), taps on, fresh sound variants,
// the English version with the texts the views look up, and a fresh registry
// of managers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ModuleMgr.h"
#include "app/constant/global.h"
#include "app/models/gViewEvent.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/engine/FileUtils.h"
#include "platform/testkit/ScreenKit.h"

namespace views_test {

class CommonViewsTest : public ::testing::Test {
protected:
    CommonViewsTest() {
        varo::resetModuleMgrForTests();
        varo::gModuleMgr().registerManager(
            "gViewEvent", [](const plat::Record& p) { return std::make_shared<varo::ViewEventBus>(p); });
        varo::resetGlobal();
        varo::functionCommon::resetSoundVariants();
        varo::functionCommon::clearLayers();
        auto& texts = varo::TextCatalogue::shared();
        texts.reset();
        texts.registerLocale("en_us", {{"level", "Level"},
                                       {"level_short", "Lv.%{level}"},
                                       {"yes", "Yes"},
                                       {"items_lab_info", "Info"},
                                       {"btn_title_moreinfo", "More Info"},
                                       {"troop_lab_no_strongvs", "None"}});
        playLanguage(varo::LanguageType::ENGLISH);
        assets_ = kit.writableFolder() + "/assets";
        std::filesystem::create_directories(assets_);
        plat::FileUtils::shared().addSearchPath(assets_, true);
    }
    ~CommonViewsTest() override {
        varo::TextCatalogue::shared().reset();
        playLanguage(varo::LanguageType::ENGLISH);
    }

    static void playLanguage(int kind) {
        varo::functionCommon::setGameLanguage(kind);
        varo::functionCommon::setMultiLanguagePostfix();
    }
    std::vector<std::string> sounds() const { return kit.audio().effectFiles(); }
    // A file in a folder first on the search path (folders made as needed).
    void writeAsset(const std::string& name, const std::string& content) const {
        const std::filesystem::path path = std::filesystem::path(assets_) / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    // Enough of a PNG for the engine to know its size.
    void writeImage(const std::string& name, uint32_t w, uint32_t h) const {
        std::string png("\x89PNG\r\n\x1a\n", 8);
        png += std::string("\0\0\0\x0dIHDR", 8);
        for (uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) png += char((v >> shift) & 0xff);
        png += std::string(9, '\0');
        writeAsset(name, png);
    }

    plat::testkit::ScreenKit kit;
    plat::LogCapture log;

private:
    std::string assets_;
};

// The width of an ASCII text at a font size under the fixed measurer.
inline float textWidth(const std::string& text, float size) { return float(text.size()) * size / 2; }
inline float lineHeight(float size) { return size * 1.25f; }

}  // namespace views_test
