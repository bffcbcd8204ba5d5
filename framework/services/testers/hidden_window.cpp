/*
 * Builds the testers' window in a coroutine, one part a frame, and closes it again. CreateGUI
 * passes a running height from part to part, so that each lands below the one before; the
 * container must exist first, and the extensions must be collected before the parts that attach
 * them. Extensions add text, tools, lines or blocks by kind, and a failing one does not stop the
 * rest. Closing tells them once and then loads the scene the window came from.
 */
#include "framework/services/testers/hidden_window.h"
#include "framework/services/native/in_app_review.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/render/sprite.h"
#include "engine/storage/prefs.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "framework/core/catched_exception.h"
#include "framework/core/const_settings.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/service_container.h"
#include "framework/services/scenes/loadable.h"
#include "framework/services/testers/test_helper.h"

namespace dollhouse {
namespace {

using Window = HiddenInformation::HiddenWindow;

constexpr float TextLineHeight = 30;

// Weak, so that it does not keep the window alive: the building coroutine and the Close button
// hold it, and Current answers null once the last owner is gone.
constinit RunLocal<std::weak_ptr<Window>> current;

const char* KindName(HiddenMenuExtension kind) {
    constexpr const char* Names[] = {"BuildInfo", "Utility", "GUILine", "GUIBlock", "OnClosed"};
    return Names[static_cast<int>(kind)];
}

Ref<RectTransform> AddPatch(std::string name, Ref<RectTransform> parent, CanvasConstructor::Anchors anchors, Vec2 size,
                            Color color) {
    const auto patch = CanvasConstructor::AddObject(std::move(name), parent);
    patch->SetAnchors(anchors.min, anchors.max);
    patch->SetSizeDelta(size);
    patch->GetObject()->AddComponent<Image>()->SetColor(color);
    return patch;
}

Ref<HiddenInformation::TestHelper> FindTestHelper() {
    return ServiceContainer::gameObject()->GetComponent<HiddenInformation::TestHelper>();
}

}  // namespace

// The safe area is in screen pixels and the canvas has units of its own, so the inset is scaled:
// 100 of 2000 pixels on a canvas 1000 high give 50.
Window::HiddenWindow(std::string backToSceneName, Ref<RectTransform> canvas)
    : CanvasConstructor("HiddenMenu", canvas),
      backToSceneName(std::move(backToSceneName)),
      safeAreaTopOffset(canvas->Size().y * Device::SafeArea().Min().y / Screen::Size().y) {}

std::shared_ptr<Window> Window::Open(std::string backToSceneName, Ref<RectTransform> canvas) {
    // Held by a shared_ptr at once, since CreateControllLines calls shared_from_this, which throws
    // on an object that no shared_ptr owns.
    const std::shared_ptr<Window> window(new Window(std::move(backToSceneName), canvas));
    *current = window;
    CoroutineHandler::Start(CreateGUI(window));
    return window;
}

std::shared_ptr<Window> Window::Current() {
    return current->lock();
}

// `self` is taken by value, so the window stays alive from frame to frame whatever the caller of
// Open does.
Routine Window::CreateGUI(std::shared_ptr<HiddenWindow> self) {
    float height = self->safeAreaTopOffset + 5;
    const auto showProgress = [&](float progress) {
        self->mainContentTran->SetSizeDelta({-rightScrollOffset, height});
        self->loadProgressRect->SetAnchorMax({progress, 0.5f});
    };

    co_await NextFrame();
    self->CreateMainContainer();
    co_await NextFrame();
    self->FindExtensions();
    showProgress(0.4f);
    co_await NextFrame();
    height += self->CreateProjectInfoText(height);
    showProgress(0.5f);
    co_await NextFrame();
    height += self->CreateControllLines(height);
    showProgress(0.7f);
    co_await NextFrame();
    height = self->CreateControllBlocks(height);
    showProgress(1);
    // The parent is the veil, so the bar goes with it and the content is uncovered. The field is
    // emptied as well, for its object is about to go.
    Destroy(std::exchange(self->loadProgressRect, {})->Parent()->GetObject());
}

void Window::CreateMainContainer() {
    baseObject->AddComponent<Image>()->SetColor({0, 0.208f, 0.208f, 1});

    Ref<RectTransform> view;
    mainContentTran = AddRectView(baseTran, 1000, view);
    const Rect safe = Device::SafeArea();
    // Only the sides keep to the safe area here; the top inset is part of the height that
    // CreateGUI starts from.
    view->SetAnchors({safe.Min().x / Screen::Size().x, 0}, {safe.Max().x / Screen::Size().x, 1});
    view->SetSizeDelta({0, 0});
    // The content is 25 narrower than the view; moved left by half of that, it leaves the whole
    // gap at the right, for the scrollbar.
    mainContentTran->SetAnchoredPosition({-rightScrollOffset / 2, 0});

    const auto track = AddPatch("Scroll", view, {{1, 0}, {1, 1}}, {rightScrollOffset, 0}, {1, 1, 1, 0.7f});
    track->SetPivot({1, 0.5f});
    track->SetAnchoredPosition({0, 0});
    const auto bar = track->GetObject()->AddComponent<Scrollbar>();
    bar->SetDirection(SlideDirection::BottomToTop);
    bar->SetHandle(AddPatch("Handle", track, {{0, 0}, {0, 0}}, {0, 0}, {0.63f, 1, 0.63f, 1}));
    view->GetComponent<ScrollView>()->SetVerticalScrollbar(bar);

    const auto veil = AddPatch("Loading", view, {{0, 0}, {1, 1}}, {0, 0}, {0.6f, 0.6f, 0.6f, 0.7f});
    loadProgressRect = AddPatch("Progress", veil, {{0.1f, 0.5f}, {0.2f, 0.5f}}, {0, 70}, {0.3f, 1, 0.3f, 1});
}

void Window::FindExtensions() {
    extensions = Registry::Current().Contributions<Extension>();
    // Higher priority comes first, and equals keep the order of the registry.
    std::ranges::stable_sort(extensions, std::greater(), &Extension::priority);
}

int Window::AttachExtensions(HiddenMenuExtension kind, const std::function<void(const Extension&)>& call) const {
    int attached = 0;
    for (const Extension& extension : extensions) {
        if (extension.type != kind) continue;
        // A failure is kept to the one extension and lowers the count: three of a kind with one
        // failing answer 2.
        attached +=
            Catching(fmt::format("Hidden menu attach {} extension failed. Target: {}", KindName(kind), extension.name),
                     [&] { call(extension); });
    }
    return attached;
}

float Window::CreateProjectInfoText(float height) {
    std::string info =
        fmt::format("{}: <b>{}</b>\nEngine: <b>{}</b> Framework: <b>{}</b>\nCore: {}x{}hz {} RAM: {} GPU: {}\n",
                    Device::Identifier(), Device::Version(), Device::EngineVersion, ConstSettings::version,
                    Device::ProcessorCount(), Device::ProcessorMegahertz(), Device::OperatingSystem(),
                    Device::MemoryMegabytes(), Sprite::RasterBytes() >> 20);
    AttachExtensions(HiddenMenuExtension::BuildInfo,
                     [&](const Extension& extension) { std::get<Extension::Informs>(extension.method)(info); });
    // A last line break would count as an empty line. The built-in text alone keeps 2 breaks, so
    // it has 3 lines and is 90 high.
    if (info.ends_with('\n')) info.pop_back();
    const float textHeight = TextLineHeight * static_cast<float>(std::ranges::count(info, '\n') + 1);

    const auto text = AddText(mainContentTran, {0, 1}, {1, 1}, 0);
    text->SetText(std::move(info));
    text->SetAlignment(Anchor::Top);
    text->SetColor(Color::White());
    text->SetMaxSize(TextLineHeight);
    text->SetOutline(1);
    text->GetRect()->SetPivot({0.5f, 1});
    text->GetRect()->SetSizeDelta({0, textHeight});
    text->GetRect()->SetAnchoredPosition({0, -height});
    return textHeight;
}

float Window::CreateControllLines(float height) {
    const auto container = AddVertical(mainContentTran);
    auto row = AddHorizontal(container);
    AddButton(row, "Rate app", OpenRateAppURL);
    AddToggle(row, "Test Helper", static_cast<bool>(FindTestHelper()), ToggleTestHelper);
    AddButton(row, "Clear data", Prefs::DeleteAll);
    AddButton(row, "Close", [self = shared_from_this()] { self->CloseWindow(); });
    int lines = 1;

    // Five tools in portrait take two rows: the first opens one at 0 and the fifth another at 4,
    // so `lines` goes from 1 to 3.
    const int perRow = Screen::Height() < Screen::Width() ? 7 : 4;
    int placed = 0;
    AttachExtensions(HiddenMenuExtension::Utility, [&](const Extension& extension) {
        if (placed % perRow == 0) {
            row = AddHorizontal(container);
            ++lines;
        }
        std::get<Extension::Adds>(extension.method)(row);
        ++placed;
    });
    // Handlers are taken at one line each, and count only if the whole raise succeeds.
    if (Guarded([&] { onCreateGUI().Raise(container); })) lines += onCreateGUI().Count();
    lines += AttachExtensions(HiddenMenuExtension::GUILine, [&](const Extension& extension) {
        std::get<Extension::Adds>(extension.method)(container);
    });

    const float total = singleControllLineHeight * static_cast<float>(lines);
    container->SetAnchors({0, 1}, {1, 1});
    container->SetPivot({0, 1});
    container->SetSizeDelta({0, total});
    container->SetAnchoredPosition({0, -height});
    return total;
}

float Window::CreateControllBlocks(float height) {
    AttachExtensions(HiddenMenuExtension::GUIBlock, [&](const Extension& extension) {
        // The height changes only when the block returns, so a failed block leaves its place to
        // the next one.
        height = std::get<Extension::Builds>(extension.method)(mainContentTran, height);
    });
    return height;
}

void Window::OpenRateAppURL() {
    InAppReview::Launch();
}

void Window::ToggleTestHelper(ChangeToggle*, bool on) {
    if (on) {
        ServiceContainer::AddComponent<TestHelper>();
    } else if (const auto helper = FindTestHelper()) {
        Destroy(helper);
    }
}

void Window::CloseWindow() {
    const std::string back = Leave();
    // An empty name means that the window was already left or has nowhere to return to, and then
    // no scene is loaded.
    if (!back.empty()) LoadableExtensions::OnComplete(SceneManager::LoadAsync(back), CreateEventSystemIfNotExist);
}

std::string Window::Leave() {
    // Set before the extensions run, so one that leaves the window from its own handler gets
    // nothing and does not start a second round.
    if (std::exchange(closed, true)) return "";
    AttachExtensions(HiddenMenuExtension::OnClosed,
                     [](const Extension& extension) { std::get<Extension::Closes>(extension.method)(); });
    return backToSceneName;
}

}  // namespace dollhouse
