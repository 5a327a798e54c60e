#pragma once

#include "engine/json/json_value.h"
#include "framework/popups/popup_manager.h"
#include "tutorials/tutorial_manager.h"

class Button;
class DataManager;

/// A tutorial that is written as a routine, and the words that such routines are written in. Whatever a script waits
/// for is forgotten when its routine is stopped or its scene is left.
class TutorialScript : public Component {
protected:
    using PointerState = TutorialPointer::PointerState;

    static TutorialManager& TMan() { return *Corvane::ServiceLocator::Get<TutorialManager>(); }
    static DataManager& Data();
    static Corvane::PopupManager& Popups() { return *Corvane::ServiceLocator::Get<Corvane::PopupManager>(); }

    /// The keys of the calls below name dialogues and scales in this record.
    const KeyedRecord& Lines() const { return lines; }
    void SetLines(KeyedRecord record) { lines = std::move(record); }
    Vec2 Scale(std::string_view key) const;
    void Say(std::string_view key) const;
    /// Says it with all else blocked, and waits for the continue button.
    Routine Explain(std::string key);
    Routine Continued();

    /// Lights the object up, to be looked at.
    static void ShowOff(SceneObject& object, Vec2 scale = Vec2(1), PointerState pointer = PointerState::Off);
    /// Lights the object up, to be tapped.
    static void PointAt(SceneObject& object, Vec2 scale = Vec2(1));
    /// Takes the light and the hand away, and blocks all taps.
    static void StandBy();
    /// Leaves the screen to the player.
    static void LetGo();
    /// Points at the button until it is clicked, and then stands by. It is only touched before the first wait.
    Routine Clicked(Button& button, Vec2 scale = Vec2(1));
    static bool IsUsable(const Button& button);

    /// The event is only touched before the first wait.
    template <class... Args>
    Routine Raised(Event<Args...>& event) {
        bool raised = false;
        const HandlerScope listening;
        event.Add(&listening, [&raised] { raised = true; });
        co_await WaitUntil([&raised] { return raised; });
    }

    /// Waits until a popup of that kind has opened. Others are passed over.
    template <class Kind>
    Routine Opened(Ref<Kind>* popup) {
        *popup = nullptr;
        const HandlerScope listening;
        Popups().OnPopupOpened.Add(&listening, [popup](Ref<Corvane::Popup> opened) {
            if (!*popup) *popup = opened->Object().GetComponent<Kind>();
        });
        co_await WaitUntil([popup] { return static_cast<bool>(*popup); });
    }

private:
    KeyedRecord lines;
};
