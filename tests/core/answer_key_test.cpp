/*
 * Checks AnswerKey from three sides. Tables of hand-written texts give the exact key expected, and
 * a second test feeds each expected key back in to see that it stays as it is. Generated
 * worksheets are read again by CellsOf, answered by separate arithmetic in ExpectedAnswer and
 * compared by ExpectAnswerKeyOf, which also works out the column where each cell must stand.
 * Worksheets drawn from seeds are held against the model's answers, and the last test pins the
 * model itself to fixed results. Random sources start from fixed seeds, so a failure comes back on
 * the next run.
 */
#include "answer_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "headless_form.h"
#include "text_capacity.h"
#include "text_lines.h"
#include "typed_worksheet.h"
#include "worksheet_generator.h"

namespace kousuan {
namespace {

// One row of the tables: a text and the exact key expected for it. A text the key must leave alone
// is written twice, once in each member, so that "unchanged" is tested by the same comparison as
// the rest.
struct KeyCase {
  // Becomes the last part of the test's name, so it must be ASCII letters and digits and differ
  // from the other names in the same instantiation. Another instantiation may use it again, as
  // "Asterisk" is, because the instantiation's own name stands in front.
  const char* name;
  std::string text;
  // Must be a stable text in its own right, since the second test gives it to AnswerKey as input.
  // Spaces count: an answer uses up blanks after "=", so a key often has fewer of them than its
  // text.
  std::string key;

