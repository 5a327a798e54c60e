#pragma once

#include <string>

#include "engine/scene/component.h"

class Text;

/// Keeps a text showing the translation of one key, through every change of language.
class LocalizedText : public Component {
public:
    LocalizedText(Ref<Text> text, std::string key);

    const std::string& Key() const { return key; }
    /// With an empty key the text is left to whoever else sets it.
    void SetKey(std::string newKey);

    void AttachStep() override;

private:
    void Refresh();

    Ref<Text> text;
    std::string key;
};
