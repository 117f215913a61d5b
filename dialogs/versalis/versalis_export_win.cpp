// Versalis.dll's one entry: the comparison dialog, shown modally on the
// caller's thread. Every non-null pointer is read once before the dialog
// and written once after it, whichever way the dialog was left.
#include <windows.h>

#include "common/guard.h"
#include "dialogs/versalis/comparatif_form_win.h"
#include "dialogs/versalis/comparison_call.h"
#include "dialogs/versalis/comparison_session.h"
#include "include/Versalis.h"

namespace {

using versalis::FloatArgs;

// A null pointer leaves its slot at the value FloatArgs starts with, so a caller may pass only
// some of a variant's values.
FloatArgs read_floats(float* p1, float* p2, float* p3, float* p4) {
  FloatArgs values;
  float* const pointers[] = {p1, p2, p3, p4};
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (pointers[i]) values[i] = *pointers[i];
  }
  return values;
}

// Skips a null pointer, so any output may be left out by the caller.
void write(float* p, float value) {
  if (p) *p = value;
}

}  // namespace

// The first four int parameters are not read.
extern "C" int __stdcall Versalis(int, int, int, int, float mmPerPixel, const char* languageName, int initialVariant,
                                  float* a1, float* a2, float* a3, float* a4, float* x1, float* x2, float* x3,
                                  float* x4, float* y1, float* y2, float* y3, float* y4, float* b1, float* b2,
                                  float* b3, float* b4, float* c1, float* c2, float* c3, float* c4, const char* name1,
                                  const char* name2, const char* name3, const char* name4, const char* label1,
                                  const char* label2, const char* label3, const char* label4) {
  return guard::guarded(initialVariant, [&] {
    versalis::CallArguments args;
    args.mm_per_pixel = mmPerPixel;
    args.language_name = languageName;
    args.initial_variant = initialVariant;
    args.a = read_floats(a1, a2, a3, a4);
    args.x = read_floats(x1, x2, x3, x4);
    args.y = read_floats(y1, y2, y3, y4);
    args.b = read_floats(b1, b2, b3, b4);
    args.c = read_floats(c1, c2, c3, c4);
    args.names = {name1, name2, name3, name4};
    args.labels = {label1, label2, label3, label4};
    // The session is declared outside the form's scope because the form refers to it, and its
    // values are still read after the form is gone.
    versalis::ComparisonSession session(args);
    {
      // The inner scope destroys the form before the results are written back.
      versalis::Tfrmcomparatif form(session);
      // When creation fails, no dialog is shown, but the session's values are still written back
      // and its result returned below.
      if (form.FormCreate()) {
        form.set_up();
        form.show_modal();
      }
    }
    const auto values = session.written_back();
    float* const a[] = {a1, a2, a3, a4};
    float* const x[] = {x1, x2, x3, x4};
    float* const y[] = {y1, y2, y3, y4};
    float* const b[] = {b1, b2, b3, b4};
    float* const c[] = {c1, c2, c3, c4};
    // Each variant's values go to the same pointers they were read from, variant 1 to 4 in order.
    for (std::size_t i = 0; i < values.size(); ++i) {
      write(a[i], values[i].a);
      write(x[i], values[i].x);
      write(y[i], values[i].y);
      write(b[i], values[i].b);
      write(c[i], values[i].c);
    }
    // The current variant's number, or the initial argument when no thumbnail was ever selected.
    return static_cast<int>(session.result());
  });
}