  // GoogleTest finds this friend by argument-dependent lookup when it describes a parameter.
  // Without it the struct would be shown as a dump of its bytes.
  friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }
};

// Passed as the last argument of the instantiations so that a test is named by its case, not by
// its index; a case can then be added in the middle of a table without renaming those after it.
std::string CaseName(const testing::TestParamInfo<KeyCase>& info) { return info.param.name; }

// Holds no state. Both parameterized tests below run for each case of each instantiation of this
// fixture, so one added KeyCase gives two tests.
class AnswerKeyTest : public testing::TestWithParam<KeyCase> {};

// The comparison is byte for byte, so it covers the width of the digits, the kind of spaces and
// the line breaks as well as the numbers. It also serves the tables whose text must come back
// untouched and those whose number goes into a blank before "=".
TEST_P(AnswerKeyTest, WritesEveryAnswerAfterItsEquals) { EXPECT_EQ(AnswerKey(GetParam().text), GetParam().key); }

// Printed again, a key is left as it is: every answer in it is right, and nothing else moves.
TEST_P(AnswerKeyTest, TheKeyOfTheKeyIsTheKey) { EXPECT_EQ(AnswerKey(GetParam().key), GetParam().key); }

// Rows of two cells, each cell as the generator wrote it (column spacing 8 unless named), with their keys.
INSTANTIATE_TEST_SUITE_P(
    RealRows, AnswerKeyTest,
    testing::Values(
        KeyCase{"AddResult",
                "    56+20=                  60+35=              ", "    56+20=76                60+35=95            "},
        KeyCase{"SubtractResult",
                "    56-20=                  60-35=              ", "    56-20=36                60-35=25            "},
        KeyCase{"AddSubtractResult",
                "    20+60=                  56-37=              ", "    20+60=80                56-37=19            "},
        KeyCase{"MultiplyResult",
                "    9x8=                    6x10=               ", "    9x8=72                  6x10=60             "},
        KeyCase{"DivideResult",
                "    72/9=                   60/6=               ", "    72/9=8                  60/6=10             "},
        KeyCase{"MultiplyDivideResult",
                "    3x18=                   100/20=             ", "    3x18=54                 100/20=5            "},
        KeyCase{"AddOperands",
                "    75+94=                  11+89=              ", "    75+94=169               11+89=100           "},
        KeyCase{"SubtractOperandsBelowZero",
                "    75-94=                  14-5=               ", "    75-94=-19               14-5=9              "},
        KeyCase{"MultiplyOperands",
                "    55x19=                  59x34=              ", "    55x19=1045              59x34=2006          "},
        KeyCase{"DivideOperandsUneven",
                "    55/19=                  14/5=               ", "    55/19=2……17           14/5=2……4         "},
        KeyCase{"DivideOperandsByZero",
                "    1/1=                    4/0=                ", "    1/1=1                   4/0=                "},
        KeyCase{"MultiplyDivideResultWide", "    4x362888329=                1661618817/9=            ",
                "    4x362888329=1451553316      1661618817/9=184624313   "},
        KeyCase{"AddOperandsWideWithoutSpacing", "    82666547+483803491=    194061417+206893790=",
                "    82666547+483803491=566470038  194061417+206893790=400955207"},
        KeyCase{"MultiplyOperandsWideWithoutSpacing", "    1445395874x82666547=    483803491x1451553314=",
                "    1445395874x82666547=119485885951627078  483803491x1451553314=702266560685819174"},
        KeyCase{"DivideOperandsWide", "    303378371/118311656=            1787829486/1934261018=        ",
                "    303378371/118311656=2……66755059  1787829486/1934261018=0……1787829486"}),
    CaseName);

// Small slips and changes made by hand. Besides the number, the cases fix the spacing: "12 + 5 ="
// has a space before "=", so its answer gets one too, and " 17" takes three of the four blanks
// before the next problem; one more is added to keep two. When the wrong 5 of "3-8=5" becomes -5,
// the gap after it shrinks by one and the next problem stays in place. -7/2 gives -4……1 because -4
// times 2 plus 1 is -7.
INSTANTIATE_TEST_SUITE_P(
    HandEdits, AnswerKeyTest,
    testing::Values(
        KeyCase{"TimesSign", "3×4=", "3×4=12"}, KeyCase{"DivisionSign", "8÷2=", "8÷2=4"},
        KeyCase{"Asterisk", "3*4=", "3*4=12"}, KeyCase{"CapitalX", "3X4=", "3X4=12"},
        KeyCase{"SpaceTypedAfterEqualsKept", "  3 + 4 =  ", "  3 + 4 = 7"},
        KeyCase{"SpaceAfterEqualsAtTheLineEnd", "12 + 5 =", "12 + 5 = 17"},
        KeyCase{"SpacedProblemsKeepTheirColumns", "12 + 5 =    3 + 4 =", "12 + 5 = 17  3 + 4 = 7"},
        KeyCase{"NegativeOperands", "-3×-4=    -7/2=", "-3×-4=12  -7/2=-4……1"},
        KeyCase{"LargestOperands", "2147483647x2147483647=", "2147483647x2147483647=4611686014132420609"},
        KeyCase{"LargestNegativeDifference", "-2147483647-2147483647=", "-2147483647-2147483647=-4294967294"},
        KeyCase{"WrongAnswerReplaced", "    7+25=31                 3+4=", "    7+25=32                 3+4=7"},
        KeyCase{"AnswerAfterSpacesReplacedInItsPlace", "    7+25=   31              3+4= 7",
                "    7+25=   32              3+4= 7"},
        KeyCase{"SignedAnswerReplaced", "3-8=5     8-3=-5", "3-8=-5    8-3=5 "},
        KeyCase{"WrongRemainderReplaced", "7/2=3……2   7/2=3…2   7/2=4...1   7/2=3.6",
                "7/2=3……1   7/2=3……1  7/2=3……1  7/2=3……1"},
        KeyCase{"QuotientWithoutRemainderReplaced", "7/2=3    7/2=3……   1+1=", "7/2=3……1  7/2=3……1  1+1=2"},
        KeyCase{"AnswerOfADivisionByZeroRemoved", "5/0=7     1+1=", "5/0=      1+1=2"},
        KeyCase{"ProblemRightAfterEqualsIsNoAnswer", "1+2=   3 + 4 =", "1+2=3  3 + 4 = 7"},
        KeyCase{"ChainedProblemsAreNoProblem", "1+2=3+4=", "1+2=3+4="},
        KeyCase{"AfterChineseText", "第一题：3+4=", "第一题：3+4=7"},
        KeyCase{"Header", "    姓名：                   日期：                   用时：                   准确率：",
                "    姓名：                   日期：                   用时：                   准确率："},
        KeyCase{"NoEquals", "3+4 and 5x6", "3+4 and 5x6"}, KeyCase{"NoOperator", "34=", "34="},
        KeyCase{"TailOfALongerExpression", "a1+2=  3.5+1=  1…2+3=", "a1+2=  3.5+1=  1…2+3="},
        KeyCase{"EveryKindOfLineBreakKept", "1+1=\r\n2+2=\r3+3=\n\n4+4=", "1+1=2\r\n2+2=4\r3+3=6\n\n4+4=8"},
        KeyCase{"Empty", "", ""}),
    CaseName);

// More than two numbers: "x" and "/" before "+" and "-", each from left to right; a sign typed by hand.
INSTANTIATE_TEST_SUITE_P(
    MultipleOperands, AnswerKeyTest,
    testing::Values(
        KeyCase{"ThreeAddends", "1 + 2 + 3 =", "1 + 2 + 3 = 6"},
        KeyCase{"TwoDigitAddends", "25 + 17 + 3 =", "25 + 17 + 3 = 45"},
        KeyCase{"ProductBeforeDifference", "3 x 4 - 5 =", "3 x 4 - 5 = 7"},
        KeyCase{"QuotientBeforeSum", "8 ÷ 2 + 3 =", "8 ÷ 2 + 3 = 7"}, KeyCase{"ProductAfterSum", "2+3x4=", "2+3x4=14"},
        KeyCase{"UnevenSpacing", "10 -3+5=", "10 -3+5=12"},
        KeyCase{"DifferencesFromTheLeft", "1-2-3=    20-6/3x2=", "1-2-3=-4  20-6/3x2=16"},
        KeyCase{"QuotientsFromTheLeft", "100/10/5=", "100/10/5=2"},
        KeyCase{"Products", "2x3x4=    2*3×4＊5=", "2x3x4=24  2*3×4＊5=120"},
        KeyCase{"LeadingNegative", "-3+5=   −3+5=", "-3+5=2  −3+5=2"},
        KeyCase{"NegativeAfterAnOperator", "3--5=    3 - -5 =   2 x -3 =", "3--5=8   3 - -5 = 8  2 x -3 = -6"},
        KeyCase{"SignApartFromItsDigitsIsNoNumber", "- 3 + 4 =   3 - - 5 =", "- 3 + 4 =   3 - - 5 ="},
        KeyCase{"LedByAnOperator", "+3+4=  ×3+4=  x3+4=  ÷2=  + 3 + 4 =", "+3+4=  ×3+4=  x3+4=  ÷2=  + 3 + 4 ="},
        KeyCase{"UnevenDivisionInsideIsLeftBlank",
                "7/2+1=    1+7/2=    6x7/4=    7/2/2=", "7/2+1=    1+7/2=    6x7/4=    7/2/2="},
        // Its answer is no whole number: what is written stays, right or wrong.
        KeyCase{"AnswerOfAnUnevenDivisionInsideKept", "7/2+1=4.5  7/2+1=5  1+1=", "7/2+1=4.5  7/2+1=5  1+1=2"},
        KeyCase{"DivisionByZeroInside", "1+4/0=    4/0x0=    2+2=", "1+4/0=    4/0x0=    2+2=4"},
        KeyCase{"NoAnswerTakesNoSpace", "4 / 0 =\n7 / 2 + 1 =\n4/0=  1+1=", "4 / 0 =\n7 / 2 + 1 =\n4/0=  1+1=2"},
        KeyCase{"EquationInXIsNoProblem", "2x-3=7   -3x-4=   2X−3=", "2x-3=7   -3x-4=   2X−3="},
        KeyCase{"EquationsWithSums", "2x+3=7   x+3=7   3 + x = 7", "2x+3=7   x+3=7   3 + x = 7"},
        KeyCase{"TailOfASpacedChain", "1 + 1 + 1 + 1 =", "1 + 1 + 1 + 1 = 4"},
        KeyCase{"Parentheses", "(3+4)x2=   2x(3+4)=", "(3+4)x2=   2x(3+4)="}),
    CaseName);

// A problem's number, in every form it is typed, stays with its problem and is never read as an answer.
INSTANTIATE_TEST_SUITE_P(
    Numbering, AnswerKeyTest,
    testing::Values(KeyCase{"Brackets", "(1) 3+4=   (2) 5+5=", "(1) 3+4=7  (2) 5+5=10"},
                    KeyCase{"Points", "1. 3+4=    2. 5+5=", "1. 3+4=7   2. 5+5=10"},
                    KeyCase{"IdeographicCommas", "1、3+4=    2、5+5=", "1、3+4=7   2、5+5=10"},
                    KeyCase{"ClosingBrackets", "1) 3+4=    2)5+5=", "1) 3+4=7   2)5+5=10"},
                    KeyCase{"FullWidthBrackets", "（1）3+4=    （２）5+5=", "（1）3+4=7   （２）5+5=10"},
                    KeyCase{"Circled", "①3+4=  ②5+5=  ③ 6+6=", "①3+4=7  ②5+5=10  ③ 6+6=12"},
                    KeyCase{"InWords",
                            "第1题 3+4=    第2题：5+5=    第三题：1+1=", "第1题 3+4=7   第2题：5+5=10  第三题：1+1=2"},
                    KeyCase{"BeforeANegativeNumber", "1. -3+5=    (2) -7-2=", "1. -3+5=2   (2) -7-2=-9"},
                    KeyCase{"WithWrittenAnswers", "第1题：3+4=8    2、5+5=10    (3) 6+6=(11)",
                            "第1题：3+4=7    2、5+5=10    (3) 6+6=(12)"},
                    KeyCase{"InCellsOfTheirOwn", "(1)  3+4=   (2)  5+5=\n1  3+4=   2  5+5=\n3+4=   ②   5+5=",
                            "(1)  3+4=7  (2)  5+5=10\n1  3+4=7  2  5+5=10\n3+4=7  ②   5+5=10"},
                    KeyCase{"NumberOrAnswerAtTheLineEnd", "(1) 3+4=   (2)\n1  3+4=   2\n3+4=   (2)",
                            "(1) 3+4=   (2)\n1  3+4=   2\n3+4=   (7)"},
                    KeyCase{"NumberOnlyBeforeASpace", "1.3+4=    1.  3+4=", "1.3+4=    1.  3+4=7"},
                    KeyCase{"AfterAPause", "1、3+4=8；2、5+5=9", "1、3+4=7；2、5+5=10"}),
    CaseName);

// Signs as the input methods, Word and WeChat write them.
INSTANTIATE_TEST_SUITE_P(OtherPrograms, AnswerKeyTest,
                         testing::Values(KeyCase{"EnDash", "10 – 3 + 2 =    10–3=", "10 – 3 + 2 = 9  10–3=7"},
                                         KeyCase{"WeChatEmoji", "2✖️3+4=    9➖4=    2 ➕ 3 =    8➗2=",
                                                 "2✖️3+4=10  9➖4=5   2 ➕ 3 = 5  8➗2=4"},
                                         KeyCase{"CrossesAndAFullWidthLetterX",
                                                 "3✕4=    3 ✖ 4 =    ３ｘ４＝    ３ Ｘ ４ ＝",
                                                 "3✕4=12  3 ✖ 4 = 12  ３ｘ４＝１２  ３ Ｘ ４ ＝ １２"},
                                         KeyCase{"FullWidthHyphen", "９－４＝", "９－４＝５"},
                                         KeyCase{"NoBreakSpaces", "3\u00A0+\u00A04\u00A0=\u00A0\u00A0\u00A05+5=",
                                                 "3\u00A0+\u00A04\u00A0=\u00A07  5+5=10"},
                                         KeyCase{"IdeographicSpacesInsideAProblem", "１２　＋　５　＝　　　　３－１＝",
                                                 "１２　＋　５　＝　１７  ３－１＝２"},
                                         KeyCase{"IdeographicSpaceBetweenProblems", "3+4=　5+5=　-3+5=3　-7-2=-7",
                                                 "3+4=7  5+5=10  -3+5=2  -7-2=-9"}),
                         CaseName);

// Lines that hold no problem, or a problem the key cannot answer plainly: left as typed, and never an answer for
// a problem's tail.
INSTANTIATE_TEST_SUITE_P(
    NotAProblem, AnswerKeyTest,
    testing::Values(KeyCase{"Time", "8:30+15=    8：30+15=", "8:30+15=    8：30+15="},
                    KeyCase{"ThousandsSeparator", "1,000+2=    1，000+2=", "1,000+2=    1，000+2="},
                    KeyCase{"Decimals", "3.5+1=  1.5+2=3.5", "3.5+1=  1.5+2=3.5"},
                    KeyCase{"PowersAndRoots", "2^3=  √9=  3²=", "2^3=  √9=  3²="},
                    KeyCase{"BlankAfterEqualsInTheMiddle", "8+5=(  )+10    8+5=?+10", "8+5=(  )+10    8+5=?+10"},
                    KeyCase{"EquationsSpacedOrNot", "2x -3 = 7    2 x-3=    2x+3=7", "2x -3 = 7    2 x-3=    2x+3=7"},
                    KeyCase{"ScoreLine", "正确率：18/20=90 %", "正确率：18/20=90 %"},
                    KeyCase{"WordsBeforeTheProblem", "计算 3+4=    准确率：19/20=", "计算 3+4=    准确率：19/20="},
                    KeyCase{"ProblemsOneSpaceApart",
                            "3+4= 5+5=    (1) 3+4= (2) 5+5=", "3+4= 5+5=    (1) 3+4= (2) 5+5="},
                    KeyCase{"AnswerWithAPoint", "3+4=7.", "3+4=7."},
                    KeyCase{"NumberWithoutAPauseAfterIt", "3+4=    2.", "3+4=    2."},
                    KeyCase{"UnknownSignInAProblem", "3#4=  3+4=", "3#4=  3+4=7"}),
    CaseName);

// Problems that ask for one of their numbers: the number goes into its blank as an answer goes into a blank after
// "=", and a number already written there is kept when right.
INSTANTIATE_TEST_SUITE_P(
    FillIn, AnswerKeyTest,
    testing::Values(
        KeyCase{"DrawnRow", "    3+(    )=7          (    )-5=8       ", "    3+( 4  )=7          ( 13 )-5=8       "},
        KeyCase{"DrawnChain", "    3+(    )-2=5       12-4+(    )=20    ", "    3+( 4  )-2=5       12-4+( 12 )=20    "},
        KeyCase{"DrawnRemainders", "    (    )/2=3……1    17/(    )=3……2    ",
                "    ( 7  )/2=3……1    17/( 5  )=3……2    "},
        KeyCase{"DrawnTimesAndDivide", "    6x(    )=42        (    )/7=9       ",
                "    6x( 7  )=42        ( 63 )/7=9       "},
        KeyCase{"TypedBrackets", "3+（ ）=8    ( )+5=8    3+(  )=8    3+[ ]=8",
                "3+（5）=8    (3)+5=8    3+(5 )=8    3+[5]=8"},
        KeyCase{"IdeographicSpaceInBrackets", "3+（　）=8    ３＋（　）＝８", "3+（5 ）=8    ３＋（５）＝８"},
        KeyCase{"MarksKeepTheNextCellsColumn", "3+□=8    3+?=8    3+？=8", "3+5=8     3+5=8    3+5=8 "},
        KeyCase{"Underscores", "3+___=8    ___-2=10", "3+5__=8    12_-2=10"},
        KeyCase{"SpacedProblem", "3 + ( ) = 8    12 ÷ ( ) = 4 余 0", "3 + (5) = 8    12 ÷ (3) = 4 余 0"},
        KeyCase{"RemainderInWords", "( )÷2=3余1    7÷( )=3 余 1    7÷( )=3...1",
                "(7)÷2=3余1    7÷(2)=3 余 1    7÷(2)=3...1"},
        KeyCase{"Numbered", "1. ( )+5=8    (2) 4x( )=12    ③ 9-( )=0", "1. (3)+5=8    (2) 4x(3)=12    ③ 9-(9)=0"},
        KeyCase{"AfterPauses", "3+( )=8，( )-2=5；7x( )=0", "3+(5)=8，(7)-2=5；7x(0)=0"},
        KeyCase{"BesideProblemsAskingForTheirResult", "3+( )=8    3+5=    3+4=( )", "3+(5)=8    3+5=8   3+4=(7)"},
        KeyCase{"RightAnswerStays", "3+( 5 )=8    3+(5)=8    ( 15 )/5=3", "3+( 5 )=8    3+(5)=8    ( 15 )/5=3"},
        KeyCase{"WrongAnswerReplaced", "3+( 6 )=8    3+(4 )=8    ( 10 )-5=8", "3+( 5 )=8    3+(5 )=8    ( 13 )-5=8"},
        KeyCase{"NarrowBracketGrows", "3+( )=18    100-()=1", "3+(15)=18    100-(99)=1"},
        KeyCase{"NegativeNumbersWritten", "( )+5=-2    -3x( )=12", "(-7)+5=-2    -3x(-4)=12"},
        // At the start of a cell a number in brackets with no problem after it is the blank's answer.
        KeyCase{"NumberInBracketsFirstIsAnAnswer", "(4)+3=8    (5)+3=8", "(5)+3=8    (5)+3=8"},
        KeyCase{"TheKeyOfAKeyIsTheKey", "    3+( 4  )=7          ( 13 )-5=8       ",
                "    3+( 4  )=7          ( 13 )-5=8       "}),
    CaseName);

// Fill-in problems without a single whole number for their blank, or not plainly one: left as typed, and the
// whole cell with them, as any cell the key cannot read.
INSTANTIATE_TEST_SUITE_P(
    FillInLeftAsTyped, AnswerKeyTest,
    testing::Values(
        KeyCase{"TwoBlanks", "( )+( )=8    3+( )=( )    3+( )=", "( )+( )=8    3+( )=( )    3+( )="},
        KeyCase{"AnyNumberFits", "0x( )=0    ( )x0=0    8÷( )=0    0÷( )=0",
                "0x( )=0    ( )x0=0    8÷( )=0    0÷( )=0"},
        KeyCase{"NoWholeNumberFits", "2x( )=7    7÷( )=3    ( )÷0=3", "2x( )=7    7÷( )=3    ( )÷0=3"},
        KeyCase{"RemainderTooLarge", "( )÷2=3……2    10÷( )=3……4", "( )÷2=3……2    10÷( )=3……4"},
        KeyCase{"RemainderWithoutADivision", "3+( )=8……1    ( )÷2+1=4……1", "3+( )=8……1    ( )÷2+1=4……1"},
        KeyCase{"NegativeOnAWholeNumberSheet", "3+( )=1    10-( )=12", "3+( )=1    10-( )=12"},
        KeyCase{"ResultNotAWholeNumber", "3+( )=8.5    3+( )=8……    3+( )=八", "3+( )=8.5    3+( )=8……    3+( )=八"},
        KeyCase{"UnitAfterTheResult", "3+( )=8cm    3+( )=8个", "3+( )=8cm    3+( )=8个"},
        KeyCase{"BracketedNumberIsNoBlank", "5+(-3)=4    5+(-3)=", "5+(-3)=4    5+(-3)="},
        KeyCase{"BracketHoldingMore", "3+(4-1)=8    3+( 5……1 )=8    3+(a)=8", "3+(4-1)=8    3+( 5……1 )=8    3+(a)=8"},
        KeyCase{"UnplainFillInKeepsItsCell", "2x( )=7，3+4=    3+4=", "2x( )=7，3+4=    3+4=7"}),
    CaseName);

// Numbers and results anywhere in 64 bits; beyond, the problem stays as typed.
INSTANTIATE_TEST_SUITE_P(
    SixtyFourBits, AnswerKeyTest,
    testing::Values(
        KeyCase{"OperandsBeyondTheFields", "2147483648+1=", "2147483648+1=2147483649"},
        KeyCase{"LargestResult", "9223372036854775807+0=", "9223372036854775807+0=9223372036854775807"},
        KeyCase{"SmallestResult", "-9223372036854775807-1=", "-9223372036854775807-1=-9223372036854775808"},
        KeyCase{"LargestSquare", "3037000499x3037000499=", "3037000499x3037000499=9223372030926249001"},
        KeyCase{"SumBeyond", "9223372036854775807+1=", "9223372036854775807+1="},
        KeyCase{"DifferenceBeyond", "-9223372036854775807-2=", "-9223372036854775807-2="},
        KeyCase{"ProductBeyond",
                "4294967296x4294967296=  3037000500x3037000500=", "4294967296x4294967296=  3037000500x3037000500="},
        KeyCase{"OperandBeyond",
                "9223372036854775808-1=  99999999999999999999x0=", "9223372036854775808-1=  99999999999999999999x0="},
        KeyCase{"StepBeyondThenBack", "9223372036854775807+1-1=", "9223372036854775807+1-1="},
        KeyCase{"SmallestOperandNegated", "-9223372036854775808/-1=  -9223372036854775808x-1=",
                "-9223372036854775808/-1=  -9223372036854775808x-1="},
        KeyCase{"SmallestOperandHalved", "-9223372036854775808/-2=", "-9223372036854775808/-2=4611686018427387904"},
        // The remainder of -1 is the divisor's magnitude less one, which only unsigned arithmetic can reach.
        KeyCase{"DividedByTheSmallestOperand", "-1/-9223372036854775808=  1/-9223372036854775808=",
                "-1/-9223372036854775808=1……9223372036854775807  1/-9223372036854775808=0……1"},
        KeyCase{"AnswerWrittenBeyondIsKept", "9223372036854775807+1=0", "9223372036854775807+1=0"}),
    CaseName);

// A division of two numbers: quotient and remainder, the remainder never negative, whatever the signs.
INSTANTIATE_TEST_SUITE_P(
    Divisions, AnswerKeyTest,
    testing::Values(KeyCase{"NegativeDivisor", "7/-2=", "7/-2=-3……1"}, KeyCase{"BothNegative", "-7/-2=", "-7/-2=4……1"},
                    KeyCase{"NegativeDividend", "-7/2=   -1/5=", "-7/2=-4……1  -1/5=-1……4"},
                    KeyCase{"EvenWithSigns", "-6/-3=  -6/3=  0/-5=", "-6/-3=2  -6/3=-2  0/-5=0"},
                    KeyCase{"WideNegativeDivisor",
                            "9223372036854775807/-2=", "9223372036854775807/-2=-4611686018427387903……1"},
                    KeyCase{"TextRightAfterADivisionByZero", "4/0=cm", "4/0=cm"},
                    KeyCase{"TextAfterADivisionByZerosBlank", "4/0=   cm", "4/0=   cm"},
                    KeyCase{"AnswerOfADivisionByZeroAfterASpace", "4/0= 7", "4/0=  "},
                    // In a cell of its own it may as well be the next problem's number.
                    KeyCase{"NumberAfterADivisionByZeroStays", "4/0=   7   1+1=", "4/0=   7   1+1=2"}),
    CaseName);

// What a Chinese input method in full-width mode writes, and the math minus: the answer in the problem's own
// digits, so the columns the user sees stay where they are.
INSTANTIATE_TEST_SUITE_P(
    FullWidth, AnswerKeyTest,
    testing::Values(KeyCase{"Problem", "１２＋５＝", "１２＋５＝１７"},
                    KeyCase{"Signs", "12＋5=   12－5=   12×5＝   12−5=", "12＋5=17  12－5=7  12×5＝60  12−5=7"},
                    KeyCase{"NegativeAnswer", "３－８＝", "３－８＝－５"},
                    KeyCase{"Remainder", "７／２＝", "７／２＝３……１"},
                    KeyCase{"Asterisk", "１２＊５＝", "１２＊５＝６０"},
                    KeyCase{"IdeographicSpaces", "１２　＋　５　＝　", "１２　＋　５　＝　１７"},
                    KeyCase{"MixedDigitsGetAsciiDigits", "1２+５=    １２+5=    1２+５=1９",
                            "1２+５=17  １２+5=17  1２+５=17 "},
                    KeyCase{"EveryFullWidthDigitIsADigit", "９＋９＝    ０＋９＝９    ８＋１＝",
                            "９＋９＝１８  ０＋９＝９    ８＋１＝９"},
                    KeyCase{"WrongFullWidthAnswerReplaced", "１２＋５＝１９", "１２＋５＝１７"},
                    KeyCase{"ColumnsKept", "１＋１＝　　　　２＋２＝", "１＋１＝２      ２＋２＝４"},
                    KeyCase{"TabsInsideAProblem", "12\t+\t5\t=", "12\t+\t5\t= 17"}),
    CaseName);

// An answer already written, however it is written, is replaced once, in its place.
INSTANTIATE_TEST_SUITE_P(
    WrittenAnswers, AnswerKeyTest,
    testing::Values(
        KeyCase{"AfterATab", "12+5=\t16", "12+5=\t17"}, KeyCase{"AfterAnIdeographicSpace", "12+5=　16", "12+5=　17"},
        KeyCase{"WrongInFullWidthDigits", "12+5=１６", "12+5=17  "},
        KeyCase{"FullWidthProblemAndAnswer", "１２＋５＝１６", "１２＋５＝１７"},
        KeyCase{"WrongRemainderAfterASpace", "7/2=3 ……2", "7/2=3……1 "},
        KeyCase{"WrongRemainderInWords", "7/2=3余2    7/2=3 余 2", "7/2=3……1  7/2=3……1"},
        KeyCase{"WrongWithAMathMinus", "3-8=−4", "3-8=-5 "},
        KeyCase{"BetweenTabs", "12+5=\t16\t3+4=", "12+5=\t17\t3+4=7"},
        KeyCase{"BeforePauses", "3+4=8，5+5=9    3+4=8、5+5=9    3+4=8；5+5=9；",
                "3+4=7，5+5=10   3+4=7、5+5=10   3+4=7；5+5=10；"},
        KeyCase{"BeforeAPauseTakingOnlyTheRoomItNeeds",
                "15 X 0 = 19……2，3+4=  4/0=7，1+1=", "15 X 0 = 0，3+4=7  4/0=，1+1=2"},
        KeyCase{"InACellOfItsOwnAfterAProblemWithoutAnswer", "3. 12/0=    17    127+5=    15余1",
                "3. 12/0=    17    127+5=    132  "},
        KeyCase{"BeforeAsciiPauses", "3+4 = 8, 5+5 = 9;", "3+4 = 7, 5+5 = 10;"},
        KeyCase{"InBrackets", "12+5=(9)    12+5=（１６）", "12+5=(17)    12+5=（ 17 ）"},
        KeyCase{"EachProblemsOwn", "-3+5=2    -7-2=-9    -3+5=3    -7-2=-7", "-3+5=2    -7-2=-9    -3+5=2    -7-2=-9"},
        KeyCase{"InACellOfItsOwn", "7+25=    31    3+4=  (8)    9+9=  16", "7+25=    32    3+4=  (7)    9+9=  18"},
        KeyCase{"InARow", "12+5=16  3+4=8   6/3=1", "12+5=17  3+4=7   6/3=2"}),
    CaseName);

// Spaces inside a problem, however wide (Word's justified text, a double space, a tab, a no-break space beside a
// space, two ideographic spaces): the problem is read whole, and never is its tail answered as one of its own.
INSTANTIATE_TEST_SUITE_P(
    SpacesInsideAProblem, AnswerKeyTest,
    testing::Values(
        KeyCase{"AfterAnOperator", "1 +  2 + 3 =    12 -  3 × 3 =    100 -  20 - 30 =",
                "1 +  2 + 3 = 6  12 -  3 × 3 = 3  100 -  20 - 30 = 50"},
        KeyCase{"BeforeAnOperatorOrEquals",
                "12  + 5 =   3 + 4  =   8   ÷ 2 =", "12  + 5 = 17  3 + 4  = 7  8   ÷ 2 = 4"},
        KeyCase{"Tab", "3 +\t4 + 5 =\t1+1=", "3 +\t4 + 5 =12\t1+1=2"},
        KeyCase{"NoBreakSpaceBesideASpace", "3 +\u00A0 4 =    5\u00A0 - 1 =", "3 +\u00A0 4 = 7  5\u00A0 - 1 = 4"},
        KeyCase{"TwoIdeographicSpaces", "３＋４＋　　５＋６＝", "３＋４＋　　５＋６＝１８"},
        KeyCase{"AfterAProblemAnswered", "3+4=8   1 +  2 + 3 =", "3+4=7   1 +  2 + 3 = 6"},
        // "10" may be the problem's number or its first number: no answer either way.
        KeyCase{"SignedNumberAfterANumber", "10  -5-1=    1  -3+5=   2  -7-2=", "10  -5-1=    1  -3+5=   2  -7-2="},
        KeyCase{"SignedNumberAfterAnUnfinishedProblem", "3+4  -3+5=", "3+4  -3+5="},
        KeyCase{"NumberInBracketsRightBeforeASign", "(5)-2+1=\n5)-2+1=\n（5）-2+1=", "(5)-2+1=\n5)-2+1=\n（5）-2+1="},
        // A spreadsheet's columns: a tab keeps the number apart from the problem after it.
        KeyCase{"SignedProblemAfterATab", "1\t-3+5=\t2\t-7-2=", "1\t-3+5=2\t2\t-7-2=-9"},
        KeyCase{"SignedProblemAfterAnAnswer", "3+4=7   -3+5=", "3+4=7   -3+5=2"},
        KeyCase{"WordEndingInX", "Max  3+4=", "Max  3+4=7"},
        KeyCase{"VariationSelectorOfNoOperator", "12+8=20✔️　3✖️7=", "12+8=20✔️　3✖️7=21"}),
    CaseName);

// Bare numbers before problems count on from one another; one that does not is a written answer.
INSTANTIATE_TEST_SUITE_P(
    NumbersAndAnswersInCellsOfTheirOwn, AnswerKeyTest,
    testing::Values(
        KeyCase{"SpreadsheetRows", "1\t23+45=\t67\n3\t7×8=\t54\n1\t3+4=\t6\t2\t5+6=\t10",
                "1\t23+45=\t68\n3\t7×8=\t56\n1\t3+4=\t7\t2\t5+6=\t11"},
        KeyCase{"AnswerAfterTheChain", "1  3+4=   2  5+6=  10", "1  3+4=7  2  5+6=  11"},
        KeyCase{"ChainOfThree", "1  3+4=   2  5+5=   3  6+6=", "1  3+4=7  2  5+5=10  3  6+6=12"},
        // Written over the 5, the 2 would number the next problem: the 5 stays.
        KeyCase{"AnswerThatWouldCountOn", "1  1+1=   5  3+4=\n1  4/2=   3……1  5+5=\n1  4/2=   ?  5+5=\n1  1+1=   5",
                "1  1+1=   5  3+4=7\n1  4/2=   3……1  5+5=10\n1  4/2=   ?  5+5=10\n1  1+1=   2"},
        KeyCase{"ChainPastAnAnswerWritten", "1  3+4=7   2  5+5=   3  6+6=", "1  3+4=7   2  5+5=10  3  6+6=12"},
        KeyCase{"FullWidthRow", "１　３　＋　４　＝　８　　２　５　＋　６　＝　１１",
                "１　３　＋　４　＝　７    ２　５　＋　６　＝　１１"},
        KeyCase{"RemainderIsNoNumber",
                "1  7/2=   3……1  5+5=\n2  7/2=   3……1  5+5=", "1  7/2=   3……1  5+5=10\n2  7/2=   3……1  5+5=10"},
        KeyCase{"AnswerInBracketsIsNoNumber", "3+4=  (7)   5+5=  (9)", "3+4=  (7)   5+5=  (10)"},
        KeyCase{"NumberInWordsBetweenTabs", "第1题\t3+4=\t第2题\t5+6=", "第1题\t3+4=7\t第2题\t5+6=11"}),
    CaseName);

// A written answer is compared by its value, not its spelling: a right one stays as typed, and one the key cannot
// judge stays too.
INSTANTIATE_TEST_SUITE_P(
    RightInAnySpelling, AnswerKeyTest,
    testing::Values(KeyCase{"Remainders", "17÷5=3余2   17÷5=3 余 2   23 ÷ 4 = 5 …… 3   7/2=3…1   7/2=3...1",
                            "17÷5=3余2   17÷5=3 余 2   23 ÷ 4 = 5 …… 3   7/2=3…1   7/2=3...1"},
                    KeyCase{"DecimalOfAnUnevenDivision", "7/2=3.5    7/-2=-3.5    6/3=2.0    7/2=３．５",
                            "7/2=3.5    7/-2=-3.5    6/3=2.0    7/2=３．５"},
                    KeyCase{"Minuses", "5-8=−3   5-8=－3   -6/3=–2", "5-8=−3   5-8=－3   -6/3=–2"},
                    KeyCase{"EitherWidth", "１２＋５＝17    12+5=１７    12+5=1７",
                            "１２＋５＝17    12+5=１７    12+5=1７"},
                    KeyCase{"InBracketsAndOverUnderscores", "17÷5=( 3余2 )  12+5=１７__", "17÷5=( 3余2 )  12+5=１７__"},
                    KeyCase{"ProblemsWithoutAWholeAnswer", "1/2+1/2=1   3/4+1/4=1   7/2+1=4.5   5÷3×6=10",
                            "1/2+1/2=1   3/4+1/4=1   7/2+1=4.5   5÷3×6=10"},
                    KeyCase{"WrongOnesReplaced", "17÷5=3余1   5-8=－4   12+5=１６__  3+4=75__  6+6=123__  3+4=77__",
                            "17÷5=3……2  5-8=-3    12+5=17____  3+4=7___  6+6=12___  3+4=7___"}),
    CaseName);

// Every way a problem is numbered or problems are parted, and what comes before a line.
INSTANTIATE_TEST_SUITE_P(NumberingAndPauses, AnswerKeyTest,
                         testing::Values(KeyCase{"CircledTwenty", "⑳ 12+5=16", "⑳ 12+5=17"},
                                         KeyCase{"ParenthesizedDigits",
                                                 "⑴ 7/2=   ⑵ 7/2=   ⒇ 1+1=", "⑴ 7/2=3……1  ⑵ 7/2=3……1  ⒇ 1+1=2"},
                                         KeyCase{"FullStop", "3+4=8。5+5=9", "3+4=7。5+5=10"},
                                         KeyCase{"NarrowNoBreakSpaceIsOneColumn", "3+4=\u202F5+5=", "3+4=\u202F5+5="},
                                         KeyCase{"WordsAfterOneIdeographicSpace", "3+4=　个", "3+4=　个"},
                                         KeyCase{"ByteOrderMark", "\uFEFF3+4=\n\uFEFF1  3+4=   2  5+5=",
                                                 "\uFEFF3+4=7\n\uFEFF1  3+4=7  2  5+5=10"}),
                         CaseName);

// Text after "=" that is no answer: the problem stays exactly as typed.
INSTANTIATE_TEST_SUITE_P(
    NotAnAnswer, AnswerKeyTest,
    testing::Values(KeyCase{"Percentage", "准确率：19/20=95%", "准确率：19/20=95%"},
                    KeyCase{"Unit", "3+4=7个   3+4=7cm", "3+4=7个   3+4=7cm"},
                    KeyCase{"ChineseText", "3+4=七   3+4= 七   3+4=　七", "3+4=七   3+4= 七   3+4=　七"},
                    KeyCase{"Expression", "1+2=3+4", "1+2=3+4"}, KeyCase{"ClosingBracket", "3+4=7)", "3+4=7)"},
                    KeyCase{"WordsInBrackets", "3+4=（七）", "3+4=（七）"},
                    KeyCase{"TextAfterAWideBlankKeepsItsColumn", "3+4=  第二题", "3+4=7  第二题"}),
    CaseName);

// Blanks the user drew: filled in place when the answer fits, otherwise left.
INSTANTIATE_TEST_SUITE_P(
    DrawnBlanks, AnswerKeyTest,
    testing::Values(KeyCase{"FullWidthBrackets", "12+5=（  ）", "12+5=（17）"},
                    KeyCase{"SquareBrackets", "12+5=[  ]    3+4=【  】", "12+5=[17]    3+4=【7 】"},
                    KeyCase{"Marks", "3+4=?    3+4=？   3+4=□    12+5= ?", "3+4=7    3+4=7    3+4=7     12+5= 17"},
                    KeyCase{"AnswerInTheMiddle", "3+4=(   )", "3+4=( 7 )"},
                    KeyCase{"IdeographicSpaceInBrackets", "3+4=（　）", "3+4=（7 ）"},
                    KeyCase{"AnswerInBracketsReplaced", "12+5=（ 16 ）", "12+5=（ 17 ）"},
                    KeyCase{"BracketsTooNarrowGrow", "12+5=( )    3+4=()  1+1=", "12+5=(17)    3+4=(7)  1+1=2"},
                    KeyCase{"Underscores", "12+5=___  3+4=___", "12+5=17_  3+4=7__"},
                    KeyCase{"FullWidthUnderscores", "12+5=＿＿＿", "12+5=17____"},
                    KeyCase{"UnderscoresAsWideAsTheAnswer", "12+5=__  3+4=_", "12+5=17  3+4=7"},
                    KeyCase{"UnderscoresTooShortGrow", "12+5=_", "12+5=17"},
                    KeyCase{"AnswerOverUnderscoresReplaced", "12+5=16_  3+4=8__", "12+5=17_  3+4=7__"},
                    KeyCase{"DivisionByZeroKeepsAMark", "4/0=?  4/0=[ ]", "4/0=?  4/0=[ ]"},
                    KeyCase{"DivisionByZeroLeavesThemEmpty", "4/0=___  4/0=(   )  4/0=( 7 )",
                            "4/0=___  4/0=(   )  4/0=(   )"}),
    CaseName);

// Where an answer goes and what moves for it.
INSTANTIATE_TEST_SUITE_P(
    Columns, AnswerKeyTest,
    testing::Values(
        KeyCase{"FitsTheBlank", "    9+9=    1+1=", "    9+9=18  1+1=2"},
        KeyCase{"LeavesTwoSpacesBeforeTheNextCell", "    9+9=   1+1=", "    9+9=18  1+1=2"},
        KeyCase{"FillsTheBlankAndGrowsTheLine", "    9+9=  1+1=  2+2=", "    9+9=18  1+1=2  2+2=4"},
        KeyCase{"LongerThanTheBlank", "    99999x99999=    1+1=    2+2=", "    99999x99999=9999800001  1+1=2   2+2=4"},
        KeyCase{"EllipsisTakesTwoColumns", "7/2=         9+9=", "7/2=3……1   9+9=18"},
        KeyCase{"TabKeptWithoutASpaceBeforeIt", "12+5=\t3+4=   1+1=  \t2+2=", "12+5=17\t3+4=7  1+1=2 \t2+2=4"},
        KeyCase{"TabsKept", "1+1=\t\t2+2=", "1+1=2\t\t2+2=4"},
        KeyCase{"TrailingSpacesKeptAsFarAsUnused", "    7+25=      ", "    7+25=32    "},
        KeyCase{"LineEndGrowsWithoutASpace", "    7+25= ", "    7+25=32"},
        KeyCase{"OnlyTheLongLineGrows", "    99999x99999=    1+1=\n    1+1=            1+1=",
                "    99999x99999=9999800001  1+1=2\n    1+1=2           1+1=2"}),
    CaseName);

// Columns of a row's text in its fixed-pitch font: a character each, "…" two, as Chinese faces draw it.
std::size_t Columns(std::string_view text) {
  // Counted apart because the length in UTF-16 units gives an ellipsis a single column. "7/2=3……1"
  // has eight units and two ellipses, so it takes ten columns.
  std::size_t ellipses = 0;
  // Going on one byte after a hit counts no ellipsis twice: the character is three bytes in UTF-8,
  // and its first byte cannot occur inside a character.
  for (std::size_t at = text.find("…"); at != std::string_view::npos; at = text.find("…", at + 1)) ++ellipses;
  // Columns, not bytes, are what the layout checks compare. The pair "……" is six bytes but four
  // columns, so byte offsets in an answered row would put later cells too far to the right.
  return Utf16Length(text) + ellipses;
}

// A cell of a row: the problem, the column its first operand starts at and what follows "=".
struct Cell {
  // Sixty-four bits because ExpectedAnswer calculates in this type: the row 1445395874x82666547
  // asks for 119485885951627078, far beyond 32 bits.
  std::int64_t left;
  char op;
  std::int64_t right;
  std::size_t column;
  // Empty when nothing follows "=": in a worksheet not yet answered, and in its key after a
  // division by zero.
  std::string answer;
  // Without an answer this is the column right after "=". The next cell's earliest place is
  // reckoned from here, so a division by zero asks for no room beyond its own text.
  std::size_t answerEnd;  // the column after the answer

