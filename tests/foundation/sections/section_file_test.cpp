#include "foundation/sections/section_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/simulated_machine.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Values = CSectionFile::ValueList;

class SectionFileTest : public SimulatedMachine {
  protected:
    int Parse(const std::string& text) {
        return file_.Parse(text.data(), static_cast<int>(text.size()));
    }
    // The values of the key, or {"<absent>"}.
    Values Get(const std::string& section, const std::string& key) {
        Values values;
        bool found = false;
        EXPECT_EQ(file_.GetValue(section, key, values, found), 0);
        return found ? values : Values{"<absent>"};
    }
    CSectionFile file_;
};

TEST_F(SectionFileTest, ConditionalLinesFollowTheWin32Branch) {
    ASSERT_EQ(Parse("[A]\nk=1,2\n#if MAC\nk2=3\n#else\nk3=4\n#endif\n"), 0);
    EXPECT_THAT(Get("A", "k"), ElementsAre("1", "2"));
    EXPECT_THAT(Get("A", "k2"), ElementsAre("<absent>"));
    EXPECT_THAT(Get("A", "k3"), ElementsAre("4"));
}

TEST_F(SectionFileTest, EachBranchIsJudgedAsStated) {
    ASSERT_EQ(Parse("[S]\n"
                    "#if WIN32\na=1\n#elif WIN32\nb=2\n#else\nc=3\n#endif\n"
                    "#if MAC\nd=4\n#elif MACOSX\ne=5\n#else\nf=6\n#endif\n"
                    "#if MACOSX\ng=7\n#elif WIN32\nh=8\n#endif\n"
                    "  # if MAC ; comment\ni=9\n#endif\nj=10\n"),
              0);
    for (const char* present : {"a", "b", "f", "h", "j"}) {
        EXPECT_THAT(Get("S", present), testing::Not(ElementsAre("<absent>"))) << present;
    }
    for (const char* absent : {"c", "d", "e", "g", "i"}) {
        EXPECT_THAT(Get("S", absent), ElementsAre("<absent>")) << absent;
    }
}

TEST_F(SectionFileTest, FailingLinesAnswerTheirCodes) {
    const struct {
        const char* text;
        int code;
    } rows[] = {
        {"#if WIN32\n#if WIN32\n", 7},
        {"#else\n", 7},
        {"#endif\n", 7},
        {"#if MAC\n#else\n#elif WIN32\n", 7},
        {"#if LINUX\n", 7},
        {"#If WIN32\n", 7},
        {"#\n", 7},
        {"[A]\nkey\n", 3},
        {"[A]\nkey ; = 1\n", 3},
        {"[A\n", 3},
        {"[A]\nk=1\nk=2\n", 7},
        {"[A]\nk=1\n[B]\nk=2\n", 0},
        {"#if MAC\n[A\nkey\n#endif\n", 0},  // inactive lines are not read
        {"[A]\n=5\n; comment\n\n   \n", 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Parse(row.text), row.code) << row.text;
    }
    EXPECT_EQ(file_.Parse(nullptr, 1), 2);
    EXPECT_EQ(file_.Parse("a", 0), 2);
}

TEST_F(SectionFileTest, WhatWasReadBeforeAFailingLineStays) {
    EXPECT_EQ(Parse("[A]\nk=1\nbroken\nm=2\n"), 3);
    EXPECT_THAT(Get("A", "k"), ElementsAre("1"));
    EXPECT_THAT(Get("A", "m"), ElementsAre("<absent>"));
}

