// The printed pages' command refusals and the spread's lines; the PDF's
// figures are read back by pages_oracle.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fix/command/almanac_spread.hpp"
#include "fix/command/pages_command.hpp"
#include "fix/command/run_command.hpp"

namespace orbfix {
namespace {

TEST(PagesCommand, RefusesWhatItCannotUse) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--pages", "--pdf", "x.pdf"}, "wants a DATE"},
      {{"--pages", "2021-06-20"}, "wants --pdf FILE"},
      {{"--pages", "2021-06-20", "--days", "0", "--pdf", "x.pdf"}, "from 1 to 400"},
      {{"--pages", "2021-06-20", "--days", "401", "--pdf", "x.pdf"}, "from 1 to 400"},
      {{"--pages", "2100-12-30", "--days", "5", "--pdf", "x.pdf"}, "2100"},
      {{"--pages", "2021-06-20", "--pdf", "x.pdf", "--json"}, "unknown option \"--json\""},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(run_command(c.args, out, err), 2) << c.says;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
  }
}

// Two days on one spread: two A4 pages, every hour of both days in each,
// the names escaped for XML.
// A page's lines of text, one a line, in the order they were written.
std::string page_text(const TextPage& page) {
  std::string text;
  for (const TextLine& l : page.lines) text += l.text + "\n";
  return text;
}

TEST(AlmanacSpread, TwoPagesOfTheDaysHours) {
  const std::vector<PageData> days = almanac_pages(UtcTime{2021, 6, 20, 0, 0, 0.0}, 2, 0.0, 2);
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[1].date.day, 21);
  const std::vector<TextPage> spread = almanac_spread(days);
  ASSERT_EQ(spread.size(), 2u);
  for (const TextPage& page : spread) {
    EXPECT_EQ(page.width_mm, 210.0);
    EXPECT_EQ(page.height_mm, 297.0);
    const std::string text = page_text(page);
    EXPECT_NE(text.find("2021 JUNE 20, 21  (SUN., MON.)"), std::string::npos);
    EXPECT_NE(text.find("\nSUN 20 00 "), std::string::npos);
    EXPECT_NE(text.find("\nMON 21 00 "), std::string::npos);
    EXPECT_NE(text.find("\n       23 "), std::string::npos);
    for (const TextLine& l : page.lines) {
      EXPECT_GE(l.x_mm, 0.0);
      EXPECT_LT(l.x_mm, 210.0);
      EXPECT_GT(l.y_mm, 0.0);
      EXPECT_LT(l.y_mm, 297.0);
    }
    EXPECT_FALSE(page.rules.empty());
  }
  EXPECT_TRUE(spread[0].lines.front().bold);
  EXPECT_NE(page_text(spread[0]).find("AL NA'IR"), std::string::npos);
  EXPECT_NE(page_text(spread[1]).find("Moonrise"), std::string::npos);
}

// The same days make the same PDF, byte for byte, whatever the number of
// threads that computed them, and the document holds no clock reading.
TEST(AlmanacPagesPdf, TheSameBytesFromOneThreadOrSeveral) {
  const UtcTime first{2021, 6, 20, 0, 0, 0.0};
  std::string error;
  const auto one = almanac_pages_pdf(almanac_pages(first, 6, 0.0, 1), error);
  ASSERT_TRUE(one) << error;
  const auto four = almanac_pages_pdf(almanac_pages(first, 6, 0.0, 4), error);
  ASSERT_TRUE(four) << error;
  EXPECT_EQ(one->substr(0, 5), "%PDF-");
  EXPECT_TRUE(*one == *four);
  EXPECT_EQ(one->find("/CreationDate"), std::string::npos);
  EXPECT_EQ(one->find("/ModDate"), std::string::npos);
}

TEST(AlmanacPagesPdf, ThreadsFromTheEnvironmentWithinTheProcessors) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const unsigned by_default = std::min(8u, cores);
  const struct {
    const char* value;
    unsigned threads;
  } cases[] = {{"1", 1u},          {"2", std::min(2u, cores)}, {"100000", cores}, {"0", by_default},
               {"-3", by_default}, {"two", by_default},        {"", by_default}};
  for (const auto& c : cases) {
    ::setenv("ORBFIX_THREADS", c.value, 1);
    EXPECT_EQ(page_threads(), c.threads) << c.value;
  }
  ::unsetenv("ORBFIX_THREADS");
  EXPECT_EQ(page_threads(), by_default);
}

}  // namespace
}  // namespace orbfix
