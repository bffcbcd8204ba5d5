// Draws every item and character template on one picture, each on a white patch that shows its shape.
// Usage: dollhouse-sheet FILE.png

#include <fmt/core.h>

#include <filesystem>

#include "app/asset_dirs.h"
#include "engine/assets/templates.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"
#include "game/register.h"
#include "world/props/props_data.h"
#include "world/registry/libraries.h"

namespace dollhouse {
namespace {

constexpr int Width = 2560;
constexpr int Height = 1920;
constexpr float SheetSize = 36;
// The order of the factors matters: the float comes first, giving 36 * 1920 / 2560 = 27 units,
// while Height / Width alone would be an integer division and give 0.
constexpr float SheetHeight = SheetSize * Height / Width;
constexpr float Gap = 0.25f;

void DrawSheet(const std::string& file) {
    // A folder beside the picture serves as the data folder, so sheet.png gets sheet.png.scratch
    // for the length of the run.
    const std::filesystem::path scratch = std::filesystem::absolute(file + ".scratch");
    Application application(
        {.assetDirs = ShippedAssetDirs(), .dataDir = scratch, .width = Width, .height = Height, .headless = true},
        RegisterGame);
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetBackground(*Color::Parse("#dfeee8"));
    camera->SetOrthographicSize(SheetHeight / 2);
    // The orthographic size is half the height, so from (18, -13.5) the camera sees x from 0 to 36
    // and y from -27 to 0. The sheet's top left corner is therefore the origin, and rows go down
    // into negative y.
    camera->GetTransform()->SetPosition({SheetSize / 2, -SheetHeight / 2, 0});
    for (const char* library : {"Items", "Characters"}) {
        Instantiate(Templates::Load("floor/libraries")->GetTransform()->Find(library));
    }

    std::vector<Ref<QvPropsData>> things;
    for (const char* folder : {"characters", "items"}) {
        for (const std::string& name : Templates::List(folder))
            things.push_back(Instantiate(Templates::Load<QvPropsData>(name)));
    }
    // Tallest first, in steps of half a unit, so that rows hold things of similar height: 1.2 and
    // 1.5 both give 3. Being stable, the sort keeps characters before items within a step.
    std::ranges::stable_sort(things, std::greater(),
                             [](Ref<QvPropsData> thing) { return std::ceil(thing->BoundRect().height * 2); });

    Vec2 pen(Gap, -Gap);
    float rowHeight = 0;
    for (const Ref<QvPropsData>& thing : things) {
        const Rect bound = thing->BoundRect();
        // Starts a new row when the thing would cross the right edge. With the pen at y -0.25 and
        // a row 3 high, the next row starts at -3.5; the exchange also clears the height for that
        // row.
        if (pen.x + bound.width > SheetSize) pen = {Gap, pen.y - std::exchange(rowHeight, 0) - Gap};
        rowHeight = std::max(rowHeight, bound.height);
        // The bounds are relative to the thing's own origin, which need not be its corner, so they
        // are subtracted to bring the top left corner to the pen.
        thing->GetTransform()->SetPosition({pen.x - bound.x, pen.y - bound.Max().y, 0});
        pen.x += bound.width + Gap;

        // As a child of the thing, the patch takes its place straight from the bounds.
        const auto backing = SceneObject::Create("Shape", thing->GetTransform())->AddComponent<SpriteRenderer>();
        backing->GetTransform()->SetLocalPosition({bound.Center().x, bound.y, 1});
        backing->SetSize(bound.Size());
    }
    // Half a second of game time passes before the capture.
    for (int frame = 0; frame < 30; ++frame) application.Step(1.0 / 60, Drawing::Skip);
    if (!Files::Replace(std::filesystem::absolute(file), Display::Capture().EncodePng()))
        throw std::runtime_error("cannot write " + file);
    std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace dollhouse

int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("expected the name of the picture to write");
    dollhouse::DrawSheet(argv[1]);
} catch (const std::exception& error) {
    fmt::print(stderr, "dollhouse-sheet: {}\n", error.what());
    return 1;
}
