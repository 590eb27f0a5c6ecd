/*
 * Runs whole updates against a test server, from the version request through the signed file list
 * and the change package to entering the game. A test lays out the files the app ships with and
 * those the server offers, steps an updater to its end, and looks at the requests received, the
 * files in the update folder, and the settings and view. Settings, folder and request log outlive
 * an updater, so a second one in the same test plays the app's next start, and request counts add
 * up over a test. The last test reads version replies directly, without a server.
 */
#include "app/launcher/UpdateFixture.h"

#include "app/launcher/Updatemgr.h"
#include "platform/core/Log.h"
#include "platform/fs/ZipWriter.h"

namespace {

using update_test::Files;
using RetType = varo::Launcher::UpdateRetType;
using State = varo::Updatemgr::State;

class UpdaterTest : public update_test::UpdateFixture {
protected:
    // Gives the names in the first package request of the test, not the latest, so after a second
    // update it still returns the first update's names. Without a package request the result is
    // empty.
    std::vector<std::string> requestedNames() {
        for (const auto& r : server_->received())
            if (r.path.find("CreateZip.php") != std::string::npos)
                return nlohmann::json::parse(r.value("datalist")).get<std::vector<std::string>>();
        return {};
    }
};

// Incompressible content, so a cut after some bytes lands inside it.
std::string noise(size_t size, unsigned seed) {
    // The same size and seed give the same bytes, which lets a test call this again to get the
    // expected content instead of keeping it.
    std::string s(size, '\0');
    for (auto& c : s) {
        // Unsigned arithmetic wraps around by definition, so the product may overflow. The byte is
        // taken from bits 16 to 23 because the lowest bits of such a generator repeat after a few
        // steps.
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return s;
}

// Nothing is released here, so the server's version equals the app's and the check ends with the
// first reply, without asking for a list or a package.
TEST_F(UpdaterTest, CurrentFilesEnterTheGameAfterOneVersionRequest) {
    ASSERT_TRUE(runCheck());
    EXPECT_EQ(entered_, 1);
    EXPECT_EQ(paths(), (std::vector<std::string>{"/gamephp/checkVersion.php"}));
    EXPECT_EQ(updater_->outcome(), RetType::SUCCESSED);
    // The settings have to hold the version even though nothing was downloaded.
    EXPECT_EQ(plat::Settings::shared().getString(varo::Updatemgr::kVersionKey), "1.0.0");
    EXPECT_EQ(plat::Settings::shared().getString(varo::Updatemgr::kAppVersionKey), "1");
    EXPECT_TRUE(plat::Settings::shared().getBool(varo::Updatemgr::kUnzipKey));
    EXPECT_EQ(view_.stops, 1);
    EXPECT_EQ(events_,
              (std::vector<std::string>{"Request Version 1", "Request Version Success 1", "finish game update 5"}));
}

TEST_F(UpdaterTest, AResourceUpdateBringsOnlyChangedFilesAndDropsWhatTheListNoLongerNames) {
    // Against the release below, a.txt differs, b.txt is the same and extra/c.txt is new, so two
    // of the three names have to be requested.
    packaged("1.0.0", 1, {{"a.txt", "a1"}, {"b.txt", "b1"}});
    release("1.0.1", 1, {{"a.txt", "a2"}, {"b.txt", "b1"}, {"extra/c.txt", "c1"}});
    ASSERT_TRUE(runCheck());
    EXPECT_EQ(entered_, 1);
    EXPECT_EQ(updater_->outcome(), RetType::SUCCESSED) << updater_->lastError();
    // The order is fixed by need: the version reply tells that an update is due, the new list
    // tells which files differ, and the package request carries their names.
    EXPECT_EQ(paths(), (std::vector<std::string>{"/gamephp/checkVersion.php", "/Morvane/update/res/launcher_new.zip",
                                                 "/Morvane/update/CreateZip.php"}));
    EXPECT_EQ(requestedNames(), (std::vector<std::string>{"a.txt", "extra/c.txt"}));
    EXPECT_EQ(read(updFile("a.txt")), "a2");
    EXPECT_EQ(read(updFile("extra/c.txt")), "c1");
    EXPECT_FALSE(std::filesystem::exists(updFile("b.txt"))) << "an unchanged file stays in the app";
    EXPECT_EQ(updater_->currentList().version, "1.0.1");
    EXPECT_EQ(view_.tips,
              (std::vector<std::string>{"Updating launcher file ...", "Updating the new data, please wait a moment."}));
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(view_.progress.empty());
    EXPECT_EQ(view_.progress.back().first, view_.progress.back().second) << "the bar ends full";
    EXPECT_EQ(events_, (std::vector<std::string>{"Request Version 1", "Request Version Success 1", "update launcher 2",
                                                 "update flist 3", "finish game update 5"}));
    // True here means that the package came in completely; the tests further down read or set
    // false for a download that was cut short.
    EXPECT_TRUE(plat::Settings::shared().getBool(varo::Updatemgr::kDownloadResKey));

    // The next release drops c.txt and changes b.txt; a.txt stays as it is.
    release("1.0.2", 1, {{"a.txt", "a2"}, {"b.txt", "b3"}});
    // The new updater has to work out its state from the files and settings the first one left.
    makeUpdater();
    ASSERT_TRUE(runCheck());
    EXPECT_EQ(requestedNames(), (std::vector<std::string>{"a.txt", "extra/c.txt"})) << "the first request's list";
    // Until now b.txt was read from the app; its first change brings it into the update folder.
    EXPECT_EQ(read(updFile("b.txt")), "b3");
    EXPECT_FALSE(std::filesystem::exists(updFile("extra/c.txt"))) << "a file dropped from the list is deleted";
    EXPECT_EQ(read(updFile("a.txt")), "a2");

    // Current now: one version request, nothing else.
    const size_t before = paths().size();
    makeUpdater();
    ASSERT_TRUE(runCheck());
    // The log still holds both updates' requests, so the count is compared with the one taken just
    // before.
    EXPECT_EQ(paths().size(), before + 1);
    EXPECT_EQ(updater_->currentList().version, "1.0.2");
}

// A staged copy carries the suffix .upd next to its final name. Its digest decides whether it may
// stand in for a download, not its mere presence.
TEST_F(UpdaterTest, AStagedCopyWithTheNewDigestIsNotAskedForAgain) {
    packaged("1.0.0", 1, {{"a.txt", "a1"}, {"b.txt", "b1"}});
    release("1.0.1", 1, {{"a.txt", "a2"}, {"b.txt", "b2"}});
    // An earlier, interrupted update left a.txt staged with the new content
    // and b.txt staged with content of some other release.
    writeFiles(upd(), {{"a.txt.upd", "a2"}, {"b.txt.upd", "b-other"}});
    ASSERT_TRUE(runCheck());
    // a.txt.upd has the digest the new list names and is used as it is; b.txt.upd has another, so
    // b.txt has to come from the server and replace it.
    EXPECT_EQ(requestedNames(), (std::vector<std::string>{"b.txt"}));
    EXPECT_EQ(read(updFile("a.txt")), "a2");
    EXPECT_EQ(read(updFile("b.txt")), "b2");
    // The commit moves the staged copy to its final name and leaves no second one.
    EXPECT_FALSE(std::filesystem::exists(updFile("a.txt.upd")));

    // Everything staged already: no package request goes out at all.
    release("1.0.2", 1, {{"a.txt", "a3"}, {"b.txt", "b2"}});
    writeFiles(upd(), {{"a.txt.upd", "a3"}});
    makeUpdater();
    ASSERT_TRUE(runCheck());
    // The one request is from the first half of the test; the second update was finished from the
    // staged file alone.
    EXPECT_EQ(countOf("CreateZip.php"), 1u);
    EXPECT_EQ(read(updFile("a.txt")), "a3");
    EXPECT_EQ(updater_->currentList().version, "1.0.2");
}

TEST_F(UpdaterTest, ANewListOfTheSameVersionStartsTheGameAsItIs) {
    packaged("1.0.0", 1, {{"a.txt", "a1"}});
    release("1.0.0", 1, {{"a.txt", "a-other"}});
    // Has to follow release, which announces its own version. The server now claims 1.0.1 while
    // the list it hands out is still 1.0.0, so the list is fetched and then found to be no newer.
    update_->setVersion("1.0.1");
    ASSERT_TRUE(runCheck());
    EXPECT_EQ(entered_, 1);
    EXPECT_EQ(countOf("launcher_new.zip"), 1u);
    EXPECT_EQ(countOf("CreateZip.php"), 0u);
    // The fetched list is stored under this name at first and must be gone once it is turned down.
    EXPECT_FALSE(std::filesystem::exists(updFile("launcher/flist.new")));
    // The content differs from the packaged one, but with equal versions the difference is not
    // acted on.
    EXPECT_FALSE(std::filesystem::exists(updFile("a.txt")));
}

TEST_F(UpdaterTest, AnInterruptedPackageResumesInTheSameRunAndInTheNext) {
    // The content has to resist compression: with repetitive bytes the whole package could be
    // shorter than the 20000 bytes after which it is cut.
    const std::string big = noise(60000, 7);
    release("1.0.1", 1, {{"big.bin", big}});

    // In this run: the cut download is tried again after a pause, from where it stopped.
    update_->cutNext("CreateZip.php", 20000);
    ASSERT_TRUE(runCheck());
    EXPECT_EQ(updater_->outcome(), RetType::SUCCESSED) << updater_->lastError();
    // Compared inside EXPECT_TRUE so that a mismatch does not print 60000 bytes of noise twice.
    EXPECT_TRUE(read(updFile("big.bin")) == big);
    auto received = server_->received();
    ASSERT_EQ(countOf("CreateZip.php"), 2u);
    // Refers into the local copy of the log, so it is valid only until received is assigned again
    // below.
    const auto& again = received.back();
    ASSERT_TRUE(again.headers.count("Range"));
    // A range from zero would mean that the bytes already on disk were fetched a second time.
    EXPECT_NE(again.headers.at("Range"), "bytes=0-");

    // In the next run: the first run ends after the cut, before its retry.
    std::filesystem::remove_all(upd());
    // Set to true by hand, so that the false found after the cut must have been written by the
    // updater in this run.
    plat::Settings::shared().setBool(varo::Updatemgr::kDownloadResKey, true);
    release("1.0.2", 1, {{"big.bin", noise(60000, 8)}});
    update_->cutNext("CreateZip.php", 20000);
    makeUpdater();
    updater_->checkUpdate();
    // Stops when the cut has been counted as a failure and the updater is still pausing, so the
    // second request has not gone out.
    ASSERT_TRUE(stepUntil([&] { return updater_->curReUpdateCount() == 1; }));
    EXPECT_FALSE(plat::Settings::shared().getBool(varo::Updatemgr::kDownloadResKey, true));
    updater_.reset();  // the app is closed
    const auto part = plat::fs::fileSize(updFile(".staging/change.zip"));
    // The partial file has to survive the updater's destruction; its size is what the next run
    // continues from.
    ASSERT_TRUE(part && *part > 0);

    // There is no updater at this point; runCheck makes one itself.
    ASSERT_TRUE(runCheck());
    EXPECT_EQ(updater_->outcome(), RetType::SUCCESSED) << updater_->lastError();
    EXPECT_TRUE(read(updFile("big.bin")) == noise(60000, 8));
    received = server_->received();
    // With N bytes on disk, numbered 0 to N-1, the next one needed is N: a part of 20000 bytes
    // asks for "bytes=20000-".
    EXPECT_EQ(received.back().headers.at("Range"), "bytes=" + std::to_string(*part) + "-");
}

TEST_F(UpdaterTest, AnUnfinishedDownloadOfTheCurrentVersionIsFetchedAgain) {
    release("1.0.1", 1, {{"a.txt", "a2"}});
    ASSERT_TRUE(runCheck());
    ASSERT_EQ(updater_->currentList().version, "1.0.1");
    // The last start ended while its package was still coming in.
    plat::Settings::shared().setBool(varo::Updatemgr::kDownloadResKey, false);
    // The versions are equal now, so the cleared flag alone has to bring the updater to download
    // again instead of entering the game after the version reply.
    makeUpdater();
    ASSERT_TRUE(runCheck());
    // One request from each of the two runs.
    EXPECT_EQ(countOf("CreateZip.php"), 2u);
    EXPECT_EQ(countOf("launcher_new.zip"), 1u) << "no newer version: straight to the stored package";
    EXPECT_EQ(updater_->outcome(), RetType::SUCCESSED) << updater_->lastError();
    EXPECT_TRUE(plat::Settings::shared().getBool(varo::Updatemgr::kDownloadResKey));
    EXPECT_EQ(read(updFile("a.txt")), "a2");
}

TEST_F(UpdaterTest, ADownloadedListOlderThanTheAppsOrBadlySignedIsNotUsed) {
    packaged("1.0.2", 1, {{"a.txt", "a1"}});
    // Plants a finished download of the given version in the update folder. The key is a parameter
    // so that the list can be signed with one the updater does not accept.
    auto downloaded = [&](const std::string& version, const std::string& key) {
        // The list names no files, so a.txt is there just to show whether the planted download was
        // kept or removed.
        const std::string list = varo::update::serializeFileList({version, 1, {}});
        writeFiles(upd(), {{"launcher/flist", list},
                           {"launcher/flist.sig", *varo::update::signFileList(list, key)},
                           {"a.txt", "downloaded"}});
    };
    // The server agrees with the packaged version, so no update is due and the test comes down to
    // which list the updater starts from.
    update_->setVersion("1.0.2");
    // Properly signed but older than the app's 1.0.2, so it loses on its version alone.
    downloaded("1.0.1", privateKey_);
    ASSERT_TRUE(runCheck());
    EXPECT_FALSE(std::filesystem::exists(updFile("a.txt"))) << "the older downloads are removed";
    EXPECT_EQ(updater_->currentList().version, "1.0.2");

    // The opposite case: 1.0.9 would win by its version, so the signature is the one thing that
    // can rule it out.
    downloaded("1.0.9", *plat::crypto::ed25519NewPrivateKey());
    makeUpdater();
    ASSERT_TRUE(runCheck());
    EXPECT_EQ(updater_->currentList().version, "1.0.2") << "a list with a bad signature is not current";
}

TEST_F(UpdaterTest, AnAppTooOldForAnUpdateInPlaceGoesToTheStore) {
    writeFiles(upd(), {{"old.txt", "x"}});
    release("1.0.1", 1, {{"a.txt", "a"}});
    // The config value in the version reply, not the version, sends the player to the store; the
    // release above supplies the due update.
    update_->setConfigValue(0);
    ASSERT_TRUE(runCheck());
    EXPECT_EQ(view_.forceAlerts, 1);
    EXPECT_EQ(entered_, 0);
    EXPECT_EQ(updater_->state(), State::ForceUpdate);
    EXPECT_FALSE(std::filesystem::exists(upd())) << "the next start begins from the packaged files";
    // The version request is the only one: neither list nor package is fetched for an app that
    // can't take them.
    EXPECT_EQ(paths().size(), 1u);

    // The force test runs only when an update is due.
    update_->setVersion("1.0.0");
    // The config value is still 0, but with equal versions the check ends before it matters.
    makeUpdater();
    ASSERT_TRUE(runCheck());
    EXPECT_EQ(view_.forceAlerts, 0);
    EXPECT_EQ(entered_, 1);
}

TEST_F(UpdaterTest, TheSixthFailureInARowShowsTheAlertAndTryAgainStartsOver) {
    update_->failVersionChecks(6);
    makeUpdater();
    updater_->checkUpdate();
    // Both conditions are needed to stop at the right moment: the fifth request has gone out and
    // its failure has been counted, while the sixth is still waiting.
    ASSERT_TRUE(stepUntil([&] { return countOf("checkVersion.php") == 5 && updater_->curReUpdateCount() == 5; }));
    EXPECT_EQ(view_.errorAlerts, 0) << "the fifth failure still tries again";
    ASSERT_TRUE(stepUntil([&] { return view_.errorAlerts > 0; }));
    EXPECT_EQ(countOf("checkVersion.php"), 6u);
    EXPECT_EQ(updater_->outcome(), RetType::NETWORK_ERROR);
    EXPECT_EQ(entered_, 0);
    // Five pauses lie between six requests, 15.5 seconds in all. The clock moves in steps and may
    // run a little past each pause, so this is a lower bound.
    EXPECT_GE(clock_.now(), 0.5 + 1 + 2 + 4 + 8) << "the retries waited, doubling";

    // "Try again": a fresh check, which the server now answers.
    view_.errorAlerts = 0;
    // The same updater is used again, so a new check must not start with the six failures still
    // counted against it.
    ASSERT_TRUE(runCheck());
    EXPECT_EQ(entered_, 1);
    EXPECT_EQ(countOf("checkVersion.php"), 7u);
}

TEST_F(UpdaterTest, APackageThatNeverArrivesEndsInTheAlertToo) {
    // The result is the release's directory, which the next line needs to take a file away from
    // the server.
    const std::string out = release("1.0.1", 1, {{"a.txt", "a"}});
    std::filesystem::remove(out + "/files/a.txt");  // the server cannot build the package
    ASSERT_TRUE(runCheck());
    EXPECT_EQ(view_.errorAlerts, 1);
    // The package request gets the same six tries as the version request before the alert is
    // shown.
    EXPECT_EQ(countOf("CreateZip.php"), 6u);
    EXPECT_EQ(entered_, 0);
    EXPECT_FALSE(std::filesystem::exists(updFile("a.txt")));
}

TEST_F(UpdaterTest, TheRequestKeyIsSentEncodedButNeverLoggedOrStored) {
    startServer({{"key", "s3cr&t key"}});
    plat::Settings::shared().setString(varo::Launcher::kRequestKeySetting, "s3cr&t key");
    // The file name has a blank and an ampersand too, so both it and the key would break the
    // request if they were put in unencoded.
    release("1.0.1", 1, {{"a b&c.txt", "x"}});
    // Must exist before the check starts, or the lines of the first request would be missed.
    plat::LogCapture log;
    ASSERT_TRUE(runCheck());
    EXPECT_EQ(updater_->outcome(), RetType::SUCCESSED) << updater_->lastError();
    EXPECT_EQ(read(updFile("a b&c.txt")), "x");
    EXPECT_EQ(requestedNames(), (std::vector<std::string>{"a b&c.txt"}));
    const std::string stored = plat::Settings::shared().getString(varo::Updatemgr::kDownloadResUrlKey);
    EXPECT_NE(stored.find("key=********&"), std::string::npos) << stored;
    // The searched piece ends before the first character that URL encoding changes, so it finds
    // the key in plain and in encoded form.
    EXPECT_EQ(stored.find("s3cr"), std::string::npos);
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("s3cr"), std::string::npos) << line;
    std::string settingsFile;
    plat::readFile(home() + "/settings.json", settingsFile);
    // The key itself was put into the settings above under its own name, so the search is for the
    // form it would have inside a stored address.
    EXPECT_EQ(settingsFile.find("key=s3cr"), std::string::npos);
}

TEST_F(UpdaterTest, RefusedListsAndPackagesLeaveThePreviousFilesAndStartTheGame) {
    packaged("1.0.0", 1, {{"a.txt", "a1"}});
    const auto otherKey = *plat::crypto::ed25519NewPrivateKey();
    // Inside the parentheses the comma runs release first and then yields the path, so the file
    // exists by the time its digest is taken.
    const std::string goodList = varo::update::serializeFileList(
        {"1.0.1",
         1,
         {*varo::update::digestFile((release("1.0.1", 1, {{"a.txt", "a2"}}), dir_ / "files_1.0.1/a.txt"), "a.txt")}});
    auto launcherZip = [&](const std::string& list, const std::string& key) {
        return *plat::fs::zipToBytes(
            {{"launcher/flist", list}, {"launcher/flist.sig", *varo::update::signFileList(list, key)}});
    };
    // The first two cases replace the list's package and leave the change package alone; the
    // others keep the release's own list and replace the change package.
    const struct {
        const char* what;
        std::string launcherPackage;  // empty: the release's own
        std::optional<std::string> changePackage;
        const char* message;
    } cases[] = {
        {"a list signed with another key", launcherZip(goodList, otherKey), {}, "signature is not valid"},
        {"a list that does not parse", launcherZip("{\"version\": \"1.0.1\"", privateKey_), {}, "not a JSON object"},
        {"a path that leaves the folder", "", *plat::fs::zipToBytes({{"../evil.txt", "a2"}}), "\"..\""},
        {"an absolute path", "", *plat::fs::zipToBytes({{"/tmp/evil.txt", "a2"}}), "absolute"},
        {"a link", "", *plat::fs::zipToBytes({{"a.txt", "/etc/passwd", plat::fs::ZipEntrySpec::Kind::Link}}),
         "is a link"},
        {"a digest mismatch", "", *plat::fs::zipToBytes({{"a.txt", "a-forged"}}), "does not match its digest"},
        {"a truncated package", "", plat::fs::zipToBytes({{"a.txt", noise(5000, 3)}})->substr(0, 3000), "truncated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(upd());
        // Made anew for each case, because an earlier one may have overwritten the release's
        // launcher package. The replacement below has to come after it for the same reason.
        release("1.0.1", 1, {{"a.txt", "a2"}});
        if (!c.launcherPackage.empty()) {
            ASSERT_TRUE(plat::writeFileAtomic(dir_ / "release_1.0.1/res/launcher_new.zip", c.launcherPackage));
        }
        // Cases without a change package pass an empty optional here.
        update_->overrideChangePackage(c.changePackage);
        // Taken after the release has been written, since that too lies outside the update folder.
        const auto before = filesOutsideUpd();
        const size_t zipsBefore = countOf("CreateZip.php");
        makeUpdater();
        ASSERT_TRUE(runCheck());
        EXPECT_EQ(entered_, 1) << "the game starts with the files it has";
        // The game starts in every case, so the error text is what proves that the refusal came
        // from the intended check.
        EXPECT_NE(updater_->lastError().find(c.message), std::string::npos) << updater_->lastError();
        EXPECT_EQ(updater_->currentList().version, "1.0.0");
        EXPECT_FALSE(std::filesystem::exists(updFile("a.txt")));
        // The new list must not be put in place when its package is refused, or the next start
        // would count 1.0.1 as installed.
        EXPECT_FALSE(std::filesystem::exists(updFile("launcher/flist")));
        EXPECT_EQ(filesOutsideUpd(), before) << "nothing was written outside the update folder";
        EXPECT_FALSE(std::filesystem::exists("/tmp/evil.txt"));
        if (!c.launcherPackage.empty()) {
            EXPECT_EQ(countOf("CreateZip.php"), zipsBefore) << "no package of a refused list";
        }
    }
}

// The version reply, which gates every update, read for its config value
// and version: parsed as all JSON from outside is (its nesting bounded), a
// config of any whole number as digits, a version of dotted whole numbers.
TEST(VersionReply, IsReadForItsConfigAndVersionOrRefusedSayingWhy) {
    struct Case {
        const char* what;
        std::string body;
        const char* config;  // null: refused
        const char* version;
    };
    // 18446744073709551615 is 2^64 - 1 and does not fit a signed 64-bit integer, so the config has
    // to be kept as digits. "007" must keep its zeros for the same reason.
    const Case cases[] = {
        {"a number", R"({"config_value": 1, "version": "1.0.3"})", "1", "1.0.3"},
        {"digits", R"({"config_value": "007", "version": "2.0"})", "007", "2.0"},
        {"past int64", R"({"config_value": 18446744073709551615, "version": "1.0"})", "18446744073709551615", "1.0"},
        {"a config of letters", R"({"config_value": "x1", "version": "1.0"})", nullptr, nullptr},
        {"a version of letters", R"({"config_value": 1, "version": "1.x"})", nullptr, nullptr},
        {"no version", R"({"config_value": 1})", nullptr, nullptr},
        {"not JSON", "<html>", nullptr, nullptr},
        {"nested past its bound",
         R"({"config_value": 1, "version": "1.0", "more": )" + std::string(20, '[') + std::string(20, ']') + "}",
         nullptr, nullptr},
    };
    for (const Case& c : cases) {
        std::string config, version, why;
        const bool read = varo::readVersionReply(c.body, config, version, why);
        EXPECT_EQ(read, c.config != nullptr) << c.what << ": " << why;
        if (!c.config) {
            EXPECT_FALSE(why.empty()) << c.what;
            // What a refused reply leaves in config and version is not looked at.
            continue;
        }
        EXPECT_EQ(config, c.config) << c.what;
        EXPECT_EQ(version, c.version) << c.what;
    }
}

}  // namespace
