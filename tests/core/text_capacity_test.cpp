/*
 * Tests how text is measured and appended under a fixed capacity counted in UTF-16 units. Some
 * tests append through a headless form and look at the text left behind; others call
 * PlanAppendLine directly with a chosen amount of room. In both, a line that does not fit is cut
 * at a character boundary and the rest is reported as not appended.
 */
#include "text_capacity.h"

#include <gtest/gtest.h>

#include "errors.h"
#include "headless_form.h"

namespace kousuan {
namespace {

TEST(TextCapacityTest, CountsUtf16Units) {
  EXPECT_EQ(Utf16Length("abc"), 3u);
  EXPECT_EQ(Utf16Length("姓名：\n"), 4u);
  EXPECT_EQ(Utf16Length("\xF0\x9F\x98\x80"), 2u);  // beyond the basic plane: a surrogate pair
  // Bytes that form no character still take room, one unit each, as the replacement character shown for them.
  EXPECT_EQ(Utf16Length("\x80\xBF"), 2u);
  EXPECT_EQ(Utf16Length("\xE5\xA7"), 2u);  // a character cut short
  // The literal is in two pieces because a hex escape takes in every hex digit after it, and the
  // letter a is one.
  EXPECT_EQ(Utf16Length("\xFF"
                        "a"),
            2u);
}

TEST(TextCapacityTest, MalformedTextCannotOutgrowTheCapacity) {
  THeadlessWorksheetForm form;
  const std::string junk(1000, '\x80');
  // Each append takes 1000 units and one for its break, so 65 of them fill 65065 and the next
  // would need 66066, more than the capacity. Every byte here counts as one unit, which is why the
  // size in bytes can be compared with the capacity below.
  for (int i = 0; i < 65; ++i) form.AppendLine(junk);
  EXPECT_THROW(form.AppendLine(junk), ETextCapacityError);
  EXPECT_EQ(form.Text().size(), kTextCapacity);
}

struct AppendCase {
  const char* name;
  const char* before;
  const char* line;
  const char* after;
};

class AppendLineTest : public testing::TestWithParam<AppendCase> {};

// The break goes after the line when the text is empty or already ends with one, before it otherwise.
TEST_P(AppendLineTest, FollowsTheLineModel) {
  THeadlessWorksheetForm form;
  form.SetText(GetParam().before);
  form.AppendLine(GetParam().line);
  EXPECT_EQ(form.Text(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppendLineTest,
                         testing::Values(AppendCase{"EmptyLineToEmptyText", "", "", "\n"},
                                         AppendCase{"LineToEmptyText", "", "a", "a\n"},
                                         AppendCase{"EmptyLineToTextWithoutBreak", "abc", "", "abc\n"},
                                         AppendCase{"LineToTextWithoutBreak", "abc", "d", "abc\nd"},
                                         AppendCase{"LineToTextWithBreak", "abc\n", "d", "abc\nd\n"},
                                         AppendCase{"EmptyLineToABreak", "\n", "", "\n\n"}),
                         [](const testing::TestParamInfo<AppendCase>& info) { return std::string(info.param.name); });

TEST(TextCapacityTest, AnAppendThatDoesNotFitKeepsWhatFitsAndFails) {
  THeadlessWorksheetForm form;
  // The text takes kTextCapacity − 2 units and ends with a break, so the new line starts at once
  // and two of its five digits fit.
  form.SetText(std::string(kTextCapacity - 3, 'a') + "\n");
  EXPECT_THROW(form.AppendLine("12345"), ETextCapacityError);
  EXPECT_EQ(form.Text().substr(kTextCapacity - 2), "12");
  // The text is full now, and even an empty line needs one unit for its break.
  EXPECT_THROW(form.AppendLine(""), ETextCapacityError);
  EXPECT_EQ(form.Text().size(), kTextCapacity);
}

TEST(TextCapacityTest, AnAppendThatFitsExactlySucceeds) {
  THeadlessWorksheetForm form;
  // Leaves exactly three units: two for the digits and one for the break that follows them.
  form.SetText(std::string(kTextCapacity - 4, 'a') + "\n");
  form.AppendLine("12");
  EXPECT_EQ(Utf16Length(form.Text()), kTextCapacity);
}

struct CutCase {
  const char* name;
  // The units still free before the append; the test passes the capacity less this as the length
  // already used.
  std::size_t room;
  const char* line;
  const char* kept;
};

class AppendCutTest : public testing::TestWithParam<CutCase> {};

// A cut falls between characters: never inside the bytes of one, nor between the halves of a surrogate pair.
TEST_P(AppendCutTest, KeepsWholeCharactersOnly) {
  const auto [name, room, line, kept] = GetParam();
  // With true the break comes after the line, so two characters in a room of two are kept whole
  // and the break is what gets lost.
  const TAppendPlan plan = PlanAppendLine(kTextCapacity - room, true, line);
  // False in every case, even when the whole line was kept, because the break belongs to the
  // append as well.
  EXPECT_FALSE(plan.Complete);
  EXPECT_EQ(plan.Text, kept);
  EXPECT_EQ(plan.Units, Utf16Length(kept));
}

INSTANTIATE_TEST_SUITE_P(Cases, AppendCutTest,
                         testing::Values(CutCase{"SurrogatePairIntoOneUnit", 1, "\xF0\x9F\x98\x80", ""},
                                         CutCase{"SurrogatePairAfterACharacter", 2, "a\xF0\x9F\x98\x80", "a"},
                                         CutCase{"TwoChineseCharactersLeaveNoRoomForTheBreak", 2, "姓名", "姓名"},
                                         CutCase{"TwoChineseCharactersIntoOneUnit", 1, "姓名", "姓"},
                                         CutCase{"NothingIntoNoRoom", 0, "", ""}),
                         [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kousuan
