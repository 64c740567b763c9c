#include "main.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "command_boundary.h"
#include "control_factory.h"
#include "paste_cut.h"
#include "problem_options_design.h"
#include "random_source.h"
#include "text_area_menu.h"
#include "wide_text.h"
#include "window_layout.h"
#include "worksheet_in_one_piece.h"

namespace kousuan {
namespace {

constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL

}  // namespace

TForm1Services SystemServices() {
  static TSystemDialogs dialogs;
  static TSpoolerPrinter printer;
  static TNamedInputMethod inputMethod(kForm1InputMethod);
  return {dialogs, printer, inputMethod, SystemDpi()};
}

TForm1::TForm1(const TForm1Services& services) : services_(services), scale_(services.Dpi) {
  constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  RECT frame{0, 0, scale_(kForm1.ClientWidth), scale_(kForm1.ClientHeight)};
  AdjustWindowRectEx(&frame, style, FALSE, WS_EX_CONTROLPARENT);
  OffsetRect(&frame, scale_(kForm1.Frame.Left) - frame.left, scale_(kForm1.Frame.Top) - frame.top);
  CreateOwnWindow(L"TForm1", GetSysColorBrush(COLOR_BTNFACE), ProgramIcon(), style, WS_EX_CONTROLPARENT,
                  application_.Handle(), Utf8ToWide(kForm1.Caption), frame);
  application_.SetMainWindow(Handle());

  CreateControls();
  SetFonts();
  SetTabOrder();
  activeControl_ = Button1->Handle();  // takes the focus when the window first becomes active
  ConnectCommands();
  CreateTextAreaMenu();
  FormCreate();
}

TForm1::~TForm1() {
  controls_.clear();
  // Before the application window, which would take its owned windows with it.
  if (Handle()) DestroyWindow(Handle());
  if (font_) DeleteObject(font_);
}

TWindow* TForm1::Control(std::string_view name) const {
  const auto designs = Form1Controls();
  for (std::size_t i = 0; i < designs.size() && i < controls_.size(); ++i)
    if (designs[i].Name == name) return controls_[i].get();
  return nullptr;
}

template <class Kind>
Kind* TForm1::Find(const char* name) const {
  return dynamic_cast<Kind*>(Control(name));
}

void TForm1::CreateControls() {
  // The description's order is the stacking order from the bottom. A new control goes under those made before it, so
  // the description is made from its end: each control then lies on those before it without being restacked, which
  // costs a call to the system (under Wine, to its server) a control.
  const auto designs = Form1Controls();
  std::vector<std::unique_ptr<TWindow>> controls(designs.size());
  for (std::size_t i = designs.size(); i-- > 0;)
    controls[i] = MakeControl(designs[i], Handle(), kFirstControlId + static_cast<int>(i), scale_);
  controls_ = std::move(controls);
  Label1 = Find<TLabel>("Label1");
  Label2 = Find<TLabel>("Label2");
  Label3 = Find<TLabel>("Label3");
  Label4 = Find<TLabel>("Label4");
  Label5 = Find<TLabel>("Label5");
  Label6 = Find<TLabel>("Label6");
  Label7 = Find<TLabel>("Label7");
  GroupBox1 = Find<TGroupBox>("GroupBox1");
  Button1 = Find<TButton>("Button1");
  Button2 = Find<TButton>("Button2");
  Button3 = Find<TButton>("Button3");
  Button4 = Find<TButton>("Button4");
  Button5 = Find<TButton>("Button5");
  Edit1 = Find<TEdit>("Edit1");
  Edit2 = Find<TEdit>("Edit2");
  Edit3 = Find<TEdit>("Edit3");
  Edit4 = Find<TEdit>("Edit4");
  Edit5 = Find<TEdit>("Edit5");
  Edit6 = Find<TEdit>("Edit6");
  Edit7 = Find<TEdit>("Edit7");
  Edit8 = Find<TEdit>("Edit8");
  RadioButton1 = Find<TRadioButton>("RadioButton1");
  RadioButton2 = Find<TRadioButton>("RadioButton2");
  RadioButton3 = Find<TRadioButton>("RadioButton3");
  RadioButton4 = Find<TRadioButton>("RadioButton4");
  RadioButton5 = Find<TRadioButton>("RadioButton5");
  RadioButton6 = Find<TRadioButton>("RadioButton6");
  RadioGroup2 = Find<TRadioGroup>("RadioGroup2");
  RichEdit1 = Find<TRichEdit>("RichEdit1");

  for (const char* name : kOperationButtons) operations_.Add(*Find<TRadioButton>(name));
  operations_.SetItemIndex(0);
  RadioGroup2->SetItemIndex(0);
}

void TForm1::SetFonts() {
  font_ = MakeFont(kForm1.Font, scale_);
  // The window is not shown yet: nothing to redraw.
  SetFont(font_, false);
  for (const auto& control : controls_) control->SetFont(font_, false);
  // Asked for in the GB2312 character set, which Windows weighs above the face's name: the text area shows and
  // prints in the system's GB2312 Song face, whose half-width digits keep the worksheet's columns.
  const int twips = MulDiv(scale_(kTextAreaFont.PixelHeight), 1440, SystemDpi());
  RichEdit1->SetTextFont({Utf8ToWide(kTextAreaFont.Name), twips, kTextAreaFont.Bold, false, false, false,
                          GetSysColor(COLOR_WINDOWTEXT), GB2312_CHARSET});
}

void TForm1::SetTabOrder() {
  std::vector<const TControlDesign*> order;
  for (const TControlDesign& design : Form1Controls())
    if (design.TabOrder >= 0) order.push_back(&design);
  std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->TabOrder < b->TabOrder; });
  // The radio group is reached through its items; a bare group box takes no focus at all.
  for (const TControlDesign* design : order) {
    if (design->Kind == TControlKind::GroupBox) continue;
    if (design->Kind == TControlKind::RadioGroup) {
      for (int item = 0; item < RadioGroup2->Count(); ++item) tabOrder_.push_back(&RadioGroup2->Item(item));
      continue;
    }
    tabOrder_.push_back(Control(design->Name));
  }
}

