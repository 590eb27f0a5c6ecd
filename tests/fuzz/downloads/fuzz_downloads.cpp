// Downloads against a loopback server that answers with the input's bytes as
// they stand (status line, headers, body), through the small-file
// downloader, or through the HTTP client resuming a partial file as the
// updater does. The input's first line is the address's path, the second the
// downloader's folder, the rest the answer.
//
// Every download ends, once; a file only lands in the cache folder, under
// the plain name the address gives, within the size bound; no temporary
// file is left and nothing else is written. A resumed file keeps its first
// part when the server resumes it.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "FuzzSupport.h"
#include "app/models/httpnet/DownloaderManager.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Paths.h"
#include "platform/fs/FileSystem.h"
#include "platform/http/HttpClient.h"

namespace {

namespace stdfs = std::filesystem;

// One connection at a time: reads the request head, sends the answer, ends
// the connection.
class RawServer {
public:
    RawServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        FUZZ_CHECK(listener_ >= 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        FUZZ_CHECK(::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0);
        FUZZ_CHECK(::listen(listener_, 8) == 0);
        socklen_t len = sizeof addr;
        FUZZ_CHECK(::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) == 0);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
        thread_.detach();  // lives as long as the process
    }
    uint16_t port() const { return port_; }
    void answerWith(std::string answer) {
        std::lock_guard<std::mutex> lock(mutex_);
        answer_ = std::move(answer);
    }

private:
    void serve() {
        for (;;) {
            const int c = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            std::string head;
            char buffer[4096];
            while (head.find("\r\n\r\n") == std::string::npos && head.size() < (64u << 10) && readable(c, 2000)) {
                const ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                head.append(buffer, size_t(n));
            }
            std::string answer;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                answer = answer_;
            }
            for (size_t at = 0; at < answer.size();) {
                const ssize_t n = ::send(c, answer.data() + at, answer.size() - at, MSG_NOSIGNAL);
                if (n <= 0) break;
                at += size_t(n);
            }
            // The client reads to the end before it closes its side.
            ::shutdown(c, SHUT_WR);
            while (readable(c, 2000) && ::recv(c, buffer, sizeof buffer, 0) > 0) {}
            ::close(c);
        }
    }
    static bool readable(int fd, int ms) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, ms) > 0;
    }

    int listener_ = -1;
    uint16_t port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::string answer_;
};

RawServer* gServer = nullptr;
plat::ManualClock* gClock = nullptr;

// Frames until `done`, waiting for the HTTP client between them; false when
// it takes longer than a few seconds.
bool stepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (plat::HttpClient::shared().pending() > 0)
            plat::HttpClient::shared().waitForFinished(std::chrono::milliseconds(50));
        gClock->stepFrames(1);
    }
    return true;
}

// Every file and link under the folder, relative.
std::vector<std::string> everything(const stdfs::path& root) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = stdfs::recursive_directory_iterator(root, ec); !ec && it != stdfs::recursive_directory_iterator();
         it.increment(ec))
        if (!it->is_directory() || it->is_symlink()) out.push_back(stdfs::relative(it->path(), root).string());
    return out;
}

