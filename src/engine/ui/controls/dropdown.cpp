/*
 * Keeps a chosen index in step with its caption, and builds a button for every option each time
 * the list unfolds. While unfolded, the list is lent to a backdrop at the front of the canvas;
 * folding takes it back and destroys the backdrop. Whether `backdrop` is set is thus the record of
 * being unfolded.
 */
#include "engine/ui/controls/dropdown.h"

#include <algorithm>

#include "engine/text/text.h"
#include "engine/ui/canvas.h"

// The list is folded first, as its buttons hold indices into the old options.
void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    Fold();
    options = std::move(newOptions);
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    if (value != before) OnValueChanged(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With no options both limits are -1, so any index becomes -1 and the caption is emptied.
    value = std::clamp(index, -1, int(options.size()) - 1);
    parts.caption->SetText(SelectedOption());
}

void Dropdown::Activate() {
    if (!backdrop) Unfold();
}

void Dropdown::AttachStep() {
    Selectable::AttachStep();
    parts.list->SetActive(false);
}

void Dropdown::DisableStep() {
    Selectable::DisableStep();
    // The backdrop hangs from the canvas, not from this object, so it would stay on screen.
    Fold();
}

void Dropdown::Unfold() {
    const Ref<Canvas> canvas = Object().GetComponentInParent<Canvas>();
    if (!canvas) return;
    // Folding leaves the option buttons in place, so the last set is cleared here.
    for (const auto& old : parts.optionArea->Children()) old->Destroy();
    for (int index = 0; index < int(options.size()); ++index) {
        const Ref<Button> option = parts.optionTemplate.Instantiate(parts.optionArea);
        option->Object().SetName("Option - " + options[size_t(index)]);
        option->Object().GetComponentInChildren<Text>()->SetText(options[size_t(index)]);
        option->OnClick.Add(this, [this, index] {
            Fold();
            SetValue(index);
        });
    }

    // The list moves to the front of the canvas, clear of any clipping, over a sheet that folds it when tapped.
    backdrop = canvas->Object().AddChild("Dropdown Backdrop");
    RectTransform& sheet = RectTransform::Of(*backdrop);
    sheet.SetAnchors(Vec2(0), Vec2(1));
    sheet.SetSizeDelta(Vec2(0));
    backdrop->AddComponent<Button>()->OnClick.Add(this, &Dropdown::Fold);
    parts.list->SetParent(backdrop);
    parts.list->SetActive(true);

    RectTransform& list = RectTransform::Of(*parts.list);
    // The field is measured in the backdrop's space, because the list is now the backdrop's child.
    const Rect field = backdrop->LocalToWorld().Inverse().Apply(GetRectTransform().WorldRect());
    const float height = list.Size().y;
    // With the field's lower edge at -400, a list 200 high and the sheet ending at -540, the list
    // would reach -600, so it opens upwards from the field's top.
    const bool fitsBelow = field.min.y - height >= sheet.LocalRect().min.y;
    const float bottom = fitsBelow ? field.min.y - height : field.max.y;
    list.SetRectInParent({{field.min.x, bottom}, {field.max.x, bottom + height}});
}

void Dropdown::Fold() {
    if (!backdrop) return;
    parts.list->SetActive(false);
    // The list must leave the backdrop before that is destroyed, or it would go with it.
    parts.list->SetParent(Object());
    std::exchange(backdrop, nullptr)->Destroy();
}
