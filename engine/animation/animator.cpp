/*
 * Advances the current clip late in each frame and writes its curves into the transforms, colours,
 * sprites and active states of the objects its tracks name. Every change of clip goes through
 * Begin, which resets the time and drops the targets, and the next pose looks them up again.
 * Targets and tracks are matched by index, so the two lists must stay in step.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_controller.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace dollhouse {
namespace {

void Move(const AnimationTrack& track, float time, Transform& target) {
    if (track.rotation) target.SetLocalRotation(track.rotation.At(time));
    if (track.scale) target.SetLocalScale(track.scale.At(time));
    if (!track.position) return;
    // On a canvas the anchored position is animated. Elsewhere the curve gives only x and y, and
    // the object keeps its z.
    if (const auto rect = target.GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(track.position.At(time));
    } else {
        target.SetLocalPosition({track.position.At(time), target.LocalPosition().z});
    }
}

void Tint(const AnimationTrack& track, float time, const Transform& target) {
    // Called only when the track has colour or alpha keys, so a track without colour has alpha
    // keys here. A track with colour passes the group by and goes to the graphic or renderer.
    if (const auto group = target.GetComponent<CanvasGroup>(); group && !track.color) {
        group->SetAlpha(track.alpha.At(time));
    } else if (const auto graphic = target.GetComponent<Graphic>()) {
        // The present colour is the base, so a track with alpha keys alone leaves red, green and
        // blue as they are.
        graphic->SetColor(track.Tint(graphic->GetColor(), time));
    } else if (const auto renderer = target.GetComponent<SpriteRenderer>()) {
        renderer->SetColor(track.Tint(renderer->GetColor(), time));
    }
}

void ShowSprite(const std::shared_ptr<Sprite>& sprite, const Transform& target) {
    if (const auto image = target.GetComponent<Image>()) image->SetSprite(sprite);
    if (const auto renderer = target.GetComponent<SpriteRenderer>()) renderer->SetSprite(sprite);
}

}  // namespace

void Animator::Describe(Class<Animator>& type) {
    type.Field("controller", &Animator::_controller)
        .Field("unscaledTime", &Animator::_unscaledTime)
        .Field("speed", &Animator::_speed)
        .Operation("SetTrigger", &Animator::SetTrigger);
}

void Animator::SetTrigger(const std::string& trigger) {
    const AnimationClip* clip = _controller ? FindClip(_controller->clips, trigger) : nullptr;
    if (!clip) return Log::Warning("The animator of \"" + Name() + "\" has no trigger \"" + trigger + "\"");
    Begin(clip);
}

std::string Animator::CurrentClip() const {
    return _clip ? _clip->name : "";
}

std::optional<float> Animator::ClipLength(std::string_view name) const {
    const AnimationClip* clip = _controller ? FindClip(_controller->clips, name) : nullptr;
    return clip ? std::optional(clip->length) : std::nullopt;
}

void Animator::OnEnable() {
    // A clip held while only the component was disabled is still set here and goes on from where
    // it stood.
    if (!_clip && _controller) Begin(FindClip(_controller->clips, _controller->start));
}

void Animator::OnDisable() {
    // When the object itself went inactive the clip is forgotten, so the start clip plays afresh
    // next time. Disabling just the component skips this.
    if (!GetObject()->IsActiveInHierarchy()) Begin(nullptr);
}

// Null stops play. Clearing the targets matters because they belong to the old clip's tracks.
void Animator::Begin(const AnimationClip* clip) {
    _clip = clip;
    _targets.clear();
    _time = 0;
    _finished = false;
}

void Animator::LateUpdate() {
    if (!_clip || _finished) return;
    // A negative speed counts as 0, so the time never runs backwards.
    _time += (_unscaledTime ? Time::RealDelta() : Time::Delta()) * std::max(_speed, 0.0f);
    // Decided before posing, so the clip's final pose is still applied in the frame that ends it.
    _finished = !_clip->loop && _time >= _clip->length;
    Pose();
    // Posing may have woken something that set a trigger, which clears `_finished`.
    if (_finished && !_clip->next.empty()) Begin(FindClip(_controller->clips, _clip->next));
}

void Animator::FindTargets() {
    for (const AnimationTrack& track : _clip->tracks) {
        // The name "." means the animator's own object. A target that is not found still takes its
        // place in the list, which keeps the indices matching the tracks.
        _targets.push_back(track.target == "." ? GetTransform() : GetTransform()->Find(track.target));
        if (!_targets.back()) {
            Log::Error("The clip \"" + _clip->name + "\" finds no \"" + track.target + "\" in " + GetObject()->Path());
        }
    }
}

void Animator::Pose() {
    if (_targets.empty()) FindTargets();
    const float time = _clip->TimeAfter(_time, _clip->loop);
    // Activating an object can start another clip, which empties the targets and so ends this loop.
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        const AnimationTrack& track = _clip->tracks[i];
        // A copy, because the list can be emptied while this target is being worked on.
        const Ref<Transform> target = _targets[i];
        if (!target) continue;
        Move(track, time, *target);
        if (track.color || track.alpha) Tint(track, time, *target);
        if (track.sprite) ShowSprite(track.sprite.At(time), *target);
        // Done last, since activating can switch to another clip while this track is in use.
        if (track.active) target->GetObject()->SetActive(track.active.At(time));
    }
}

}  // namespace dollhouse
