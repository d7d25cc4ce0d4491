/*
 * Builds points from coordinates and splits a packed color into channel fractions of 0..1 (a byte
 * of 255 gives 1.0).
 */
#include "graph/Cls2.h"

#include "core/ColorParts.h"
#include "core/Globals.h"

#include <cstdint>

Cls2 Cls2::Init(float x, float y, float z) {
    Cls2 p;
    p.x = x;
    p.y = y;
    p.z = z;
    return p;
}

void Cls2::SplitColor(std::int32_t color, double& red, double& green, double& blue) {
    const ColorBytes parts = ColorParts(color);
    red = parts.red / 255.0;
    green = parts.green / 255.0;
    blue = parts.blue / 255.0;
}