  // Leaves out the column and the answer, the two things the key may change. The operands and the
  // sign must come back as they were.
  bool SameProblem(const Cell& other) const { return left == other.left && op == other.op && right == other.right; }
};

// Reads the cells of a row from left to right, whether answered or not, so the same function
// serves the worksheet and its key. "    7/2=3……1" gives 7, '/', 2, column 4, the answer "3……1"
// and the answer's end at 14. Text between matches is passed over without a word, which is why
// ExpectAnswerKeyOf checks the whole row against a second pattern.
std::vector<Cell> CellsOf(const std::string& row) {
  // Operands have no sign here, while an answer may have one, as in 75-94=-19. The remainder is a
  // group of its own with both ellipses in it, so a quotient alone matches too. The pattern is
  // compiled once and kept, since it is used for row after row.
  static const std::regex kCell("(\\d+)([-+x/])(\\d+)=(-?\\d+(?:……\\d+)?)?");
  std::vector<Cell> cells;
  // The matches point into `row`, which outlives the loop; the pieces that go into a cell are
  // copied out of it.
  for (std::sregex_iterator it(row.begin(), row.end(), kCell), end; it != end; ++it) {
    const auto& match = *it;
    // The position is a byte offset, so the part of the row before it goes through Columns:
    // answers to the left may hold ellipses. Group 1 begins at the first digit, which leaves the
    // cell's leading spaces out.
    const std::size_t column = Columns(std::string_view(row).substr(0, match.position(1)));
    const std::size_t answerEnd = Columns(std::string_view(row).substr(0, match.position(0) + match.length(0)));
    cells.push_back({std::stoll(match[1]), match[2].str()[0], std::stoll(match[3]), column, match[4].str(), answerEnd});
  }
  return cells;
}

// Works the answer out without the code under test. CellsOf reads operands without signs, so C++
// division, which rounds toward zero, gives the quotient and a remainder that is not negative. It
// would not do for negative operands: -7/2 would come out as -3 and -1 instead of -4……1.
std::string ExpectedAnswer(const Cell& cell) {
  switch (cell.op) {
    case '+':
      return std::to_string(cell.left + cell.right);
    case '-':
      return std::to_string(cell.left - cell.right);
    case 'x':
      return std::to_string(cell.left * cell.right);
    // The pattern in CellsOf lets four signs through, so what is left here is '/'.
    default:
      // Must come before the two lines below, as % by zero is undefined. The empty text matches a
      // cell with nothing after "=".
      if (cell.right == 0) return "";
      // An even division shows no remainder: 72/9 gives "8", not "8……0". 55/19 goes on to the next
      // line and gives "2……17".
      if (cell.left % cell.right == 0) return std::to_string(cell.left / cell.right);
      return std::to_string(cell.left / cell.right) + "……" + std::to_string(cell.left % cell.right);
  }
}

// Checks `key` against the generated `worksheet` line by line: other lines unchanged; in a row, every problem
// keeps its place in order with its right answer after "=", and each cell stays in its column unless the
// answer before it needs the room, in which case it stands two spaces after that answer.
void ExpectAnswerKeyOf(const std::string& worksheet, const std::string& key) {
  const std::vector<std::string> rows = LinesOf(worksheet);
  const std::vector<std::string> keyRows = LinesOf(key);
  // Stops here when the counts differ, because the loop uses the same index for both lists. A line
  // break lost or added by the key shows up at this point.
  ASSERT_EQ(keyRows.size(), rows.size());
  // Describes a whole answered row: cells, the spaces before them and the spaces at the end. It
  // catches stray characters, which CellsOf would skip, and leaves the answer optional for
  // divisions by zero.
  static const std::regex kAnsweredRow("( *\\d+[-+x/]\\d+=(-?\\d+(……\\d+)?)?)* *");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::vector<Cell> cells = CellsOf(rows[i]);
    // A line without cells, such as a heading or an empty line, must come back byte for byte;
    // there is nothing to reckon in it.
    if (cells.empty()) {
      EXPECT_EQ(keyRows[i], rows[i]);
      continue;
    }
    // Adds the key's row to the failures reported until the end of this pass, since the column
    // numbers alone do not show which row is wrong.
    SCOPED_TRACE(keyRows[i]);
    EXPECT_TRUE(std::regex_match(keyRows[i], kAnsweredRow));
    const std::vector<Cell> answered = CellsOf(keyRows[i]);
    // Has to be an ASSERT: the loop below indexes `answered` by the cells of the worksheet, and
    // the last line takes its back(), so a missing cell would be read out of bounds.
    ASSERT_EQ(answered.size(), cells.size());
    // How many columns the previous cell stands to the right of its old place. It starts at 0
    // because the first cell may not move.
    std::size_t shift = 0;
    for (std::size_t k = 0; k < cells.size(); ++k) {
      EXPECT_TRUE(answered[k].SameProblem(cells[k]));
      EXPECT_EQ(answered[k].answer, ExpectedAnswer(cells[k]));
      // A cell keeps the distance it was pushed by, or goes further when the answer before it
      // needs room. In "    99999x99999=    1+1=    2+2=" the first answer ends at 26, so the
      // second cell moves from 20 to 28 and the shift is 8. The third stood at 28 and comes to 36,
      // although 35 would already leave two spaces.
      const std::size_t column =
          k == 0 ? cells[k].column : std::max(cells[k].column + shift, answered[k - 1].answerEnd + 2);
      EXPECT_EQ(answered[k].column, column);
      // Taken from the column found in the key, not the one expected, so a single misplaced cell
      // is reported once and does not make the cells after it fail as well.
      shift = answered[k].column - cells[k].column;
    }
    // An answer uses up the blanks at the end before the row grows: a last cell "7+25=" with six
    // blanks after it ends in "32" and four. With one blank the answer itself sets the length.
    // size() may stand for columns here because a generated row of problems is plain ASCII; only
    // its key can hold ellipses.
    EXPECT_EQ(Columns(keyRows[i]), std::max(rows[i].size() + shift, answered.back().answerEnd));
  }
}