void TForm1::ConnectCommands() {
  const std::pair<TButton*, void (TForm1::*)()> commands[] = {{Button1, &TForm1::Button1Click},
                                                              {Button2, &TForm1::Button2Click},
                                                              {Button3, &TForm1::Button3Click},
                                                              {Button4, &TForm1::Button4Click},
                                                              {Button5, &TForm1::Button5Click}};
  for (const auto& [button, handler] : commands)
    button->OnClick = [this, handler = handler] {
      RunCommand(Handle(), services_.Dialogs, [&] { (this->*handler)(); });
    };
  // The fields and the text area ask for the input method while they have the focus.
  for (TWindow* input :
       std::initializer_list<TWindow*>{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, RichEdit1}) {
    input->OnEnter = [this] { services_.InputMethod.Enter(); };
    input->OnExit = [this] { services_.InputMethod.Exit(); };
  }
  RichEdit1->OnPasteCut = [this](std::size_t pasted) {
    services_.Dialogs.ShowMessage(Handle(), Utf8ToWide(PasteCutMessage(pasted)), ProgramTitle(),
                                  MB_ICONWARNING | MB_OK);
  };
}

void TForm1::CreateTextAreaMenu() {
  const std::pair<const char*, void (TForm1::*)()> items[] = {{kProblemOptionsCaption, &TForm1::ProblemOptions1Click},
                                                              {nullptr, nullptr},
                                                              {kPrintAnswersCaption, &TForm1::PrintAnswers1Click},
                                                              {kClassSetCaption, &TForm1::ClassSet1Click}};
  for (const auto& [caption, handler] : items) {
    if (!caption) {
      RichEdit1->AddMenuSeparator();
      continue;
    }
    RichEdit1->AddMenuItem(Utf8ToWide(caption), [this, handler = handler] {
      RunCommand(Handle(), services_.Dialogs, [&] { (this->*handler)(); });
    });
  }
}

