#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

/// Makes an object, lets the builder fill it, and then runs the creation steps of all that it added.
/// If the builder throws, the object is destroyed again.
Ref<SceneObject> BuildObject(std::string name, Ref<SceneObject> parent,
                             const std::function<void(Ref<SceneObject>)>& builder);

/// The recipe for an object tree: a name, and a builder that fills a new root object and returns its T, which is
/// a component on it or, for Template<SceneObject>, the root itself. A default one is empty and tests false.
///
///     Template<Coin> CoinTemplate() {
///         return {"Coin", [](Ref<SceneObject> root) { return root->AddComponent<Coin>(); }};
///     }
template <class T>
class Template {
public:
    using Builder = std::function<Ref<T>(Ref<SceneObject> root)>;

    Template() = default;
    Template(std::string name, Builder builder)
        : name(std::move(name)),
          builder([builder = std::move(builder)](Ref<SceneObject> root) -> Tracked* { return builder(root).Get(); }),
          throwBuiltType([] { throw static_cast<T*>(nullptr); }) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Template(const Template<Derived>& other)
        : name(other.name), builder(other.builder), throwBuiltType(other.throwBuiltType) {}

    const std::string& Name() const { return name; }
    explicit operator bool() const { return builder != nullptr; }

    /// Builds a copy named "<name>(Clone)", already under its parent when the builder runs.
    Ref<T> Instantiate(Ref<SceneObject> parent = {}) const {
        if (!builder) throw std::logic_error("Cannot instantiate an empty template.");
        Ref<T> made;
        BuildObject(name + "(Clone)", parent, [&](Ref<SceneObject> root) { made = static_cast<T*>(builder(root)); });
        return made;
    }

    /// The same template if what it builds is a U, else an empty one.
    template <class U>
    Template<U> As() const {
        // Only a catch clause can test inheritance at run time without an instance.
        Template<U> cast;
        try {
            if (throwBuiltType) throwBuiltType();
        } catch (U*) {
            cast.name = name;
            cast.builder = builder;
            cast.throwBuiltType = throwBuiltType;
        } catch (void*) {
            return {};
        }
        return cast;
    }

private:
    template <class>
    friend class Template;

    std::string name;
    std::function<Tracked*(Ref<SceneObject>)> builder;
    void (*throwBuiltType)() = nullptr;
};
