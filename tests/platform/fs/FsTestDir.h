/*
 * Provides a folder that is emptied and created on construction and removed with its contents on
 * destruction.
 */
#pragma once
// A fresh folder under the system's temporary folder for one test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testutil {

class TempDir {
public:
    // Needs a running test, whose name becomes part of the path. Two objects with the same `name`
    // in one test share a folder, and the second wipes the first one's files.
    explicit TempDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                (name + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string str() const { return path_.string(); }
    std::string operator/(const std::string& relative) const { return (path_ / relative).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testutil
