#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace plat {

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

size_t appendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

size_t appendHeader(char* data, size_t size, size_t count, void* user) {
    const std::string_view line(data, size * count);
    const auto colon = line.find(':');
    if (colon != std::string_view::npos) {
        auto* headers = static_cast<HttpFields*>(user);
        headers->emplace_back(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    }
    return size * count;
}

// One transfer on the worker thread: the easy handle and everything that
// must outlive it.
struct Transfer {
    HttpRequestId id = 0;
    HttpRequest request;
    HttpResponse response;
    std::string formBody;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    curl_mime* mime = nullptr;
    char error[CURL_ERROR_SIZE] = {};

    Transfer(HttpRequestId i, HttpRequest r) : id(i), request(std::move(r)) {}
    ~Transfer() {
        if (mime) curl_mime_free(mime);
        if (headerList) curl_slist_free_all(headerList);
        if (easy) curl_easy_cleanup(easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool prepare() {
        easy = curl_easy_init();
        if (!easy) return false;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, appendHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &response.headers);
        for (const auto& [key, value] : request.headers)
            headerList = curl_slist_append(headerList, (key + ": " + value).c_str());
        if (headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
        if (request.method == HttpRequest::Method::Post) preparePost();
        return true;
    }

    void preparePost() {
        if (!request.files.empty()) {
            mime = curl_mime_init(easy);
            for (const auto& [key, value] : request.formFields) {
                curl_mimepart* part = curl_mime_addpart(mime);
                curl_mime_name(part, key.c_str());
                curl_mime_data(part, value.data(), value.size());
            }
            for (const auto& file : request.files) {
                curl_mimepart* part = curl_mime_addpart(mime);
                curl_mime_name(part, file.field.c_str());
                curl_mime_filedata(part, file.path.c_str());
                if (!file.contentType.empty()) curl_mime_type(part, file.contentType.c_str());
            }
            curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
            return;
        }
        formBody = request.formFields.empty() ? request.body : encodeQuery(request.formFields);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, formBody.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(formBody.size()));
    }

    void finish(CURLcode code) {
        if (code == CURLE_OK) {
            response.event = HttpResponse::Event::Completed;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
            return;
        }
        response.event = HttpResponse::Event::Failed;
        response.error = error[0] ? std::string(error) : std::string(curl_easy_strerror(code));
    }
};

}  // namespace

struct HttpClient::Impl {
    // Worker side.
    std::thread worker;
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running;

    // Shared between the threads.
    mutable std::mutex mutex;
    mutable std::condition_variable finishedCv;
    std::deque<std::unique_ptr<Transfer>> inbox;
    struct Finished {
        HttpRequestId id;
        HttpResponse response;
    };
    // A vector: the per-frame drain swaps it out without allocating when
    // nothing has arrived.
    std::vector<Finished> finished;
    bool stopping = false;

    // Game-thread side.
    struct Waiting {
        HttpCallback callback;
        uint64_t startFrame = 0;
    };
    std::map<HttpRequestId, Waiting> waiting;
    HttpRequestId nextId = 0;
    Subscription drainHandle;

    void run() {
        while (true) {
            takeNewTransfers();
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
            }
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            collectFinished();
            curl_multi_poll(multi, nullptr, 0, 200, nullptr);
        }
        for (auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
        running.clear();
    }

    void takeNewTransfers() {
        std::deque<std::unique_ptr<Transfer>> fresh;
        {
            std::lock_guard lock(mutex);
            fresh.swap(inbox);
        }
        for (auto& transfer : fresh) {
            if (!transfer->prepare()) {
                transfer->response.error = "could not create a transfer";
                publish(*transfer);
                continue;
            }
            CURL* easy = transfer->easy;
            curl_multi_add_handle(multi, easy);
            running.emplace(easy, std::move(transfer));
        }
    }

    void collectFinished() {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = running.find(msg->easy_handle);
            if (it == running.end()) continue;
            curl_multi_remove_handle(multi, msg->easy_handle);
            it->second->finish(msg->data.result);
            publish(*it->second);
            running.erase(it);
        }
    }

    void publish(Transfer& transfer) {
        {
            std::lock_guard lock(mutex);
            finished.push_back({transfer.id, std::move(transfer.response)});
        }
        finishedCv.notify_all();
    }

    void ensureDrainRegistered(HttpClient& owner) {
        if (drainHandle.active()) return;
        drainHandle = sharedScheduler().scheduleUpdate([&owner](double) { owner.deliverFinished(); });
    }
};

HttpClient& HttpClient::shared() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    static CurlGlobal curlGlobal;
    FrameLoop::shared();  // made first, so it outlives this client
    impl_->multi = curl_multi_init();
    impl_->worker = std::thread([this] { impl_->run(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    curl_multi_wakeup(impl_->multi);
    impl_->worker.join();
    curl_multi_cleanup(impl_->multi);
    impl_->drainHandle.cancel();
}

HttpRequestId HttpClient::send(HttpRequest request, HttpCallback callback) {
    const HttpRequestId id = ++impl_->nextId;
    impl_->waiting[id] = {std::move(callback), FrameLoop::shared().frameCount()};
    impl_->ensureDrainRegistered(*this);
    {
        std::lock_guard lock(impl_->mutex);
        impl_->inbox.push_back(std::make_unique<Transfer>(id, std::move(request)));
    }
    curl_multi_wakeup(impl_->multi);
    return id;
}

bool HttpClient::cancel(HttpRequestId id) { return impl_->waiting.erase(id) != 0; }

void HttpClient::cancelAll() { impl_->waiting.clear(); }

size_t HttpClient::pending() const { return impl_->waiting.size(); }

void HttpClient::deliverFinished() {
    std::vector<Impl::Finished> batch;
    {
        std::lock_guard lock(impl_->mutex);
        if (impl_->finished.empty()) return;
        batch.swap(impl_->finished);
    }
    const uint64_t frame = FrameLoop::shared().frameCount();
    std::vector<Impl::Finished> later;
    for (auto& result : batch) {
        auto it = impl_->waiting.find(result.id);
        if (it == impl_->waiting.end()) continue;  // cancelled
        if (it->second.startFrame == frame) {      // started this frame: wait for the next
            later.push_back(std::move(result));
            continue;
        }
        HttpCallback callback = std::move(it->second.callback);
        impl_->waiting.erase(it);
        if (callback) callback(result.response);
    }
    if (later.empty()) return;
    // Ahead of whatever arrived during the callbacks.
    std::lock_guard lock(impl_->mutex);
    impl_->finished.insert(impl_->finished.begin(), std::make_move_iterator(later.begin()),
                           std::make_move_iterator(later.end()));
}

bool HttpClient::waitForFinished(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->finishedCv.wait_for(lock, timeout, [this] { return !impl_->finished.empty(); });
}

std::string encodeQuery(const HttpFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        if (!out.empty()) out += '&';
        out += urlEncode(key) + '=' + urlEncode(value);
    }
    return out;
}

}  // namespace plat
