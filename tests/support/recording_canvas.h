// A vector canvas for tests that records every call, with coordinates mapped
// through the world transform, so the layout of a picture can be checked exactly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/vector_canvas.h"

enum class CanvasOp {
  kFillRect,
  kStrokeRect,
  kGradient,
  kEllipseGradient,
  kPolygon,
  kEllipse,
  kLine,
  kClipRect,
  kClipRounded,
  kResetClip,
  kStrokeRounded,
  kBitmap,
  kString,
  kAntiAlias
};

struct CanvasCall {
  CanvasOp op;
  RectF rect = {};  // device-space bounding box (mapped through the transform)
  float width = 0;  // pen width, radius for rounded rectangles
  uint32_t argb = 0;
  uint32_t bottomArgb = 0;  // a gradient's second colour
  std::u16string text;
  float rotation = 0;  // world rotation in degrees when the call was made
  bool antiAlias = false;
  const CanvasBitmap* bitmap = nullptr;
  std::vector<uint8_t> bitmapPixels;  // a drawn bitmap's bytes (blue, green, red, alpha) as drawn
  std::vector<PointF> points;         // mapped points of polygons and lines
};

struct CanvasLog {
  std::vector<CanvasCall> calls;
  int canvasesMade = 0;
  int bitmapsMade = 0;
  std::vector<CanvasCall> Of(CanvasOp op) const;
};

// Installs the recording backend (bitmaps hold real zeroed pixels) and clears the log.
CanvasLog& InstallRecordingGraphics();
// The world transform of a canvas as it stands, as a rotation and a translation.
float CanvasRotation(const VectorCanvas& canvas);
PointF MapThroughCanvas(const VectorCanvas& canvas, PointF p);
