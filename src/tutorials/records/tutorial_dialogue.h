/*
 * Describes one line of dialogue by its key, its place on the screen and whether it offers a
 * continue button. It is filled either by the longer constructor or by Deserialize, and has no
 * setters.
 */
#pragma once

#include <string>

#include "framework/serialization/serializable.h"

/// One line of the mentor's, and where on the screen he says it.
class TutorialDialogue : public Corvane::ISerializable {
public:
    enum class HorizontalPosition { Left, Middle, Right };
    enum class VerticalPosition { Top, Middle, Bottom };

    TutorialDialogue() = default;
    TutorialDialogue(std::string key, bool enableContinue, HorizontalPosition horizontal, VerticalPosition vertical);

    /// Translated.
    std::string Dialogue() const;
    bool EnableContinueButton() const { return enableContinueButton; }
    HorizontalPosition HorizontalPos() const { return horizontalPos; }
    VerticalPosition VerticalPos() const { return verticalPos; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    // The translation key, not the text that the player reads.
    std::string dialogue;
    bool enableContinueButton = false;
    HorizontalPosition horizontalPos = HorizontalPosition::Middle;
    VerticalPosition verticalPos = VerticalPosition::Middle;
};
