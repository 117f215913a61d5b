// Exports of the bitmap utilities: copy and crop through GDI, the BMP
// loader, the library's pixel operations and the DIB diagnostic.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "common/file_io.h"
#include "common/guard.h"
#include "common/number_text.h"
#include "common/win/bitmap_copy.h"
#include "common/win/handles.h"
#include "common/win/message_box.h"
#include "imagefilters/image_export_win.h"
#include "imagefilters/point_ops.h"
#include "include/Tracol.h"
#include "lenscontour/bitmap_ops.h"
#include "lenscontour/bmp_loader.h"
#include "lenscontour/messages.h"

using dib::PackedDib;

namespace {

// A bitmap compatible with the owner's device context (the screen's when
// there is no owner) holding the picture; null after the library's box.
win::Bitmap make_loaded_bitmap(HWND owner, const std::optional<PackedDib>& picture) {
  // An owner handle that IsWindow rejects is replaced by null rather than passed on.
  win::WindowDc dc(owner && IsWindow(owner) ? owner : nullptr);
  win::Bitmap bitmap;
  if (picture && dc) {
    const auto* header = reinterpret_cast<const BITMAPINFO*>(picture->header());
    // With no init flag the bitmap takes only the header's size and the DC's format; its pixels
    // come from SetDIBits below, which converts the 24-bit rows.
    bitmap.reset(CreateDIBitmap(dc.get(), &header->bmiHeader, 0, nullptr, nullptr, 0));
    // SetDIBits answers 0 on failure, and a bitmap whose pixels were never set is dropped rather
    // than returned.
    if (bitmap && SetDIBits(dc.get(), bitmap.get(), 0, static_cast<UINT>(picture->height()), picture->pixels(), header,
                            DIB_RGB_COLORS) == 0) {
      bitmap.reset();
    }
  }
  // The box shows for any null result here: pixels that could not be unpacked, no DC, or a GDI
  // failure.
  if (!bitmap) win::message_box(tracol::kBitmapFailed, tracol::kBitmapCaption);
  return bitmap;
}

}  // namespace

HBITMAP Load(HWND owner, char* path) {
  return guard::guarded<HBITMAP>(nullptr, [&]() -> HBITMAP {
    // A null path, an unreadable file or bytes that are not an accepted BMP return null silently;
    // only failures after the layout is accepted reach the message in make_loaded_bitmap.
    if (!path) return nullptr;
    const auto file = fileio::read_file(path);
    if (!file) return nullptr;
    const auto layout = tracol::bmp_layout(file->data(), file->size());
    if (!layout) return nullptr;  // not a picture Load reads: no message
    // release hands the handle to the caller, who deletes it with DeleteObject.
    return make_loaded_bitmap(owner, tracol::unpack_bmp(*layout, file->data())).release();
  });
}

