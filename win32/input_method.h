#pragma once

#include <string>

namespace kousuan {

// The input method the fields and the text area ask for while they have the focus. The program switches the
// system's keyboard layouts (TNamedInputMethod); tests watch the calls.
class IInputMethod {
 public:
  virtual ~IInputMethod() = default;

  // A field or the text area gained the focus.
  virtual void Enter() = 0;
  // It lost the focus.
  virtual void Exit() = 0;
};

// Switches on the installed input method of the given name while a field has the focus, and the default
// keyboard layout where it is not installed; switches the default layout on again when the focus leaves. Does
// nothing on a system without East Asian input support.
class TNamedInputMethod : public IInputMethod {
 public:
  explicit TNamedInputMethod(std::wstring name) : name_(std::move(name)) {}

  void Enter() override;
  void Exit() override;

 private:
  std::wstring name_;
};

// The input method the fields and the text area carry.
inline constexpr wchar_t kForm1InputMethod[] = L"中文 (简体) - 微软拼音";

}  // namespace kousuan
