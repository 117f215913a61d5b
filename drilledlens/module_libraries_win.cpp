#include "drilledlens/module_libraries_win.h"

#include "common/win/library.h"

namespace rudevi {
namespace {

using CleanImageFn = HBITMAP(__cdecl*)(HBITMAP);

// The size of a file, or -1 when it cannot be opened.
LONGLONG file_size(const std::string& path) {
  win::File f(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!f || !GetFileSizeEx(f.get(), &size)) return -1;
  return size.QuadPart;
}

// A name beside the target that no other save of this process uses.
std::string temporary_name(const std::string& path) {
  static LONG counter = 0;
  return path + ".~" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(InterlockedIncrement(&counter)) +
         ".tmp";
}

// GetProcAddress without a message; null for a library that is not there
// (a null module would name the program itself).
FARPROC find_quietly(HMODULE library, const char* entry) { return library ? GetProcAddress(library, entry) : nullptr; }

}  // namespace

void ModuleLibraries::load() {
  omnexa_ = win::load_library(omnexa::kLibrary);
  tracol_ = win::load_library("Tracol.dll");
  filter_ = win::load_library("filter.dll");
}

void ModuleLibraries::free() {
  filter_.reset();
  tracol_.reset();
  omnexa_.reset();
}

omnexa::LoadFn ModuleLibraries::find_load() const { return win::find_entry_as<omnexa::LoadFn>(omnexa_.get(), "Load"); }

win::Bitmap ModuleLibraries::load_bitmap_file(omnexa::LoadFn load, const std::string& path) {
  if (!load) return win::Bitmap();
  return win::Bitmap(load(GetFocus(), path.c_str()));
}

win::Bitmap ModuleLibraries::clean_image(HBITMAP photo) const {
  auto clean = win::find_entry_as<CleanImageFn>(filter_.get(), "CleanImage");
  if (!clean || !photo) return win::Bitmap();
  return win::Bitmap(clean(photo));
}

bool ModuleLibraries::save_bitmap_file(HBITMAP bitmap, const std::string& path) const {
  auto save = win::find_entry_as<omnexa::SaveFn>(omnexa_.get(), "Save");
  if (!save || !bitmap) return false;
  const std::string temp = temporary_name(path);
  save(bitmap, temp.c_str());
  // Save's result means nothing to its callers; what it wrote does. A BMP
  // file holds at least its two headers.
  constexpr LONGLONG kHeaders = 14 + 40;
  if (file_size(temp) >= kHeaders && MoveFileExA(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    return true;
  }
  DeleteFileA(temp.c_str());
  return false;
}

bool ModuleLibraries::has_save() const { return find_quietly(omnexa_.get(), "Save") != nullptr; }

ModuleLibraries::FillPoly2bFn ModuleLibraries::find_fill_poly2b() const {
  return reinterpret_cast<FillPoly2bFn>(reinterpret_cast<void (*)()>(find_quietly(filter_.get(), "FillPoly2b")));
}

}  // namespace rudevi
