#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/render/components/Roster.h"

namespace rt {
namespace {

struct Member {
    int Id = 0;
    Roster<Member>::Seat Seat;
};

std::vector<int> Walked() {
    std::vector<int> ids;
    for (const Member* member : Roster<Member>::Members()) ids.push_back(member->Id);
    return ids;
}

TEST(RosterTest, MembersStayInTheOrderInWhichTheyJoinedWhileMostOfThemLeave) {
    std::array<Member, 10> members;
    for (int i = 0; i < 10; ++i) {
        members[i].Id = i;
        members[i].Seat.Take(members[i]);
    }
    members[3].Seat.Take(members[3]);  // taken again: to the end
    for (const int gone : {0, 1, 2, 4, 5, 6}) members[gone].Seat.Leave();
    EXPECT_EQ(Walked(), (std::vector{7, 8, 9, 3}));

    // Those that moved up when the gaps closed can still leave from their new places.
    members[9].Seat.Leave();
    members[3].Seat.Leave();
    members[0].Seat.Take(members[0]);
    EXPECT_EQ(Walked(), (std::vector{7, 8, 0}));
    for (Member& member : members) member.Seat.Leave();
    EXPECT_TRUE(Walked().empty());
}

TEST(RosterTest, AWalkPassesOverThoseThatLeaveAndMeetsThoseThatJoin) {
    std::array<Member, 4> members{{{.Id = 0}, {.Id = 1}, {.Id = 2}, {.Id = 3}}};
    for (Member& member : members) member.Seat.Take(member);
    auto joining = std::make_unique<Member>();
    joining->Id = 4;

    std::vector<int> met;
    for (Member* member : Roster<Member>::Members()) {
        met.push_back(member->Id);
        if (member->Id != 1) continue;
        // Enough leave that the gaps would be closed up at once, were no walk under way.
        member->Seat.Leave();
        members[0].Seat.Leave();
        members[2].Seat.Leave();
        joining->Seat.Take(*joining);
    }
    EXPECT_EQ(met, (std::vector{0, 1, 3, 4}));
    EXPECT_EQ(Walked(), (std::vector{3, 4}));
    joining.reset();
    EXPECT_EQ(Walked(), (std::vector{3}));
    EXPECT_EQ(Roster<Member>::Copy(), (std::vector{&members[3]}));
}

}  // namespace
}  // namespace rt
