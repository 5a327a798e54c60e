#pragma once

#include <string>

#include "app/pn_utils.h"
#include "engine/ui/controls/button.h"

/// Makes the button on its object open a fixed link, such as a support or store page. It listens from its start until
/// it is destroyed.
class OpenURLButton : public Component {
public:
    explicit OpenURLButton(std::string urlToOpen) : urlToOpen(std::move(urlToOpen)) {}

    void StartStep() override {
        button = Object().GetComponent<Button>();
        if (button) button->OnClick.Add(this, &OpenURLButton::HandleClick);
    }

    void DestroyStep() override {
        if (button) button->OnClick.Remove(this, &OpenURLButton::HandleClick);
    }

private:
    void HandleClick() { PNUtils::OpenLink(urlToOpen); }

    std::string urlToOpen;
    Ref<Button> button;
};