extern "C" {

HBITMAP __cdecl CopyBitmap(HBITMAP bitmap) {
  return guard::guarded<HBITMAP>(nullptr, [&]() -> HBITMAP {
    BITMAP info{};
    // A handle for which GetObjectA does not fill a whole BITMAP is refused.
    if (!bitmap || GetObjectA(bitmap, sizeof info, &info) != static_cast<int>(sizeof info)) return nullptr;
    // The rectangle spans the whole picture, so the copy has the source's width and height.
    return win::copy_bitmap_rect(bitmap, 0, 0, info.bmWidth, info.bmHeight).release();
  });
}

HBITMAP __cdecl CropBitmap(HBITMAP bitmap, const RECT* rect) {
  return guard::guarded<HBITMAP>(nullptr, [&]() -> HBITMAP {
    if (!rect) return nullptr;
    // The RECT's fields pass as left, top, right and bottom, with rows counted from the top.
    return win::copy_bitmap_rect(bitmap, rect->left, rect->top, rect->right, rect->bottom).release();
  });
}

HBITMAP __cdecl chargeEtTraite(void) {
  return guard::guarded<HBITMAP>(nullptr, [&]() -> HBITMAP {
    // The focus window, which may be null, becomes the owner, and the relative name is looked up
    // from the working folder. The loaded bitmap is deleted when this returns.
    win::Bitmap loaded(Load(GetFocus(), const_cast<char*>("formperc.bmp")));
    if (!loaded) return nullptr;
    // The picture is read back as a packed image and rebuilt, so the caller gets a bitmap distinct
    // from the one loaded.
    auto image = win::read_packed_dib(loaded.get());
    return image ? win::make_bitmap(*image).release() : nullptr;
  });
}

HBITMAP __cdecl PasseHaut(HBITMAP bitmap) {
  return filters::transform(bitmap, [](PackedDib& img) { tracol::passe_haut(img); });
}

HBITMAP __cdecl Verification(HBITMAP bitmap) {
  return filters::transform(bitmap, [](PackedDib& img) { tracol::verification(img); });
}

HBITMAP __cdecl Verification2(HDC dc, HBITMAP bitmap) {
  return guard::guarded<HBITMAP>(nullptr, [&]() -> HBITMAP {
    // A box appears before any work and another after the step that ends it, so each path through
    // here shows two boxes.
    win::message_box("debut");
    // Room for the colour masks or table that the second call may add.
    struct {
      BITMAPINFOHEADER header;
      RGBQUAD colours[256];
    } info{};
    info.header.biSize = sizeof info.header;
    // A zero bit count with no buffer makes GetDIBits fill in only the header, giving the bitmap's
    // own size and depth.
    info.header.biBitCount = 0;
    auto* as_info = reinterpret_cast<BITMAPINFO*>(&info);
    if (!GetDIBits(dc, bitmap, 0, 0, nullptr, as_info, DIB_RGB_COLORS)) {
      win::message_box("Dans le GetDIBits");
      return nullptr;
    }
    // The rows need this much whatever biSizeImage says.
    const unsigned long long rows = static_cast<unsigned long long>(std::llabs(info.header.biHeight));
    // Rows are padded to 4 bytes: width 100 at 24 bits gives (2400 + 31) / 32 * 4 = 300 bytes.
    const unsigned long long stride =
        (static_cast<unsigned long long>(info.header.biWidth) * info.header.biBitCount + 31) / 32 * 4;
    const unsigned long long size = std::max<unsigned long long>(info.header.biSizeImage, stride * rows);
    // A size beyond what SIZE_T holds is treated as an allocation failure.
    win::Global block(size <= SIZE_MAX ? GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, static_cast<SIZE_T>(size)) : nullptr);
    if (!block) {
      win::message_box("Dans le GlobalAlloc");
      return nullptr;
    }
    // A fixed 133 rows from the bottom are asked for whatever the height. Only the count GetDIBits
    // returns is shown, and the bits go with the block.
    const int copied = GetDIBits(dc, bitmap, 0, 133, block.get(), as_info, DIB_RGB_COLORS);
    win::message_box(numtext::format_int(copied));
    // The caller's own handle is returned, not a copy.
    return bitmap;
  });
}

HBITMAP __cdecl Filtre(HBITMAP bitmap, const int* kernel, int divisor) {
  // Refused arguments return null before the picture is read.
  if (!kernel || divisor == 0) return nullptr;
  return filters::transform(bitmap, [=](PackedDib& img) { return tracol::filtre(img, kernel, divisor); });
}

HBITMAP __cdecl TraiteVerre(HBITMAP bitmap, int* pairs, int* count) {
  if (!pairs || !count) return nullptr;
  int found = 0;
  HBITMAP result = filters::transform(bitmap, [&](PackedDib& img) { found = filters::traite_verre(img, pairs); });
  // count is written only when a result bitmap exists; on failure it keeps the caller's value.
  if (result) *count = found;
  return result;
}

}  // extern "C"
