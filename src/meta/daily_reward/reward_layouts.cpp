/*
 * Builds the tappable reward widgets: a round medallion for a single reward and a card for a day
 * of the week. Both follow one path: make the button, put the visuals on its face, hand the parts
 * to a display component on the button's object, then bind the click to that component. The
 * content comes later through the component, so the pictures and amounts start without a reward.
 */
#include "meta/daily_reward/reward_layouts.h"

#include "app/ui_kit/kit.h"
#include "content/core/translation.h"
#include "engine/core/format.h"
#include "progression/data_manager.h"

namespace {

/// A card with the name of its day on a tag across the top edge.
kit::Node DayCard(kit::Node face, std::string name, kit::CardStyle style, kit::Tone tone, const std::string& day) {
    // The tag is centred on the card's top edge, so half of its 56 height, 28, stands above the
    // card.
    const kit::Node card = kit::Card(face, std::move(name), style).Fill({0, 22, 0, 0});
    const auto tag = kit::Surface(card, "Tag", kit::TonedSprite("Badge", tone)).Size(184, 56).CentredAt(kit::TOP);
    kit::Value(tag, "Day", kit::FontOn(tone, kit::OUTLINED_SMALL), day).Fill({12, 4});
    return card;
}

} // namespace

// Every measure scales with `size`: at 200 the font is 56, the amount's box is 200 by 80 and its
// offset is 20. The picture spans 0.66 of the plaque both ways, which keeps its area square.
kit::Part<RewardDisplay> BuildRewardMedallion(kit::Node parent, std::string name, float size) {
    const auto button = kit::Tappable(parent, std::move(name)).Size(size, size);
    const auto plaque = kit::Medallion(kit::FaceOf(button), "Medallion", size).CentredAt(kit::CENTRE);
    const auto icon = kit::Picture(plaque, "Picture").Span({0.17f, 0.21f}, {0.83f, 0.87f});
    const auto amount = kit::Value(plaque, "Amount", kit::DISPLAY.Sized(size * 0.28f))
                            .Size(size, size * 0.4f)
                            .CentredAt(kit::BOTTOM, {0, size * 0.1f});

    const auto display = button.Object().AddComponent<RewardDisplay>(RewardDisplay::Parts{icon, amount});
    button->OnClick.Add(display, &RewardDisplay::HandleRewardSelected);
    return display;
}

kit::Part<DailyRewardDisplay> BuildDailyRewardCell(kit::Node week, int day) {
    using kit::CardStyle, kit::Tone;
    // Days count from 1, so the last day equals the week's length and not one less.
    const bool isLast = day == DataManager::DAILY_REWARD_WEEK_LENGTH;
    const auto button = kit::Tappable(week, Format("Day {0}", day)).Size(200, 280);
    const kit::Node face = kit::FaceOf(button);

    // All three cards are built on the same face, and `Looks` below receives them as separate sets
    // to switch between.
    const kit::Node standard = DayCard(face, "Standard", isLast ? CardStyle::Premium : CardStyle::Plain,
                                       isLast ? Tone::Premium : Tone::Quiet, Format(Translate("Daily_Day"), day));
    const kit::Node tomorrow = DayCard(face, "Tomorrow", CardStyle::Teal, Tone::Teal, Translate("Daily_Tomorrow"));
    const kit::Node today = DayCard(face, "Today", CardStyle::Gold, Tone::Danger, Translate("Daily_Today"));
    // Both calls move to the front of the sibling order, so the later one wins: the sunburst ends
    // up first and the highlight after it.
    kit::Highlight(today).Object().SetAsFirstSibling();
    kit::Sunburst(today, 210).CentredAt(kit::CENTRE, {0, 14}).Object().SetAsFirstSibling();

    // The picture and the amount belong to the face, not to a card, so the three looks share them.
    const auto icon = kit::Picture(face, "Picture").Size(132, 132).CentredAt(kit::CENTRE, {0, 8});
    const auto amount = kit::Value(face, "Amount", kit::HEADING).Size(170, 64).At(kit::BOTTOM, {0, 18});
    // The veil and the check share this box, so switching one object shows or hides the whole
    // collected mark.
    const kit::Node collected = kit::Box(face, "Collected").Fill();
    kit::Surface(collected, "Veil", "atlas_ui/Rounded", kit::PAPER.WithAlpha(0.6f)).Fill({12, 58, 12, 16});
    kit::Icon(collected, "Check", 116).CentredAt(kit::CENTRE, {22, -10}).Animated(kit::POP);

    const auto cell = button.Object().AddComponent<DailyRewardDisplay>(
        RewardDisplay::Parts{icon, amount}, DailyRewardDisplay::Looks{{today}, {tomorrow}, {standard}, collected});
    button->OnClick.Add(cell, &DailyRewardDisplay::HandleRewardSelected);
    return cell;
}
