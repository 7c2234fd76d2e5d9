// Outlines of the shape elements (path, rect, circle, ellipse, line, polyline,
// polygon) in user space.
#pragma once

#include <vector>

#include "graphics/svg/svg_document.h"
#include "graphics/svg/svg_path_builder.h"

// The value of an attribute (name, value, ..., null), or null.
const char* SvgAttribute(const char** attributes, const char* name);

// Builds the outline of the element `name`; false when it is no shape.
bool SvgBuildShape(const SvgViewport& viewport, const char* name, const char** attributes, SvgPathBuilder* b);

// The exact bounding box of the paths: x0, y0, x1, y1.
void SvgPathBounds(const std::vector<SvgPath>& paths, float* bounds);
