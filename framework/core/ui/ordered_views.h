#pragma once

#include <list>
#include <memory>

#include "engine/scene/component.h"

namespace dollhouse {

/// An overlay that must not share the screen with others. The class that implements this is an Object.
class IOrderedView {
public:
    virtual ~IOrderedView() = default;
    virtual void OnVisibilityChanged(bool visible) = 0;
};

/// Lets only the views of the highest order show, and none during a full-screen advertisement. A view may add and
/// remove views from inside its notice.
class OrderedViewsManager {
public:
    struct ViewNode {
        /// False when the view is gone or its notice threw.
        bool TryVisibilityChange(bool nowVisible, bool force);
        /// Warns when it is.
        bool IsLost() const;
        /// The node below, or none for the lowest node and for a node no longer listed.
        ViewNode* Previous() const;
        /// Lists a node for the view directly above this one, which must be listed, and answers it.
        ViewNode& InsertBefore(Ref<IOrderedView> view, int order);
        /// Lists a node for the view directly below this one, which must be listed, and answers it.
        ViewNode& InsertAfter(Ref<IOrderedView> view, int order);

        Ref<IOrderedView> value;
        int order = 0;
        bool visible = false;
    };
    using Nodes = std::list<std::shared_ptr<ViewNode>>;

    /// Registers or moves a view. Order 0 means above all others; among equals the newest lies highest.
    static void AddView(Ref<IOrderedView> view, int order = 0);
    /// The view itself is told nothing.
    static void RemoveView(Ref<IOrderedView> view);
    /// Tells the views, from the top down, of any change; with `simple`, only the top tier and the next.
    static void Refresh(bool simple = false);

    static void SetVisibility(bool visible);
    static void OnFullscreenAdVisibilityChanged(bool adVisible) { SetVisibility(!adVisible); }
    static bool IsVisibilityAny();
    static int GetNextOrder();

    /// From the top down.
    static const Nodes& nodes();
    static const ViewNode* topNode() { return nodes().empty() ? nullptr : nodes().front().get(); }
    static const ViewNode* lowestNode() { return nodes().empty() ? nullptr : nodes().back().get(); }
};

/// Makes its object an ordered view, which is deactivated while another covers it.
class OrderedSceneObject : public Component, public IOrderedView {
public:
    static void Describe(Class<OrderedSceneObject>& type);

    void OnVisibilityChanged(bool visible) override;

    Event<> OnShown;
    Event<> OnHide;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OrderedViewsManager::RemoveView(this); }

private:
    /// Set while a notice switches the object, which must not register or remove it.
    bool ignoreNext = false;
};

}  // namespace dollhouse
