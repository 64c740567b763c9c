// Checks a printed sheet drawn under the options and its printed key (option_sheet_check.h) for a test script: the
// settings as words on the command line, the sheet's text and then the key's on standard input, parted by a line
// holding only "----". Prints each fault and exits 1, or exits 0 when both hold.
//
//   option_sheet_check <kind> <limit mode> <range> <option> ... < sheet-and-key.txt
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "option_sheet_check.h"

int main(int argc, char* argv[]) {
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);  // UTF-8 as it comes, "\r\n" left alone
#endif
  std::string words;
  for (int i = 1; i < argc; ++i) words += std::string(argv[i]) + " ";
  kousuan::model::TSheetSettings settings;
  if (!kousuan::model::ParseSheetSettings(words, settings)) {
    std::cerr << "usage: option_sheet_check <kind> result|operands <range> [option ...] < sheet, ----, key\n";
    return 2;
  }
  const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  const std::string separator = "\n----\n";
  const std::size_t at = input.find(separator);
  if (at == std::string::npos) {
    std::cerr << "no line \"----\" between the sheet and its key\n";
    return 2;
  }
  const auto check =
      kousuan::model::CheckPrintedSheet(settings, input.substr(0, at), input.substr(at + separator.size()));
  std::cout << check.Problems << " problems, " << check.Blanks << " blanks\n";
  if (check.Faults.empty()) return 0;
  std::cout << check.Faults;
  return 1;
}
