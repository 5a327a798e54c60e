/*
 * Looks names up in the running game's assets, texts and data manager, and reports at the given
 * place those that lead nowhere. The outcome of a lookup goes to Place::Expect, which records a
 * finding without throwing, so a caller carries on to its next check. Ids that belong to a world
 * are sought through AnyWorld, and ExpectReward picks among the simpler lookups by the kind of
 * reward. The data manager must have loaded its content before ids are looked up, or good ones
 * would be reported.
 */
#include "check/expectations.h"

#include <algorithm>

#include "app/streaming/resource_address.h"
#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "content/world/world_data.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/text/inline_sprites.h"
#include "engine/text/localization.h"
#include "progression/data_manager.h"
#include "progression/rewards/currency_reward.h"
#include "progression/rewards/multi_reward_reward.h"
#include "progression/rewards/upgrade_rewards.h"

using namespace Corvane;

namespace {

// Stops at the first loaded world that satisfies the predicate. With no worlds loaded the answer
// is false, so the id counts as missing.
template <class Predicate>
bool AnyWorld(Predicate predicate) {
    const auto worlds = ServiceLocator::Get<DataManager>()->GetLoadedWorldData(true);
    return std::ranges::any_of(worlds, [&](const auto& world) { return predicate(*world); });
}

// Takes any range of pointers to things with an ID(), so that ingredients and appliances can share
// it.
template <class Items>
bool HoldsID(const Items& items, const std::string& id) {
    return std::ranges::any_of(items, [&](const auto& item) { return item->ID() == id; });
}

} // namespace

void ExpectText(const Place& place, const std::string& key) {
    place.Expect(Engine::Local<Localization>().TryTranslate(key).has_value(), "there is no text \"{0}\"", key);
}

void ExpectSprite(const Place& place, const std::string& name) {
    place.Expect(Assets::TryFindSprite(name) != nullptr, "there is no sprite \"{0}\"", name);
}

void ExpectInlineIcon(const Place& place, const std::string& name) {
    place.Expect(Engine::Local<InlineSprites>().Find(name) != nullptr, "there is no inline icon \"{0}\"", name);
}

void ExpectSound(const Place& place, const std::string& path) {
    place.Expect(Assets::TryFindClip(path) != nullptr, "there is no sound \"{0}\"", path);
}

void ExpectAsset(const Place& place, const ResourceAddress& address) {
    const std::string& name = address.FileAddress();
    const auto bundle = AssetBundle::Load(address.AssetBundleID());
    const size_t slash = name.find('/');
    // A slash tells the kinds of name apart. "layout" has none, so it may be a prefab or a text
    // file. "icons/Star" is split, and the bundle must hold the atlas "icons" while the sprite is
    // sought by its full name. That search covers other bundles too, so the atlas test is what
    // ties the sprite to this address. A bundle that did not load holds nothing.
    const bool isHeld =
        bundle && (slash == std::string::npos
                       ? bundle->Find(AssetKind::Prefab, name) || bundle->Find(AssetKind::Text, name)
                       : bundle->Find(AssetKind::Atlas, name.substr(0, slash)) && Assets::TryFindSprite(name));
    place.Expect(isHeld, "there is no \"{0}\" in the bundle \"{1}\"", name, address.AssetBundleID());
}

KeyedRecord ExpectBundleFile(const Place& place, const ResourceAddress& address) {
    ExpectAsset(place, address);
    const auto bundle = AssetBundle::Load(address.AssetBundleID());
    // ExpectAsset has already reported an address that leads nowhere, so a lack of text only
    // becomes an empty record here. Callers must be ready for one.
    const auto text = bundle ? bundle->LoadText(address.FileAddress()) : std::nullopt;
    return text ? Json::ParseRecord(*text) : KeyedRecord();
}

void ExpectCurrency(const Place& place, const std::string& id) {
    place.Expect(ServiceLocator::Get<DataManager>()->IsCurrency(id), "there is no currency \"{0}\"", id);
}

void ExpectPowerUp(const Place& place, const std::string& id) {
    place.Expect(ServiceLocator::Get<DataManager>()->PowerUps().contains(id), "there is no power-up \"{0}\"", id);
}

void ExpectIngredient(const Place& place, const std::string& id) {
    auto hasIt = [&](const WorldData& world) { return HoldsID(world.GetAllIngredientData(), id); };
    place.Expect(AnyWorld(hasIt), "there is no ingredient \"{0}\"", id);
}

void ExpectLevel(const Place& place, const std::string& id) {
    place.Expect(AnyWorld([&](const WorldData& world) { return world.HasLevel(id); }), "there is no level \"{0}\"", id);
}

void ExpectWorld(const Place& place, const std::string& id) {
    place.Expect(AnyWorld([&](const WorldData& world) { return world.ID() == id; }), "there is no world \"{0}\"", id);
}

void ExpectReward(const Place& place, const ItemReward* reward) {
    // The order matters: null is turned away before the first call on the pointer, and a reward
    // without a record before its count and id are read. A count of 0 or less is reported but does
    // not return, so a wrong id in the same reward still shows.
    if (!place.Expect(reward != nullptr, "has no reward of a known kind")) return;
    if (!place.Expect(reward->HasRecord(), "has a reward of something that does not exist")) return;
    place.Expect(reward->GetRewardCountValue() > 0, "has a reward of nothing");

    const std::string id = reward->GetRewardID();
    // The dynamic type decides where the id is sought. A kind that matches no branch gets no
    // lookup and has met only the tests above.
    if (dynamic_cast<const CurrencyReward*>(reward)) {
        ExpectCurrency(place, id);
    } else if (dynamic_cast<const ApplianceReward*>(reward)) {
        auto hasIt = [&](const WorldData& world) { return HoldsID(world.GetAllApplianceData(), id); };
        place.Expect(AnyWorld(hasIt), "there is no appliance \"{0}\"", id);
    } else if (dynamic_cast<const IngredientReward*>(reward)) {
        ExpectIngredient(place, id);
    } else if (auto* bundle = dynamic_cast<const MultiRewardReward*>(reward)) {
        // Inner rewards go through the same tests at the same place, however deeply they are
        // nested, and a null one is caught by the first test.
        for (const auto& inner : bundle->InternalRewards()) ExpectReward(place, inner.get());
    }
}