void TForm1::FormCreate() {
  SeedRandom();
  WindowState = wsMaximized;
}

void TForm1::Show() {
  application_.Show();
  // The window's placement rather than ShowWindow's command, which the system may override on a program's first
  // call with how the program was started.
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(Handle(), &placement);
  placement.showCmd = WindowState == wsMaximized   ? SW_SHOWMAXIMIZED
                      : WindowState == wsMinimized ? SW_SHOWMINIMIZED
                                                   : SW_SHOWNORMAL;
  SetWindowPlacement(Handle(), &placement);
  UpdateWindow(Handle());
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) ArrangeAnchored(LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_ACTIVATE:
      // The control that had the focus when the window was left gets it back when the window is active again.
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(Handle(), focus)) activeControl_ = focus;
      } else if (activeControl_ && IsWindow(activeControl_)) {
        SetFocus(activeControl_);
        return 0;
      }
      break;
    case WM_SETFOCUS:
      if (activeControl_ && IsWindow(activeControl_)) SetFocus(activeControl_);
      return 0;
    case WM_SYSCOMMAND:
      // Minimized, the window leaves the screen with the application window, which keeps the task bar's button.
      if ((wParam & 0xFFF0) == SC_MINIMIZE) {
        application_.Minimize();
        return 0;
      }
      break;
    case WM_CLOSE:
      // Closing the window ends the program at once.
      DestroyWindow(Handle());
      PostQuitMessage(0);
      return 0;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}

void TForm1::ArrangeAnchored(int clientWidth, int clientHeight) {
  if (controls_.size() != Form1Controls().size()) return;  // sized while being created
  const auto designs = Form1Controls();
  for (std::size_t i = 0; i < designs.size(); ++i)
    if (designs[i].Anchors & (akRight | akBottom))
      controls_[i]->SetBounds(scale_.Anchored(designs[i], clientWidth, clientHeight));
}

void TForm1::Button1Click() {
  const TUndoableCommand undoable(RichEdit1->CommandUndo());
  GenerateMarked(ProcessRandom(), {});
}

void TForm1::GenerateMarked(TRandomSource& random, std::string_view mark) {
  const TTextAreaUpdate update(*RichEdit1);
  // The rich edit control takes one large insertion far faster than many small ones.
  GenerateWorksheetInOnePiece(
      *this, RichEdit1->TextUnits(), RichEdit1->EndsWithBreakOrEmpty(),
      [this](const std::string& text) { RichEdit1->AddAtEnd(text); }, random, mark);
}

void TForm1::Button2Click() {
  const TUndoableCommand undoable(RichEdit1->CommandUndo());
  RichEdit1->Clear();
}

TEdit* TForm1::Field(TWorksheetField field) const { return Find<TEdit>(FieldControl(field)); }

std::string TForm1::FieldText(TWorksheetField field) const { return WideToUtf8(Field(field)->Text()); }

void TForm1::SetRangeText(const std::string& text) { Edit1->SetText(Utf8ToWide(text)); }

TOperationKind TForm1::SelectedOperation() const { return static_cast<TOperationKind>(operations_.ItemIndex()); }

TLimitMode TForm1::SelectedLimitMode() const { return static_cast<TLimitMode>(RadioGroup2->ItemIndex()); }

void TForm1::AppendLine(const std::string& line) { RichEdit1->AppendLine(line); }

void TForm1::ProblemOptions1Click() {
  TProblemOptions chosen = problemOptions_;
  if (services_.Dialogs.ExecuteProblemOptionsDialog(Handle(), scale_, CountSettingsOf(*this), chosen))
    problemOptions_ = chosen;
}

TProblemOptions TForm1::ProblemOptions() const { return problemOptions_; }

}  // namespace kousuan