TEST_F(SectionFileTest, ValueLists) {
    const struct {
        const char* line;
        Values values;
    } rows[] = {
        {"k=a b,c", {"a"}},
        {"k = 1 , 2 ; comment", {"1", "2"}},
        {"k=1;2", {"1"}},
        {"k=1,", {"1", ""}},
        {"k=1, ", {"1", ""}},
        {"k=1,,2", {"1", "", "2"}},
        {"k=", {}},
        {"k=\"a, b;\"\"c\" , d", {"a, b;\"c", "d"}},
        {"k=\"\",x", {"", "x"}},
        {"k=\"ab\"cd,e", {"ab"}},
        {"k=\"abc", {"abc"}},  // unclosed: the value runs to the end of the line
        {"k=x,\"abc", {"x", "abc"}},
    };
    for (const auto& row : rows) {
        ASSERT_EQ(Parse(std::string("[S]\n") + row.line), 0) << row.line;
        EXPECT_EQ(Get("S", "k"), row.values) << row.line;
    }
}

TEST_F(SectionFileTest, AnUnclosedQuoteReadsNothingBeyondTheLine) {
    struct Reader : CSectionFile {
        using CSectionFile::ReadValueList;
    };
    // What lies behind the line's terminator must not be taken for more of the list.
    const char line[] = "\"abc\0,zz";
    Values values;
    Reader::ReadValueList(values, line);
    EXPECT_THAT(values, ElementsAre("abc"));
}

TEST_F(SectionFileTest, KeysOfOneNameInTwoSectionsAndTheCurrentSectionAcrossTexts) {
    ASSERT_EQ(Parse("top=0\n[A]\nk=1\n[B]\nk=2\n[Empty]\n"), 0);
    EXPECT_THAT(Get("", "top"), ElementsAre("0"));
    EXPECT_THAT(Get("A", "k"), ElementsAre("1"));
    EXPECT_THAT(Get("B", "k"), ElementsAre("2"));
    EXPECT_TRUE(file_.HasSection("Empty"));
    EXPECT_FALSE(file_.HasSection("a"));  // names keep their case

    // The next text starts in the section where the last one ended.
    ASSERT_EQ(Parse("late=3\n"), 0);
    EXPECT_THAT(Get("Empty", "late"), ElementsAre("3"));
    EXPECT_THAT(Get("A", "k"), ElementsAre("<absent>"));
    EXPECT_FALSE(file_.HasSection("A"));
}

TEST_F(SectionFileTest, AHeaderInAnInactiveBlockDoesNotChangeTheSection) {
    ASSERT_EQ(Parse("[A]\n#if MAC\n[B]\n#endif\nk=1\n"), 0);
    EXPECT_THAT(Get("A", "k"), ElementsAre("1"));
    EXPECT_FALSE(file_.HasSection("B"));
}

