// The player's files are owner-only from their first byte, and so is the
// writable folder: a reader of another account never finds one open.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Paths.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/FsTestDir.h"

namespace {

mode_t modeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// The usual umask of a desktop session, which lets others read what a plain
// open makes; the test's own is restored after it.
class UsualUmask {
public:
    UsualUmask() : old_(::umask(022)) {}
    ~UsualUmask() { ::umask(old_); }

private:
    mode_t old_;
};

// An environment variable set or removed for one test.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* was = std::getenv(name)) old_ = was;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PrivateFiles, ASecondReaderDuringManySavesFindsNothingOpenToOthers) {
    UsualUmask umask;
    testutil::TempDir dir("varo_private");
    const std::string home = dir / "home";
    ASSERT_EQ(plat::makePrivateFolder(home), "");
    const std::string receipts = home + "/receipts.json";

    // The reader looks at every entry of the folder (temporary files
    // included) while the saves run, as another account's reader would try
    // to open them.
    std::atomic<bool> saving{true};
    std::vector<std::string> open;
    int looks = 0;
    std::thread reader([&] {
        while (saving.load()) {
            ++looks;
            if (DIR* d = ::opendir(home.c_str())) {
                while (dirent* e = ::readdir(d)) {
                    const std::string name = e->d_name;
                    if (name == "." || name == "..") continue;
                    const mode_t mode = modeOf(home + "/" + name);
                    if (mode & 077) open.push_back(name + " " + std::to_string(mode));
                }
                ::closedir(d);
            }
        }
    });
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(plat::writeFileAtomic(receipts, "[{\"receipt\":\"r" + std::to_string(i) + "\"}]"));
    saving = false;
    reader.join();

    EXPECT_GT(looks, 0);
    EXPECT_TRUE(open.empty()) << open.size() << " entries open to others, first " << open.front();
    EXPECT_EQ(modeOf(receipts), 0600u);
    EXPECT_EQ(modeOf(home), 0700u);
    // Nothing but the file is left behind.
    EXPECT_EQ(plat::fs::listFiles(home), std::vector<std::string>{"receipts.json"});
}

TEST(PrivateFiles, FoldersAndFilesMadeOnTheWayAreOwnerOnlyAndAnOlderFolderIsNarrowed) {
    UsualUmask umask;
    testutil::TempDir dir("varo_private");
    // An older run's folder, open to others, with a file in it.
    const std::string home = dir / "old";
    std::filesystem::create_directories(home);
    ::chmod(home.c_str(), 0755);
    ASSERT_EQ(plat::makePrivateFolder(home), "");
    EXPECT_EQ(modeOf(home), 0700u);

    // writeFileAtomic makes the missing folders owner-only; the fs layer's
    // folders and files too (packages unpacked, downloads).
    ASSERT_TRUE(plat::writeFileAtomic(home + "/a/b/state.json", "{}"));
    EXPECT_EQ(modeOf(home + "/a"), 0700u);
    EXPECT_EQ(modeOf(home + "/a/b"), 0700u);
    EXPECT_EQ(modeOf(home + "/a/b/state.json"), 0600u);
    ASSERT_TRUE(plat::fs::makeDirs(home, "upd/x"));
    EXPECT_EQ(modeOf(home + "/upd"), 0700u);
    ASSERT_TRUE(plat::fs::writeFileNoFollow(home + "/upd/x/f.png", "png"));
    EXPECT_EQ(modeOf(home + "/upd/x/f.png"), 0600u);

    // A release tool's output for publishing stays readable by all.
    ASSERT_TRUE(plat::writeFileAtomic(home + "/release/res/flist", "{}", plat::FileAccess::Shared));
    EXPECT_EQ(modeOf(home + "/release"), 0755u);
    EXPECT_EQ(modeOf(home + "/release/res/flist"), 0644u);

    // A folder that is in the way as a file is refused with the reason.
    EXPECT_NE(plat::makePrivateFolder(home + "/a/b/state.json").find("not a folder"), std::string::npos);
}

TEST(PrivateFiles, WithoutAHomeEachRunGetsAFreshPrivateFolderNeverAFixedName) {
    UsualUmask umask;
    testutil::TempDir dir("varo_private");
    // Another account made the fixed name first.
    std::filesystem::create_directories(dir / "varo");
    ::chmod((dir / "varo").c_str(), 0777);
    EnvVar varoHome("VARO_HOME", nullptr);
    EnvVar homeVar("HOME", nullptr);
    EnvVar tmp("TMPDIR", dir.str().c_str());

    std::string why;
    const std::string first = plat::chooseWritableFolder(why);
    ASSERT_FALSE(first.empty()) << why;
    const std::string second = plat::chooseWritableFolder(why);
    ASSERT_FALSE(second.empty()) << why;
    EXPECT_NE(first, second);
    for (const std::string& folder : {first, second}) {
        EXPECT_EQ(std::filesystem::path(folder).parent_path(), dir.path()) << folder;
        EXPECT_NE(folder, dir / "varo");
        EXPECT_EQ(modeOf(folder), 0700u) << folder;
    }
}

TEST(PrivateFiles, AHomeThatCannotBeOursSaysWhy) {
    testutil::TempDir dir("varo_private");
    ASSERT_TRUE(plat::writeFileAtomic(dir / "file", "x"));
    EnvVar varoHome("VARO_HOME", (dir / "file").c_str());
    std::string why;
    EXPECT_EQ(plat::chooseWritableFolder(why), "");
    EXPECT_NE(why.find("not a folder"), std::string::npos) << why;
    // The program does not go on without a private folder: it stops, saying
    // why.
    EXPECT_EXIT(
        {
            plat::setWritablePath("");
            plat::writablePath();
        },
        ::testing::ExitedWithCode(1), "no private writable folder: .* is in the way");
}

}  // namespace
