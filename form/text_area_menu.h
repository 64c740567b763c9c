#pragma once

namespace kousuan {

// The items each edition adds to the text area's context menu, after its standard edit commands, in this order,
// with a separator between the problem options and the answer keys. Their keys are letters no standard item takes,
// in either edition, in English or in Chinese.
inline constexpr const char* kProblemOptionsCaption = "出题选项(&O)…";
inline constexpr const char* kPrintAnswersCaption = "打印答案(&A)…";
inline constexpr const char* kClassSetCaption = "重复生成并打印答案(&K)…";

}  // namespace kousuan
