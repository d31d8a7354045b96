#include <set>

#include "combat/CombatTest.h"
#include "engine/ui/text/Text.h"
#include "shell/records/MatchCountryPlayerSo.h"

namespace rt::Combat {
namespace {

/// A roster with a name in the country that no opponent comes from, a country without names and one with a name.
constexpr auto Roster = R"({"CommonPlayerList": [{"Name": "Common"}],
 "CountryList": [
   {"Country": "Default", "PlayerDataList": [{"Name": "Nobody"}]},
   {"Country": "China"},
   {"Country": "Russia", "PlayerDataList": [{"Name": "Ivana", "IsBoy": false}]}]})";

class MatchTest : public CombatTest {
protected:
    MatchTest() { Assets::Mount("Assets/GameUniversalAssets/SO/" + std::string(MatchCountryPlayerSo::AssetName) + ".asset", Roster); }

    /// What the opponent's card says at one opening of the match screen: name, level and wins.
    std::vector<std::string> DrawOpponent() {
        UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, UIFormId::CombatMatchPlayerForm);
        EXPECT_TRUE(Until([] { return Form(UIFormId::CombatMatchPlayerForm); }));
        FormBase& form = *Form(UIFormId::CombatMatchPlayerForm);
        std::vector<std::string> lines;
        std::istringstream card(Part(form, "BlueCard/Desc").Get<Text>()->GetText());
        for (std::string line; std::getline(card, line);) lines.push_back(line);
        UniversalUIExtension::CloseUIForm(*GameLuncherEntry::UI, form);
        Frames(2);
        return lines;
    }
};

TEST_F(MatchTest, TheOpponentIsDrawnFromTheRosterAroundThePlayersLevel) {
    EnterGarage({}, 3);
    std::set<std::string> names, levels, wins;
    for (int draw = 0; draw < 80; ++draw) {
        const std::vector<std::string> card = DrawOpponent();
        ASSERT_EQ(card.size(), 3u);
        names.insert(card[0]);
        levels.insert(card[1]);
        wins.insert(card[2]);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Common", "Ivana"})) << "a country without names takes one from the common list";
    EXPECT_EQ(levels, (std::set<std::string>{"Lv:2", "Lv:3", "Lv:4", "Lv:5", "Lv:6", "Lv:7", "Lv:8"}));
    EXPECT_EQ(wins, (std::set<std::string>{"win:1", "win:2", "win:3", "win:4", "win:5", "win:6", "win:7"}));
}

}  // namespace
}  // namespace rt::Combat
