/*
 * Publishes signed background packages on a test update server and runs CheckVersion against them.
 * The installed list starts at package 3 and the server announces 5, so a full check asks for the
 * number, fetches 4 and then 5, unpacks them, and shows one restart tip. Tests call
 * backgroundPackage() first, then runBackgroundCheck(), and afterwards read the requested paths,
 * the stored numbers, the unpacked files and the recorded tips. Packages must be published before
 * the check starts, since it downloads while the helper steps.
 */
#include "app/models/httpnet/CheckVersion.h"

#include "app/launcher/UpdateFixture.h"
#include "app/login/model/LoginTestSupport.h"
#include "app/models/ErrHandle.h"
#include "platform/bridge/PlatformBridge.h"

namespace {

using varo::CheckVersion;

// Replaces the tip window and the exit handler with recorders, so that a test can press the tip's
// button and count exits without ending the process.
class CheckVersionTest : public update_test::UpdateFixture {
protected:
    void SetUp() override {
        UpdateFixture::SetUp();
        varo::ErrHandle::setTipWindow(&tips_);
        plat::bridge::setExitHandler([this] { ++exits_; });
        out_ = dir_ / "release_bg";
        update_->setRelease(out_);
        update_->setBackgroundVersion(kServer, 5);
        // The installed files already include package 3.
        const std::string list = varo::update::serializeFileList({"1.0.1", 3, {}});
        // The signature is made over the same string that is written as the list. Changing the
        // text after signing would make the installed list fail its own check.
        writeFiles(upd(),
                   {{"launcher/flist", list}, {"launcher/flist.sig", *varo::update::signFileList(list, privateKey_)}});
    }
    void TearDown() override {
        // Both hooks are global and point into this fixture, so they are replaced before its
        // members are destroyed.
        varo::ErrHandle::setTipWindow(nullptr);
        plat::bridge::setExitHandler([] {});
        UpdateFixture::TearDown();
    }
    // Builds package `number` for `server` but publishes it under kServer. With server 8 and
    // number 4, bg_out/server8/BGK_4.zip is copied to release_bg/server7/BGK_4.zip, so the check
    // finds a foreign package at the path it expects. An empty key means the fixture's own key.
    void backgroundPackage(int64_t number, const update_test::Files& files, int64_t server = kServer,
                           const std::string& key = {}) {
        const std::string folder = dir_ / ("bg_files_" + std::to_string(number));
        writeFiles(folder, files);
        std::string error;
        ASSERT_TRUE(pkgtool::buildBackgroundPackage(
            {folder, server, number, key.empty() ? privateKey_ : key, dir_ / "bg_out"}, error))
            << error;
        std::filesystem::create_directories(out_ + "/server" + std::to_string(kServer));
        // Overwriting is needed because one test publishes package 4 several times, bad ones first
        // and a good one last.
        std::filesystem::copy_file(
            dir_ / ("bg_out/server" + std::to_string(server) + "/BGK_" + std::to_string(number) + ".zip"),
            out_ + "/server" + std::to_string(kServer) + "/BGK_" + std::to_string(number) + ".zip",
            std::filesystem::copy_options::overwrite_existing);
    }
    ::testing::AssertionResult runBackgroundCheck(std::shared_ptr<CheckVersion> check) {
        // This call only starts the check; the work goes on while stepUntil() steps. The shared
        // pointer taken by value keeps the check alive until it is no longer busy.
        check->_checkUpdate();
        return stepUntil([&] { return !check->busy(); });
    }
    // The fallback "<unset>" tells a key that was not written from one that holds an empty text or
    // "0".
    std::string stored(const char* key) { return plat::Settings::shared().getString(key, "<unset>"); }

