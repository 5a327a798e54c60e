/*
 * Formats a recipe step as one line of text, joining the inputs and then adding the appliance and
 * output.
 */
#include "content/world/recipe_step.h"

#include "engine/core/format.h"

namespace {

constexpr auto INGREDIENT_TOKEN_FORMATTER = "[{0}]";
constexpr auto INGREDIENT_CONTCAT_TOKEN = " + ";
constexpr auto INPUT_TO_APPLIANCE_TOKEN = " > ";
constexpr auto APPLIANCE_AND_OUTPUT_FORMATTER = "({0}) = [{1}]";

} // namespace

std::string RecipeStep::ToString() const {
    std::string line;
    for (const std::string& input : inputs) {
        line += Format(INGREDIENT_TOKEN_FORMATTER, input);
        // Compares addresses, not text, so a repeated input is not mistaken for the last: egg
        // twice gives "[egg] + [egg] > ".
        line += &input == &inputs.back() ? INPUT_TO_APPLIANCE_TOKEN : INGREDIENT_CONTCAT_TOKEN;
    }
    return line + Format(APPLIANCE_AND_OUTPUT_FORMATTER, baseAppliance, output);
}
