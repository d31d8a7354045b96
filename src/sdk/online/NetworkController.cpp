/*
 * Sends GET and POST requests and hands the unescaped body to a callback. Both go through
 * SendWithRetries, which sends again until a 200 arrives or the tries run out, so a caller sees
 * one final result and not each failure. A GET passes on just the text, while a POST also reads it
 * as an envelope with CheckRequestData.
 */
#include "sdk/online/NetworkController.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace rt {
namespace {

using nlohmann::json;

constexpr int Ok = 200;

HttpRequest JsonRequest(HttpMethod method, const std::string& url) {
    return {.Method = method,
            .Url = url,
            .Headers = {{"Content-Type", "application/json;charset=utf-8"}},
            .TimeoutSeconds = NetworkController::defaultTimeout};
}

// With 2 tries, a first failure is logged and sent again at once with 1 left; a second is logged
// and ends in done(false, ""). Any code but 200 counts as a failure, 201 included, so a POST can
// reach the server twice. The lambda copies its captures because the reply comes after this call
// has returned.
void SendWithRetries(const HttpRequest& request, int tries, void (*logFailure)(int code), NetworkCompleteCallback done) {
    Http::Send(request, [=](const HttpResponse& response) {
        if (response.Code == Ok) return done(true, NetworkController::Unescape(response.Body));
        logFailure(response.Code);
        if (tries <= 1) return done(false, "");
        SendWithRetries(request, tries - 1, logFailure, done);
    });
}

void LogGetFailure(int code) {
    if (code == 0) return Log::Error("请求配置失败，请检查网络！");
    Log::Error("请求配置失败，responseCode:{}", code);
}

void LogPostFailure(int code) { Log::Error("post request error,result:{}", code); }

/// The one character that the escapes spell, or nothing if they spell none or one that must stay escaped.
std::string SafeCharacter(std::string_view escapes) {
    // Lets the JSON parser decode the escapes. Half of a surrogate pair or bad digits give a
    // discarded value, not an exception, and so no string.
    const json parsed = json::parse(fmt::format("\"{}\"", escapes), nullptr, false);
    if (!parsed.is_string()) return "";
    const auto character = parsed.get<std::string>();
    const auto first = static_cast<unsigned char>(character.front());
    // Decoding a quote, a backslash or a control character here would break the JSON that is
    // parsed later.
    return first == '"' || first == '\\' || std::iscntrl(first) ? "" : character;
}

// A missing or null member gives an empty text. Numbers are dumped, so a code of 200 and a code of
// "200" read the same.
std::string MemberText(const json& object, const char* name) {
    const json member = object.value(name, json());
    if (member.is_null()) return "";
    return member.is_string() ? member.get<std::string>() : member.dump();
}

}  // namespace

void NetworkController::Get(const std::string& url, std::function<void(const std::string&)> onText) {
    SendWithRetries(JsonRequest(HttpMethod::Get, url), defaultTryCount, LogGetFailure, [onText](bool, const std::string& text) {
        if (onText) onText(text);
    });
}

void NetworkController::Post(const std::string& url, const std::string& postData, const HttpHeaders& headDatas,
                             NetworkCompleteCallback completeCallback) {
    HttpRequest request = JsonRequest(HttpMethod::Post, url);
    request.Body = postData;
    // The caller's headers are added after the default one and do not replace it.
    request.Headers.insert(request.Headers.end(), headDatas.begin(), headDatas.end());
    SendWithRetries(request, defaultTryCount, LogPostFailure, [=](bool answered, const std::string& text) {
        // A request that failed has no text to parse, so the envelope is read just for an answered
        // one.
        const bool ok = answered && CheckRequestData(text).code == Ok;
        if (!ok) Log::Error("post error,url:{},res:{}", url, text);
        if (completeCallback) completeCallback(ok, text);
    });
}

RequestCallbackData NetworkController::CheckRequestData(const std::string& text) {
    const json reply = json::parse(text, nullptr, false);
    if (!reply.is_object()) return {};
    RequestCallbackData envelope{.data = MemberText(reply, "data"), .message = MemberText(reply, "message")};
    const std::string code = MemberText(reply, "code");
    // Text that does not start with a number, or one too big for an int, leaves the code at 0.
    std::from_chars(code.data(), code.data() + code.size(), envelope.code);
    return envelope;
}

std::string NetworkController::Unescape(const std::string& text) {
    constexpr size_t EscapeLength = 6;
    std::string plain;
    for (std::string_view rest = text; !rest.empty();) {
        // Any other escape is copied whole, so that an escaped backslash never starts one.
        size_t length = std::min<size_t>(rest.starts_with('\\') ? 2 : 1, rest.size());
        std::string character;
        if (rest.starts_with("\\u")) {
            // A character beyond the first 65536 takes two escapes, and the first alone is no character.
            for (const size_t tried : {EscapeLength, 2 * EscapeLength}) {
                // An escape of U+4E2D is taken at 6 characters. One of U+1F600 fails at 6 and is
                // taken at 12.
                if (tried > rest.size() || !character.empty()) break;
                character = SafeCharacter(rest.substr(0, tried));
                if (!character.empty()) length = tried;
            }
        }
        plain += character.empty() ? rest.substr(0, length) : character;
        rest.remove_prefix(length);
    }
    return plain;
}

std::string NetworkController::ApiUrl(const std::string& host, const std::string& path) {
    if (host.empty()) return "";
    // Nothing is put between host and path, so the path must bring its own leading slash.
    return (host.find("://") == std::string::npos ? "https://" : "") + host + path;
}

}  // namespace rt
