/*
 * Wraps a GDI bitmap in a GDI+ image and saves it with the encoder registered for image/png. GDI+
 * must already be started, since nothing here starts it. The caller keeps the bitmap, which must
 * not be selected into a device context meanwhile.
 */
#include "platform/win32/png_file_win.h"

#include <objidl.h>
// objidl.h first: the GDI+ headers need its types.
#include <gdiplus.h>

#include <cstring>
#include <vector>

namespace gp = Gdiplus::DllExports;

namespace {

bool FindPngEncoder(CLSID* clsid) {
  UINT count = 0, bytes = 0;
  if (gp::GdipGetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0) return false;
  // Sized by bytes, not count, because the strings the records point to lie in the same buffer.
  std::vector<unsigned char> buffer(bytes);
  auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (gp::GdipGetImageEncoders(count, bytes, codecs) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < count; ++i)
    if (codecs[i].MimeType && wcscmp(codecs[i].MimeType, L"image/png") == 0) {
      *clsid = codecs[i].Clsid;
      return true;
    }
  return false;
}

}  // namespace

bool SaveBitmapAsPng(HBITMAP bitmap, const wchar_t* path) {
  CLSID png;
  if (!FindPngEncoder(&png)) return false;
  Gdiplus::GpBitmap* image = nullptr;
  if (gp::GdipCreateBitmapFromHBITMAP(bitmap, nullptr, &image) != Gdiplus::Ok) return false;
  const bool saved = gp::GdipSaveImageToFile(image, path, &png, nullptr) == Gdiplus::Ok;
  gp::GdipDisposeImage(image);
  return saved;
}
