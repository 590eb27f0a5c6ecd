#pragma once
// Each text test starts from the launcher's state: an empty catalogue at
// "en_us", no postfix, the desktop platform info and settings of its own in a
// fresh file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "app/util/functionCommon/Language.h"
#include "platform/store/Settings.h"

namespace varo::testing {

class TextFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TextCatalogue::shared().reset();
        functionCommon::setPlatformInfo({});
        functionCommon::setMultiLanguagePostfix();  // "en_us" -> "_EN"
        dir_ = std::filesystem::temp_directory_path() /
               ("varo-text-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        plat::Settings::shared().load((dir_ / "settings.json").string());
    }
    void TearDown() override {
        TextCatalogue::shared().reset();
        functionCommon::setPlatformInfo({});
        functionCommon::setMultiLanguagePostfix();
        plat::Settings::shared().load((dir_ / "unused.json").string());
        std::filesystem::remove_all(dir_);
    }
    // Switches locale and postfix together, as the start-up and the language
    // switch do.
    static void playLanguage(int kind) {
        functionCommon::setGameLanguage(kind);
        functionCommon::setMultiLanguagePostfix();
    }

    std::filesystem::path dir_;
};

}  // namespace varo::testing
