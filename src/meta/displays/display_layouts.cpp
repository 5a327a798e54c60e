/*
 * Assembles ready-made displays by adding display components to pieces of the kit. The balance
 * pills share one helper, which puts a currency source and its listeners on the pill itself. The
 * `As...` functions equip a text that already exists, while the others create their own nodes
 * under a parent.
 */
#include "meta/displays/display_layouts.h"

#include "meta/displays/currency_listeners.h"

namespace displays {
namespace {

// The source is added first because the three listeners take a reference to it. The icon serves
// two of them: one sets its sprite and the other fires "Bump" on its driver.
void FollowBalance(kit::Node pill, const std::string& currencyID) {
    const auto icon = kit::IconOf(pill).Animated(kit::REACT);
    const auto balance = pill->AddComponent<BaseCurrencyDisplay>(currencyID);
    pill->AddComponent<UICurrencySpriteDisplay>(balance, icon);
    pill->AddComponent<CurrencyCounter>(balance, pill->AddComponent<LongRollCounterDisplay>(kit::LabelOf(pill)));
    pill->AddComponent<AnimatedCurrencyEffect>(balance, Corvane::DriverOf(icon.Object()), "Bump");
}

} // namespace

kit::Part<Image> BalancePill(kit::Node parent, std::string name, const std::string& currencyID, float width) {
    const auto pill = kit::Pill(parent, std::move(name), "", width);
    FollowBalance(pill, currencyID);
    return pill;
}

kit::Part<Button> BalanceButton(kit::Node parent, std::string name, const std::string& currencyID, float width) {
    const auto button = kit::PillButton(parent, std::move(name), "", width);
    FollowBalance(button, currencyID);
    return button;
}

// No currency is bound yet; the caller does that through the returned display.
kit::Part<UICurrencyDisplay> Amount(kit::Node parent, std::string name, const kit::Font& font, float iconSize) {
    const kit::Node row = kit::Row(parent, std::move(name), {.spacing = 8});
    const auto icon = kit::Icon(row, "", iconSize);
    return row->AddComponent<UICurrencyDisplay>(kit::Label(row, "", font), CurrencyLabelOptions(), icon);
}

Ref<UICurrencyDisplay> AsPrice(Ref<Text> label) {
    // No image is passed, so the currency's picture can appear just as an inline icon in the text.
    return label->Object().AddComponent<UICurrencyDisplay>(label, CurrencyLabelOptions{.appendCurrencyIcon = true});
}

Ref<UIItemDisplay> AsItemCount(Ref<Text> label, std::string itemID) {
    SceneObject& object = label->Object();
    // The inner `AddComponent` wraps the label first; both components end up on the label's own
    // object.
    return object.AddComponent<UIItemDisplay>(object.AddComponent<TextDisplay>(label), std::move(itemID));
}

kit::Part<UIItemCountDisplay> ItemMarks(kit::Node parent, std::string name, std::string itemID, std::string_view icon,
                                        int most, float size) {
    const auto marks = kit::Counter(parent, std::move(name), icon, most, size);
    return marks.Object().AddComponent<UIItemCountDisplay>(marks, std::move(itemID));
}

Ref<TimeConversionDisplay> AsCountdown(kit::Node holder, std::string converterID) {
    // A holder that is itself a text is used directly; otherwise its label is taken.
    const Ref<Text> own = holder->GetComponent<Text>();
    // This goes on the holder even when the text is a child, because the countdown switches the
    // object of its `TextDisplay` on and off. The holder must have a parent to carry the countdown
    // itself.
    const auto text = holder->AddComponent<TextDisplay>(own ? own : Ref<Text>(kit::LabelOf(holder)));
    return holder->Parent()->AddComponent<TimeConversionDisplay>(text, std::move(converterID));
}

} // namespace displays
