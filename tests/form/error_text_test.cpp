/*
 * Checks, one table row per test, the text shown for an error message and the title made from a
 * program's path.
 */
#include "error_text.h"

#include <gtest/gtest.h>

namespace kousuan {
namespace {

struct TTextCase {
  const char* Name;
  const char* Message;
  const char* Shown;
};

// '!' (0x21) sorts before '.' (0x2E) and gets no stop, while '/' (0x2F) does. 错误 ends in byte
// 0xAF, which sorts after '.' only when compared as unsigned.
const TTextCase kTextCases[] = {
    {"Letter", "Division by zero", "Division by zero."},
    {"Quote", "'x' is not a valid integer value", "'x' is not a valid integer value."},
    {"AlreadyAFullStop", "Done.", "Done."},
    {"SortsBeforeTheFullStop", "Stop!", "Stop!"},
    {"SlashSortsAfterIt", "a/", "a/."},
    {"ChineseCharacter", "错误", "错误."},
    {"Empty", "", ""},
};

class ErrorBoxTextTest : public testing::TestWithParam<TTextCase> {};

TEST_P(ErrorBoxTextTest, EndsInAFullStopWhenTheLastCharacterSortsAfterIt) {
  EXPECT_EQ(ErrorBoxText(GetParam().Message), GetParam().Shown);
}

// Name becomes the test's suffix, so it must be unique here and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxTextTest, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TTitleCase {
  const char* Name;
  const char* Path;
  const char* Title;
};

// Folders go before the cut at the first dot, or my.dir would yield "My". Only the first character
// is raised: after 口, "Ab" becomes "ab".
const TTitleCase kTitleCases[] = {
    {"Plain", "/usr/local/bin/kousuan", "kousuan"},
    {"UpperCaseAndAnExtension", "/opt/KOUSUAN.EXE", "Kousuan"},
    {"CutAtTheFirstDot", "/opt/my.dir/Kou.San.bin", "Kou"},
    {"NoFolder", "KouSuan", "Kousuan"},
    {"WindowsFolders", "C:\\Program Files\\Kou.Suan\\KOUSUAN.exe", "Kousuan"},
    {"ChineseName", "/opt/口算Ab.exe", "口算ab"},
    {"Empty", "", ""},
};

class ApplicationTitleTest : public testing::TestWithParam<TTitleCase> {};

TEST_P(ApplicationTitleTest, ComesFromTheProgramFilesName) {
  EXPECT_EQ(ApplicationTitle(GetParam().Path), GetParam().Title);
}

INSTANTIATE_TEST_SUITE_P(Paths, ApplicationTitleTest, testing::ValuesIn(kTitleCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace kousuan
