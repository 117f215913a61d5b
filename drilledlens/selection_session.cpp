/*
 * Keeps the selection form's session logic apart from the window. Opening a session saves the
 * criteria and the sex text and sets the placed code to the eyebrow code. A cancel restores the
 * criteria from that copy, while a commit and search_again fill HitList through search_lenses. The
 * text for the sex code drives both the check boxes and the query.
 */
#include "drilledlens/selection_session.h"

#include "common/number_text.h"

namespace rudevi {

SelectionSession open_selection(const SearchState& search, PlacementState& placement, const std::string& tablePath) {
  return open_selection(search, placement, open_selection_table(tablePath));
}

SelectionSession open_selection(const SearchState& search, PlacementState& placement, SelectionTable table) {
  const SelectionCriteria& c = search.criteria;
  SelectionSession s;
  s.table = std::move(table);
  s.SexText = sex_text(c.SexCode);
  // cancel_selection restores from this saved copy; criteria.SexText itself is not touched until a
  // commit.
  s.saved = {c.FaceShape, c.EyebrowCode, c.Precision, c.SexCode, s.SexText};
  placement.PlacedCode = c.EyebrowCode;
  return s;
}

std::array<bool, 3> sex_boxes(int sexCode) {
  const std::string words = sex_text(sexCode);
  // Each box is ticked when its word appears anywhere in the text, so a text holding two words
  // ticks two boxes.
  return {words.find("FEMME") != std::string::npos, words.find("HOMME") != std::string::npos,
          words.find("MIXTE") != std::string::npos};
}

void sex_box_clicked(SearchState& search, SelectionSession& session, SexWord word) {
  search.criteria.SexCode = toggle_sex(search.criteria.SexCode, word);
  session.SexText = sex_text(search.criteria.SexCode);
}

void commit_selection(SearchState& search, const PlacementState& placement, const SelectionSession& session,
                      bool chainShopMode) {
  search.criteria.EyebrowCode = placement.PlacedCode;
  // The query uses the session's text, and only afterwards is that text stored as
  // criteria.SexText, which search_again then reuses.
  search.HitList = search_lenses(session.table, search_query(search.criteria, session.SexText, chainShopMode));
  search.criteria.SexText = session.SexText;
}

void search_again(SearchState& search, const SelectionTable& table, bool chainShopMode) {
  search.HitList = search_lenses(table, search_query(search.criteria, search.criteria.SexText, chainShopMode));
}

// Restores four criteria and the session text; HitList and criteria.SexText keep their current
// values.
void cancel_selection(SearchState& search, SelectionSession& session) {
  SelectionCriteria& c = search.criteria;
  c.FaceShape = session.saved.FaceShape;
  c.EyebrowCode = session.saved.EyebrowCode;
  c.Precision = session.saved.Precision;
  c.SexCode = session.saved.SexCode;
  session.SexText = session.saved.SexText;
}

std::string code_label(int code) { return numtext::format_int(code); }

SelectionCaptions selection_captions(int languageIndex) {
  switch (languageIndex) {
    case 0:
    case 1:
    case 2:
      // Indexes 0, 1 and 2 share one set, which differs from the default in only two captions.
      return {"Sourcils", "Visage", "Femme", "Homme", "Mixte", "Forme Sourcils", "PLacement du curseur"};
    case 3:
      return {"Sopraciglia", "Visage", "Signora", "Signore", "Mixte", "Forme di sopraciglia", "Plazzare il cursore"};
    case 4:
      return {"Wenkbrauw", "Visage", "Vrouw", "Man", "Unisex", "Wenkbrauw form", "Cursorplaats"};
    default:
      return {"Sourcils", "Visage", "Femme", "Homme", "Mixte", "Forme de sourcils", "Placement du curseur"};
  }
}

}  // namespace rudevi
