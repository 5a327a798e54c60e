/*
 * Sets the text from its key on attaching, on a new key and at each language change.
 */
#include "engine/text/localized_text.h"

#include "engine/core/engine.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"

LocalizedText::LocalizedText(Ref<Text> text, std::string key) : text(std::move(text)), key(std::move(key)) {}

void LocalizedText::SetKey(std::string newKey) {
    key = std::move(newKey);
    Refresh();
}

void LocalizedText::AttachStep() {
    Engine::Local<Localization>().OnLanguageChanged.Add(this, &LocalizedText::Refresh);
    // The event tells only of later changes, so the first translation is fetched here.
    Refresh();
}

void LocalizedText::Refresh() {
    if (text && !key.empty()) text->SetText(Engine::Local<Localization>().Translate(key));
}
