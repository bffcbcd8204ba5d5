#include "engine/render/display.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/render/painter.h"
#include "engine/scene/application.h"

namespace dollhouse {
namespace {

constexpr int SmallestWidth = 480;
constexpr int SmallestHeight = 270;

[[noreturn]] void Fail(std::string reason) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: " + reason);
}

/// Software OpenGL allocates and frees megabytes in every frame. Left alone, the allocator hands them back to the
/// system each time, and getting them again costs more than the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 48 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

/// The window lives as long as its renderer, and that as long as any texture made with it.
std::shared_ptr<SDL_Renderer> CreateRenderer() {
    const bool headless = Application::Options().headless;
    KeepFreedMemory();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());
    // With no display SDL falls back to drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) Fail("there is no display");

    SDL_Window* window = SDL_CreateWindow(Device::ProductName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          Screen::Width(), Screen::Height(), headless ? 0 : SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | (headless ? 0 : SDL_RENDERER_PRESENTVSYNC))
               : nullptr;
    if (!renderer) Fail(SDL_GetError());
    if (!headless) SDL_SetWindowMinimumSize(window, SmallestWidth, SmallestHeight);
    return {renderer, [window](SDL_Renderer* last) {
                SDL_DestroyRenderer(last);
                SDL_DestroyWindow(window);
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }};
}

constinit RunLocal<std::shared_ptr<SDL_Renderer>> renderer;

}  // namespace

void Display::Open() {
    if (!*renderer) *renderer = CreateRenderer();
}

const std::shared_ptr<SDL_Renderer>& Display::Renderer() {
    Open();
    return *renderer;
}

void Display::Present() {
    Painter::Current().SetTarget(nullptr);
    if (Application::Options().headless) {
        // Nothing is shown, so reading one pixel is what makes the device finish the frame.
        Pixel pixel;
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(Renderer().get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }
    SDL_RenderPresent(Renderer().get());
}

Bitmap Display::Capture() {
    Open();
    Application::Draw();
    Painter::Current().SetTarget(nullptr);
    return Painter::Current().ReadPixels();
}

}  // namespace dollhouse

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end. Once it is unloaded, what it holds would be reported as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
