#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "framework/popups/popup.h"

/// The popups that can be opened by id from anywhere. A popup's id is its template's name.
std::vector<Template<Corvane::Popup>> DefaultPopups();
