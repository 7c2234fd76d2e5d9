// The size at which every card picture is rendered once, chosen from the screen width.
#pragma once

extern int PictureWidth;
extern int PictureHeight;

struct PictureSize {
  int width, height;
};

// 120 x 172 below 1920 pixels; 2 x (1 + (sx - 1920) / 1920) times that up to 3840; twice above.
PictureSize PictureSizeForScreen(int screenWidth);
