#pragma once

#include <string>

#include "app/pn_utils.h"
#include "engine/ui/controls/button.h"

/// Makes the button on its object open a link.
class OpenURLButton : public Component {
public:
    explicit OpenURLButton(std::string urlToOpen) : urlToOpen(std::move(urlToOpen)) {}

    void StartStep() override {
        Object().GetComponent<Button>()->OnClick.Add(this, [this] { PNUtils::OpenLink(urlToOpen); });
    }

private:
    std::string urlToOpen;
};
