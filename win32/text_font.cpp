#include "text_font.h"

#include <cwchar>

namespace kousuan {

LOGFONTW ToLogFont(const TTextFont& font, int dpi) {
  LOGFONTW logFont{};
  logFont.lfHeight = -MulDiv(font.Twips, dpi, 1440);
  logFont.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
  logFont.lfItalic = font.Italic;
  logFont.lfUnderline = font.Underline;
  logFont.lfStrikeOut = font.StrikeOut;
  logFont.lfCharSet = font.CharSet;
  wcsncpy(logFont.lfFaceName, font.Name.c_str(), LF_FACESIZE - 1);
  return logFont;
}

TTextFont FromLogFont(const LOGFONTW& logFont, int pointTenths, COLORREF color) {
  return {logFont.lfFaceName,
          pointTenths * 2,
          logFont.lfWeight >= FW_SEMIBOLD,
          logFont.lfItalic != 0,
          logFont.lfUnderline != 0,
          logFont.lfStrikeOut != 0,
          color,
          logFont.lfCharSet};
}

}  // namespace kousuan
