#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Image;
class LanguageData;
class Text;

/// One language to choose, with a mark for as long as it is the current one.
class LanguageButton : public Component {
public:
    struct Parts {
        Ref<Image> languageIcon;
        Ref<Text> languageName;
        Ref<SceneObject> languageSelectedIcon;
    };

    explicit LanguageButton(Parts parts) : parts(std::move(parts)) {}

    void DisplayLanguage(std::shared_ptr<LanguageData> newLanguage);
    void HandleButtonPressed();

    void CreateStep() override;

private:
    void LanguageLocalized();

    Parts parts;
    std::shared_ptr<LanguageData> language;
};

/// The page of the settings that has a button for each available language.
class LanguagesButtonController : public Component {
public:
    LanguagesButtonController(Template<LanguageButton> templateLanguageButton, Ref<SceneObject> languageButtonsArea)
        : templateLanguageButton(std::move(templateLanguageButton)),
          languageButtonsArea(std::move(languageButtonsArea)) {}

    void Populate();

private:
    Template<LanguageButton> templateLanguageButton;
    Ref<SceneObject> languageButtonsArea;
};
