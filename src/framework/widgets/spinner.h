#pragma once

#include "framework/core/singleton.h"

/// The busy indicator. The game keeps it in the static scene; one that is made on demand has nothing to show.
class Spinner : public Corvane::Singleton<Spinner> {
public:
    explicit Spinner(Ref<SceneObject> spinner = {}) : spinner(std::move(spinner)) {}

    void ShowSpinner() { SetShown(true); }
    void HideSpinner() { SetShown(false); }
    bool IsSpinnerActive() const { return spinner && spinner->IsActiveSelf(); }

protected:
    void Init() override {
        HideSpinner();
        Singleton::Init();
    }

private:
    void SetShown(bool shown) {
        if (spinner) spinner->SetActive(shown);
    }

    Ref<SceneObject> spinner;
};
