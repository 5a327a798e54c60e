#pragma once

#include <string>
#include <vector>

/// One line of a dish's instructions. A ready-made appliance takes no inputs.
struct RecipeStep {
    std::vector<std::string> inputs;
    std::string baseAppliance;
    std::string output;

    /// "[egg] + [ham] > (pan) = [omelette]", or "(urn) = [coffee]".
    std::string ToString() const;
};
