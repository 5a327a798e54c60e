/*
 * Builds two form controls, a text field and a drop-down, by the same steps. A root box of fixed
 * size gets a card that fills it, the texts are laid over the card, and the engine's control goes
 * on the root. The children come first because the control is constructed from references to them.
 * A `ControlFeel` comes last, since it takes the finished control and the face.
 */
#include "app/ui_kit/fields.h"

#include "app/ui_kit/buttons.h"
#include "app/ui_kit/control_feel.h"
#include "app/ui_kit/labels.h"
#include "app/ui_kit/lists.h"
#include "app/ui_kit/pictures.h"

namespace kit {

namespace {

constexpr float FIELD_HEIGHT = 88;
constexpr Padding TEXT_INSET{28, 6, 28, 16};

Node FieldBox(Node parent, std::string name) {
    const Node box = Box(parent, std::move(name));
    RectTransform::Of(*box).SetSize({400, FIELD_HEIGHT});
    return box;
}

Ref<::Button> BuildOption(Ref<SceneObject> root) {
    const Ref<::Button> button = Node(root).Height(FIELD_HEIGHT)->AddComponent<::Button>();
    Label(AddFeel(button), "", BODY.Left()).Fill({12, 0});
    return button;
}

} // namespace

Part<InputField> TextField(Node parent, std::string name, std::string placeholder, InputField::Content content) {
    const Node root = FieldBox(parent, std::move(name));
    const Node face = Card(root, "Face").Fill();
    Font typed = BODY.Left();
    // Tags that a player types stay plain characters, and the text keeps to one line.
    typed.style.richText = false;
    typed.style.wrap = false;
    const Node hint = Value(face, "Placeholder", CAPTION.Left(), std::move(placeholder)).Fill(TEXT_INSET);
    const auto field = root->AddComponent<InputField>(Label(face, "", typed).Fill(TEXT_INSET), hint, content);
    root->AddComponent<ControlFeel>(field, face, "sfx/tick");
    return field;
}

Part<Dropdown> OptionField(Node parent, std::string name) {
    const Node root = FieldBox(parent, std::move(name));
    const Node face = Card(root, "Face").Fill();
    const auto caption = Label(face, "", BODY.Left()).Fill({28, 6, 76, 16});
    Icon(face, "ArrowDown", 44).At(RIGHT, {-24, 5});

    // 396 high. Less the list's insets of 8 and 16, 372 remain: four options of 88 and a slice of
    // the fifth, which shows that there is more.
    const Node list = Card(root, "List").Height(4.5f * FIELD_HEIGHT);
    const auto scroll =
        ScrollList(list, "Options", Axis::Vertical, {.spacing = 0, .padding = {12, 0}}).Fill({6, 8, 6, 16});
    const auto dropdown =
        root->AddComponent<Dropdown>(Dropdown::Parts{caption, list, ContentOf(scroll), {"Option", BuildOption}});
    root->AddComponent<ControlFeel>(dropdown, face, "sfx/button");
    return dropdown;
}

} // namespace kit
