#pragma once
// Uploads of local files (custom avatars, voice messages) to the web host of
// the chosen game server. Keeps no state; the avatar upload may make a fresh
// instance of its own.
#include <functional>
#include <string>

#include "app/Manager.h"
#include "platform/core/Record.h"

namespace varo {

class FileUploadMgr : public Manager {
public:
    static constexpr const char* kName = "FileUploadMgr";
    static constexpr const char* kUploadPath = "/gamephp/upload.php";

    explicit FileUploadMgr(const plat::Record& properties = plat::Record::object());

    // Sends the file found through the file search path as the multipart
    // field "file" with the form field act=upload. The callback receives the
    // response body once the exchange completes; a missing file sends
    // nothing, and neither it nor a failure calls back.
    void uploadFile(const std::string& filename, std::function<void(const std::string& body)> callback);
    // The same, with the HTTP status beside the body, for callers that act
    // only on an upload the service accepted; a failed exchange calls back
    // with kUploadFailed and the reason.
    static constexpr long kUploadFailed = 0;
    void uploadFile(const std::string& filename, std::function<void(long status, const std::string& body)> callback);

    void Refresh() override {}
};

}  // namespace varo
