// The playfield: the largest rectangle of the table's aspect ratio in the client area.
#pragma once

#include "platform/raster_surface.h"

constexpr float kPlayfieldAspect = 1.66f;

PixelRect FitPlayfield(int clientWidth, int clientHeight, float aspect);
