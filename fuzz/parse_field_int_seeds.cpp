// Each seed of the field conversion fuzz target reaches the converter as the text its name says: read through the
// target's own framing, every seed file gives the text listed here, and every text listed here has its file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "field_text_input.h"

namespace {

// Built on the first call and kept for the program's life, so the iterators main takes from it
// stay valid. Keys are file names; values are the text after the framing is applied, not the bytes
// stored in the file.
const std::map<std::string, std::string>& Seeds() {
  static const std::map<std::string, std::string> seeds = {
      {"decimal", "123"},
      {"smallest-after-spaces", "  -2147483648"},
      {"one-past-largest", "2147483648"},
      {"largest-after-zeros", "00000000002147483647"},
      {"hex-all-ones", "$FFFFFFFF"},
      {"negative-hex-smallest", "-0x80000000"},
      {"signed-hex-largest", "+X7fffffff"},
      {"hex-33-bits", "0X100000000"},
      {"trailing-space", "12 "},
      {"empty", ""},
      {"blank", "   "},
      {"decimal-point", "1.5"},
      {"chinese-one", "一"},
      {"prefix-without-digits", "0x"},
      {"space-after-sign", "- 1"},
      // Runs the framing asks for.
      {"hundred-zeros-before-digit", std::string(100, '0') + "7"},
      {"hundred-spaces-before-sign", std::string(100, ' ') + "-5"},
      {"hundred-hex-digits", "$" + std::string(100, 'F') + "1"},
  };
  return seeds;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
    return 2;
  }
  int faults = 0;
  std::map<std::string, bool> found;
  // Without an error_code argument, a folder that cannot be opened throws, so it is not taken for
  // an empty one. Subfolders are not entered.
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    const std::string name = entry.path().filename().string();
    std::ifstream file(entry.path(), std::ios::binary);
    // Binary mode and istreambuf_iterator keep spaces and line breaks as stored; formatted reading
    // would drop the spaces some seeds are made of.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    FuzzedDataProvider data(bytes.data(), bytes.size());
    const std::string text = kousuan::fuzz::FieldText(data);
    const auto expected = Seeds().find(name);
    if (expected == Seeds().end()) {
      std::fprintf(stderr, "seed %s is not listed here\n", name.c_str());
      ++faults;
    } else if (text != expected->second) {
      std::fprintf(stderr, "seed %s reaches the converter as '%.200s', not '%.200s'\n", name.c_str(), text.c_str(),
                   expected->second.c_str());
      ++faults;
    }
    // Unlisted files are recorded too, so the total printed below counts the files met, not the
    // entries matched.
    found[name] = true;
  }
  // The pass over the folder cannot notice a listed seed that has no file; this one does.
  for (const auto& [name, text] : Seeds()) {
    if (!found.contains(name)) {
      std::fprintf(stderr, "seed %s is missing\n", name.c_str());
      ++faults;
    }
  }
  std::printf("%zu seeds checked, %d faults\n", found.size(), faults);
  // 0 when both passes agree, 1 for faults; the wrong number of arguments gave 2 above.
  return faults == 0 ? 0 : 1;
}
