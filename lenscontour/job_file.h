// The job file (.jts) that hands a pair of lens shapes and the order's data
// to the lab: its name, and its header of keyed lines filled from the job
// input file orkim.dat. Texts use '\n' for line breaks; see text_mode.h.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace job {

inline constexpr const char* kInputFile = "orkim.dat";
inline constexpr std::size_t kKeyCount = 62;

// The keys of the header, in file order, after "Shop" and "NumeroShop".
extern const std::array<std::string_view, kKeyCount> kKeys;

// What opens the left and the right radius text.
inline constexpr std::string_view kLeftKey = "radiusl=";
inline constexpr std::string_view kRightKey = "\nradiusr=";

// A local date as the C library's MM/DD/YY gives it.
struct Date {
  int month;  // 1 to 12
  int day;    // 1 to 31
  int year2;  // two digits: above 90 is 19yy, else 20yy
};

// Day of the year, counting February 29 in every year divisible by four.
int day_of_year(const Date& date);

// "<shop><numero><two letters>.jts", each number in three digits and the
// letters 'a' + day div 26 and 'a' + day mod 26: twelve characters. nullopt
// when a number lies outside 0..999, since it would not fit its three digits.
std::optional<std::string> file_name(int numero, int shop, const Date& date);

// The header up to and including "radiusl=": "[job]", "Shop=" and
// "NumeroShop=" with the first six characters of the job file's own name
// (the folders of a full path are left out), then one line per key holding
// the matching line of the job input file ("***" reading as empty; keys past
// the end of the input get empty values). input is the input file's bytes as
// stored; CR LF and LF line ends are both read.
std::string header(std::string_view job_path, std::string_view input);

}  // namespace job
