/*
 * Runs HTTP transfers on one worker thread with curl's multi interface and hands the results back
 * on the game thread. send keeps the callbacks in waiting and queues a Transfer in inbox; the
 * worker prepares and drives it, then puts the response in finished, and deliverFinished, run as a
 * scheduled update, matches it to its callback by id. The mutex guards inbox, finished, progress
 * and stopping. waiting, nextId and drainHandle have no lock, so send, cancel, cancelAll, pending
 * and deliverFinished must stay on the game thread. A download's body goes to a file only when the
 * answer's status and range fit the request.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/FrameLoop.h"

namespace plat {

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

// Text of nothing but blanks gives an empty string.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// curl calls this once per header line, with no NUL at the end. Returning anything but size *
// count would make it abort the transfer.
size_t appendHeader(char* data, size_t size, size_t count, void* user) {
    const std::string_view line(data, size * count);
    auto* headers = static_cast<HttpFields*>(user);
    // A new status line (after a redirect or a 100 answer) starts the list over.
    if (line.rfind("HTTP/", 0) == 0) headers->clear();
    // Splits at the first colon only, so "Age: 1:2" gives "Age" and "1:2". Lines without a colon,
    // such as the blank one that ends the headers, add nothing.
    const auto colon = line.find(':');
    if (colon != std::string_view::npos)
        headers->emplace_back(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    return size * count;
}

// The first byte of a "bytes N-M/T" range, or -1.
long long rangeStart(const HttpFields& headers) {
    for (const auto& [key, value] : headers) {
        // curl_strequal ignores case and returns nonzero for a match, so this skips every other
        // header.
        if (curl_strequal(key.c_str(), "Content-Range") == 0) continue;
        const auto at = value.find("bytes ");
        if (at == std::string::npos) return -1;
        char* end = nullptr;
        const long long start = std::strtoll(value.c_str() + at + 6, &end, 10);
        return end && *end == '-' ? start : -1;
    }
    return -1;
}

// The size of a regular file. A missing path or a link counts as 0, so nothing is resumed through
// a link.
uint64_t existingSize(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return static_cast<uint64_t>(st.st_size);
}

// One transfer on the worker thread: the easy handle and everything that
// must outlive it.
struct Transfer {
    HttpRequestId id = 0;
    HttpRequest request;
    HttpResponse response;
    // curl keeps only a pointer to the posted bytes, so they live here as long as the transfer
    // does.
    std::string formBody;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    curl_mime* mime = nullptr;
    char error[CURL_ERROR_SIZE] = {};

    // A download's sink, chosen by the status of the answer.
    enum class Sink { Undecided, File, Body } sink = Sink::Undecided;
    int fd = -1;
    uint64_t offset = 0;    // bytes of a resumed file already on the disk
    std::string range;      // the bytes asked for ("N-")
    uint64_t received = 0;  // bytes of this answer
    std::string sinkError;  // why the body was refused
    // Progress, written by curl on the worker thread and published by it.
    uint64_t progressDone = 0, progressTotal = 0;
    bool progressDirty = false;

    bool wantsProgress = false;

    Transfer(HttpRequestId i, HttpRequest r, bool progress) : id(i), request(std::move(r)), wantsProgress(progress) {}
    // The easy handle must already be out of the multi handle; collectFinished and the end of run
    // both remove it before they destroy the transfer.
    ~Transfer() {
        closeFile();
        if (mime) curl_mime_free(mime);
        if (headerList) curl_slist_free_all(headerList);
        if (easy) curl_easy_cleanup(easy);
    }
    // curl holds pointers to this object and to members such as error and response.headers, so it
    // must not be copied or moved.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool prepare() {
        easy = curl_easy_init();
        if (!easy) return false;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // Keeps curl from using signals for its timeouts, which would be unsafe with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // curl takes 0 here as no limit on the whole transfer.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        if (request.connectTimeoutSeconds > 0)
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutSeconds * 1000));
        // Gives up when the transfer stays below one byte per second for this long. curl takes
        // whole seconds, so the value is rounded: 10.5 becomes 11.
        if (request.stallSeconds > 0) {
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallSeconds + 0.5));
        }
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (!request.downloadTo.empty() && request.resume) {
            offset = existingSize(request.downloadTo);
            // A range of our own rather than curl's resume, which fails a
            // server that answers with the whole file: chooseSink takes that
            // answer and checks where a partial one starts.
            if (offset > 0) {
                range = std::to_string(offset) + "-";
                curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());
            }
        }
        if (wantsProgress) {
            // Progress calls are off in curl by default.
            curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onCurlProgress);
            curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        }
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, appendHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &response.headers);
        for (const auto& [key, value] : request.headers)
            headerList = curl_slist_append(headerList, (key + ": " + value).c_str());
        if (headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
        if (request.method == HttpRequest::Method::Post) preparePost();
        return true;
    }

    // Files make the request multipart, with the form fields as further parts. Without files the
    // fields are sent URL-encoded, and request.body is used only when there are no fields either.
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
                // curl reads the file while sending, so it must stay in place until the transfer
                // ends.
                curl_mime_filedata(part, file.path.c_str());
                if (!file.contentType.empty()) curl_mime_type(part, file.contentType.c_str());
            }
            curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
            return;
        }
        formBody = request.formFields.empty() ? request.body : encodeQuery(request.formFields);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, formBody.c_str());
        // The explicit length lets the body contain NUL bytes, at which curl would otherwise end
        // it.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(formBody.size()));
    }

    // Takes each piece of the body. Returning less than n makes curl end the transfer with a
    // general write error, so the real reason goes into sinkError, which finish prefers.
    static size_t writeBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        if (t->sink == Sink::Undecided && !t->chooseSink()) return 0;
        t->received += n;
        const uint64_t limit = t->request.maxBodyBytes;
        // Tested before the piece is stored, so nothing beyond the limit reaches the disk. For a
        // file resumed at 600 with a limit of 1000, at most 400 new bytes are accepted.
        if (limit > 0 && t->offset + t->received > limit) {
            t->sinkError = t->tooLong();
            return 0;
        }
        if (t->sink == Sink::Body) {
            t->response.body.append(data, n);
            return n;
        }
        size_t done = 0;
        while (done < n) {
            const ssize_t w = ::write(t->fd, data + done, n - done);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                t->sinkError = "cannot write " + t->request.downloadTo;
                return 0;
            }
            done += static_cast<size_t>(w);
        }
        return n;
    }

    std::string tooLong() const { return "the body is longer than " + std::to_string(request.maxBodyBytes) + " bytes"; }

    // Called at the first byte of the body, when the status is known (or at
    // the end of an answer without one).
    bool chooseSink() {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Any other status, such as 404, keeps its body in memory, so an error page never ends up
        // in the download and a part already on the disk stays untouched.
        if (request.downloadTo.empty() || (status != 200 && status != 206)) {
            sink = Sink::Body;
            return true;
        }
        int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
        if (status == 206) {
            // With 700 bytes on the disk, only an answer starting at 700 may be appended; one
            // starting at 0 or without a readable range would corrupt the file. A partial answer
            // that was never asked for is refused as well.
            if (offset == 0 || rangeStart(response.headers) != static_cast<long long>(offset)) {
                sinkError = "the server resumed the download at another place";
                return false;
            }
            flags |= O_APPEND;
        } else {
            // An absent range gives -1 and passes, as does a range starting at 0.
            if (rangeStart(response.headers) > 0) {
                sinkError = "the server sent a part of the file as the whole";
                return false;
            }
            offset = 0;  // the whole file again
            flags |= O_TRUNC;
        }
        // A resumed part already beyond the bound (with nothing more to come).
        if (request.maxBodyBytes > 0 && offset > request.maxBodyBytes) {
            sinkError = tooLong();
            return false;
        }
        // A link at the file's place is replaced, never written through.
        struct stat st {};
        if (lstat(request.downloadTo.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) unlink(request.downloadTo.c_str());
        // O_NOFOLLOW makes the open fail if a link appears after the check above. A newly created
        // file is accessible to its owner only.
        fd = ::open(request.downloadTo.c_str(), flags, 0600);
        if (fd < 0) {
            sinkError = "cannot open " + request.downloadTo;
            return false;
        }
        sink = Sink::File;
        return true;
    }

    // curl calls this often, also when nothing has moved, so only changed numbers are marked for
    // publishing. A total of 0 means that the size is not known.
    static int onCurlProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto* t = static_cast<Transfer*>(user);
        // Before the body arrives the resumed part is not yet known to count.
        const uint64_t base = t->sink == Sink::File ? t->offset : 0;
        // With 700 bytes resumed, 100 received and 300 announced, this reports 800 of 1000.
        const uint64_t done = base + static_cast<uint64_t>(now);
        const uint64_t all = total > 0 ? base + static_cast<uint64_t>(total) : 0;
        if (done != t->progressDone || all != t->progressTotal) {
            t->progressDone = done;
            t->progressTotal = all;
            t->progressDirty = true;
        }
        return 0;
    }

    // Flushes before closing and records a failed flush only when no earlier error is set.
    // Clearing fd makes the second call, from the destructor, do nothing.
    void closeFile() {
        if (fd < 0) return;
        if (fsync(fd) != 0 && sinkError.empty() && response.error.empty()) sinkError = "cannot flush the download";
        ::close(fd);
        fd = -1;
    }

    // Turns curl's result into the response. After a failure the bytes already written stay on the
    // disk, where a later request with resume can continue from them.
    void finish(CURLcode code) {
        // An answer with no body decides the file all the same: a whole
        // (empty) file replaces a resumed part, which must not pass for it.
        if (code == CURLE_OK && sink == Sink::Undecided && sinkError.empty()) chooseSink();
        // Must come before the test of sinkError, since a failed flush has to turn the result into
        // a failure.
        closeFile();
        if (!sinkError.empty()) {
            response.event = HttpResponse::Event::Failed;
            response.error = sinkError;
            return;
        }
        // Any complete answer counts as completed, a 404 or 500 included; the caller tells them
        // apart by status, which is filled in only here.
        if (code == CURLE_OK) {
            response.event = HttpResponse::Event::Completed;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
            return;
        }
        response.event = HttpResponse::Event::Failed;
        // The buffer holds curl's detailed message when there is one; otherwise the general text
        // for the code is used.
        response.error = error[0] ? std::string(error) : std::string(curl_easy_strerror(code));
    }
};

}  // namespace

struct HttpClient::Impl {
    // Worker side.
    std::thread worker;
    CURLM* multi = nullptr;
    // Keyed by the easy handle, because that is what curl names when a transfer ends.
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
    struct Progress {
        HttpRequestId id;
        uint64_t done, total;
    };
    std::vector<Progress> progress;
    bool stopping = false;

    // Game-thread side.
    struct Waiting {
        HttpCallback callback;
        std::function<void(uint64_t, uint64_t)> onProgress;
        uint64_t startFrame = 0;
    };
    std::map<HttpRequestId, Waiting> waiting;
    HttpRequestId nextId = 0;
    Subscription drainHandle;

    // The worker's loop. On stopping, transfers still queued or running are dropped and publish no
    // result.
    void run() {
        while (true) {
            takeNewTransfers();
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
            }
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            // Comes before collectFinished, which erases ended transfers and would lose their last
            // progress.
            publishProgress();
            collectFinished();
            // Sleeps until a socket is ready, 200 ms pass or curl_multi_wakeup is called. A wakeup
            // sent before the poll begins makes it return at once, so a request queued just before
            // it is not held up.
            curl_multi_poll(multi, nullptr, 0, 200, nullptr);
        }
        for (auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
        running.clear();
    }

    void takeNewTransfers() {
        std::deque<std::unique_ptr<Transfer>> fresh;
        {
            std::lock_guard lock(mutex);
            // Swapped out under the lock and prepared without it, so send never waits for the
            // setup of a transfer.
            fresh.swap(inbox);
        }
        for (auto& transfer : fresh) {
            if (!transfer->prepare()) {
                transfer->response.error = "could not create a transfer";
                // A transfer that could not be set up takes the same way back as any other, so its
                // callback still runs on the game thread.
                publish(*transfer);
                continue;
            }
            CURL* easy = transfer->easy;
            curl_multi_add_handle(multi, easy);
            running.emplace(easy, std::move(transfer));
        }
    }

    // Yields at most one report per transfer for each turn of the loop, however often curl called
    // onCurlProgress.
    void publishProgress() {
        std::lock_guard lock(mutex);
        for (auto& [easy, transfer] : running) {
            if (!transfer->progressDirty) continue;
            transfer->progressDirty = false;
            progress.push_back({transfer->id, transfer->progressDone, transfer->progressTotal});
        }
    }

    void collectFinished() {
        int left = 0;
        // Several transfers can end in one perform, so the queue is read until it is empty.
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = running.find(msg->easy_handle);
            if (it == running.end()) continue;
            curl_multi_remove_handle(multi, msg->easy_handle);
            it->second->finish(msg->data.result);
            // publish moves the response out, so finish has to fill it in first.
            publish(*it->second);
            running.erase(it);
        }
    }

    void publish(Transfer& transfer) {
        {
            std::lock_guard lock(mutex);
            finished.push_back({transfer.id, std::move(transfer.response)});
        }
        // Notified after the lock is released, so a woken waitForFinished does not have to wait
        // for it again.
        finishedCv.notify_all();
    }

    // Registers the update at the first send and does nothing while it is active. The update holds
    // a reference to the client, so the destructor has to cancel it.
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
    // Finished before the client's own construction is, so at exit curl is cleaned up only after
    // the shared client is gone.
    static CurlGlobal curlGlobal;
    FrameLoop::shared();  // made first, so it outlives this client
    // Must exist before the thread starts, since run uses it from its first turn.
    impl_->multi = curl_multi_init();
    impl_->worker = std::thread([this] { impl_->run(); });
}

// Callbacks still waiting are destroyed without being called.
HttpClient::~HttpClient() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    // Ends a poll in progress, so the join does not wait for its timeout. The multi handle may be
    // freed only after the join, when the worker can no longer use it.
    curl_multi_wakeup(impl_->multi);
    impl_->worker.join();
    curl_multi_cleanup(impl_->multi);
    impl_->drainHandle.cancel();
}

HttpRequestId HttpClient::send(HttpRequest request, HttpCallback callback) {
    // The first id is 1, so a caller can use 0 for no request.
    const HttpRequestId id = ++impl_->nextId;
    // The callbacks stay on the game thread: the worker never holds (or
    // destroys) what they capture.
    auto onProgress = std::move(request.onProgress);
    request.onProgress = nullptr;
    const bool wantsProgress = bool(onProgress);
    // The frame number keeps results from arriving in the frame of their send: a request sent in
    // frame 120 gets its callback in 121 at the earliest, however fast the answer.
    impl_->waiting[id] = {std::move(callback), std::move(onProgress), FrameLoop::shared().frameCount()};
    impl_->ensureDrainRegistered(*this);
    {
        std::lock_guard lock(impl_->mutex);
        impl_->inbox.push_back(std::make_unique<Transfer>(id, std::move(request), wantsProgress));
    }
    curl_multi_wakeup(impl_->multi);
    return id;
}

// Drops only the callbacks. The worker still runs the transfer to its end, including a download's
// file, and deliverFinished discards the result because its id is no longer here. False for an id
// that is unknown, cancelled or already delivered.
bool HttpClient::cancel(HttpRequestId id) { return impl_->waiting.erase(id) != 0; }

void HttpClient::cancelAll() { impl_->waiting.clear(); }

size_t HttpClient::pending() const { return impl_->waiting.size(); }

// Takes everything out under the lock and runs the callbacks without it, since a callback may call
// send, which locks the same mutex.
void HttpClient::deliverFinished() {
    std::vector<Impl::Finished> batch;
    std::vector<Impl::Progress> progress;
    {
        std::lock_guard lock(impl_->mutex);
        if (impl_->finished.empty() && impl_->progress.empty()) return;
        batch.swap(impl_->finished);
        progress.swap(impl_->progress);
    }
    const uint64_t frame = FrameLoop::shared().frameCount();
    // The newest report of each request, ahead of any result.
    std::map<HttpRequestId, Impl::Progress> latest;
    // Reports are in order of arrival, so a later one overwrites an earlier one of the same id.
    for (const auto& p : progress) latest[p.id] = p;
    for (const auto& [id, p] : latest) {
        // Looked up anew for each report, because the one before may have cancelled other
        // requests.
        auto it = impl_->waiting.find(id);
        if (it == impl_->waiting.end() || !it->second.onProgress || it->second.startFrame == frame) continue;
        auto report = it->second.onProgress;  // the report may cancel the request
        report(p.done, p.total);
    }
    std::vector<Impl::Finished> later;
    for (auto& result : batch) {
        auto it = impl_->waiting.find(result.id);
        if (it == impl_->waiting.end()) continue;  // cancelled
        if (it->second.startFrame == frame) {      // started this frame: wait for the next
            later.push_back(std::move(result));
            continue;
        }
        // Moved out and erased before the call, so the callback can send or cancel freely and its
        // own request no longer counts as pending.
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

// Only waits; the callbacks still need deliverFinished. The predicate returns at once for results
// already there and ignores spurious wakeups. The result of a cancelled request counts, progress
// alone does not.
bool HttpClient::waitForFinished(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->finishedCv.wait_for(lock, timeout, [this] { return !impl_->finished.empty(); });
}

std::string encodeQuery(const HttpFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        if (!out.empty()) out += '&';
        // Each side is encoded before joining, so that an "&" or "=" inside a value is not taken
        // for a separator. Order and repeated keys are kept: a=1 and a=2 give "a=1&a=2".
        out += urlEncode(key) + '=' + urlEncode(value);
    }
    return out;
}

}  // namespace plat