// One setting of the generator. Range and spacing are texts because they go into the form's fields
// as a user would type them, and they are used unaltered in the test's name.
struct GeneratedCase {
  TOperationKind kind;
  TLimitMode mode;
  const char* range;
  const char* spacing;

  // Kind and limit mode are left out here; GeneratedName already puts them into the test's name.
  friend void PrintTo(const GeneratedCase& c, std::ostream* out) {
    *out << "range " << c.range << ", spacing " << c.spacing;
  }
};

// Builds names such as "AddResult10Spacing8". Range and spacing are pasted in as they are, so they
// must be digits alone: a spacing of "-1" would give a name GoogleTest refuses.
std::string GeneratedName(const testing::TestParamInfo<GeneratedCase>& info) {
  // Indexed by the number of the operation kind, so the order must follow the enumeration and a
  // kind added there needs its name here. The loop in EveryKindModeAndRange has the same count of
  // six.
  static const char* const kKinds[] = {"Add", "Subtract", "AddSubtract", "Multiply", "Divide", "MultiplyDivide"};
  const GeneratedCase& c = info.param;
  return std::string(kKinds[static_cast<int>(c.kind)]) + (c.mode == TLimitMode::lmResult ? "Result" : "Operands") +
         c.range + "Spacing" + c.spacing;
}

