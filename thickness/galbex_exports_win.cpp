// Galbex.dll's exports: the host's arguments and the clipboard's
// CalcInputText in, the CalcResultText and the message boxes out. The
// calculations themselves are portable (thickness_calls, weight_calls).
#include <windows.h>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>

#include "common/guard.h"
#include "common/win/clipboard.h"
#include "common/win/message_box.h"
#include "include/Galbex.h"
#include "thickness/thickness_calls.h"
#include "thickness/weight_calls.h"

namespace {

// Passed as the ShowMessage to the weight and point calculations, so each of their messages
// becomes a message box as soon as it is produced.
void show(const std::string& text, const char* caption) { win::message_box(text, caption); }

// The CalcInputText, split; nullopt when there is none or it exceeds the
// export's buffer. One character more than fits is read, to tell.
std::optional<galbex::CalcFields> read_input(std::size_t buffer_bytes) {
  // The focused window owns the clipboard access. A text of exactly buffer_bytes characters still
  // reaches split, whose size check then refuses it.
  const std::optional<std::string> text = clip::read_text(GetFocus(), buffer_bytes);
  if (!text) return std::nullopt;
  return galbex::CalcFields::split(*text, buffer_bytes);
}

// Runs a calculation and leaves its result on the clipboard; a call without
// a result empties it, so that neither its input nor an earlier answer is
// taken for this call's answer. Every export returns 1.
template <class Calculation>
int answer(Calculation&& calculation) {
  std::optional<std::string> result;
  // The calculation and the clipboard update are guarded separately. If the calculation does not
  // complete, result stays empty, and the second step still runs and clears the clipboard.
  guard::guarded_void([&] { result = calculation(); });
  guard::guarded_void([&] {
    // The clipboard is cleared both when there is no result and when the write fails. Only a
    // successful write leaves text there, and that text is this call's result.
    if (!result || !clip::write_text(GetFocus(), *result)) clip::clear(GetFocus());
  });
  // The return value carries nothing; the host learns the outcome only from the clipboard.
  return 1;
}

// Runs a calculation on the CalcInputText read from the clipboard; no text,
// or one beyond the buffer, gives no result.
template <class Calculation>
int answer_from_input(std::size_t buffer_bytes, Calculation&& calculation) {
  return answer([&]() -> std::optional<std::string> {
    // The input is read inside the guarded calculation, so a missing text or one that is too long
    // ends like any other call without a result.
    const std::optional<galbex::CalcFields> input = read_input(buffer_bytes);
    if (!input) return std::nullopt;
    return calculation(*input);
  });
}

template <std::size_t N>
void set_designs(const char* (&designs)[N], std::initializer_list<const char*> names) {
  // The names are copied in order into the fixed array. Names beyond N are dropped, and slots past
  // the end of the list keep their earlier values. Each export passes exactly 16 names.
  std::size_t i = 0;
  for (const char* name : names) {
    if (i < N) designs[i++] = name;
  }
}

// The arguments that the three outline exports share, in the host's order.
galbex::OutlineLenses outline_lenses(int centreH, int offset1, int offset2, int centreV1, int centreV2,
                                     const char* blankDiameter1, const char* blankDiameter2, const char* sphere1,
                                     const char* cylinder1, const char* axis1, const char* sphere2,
                                     const char* cylinder2, const char* axis2,
                                     std::initializer_list<const char*> designs) {
  // Index 0 holds eye 1 and index 1 holds eye 2. EyeTexts takes its fields in the order diameter,
  // sphere, cylinder, axis, while the exports list both diameters before the prescriptions.
  galbex::OutlineLenses a;
  a.centre_h = centreH;
  a.offset[0] = offset1;
  a.offset[1] = offset2;
  a.centre_v[0] = centreV1;
  a.centre_v[1] = centreV2;
  a.eye[0] = {blankDiameter1, sphere1, cylinder1, axis1};
  a.eye[1] = {blankDiameter2, sphere2, cylinder2, axis2};
  set_designs(a.designs, designs);
  return a;
}

}  // namespace

