// What the painting windows and the tint form share for the life of the
// program: the libraries, the three pictures of the zoomed eye, the face
// photo, the brush size and the language letter. Every bitmap here is owned
// here and deleted once, before the libraries go.
#pragma once

#include "common/win/handles.h"
#include "phototools/sorelle/brush.h"
#include "phototools/sorelle/eye_pictures.h"
#include "phototools/sorelle/sorelle_libraries_win.h"

namespace sorelle {

struct ProgramState {
  Libraries libraries;  // first, so that it goes last
  EyePictures<win::Bitmap> eye;
  win::Bitmap photo;  // ..\IMAGES\photot.bmp as Omnexa's Load read it
  BrushSize brush;
  char language_letter = 0;  // from the placement text; 0 when there was none
};

}  // namespace sorelle
