/*
 * Checks the ini reader against a profile-style catalogue. find_value matches section and key
 * names regardless of case and surrounding blanks. It takes the first matching section and key,
 * trims the value, and strips one pair of matching quotes. read_string adds a default, used when
 * the key is missing. ini::File rereads its file at every lookup, so contents replaced between
 * calls are seen.
 */
#include "common/ini_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "common/file_io.h"

namespace {

// A catalogue as opticians' tools write them: CR LF, blanks around names and
// values, sections repeated, keys in other cases, comments.
constexpr char kCatalogue[] =
    "; catalogue de test\r\n"
    "orphan=before any section\r\n"
    "[ZUVEVA 1]\r\n"
    "nom marque=Lunor\r\n"
    "nombre de formes=3\r\n"
    "Nombre De Verres Forme 1 =  12  \r\n"
    "image forme 1=rond.bmp\r\n"
    "image forme 1=second.bmp\r\n"
    "forme 1 nom 1=\"  quoted stem  \"\r\n"
    "forme 1 nom 2='single'\r\n"
    "forme 1 nom 3=\"unbalanced\r\n"
    "forme 1 nom 4=\"\r\n"
    "empty=\r\n"
    "no value line\r\n"
    ";nom marque=commented\r\n"
    "\r\n"
    "  [  zuveva 2  ]  \r\n"
    "nom marque = Silhouette\t\r\n"
    "equals=a=b\r\n"
    "[ZUVEVA 1]\r\n"
    "nom marque=second section\r\n"
    "type forme 1=7\r\n"
    "[broken header\r\n"
    "key=in the broken one\n"
    "[Accents \xe9t\xe9]\n"
    "cl\xe9=valeur\n";

struct Row {
  const char* name;
  const char* section;
  const char* key;
  const char* expected;  // nullptr: no value
};

// Keys above the first header belong to no section, and a header without a closing bracket starts
// none. A repeated section is never searched, so type forme 1, under the second ZUVEVA 1, is not
// found.
TEST(IniFile, FindsValuesByTheProfileRules) {
  const Row rows[] = {
      {"plain", "ZUVEVA 1", "nom marque", "Lunor"},
      {"section in another case", "zuveva 1", "NOM MARQUE", "Lunor"},
      {"trailing blank of the requested key", "ZUVEVA 1", "nombre de formes ", "3"},
      {"blanks around the requested names", "  ZUVEVA 1 ", " nom marque", "Lunor"},
      {"key in other case with blanks, value trimmed", "ZUVEVA 1", "nombre de verres forme 1", "12"},
      {"first key wins", "ZUVEVA 1", "image forme 1", "rond.bmp"},
      {"double quotes removed, inner blanks kept", "ZUVEVA 1", "forme 1 nom 1", "  quoted stem  "},
      {"single quotes removed", "ZUVEVA 1", "forme 1 nom 2", "single"},
      {"unbalanced quote kept", "ZUVEVA 1", "forme 1 nom 3", "\"unbalanced"},
      {"lone quote kept", "ZUVEVA 1", "forme 1 nom 4", "\""},
      {"empty value", "ZUVEVA 1", "empty", ""},
      {"line without equals holds no value", "ZUVEVA 1", "no value line", nullptr},
      {"comment", "ZUVEVA 1", ";nom marque", nullptr},
      {"blanks inside and around the brackets", "ZUVEVA 2", "nom marque", "Silhouette"},
      {"only the first equals splits", "ZUVEVA 2", "equals", "a=b"},
      {"first section wins", "ZUVEVA 1", "type forme 1", nullptr},
      {"key of another section", "ZUVEVA 2", "nombre de formes", nullptr},
      {"missing section", "ZUVEVA 3", "nom marque", nullptr},
      {"lines before any section", "", "orphan", nullptr},
      {"header without bracket starts nothing", "ZUVEVA 1", "key", nullptr},
      {"accented names, other case", "ACCENTS \xc9T\xc9", "CL\xc9", "valeur"},
      {"empty key", "ZUVEVA 1", "", nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const auto value = ini::find_value(kCatalogue, r.section, r.key);
    if (r.expected) {
      ASSERT_TRUE(value.has_value());
      EXPECT_EQ(*value, r.expected);
    } else {
      // The streamed *value is evaluated only when the check fails, which is when has_value is
      // true.
      EXPECT_FALSE(value.has_value()) << *value;
    }
  }
}

TEST(IniFile, DefaultsLoseTheirTrailingBlanksOnly) {
  EXPECT_EQ(ini::read_string(kCatalogue, "ZUVEVA 9", "nom marque", "ERREUR9"), "ERREUR9");
  // Only the default's trailing blanks are dropped; a present but empty value wins over the
  // default.
  EXPECT_EQ(ini::read_string(kCatalogue, "ZUVEVA 9", "nom marque", "  ERREUR 9  "), "  ERREUR 9");
  EXPECT_EQ(ini::read_string(kCatalogue, "ZUVEVA 1", "nom marque", "ERREUR1"), "Lunor");
  EXPECT_EQ(ini::read_string(kCatalogue, "ZUVEVA 1", "empty", "ERREUR"), "");
}

TEST(IniFile, LineEndingsOfEveryKindAndNoFinalNewline) {
  // A lone LF ends a line just as CR LF does, the last line needs no newline, and empty text holds
  // no value.
  EXPECT_EQ(ini::find_value("[a]\nk=1", "a", "k"), "1");
  EXPECT_EQ(ini::find_value("[a]\r\nk=2\r\n", "a", "k"), "2");
  EXPECT_EQ(ini::find_value("", "a", "k"), std::nullopt);
}

std::string temp_path(const char* name) {
  return ::testing::TempDir() + "ini_" + std::to_string(::getpid()) + "_" + name;
}

TEST(IniFile, AFileIsReadAtEveryLookUp) {
  const std::string path = temp_path("verres.ini");
  // The File is made before its file exists and is never rebuilt, so each read_string must read
  // the current contents.
  const ini::File file(path);
  EXPECT_EQ(file.read_string("ZUVEVA 1", "nom marque", "ERREUR1"), "ERREUR1") << "no file yet";
  ASSERT_TRUE(fileio::replace_file(path, std::string("[ZUVEVA 1]\r\nnom marque=Lunor\r\n")));
  EXPECT_EQ(file.read_string("ZUVEVA 1", "nom marque", "ERREUR1"), "Lunor");
  ASSERT_TRUE(fileio::replace_file(path, std::string("[ZUVEVA 1]\r\nnom marque=Lindberg\r\n")));
  EXPECT_EQ(file.read_string("ZUVEVA 1", "nom marque", "ERREUR1"), "Lindberg");
  std::remove(path.c_str());
}

}  // namespace