// A fixture of its own because its parameter is a setting, not a finished text: the worksheet is
// made inside the test and its key is checked by rules instead of a stored string.
class GeneratedAnswerKeyTest : public testing::TestWithParam<GeneratedCase> {};

// Takes the settings through the generator and the key in turn. There is no stored key to compare
// with, so a change in what the generator draws does not break this test as long as its rows keep
// the form CellsOf can read.
TEST_P(GeneratedAnswerKeyTest, EveryCellGetsItsAnswerInItsColumn) {
  const GeneratedCase& c = GetParam();
  // Three sheets for each setting, from fixed seeds, so that different numbers are tried while a
  // failing setting fails again on the next run.
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    // A new form for each seed, because GenerateWorksheet adds to the text already there; with one
    // form the later passes would check the earlier sheets again.
    THeadlessWorksheetForm form;
    form.SetOperation(c.kind);
    form.SetLimitMode(c.mode);
    // The range and the spacing are set here; the fields for rows and columns and the rest keep
    // what the form starts with.
    form.SetField(TWorksheetField::Edit1, c.range);
    form.SetField(TWorksheetField::Edit4, c.spacing);
    // The seed alone decides the draws, so the same seed with the same settings gives the same
    // sheet.
    TRandomSource random(seed);
    GenerateWorksheet(form, random);
    // AnswerKey works on a text and not on the form, so the first argument is still the worksheet
    // without answers.
    ExpectAnswerKeyOf(form.Text(), AnswerKey(form.Text()));
  }
}

