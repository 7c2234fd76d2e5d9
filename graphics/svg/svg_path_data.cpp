// The path data grammar: commands with implicit repeats, relative forms, and arc
// flags that may run into the next number ("a1 1 0 1150 50").
#include <cstring>

#include "graphics/svg/svg_path_builder.h"
#include "graphics/svg/svg_values.h"

namespace {

int ArgumentCount(char command) {
  switch (command | 0x20) {  // lower case
    case 'm':
    case 'l':
    case 't': return 2;
    case 'h':
    case 'v': return 1;
    case 'c': return 6;
    case 's':
    case 'q': return 4;
    case 'a': return 7;
    case 'z': return 0;
  }
  return -1;
}

bool ReadFlag(const char** s, float* out) {
  *s = SvgSkipSeparator(*s);
  if (**s != '0' && **s != '1') return false;
  *out = float(**s - '0');
  ++*s;
  return true;
}

bool ReadArguments(const char** cursor, char command, int count, float* args) {
  const char* s = *cursor;
  bool arc = (command | 0x20) == 'a';
  for (int i = 0; i < count; ++i) {
    if (arc && (i == 3 || i == 4)) {
      if (!ReadFlag(&s, &args[i])) return false;
      continue;
    }
    s = i ? SvgSkipSeparator(s) : SvgSkipSpaces(s);
    if (!SvgReadNumber(&s, &args[i])) return false;
  }
  *cursor = s;
  return true;
}

struct PathState {
  SvgPathBuilder* b;
  char previous = 0;             // the command of the previous segment, upper case
  float lastCx = 0, lastCy = 0;  // its last control point, for the smooth forms
};

void Execute(PathState* st, char command, const float* a) {
  SvgPathBuilder* b = st->b;
  bool relative = command >= 'a';
  float ox = relative ? b->x : 0, oy = relative ? b->y : 0;
  char upper = char(command & ~0x20);
  // Smooth segments reflect the previous control point only after a segment of their own family.
  bool afterCubic = st->previous == 'C' || st->previous == 'S';
  bool afterQuad = st->previous == 'Q' || st->previous == 'T';
  float reflectX = 2 * b->x - st->lastCx, reflectY = 2 * b->y - st->lastCy;
  switch (upper) {
    case 'M': b->MoveTo(ox + a[0], oy + a[1]); break;
    case 'L': b->LineTo(ox + a[0], oy + a[1]); break;
    case 'H': b->LineTo(ox + a[0], b->y); break;
    case 'V': b->LineTo(b->x, oy + a[0]); break;
    case 'C':
      st->lastCx = ox + a[2];
      st->lastCy = oy + a[3];
      b->CubicTo(ox + a[0], oy + a[1], st->lastCx, st->lastCy, ox + a[4], oy + a[5]);
      break;
    case 'S':
      if (!afterCubic) reflectX = b->x, reflectY = b->y;
      st->lastCx = ox + a[0];
      st->lastCy = oy + a[1];
      b->CubicTo(reflectX, reflectY, st->lastCx, st->lastCy, ox + a[2], oy + a[3]);
      break;
    case 'Q':
      st->lastCx = ox + a[0];
      st->lastCy = oy + a[1];
      b->QuadTo(st->lastCx, st->lastCy, ox + a[2], oy + a[3]);
      break;
    case 'T':
      if (!afterQuad) reflectX = b->x, reflectY = b->y;
      st->lastCx = reflectX;
      st->lastCy = reflectY;
      b->QuadTo(reflectX, reflectY, ox + a[0], oy + a[1]);
      break;
    case 'A': b->ArcTo(a[0], a[1], a[2], a[3] != 0, a[4] != 0, ox + a[5], oy + a[6]); break;
    case 'Z': b->Close(); break;
  }
  st->previous = upper;
}

}  // namespace

void SvgParsePathData(const char* s, SvgPathBuilder* b) {
  PathState st{b};
  char command = 0;
  for (;;) {
    s = SvgSkipSeparator(s);
    if (!*s) return;
    if (ArgumentCount(*s) >= 0) {
      command = *s++;
      // Path data has to begin with a move.
      if (!st.previous && (command | 0x20) != 'm') return;
    } else if (!command || (command | 0x20) == 'z') {
      return;  // numbers with no command to repeat
    }
    float args[7];
    if (!ReadArguments(&s, command, ArgumentCount(command), args)) return;
    Execute(&st, command, args);
    // Pairs after a move are lines, relative after a relative move.
    if (command == 'M') command = 'L';
    if (command == 'm') command = 'l';
  }
}
