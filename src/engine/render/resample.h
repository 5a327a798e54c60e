#pragma once

#include "engine/draw/bitmap.h"

/// The picture at another size, each new pixel the average of the area it covers. Meant for shrinking.
Bitmap Resample(const Bitmap& source, int width, int height);