// Six kinds, two modes, four ranges and two spacings make 96 settings, and with three seeds each
// 288 worksheets. The ranges run from one-digit sums up to the largest signed 32-bit number, whose
// answers are far wider than their blanks. Spacing "0" leaves little room between cells, so
// answers have to push their neighbours along.
std::vector<GeneratedCase> EveryKindModeAndRange() {
  std::vector<GeneratedCase> cases;
  // Goes by number because the kinds are cast from it; the bound must stay in step with the
  // enumeration and with the names in GeneratedName.
  for (int kind = 0; kind < 6; ++kind)
    for (const TLimitMode mode : {TLimitMode::lmResult, TLimitMode::lmOperands})
      for (const char* range : {"10", "100", "100000", "2147483647"})
        for (const char* spacing : {"8", "0"})
          cases.push_back({static_cast<TOperationKind>(kind), mode, range, spacing});
  return cases;
}

// ValuesIn copies the cases, so the vector returned here need not live on until the tests run.
INSTANTIATE_TEST_SUITE_P(EveryKind, GeneratedAnswerKeyTest, testing::ValuesIn(EveryKindModeAndRange()), GeneratedName);

// The key is taken of the whole text at once, so sheets made one after another, with other kinds
// and limits, must each be answered where they stand and the lines around them left alone.
TEST(AnswerKeyOfSeveralWorksheetsTest, OneKeyForAllInTheirOrder) {
  THeadlessWorksheetForm form;
  form.SetText("三年级二班 口算");  // typed by hand, without a final line break
  // One source serves both sheets, so the second goes on from where the first stopped and does not
  // begin the same sequence again.
  TRandomSource random(4);
  for (const TOperationKind kind : {TOperationKind::okMultiplyDivide, TOperationKind::okAddSubtract}) {
    form.SetOperation(kind);
    // The first sheet is limited by its operands, which lets in divisions with a remainder or by
    // zero; the second is limited by its results. So the text mixes cells with long, short and no
    // answers.
    form.SetLimitMode(kind == TOperationKind::okAddSubtract ? TLimitMode::lmResult : TLimitMode::lmOperands);
    // The form is not cleared between passes: the second sheet is added below the first, under the
    // line typed by hand.
    GenerateWorksheet(form, random);
  }
  // A single check over all lines. The typed line has no cells, so it must come back byte for byte
  // like the other lines without problems.
  ExpectAnswerKeyOf(form.Text(), AnswerKey(form.Text()));
}

