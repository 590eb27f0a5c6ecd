#include "app/models/httpnet/FileUploadMgr.h"
#include "app/ModuleCatalogue.h"

#include "app/constant/global.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/engine/FileUtils.h"
#include "platform/http/HttpClient.h"

namespace varo {

namespace {

std::string headerText(const plat::HttpFields& headers) {
    std::string out;
    for (const auto& [key, value] : headers) out += key + ": " + value + "; ";
    return out;
}

}  // namespace

FileUploadMgr::FileUploadMgr(const plat::Record& properties) : Manager(properties) {}

void FileUploadMgr::uploadFile(const std::string& filename, std::function<void(const std::string&)> callback) {
    uploadFile(filename, [callback](long status, const std::string& body) {
        if (status != kUploadFailed && callback) callback(body);
    });
}

void FileUploadMgr::uploadFile(const std::string& filename,
                               std::function<void(long status, const std::string& body)> callback) {
    const auto& host = global().DN;
    if (!host || host->empty()) {
        plat::logErrorf("FileUploadMgr: no web host chosen yet; {} not uploaded", filename);
        return;
    }
    const std::string path = plat::FileUtils::shared().fullPathForFilename(filename);
    if (path.empty()) {
        plat::logWarnf("FileUploadMgr: no file {} to upload", filename);
        return;
    }
    plat::HttpRequest request;
    request.url = httpUrl(*host, kUploadPath);
    request.formFields = {{"act", "upload"}};
    request.files = {{"file", path, "application/octet-stream"}};
    plat::HttpClient::shared().send(std::move(request), [callback](const plat::HttpResponse& event) {
        if (!event.completed()) {
            plat::logWarnf("FileUploadMgr: the upload failed ({})", event.error);
            if (callback) callback(kUploadFailed, event.error);
            return;
        }
        plat::logInfof("FileUploadMgr: status {}, headers {}length {}, body {}", event.status,
                       headerText(event.headers), event.body.size(), event.body);
        if (callback) callback(event.status, event.body);
    });
}

namespace {
const ManagerRegistration<FileUploadMgr> VARO_UNIQUE_NAME(registration){FileUploadMgr::kName};
}  // namespace

}  // namespace varo
