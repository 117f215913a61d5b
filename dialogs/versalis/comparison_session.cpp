/*
 * Keeps the four variants and the current index, and turns each dialog event into a plan that the
 * form carries out. select, show_current and step share saved_zones_ and shown_. Each redraw backs
 * up the photo zones it is about to paint over. The next selection or step hands exactly those
 * zones back for restoring before anything new is drawn. box_ is refreshed by each redraw, and the
 * next step tests its limits against it.
 */
#include "dialogs/versalis/comparison_session.h"

namespace versalis {

ComparisonSession::ComparisonSession(const CallArguments& args)
    : labels_(panel_labels(args.language_name ? args.language_name : "")),
      mm_per_pixel_(scale_from(args.mm_per_pixel)),
      current_(std::int64_t{args.initial_variant} - 1) {
  for (int i = 0; i < kVariantCount; ++i) {
    ComparisonVariant& v = variants_[static_cast<std::size_t>(i)];
    const char* name = args.names[static_cast<std::size_t>(i)];
    const char* label = args.labels[static_cast<std::size_t>(i)];
    // A null pointer gives an empty name, and that variant then does not exist.
    v.name = name ? name : "";
    v.label = label ? label : "";
    v.geometry = geometry_from(args, i);
  }
}

std::optional<int> ComparisonSession::initial_selection() const {
  if (!current_index()) return std::nullopt;
  // Converts back to the 1-based number the thumbnails use.
  return static_cast<int>(current_ + 1);
}

std::optional<int> ComparisonSession::current_index() const {
  if (current_ < 0 || current_ >= kVariantCount) return std::nullopt;
  return static_cast<int>(current_);
}

SelectionPlan ComparisonSession::select(int variant_number) {
  SelectionPlan plan;
  if (variant_number < 1 || variant_number > kVariantCount) return plan;
  // The path is taken for the variant being left, before current_ changes.
  plan.save_photo_to = variant_photo_path(current_ + 1);
  // The zones are handed over once and then forgotten, so a second selection with no redraw in
  // between restores nothing.
  plan.restore = saved_zones_;
  saved_zones_.reset();
  // The lenses count as off the photo until show_current runs, which keeps step() refused in
  // between.
  shown_ = false;
  current_ = variant_number - 1;
  plan.show = variants_[static_cast<std::size_t>(current_)].exists();
  return plan;
}

std::optional<RedrawPlan> ComparisonSession::show_current(PictureSize right_picture, PictureSize left_picture) {
  const auto index = current_index();
  if (!index) return std::nullopt;
  ComparisonVariant& v = variants_[static_cast<std::size_t>(*index)];
  if (!v.exists()) return std::nullopt;
  v.right_picture = right_picture;
  v.left_picture = left_picture;
  // The ratio is fixed from the geometry at show time, and every later step reuses this value
  // rather than recomputing it from the stepped geometry.
  v.r = height_ratio(v.geometry);
  shown_ = true;
  return redraw(v);
}

std::optional<StepPlan> ComparisonSession::step(int code) {
  ComparisonVariant* v = shown_variant();
  if (!v) return std::nullopt;
  const auto next = versalis::step(v->geometry, box_, v->r, code);
  if (!next) return std::nullopt;
  StepPlan plan;
  // While shown_ is true, a redraw has always stored zones, so the empty fallback is not reached;
  // the reset followed by redraw keeps that holding.
  plan.restore = saved_zones_.value_or(LensZones{});
  saved_zones_.reset();
  // The stepped geometry is not yet clamped; redraw clamps it in place before the zones are taken.
  v->geometry = *next;
  plan.redraw = redraw(*v);
  plan.edits = edits_updated_by(code);
  return plan;
}

ConfirmPlan ComparisonSession::confirm() const { return {variant_photo_path(current_ + 1), kConfirmedPhotoPath}; }

bool ComparisonSession::toggle_repositioning() {
  repositioning_ = !repositioning_;
  return repositioning_;
}

std::optional<EditTexts> ComparisonSession::edit_texts(char decimal_separator) const {
  const ComparisonVariant* v = shown_variant();
  if (!v) return std::nullopt;
  return versalis::edit_texts(v->geometry, mm_per_pixel_, decimal_separator);
}

std::optional<std::string> ComparisonSession::caption() const {
  const ComparisonVariant* v = shown_variant();
  if (!v) return std::nullopt;
  return variant_caption(v->label, v->name);
}

std::array<WrittenBack, kVariantCount> ComparisonSession::written_back() const {
  std::array<WrittenBack, kVariantCount> out;
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = versalis::written_back(variants_[i].geometry);
  return out;
}

// Before any valid selection this returns the initial argument unchanged.
std::int32_t ComparisonSession::result() const { return static_cast<std::int32_t>(current_ + 1); }

ComparisonVariant* ComparisonSession::shown_variant() {
  if (!shown_) return nullptr;
  // shown_ is only set after current_index() succeeded, so the index is in range here.
  return &variants_[static_cast<std::size_t>(current_)];
}

const ComparisonVariant* ComparisonSession::shown_variant() const {
  if (!shown_) return nullptr;
  return &variants_[static_cast<std::size_t>(current_)];
}

RedrawPlan ComparisonSession::redraw(ComparisonVariant& v) {
  // The clamp comes first: both zone sets are taken from the moved geometry, and the next step
  // reads box_.
  box_ = clamp_to_photo(v.geometry);
  saved_zones_ = photo_zones(v.geometry);
  return {*saved_zones_, lens_zones(v.geometry), v.right_picture, v.left_picture};
}

}  // namespace versalis
