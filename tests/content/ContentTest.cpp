/*
 * Checks the game's data against itself and against the source code, without playing: paths,
 * assets, table rows, translations and dictionary keys must all lead somewhere. The tests collect
 * files by their endings, read them as JSON, XML or tab-separated tables, and look up each name
 * found. Mismatches are mostly reported with EXPECT, so that one run lists many of them, while
 * ASSERT guards what later lines dereference or depend on. Loading reports through the log: the
 * fixture turns logged errors into failures when a test ends.
 */
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>

#include "app/Game.h"
#include "combat/data/CombatAssetUtility.h"
#include "content/KeysInCode.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/effects/VideoPlayer.h"
#include "engine/render/model/Model.h"
#include "engine/render/surface/Material.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/SpriteAtlas.h"
#include "framework/base/TextUtility.h"
#include "race/flow/data/RaceAssetUtility.h"
#include "shell/assets/UniversalAssetUtility.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using Dictionary = std::map<std::string, std::string>;
using MemberVisitor = std::function<void(const std::string& key, const Json& value)>;

/// The paths of all assets with one of these endings.
std::set<std::string> AssetsOf(const std::set<std::string>& endings) {
    // The walk runs over real files, but the results are put back under "Assets/", the form in
    // which the data names them, so both can be compared as plain strings. The endings include
    // their dot.
    const std::filesystem::path root = Assets::FileOf("Assets/");
    std::set<std::string> paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        if (endings.contains(file.path().extension())) paths.insert("Assets" / file.path().lexically_relative(root));
    }
    return paths;
}

// The kinds of asset that are written as JSON; callers pass every one of these to ReadJson.
std::set<std::string> DataAssets() { return AssetsOf({".scene", ".template", ".asset", ".mat", ".model", ".atlas"}); }

/// Visits every value at any depth; an entry of a list has the list's key.
void Walk(const Json& json, const MemberVisitor& visit, const std::string& key = "") {
    visit(key, json);
    if (!json.is_structured()) return;
    // For {"Text": ["a"]} the visitor gets the whole object with an empty key, then the list and
    // "a", both with "Text". Without the choice of key, list entries would come with their index,
    // and a check by key would miss them.
    for (const auto& member : json.items()) Walk(member.value(), visit, json.is_array() ? key : member.key());
}

/// The first dictionary of the file; one of a language's own folder must say that it is of that language, or it is never read.
Dictionary ReadDictionary(const std::string& path, std::string_view language = "") {
    pugi::xml_document document;
    // A file that does not parse is reported and then read on as empty, since pugixml answers
    // lookups on missing nodes with empty ones.
    EXPECT_TRUE(document.load_string(Assets::ReadBytes(path).c_str())) << path;
    const pugi::xml_node first = document.child("Dictionaries").child("Dictionary");
    if (!language.empty()) {
        // A missing attribute reads as an empty text and so fails here too.
        EXPECT_EQ(std::string_view(first.attribute("Language").value()), language) << path << " is for another language";
    }
    Dictionary dictionary;
    for (const pugi::xml_node entry : first.children("String")) {
        const std::string key = entry.attribute("Key").value();
        // On a repeated key emplace keeps the first value and returns false, which is what the
        // check sees.
        EXPECT_TRUE(dictionary.emplace(key, entry.attribute("Value").value()).second) << path << " repeats " << key;
    }
    return dictionary;
}

// Passes the language on, so the file's own Language attribute is checked at every reading.
Dictionary DictionaryOf(const std::string& language) {
    return ReadDictionary("Assets/GameUniversalAssets/Localization/" + language + "/Dictionaries/Default.xml", language);
}

/// The digits of a text's "{0}", "{1}"...
std::set<char> Placeholders(std::string_view text) {
    std::set<char> digits;
    // Comparing at + 1 with the size keeps an empty text and a brace at the very end from being
    // read past. As the result is a set, "{1} of {0}" equals "{0} of {1}": a translation may
    // change the order or repeat a placeholder.
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == '{') digits.insert(text[at + 1]);
    }
    return digits;
}

