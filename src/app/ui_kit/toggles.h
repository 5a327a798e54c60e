#pragma once

#include "app/ui_kit/part.h"
#include "engine/ui/controls/toggle.h"

/// These follow their toggle's state however it is set, and have a face as buttons do.
namespace kit {

/// A sliding on/off switch. Its animator's bool is "Toggle_State".
Part<Toggle> Switch(Node parent, std::string name, bool on = false);
/// A line of a settings page: an icon, a label and, at the right end, the switch that is returned. The line, which is
/// the switch's parent, is named "<name> Row".
Part<Toggle> SwitchRow(Node parent, std::string name, std::string_view icon, std::string key);

/// A row of tabs, of which one at a time is on.
Node TabBar(Node parent, std::string name = "Tabs");
Part<Toggle> Tab(Node bar, std::string name, std::string key, std::string_view icon = {});

/// A card that gets a golden frame and a tick while it is on. Give it a size, and fill its face.
Part<Toggle> ChoiceCard(Node parent, std::string name);
/// Shows the object only while the toggle is in that state.
void ShowWhile(Ref<Toggle> toggle, bool on, Node shown);

} // namespace kit
