/*
 * Runs HTTP requests side by side on one curl multi handle. Send builds a Transfer, which
 * registers its own easy handle, and files it under that handle; Update drives the handles and
 * passes finished ones to their completions. Destroying a Transfer detaches it from curl, which is
 * how both a finished and a cancelled request end. The shared handle and table have no lock.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <map>
#include <memory>

namespace rt {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

// Curl may call this many times for one reply, and takes a return other than the number of bytes
// offered as a failure that ends the transfer.
size_t AppendTo(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

/// One request on its way.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, Http::Completion completion) : _multi(multi), _completion(std::move(completion)) {
        // The list is released before the append because curl returns the same head for a list
        // that already has entries, and reset would otherwise free it.
        for (const auto& [name, value] : request.Headers)
            _headers.reset(curl_slist_append(_headers.release(), (name + ": " + value).c_str()));

        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // 2.5 seconds become 2500. A result of 0, as from 0.0005 seconds, means no time limit to
        // curl.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeoutSeconds * 1000));
        // Curl keeps pointers to the header list and to the body string rather than copies, so the
        // Transfer must stay at one address until its handle is removed.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendTo);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_body);
        if (request.Method == HttpMethod::Post) {
            // The size must be set before the copy: curl copies that many bytes, and without it
            // would stop at the first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.Body.data());
        }
        curl_multi_add_handle(_multi, easy);
    }
    ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }

    CURL* Key() const { return _easy.get(); }

    void Complete(CURLcode result) {
        // A reply such as 404 still counts as CURLE_OK here and keeps its code and body.
        if (result != CURLE_OK) return _completion({0, "", curl_easy_strerror(result)});
        long code = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &code);
        _completion({static_cast<int>(code), std::move(_body), ""});
    }

private:
    CURLM* _multi;
    Http::Completion _completion;
    Owned<curl_slist, curl_slist_free_all> _headers;
    // Declared after the headers, so it is destroyed before the list it points to.
    Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
    std::string _body;
};

// Made by the first request, so that a game that sends none never starts the library.
Owned<CURLM, curl_multi_cleanup> multi;
// Declared after the multi handle, so it is destroyed first at exit; a Transfer's destructor still
// needs that handle.
std::map<CURL*, std::unique_ptr<Transfer>> transfers;

}  // namespace

void Http::Send(const HttpRequest& request, Completion completion) {
    if (!multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(curl_multi_init());
    }
    auto transfer = std::make_unique<Transfer>(multi.get(), request, std::move(completion));
    // Read before the move below empties the pointer.
    CURL* key = transfer->Key();
    transfers.emplace(key, std::move(transfer));
}

void Http::Update() {
    // Also keeps Update off the multi handle before the first Send has made it.
    if (transfers.empty()) return;
    int remaining = 0;
    curl_multi_perform(multi.get(), &remaining);
    // The transfer leaves the table before its completion runs, so a completion may call Send or
    // CancelAll without destroying the Transfer it is running in.
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining))
        if (auto finished = transfers.extract(message->easy_handle)) finished.mapped()->Complete(message->data.result);
}

void Http::CancelAll() { transfers.clear(); }

std::string Http::Escape(const std::string& text) {
    const Owned<char, curl_free> escaped(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

}  // namespace rt
