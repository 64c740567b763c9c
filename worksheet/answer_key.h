#pragma once

#include <string>
#include <string_view>

namespace kousuan {

// The answer key of a worksheet as the user left it: a copy of `text` (UTF-8, as the text area holds it) in
// which every problem has its answer written after its "=". The problems are read from the text itself, not
// remembered from the drawing, so a problem typed or corrected by hand gets the right answer. An answer goes only
// where a line plainly holds a problem: a wrong answer marks a child wrong, a blank costs a parent a moment.
//
// Lines are taken one at a time, split at "\n" and "\r", which are copied as they are; a byte-order mark at a
// line's start is copied and read as nothing. A line is read as a worksheet lays it out, in cells: two or more
// columns of spaces, a tab or an ideographic space part two cells, except beside a sign or before "=", where spaces
// of any width stand inside a problem ("１２　＋　５　＝", "1 +  2 + 3 =", "3 +\t4 =": what comes before them is
// no finished problem and what comes after is no problem of its own); the spaces inside a drawn bracket stay with
// it. A signed number after a number that ends a cell without "=" ("10  -5-1=") may continue it: neither is
// answered as a problem of its own. A cell holds:
//
// - Maybe a problem's number: "1. ", "1、", "1)", "(1)", "（1）", "①"–"⑳", "⑴"–"⒇", "第1题", "第一题：", kept as
//   it stands; not "(5)" or "5)" right before a sign ("(5)-2+1="), which may as well be the problem's first number.
// - A problem: two or more integers joined by operators, then "=", a space at most between any two but where spaces
//   stand inside it. Full-width
//   digits and signs count as their ASCII twins, and so do the signs of Word and WeChat and the no-break spaces
//   (see typed_characters.h). An integer is decimal digits with an optional minus sign right before them. "x",
//   "X", "ｘ" and "Ｘ" are "times" only spaced alike on both sides and not right before a sign: "2x-3", "2x -3" and
//   "2x+3" are equations.
// - Its answer's place: nothing; an answer written ("16", "１６", "−5", "3……1", "3 余 1", "3...1", "3.5", "16__");
//   a blank of one character ("?", "？", "□"); a bracket ("(  )", "（ 16 ）", "[ ]", "【 】"); or underscores.
// - After a pause ("，", "、", "；", ",", ";", "。") the next problem with its place, or nothing.
//
// Anything else in a cell (an unknown sign, a bracket inside the problem, a time, a decimal, a thousands
// separator, a power, a root, a letter next to a number, a unit after the answer, a blank before "=" or in the
// middle) leaves the whole cell as typed, its tail included. When "=" ends a cell, the next cell decides: a
// number alone there ("16", "3……1", "(16)") is the problem's answer, unless it numbers the next problem the way
// the problem before was numbered ("1  3+4=   2  5+5=", bare numbers counting on by one, so that in
// "1\t3+4=\t6\t2\t5+6=\t10" the 6 and the 10 are answers); a problem, a "第2题" or words after a wide blank
// let the answer go into the blank; anything else leaves the problem unanswered.
//
// The answer: "x" and "/" before "+" and "-", in 64 bits; a problem whose numbers or any step leave them is left
// as typed. A division of two numbers that does not come out even is written "7/2=3……1"; a division by zero, or
// an uneven division inside a longer problem ("7/2+1="), has no answer: what is written after a division by zero
// goes, and what is written after the other stays, as the key cannot judge it. The answer is written in full-width
// digits when every digit of the problem is. A written answer is compared by its value, not its spelling: a right
// one stays as typed ("3余1", "3 …… 1", "−5", "１７" and "1７", "3.5" for 7/2); a wrong one, or a blank, gets it:
//   - In the blank after "=" (after one space, when the problem has a space before its "="): the rest of the blank
//     stays spaces so that what follows keeps its column; an answer too long for it leaves two spaces before the
//     next cell, so that the key reads as the text did, and only this line grows. No space goes before a tab.
//   - In a written answer's or a mark's place, with the same rule for the spaces after it; before a pause it takes
//     just the room it needs.
//   - Inside brackets, in the middle; a bracket too narrow grows, moving only what follows it on the line.
//   - Over the start of underscores, the rest staying underscores; too few, and they give way to the answer.
// Widths are counted in columns of the text's fixed-pitch Chinese face: one for ASCII and the no-break spaces,
// two for anything wider ("…", "余", full-width digits, the ideographic space). Everything else is copied as it
// stands.
std::string AnswerKey(std::string_view text);

}  // namespace kousuan