// Worksheets drawn cell by cell as people type and paste them (tests/model/typed_worksheet.h), each held against
// the model's answers and the key's own properties. A failure names its seed; the drawing is the same every run.
class TypedWorksheetKeyTest : public testing::Test {
 protected:
  // Seeds run from 1 up to and including this number. Each of the three tests below draws all
  // these worksheets anew, so raising it costs time three times over.
  static constexpr std::uint64_t kWorksheets = 400;

  // Draws the worksheets and hands them to `check` one at a time. It is a template so that a
  // lambda with EXPECT lines can be passed as it is; failures reach this function through
  // GoogleTest's own state, not through a return value.
  template <typename TCheck>
  static void ForEachDrawn(TCheck check) {
    for (std::uint64_t seed = 1; seed <= kWorksheets; ++seed) {
      // The standard fixes the numbers this engine gives for a seed, so a seed named in a failure
      // draws the same choices on another platform.
      std::mt19937_64 engine(seed);
      // Gives a number from 0 to count - 1, so count must not be 0. The engine is captured by
      // reference: a copy would not carry its state from one choice to the next.
      const auto choose = [&engine](std::size_t count) {
        // A plain remainder and not uniform_int_distribution, whose results may differ between
        // standard libraries. The slight unevenness does not matter for choosing among a few
        // forms.
        return static_cast<std::size_t>(engine() % static_cast<std::uint64_t>(count));
      };
      const model::TTypedWorksheet worksheet = model::DrawTypedWorksheet(choose);
      // Lasts until the end of this pass, so failures inside `check` are reported with the seed
      // and the text although the lambda knows nothing of the seed.
      SCOPED_TRACE("seed " + std::to_string(seed) + ", text:\n" + worksheet.Text);
      check(worksheet);
      // Ends at the first worksheet that fails; one fault in the key could otherwise print
      // hundreds of whole sheets.
      if (testing::Test::HasFailure()) return;
    }
  }
};

