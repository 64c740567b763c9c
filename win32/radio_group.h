#pragma once

#include <memory>
#include <span>
#include <vector>

#include "dpi_scale.h"
#include "group_box.h"
#include "option_group.h"
#include "radio_button.h"

namespace kousuan {

// A frame of option buttons laid out in columns, of which exactly one is selected: the user can move the
// selection but never clear it.
class TRadioGroup : public TWindow {
 public:
  TRadioGroup(HWND parent, int id, std::span<const char* const> items, int columns, const TDpiScale& scale,
              const RECT& bounds);

  int ItemIndex() const { return group_.ItemIndex(); }
  void SetItemIndex(int index) { group_.SetItemIndex(index); }
  TRadioButton& Item(int index) const { return *items_[index]; }
  int Count() const { return static_cast<int>(items_.size()); }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Where `count` items stand in a client area of that many screen pixels.
  std::vector<RECT> ItemBounds(int count, int clientWidth, int clientHeight) const;
  void ArrangeItems();

  std::unique_ptr<TGroupBox> frame_;
  std::vector<std::unique_ptr<TRadioButton>> items_;
  TOptionGroup group_;
  HFONT font_ = nullptr;
  int columns_;
  TDpiScale scale_;
};

}  // namespace kousuan
