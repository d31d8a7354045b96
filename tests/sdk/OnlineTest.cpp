/*
 * Checks the requests for the online configuration and for feedback against a real HTTP server on
 * the local machine. A test gives the server its replies in order, launches the services with the
 * server's address as a host setting, and waits in real time for the callback. Then it compares
 * the result, the log and the requests the server received. The server has to exist before the
 * launch, which needs its address.
 */
#include "sdk/SdkTest.h"
#include "sdk/native/DeviceUtils.h"
#include "sdk/online/MD5Utils.h"
#include "sdk/online/OnLineConfig.h"
#include "support/LoopbackServer.h"

namespace rt {
namespace {

// A raw string, so the escapes reach the client as they stand and it has to decode them.
constexpr auto GoodConfig = R"({"code": 200, "data": [{"configKey": "motto", "configValue": "\u4e2d \"quoted\"\n"}]})";

class OnlineTest : public SdkTest {
protected:
    // The timeout is static and would otherwise carry over into later tests.
    ~OnlineTest() override { NetworkController::defaultTimeout = _usualTimeout; }

    /// Whether the server's list was taken.
    bool FetchConfig() {
        config = &Node::Create("Config").Add<OnLineConfig>();
        config->SetEnabled(false);
        bool done = false, taken = false;
        config->InitCommonConfig([&](bool ok) {
            done = true;
            taken = ok;
        });
        // If no answer comes in time, `Await` records a failure and returns, and `taken` is still
        // false.
        Await(done);
        return taken;
    }

    OnLineConfig* config = nullptr;

private:
    const float _usualTimeout = NetworkController::defaultTimeout;
};

// The server keeps silent on the first request, which gives up after one second and logs one
// error. In the path the project's slash and spaces are escaped, so they cannot change its
// segments, and version 1.0.3 becomes 103.
TEST_F(OnlineTest, TheConfigArrivesOnTheSecondTryAfterATimeOut) {
    const LoopbackServer server({{LoopbackServer::Silence}, {200, GoodConfig}});
    Launch({{"testHost", server.Url()}, {"projectId", "../my game "}, {"version", "1.0.3"}});
    NetworkController::defaultTimeout = 1;
    ASSERT_TRUE(FetchConfig());
    EXPECT_EQ(config->commonConfigDatas.at(0).configValue, "中 \"quoted\"\n");
    EXPECT_EQ(TimesLogged("请求配置失败，请检查网络！"), 1);
    EXPECT_TRUE(server.Requests().at(1).starts_with("GET /api/vyon/game/config/v1/..%2Fmy%20game%20/103/prefix "));
}

TEST_F(OnlineTest, EveryBadReplyIsALoggedFailure) {
    // Each row lists the replies to one fetch. An error status is followed by a second try, while
    // a bad body under status 200 is not, so the server must see as many requests as the row has
    // replies.
    const std::vector<LoopbackServer::Reply> cases[] = {
        {{500}, {404}},
        {{200, ""}},
        {{200, "<html>"}},
        {{200, "{}"}},
        {{200, R"({"code": "403"})"}},
        {{200, R"({"code": 200, "data": 1})"}},
    };
    int failures = 0;
    for (const auto& replies : cases) {
        const LoopbackServer server(replies);
        Launch({{"testHost", server.Url()}});
        EXPECT_FALSE(FetchConfig());
        EXPECT_EQ(server.Requests().size(), replies.size());
        // The log is kept over all launches of a test, hence the running count.
        EXPECT_EQ(TimesLogged("获取在线配置失败，使用本地配置！"), ++failures);
    }
    Launch();
    EXPECT_FALSE(FetchConfig()) << "with no host";
}

TEST_F(OnlineTest, FeedbackIsSignedAndSucceedsOnlyWhenTheEnvelopeSaysSo) {
    // The signature expected below is made with the same function, so that is first checked
    // against a known digest.
    ASSERT_EQ(MD5Utils::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    for (const auto& [reply, accepted] : {std::pair{R"({"code": 200})", true}, {R"({"code": 500})", false}, {"", false}}) {
        const LoopbackServer server({{503}, {200, reply}});
        Launch({{"releaseHost", server.Url()}});
        std::vector<bool> results;
        bool done = false;
        DeviceUtils::UploadDeviceInfo(2, "me@example.org", "Привет", [&](bool ok, const std::string&) {
            results.push_back(ok);
            done = true;
        });
        Await(done);
        // Time for a second call of the callback, which would show up as another entry in
        // `results`.
        Seconds(1);
        EXPECT_EQ(results, std::vector{accepted});

        // The first request got the 503, so the second is examined. Its body starts after the
        // blank line, four characters on.
        const std::string request = server.Requests().at(1), body = request.substr(request.find("\r\n\r\n") + 4);
        const std::string time = "1710000000";  // FirstDay, less eight hours
        EXPECT_TRUE(request.starts_with("POST /api/vyon/event/v1/submit?requestTime=" + time + " "));
        EXPECT_NE(request.find("apiSign: " + MD5Utils::GetMD5Hash("local-project:local-device:" + time + ":" + body)), std::string::npos);
        EXPECT_EQ(nlohmann::json::parse(body)["eventInfo"]["content"], "Привет");
    }
}

// A surrogate pair becomes one character. An escaped quote, backslash or line break stays, since
// decoding it would end or break the string around it. In the fourth case the backslash is itself
// escaped, so no escape follows. Half a pair and a short code are left alone.
TEST(Unescape, DecodesOnlyWhatLeavesTheJsonValid) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(a\u00e9b)", "aéb"},
        {R"(\ud83d\ude00)", "😀"},
        {R"(\u0022 \u005c \u000a \n \")", R"(\u0022 \u005c \u000a \n \")"},
        {R"(\\u0041)", R"(\\u0041)"},
        {R"(\ud83d alone \u12 \)", R"(\ud83d alone \u12 \)"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(NetworkController::Unescape(text), plain);
}

}  // namespace
}  // namespace rt
