/*
 * Builds the diagnostics panel's window and fills it. The form is created hidden and made topmost;
 * a strip holds four caption and value pairs, the lens name and the Q button, and three more pairs
 * sit below it. Closing or Q only hides the window, so the same controls are filled and shown
 * again for the rest of the call.
 */
#include "drilledlens/diagnostics_form_win.h"

#include "drilledlens/module_texts.h"

namespace rudevi {
namespace {

std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }

}  // namespace

bool DiagnosticsForm::create_controls() {
  forms::FormOptions form;
  form.bounds = {-4, -4, 1028, 753};
  form.name = "Visu";
  form.caption = "Visu";
  if (!create(form)) return false;
  // Keeps the given bounds and leaves focus where it is; only the z-order changes.
  SetWindowPos(handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  forms::PanelOptions strip;
  strip.bounds = {0, 0, 1009, 28};
  strip.name = "Panel1";
  if (!panel1_.create(*this, strip)) return false;

  // Four captioned values along the strip, the lens name at its right end.
  for (int i = 0; i < 4; ++i) {
    forms::LabelOptions caption;
    // Pairs step 236 pixels: the third caption starts at 480 and its value at 632.
    caption.bounds = {8 + 236 * i, 7, 150, 16};
    caption.name = numbered("Label", i + 1);
    if (!page_labels_[i].create(panel1_, caption)) return false;
    forms::EditOptions value;
    value.bounds = {160 + 236 * i, 4, 64, 20};
    value.name = numbered("Edit", i + 1);
    value.read_only = true;
    if (!edits_[i].create(panel1_, value)) return false;
  }
  forms::LabelOptions lens;
  lens.bounds = {800, 7, 180, 16};
  lens.name = "Label5";
  if (!label5_.create(panel1_, lens)) return false;

  forms::ButtonOptions q;
  q.bounds = {984, 2, 21, 23};
  q.name = "Button1";
  q.caption = "Q";
  if (!button1_.create(panel1_, std::move(q))) return false;

  // Below the strip: the lens pair's ratio, width and height.
  struct Row {
    forms::Label* label;
    const char* name;
    const char* caption;
  };
  // Listed in value order, so Edit5, Edit6 and Edit7 receive ratio, width and height from
  // values[4] to values[6].
  const Row rows[] = {{&label7_, "Label7", kDiagRatioCaption},
                      {&label6_, "Label6", kDiagWidthCaption},
                      {&label8_, "Label8", kDiagHeightCaption}};
  for (int i = 0; i < 3; ++i) {
    forms::LabelOptions caption;
    caption.bounds = {8, 43 + 30 * i, 70, 16};
    caption.name = rows[i].name;
    caption.caption = rows[i].caption;
    if (!rows[i].label->create(*this, caption)) return false;
    forms::EditOptions value;
    value.bounds = {80, 40 + 30 * i, 150, 20};
    value.name = numbered("Edit", 5 + i);
    value.read_only = true;
    if (!edits_[4 + i].create(*this, value)) return false;
  }
  // Closing only hides: the panel lives as long as the call.
  button1_.on_click = [this] { set_visible(false); };
  // Returning false refuses the close; the window is hidden instead.
  on_close_query = [this] {
    set_visible(false);
    return false;
  };
  return true;
}

void DiagnosticsForm::open() { show(); }

void DiagnosticsForm::fill(const DiagnosticsTexts& texts) {
  // Only Label1 to Label4 take captions here; the lower labels keep theirs from creation.
  for (std::size_t i = 0; i < page_labels_.size(); ++i) page_labels_[i].set_caption(texts.captions[i]);
  for (std::size_t i = 0; i < edits_.size(); ++i) edits_[i].set_text(texts.values[i]);
}

void DiagnosticsForm::set_lens_name(std::string_view name) { label5_.set_caption(name); }

}  // namespace rudevi