TEST_F(SectionFileTest, EnumerationGoesInKeyOrderAndEndsWithTwo) {
    std::string key;
    Values values;
    bool last = false;
    bool found = true;
    EXPECT_EQ(file_.NextEntry(key, values, last), 2);
    ASSERT_EQ(Parse("[A]\nzeta=1\nalpha=2,3\n[Empty]\n"), 0);
    EXPECT_EQ(file_.BeginSection("Empty", found), 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(file_.BeginSection("A", found), 0);
    EXPECT_TRUE(found);

    CSectionFile copy(file_);
    EXPECT_EQ(copy.NextEntry(key, values, last), 2);  // a copy starts without a position

    EXPECT_EQ(file_.NextEntry(key, values, last), 0);
    EXPECT_EQ(key, "alpha");
    EXPECT_THAT(values, ElementsAre("2", "3"));
    EXPECT_FALSE(last);
    EXPECT_EQ(file_.NextEntry(key, values, last), 0);
    EXPECT_EQ(key, "zeta");
    EXPECT_TRUE(last);
    EXPECT_EQ(file_.NextEntry(key, values, last), 2);

    // The enumeration runs over its own copy of the keys: a new text does not disturb it.
    ASSERT_EQ(file_.BeginSection("A", found), 0);
    ASSERT_EQ(Parse("[A]\nother=1\n"), 0);
    EXPECT_EQ(file_.NextEntry(key, values, last), 0);
    EXPECT_EQ(key, "alpha");
}

TEST_F(SectionFileTest, WriteQuotesEveryValueAndReadsBackTheSame) {
    ASSERT_EQ(Parse("[B]\nk=\"say \"\"hi\"\"\",2\n[A]\nempty=\n#if MAC\nhidden=1\n#endif\n"), 0);
    std::string text;
    ASSERT_EQ(file_.Write(text), 0);
    EXPECT_EQ(text, "[A]\r\nempty = \r\n[B]\r\nk = \"say \"\"hi\"\"\",\"2\"\r\n");

    CSectionFile reread;
    ASSERT_EQ(reread.Parse(text.data(), static_cast<int>(text.size())), 0);
    Values values;
    bool found = false;
    ASSERT_EQ(reread.GetValue("B", "k", values, found), 0);
    EXPECT_THAT(values, ElementsAre("say \"hi\"", "2"));
    EXPECT_EQ(CSectionFile::QuoteValue(""), "\"\"");
}

TEST_F(SectionFileTest, SectionsAreListedCopiedExtendedAndTakenOut) {
    ASSERT_EQ(Parse("[b]\nk=1\n[Empty]\n[A]\nz=2\ny=3,4\n"), 0);
    std::vector<std::string> names;
    ASSERT_EQ(file_.GetSectionNames(names), 0);
    EXPECT_THAT(names, ElementsAre("A", "b"));  // byte-wise order; no section without keys

    CSectionFile::KeyMap keys;
    bool found = true;
    ASSERT_EQ(file_.GetSectionKeys("Empty", keys, found), 0);
    EXPECT_FALSE(found);
    ASSERT_EQ(file_.GetSectionKeys("A", keys, found), 0);
    ASSERT_TRUE(found);
    EXPECT_EQ(keys, (CSectionFile::KeyMap{{"y", {"3", "4"}}, {"z", {"2"}}}));

    // A key that is there keeps its values; a new one lands in its place of the key order.
    EXPECT_EQ(file_.AddKey("A", "z", {"9"}), 7);
    EXPECT_THAT(Get("A", "z"), ElementsAre("2"));
    EXPECT_EQ(file_.AddKey("A", "x", {}), 0);
    EXPECT_EQ(file_.AddKey("New", "k", {"5"}), 0);
    EXPECT_THAT(Get("A", "x"), IsEmpty());
    EXPECT_THAT(Get("New", "k"), ElementsAre("5"));
    EXPECT_TRUE(file_.HasSection("New"));
    std::string key;
    Values values;
    bool last = false;
    ASSERT_EQ(file_.BeginSection("A", found), 0);
    ASSERT_EQ(file_.NextEntry(key, values, last), 0);
    EXPECT_EQ(key, "x");

    EXPECT_EQ(file_.RemoveSection("A"), 0);
    EXPECT_EQ(file_.RemoveSection("Missing"), 0);
    EXPECT_THAT(Get("A", "y"), ElementsAre("<absent>"));
    EXPECT_FALSE(file_.HasSection("A"));
    ASSERT_EQ(file_.GetSectionNames(names), 0);
    EXPECT_THAT(names, ElementsAre("New", "b"));
    // The enumeration started before goes on over its copy.
    ASSERT_EQ(file_.NextEntry(key, values, last), 0);
    EXPECT_EQ(key, "y");
}

TEST_F(SectionFileTest, DoubleByteCharactersAreKeptTogether) {
    // The second bytes are '=', '"', ',' and ']'.
    const std::string text = "[S\x81]]\nk\x81==\"a\x81\"b\",c\x81,d\n";
    platform::sim::SetDoubleByteCodePage(true);
    ASSERT_EQ(Parse(text), 0);
    EXPECT_TRUE(file_.HasSection("S\x81]"));
    EXPECT_THAT(Get("S\x81]", "k\x81="), ElementsAre("a\x81\"b", "c\x81,d"));

    platform::sim::SetDoubleByteCodePage(false);
    CSectionFile single;
    ASSERT_EQ(single.Parse(text.data(), static_cast<int>(text.size())), 0);
    EXPECT_TRUE(single.HasSection("S\x81"));
}

}  // namespace
