/*
 * Builds the job file's name and the text of its header. file_name joins the shop and order
 * numbers with two letters coding the day of the year. header copies the first six characters of
 * the job file's own name into Shop and NumeroShop, then pairs each of the 62 keys in order with
 * the next line of the job input text, and stops right after the left radius key so that the
 * caller can append the radius text.
 */
#include "lenscontour/job_file.h"

#include "common/number_text.h"
#include "lenscontour/text_mode.h"

namespace job {

const std::array<std::string_view, kKeyCount> kKeys = {
    "Date",         "Time",        "Name",        "Surname",      "Vision",         "FrameMaterial", "Oversize",
    "LensMaterial", "Bevel",       "RDnear",      "LDnear",       "RDYnear",        "LDYnear",       "RDfar",
    "LDfar",        "RDYfar",      "LDYfar",      "Bifocal",      "Manufacturer",   "Lens Type",     "Lens Color",
    "Lens Coating", "Comments",    "Demiecart",   "DBC_Left",     "DBC_Right",      "SphL",          "CylL",
    "PrismL",       "AxisL",       "BasePrismL",  "ADD1L",        "FBCL",           "CircL",         "DiamL",
    "SphR",         "CylR",        "PrismR",      "AxisR",        "BasePrismR",     "ADD1R",         "FBCR",
    "CircR",        "DiamR",       "DeltaXL",     "DeltaYL",      "DeltaXR",        "DeltaYR",       "DeltaXLNear",
    "DeltaYLNear",  "DeltaXRNear", "DeltaYRNear", "Lab",          "Polish",         "NB_Radius",     "BoxL_Height",
    "BoxR_Height",  "BoxL_width",  "BoxR_width",  "Safety_Bevel", "RightBaseFrame", "LeftBaseFrame"};

namespace {

// Left-pads to three digits: 7 gives "007". It is used only by file_name, which rejects numbers
// outside 0..999 first, so the pad count never goes negative.
std::string three_digits(int n) {
  const std::string digits = numtext::format_int(n);
  return std::string(3 - digits.size(), '0') + digits;
}

// The file's name without its folders.
std::string_view base_name(std::string_view path) {
  // ':' also cuts a drive prefix, so "C:name.jts" gives "name.jts".
  const std::size_t slash = path.find_last_of("\\/:");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

// January 1 is day 1: March 1 gives 31 + 28 + 1 = 60, or 61 when the four-digit year divides by
// four. The m <= 12 test keeps a month above 12 from reading past the table.
int day_of_year(const Date& date) {
  static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int year = date.year2 > 90 ? 1900 + date.year2 : 2000 + date.year2;
  int day = date.day;
  for (int m = 1; m < date.month && m <= 12; ++m) day += kMonthDays[m - 1];
  if (date.month > 2 && year % 4 == 0) ++day;
  return day;
}

std::optional<std::string> file_name(int numero, int shop, const Date& date) {
  if (numero < 0 || numero > 999 || shop < 0 || shop > 999) return std::nullopt;
  const int day = day_of_year(date);
  std::string name = three_digits(shop) + three_digits(numero);
  // Day 60 gives "ci" (60 = 2 x 26 + 8), so days 1 to 366 use letters 'a' to 'o' only.
  name += static_cast<char>('a' + day / 26);
  name += static_cast<char>('a' + day % 26);
  name += ".jts";
  return name;
}

std::string header(std::string_view job_path, std::string_view input) {
  const std::string_view name = base_name(job_path);
  std::string text = "[job]\nShop=";
  // substr clamps, so a name shorter than three characters is copied whole, and NumeroShop stays
  // empty unless the name is longer than three.
  text += name.substr(0, 3);
  text += "\nNumeroShop=";
  if (name.size() > 3) text += name.substr(3, 3);
  text += '\n';

  const std::string lines = textmode::from_file(input);
  std::size_t at = 0;
  for (std::string_view key : kKeys) {
    std::string_view value;
    // Each key takes the text up to the next '\n', and a last line without one still counts; once
    // the input runs out, every remaining key gets an empty value.
    if (at < lines.size()) {
      std::size_t end = lines.find('\n', at);
      if (end == std::string::npos) end = lines.size();
      value = std::string_view(lines).substr(at, end - at);
      at = end + 1;
    }
    text += key;
    text += '=';
    // "***" in the input stands for an empty value.
    if (value != "***") text += value;
    text += '\n';
  }
  text += kLeftKey;
  return text;
}

}  // namespace job