/// Whether it has two letters in a row outside its tags, unlike "x2" or "1/4 <sprite=0>".
bool HasWord(std::string_view text) {
    bool inTag = false;
    int letters = 0;
    // Unsigned, because std::isalpha is undefined for negative values, which the bytes of
    // non-English letters can have as plain char.
    for (const unsigned char character : text) {
        if (character == '<' || character == '>') inTag = character == '<';
        // Any character that is no letter, or is inside a tag, starts the count again: "x2" gets
        // to 1 and back to 0, and the letters of "<sprite=0>" never count.
        letters = !inTag && std::isalpha(character) ? letters + 1 : 0;
        if (letters == 2) return true;
    }
    return false;
}

/// Each row's cell of one column of a table, where a line starting with "#" names the columns; none when no line names it.
std::optional<std::vector<std::string>> ColumnOf(const std::string& table, std::string_view column) {
    std::vector<std::string> values;
    std::optional<std::size_t> at;
    const std::string text = Assets::ReadBytes(table);
    for (std::string_view line : TextUtility::Split(text, '\n')) {
        // Files with Windows line ends would otherwise keep a "\r" on the last cell, and the last
        // column's name would not be found.
        line = TextUtility::Trim(line, "\r");
        const auto cells = TextUtility::Split(line, '\t');
        if (line.starts_with('#')) {
            // A line with "#" that does not name the column leaves the position as it was, so
            // ordinary remarks between the rows do no harm.
            if (const auto named = std::ranges::find(cells, column); named != cells.end()) at = named - cells.begin();
        } else if (at && *at < cells.size()) {
            // Reached only once the column is known and if the row is long enough; rows above the
            // naming line and short or blank lines add nothing.
            values.emplace_back(cells[*at]);
        }
    }
    // No such column is different from a column without rows, which gives an empty list. Callers
    // decide whether a missing one is an error.
    if (!at) return std::nullopt;
    return values;
}

class ContentTest : public EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so the game's types are registered before any
    // test body loads an asset.
    ContentTest() { Game::RegisterTypes(); }
    // Gives the loading test its result, since ExpectAllToLoad drops what Load returns and checks
    // nothing itself.
    void TearDown() override {
        for (const std::string& error : Errors()) ADD_FAILURE() << error;
    }

    template <class T>
    static void ExpectAllToLoad(const std::set<std::string>& paths) {
        for (const std::string& path : paths) Assets::Load<T>(path);  // a failure is a logged error
    }
};

TEST_F(ContentTest, EveryPathInTheDataExists) {
    for (const std::string& path : DataAssets()) {
        Walk(*Assets::ReadJson(path), [&](const std::string&, const Json& value) {
            // Values that are no strings become an empty text, which passes. Only a text that
            // begins with "Assets/" is taken as a path; one in the middle of a text is not looked
            // at.
            const std::string text = value.is_string() ? value.get<std::string>() : "";
            EXPECT_TRUE(!text.starts_with("Assets/") || exists(Assets::FileOf(text))) << path << " names " << text;
        });
    }
}

TEST_F(ContentTest, EveryAssetLoads) {
    // A nested template may have gaps, and is checked as part of those that fill them.
    std::set<std::string> outermost = AssetsOf({".scene", ".template"});
    std::set<std::string> classed;
    for (const std::string& path : DataAssets()) {
        // Only a "Class" at the top level counts here, while "Template" below is looked for at any
        // depth.
        const auto json = Assets::ReadJson(path);
        if (json->contains("Class")) classed.insert(path);
        Walk(*json, [&](const std::string& key, const Json& value) {
            // A template named by another file is taken off the list and loaded through that file,
            // with its gaps filled. The order of the files does not matter, as the list was
            // complete before the loop.
            if (key == "Template" && value.is_string()) outermost.erase(value.get<std::string>());
        });
    }
    // Guards against a search that found nothing, with which the loads below would pass without
    // loading anything.
    ASSERT_TRUE(outermost.contains("Assets/Start.scene"));
    ExpectAllToLoad<Template>(outermost);
    ExpectAllToLoad<Asset>(classed);
    ExpectAllToLoad<Model>(AssetsOf({".model"}));
    ExpectAllToLoad<Material>(AssetsOf({".mat"}));
    ExpectAllToLoad<SpriteAtlas>(AssetsOf({".atlas"}));
    ExpectAllToLoad<Sprite>(AssetsOf({".svg", ".png"}));
    ExpectAllToLoad<AudioClip>(AssetsOf({".mp3", ".wav"}));
    ExpectAllToLoad<VideoClip>(AssetsOf({".webp"}));
}

