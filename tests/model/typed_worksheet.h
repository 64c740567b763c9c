#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kousuan::model {

// A second reading of the arithmetic a key writes, apart from the core: `problem` is numbers joined by "+", "-",
// "x" and "/" in ASCII ("12+5", "-3x4-5", "7/2"). The answer as a key writes it ("17", "-7", "3……1"), or none for
// a division by zero, an uneven division inside a longer problem, or a step beyond 64 bits.
std::optional<std::string> ModelAnswer(std::string_view problem);

// A cell of a worksheet as people type and paste it, drawn with what the key must make of it.
struct TTypedCell {
  std::string Head;  // its number and its problem up to "=", as typed; a key keeps it as it stands
  std::string Tail;  // what follows "=" in the cell (a blank or an answer), as typed
  // What a key must leave of the tail around the answer, spaces and underscores aside: the brackets of a blank,
  // "?" of a problem without an answer, nothing of a written answer.
  std::string Open;
  std::string Close;
  std::optional<std::string> Answer;  // what the key must write, in the problem's own digits; none: no answer
};

struct TTypedLine {
  std::vector<TTypedCell> Cells;
  std::vector<std::string> Gaps;  // before each cell: spaces, tabs, ideographic spaces, or a pause
};

struct TTypedWorksheet {
  std::vector<TTypedLine> Lines;
  std::string Text;  // the lines, each ended by "\n"
};

// A number below `count`, from a seeded engine or a fuzzer's bytes.
using TChoose = std::function<std::size_t(std::size_t count)>;

// Lines of cells: problems numbered or not ("1. ", "(1)", "①"–"⑳", "⑴"–"⒇", "第1题", a number counting on in a cell of
// its own), of two or three numbers in either width and any operator form of the input methods, Word and WeChat,
// with spaces of any kind and width beside their signs and "=", unanswered or answered right (in any spelling:
// either width or both, any minus, "余", "…", "……", "...") or wrong, blanks of every form, problems after a pause
// ("。" too), and cells that are no problem (a time, a thousands separator, an equation, a score, a fill-in
// problem); spreadsheet rows pasted with tabs (number, problem, answer); maybe a byte-order mark first.
TTypedWorksheet DrawTypedWorksheet(const TChoose& choose);

// The key `key` holds against what each cell of `worksheet` must get: every answer written is the model's, in
// its cell's place, and taking the answers out gives back the text but for its blanks, written answers and
// spaces. Empty when it holds, else what differs.
std::string CheckTypedKey(const TTypedWorksheet& worksheet, std::string_view key);

// `text` with its digits and signs typed in full-width mode (spaces as they stand).
std::string FullWidthTwin(std::string_view text);
// `text` with full-width digits and signs read back in ASCII, without spaces and underscores.
std::string Narrowed(std::string_view text);

}  // namespace kousuan::model