    static constexpr int64_t kServer = 7;
    std::string out_;
    logintest::RecordingTips tips_;
    int exits_ = 0;
};

TEST_F(CheckVersionTest, PackagesFourAndFiveFollowThreeThenTheRestartTip) {
    // Both packages carry bg/four.txt with different contents. Finding "4b" at the end shows that
    // 5 was unpacked over 4 and not the other way round.
    backgroundPackage(4, {{"bg/four.txt", "4"}});
    backgroundPackage(5, {{"bg/five.txt", "5"}, {"bg/four.txt", "4b"}});
    auto check = CheckVersion::create(kServer);
    EXPECT_EQ(stored(CheckVersion::BACKGROUND_PKG_CLI_KEY), "<unset>") << "making a check starts nothing";
    ASSERT_TRUE(runBackgroundCheck(check));

    // Package 3 is absent from the requests because the installed list already counts it;
    // downloads begin one above that number.
    EXPECT_EQ(paths(), (std::vector<std::string>{"/gamephp/bgVersion.php", "/Morvane/update/server7/BGK_4.zip",
                                                 "/Morvane/update/server7/BGK_5.zip"}));
    EXPECT_EQ(server_->received()[0].value("sid"), "7");
    EXPECT_EQ(stored(CheckVersion::BACKGROUND_PKG_CLI_KEY), "5");
    EXPECT_EQ(stored(CheckVersion::BACKGROUND_PKG_SER_KEY), "5");
    EXPECT_EQ(read(updFile("bg/four.txt")), "4b");
    EXPECT_EQ(read(updFile("bg/five.txt")), "5");
    EXPECT_FALSE(std::filesystem::exists(updFile("bgklist"))) << "the package's list is not unpacked";
    ASSERT_EQ(tips_.tips.size(), 1u);
    EXPECT_TRUE(tips_.tips[0].hideCloseBtn);
    // The tip has no close button, so its callback is the way on, and it must reach the exit
    // handler once.
    tips_.tips[0].callback();
    EXPECT_EQ(exits_, 1);
}

TEST_F(CheckVersionTest, NothingNewerMeansNoDownloadAndNoTip) {
    // The equal number and the lower one must both count as nothing new; a lower announcement must
    // not take the stored 3 back to 2.
    for (int64_t announced : {3, 2}) {
        update_->setBackgroundVersion(kServer, announced);
        ASSERT_TRUE(runBackgroundCheck(CheckVersion::create(kServer)));
    }
    EXPECT_EQ(paths(), (std::vector<std::string>{"/gamephp/bgVersion.php", "/gamephp/bgVersion.php"}));
    EXPECT_EQ(stored(CheckVersion::BACKGROUND_PKG_CLI_KEY), "3") << "the list's number is taken up";
    EXPECT_TRUE(tips_.tips.empty());
    // numberOf() ignores white space around the digits and gives 0 for text that is no number.
    EXPECT_EQ(varo::numberOf("12"), 12);
    EXPECT_EQ(varo::numberOf("five"), 0);
    EXPECT_EQ(varo::numberOf(" 5\n"), 5);
}

TEST_F(CheckVersionTest, APackageThatFailsItsChecksEndsTheCheckAndResumesLater) {
    // Each case spoils one property and keeps the other right, so the expected message can come
    // only from the check it names.
    const struct {
        const char* what;
        int64_t server;
        bool otherKey;
        const char* message;
    } cases[] = {
        {"signed with another key", kServer, true, "signature is not valid"},
        {"made for another server", 8, false, "of server 8"},
    };
    // The cases share the stored number and the server folder. That works because a failed package
    // leaves the number at 3, and the next pass replaces BGK_4.zip.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A newly made private key does not match the one the updater's public key belongs to; the
        // empty string selects the fixture's key.
        backgroundPackage(4, {{"bg/four.txt", "4"}}, c.server,
                          c.otherKey ? *plat::crypto::ed25519NewPrivateKey() : std::string());
        auto check = CheckVersion::create(kServer);
        ASSERT_TRUE(runBackgroundCheck(check));
        EXPECT_NE(check->lastError().find(c.message), std::string::npos) << check->lastError();
        EXPECT_EQ(stored(CheckVersion::BACKGROUND_PKG_CLI_KEY), "3");
        EXPECT_FALSE(std::filesystem::exists(updFile("bg/four.txt")));
        EXPECT_TRUE(tips_.tips.empty());
    }
    // Once the server has a good package the next check goes on from 4.
    backgroundPackage(4, {{"bg/four.txt", "4"}});
    backgroundPackage(5, {{"bg/five.txt", "5"}});
    ASSERT_TRUE(runBackgroundCheck(CheckVersion::create(kServer)));
    EXPECT_EQ(stored(CheckVersion::BACKGROUND_PKG_CLI_KEY), "5");
    // Two packages were taken in this check, but the restart tip comes once, after the last.
    EXPECT_EQ(tips_.tips.size(), 1u);
}

}  // namespace