// A misspelt name in a table is only found when the game gets to that row: a level that never leaves the splash, a blank icon.
TEST_F(ContentTest, EveryAssetThatATableNamesExists) {
    using Path = std::string (*)(std::string_view);
    // Pairs a column with the function that makes a path of a name in it, so the test follows the
    // code's own rule for folders and endings. A table with two such columns, like CombatLevel,
    // has two rows here.
    const struct {
        const char* Table;
        const char* Column;
        Path PathOf;
    } files[] = {
        {"Assets/GameMain/DataTables/RaceLevel.txt", "AssetName", VyRace::RaceAssetUtility::GetLevelSceneAsset},
        {"Assets/GameMain/DataTables/RaceEntity.txt", "AssetName", VyRace::RaceAssetUtility::GetEntityAsset},
        {"Assets/GameDiraziVuvuzuv/DataTables/CombatLevel.txt", "AssetName", Combat::CombatAssetUtility::GetLevelSceneAsset},
        {"Assets/GameDiraziVuvuzuv/DataTables/CombatLevel.txt", "SkyboxName", Combat::CombatAssetUtility::GetSkyboxAsset},
        {"Assets/GameDiraziVuvuzuv/DataTables/AICarConfig.txt", "ConfigName", Combat::CombatAssetUtility::GetAICarDataSoAsset},
        {"Assets/GameUniversalAssets/DataTables/UIForm.txt", "AssetName", UniversalAssetUtility::GetUIFormAsset},
        {"Assets/GameUniversalAssets/DataTables/Music.txt", "AssetName", UniversalAssetUtility::GetMusicAsset},
        {"Assets/GameUniversalAssets/DataTables/Sound.txt", "AssetName", UniversalAssetUtility::GetSoundAsset},
        {"Assets/GameUniversalAssets/DataTables/UISound.txt", "AssetName", UniversalAssetUtility::GetUISoundAsset},
    };
    for (const auto& [table, column, pathOf] : files) {
        const auto names = ColumnOf(table, column);
        // Must stop the test, because the list is dereferenced next. It also keeps a renamed
        // column from passing as one with nothing to check.
        ASSERT_TRUE(names) << table << " has no column " << column;
        for (const std::string& name : *names)
            EXPECT_TRUE(Assets::Exists(pathOf(name))) << table << " names " << name << " in " << column << ": no " << pathOf(name);
    }

    // These names stand for pictures within an atlas and not for files, so they are looked up in
    // the loaded atlas.
    const struct {
        const char* Table;
        const char* Column;
        const char* Atlas;
    } sprites[] = {
        {"Assets/GameMain/DataTables/RaceLevel.txt", "CurrentName", "AtlasLevelProgress"},
        {"Assets/GameDiraziVuvuzuv/DataTables/CarPartAttrConfig.txt", "IconName", "CombatPartIcon"},
    };
    for (const auto& [table, column, atlasName] : sprites) {
        const auto atlas = Assets::Load<SpriteAtlas>(UniversalAssetUtility::GetUIAltasAsset(atlasName));
        ASSERT_TRUE(atlas) << atlasName;
        const auto names = ColumnOf(table, column);
        ASSERT_TRUE(names) << table << " has no column " << column;
        for (const std::string& name : *names)
            EXPECT_TRUE(atlas->GetSprite(name)) << table << " names " << name << " in " << column << ", which " << atlasName << " lacks";
    }
}

