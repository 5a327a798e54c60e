#pragma once

#include "engine/scene/component.h"

/// Tags an object with an id, so that a screen can pick it out from its siblings.
class IDMappedComponent : public Component {
public:
    explicit IDMappedComponent(std::string id) : id(std::move(id)) {}

    const std::string& ID() const { return id; }

private:
    std::string id;
};
