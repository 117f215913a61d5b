/*
 * Reads GDI bitmaps into DIB rows through the screen's device context, and builds
 * screen-compatible bitmaps back from DIB rows. describe_bitmap is the shared check that a handle
 * is a bitmap. read_packed_dib sizes a PackedDib from that description and fills it through
 * read_packed_rows, which calls GetDIBits twice over the picture's own header. read_dib_rows is
 * for callers that bring their own header and buffer. Both make_bitmap forms end in CreateDIBitmap
 * with CBM_INIT. Each call takes and releases its own screen DC.
 */
#include "common/win/bitmap_dib.h"

namespace win {

std::optional<BITMAP> describe_bitmap(HBITMAP bitmap) {
  BITMAP bm{};
  // GetObjectA returns the number of bytes it wrote, so only a return of the full BITMAP size is
  // accepted; a foreign handle gives 0.
  if (!bitmap || GetObjectA(bitmap, sizeof bm, &bm) != static_cast<int>(sizeof bm)) return std::nullopt;
  return bm;
}

std::optional<dib::PackedDib> read_packed_dib(HBITMAP bitmap) {
  const auto bm = describe_bitmap(bitmap);
  if (!bm) return std::nullopt;
  // An empty result from create ends the read before any GetDIBits call; the picture takes the
  // bitmap's width and height as they are.
  auto picture = dib::PackedDib::create(bm->bmWidth, bm->bmHeight);
  if (!picture || !read_packed_rows(bitmap, *picture)) return std::nullopt;
  return picture;
}

bool read_packed_rows(HBITMAP bitmap, dib::PackedDib& picture) {
  if (!bitmap) return false;
  ScreenDc screen;
  if (!screen) return false;
  auto* header = reinterpret_cast<BITMAPINFO*>(picture.header());
  // Every row of the picture is requested, from row 0 up to its height.
  const UINT rows = static_cast<UINT>(picture.height());
  // The first call lets the system complete the header (biSizeImage); the
  // second copies the rows.
  if (!GetDIBits(screen.get(), bitmap, 0, rows, nullptr, header, DIB_RGB_COLORS)) return false;
  // Keep the layout ours whatever the query filled in.
  header->bmiHeader.biBitCount = 24;
  header->bmiHeader.biCompression = BI_RGB;
  header->bmiHeader.biSizeImage = static_cast<DWORD>(picture.pixel_bytes());
  header->bmiHeader.biClrUsed = 0;
  // Any non-zero row count counts as success here, while read_dib_rows requires every row.
  return GetDIBits(screen.get(), bitmap, 0, rows, picture.pixels(), header, DIB_RGB_COLORS) != 0;
}

bool read_dib_rows(HBITMAP bitmap, BITMAPINFO* info, void* bits) {
  if (!bitmap || !info || !bits) return false;
  const LONG height = info->bmiHeader.biHeight;
  // A top-down header (negative height) or a zero height is refused, so the row count passed below
  // is always positive and the result can be compared with it.
  if (height <= 0) return false;
  ScreenDc screen;
  if (!screen) return false;
  // Success means GetDIBits reported exactly as many rows as the header's height: 100 for a
  // 100-row header.
  return GetDIBits(screen.get(), bitmap, 0, static_cast<UINT>(height), bits, info, DIB_RGB_COLORS) == height;
}

Bitmap make_bitmap(const dib::PackedDib& picture) {
  // The PackedDib's header and pixels go through the general form, so both paths build the bitmap
  // the same way.
  return make_bitmap(reinterpret_cast<const BITMAPINFO*>(picture.header()), picture.pixels());
}

Bitmap make_bitmap(const BITMAPINFO* info, const void* bits) {
  if (!info || !bits) return Bitmap();
  ScreenDc screen;
  if (!screen) return Bitmap();
  // CBM_INIT fills the new bitmap from bits, read through the colour layout that info describes;
  // CreateDIBitmap's null on failure gives an empty owner.
  return Bitmap(CreateDIBitmap(screen.get(), &info->bmiHeader, CBM_INIT, bits, info, DIB_RGB_COLORS));
}

}  // namespace win
