/*
 * Starts the card graphics; the drawing backend and the artwork source are installed before
 * InitCardPictures, which loads the artwork through them while building its table.
 */
#include "graphics/pictures/card_graphics_win.h"

#include <windows.h>

#include "cards/card_size.h"
#include "graphics/pictures/artwork_images.h"
#include "graphics/pictures/card_pictures.h"
#include "graphics/pictures/picture_size.h"
#include "platform/win32/gdiplus_canvas_win.h"

void InitCardGraphics() {
  CardWidth = 120;
  CardHeight = 172;
  const PictureSize size = PictureSizeForScreen(GetSystemMetrics(SM_CXSCREEN));
  InstallGdiplusBackend();
  UseEmbeddedArtwork();
  InitCardPictures(size.width, size.height);
}
