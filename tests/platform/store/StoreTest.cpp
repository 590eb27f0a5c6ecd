/*
 * Runs the settings store and the signed game-state store against real files and checks what comes
 * back after good, damaged and hostile content. The fixture points the writable path at a
 * temporary folder named after the test, so tests do not read each other's files.
 * Settings::shared() is one object for the whole process, so each settings test calls load()
 * before relying on its contents. Game-state runs go through StoreRun, which builds a new store
 * each time, so only the file carries state from one run to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/store/GameStateStore.h"
#include "platform/store/Settings.h"

namespace {
namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("varo-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left; remove_all on a folder that
        // does not exist is not an error.
        fs::remove_all(dir_);
        plat::setWritablePath(dir_.string());
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(StoreTest, SettingsRoundTripAndTypes) {
    auto& s = plat::Settings::shared();
    s.load();
    s.setInteger("DefaultLanguage", 12);
    s.setFloat("volume", 0.5);
    s.setBool("music_setting", true);
    s.setString("ServerInfo", "a***b@@c");
    ASSERT_TRUE(s.flush());
    // The temporary file must be gone once flush() reports success.
    EXPECT_FALSE(fs::exists(dir_ / "settings.json.tmp"));

    // Reading again makes the checks below rest on what flush() wrote to disk.
    s.load();
    EXPECT_EQ(s.getInteger("DefaultLanguage"), 12);
    EXPECT_DOUBLE_EQ(s.getFloat("volume"), 0.5);
    EXPECT_TRUE(s.getBool("music_setting"));
    EXPECT_EQ(s.getString("ServerInfo"), "a***b@@c");
    // Wrong type or absent: the fallback.
    EXPECT_EQ(s.getInteger("ServerInfo", -1), -1);
    EXPECT_EQ(s.getString("missing", "d"), "d");
}

TEST_F(StoreTest, SettingsFileThatDoesNotParseStartsEmpty) {
    ASSERT_TRUE(plat::writeFileAtomic((dir_ / "settings.json").string(), "{not json"));
    auto& s = plat::Settings::shared();
    s.load();
    EXPECT_FALSE(s.has("anything"));
    // A file that failed to parse must not block later writes: the next flush replaces it.
    s.setInteger("k", 1);
    EXPECT_TRUE(s.flush());
}

// Numbers that a whole number cannot hold give the fallback and a log line,
// never a conversion out of range; real numbers inside give their whole part.
TEST_F(StoreTest, SettingsIntegersBeyondSixtyFourBitsGiveTheFallback) {
    // `json` is raw JSON text pasted in as the value of "n". `logged` separates the two kinds of
    // refusal: a number out of range is logged, while a string such as "12" gives the fallback
    // silently.
    struct Case {
        const char* json;
        int64_t expected;
        bool logged;
    };
    // The bounds are tried exactly: -9223372036854775808 is -2^63 and still fits, while
    // 9223372036854775808 is 2^63, one more than INT64_MAX, and gives the fallback -1.
    const Case cases[] = {
        {"12", 12, false},
        {"12.7", 12, false},
        {"-9223372036854775808", INT64_MIN, false},
        {"1e30", -1, true},
        {"-1e19", -1, true},
        {"9223372036854775808", -1, true},
        {"18446744073709551615", -1, true},
        {"\"12\"", -1, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(plat::writeFileAtomic((dir_ / "settings.json").string(), std::string("{\"n\": ") + c.json + "}"));
        auto& s = plat::Settings::shared();
        s.load();
        // Capturing starts after load(), so only lines written by getInteger() count.
        plat::LogCapture log;
        EXPECT_EQ(s.getInteger("n", -1), c.expected) << c.json;
        EXPECT_EQ(log.contains("settings: n holds"), c.logged) << c.json;
    }
}

// A deeply nested file is refused when read: written back it would have
// taken a line of indentation per level (20,000 levels made 800 MB).
TEST_F(StoreTest, DeeplyNestedFilesAreRefusedWhenRead) {
    const std::string deep = "{\"a\": " + std::string(20000, '[') + std::string(20000, ']') + "}";
    ASSERT_TRUE(plat::writeFileAtomic((dir_ / "settings.json").string(), deep));
    auto& s = plat::Settings::shared();
    // Here the capture has to start before load(), because the refusal is logged while reading.
    plat::LogCapture log;
    s.load();
    EXPECT_TRUE(log.contains("does not parse (nested deeper than 16 levels)")) << log.lines().front();
    EXPECT_FALSE(s.has("a"));
    s.setInteger("k", 1);
    ASSERT_TRUE(s.flush());
    // Only "k" may be left; the 40,000 brackets of the refused file must not be written back.
    EXPECT_LT(fs::file_size(dir_ / "settings.json"), 100u);

    // Nesting up to the bound stays.
    const std::string within = "{\"a\": " + std::string(15, '[') + std::string(15, ']') + "}";
    // The outer object plus 15 arrays makes 16 levels, exactly the deepest nesting accepted.
    ASSERT_TRUE(plat::writeFileAtomic((dir_ / "settings.json").string(), within));
    s.load();
    EXPECT_TRUE(s.has("a"));
}

struct StoreRun {
    // Stays -1 when no "load" event arrives.
    int loadError = -1;
    plat::Record loaded;
    plat::Record toSave = plat::Record::object();
    std::vector<std::string> events;

    void run(const std::string& phrase, bool save) {
        plat::GameStateStore store;
        // One handler answers every event with toSave; a "load" event also hands over the error
        // code and the values read.
        store.init(
            [&](const plat::GameStateStore::StoreEvent& e) {
                events.push_back(e.name);
                if (e.name == "load") {
                    loadError = e.errorCode;
                    loaded = e.values;
                }
                return toSave;
            },
            "localdata.varo", phrase);
        if (save)
            store.save();
        else
            store.load();
    }
};

TEST_F(StoreTest, GameStateRoundTripAndFailures) {
    StoreRun first;
    first.run("phrase-one-twenty-ch", false);
    EXPECT_EQ(first.loadError, plat::GameStateStore::kMissingFile);
    EXPECT_TRUE(first.loaded.empty());

    StoreRun writer;
    writer.toSave = {{"username", "alice"}};
    writer.run("phrase-one-twenty-ch", true);
    EXPECT_EQ(writer.events, (std::vector<std::string>{"init", "save"}));

    StoreRun reader;
    reader.run("phrase-one-twenty-ch", false);
    EXPECT_EQ(reader.loadError, 0);
    EXPECT_EQ(reader.loaded["username"], "alice");

    StoreRun otherPhrase;
    otherPhrase.run("another-phrase-00000", false);
    EXPECT_EQ(otherPhrase.loadError, plat::GameStateStore::kBadSignature);
    EXPECT_TRUE(otherPhrase.loaded.empty());

    const std::string path = (dir_ / "localdata.varo").string();
    std::string text;
    ASSERT_TRUE(plat::readFile(path, text));
    std::string tampered = text;
    // Both words have five letters, so the file keeps its length and still parses, and only the
    // signature can give the change away. The search relies on the values being readable in the
    // file.
    tampered.replace(tampered.find("alice"), 5, "mallo");
    ASSERT_TRUE(plat::writeFileAtomic(path, tampered));
    StoreRun t;
    t.run("phrase-one-twenty-ch", false);
    EXPECT_EQ(t.loadError, plat::GameStateStore::kBadSignature);

    // Cut from the untouched text, so the damage is the missing half alone. It reports bad
    // contents, not a bad signature.
    ASSERT_TRUE(plat::writeFileAtomic(path, text.substr(0, text.size() / 2)));
    StoreRun truncated;
    truncated.run("phrase-one-twenty-ch", false);
    EXPECT_EQ(truncated.loadError, plat::GameStateStore::kBadContents);
    EXPECT_TRUE(truncated.loaded.empty());
}

TEST_F(StoreTest, GameStateNestedTooDeeplyIsBadContentsEvenWhenSigned) {
    const std::string data = "{\"a\": " + std::string(5000, '[') + std::string(5000, ']') + "}";
    plat::GameStateStore store;
    store.init([](const plat::GameStateStore::StoreEvent&) { return plat::Record::object(); }, "localdata.varo",
               "phrase-one-twenty-ch");
    // "data" is a string holding JSON, so the outer file is shallow and the nesting shows only
    // when that string is parsed. Signing it with the reader's own phrase rules out the signature
    // as the cause of the refusal.
    const plat::Record file = {{"data", data}, {"sig", store.sign(data)}};
    ASSERT_TRUE(plat::writeFileAtomic((dir_ / "localdata.varo").string(), file.dump()));
    StoreRun reader;
    reader.run("phrase-one-twenty-ch", false);
    EXPECT_EQ(reader.loadError, plat::GameStateStore::kBadContents);
    EXPECT_TRUE(reader.loaded.empty());
}

}  // namespace
