#pragma once

#include "pack/waveform.h"

class KeyedRecord;

/// Makes the sound of a recipe (see docs/assets.md), always the same. Throws `AssetError` for a faulty one.
Waveform Synthesise(const KeyedRecord& recipe);
