#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class Image;
class Text;

/// A bar that shows a share, from 0 to 1, on a filled image.
class FillBar : public Component {
public:
    explicit FillBar(Ref<Image> fillImage) : fillImage(std::move(fillImage)) {}

    const Ref<Image>& FillImage() const { return fillImage; }
    void SetFill(float fillValue);

private:
    Ref<Image> fillImage;
};

/// A fill bar with a text on it.
class TextFillBar : public FillBar {
public:
    TextFillBar(Ref<Image> fillImage, Ref<Text> barText) : FillBar(std::move(fillImage)), barText(std::move(barText)) {}

    std::string GetText() const;
    void SetText(std::string text);

private:
    Ref<Text> barText;
};

/// Shows one text, for owners that need know nothing of how it is drawn.
class TextDisplay : public Component {
public:
    explicit TextDisplay(Ref<Text> textDisplay) : textDisplay(std::move(textDisplay)) {}

    std::string GetText() const;
    void SetText(std::string text);

private:
    Ref<Text> textDisplay;
};

/// Shows a count as that many of a row of objects, such as stars.
class CountBar : public Component {
public:
    explicit CountBar(std::vector<Ref<SceneObject>> countElements) : countElements(std::move(countElements)) {}

    int64_t Count() const { return count; }
    void SetCount(int64_t newCount);

private:
    std::vector<Ref<SceneObject>> countElements;
    int64_t count = 0;
};
