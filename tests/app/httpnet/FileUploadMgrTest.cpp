/*
 * Uploads a small file to a loopback HTTP server and checks both ends: the multipart request that
 * arrives and the reply body handed to the callback. The reply comes only as the tests step the
 * clock, so each waits before judging the callback.
 */
#include "app/httpnet/HttpNetFixture.h"

#include <fstream>

#include "app/models/httpnet/FileUploadMgr.h"

namespace {

using nlohmann::json;

class FileUploadMgrTest : public testutil::HttpNetFixture {
protected:
    void SetUp() override {
        // Must run first: it empties the folder and resets the globals, which would undo the file
        // and the DN set below.
        HttpNetFixture::SetUp();
        json route = {{"method", "POST"}, {"path", "/gamephp/upload.php"}, {"match", {{"act", "upload"}}}};
        json reply = {{"body", "{\"url\":\"/gamephp/cache/avatar/x.png\"}"}};
        route["replies"] = std::vector<json>{reply};
        serve({route});
        varo::global().DN = server_->hostAndPort();
        file_ = dir_ / "avatar.png";
        // The length is given because the bytes hold a NUL: 7 up to and including it, plus 4 of
        // "body", make 11. The temporary stream closes at the end of the statement, so the file is
        // complete before an upload reads it.
        std::ofstream(file_, std::ios::binary) << std::string("\x89PNG\r\n\0body", 11);
    }
    varo::FileUploadMgr& uploader() { return varo::mgr<varo::FileUploadMgr>(); }
    std::filesystem::path file_;
};

TEST_F(FileUploadMgrTest, UploadsTheFileAsMultipartAndCallsBackWithTheBody) {
    std::optional<std::string> body;
    uploader().uploadFile(file_.string(), [&](const std::string& b) { body = b; });
    EXPECT_FALSE(body) << "never inside the call";
    ASSERT_TRUE(testutil::stepUntil(clock_, [&] { return body.has_value(); }));
    EXPECT_EQ(*body, "{\"url\":\"/gamephp/cache/avatar/x.png\"}");
    const auto got = server_->received().at(0);
    EXPECT_EQ(got.path, "/gamephp/upload.php");
    EXPECT_EQ(got.value("act"), "upload");
    ASSERT_EQ(got.files.size(), 1u);
    EXPECT_EQ(got.files[0].field, "file");
    EXPECT_EQ(got.files[0].contentType, "application/octet-stream");
    EXPECT_EQ(got.files[0].content, std::string("\x89PNG\r\n\0body", 11));
}

TEST_F(FileUploadMgrTest, MissingFileOrFailedUploadNeverCallsBack) {
    bool called = false;
    varo::FileUploadMgr fresh;
    fresh.uploadFile((dir_ / "missing.amr").string(), [&](const std::string&) { called = true; });
    EXPECT_EQ(plat::HttpClient::shared().pending(), 0u) << "nothing is sent";

    server_->stop();
    fresh.uploadFile(file_.string(), [&](const std::string&) { called = true; });
    // Lets the failed request finish first; checked at once, the flag would be false whatever the
    // failure path does.
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_FALSE(called);
}

}  // namespace
