/*
 * Tests how brand names are read from the lens catalogue. The fixture writes an INI file with a
 * [ZUVEVA n] section and a nom marque key for each brand from 1 to 20. begin_call turns the chain
 * flag into the state that start_brand_browsing uses to fill brandNames. The flag decides which
 * indices are read, and a brand absent from the file shows ERREUR followed by its number.
 */
#include "drilledlens/catalogue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "common/file_io.h"
#include "common/text_writer.h"

namespace {

std::string temp_path(const char* name) {
  // The process id keeps two test runs that share TempDir from writing the same file.
  return ::testing::TempDir() + "rudevi_" + std::to_string(::getpid()) + "_" + name;
}

// A catalogue naming every brand from 1 to 20 "Brand <n>".
std::string every_brand() {
  textfile::Writer w;
  for (int n = 1; n <= 20; ++n) {
    w.line("[ZUVEVA " + std::to_string(n) + "]").line("nom marque = Brand " + std::to_string(n));
  }
  return w.str();
}

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(fileio::replace_file(path, every_brand())); }
  void TearDown() override { std::remove(path.c_str()); }
  rudevi::CatalogueState read(std::int32_t chain_flag) {
    const auto state = rudevi::begin_call(chain_flag);
    rudevi::CatalogueState out;
    // Non-zero starting values let the tests see that start_brand_browsing resets both of them to
    // 0.
    out.browseState = 1;
    out.brandOffset = 8;
    rudevi::start_brand_browsing(ini::File(path), state, out);
    return out;
  }
  std::string path = temp_path("verres.ini");
};

TEST_F(Catalogue, OutsideChainShopModeOnlyTheFirstBrandsAreRead) {
  const auto c = read(0);
  for (int n = 0; n < rudevi::kBrandNameCount; ++n) {
    SCOPED_TRACE(n);
    // Indices 0, 6, 8 and 9 stay empty even though the file names brands 6, 8 and 9.
    const bool read_brand = n == 1 || n == 2 || n == 3 || n == 4 || n == 5 || n == 7;
    EXPECT_EQ(c.brandNames[n], read_brand ? "Brand " + std::to_string(n) : "");
  }
  EXPECT_EQ(c.browseState, 0);
  EXPECT_EQ(c.brandOffset, 0);
}

TEST_F(Catalogue, InChainShopModeBrands10To17AreReadAndTheLimitEmptied) {
  const auto c = read(1);
  for (int n = 0; n < rudevi::kBrandNameCount; ++n) {
    SCOPED_TRACE(n);
    const bool read_brand = (n >= 1 && n <= 5) || n == 7 || (n >= 10 && n <= 17);
    EXPECT_EQ(c.brandNames[n], read_brand ? "Brand " + std::to_string(n) : "");
  }
  EXPECT_EQ(rudevi::brand_caption(c, 17), "Brand 17");
  // Brand 18 is in the file but is not read, and indices out of range such as 26 and -1 give an
  // empty caption rather than failing.
  EXPECT_EQ(rudevi::brand_caption(c, 18), "");
  EXPECT_EQ(rudevi::brand_caption(c, 26), "");
  EXPECT_EQ(rudevi::brand_caption(c, -1), "");
}

TEST_F(Catalogue, MissingNamesShowTheirErrorDefault) {
  // A lower-case section name and an upper-case key still match, and a line with no spaces around
  // = parses like the spaced lines the fixture writes.
  ASSERT_TRUE(
      fileio::replace_file(path, std::string("[ZUVEVA 2]\r\nnom marque=Lunor\r\n[zuveva 12]\r\nNOM MARQUE=x\r\n")));
  const auto c = read(1);
  EXPECT_EQ(c.brandNames[1], "ERREUR1");
  EXPECT_EQ(c.brandNames[2], "Lunor");
  EXPECT_EQ(c.brandNames[7], "ERREUR7");
  EXPECT_EQ(c.brandNames[12], "x");
  EXPECT_EQ(c.brandNames[17], "ERREUR17");
  // With the file gone the read still runs, and brand 5 gets its error default.
  std::remove(path.c_str());
  const auto none = read(0);
  EXPECT_EQ(none.brandNames[5], "ERREUR5");
}

TEST(CatalogueFile, TheChainShopFlagChoosesTheFile) {
  // The fixture opens its own path directly, so this checks only the choice of name: true gives
  // verres.ini, false gives verresqmx.ini.
  EXPECT_EQ(rudevi::catalogue_path(true), ".\\verres.ini");
  EXPECT_EQ(rudevi::catalogue_path(false), ".\\verresqmx.ini");
  EXPECT_EQ(rudevi::brand_section(12), "ZUVEVA 12");
}

}  // namespace
