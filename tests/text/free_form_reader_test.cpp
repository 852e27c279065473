/*
 * Checks that the reader splits text into values by the list rules, and that its quick paths give
 * what reading value by value gives. Text goes through a memory source and a line source into the
 * reader; start_read opens a read, and next_value then hands out one value per call, going on over
 * line ends. Tables spell out the rules for separators, repeats, slashes and quotes. The later
 * tests feed random mixtures of awkward pieces to a slow and a quick loop and compare the results.
 */
#include "text/free_form_reader.h"

#include <gtest/gtest.h>

#include <random>

#include "text/number_text.h"

#include <string>
#include <vector>

namespace tubnet {
namespace {

// Runs reads of the given sizes and spells out every value: the word itself,
// "<q:...>" for a quoted text, "<empty>", "<slash>", "<eof>" when the text
// ended first. Reads are separated by " | ".
std::string run_reads(const std::string& text, std::vector<int> read_sizes) {
  MemorySource source(text);
  LineSource lines(source);
  FreeFormReader reader(lines);
  std::string spelled;
  for (const int size : read_sizes) {
    if (!spelled.empty()) {
      spelled += " | ";
    }
    // Drops what the read before left over, unused repeats as well as the rest of its line: with
    // 3*7 on one line and 8 on the next, a read of two values loses the third 7 and the next read
    // gives 8. A slash stops counting here too.
    reader.start_read();
    for (int i = 0; i < size; ++i) {
      if (i > 0) {
        spelled += " ";
      }
      Value value;
      if (!reader.next_value(value)) {
        spelled += "<eof>";
        break;
      }
      switch (value.kind) {
      case Value::Kind::word:
        spelled += value.quoted ? "<q:" + std::string(value.text) + ">" : std::string(value.text);
        break;
      case Value::Kind::empty:
        spelled += "<empty>";
        break;
      case Value::Kind::slash:
        spelled += "<slash>";
        break;
      }
    }
  }
  return spelled;
}

TEST(FreeFormReader, ReadsValuesByTheListRules) {
  struct Case {
    const char* text;
    std::vector<int> reads;
    const char* values;
  };
  // A line end does not use up the comma: when 1 stands on one line and ,2 on the next, that comma
  // still belongs to the 1, and a second one would make an empty value. A slash counts only as a
  // word of its own, so 2/ stays a word; once met, it answers for the rest of the read. The count
  // of 2000000000 would need a huge store if repeats were spread out beforehand.
  const Case cases[] = {
      // separators
      {"1 2 3", {3}, "1 2 3"},
      {"1,2,3", {3}, "1 2 3"},
      {"1 , 2 ,3", {3}, "1 2 3"},
      {"1\t2\t 3", {3}, "1 2 3"},
      {"-999 C80 -9.99E2", {3}, "-999 C80 -9.99E2"},
      // empty values
      {"1,,3", {3}, "1 <empty> 3"},
      {"1, ,3", {3}, "1 <empty> 3"},
      {",5", {2}, "<empty> 5"},
      {"1,\n,2", {3}, "1 <empty> 2"},
      {"1\n,2", {2}, "1 2"},
      {"1,,,", {4}, "1 <empty> <empty> <eof>"}, // the last comma only separates
      // repeats
      {"3*7 1", {4}, "7 7 7 1"},
      {"2* 5", {3}, "<empty> <empty> 5"},
      {"2*,5", {3}, "<empty> <empty> 5"},
      {"2*'a b' c", {3}, "<q:a b> <q:a b> c"},
      {"0*5 6", {2}, "0*5 6"},
      {"2000000000*5", {3}, "5 5 5"},
      {"3*7\n8", {2, 1}, "7 7 | 8"},
      // slash
      {"1 2 / 3", {4}, "1 2 <slash> <slash>"},
      {"/", {2}, "<slash> <slash>"},
      {"1 2/ 3", {3}, "1 2/ 3"},
      {"1 /\n4", {2, 1}, "1 <slash> | 4"},
      // quoted texts
      {"'a b' \"c\"", {2}, "<q:a b> <q:c>"},
      {"'it''s' \"say \"\"hi\"\"\"", {2}, "<q:it's> <q:say \"hi\">"},
      {"'open to the end", {1}, "<q:open to the end>"},
      {"'a,b'", {1}, "<q:a,b>"},
      // lines
      {"\n\n   \n5", {1}, "5"},
      {"1 2\n3", {3}, "1 2 3"},
      {"1 2 3\n4", {1, 1}, "1 | 4"},
      {"1 2\n\n3 4\n5", {3, 1}, "1 2 3 | 5"},
      {"LABEL words\n100", {1, 1}, "LABEL | 100"},
      // end of the text
      {"1 2", {3}, "1 2 <eof>"},
      {"", {1}, "<eof>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run_reads(c.text, c.reads), c.values) << "text: " << c.text;
  }
}

TEST(FreeFormReader, ValuesKnowTheirLine) {
  MemorySource source("\n  12 ,34\n\t56");
  LineSource lines(source);
  FreeFormReader reader(lines);
  reader.start_read();
  Value value;
  for (const std::int64_t line : {2, 2, 3}) {
    ASSERT_TRUE(reader.next_value(value));
    EXPECT_EQ(value.line, line) << value.text;
  }
}

TEST(FreeFormReader, RawLineIsTheLineAfterTheLastRead) {
  MemorySource source("2 3 rest\n\n3 2\nLABEL\n");
  LineSource lines(source);
  FreeFormReader reader(lines);
  reader.start_read();
  Value value;
  ASSERT_TRUE(reader.next_value(value));
  ASSERT_TRUE(reader.next_value(value));
  std::string_view line;
  ASSERT_TRUE(reader.next_raw_line(line));
  EXPECT_EQ(line, "");
  EXPECT_EQ(reader.line_number(), 2);
  reader.start_read();
  ASSERT_TRUE(reader.next_value(value));
  EXPECT_EQ(value.text, "3");
}

TEST(FirstValueOfText, AppliesTheRulesOfALineOfItsOwn) {
  struct Case {
    const char* text;
    bool found;
    Value::Kind kind;
    const char* value;
  };
  // A repeat count is taken off, so 2*80 gives 80, but a count with nothing after it gives an
  // empty value whose text is the 3* itself. In rows where nothing is found, the kind and value
  // are placeholders and are not compared.
  const Case cases[] = {
      {"  12 junk", true, Value::Kind::word, "12"}, {"2*80", true, Value::Kind::word, "80"},
      {"3*", true, Value::Kind::empty, "3*"},       {",4", true, Value::Kind::empty, ","},
      {"/", true, Value::Kind::slash, "/"},         {"'7'", true, Value::Kind::word, "7"},
      {"   ", false, Value::Kind::word, ""},        {"", false, Value::Kind::word, ""},
  };
  for (const Case& c : cases) {
    std::string scratch;
    Value value;
    ASSERT_EQ(first_value_of_text(c.text, value, scratch), c.found) << c.text;
    if (c.found) {
      EXPECT_EQ(value.kind, c.kind) << c.text;
      EXPECT_EQ(value.text, c.value) << c.text;
    }
  }
}

} // namespace
} // namespace tubnet

namespace tubnet {
namespace {

// Reads rows of `columns` reals value by value, or with the quick path for
// short decimals first, as the input reader does.
std::vector<float> read_rows(const std::string& text, int rows, int columns, bool quick) {
  MemorySource source(text);
  LineSource lines(source);
  FreeFormReader reader(lines);
  // Cells that meet an empty value or a slash keep this -1, so both ways of reading must also
  // leave the same cells alone.
  std::vector<float> cells(static_cast<std::size_t>(rows * columns), -1.0f);
  for (int i = 0; i < rows; ++i) {
    reader.start_read();
    float* const row = cells.data() + i * columns;
    const auto count = static_cast<std::size_t>(columns);
    for (std::size_t j = 0; j < count; ++j) {
      if (quick) {
        // The quick path fills cells from row + j on and returns how many it took. Whatever
        // stopped it goes through next_value below, and the loop's own step counts that one value.
        // The check for a full row has to come first, or next_value would take a value beyond the
        // row.
        j += reader.take_short_decimals(row + j, count - j);
        if (j == count) {
          break;
        }
      }
      Value value;
      if (!reader.next_value(value)) {
        // An early end gives an empty vector, not the cells read so far, so the two ways of
        // reading must run out on the same texts.
        return {};
      }
      if (value.kind == Value::Kind::word) {
        EXPECT_EQ(parse_real(value.text, row[j]), NumberStatus::ok) << value.text;
      }
    }
  }
  return cells;
}

TEST(FreeFormReader, QuickPathForShortDecimalsReadsTheSameValues) {
  const char* const pieces[] = {"1.5", "-2", "3*4", ",",  " , ", "'7'",   "/",         "1e2",
                                "+3",  "\t", " ",   "\n", "2*",  "0.125", "123456789", "-.5"};
  std::mt19937 random(5);
  for (int trial = 0; trial < 2000; ++trial) {
    std::string text;
    for (int i = 0; i < 60; ++i) {
      // A blank or a line end follows each piece, so pieces do not join into words that parse_real
      // would refuse.
      text += pieces[random() % std::size(pieces)];
      text += random() % 3 == 0 ? "\n" : " ";
    }
    const std::vector<float> plain = read_rows(text, 4, 5, false);
    const std::vector<float> quick = read_rows(text, 4, 5, true);
    ASSERT_EQ(plain, quick) << text;
  }
}

} // namespace
} // namespace tubnet

namespace tubnet {
namespace {

// Reads rows of `columns` words value by value, or with the quick paths for
// copies of -999 and for plain words first, as the input reader reads
// node-plane rows.
std::vector<std::string> read_word_rows(const std::string& text, int rows, int columns,
                                        bool quick) {
  MemorySource source(text);
  LineSource lines(source);
  FreeFormReader reader(lines);
  std::vector<std::string> words;
  for (int i = 0; i < rows; ++i) {
    reader.start_read();
    const auto count = static_cast<std::size_t>(columns);
    for (std::size_t j = 0; j < count; ++j) {
      if (quick) {
        // The copies get the line number the reader holds after taking them, which is right only
        // if one call stays within one line. The slow reading records value.line for each word, so
        // a call that ran on over a line end would show as a mismatch.
        const std::size_t copies = reader.take_copies_of("-999", count - j);
        for (std::size_t k = 0; k < copies; ++k) {
          words.push_back("-999@" + std::to_string(reader.line_number()));
        }
        j += copies;
        j += reader.take_plain_words(count - j, [&](std::string_view word, std::int64_t line) {
          words.push_back(std::string(word) + "@" + std::to_string(line));
        });
        if (j == count) {
          break;
        }
      }
      Value value;
      if (!reader.next_value(value)) {
        words.push_back("<eof>");
        return words;
      }
      words.push_back(value.kind == Value::Kind::word
                          ? std::string(value.text) + "@" + std::to_string(value.line)
                          : "<not a word>");
    }
  }
  return words;
}

TEST(FreeFormReader, QuickPathsForWordsReadTheSameWords) {
  // The pieces -9999, -99, -999/ and -999*2 look like -999 at the start but are not copies of it,
  // so the quick path has to compare up to the end of the word.
  const char* const pieces[] = {"C80",  "-999",  "'a b'", "3*x", "/",     ",",     " , ", "2*",
                                "x*y",  "\"q\"", "ab/c",  "\t",  "\n",    " ",     "c-1", "0*5",
                                "-999", "-999",  "-9999", "-99", "-999/", "-999*2"};
  std::mt19937 random(9);
  for (int trial = 0; trial < 2000; ++trial) {
    std::string text;
    for (int i = 0; i < 60; ++i) {
      text += pieces[random() % std::size(pieces)];
      text += random() % 3 == 0 ? "\n" : " ";
    }
    ASSERT_EQ(read_word_rows(text, 4, 5, false), read_word_rows(text, 4, 5, true)) << text;
  }
}

} // namespace
} // namespace tubnet