std::string nextLine(std::string_view& text) {
    const size_t end = text.find('\n');
    const std::string line(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

bool plainName(const std::string& name) {
    if (name.empty() || name.front() == '.' || name.size() > 255) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-')) return false;
    return true;
}

// Always on the loopback server: the path starts after the port's slash.
// The body of an answer in the plainest form: "200 OK", a content type
// and length, and exactly that many bytes. Such an answer always lands.
std::optional<std::string> plainWholeAnswer(std::string_view answer) {
    constexpr std::string_view status = "HTTP/1.1 200 OK\r\n";
    if (answer.substr(0, status.size()) != status) return std::nullopt;
    const size_t end = answer.find("\r\n\r\n");
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view body = answer.substr(end + 4);
    bool sized = false;
    for (size_t at = status.size(); at < end + 2;) {
        const size_t eol = answer.find("\r\n", at);
        const std::string_view line = answer.substr(at, eol - at);
        at = eol + 2;
        if (line.rfind("Content-Type: ", 0) == 0) {
            for (char c : line.substr(14))
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != '/' && c != '-') return std::nullopt;
        } else if (line.rfind("Content-Length: ", 0) == 0 && !sized) {
            if (line.substr(16) != std::to_string(body.size())) return std::nullopt;
            sized = true;
        } else {
            return std::nullopt;
        }
    }
    return sized ? std::optional<std::string>(body) : std::nullopt;
}

// curl refuses an address with a control character or a space in it: the
// download fails, rightly, and nothing is promised of it.
bool printable(const std::string& path) {
    return std::all_of(path.begin(), path.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

std::string address(const std::string& path) {
    return "http://127.0.0.1:" + std::to_string(gServer->port()) + (path.rfind('/', 0) == 0 ? "" : "/") + path;
}

void throughTheDownloader(const std::string& path, const std::string& folder, const std::string& answer,
                          uint64_t maxBytes) {
    namespace dm = varo::DownloaderManager;
    const std::string url = address(path);
    const std::string name = dm::fileNameOf(url);
    FUZZ_CHECK(name.empty() || plainName(name));
    (void)dm::fileNameOf(path);

    std::vector<varo::DownloadEvent> events;
    varo::DownloadParams p;
    p.url = url;
    p.storePath = folder;
    p.maxBytes = maxBytes;
    p.downLoadCallBack = [&](const varo::DownloadEvent& e) { events.push_back(e); };
    const int index = dm::download(std::move(p));
    const auto ended = [&] {
        for (const auto& e : events)
            if (e.name != "onProgress") return true;
        return false;
    };
    FUZZ_CHECK(stepUntil(ended));
    gClock->stepFrames(2);
    FUZZ_CHECK(!dm::isLive(index));
    size_t ends = 0;
    for (const auto& e : events) {
        FUZZ_CHECK(e.index == index);
        if (e.name == "onProgress") {
            FUZZ_CHECK(ends == 0);
            continue;
        }
        ++ends;
        if (e.name == "onSuccess") {
            FUZZ_CHECK(!name.empty());
            FUZZ_CHECK(e.file.rfind(dm::cacheFolder() + "/", 0) == 0 && stdfs::path(e.file).filename() == name);
            FUZZ_CHECK(plat::fs::kindOf(e.file) == plat::fs::Kind::File);
            FUZZ_CHECK(*plat::fs::fileSize(e.file) <= maxBytes);
        } else {
            FUZZ_CHECK(e.name == "onError");
        }
    }
    FUZZ_CHECK(ends == 1);
    // A plain answer for a plain name in a folder of the cache lands whole.
    const auto whole = plainWholeAnswer(answer);
    // (The downloader refuses folders of control characters, backslashes and
    // the like; a folder of letters and digits always stands.)
    const bool plainFolder =
        !folder.empty() && folder.size() < 64 && std::all_of(folder.begin(), folder.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        });
    if (whole && whole->size() <= maxBytes && !name.empty() && printable(path) && plainFolder) {
        FUZZ_CHECK(events.back().name == "onSuccess");
        std::string bytes;
        FUZZ_CHECK(plat::readFile(events.back().file, bytes) && bytes == *whole);
    }
    // Only the downloaded file, in the cache folder: no temporary one
    // ("<name>.part<index>") is left.
    const std::string temporary = name + ".part" + std::to_string(index);
    for (const std::string& f : everything(plat::writablePath())) {
        const bool left = !name.empty() && stdfs::path(f).filename() == temporary;
        if (f.rfind("cache/", 0) != 0 || left) std::fprintf(stderr, "left in the writable folder: %s\n", f.c_str());
        FUZZ_CHECK(f.rfind("cache/", 0) == 0 && !left);
    }
}

void resumed(const std::string& path, const std::string& firstPart, const std::string& answer, uint64_t maxBytes) {
    const stdfs::path file = stdfs::path(plat::writablePath()) / "package.zip";
    fuzz::writeBytes(file, firstPart);
    plat::HttpRequest request;
    request.method = plat::HttpRequest::Method::Get;
    request.url = address(path);
    request.downloadTo = file.string();
    request.resume = true;
    request.maxBodyBytes = maxBytes;
    request.timeoutSeconds = 0;
    std::optional<plat::HttpResponse> result;
    int results = 0;
    plat::HttpClient::shared().send(std::move(request), [&](const plat::HttpResponse& r) {
        result = r;
        ++results;
    });
    FUZZ_CHECK(stepUntil([&] { return result.has_value(); }));
    gClock->stepFrames(2);
    FUZZ_CHECK(results == 1);
    if (result->completed() && (result->status == 200 || result->status == 206)) {
        std::string bytes;
        FUZZ_CHECK(plat::readFile(file.string(), bytes));
        FUZZ_CHECK(bytes.size() <= maxBytes);
        if (result->status == 206) FUZZ_CHECK(bytes.compare(0, firstPart.size(), firstPart) == 0);
    }
    // A server that answers with the whole file starts the file over.
    const auto whole = plainWholeAnswer(answer);
    if (whole && whole->size() <= maxBytes && printable(path)) {
        if (!result->completed()) std::fprintf(stderr, "a whole answer failed: %s\n", result->error.c_str());
        FUZZ_CHECK(result->completed() && result->status == 200);
        std::string bytes;
        FUZZ_CHECK(plat::readFile(file.string(), bytes) && bytes == *whole);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startInScratch();
    // Straight to the loopback server, whatever proxy the environment names.
    setenv("no_proxy", "127.0.0.1", 1);
    setenv("NO_PROXY", "127.0.0.1", 1);
    gServer = new RawServer();
    gClock = new plat::ManualClock();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const bool resume = in.flag();
    const uint64_t maxBytes = 1 + in.choose(4096);
    const size_t firstPart = 1 + in.choose(64);
    std::string_view text = in.rest();
    const std::string path = nextLine(text);
    const std::string folder = nextLine(text);
    const std::string answer(text);
    gServer->answerWith(answer);

    std::error_code ec;
    for (const auto& e : stdfs::directory_iterator(plat::writablePath(), ec)) stdfs::remove_all(e.path(), ec);
    if (resume)
        resumed(path, std::string(firstPart, 'P'), answer, maxBytes);
    else
        throughTheDownloader(path, folder, answer, maxBytes);
    varo::DownloaderManager::reset();
    plat::HttpClient::shared().cancelAll();
    return 0;
}
