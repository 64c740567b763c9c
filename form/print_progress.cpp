/*
 * Lays out the progress dialog as data, words the lines it shows, and picks the progress object a
 * run of copies works with. With an empty opener the run gets a silent object, so its loop calls
 * Say and Cancelled the same way with or without a window.
 */
#include "print_progress.h"

#include "field_conversion.h"
#include "window_layout.h"

namespace kousuan {
namespace {

using K = TControlKind;
constexpr unsigned kTopLeft = akLeft | akTop;

// The line has room for both numbers at their largest ("第 2147483647 份（共 2147483647 份）").
const TControlDesign kControls[] = {
    {K::Label, "Label1", {12, 16, 296, 12}, "", -1, kTopLeft},
    {K::Button, "Button1", {233, 44, 75, 25}, "取消", 0, kTopLeft},
};

class TNoProgress : public IPrintProgress {
 public:
  void Say(const std::string&) override {}
  bool Cancelled() override { return false; }
};

}  // namespace

const TDialogDesign kPrintProgressDialog{"PrintProgressDialog", "打印",    320,     80,
                                         kForm1.Font,           kControls, nullptr, "Button1"};

std::string CopyProgressLine(std::int64_t copy, std::int64_t copies) {
  return "正在打印第 " + IntToText(copy) + " 份（共 " + IntToText(copies) + " 份）";
}

std::string KeyProgressLine(std::int64_t copy) { return "正在打印第 " + IntToText(copy) + " 份的答案"; }

// Tests the function before calling it, because calling an empty std::function throws
// std::bad_function_call.
std::unique_ptr<IPrintProgress> OpenPrintProgress(const TOpenPrintProgress& open) {
  if (open) return open();
  return std::make_unique<TNoProgress>();
}

}  // namespace kousuan
