#pragma once

#include "framework/core/service_locator.h"

/// The store service, through which every product is bought.
class StoreManager : public Component {
public:
    static constexpr Corvane::ServiceAttribute SERVICE{"StoreManager"};

    // TODO: purchases.
    void Initialize() {}
};
