/*
 * Renders icons and preview pictures from the command line. Job lists give icons that are written
 * to their asset paths, while a model, template or scene is rendered just for the optional sheet.
 * Run passes the inputs in order through one engine and one offscreen target, and collects the
 * pictures for SaveSheet. The exit code is 1 if an error was logged on the way, even when the
 * pictures were written, or if an exception reached main.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "Icon.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/output/Picture.h"
#include "engine/scene/data/Fields.h"

namespace rt {
namespace {

constexpr int SheetWidth = 1280;
constexpr int PreviewSize = 256;
constexpr IVec2 SceneSize{540, 960};

/// Reads {"Defaults": {...}, "Icons": [{...}, ...]}.
std::vector<Icon> ReadJobs(const std::string& file) {
    const Json jobs = *Assets::ReadJson(std::filesystem::absolute(file));
    Fields::Context context{.Source = file};
    // The icon comes in as a copy, so fields that the JSON leaves out keep the values passed in:
    // the built-in ones for the defaults, and the defaults for each job.
    const auto read = [&](const Json& json, const std::string& place, Icon icon) {
        Fields::ReadObject(json, context, place, [&](Fields& fields) { icon.Describe(fields); });
        return icon;
    };
    const Icon defaults = read(jobs.value("Defaults", Json::object()), "Defaults.", {});
    std::vector<Icon> icons;
    // "Icons" has to be there, as at() throws without it, while "Defaults" may be missing. The
    // size so far is the index named in messages: the third job is read as "Icons[2].".
    for (const Json& job : jobs.at("Icons")) icons.push_back(read(job, fmt::format("Icons[{}].", icons.size()), defaults));
    context.LogProblems();
    return icons;
}

Texture Preview(const std::string& path, Engine& engine, Offscreen& offscreen) {
    if (path.ends_with(".scene")) {
        World::Current().LoadScene(path);
        for (int frame = 0; frame < 30; ++frame) engine.Step(1.f / 60);  // half a second, for its effects to start
        Texture picture = offscreen.Capture({}, SceneSize.x, SceneSize.y);
        // Unloaded before the next input, because an icon needs a world without other cameras.
        World::Current().UnloadScene(path);
        engine.Step(0);
        return picture;
    }
    Icon icon{.Output = path, .Size = IVec2(PreviewSize)};
    if (path.ends_with(".model"))
        icon.Shapes = Assets::Load<Model>(path);
    else
        icon.Nodes = Assets::Load<Template>(path);
    return icon.Render(offscreen);
}

/// The pictures in rows, on paper.
void SaveSheet(std::vector<Texture> pictures, const std::string& file, Offscreen& offscreen) {
    DrawList list;
    const auto add = [&](const std::shared_ptr<Texture>& texture, Vec2 low, Vec2 size, Pixel tint) {
        // y runs upwards on the sheet, so the texture's v is turned over with 1 - y.
        const auto corner = [&](float x, float y) { return Vertex2D{low + size * Vec2(x, y), {x, 1 - y}, tint}; };
        list.AddQuad(texture, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    };
    // Starts at 1, so that the division below works even without pictures.
    IVec2 cell(1);
    for (const Texture& picture : pictures) cell = glm::max(cell, {picture.Width(), picture.Height()});
    // With cells 256 wide, 1280 / 256 allows 5 columns, and 7 pictures then take (7 + 4) / 5 = 2
    // rows. A cell wider than the sheet still gets one column, which makes the sheet wider than
    // SheetWidth.
    const int count = int(pictures.size()), columns = std::clamp(SheetWidth / cell.x, 1, std::max(count, 1));
    const IVec2 size = cell * IVec2(columns, std::max((count + columns - 1) / columns, 1));

    // Added first, so that it lies beneath the pictures.
    add(nullptr, {0, 0}, size, Pixel::From(*Color::Parse("paper")));
    for (int i = 0; i < count; ++i) {
        const auto picture = std::make_shared<Texture>(std::move(pictures[i]));
        // Rows are filled from the top: with 7 pictures in cells 256 square, the sixth (i = 5)
        // lands at x 0 and y 512 - 2 * 256 = 0.
        add(picture, {i % columns * cell.x, size.y - (i / columns + 1) * cell.y}, {picture->Width(), picture->Height()}, WhitePixel);
    }
    SavePng(offscreen.Capture(list, size.x, size.y), file);
}

int Run(const std::vector<std::string>& inputs, const std::string& sheet) {
    // Static, so that the lambda can count without a capture.
    static int errors = 0;
    // Set before the engine exists, so that messages from its construction are counted too.
    Log::Redirect([](LogLevel level, std::string_view message) {
        // Only the engine is linked: the game's own components are left out of templates, and not missed.
        if (level < LogLevel::Warning || message.find("no component is registered") != message.npos) return;
        errors += level == LogLevel::Error;
        fmt::print(stderr, "{}\n", message);
    });
    Engine engine;
    Offscreen offscreen;
    std::vector<Texture> pictures;
    for (const std::string& input : inputs) {
        if (!input.ends_with(".json")) {
            pictures.push_back(Preview(input, engine, offscreen));
            continue;
        }
        for (const Icon& icon : ReadJobs(input)) {
            pictures.push_back(icon.Render(offscreen));
            SavePng(pictures.back(), Assets::FileOf(icon.Output));
        }
    }
    if (!sheet.empty()) SaveSheet(std::move(pictures), sheet, offscreen);
    return errors > 0;
}

}  // namespace
}  // namespace rt

int main(int argc, char** argv) {
    std::vector<std::string> inputs;
    std::string sheet;
    CLI::App options("Renders icons from job lists, and pictures of models, templates and scenes to look at.");
    options.add_option("inputs", inputs, "Job lists (.json), or Assets/... paths of a .model, .template or .scene")->required();
    options.add_option("--sheet", sheet, "A PNG file that shows all the pictures side by side");
    CLI11_PARSE(options, argc, argv);
    try {
        return rt::Run(inputs, sheet);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