TEST_F(ContentTest, EveryLanguageHasTheSameKeysAndPlaceholders) {
    const Dictionary english = DictionaryOf("English");
    for (const auto& language : std::filesystem::directory_iterator(Assets::FileOf("Assets/GameUniversalAssets/Localization"))) {
        const std::string name = language.path().filename();
        Dictionary other = DictionaryOf(name);
        for (const auto& [key, text] : english) {
            // The operator adds an empty text for a missing key, so missing and empty are caught
            // by one check, and the dictionary cannot be const. The added keys are all English
            // ones and do not disturb the search for surplus keys below.
            if (other[key].empty()) {
                ADD_FAILURE() << name << " has no text for " << key;
                continue;
            }
            EXPECT_TRUE(Placeholders(other[key]) == Placeholders(text))
                << name << "'s " << key << " has other placeholders than \"" << text << "\": \"" << other[key] << '"';
        }
        for (const auto& [key, text] : other) EXPECT_TRUE(english.contains(key)) << name << " has " << key << ", which English lacks";
    }
    // Built-in texts must not be repeated in the English dictionary, and through the comparison
    // above not in another language either.
    for (const auto& [key, text] : ReadDictionary("Assets/GameUniversalAssets/Configs/DefaultDictionary.xml"))
        EXPECT_FALSE(english.contains(key)) << key << " is built in";
}

TEST_F(ContentTest, EveryKeyThatTheCodeNamesIsInEveryLanguage) {
    // The source folder lies beside Assets. The path ends in a slash, so the first parent_path
    // only removes that and the second goes up a folder. The sample keys below make sure that the
    // scan still finds each way of naming a key; a scan that found too few would let the test
    // pass.
    const auto keys = KeysInCode(Assets::FileOf("Assets/").parent_path().parent_path() / "src");
    // Named directly, through a constant and a function that passes it on, through a member, and in lists of values.
    for (const char* key : {"Code26", "RACEING", "Code25", "LackMainbody", "MaxSpeed"})
        ASSERT_TRUE(keys.contains(key)) << "the scan misses " << key;
    pugi::xml_document builtIn;
    ASSERT_TRUE(builtIn.load_string(Assets::ReadBytes("Assets/GameUniversalAssets/Configs/DefaultDictionary.xml").c_str()));
    for (const auto& language : std::filesystem::directory_iterator(Assets::FileOf("Assets/GameUniversalAssets/Localization"))) {
        const std::string name = language.path().filename();
        const Dictionary dictionary = DictionaryOf(name);
        // A language without built-in texts gives an empty node, in which every lookup fails, so
        // its own dictionary must have the key.
        const pugi::xml_node builtInOfLanguage =
            builtIn.child("Dictionaries").find_child_by_attribute("Dictionary", "Language", name.c_str());
        for (const auto& [key, file] : keys) {
            const bool isBuiltIn = builtInOfLanguage.find_child_by_attribute("String", "Key", key.c_str());
            EXPECT_TRUE(dictionary.contains(key) || isBuiltIn) << file << " names " << key << ", which " << name << " lacks";
        }
    }
}

TEST_F(ContentTest, EveryWordOnAFormOrABlockIsADictionaryKey) {
    const Dictionary english = DictionaryOf("English");
    for (const std::string& path : DataAssets()) {
        if (path.ends_with("/SetGMForm.template")) continue;  // the debug panel is for developers, in English
        // The folder decides which keys hold visible words: "Text" on a form, "Name" and "Des" on
        // a block. Strings in other data are walked but not judged.
        const bool isForm = path.find("/UIForms/") != path.npos, isBlock = path.find("/So/Blocks/") != path.npos;
        Walk(*Assets::ReadJson(path), [&](const std::string& key, const Json& value) {
            if (!value.is_string() || !((isForm && key == "Text") || (isBlock && (key == "Name" || key == "Des")))) return;
            const auto text = value.get<std::string>();
            // Numbers and lone tags need no translation and pass through HasWord. "Rattletrap" is
            // the one word allowed to stand without a key.
            EXPECT_TRUE(!HasWord(text) || english.contains(text) || text == "Rattletrap") << path << " says " << text;
        });
    }
}

TEST_F(ContentTest, EveryTitleAndDescriptionInATableIsADictionaryKey) {
    const Dictionary english = DictionaryOf("English");
    for (const std::string& path : AssetsOf({".txt"})) {
        if (path.find("/DataTables/") == path.npos) continue;
        for (const char* column : {"Title", "Desc"}) {
            // A table without this column is fine here, unlike in the asset test, since all tables
            // are tried for both columns.
            for (const std::string& key : ColumnOf(path, column).value_or(std::vector<std::string>{}))
                EXPECT_TRUE(english.contains(key)) << path << " says " << key << " in " << column;
        }
    }
}

}  // namespace
}  // namespace rt
