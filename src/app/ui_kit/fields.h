#pragma once

#include "app/ui_kit/part.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"

/// Both are 400 by 88 unless sized.
namespace kit {

/// The placeholder is shown as it is, not translated.
Part<InputField> TextField(Node parent, std::string name, std::string placeholder,
                           InputField::Content content = InputField::Content::Any);
Part<Dropdown> OptionField(Node parent, std::string name);

} // namespace kit
