#include "radio_group.h"

#include <algorithm>

#include "radio_group_layout.h"
#include "wide_text.h"

namespace kousuan {

TRadioGroup::TRadioGroup(HWND parent, int id, std::span<const char* const> items, int columns, const TDpiScale& scale,
                         const RECT& bounds)
    : columns_(columns), scale_(scale) {
  CreateOwnWindow(L"TRadioGroup", GetSysColorBrush(COLOR_BTNFACE), nullptr,
                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_GROUP, WS_EX_CONTROLPARENT, parent,
                  L"", bounds);
  SetWindowLongPtrW(Handle(), GWLP_ID, id);
  // The items first and the frame last, each made in its place: a new control goes under those made before it, so
  // the items lie on top of the frame, the first on top of the next, as when each is made on top of those before it.
  const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
  const std::vector<RECT> places = ItemBounds(static_cast<int>(items.size()), width, height);
  items_.resize(std::min(items.size(), places.size()));
  for (std::size_t i = items_.size(); i-- > 0;)
    items_[i] = std::make_unique<TRadioButton>(Handle(), static_cast<int>(i) + 2, Utf8ToWide(items[i]), places[i]);
  for (const auto& item : items_) group_.Add(*item);
  frame_ = std::make_unique<TGroupBox>(Handle(), 1, L"", RECT{0, 0, width, height});
}

LRESULT TRadioGroup::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wParam);
      frame_->SetFont(font_, LOWORD(lParam));
      for (const auto& item : items_) item->SetFont(font_, LOWORD(lParam));
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_SIZE:
      ArrangeItems();
      return 0;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}

std::vector<RECT> TRadioGroup::ItemBounds(int count, int clientWidth, int clientHeight) const {
  // Laid out as designed, at 96 dots per inch, then scaled.
  const int width = MulDiv(clientWidth, 96, scale_.Dpi());
  const int height = MulDiv(clientHeight, 96, scale_.Dpi());
  std::vector<RECT> places;
  for (const TBounds& bounds : RadioGroupItemBounds(width, height, count, columns_))
    places.push_back(scale_.Rect(bounds));
  return places;
}

void TRadioGroup::ArrangeItems() {
  if (!frame_) return;  // sized while being created, before its frame, the last of its controls
  RECT client{};
  GetClientRect(Handle(), &client);
  frame_->SetBounds(client);
  const std::vector<RECT> places = ItemBounds(Count(), client.right, client.bottom);
  for (int i = 0; i < Count(); ++i) items_[i]->SetBounds(places[i]);
}

}  // namespace kousuan
