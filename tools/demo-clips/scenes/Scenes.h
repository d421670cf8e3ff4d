#pragma once

#include "demo-clips/scenes/Canvas.h"

/// Each of these paints one whole frame.
namespace fenniq::demo {

// Daylight.cpp
void hills(Canvas &c);
void sea(Canvas &c);
void blossom(Canvas &c);
void balloons(Canvas &c);

// Forest.cpp
void snowfall(Canvas &c);
void fireflies(Canvas &c);

// Night.cpp
void aurora(Canvas &c);
void bokeh(Canvas &c);
void city(Canvas &c);
void lanterns(Canvas &c);

} // namespace fenniq::demo
