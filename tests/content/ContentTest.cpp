#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>

#include "app/Game.h"
#include "content/KeysInCode.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/effects/VideoPlayer.h"
#include "engine/render/model/Model.h"
#include "engine/render/surface/Material.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/SpriteAtlas.h"
#include "framework/base/TextUtility.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using Dictionary = std::map<std::string, std::string>;
using MemberVisitor = std::function<void(const std::string& key, const Json& value)>;

/// The paths of all assets with one of these endings.
std::set<std::string> AssetsOf(const std::set<std::string>& endings) {
    const std::filesystem::path root = Assets::FileOf("Assets/");
    std::set<std::string> paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        if (endings.contains(file.path().extension())) paths.insert("Assets" / file.path().lexically_relative(root));
    }
    return paths;
}

std::set<std::string> DataAssets() { return AssetsOf({".scene", ".template", ".asset", ".mat", ".model", ".atlas"}); }

/// Visits every value at any depth; an entry of a list has the list's key.
void Walk(const Json& json, const MemberVisitor& visit, const std::string& key = "") {
    visit(key, json);
    if (!json.is_structured()) return;
    for (const auto& member : json.items()) Walk(member.value(), visit, json.is_array() ? key : member.key());
}

Dictionary ReadDictionary(const std::string& path) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(Assets::ReadBytes(path).c_str())) << path;
    Dictionary dictionary;
    for (const pugi::xml_node entry : document.child("Dictionaries").child("Dictionary").children("String")) {
        const std::string key = entry.attribute("Key").value();
        EXPECT_TRUE(dictionary.emplace(key, entry.attribute("Value").value()).second) << path << " repeats " << key;
    }
    return dictionary;
}

Dictionary DictionaryOf(const std::string& language) {
    return ReadDictionary("Assets/GameUniversalAssets/Localization/" + language + "/Dictionaries/Default.xml");
}

/// The digits of a text's "{0}", "{1}"...
std::set<char> Placeholders(std::string_view text) {
    std::set<char> digits;
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == '{') digits.insert(text[at + 1]);
    }
    return digits;
}

/// Whether it has two letters in a row outside its tags, unlike "x2" or "1/4 <sprite=0>".
bool HasWord(std::string_view text) {
    bool inTag = false;
    int letters = 0;
    for (const unsigned char character : text) {
        if (character == '<' || character == '>') inTag = character == '<';
        letters = !inTag && std::isalpha(character) ? letters + 1 : 0;
        if (letters == 2) return true;
    }
    return false;
}

class ContentTest : public EngineTest {
protected:
    ContentTest() { Game::RegisterTypes(); }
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
        const auto json = Assets::ReadJson(path);
        if (json->contains("Class")) classed.insert(path);
        Walk(*json, [&](const std::string& key, const Json& value) {
            if (key == "Template" && value.is_string()) outermost.erase(value.get<std::string>());
        });
    }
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

TEST_F(ContentTest, EveryLanguageHasTheSameKeysAndPlaceholders) {
    const Dictionary english = DictionaryOf("English");
    for (const auto& language : std::filesystem::directory_iterator(Assets::FileOf("Assets/GameUniversalAssets/Localization"))) {
        SCOPED_TRACE(language.path().filename());
        Dictionary other = DictionaryOf(language.path().filename());
        for (const auto& [key, text] : english) {
            EXPECT_NE(other[key], "") << key;
            EXPECT_EQ(Placeholders(other[key]), Placeholders(text)) << key;
        }
        for (const auto& [key, text] : other) EXPECT_TRUE(english.contains(key)) << key;
    }
    for (const auto& [key, text] : ReadDictionary("Assets/GameUniversalAssets/Configs/DefaultDictionary.xml"))
        EXPECT_FALSE(english.contains(key)) << key << " is built in";
}

TEST_F(ContentTest, EveryKeyThatTheCodeNamesIsInEveryLanguage) {
    const auto keys = KeysInCode(Assets::FileOf("Assets/").parent_path().parent_path() / "src");
    // Named directly, through a constant and a function that passes it on, through a member, and in lists of values.
    for (const char* key : {"Code26", "RACEING", "Code25", "LackMainbody", "MaxSpeed"})
        ASSERT_TRUE(keys.contains(key)) << "the scan misses " << key;
    pugi::xml_document builtIn;
    ASSERT_TRUE(builtIn.load_string(Assets::ReadBytes("Assets/GameUniversalAssets/Configs/DefaultDictionary.xml").c_str()));
    for (const auto& language : std::filesystem::directory_iterator(Assets::FileOf("Assets/GameUniversalAssets/Localization"))) {
        const std::string name = language.path().filename();
        const Dictionary dictionary = DictionaryOf(name);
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
        const bool isForm = path.find("/UIForms/") != path.npos, isBlock = path.find("/So/Blocks/") != path.npos;
        Walk(*Assets::ReadJson(path), [&](const std::string& key, const Json& value) {
            if (!value.is_string() || !((isForm && key == "Text") || (isBlock && (key == "Name" || key == "Des")))) return;
            const auto text = value.get<std::string>();
            EXPECT_TRUE(!HasWord(text) || english.contains(text) || text == "Rattletrap") << path << " says " << text;
        });
    }
}

TEST_F(ContentTest, EveryTitleAndDescriptionInATableIsADictionaryKey) {
    const Dictionary english = DictionaryOf("English");
    for (const std::string& path : AssetsOf({".txt"})) {
        if (path.find("/DataTables/") == path.npos) continue;
        std::vector<std::string> columns;
        const std::string text = Assets::ReadBytes(path);
        for (std::string_view line : TextUtility::Split(text, '\n')) {
            line = TextUtility::Trim(line, "\r");
            const auto cells = TextUtility::Split(line, '\t');
            if (line.starts_with("#\tId")) columns.assign(cells.begin(), cells.end());
            if (line.starts_with('#')) continue;
            for (std::size_t at = 0; at < cells.size() && at < columns.size(); ++at) {
                if (columns[at] != "Title" && columns[at] != "Desc") continue;
                EXPECT_TRUE(english.contains(std::string(cells[at]))) << path << " says " << cells[at] << " in " << columns[at];
            }
        }
    }
}

}  // namespace
}  // namespace rt
