#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class AbstractPremiumProductButton;

/// Shows the products of one shop as a row of buttons, with the shop's badges on them.
class ShopDisplayer : public Component {
public:
    explicit ShopDisplayer(Ref<SceneObject> parent) : parent(std::move(parent)) {}

    /// For an empty displayer. A product that its kind of button cannot show is logged and left out.
    void Populate(const std::string& shopID);
    void Clear();

    const std::vector<Ref<AbstractPremiumProductButton>>& Buttons() const { return buttons; }

private:
    Ref<SceneObject> parent;
    std::vector<Ref<AbstractPremiumProductButton>> buttons;
};