extern "C" {

// Point thicknesses. The first int is unused. This export takes no CalcInputText, so it calls
// answer directly and never reads the clipboard, which is only overwritten or cleared.
int WINAPI CalculVerreCavVex(int, const char* lensCode, float referencePower1, float referencePower2,
                             const char* blankDiameter1, const char* blankDiameter2, float radius1, float radius2,
                             float angle1, float angle2, const char* sphere1, const char* cylinder1, const char* axis1,
                             const char* sphere2, const char* cylinder2, const char* axis2, const char* concave1,
                             const char* concave2, const char* concave3, const char* concave4, const char* concave5,
                             const char* concave6, const char* concave7, const char* concave8, const char* convex1,
                             const char* convex2, const char* convex3, const char* convex4, const char* convex5,
                             const char* convex6, const char* convex7, const char* convex8) {
  // Filling the arguments is part of the guarded calculation as well.
  return answer([&] {
    galbex::PointThicknessArgs a;
    a.lens_code = lensCode;
    a.reference_power[0] = referencePower1;
    a.reference_power[1] = referencePower2;
    a.radius[0] = radius1;
    a.radius[1] = radius2;
    a.angle[0] = angle1;
    a.angle[1] = angle2;
    a.eye[0] = {blankDiameter1, sphere1, cylinder1, axis1};
    a.eye[1] = {blankDiameter2, sphere2, cylinder2, axis2};
    // The eight concave names fill designs 0 to 7 and the eight convex names fill designs 8 to 15.
    set_designs(a.designs, {concave1, concave2, concave3, concave4, concave5, concave6, concave7, concave8, convex1,
                            convex2, convex3, convex4, convex5, convex6, convex7, convex8});
    return galbex::PointThicknesses(a, show);
  });
}

// Thinnest edges. The fifth int and the last two ints are unused. The 900-byte buffer limits the
// CalcInputText to 899 characters.
int WINAPI CalculEpaiPrecVerre(float scale, int count, int design, int centreH, int, int offset1, int offset2,
                               int centreV1, int centreV2, const char* blankDiameter1, const char* blankDiameter2,
                               const char* sphere1, const char* cylinder1, const char* axis1, const char* sphere2,
                               const char* cylinder2, const char* axis2, const char* design1, const char* design2,
                               const char* design3, const char* design4, const char* design5, const char* design6,
                               const char* design7, const char* design8, const char* design9, const char* design10,
                               const char* design11, const char* design12, const char* design13, const char* design14,
                               const char* design15, const char* design16, int, int) {
  galbex::ThinnestEdgeArgs a;
  // Assigning through the base reference replaces only the OutlineLenses part of a. The fields set
  // next belong to ThinnestEdgeArgs and are not touched by this copy.
  static_cast<galbex::OutlineLenses&>(a) =
      outline_lenses(centreH, offset1, offset2, centreV1, centreV2, blankDiameter1, blankDiameter2, sphere1, cylinder1,
                     axis1, sphere2, cylinder2, axis2,
                     {design1, design2, design3, design4, design5, design6, design7, design8, design9, design10,
                      design11, design12, design13, design14, design15, design16});
  a.scale = scale;
  a.count = count;
  a.design = design;
  // a is captured by reference, and answer_from_input runs the lambda before it returns, so a is
  // still alive while the lambda uses it.
  return answer_from_input(galbex::kThinnestEdgeBuffer,
                           [&](const galbex::CalcFields& input) { return galbex::ThinnestEdges(a, input); });
}

// Design weights. The third and fifth ints are unused, and the CalcInputText may hold up to 931
// characters.
int WINAPI CalculPoidsPrecVerreCavVex(
    int count, const char* lensCode, int, int centreH, int, int offset1, int offset2, int centreV1, int centreV2,
    const char* blankDiameter1, const char* blankDiameter2, const char* sphere1, const char* cylinder1,
    const char* axis1, const char* sphere2, const char* cylinder2, const char* axis2, const char* design1,
    const char* design2, const char* design3, const char* design4, const char* design5, const char* design6,
    const char* design7, const char* design8, const char* design9, const char* design10, const char* design11,
    const char* design12, const char* design13, const char* design14, const char* design15, const char* design16) {
  // No unit is passed here, so a.unit stays as WeightArgs initialises it.
  galbex::WeightArgs a;
  static_cast<galbex::OutlineLenses&>(a) =
      outline_lenses(centreH, offset1, offset2, centreV1, centreV2, blankDiameter1, blankDiameter2, sphere1, cylinder1,
                     axis1, sphere2, cylinder2, axis2,
                     {design1, design2, design3, design4, design5, design6, design7, design8, design9, design10,
                      design11, design12, design13, design14, design15, design16});
  a.count = count;
  a.lens_code = lensCode;
  return answer_from_input(galbex::kDesignWeightBuffer,
                           [&](const galbex::CalcFields& input) { return galbex::DesignWeights(a, input, show); });
}

// Compared weights. The fifth int is unused, the unit arrives as text, and the CalcInputText may
// hold up to 979 characters. The concave and convex names come in the same order as in
// CalculVerreCavVex.
int WINAPI CalculPoidsVerreCavVex(int count, const char* lensCode, const char* unit, int centreH, int, int offset1,
                                  int offset2, int centreV1, int centreV2, const char* blankDiameter1,
                                  const char* blankDiameter2, const char* sphere1, const char* cylinder1,
                                  const char* axis1, const char* sphere2, const char* cylinder2, const char* axis2,
                                  const char* concave1, const char* concave2, const char* concave3,
                                  const char* concave4, const char* concave5, const char* concave6,
                                  const char* concave7, const char* concave8, const char* convex1, const char* convex2,
                                  const char* convex3, const char* convex4, const char* convex5, const char* convex6,
                                  const char* convex7, const char* convex8) {
  galbex::WeightArgs a;
  static_cast<galbex::OutlineLenses&>(a) =
      outline_lenses(centreH, offset1, offset2, centreV1, centreV2, blankDiameter1, blankDiameter2, sphere1, cylinder1,
                     axis1, sphere2, cylinder2, axis2,
                     {concave1, concave2, concave3, concave4, concave5, concave6, concave7, concave8, convex1, convex2,
                      convex3, convex4, convex5, convex6, convex7, convex8});
  a.count = count;
  a.lens_code = lensCode;
  // This is the only one of the exports here that sets unit.
  a.unit = unit;
  return answer_from_input(galbex::kCompareWeightBuffer,
                           [&](const galbex::CalcFields& input) { return galbex::CompareWeights(a, input, show); });
}

}  // extern "C"
