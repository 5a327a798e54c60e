#pragma once

#include "content/core/entity_data.h"
#include "content/core/translation.h"

/// One tip of the loading screen. Its display name is the whole sentence to show.
class TipData : public EntityData {
public:
    std::string DisplayName() const override { return TranslateTip(displayName); }
};
