/*
 * Plays script lines against a running game and compares each reply with the exact error text
 * expected. The two opening lines wait until form 104 is open and the splash is gone, since the
 * cases rely on that state. The cases then run in order on the same game, so a new line that
 * changes the game affects those after it.
 */
#include "support/DriverTest.h"

namespace rt {
namespace {

class ConditionsTest : public DriverTest {};

// What each kind of condition says when it does not hold is all that a script's author sees of a failure.
TEST_F(ConditionsTest, HoldOrSayWhyNot) {
    Play({"until form 104", "until splash false"});
    // An empty second text means that the line must succeed.
    const std::pair<std::string, std::string> cases[] = {
        {"expect form 104", ""},
        {"expect form 101", "form 101 is not open"},
        {"expect no-form 104", "form 104 is open"},
        {"expect shown 104/StartButton", ""},
        {"expect hidden 104/StartButton", "'104/StartButton' is shown"},
        {"expect text 104/StartButton START", ""},
        {"expect text 104/StartButton GO", R"('104/StartButton' reads ["START"], not 'GO')"},
        {"expect text 104/NoSuchButton START", "'104/NoSuchButton' is hidden"},
        {"expect hidden 107/ClaimButton", ""},
        {"until shown 107/ClaimButton within 0.2", "after 0.2 s '107/ClaimButton' is hidden"},
        {"tap 107/ClaimButton", "form 107 is not open"},
        {"expect level 1", ""},
        {"expect mode Race", ""},
        {"expect level 2", "level is 1, not 2"},
        {"expect flow GameFsmStateBuild", ""},
        {"until flow GameFsmStatePlaying within 0.5", R"(after 0.5 s flow is "GameFsmStateBuild", not GameFsmStatePlaying)"},
        {"expect weather fine", "the state has no 'weather'"},
        {"expect form one", "'one' is not a whole number"},
    };
    for (const auto& [line, error] : cases) {
        const driver::Reply reply = Try(line);
        EXPECT_EQ(reply["ok"], error.empty()) << line;
        // A reply without an "error" reads as an empty text, so one comparison covers success and
        // failure alike.
        EXPECT_EQ(reply.value("error", std::string()), error) << line;
    }
}

}  // namespace
}  // namespace rt
