/*
 * Passes values on to the image, text and objects that the widgets refer to.
 */
#include "framework/widgets/displays.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"

void FillBar::SetFill(float fillValue) {
    fillImage->SetFillAmount(fillValue);
}

std::string TextFillBar::GetText() const {
    return barText->GetText();
}

void TextFillBar::SetText(std::string text) {
    barText->SetText(std::move(text));
}

std::string TextDisplay::GetText() const {
    return textDisplay->GetText();
}

void TextDisplay::SetText(std::string text) {
    textDisplay->SetText(std::move(text));
}

// The count is kept as given: with 3 elements, 5 shows all three and Count still returns 5, while
// a negative count hides them all.
void CountBar::SetCount(int64_t newCount) {
    count = newCount;
    for (int64_t i = 0; i < std::ssize(countElements); ++i) countElements[i]->SetActive(i < count);
}
