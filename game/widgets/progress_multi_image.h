#pragma once

#include <memory>
#include <vector>

#include "engine/ui/image.h"

namespace dollhouse {

/// One segment of a ProgressMultiImage.
class ProgressLoaderPart : public Component {
public:
    static void Describe(Class<ProgressLoaderPart>& type);

    Ref<Image> MainImage() const { return _image; }
    Ref<Image> BgrImage() const { return _bgrImage; }

private:
    Ref<Image> _image;
    Ref<Image> _bgrImage;
};

/// A ring of parts that light up clockwise from the top, round a portrait.
class ProgressMultiImage : public Component {
public:
    static void Describe(Class<ProgressMultiImage>& type);

    void ShowLoader();
    void HideLoader() { SetBackgroundAlpha(0); }
    void SetProgress(float value);

protected:
    void Awake() override;
    void Start() override;

private:
    void PlaceParts();
    void SetBackgroundAlpha(float alpha);

    Ref<ProgressLoaderPart> _partTemplate;
    float _radius = 0;
    int _loadersParts = 0;
    float _partAngleOffset = 0;
    Ref<Image> _portretImage;
    std::vector<std::shared_ptr<Sprite>> _portrets;
    std::vector<Ref<ProgressLoaderPart>> _progressImages;
    bool _showAtStart = false;
};

}  // namespace dollhouse
