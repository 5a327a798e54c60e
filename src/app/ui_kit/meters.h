#pragma once

#include "app/ui_kit/part.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/widgets/displays.h"

/// Small things that show a number or a state. `LabelOf` and `IconOf` reach their texts and icons.
namespace kit {

/// A progress bar, 400 by 60 unless sized, with a text over it and, if one is named, an icon on its left end.
Part<TextFillBar> Bar(Node parent, std::string name, Tone tone = Tone::Go, std::string_view icon = {});
/// An icon and a number on a dark plate: a balance, a countdown.
Part<Image> Pill(Node parent, std::string name, std::string_view icon, float width = 260);
/// A pill with a plus sign. All of it can be tapped.
Part<::Button> PillButton(Node parent, std::string name, std::string_view icon, float width = 320);

/// A count or a word on a coloured lozenge that grows with it.
Part<Image> Badge(Node parent, std::string name, Tone tone = Tone::Go, std::string key = {});
/// A throbbing "!" on the parent's top right corner.
Part<Image> NotificationDot(Node parent, std::string name = "Notification", Tone tone = Tone::Danger);
/// A tilted red seal for a few words: a discount, "New".
Part<Image> Sticker(Node parent, std::string name, std::string key = {});
/// A row of icons, of which the first so many show; the others leave a pale shape.
Part<CountBar> Counter(Node parent, std::string name, std::string_view icon, int most, float size = 80);

} // namespace kit
