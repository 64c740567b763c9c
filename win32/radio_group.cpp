#include "radio_group.h"

#include "radio_group_layout.h"
#include "wide_text.h"

namespace kousuan {

TRadioGroup::TRadioGroup(HWND parent, int id, std::span<const char* const> items, int columns, const TDpiScale& scale)
    : columns_(columns), scale_(scale) {
  CreateOwnWindow(L"TRadioGroup", GetSysColorBrush(COLOR_BTNFACE), nullptr,
                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_GROUP, WS_EX_CONTROLPARENT, parent,
                  L"");
  SetWindowLongPtrW(Handle(), GWLP_ID, id);
  // The frame first, so the items lie on top of it.
  frame_ = std::make_unique<TGroupBox>(Handle(), 1, L"");
  for (const char* item : items) {
    items_.push_back(std::make_unique<TRadioButton>(Handle(), static_cast<int>(items_.size()) + 2, Utf8ToWide(item)));
    group_.Add(*items_.back());
  }
}

LRESULT TRadioGroup::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wParam);
      frame_->SetFont(font_);
      for (const auto& item : items_) item->SetFont(font_);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_SIZE:
      ArrangeItems();
      return 0;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}

void TRadioGroup::ArrangeItems() {
  if (!frame_) return;  // sized while being created, before it has items
  RECT client{};
  GetClientRect(Handle(), &client);
  frame_->SetBounds(client);
  // Laid out as designed, at 96 dots per inch, then scaled.
  const int width = MulDiv(client.right, 96, scale_.Dpi());
  const int height = MulDiv(client.bottom, 96, scale_.Dpi());
  const std::vector<TBounds> bounds = RadioGroupItemBounds(width, height, Count(), columns_);
  for (int i = 0; i < Count(); ++i) items_[i]->SetBounds(scale_.Rect(bounds[i]));
}

}  // namespace kousuan
