/*
 * Converts the font record to and from GDI's logical font, and finds the face that really gets
 * drawn by selecting the font into the screen's device context.
 */
#include "text_font.h"

#include <cwchar>

namespace kousuan {

LOGFONTW ToLogFont(const TTextFont& font, int dpi) {
  LOGFONTW logFont{};
  // 1440 twips make an inch: 240 twips at 96 dpi give -16. The minus sign asks for character
  // height, not cell height.
  logFont.lfHeight = -MulDiv(font.Twips, dpi, 1440);
  logFont.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
  logFont.lfItalic = font.Italic;
  logFont.lfUnderline = font.Underline;
  logFont.lfStrikeOut = font.StrikeOut;
  logFont.lfCharSet = font.CharSet;
  // The structure starts zeroed, so a longer name is cut and still ends in a null.
  wcsncpy(logFont.lfFaceName, font.Name.c_str(), LF_FACESIZE - 1);
  return logFont;
}

TTextFont FromLogFont(const LOGFONTW& logFont, int pointTenths, COLORREF color) {
  // Tenths of a point doubled are twips: 120 becomes 240.
  return {logFont.lfFaceName,
          pointTenths * 2,
          logFont.lfWeight >= FW_SEMIBOLD,
          logFont.lfItalic != 0,
          logFont.lfUnderline != 0,
          logFont.lfStrikeOut != 0,
          color,
          logFont.lfCharSet};
}

TTextFont DrawnFont(const TTextFont& font) {
  TTextFont drawn = font;
  const HDC screen = GetDC(nullptr);
  const LOGFONTW logFont = ToLogFont(font, GetDeviceCaps(screen, LOGPIXELSY));
  const HFONT handle = CreateFontIndirectW(&logFont);
  const HGDIOBJ previous = SelectObject(screen, handle);
  wchar_t face[LF_FACESIZE] = {};
  TEXTMETRICW metrics{};
  if (GetTextFaceW(screen, LF_FACESIZE, face) > 0 && GetTextMetricsW(screen, &metrics)) {
    drawn.Name = face;
    drawn.CharSet = metrics.tmCharSet;
  }
  // A font still selected into a device context must not be deleted.
  SelectObject(screen, previous);
  DeleteObject(handle);
  ReleaseDC(nullptr, screen);
  return drawn;
}

}  // namespace kousuan