// Covers mixtures the tables do not list: the drawing knows which cells are problems and which are
// not, so the expected result comes with the worksheet instead of being read back out of the key.
TEST_F(TypedWorksheetKeyTest, EveryAnswerIsTheModelsInItsPlaceAndNothingElseChanges) {
  ForEachDrawn([](const model::TTypedWorksheet& worksheet) {
    const std::string key = AnswerKey(worksheet.Text);
    // CheckTypedKey returns an empty text when the key is right and a description of the
    // difference otherwise. Comparing it with "" puts that description into the failure message.
    EXPECT_EQ(model::CheckTypedKey(worksheet, key), "") << "key:\n" << key;
  });
}

// Here the key has to read its own answers and judge them right in the many forms of blanks that
// are drawn. It would fail if, for example, a written answer were taken for the number of the next
// problem the second time.
TEST_F(TypedWorksheetKeyTest, TheKeyOfAKeyIsTheKeyItself) {
  ForEachDrawn([](const model::TTypedWorksheet& worksheet) {
    const std::string key = AnswerKey(worksheet.Text);
    // Compares with the first key and not with the worksheet, so this test says nothing about
    // whether the answers are right; the test above does that.
    EXPECT_EQ(AnswerKey(key), key);
  });
}

// The same problems in full-width characters must be read the same way: a sign or digit known in
// one width alone would leave one twin unanswered.
TEST_F(TypedWorksheetKeyTest, AFullWidthTwinGetsTheTwinKey) {
  ForEachDrawn([](const model::TTypedWorksheet& worksheet) {
    const std::string twin = model::FullWidthTwin(worksheet.Text);
    // Both sides are narrowed because the answer is written in the problem's own digits: "１２＋５＝"
    // gets "１７" and "12+5=" gets "17". Without it, right keys would count as different.
    EXPECT_EQ(model::Narrowed(AnswerKey(twin)), model::Narrowed(AnswerKey(worksheet.Text))) << "twin:\n" << twin;
  });
}

// The model itself, on the cases where a slip would hide one of the key's.
TEST(AnswerModelTest, WorksAsASchoolDoes) {
  // The product comes first: 12, less 5, is 7. Taking the difference first would give 3 times -1.
  EXPECT_EQ(model::ModelAnswer("3x4-5"), "7");
  // Division and multiplication go from left to right: 6/3 is 2, times 2 is 4, and 20 less 4 is
  // 16. Working 3x2 first would give 19.
  EXPECT_EQ(model::ModelAnswer("20-6/3x2"), "16");
  // The remainder may not be negative, so the quotient goes down to -4: -4 times 2 is -8, and 1
  // more is -7. C++ division alone would give -3 and -1.
  EXPECT_EQ(model::ModelAnswer("-7/2"), "-4……1");
  // With a negative divisor the quotient is -3, since -3 times -2 is 6 and 1 is left. Rounding
  // down to -4 would leave -1.
  EXPECT_EQ(model::ModelAnswer("7/-2"), "-3……1");
  // An uneven division inside a longer problem has no whole answer, so the model gives none,
  // though 7/2 by itself would be 3……1.
  EXPECT_EQ(model::ModelAnswer("7/2+1"), std::nullopt);
  EXPECT_EQ(model::ModelAnswer("4/0"), std::nullopt);
  // One beyond the largest 64-bit number: the model must report no answer and not wrap round to a
  // negative one.
  EXPECT_EQ(model::ModelAnswer("9223372036854775807+1"), std::nullopt);
  // The other edge, the smallest 64-bit number, still fits. A limit drawn one too tight would lose
  // this answer.
  EXPECT_EQ(model::ModelAnswer("-9223372036854775807-1"), "-9223372036854775808");
}

}  // namespace
}  // namespace kousuan
