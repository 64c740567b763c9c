#pragma once

#include <windows.h>

#include <string>

namespace kousuan {

// The text area's font as the font dialog shows it: face, size, style, colour and character set.
struct TTextFont {
  std::wstring Name;
  int Twips = 0;  // the height in twentieths of a point
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  COLORREF Color = 0;
  BYTE CharSet = DEFAULT_CHARSET;

  friend bool operator==(const TTextFont&, const TTextFont&) = default;
};

// The same font as a logical font on a screen of `dpi` dots per inch, and back.
LOGFONTW ToLogFont(const TTextFont& font, int dpi);
TTextFont FromLogFont(const LOGFONTW& logFont, int pointTenths, COLORREF color);

// The font as the screen draws it: the face and character set Windows chose for it (which may stand in for the
// face asked for, as the GB2312 Song face does for "Courier New" in GB2312), the rest as asked.
TTextFont DrawnFont(const TTextFont& font);

}  // namespace kousuan
