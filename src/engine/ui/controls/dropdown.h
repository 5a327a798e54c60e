#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"

class Text;

/// A control that shows one of several options, and unfolds a list of them all when tapped.
class Dropdown : public Selectable {
public:
    struct Parts {
        Ref<Text> caption;
        /// Switched on while the list is unfolded.
        Ref<SceneObject> list;
        /// Where the options go: a layout group inside `list`.
        Ref<SceneObject> optionArea;
        /// A button with a text somewhere in it.
        Template<Button> optionTemplate;
    };

    explicit Dropdown(Parts parts) : parts(std::move(parts)) {}

    const std::vector<std::string>& Options() const { return options; }
    /// Chooses the first, without raising the event.
    void SetOptions(std::vector<std::string> newOptions);

    /// The index of the chosen option, or -1 for none. A value past the end chooses the last.
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Empty when none is chosen.
    std::string SelectedOption() const { return value < 0 ? "" : options[size_t(value)]; }

    void AttachStep() override;
    void DisableStep() override;

    Event<int> OnValueChanged;

protected:
    void Activate() override;

private:
    void Unfold();
    void Fold();

    Parts parts;
    std::vector<std::string> options;
    int value = -1;
    Ref<SceneObject> backdrop;
};
