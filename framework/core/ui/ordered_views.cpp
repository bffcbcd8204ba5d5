/*
 * Keeps one list of views, sorted from the highest order down, and tells each whether it may show.
 * AddView and RemoveView change the list; Refresh then walks it and sends a notice where a view's
 * state differs from the one last sent. Views that are gone, or whose notice threw, are dropped on
 * the way. Since a notice may call back into the manager, nodes are shared pointers and Refresh
 * walks a copy. OrderedSceneObject joins when enabled and leaves when disabled or destroyed.
 */
#include "framework/core/ui/ordered_views.h"

#include <fmt/format.h>

#include "engine/assets/class.h"
#include "engine/core/log.h"
#include "framework/core/ads_interop.h"
#include "framework/core/catched_exception.h"

namespace dollhouse {

namespace {

using Nodes = OrderedViewsManager::Nodes;

struct Views {
    Views() {
        AdsInterop::OnFullscreenAdVisibilityChanged().Add(&OrderedViewsManager::OnFullscreenAdVisibilityChanged);
    }

    bool global_visible = !AdsInterop::isFullscreenAdVisible();
    Nodes nodes;
};

constinit RunLocal<Views> views;

/// Answers whether the top node was among them.
bool DropLost() {
    const bool topLost = !views->nodes.empty() && !views->nodes.front()->value;
    views->nodes.remove_if([](const auto& node) { return node->IsLost(); });
    return topLost;
}

Nodes::iterator Find(Ref<IOrderedView> view) {
    return std::ranges::find_if(views->nodes, [&](const auto& node) { return node->value == view; });
}

Nodes::iterator Place(const OrderedViewsManager::ViewNode* node) {
    return std::ranges::find_if(views->nodes, [&](const auto& other) { return other.get() == node; });
}

OrderedViewsManager::ViewNode& Insert(Nodes::iterator place, Ref<IOrderedView> view, int order) {
    return **views->nodes.insert(
        place, std::make_shared<OrderedViewsManager::ViewNode>(OrderedViewsManager::ViewNode{view, order}));
}

}  // namespace

bool OrderedViewsManager::ViewNode::TryVisibilityChange(bool nowVisible, bool force) {
    if (!value) return false;
    if (!force && visible == nowVisible) return true;
    // Set before the notice, so that a Refresh started from inside it does not send the same
    // notice again.
    visible = nowVisible;
    return Catching("Ordered View", [&] { value->OnVisibilityChanged(nowVisible); });
}

bool OrderedViewsManager::ViewNode::IsLost() const {
    if (value) return false;
    Log::Warning(
        fmt::format("Ordered Views: The view with order {} was removed from memory before `this.RemoveView()` was "
                    "called.\nPlease check if you forgot to call `this.RemoveView()` in the view's life cycle.",
                    order));
    return true;
}

OrderedViewsManager::ViewNode* OrderedViewsManager::ViewNode::Previous() const {
    auto place = Place(this);
    if (place == views->nodes.end() || ++place == views->nodes.end()) return nullptr;
    return place->get();
}

OrderedViewsManager::ViewNode& OrderedViewsManager::ViewNode::InsertBefore(Ref<IOrderedView> view, int order) {
    return Insert(Place(this), view, order);
}

OrderedViewsManager::ViewNode& OrderedViewsManager::ViewNode::InsertAfter(Ref<IOrderedView> view, int order) {
    return Insert(std::next(Place(this)), view, order);
}

void OrderedViewsManager::AddView(Ref<IOrderedView> view, int order) {
    if (!view) return Log::Error("Ordered Views: You trying add is NULL");
    if (DropLost()) Refresh();

    Nodes& list = views->nodes;
    if (const auto old = Find(view); old != list.end()) {
        // Order 0 asks for the top, so a view already in the top tier stays put. With a top of 5,
        // a view at 5 returns here, while one at 3 is taken out and listed again at 6.
        if ((*old)->order == (order == 0 ? topNode()->order : order)) return;
        RemoveView(view);
        return AddView(view, order);
    }

    if (list.empty()) {
        Insert(list.end(), view, order == 0 ? 1 : order);
        return Refresh();
    }
    // With orders 5, 3, 3, a new 3 stops at the first 3 and gives 5, new 3, 3, 3. A new 1 runs off
    // the end and goes last, and order 0 becomes 6 and goes first.
    const int effective = order == 0 ? GetNextOrder() : order;
    // Above the first node that is not above it, so that it lies highest among its equals.
    ViewNode* anchor = list.front().get();
    while (anchor && anchor->order > effective) anchor = anchor->Previous();
    ViewNode& inserted = anchor ? anchor->InsertBefore(view, effective) : list.back()->InsertAfter(view, effective);
    // A newcomer equal to the top order also lands in front, so whatever passes this line is
    // strictly below the top and must be hidden.
    if (&inserted == list.front().get()) return Refresh();
    // Held, since the view may remove itself from inside its notice.
    const auto node = *Place(&inserted);

    const IOrderedView& top = *topNode()->value;
    Log::Info(fmt::format(
        "Ordered Views: You added new View with low order and call hide.\nYour order: {} < top order: {} of {}",
        node->order, topNode()->order, FullTypeName(typeid(top))));
    // Forced, because a new node already counts as hidden and the view would otherwise hear
    // nothing.
    if (!node->TryVisibilityChange(false, true)) list.remove(node);
}

void OrderedViewsManager::RemoveView(Ref<IOrderedView> view) {
    if (view.Id() == ObjectId()) return Log::Error("Ordered Views: You trying remove is NULL view");
    const bool wasTop = topNode() && topNode()->value == view;
    if (const auto node = Find(view); node != views->nodes.end()) views->nodes.erase(node);
    // DropLost stands first so that it runs even when the top was removed.
    if (DropLost() || wasTop) Refresh();
}

void OrderedViewsManager::Refresh(bool simple) {
    DropLost();
    Nodes& list = views->nodes;
    std::optional<int> hiddenTier;
    for (const auto& node : Nodes(list)) {
        // An earlier notice may have taken this node off the list, though the copy still holds it.
        if (std::ranges::find(list, node) == list.end()) continue;
        const bool visible = views->global_visible && node->order == topNode()->order;
        // With orders 5, 3, 1 and views allowed to show, 3 becomes the hidden tier and the walk
        // ends at 1.
        if (simple && hiddenTier && node->order != *hiddenTier) return;
        if (!visible && !hiddenTier) hiddenTier = node->order;
        if (node->TryVisibilityChange(visible, false)) continue;
        list.remove(node);
        // The failed node may have been the whole top tier, so a lower one may now have to show.
        // Nodes already told are skipped on the new walk.
        if (visible) return Refresh(simple);
    }
}

void OrderedViewsManager::SetVisibility(bool visible) {
    if (std::exchange(views->global_visible, visible) != visible) Refresh();
}

bool OrderedViewsManager::IsVisibilityAny() {
    return views->global_visible && topNode();
}

int OrderedViewsManager::GetNextOrder() {
    return topNode() ? topNode()->order + 1 : 1;
}

const Nodes& OrderedViewsManager::nodes() {
    return views->nodes;
}

void OrderedSceneObject::Describe(Class<OrderedSceneObject>& type) {
    type.Field("OnShown", &OrderedSceneObject::OnShown).Field("OnHide", &OrderedSceneObject::OnHide);
}

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
    ignoreNext = true;
    GetObject()->SetActive(visible);
    // Cleared before the event is raised, so a handler that switches the object does register or
    // remove it.
    ignoreNext = false;
    (visible ? OnShown : OnHide).Raise();
}

void OrderedSceneObject::OnEnable() {
    if (!ignoreNext) OrderedViewsManager::AddView(this);
}

void OrderedSceneObject::OnDisable() {
    if (!ignoreNext) OrderedViewsManager::RemoveView(this);
}

}  // namespace dollhouse
