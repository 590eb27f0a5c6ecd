// Reading a whole file: every byte as it is on disk, whatever its size, and
// false for what cannot be read as a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/core/Paths.h"

namespace {

namespace fs = std::filesystem;

class ReadFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("varo_readfile_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string write(const std::string& name, const std::string& bytes) {
        const auto path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    fs::path dir_;
};

TEST_F(ReadFileTest, GivesEveryByteOfFilesOfAnySize) {
    std::string big;
    for (int i = 0; i < 70001; ++i) big += char(i * 31 % 251);  // NUL bytes included, not a block multiple
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"empty", ""}, {"small", std::string("a\0b\r\n", 5)}, {"big", big}};
    for (const auto& c : cases) {
        std::string out = "left over";
        ASSERT_TRUE(plat::readFile(write(c.name, c.bytes), out)) << c.name;
        EXPECT_EQ(out, c.bytes) << c.name;
    }
}

TEST_F(ReadFileTest, AMissingFileOrAFolderCannotBeRead) {
    std::string out = "kept";
    EXPECT_FALSE(plat::readFile((dir_ / "absent").string(), out));
    EXPECT_FALSE(plat::readFile(dir_.string(), out));
    EXPECT_EQ(out, "kept");
}

TEST_F(ReadFileTest, AFileWithoutAKnownSizeIsReadToItsEnd) {
    // /proc files report a size of 0 and still have content.
    std::string out;
    ASSERT_TRUE(plat::readFile("/proc/self/status", out));
    EXPECT_NE(out.find("Name:"), std::string::npos);
}

}  // namespace
