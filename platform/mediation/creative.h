#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace dollhouse {

class Image;

/// The root of a placeholder advertisement's template. It outlasts scenes and counts real time.
class Creative final : public Component {
public:
    static void Describe(Class<Creative>& type);
    /// Puts the template "ads/<name>" on the screen. Throws when there is none.
    static Ref<Creative> Open(const std::string& name);

    void SetCaption(std::string text);
    void Click() { OnClicked.Raise(); }
    void Close();

    Event<> OnClicked;
    /// Raised once it has been watched for its whole length, if it has one.
    Event<> OnWatched;
    Event<> OnClosed;

private:
    void Update() override;

    float _length = 0;
    Ref<Image> _progress;
    float _watched = 0;
};

}  // namespace dollhouse
