/*
 * Builds the window from a table of control descriptions and ties its buttons and menu items to
 * commands on the text area. The constructor first creates the controls, because the tab order,
 * the signals and the menu all refer to them. Object names are the link between the description
 * and the live widgets, so later lookups go by name. When a worksheet is generated, the window
 * passes itself as the form whose getters give the settings, and receives the finished text
 * through a callback. Commands run inside RunCommand, which shows their errors.
 */
#include "main.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "command_boundary.h"
#include "control_factory.h"
#include "fonts.h"
#include "problem_options_dialog.h"
#include "radio_group.h"
#include "random_source.h"
#include "rich_edit.h"
#include "tab_stop.h"
#include "text_area_menu.h"
#include "window_layout.h"
#include "worksheet_generator.h"
#include "worksheet_in_one_piece.h"

namespace kousuan {
namespace {

QRect ToRect(const TBounds& bounds) { return {bounds.Left, bounds.Top, bounds.Width, bounds.Height}; }

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromUtf8(kForm1.Name));
  setWindowTitle(QString::fromUtf8(kForm1.Caption));
  setFont(WindowFont());
  resize(kForm1.ClientWidth, kForm1.ClientHeight);
  move(kForm1.Frame.Left, kForm1.Frame.Top);

  CreateControls();
  SetTabOrder();
  Button1->setFocus();  // taken when the window first becomes active
  ConnectCommands();
  CreateTextAreaMenu();
  FormCreate();
}

// Defined here and not in the header, because destroying the unique_ptr to QPrinter needs the
// complete type, which the header only forward-declares.
TForm1::~TForm1() = default;

// Gives null when no direct child has both this name and this type. Callers use the result
// unchecked, so a control renamed or changed in kind in the description must be changed in the
// lookups too.
template <class Control>
Control* TForm1::Find(const char* name) const {
  return findChild<Control*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void TForm1::CreateControls() {
  // Each control is created over the ones before it, so the description's order is the stacking order.
  for (const TControlDesign& design : Form1Controls()) {
    QWidget* control = MakeControl(design, this);
    control->setObjectName(QLatin1String(design.Name));
    control->setGeometry(ToRect(design.Bounds));
  }
  // These members are plain pointers for convenience; the window owns the controls as their parent
  // and deletes them.
  Label1 = Find<QLabel>("Label1");
  Label2 = Find<QLabel>("Label2");
  Label3 = Find<QLabel>("Label3");
  Label4 = Find<QLabel>("Label4");
  Label5 = Find<QLabel>("Label5");
  Label6 = Find<QLabel>("Label6");
  Label7 = Find<QLabel>("Label7");
  GroupBox1 = Find<QGroupBox>("GroupBox1");
  Button1 = Find<QPushButton>("Button1");
  Button2 = Find<QPushButton>("Button2");
  Button3 = Find<QPushButton>("Button3");
  Button4 = Find<QPushButton>("Button4");
  Button5 = Find<QPushButton>("Button5");
  Edit1 = Find<QLineEdit>("Edit1");
  Edit2 = Find<QLineEdit>("Edit2");
  Edit3 = Find<QLineEdit>("Edit3");
  Edit4 = Find<QLineEdit>("Edit4");
  Edit5 = Find<QLineEdit>("Edit5");
  Edit6 = Find<QLineEdit>("Edit6");
  Edit7 = Find<QLineEdit>("Edit7");
  Edit8 = Find<QLineEdit>("Edit8");
  RadioButton1 = Find<QRadioButton>("RadioButton1");
  RadioButton2 = Find<QRadioButton>("RadioButton2");
  RadioButton3 = Find<QRadioButton>("RadioButton3");
  RadioButton4 = Find<QRadioButton>("RadioButton4");
  RadioButton5 = Find<QRadioButton>("RadioButton5");
  RadioButton6 = Find<QRadioButton>("RadioButton6");
  RadioGroup2 = Find<TRadioGroup>("RadioGroup2");
  RichEdit1 = Find<TRichEdit>("RichEdit1");

  RichEdit1->setFont(TextAreaFont());

  operations_ = new QButtonGroup(this);
  // The position in kOperationButtons becomes the button's id, and SelectedOperation casts that id
  // back, so the table must follow the order of TOperationKind. The third button, for example,
  // gets id 2 and stands for the kind whose value is 2.
  for (int kind = 0; kind < static_cast<int>(std::size(kOperationButtons)); ++kind)
    operations_->addButton(Find<QRadioButton>(kOperationButtons[kind]), kind);
  // A button group reports the id -1 while nothing is checked, which is no table position, so a
  // choice is made from the start.
  RadioButton1->setChecked(true);
  RadioGroup2->SetItemIndex(0);
  for (QAbstractButton* button : operations_->buttons()) TabStopOnlyWhenSelected(button);
}

void TForm1::SetTabOrder() {
  // Holds pointers into the description, so the table must outlive the loop that collects them. A
  // negative TabOrder keeps a control out of the chain.
  std::vector<const TControlDesign*> order;
  for (const TControlDesign& design : Form1Controls())
    if (design.TabOrder >= 0) order.push_back(&design);
  std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->TabOrder < b->TabOrder; });
  // The radio group is reached through its items; a bare group box takes no focus at all.
  std::vector<QWidget*> chain;
  for (const TControlDesign* design : order) {
    if (design->Kind == TControlKind::GroupBox) continue;
    if (design->Kind == TControlKind::RadioGroup) {
      for (int item = 0; item < static_cast<int>(std::size(kRadioGroup2Items)); ++item)
        chain.push_back(RadioGroup2->Item(item));
      continue;
    }
    chain.push_back(Find<QWidget>(design->Name));
  }
  // Each call puts the second widget right after the first, so the pairs must go from front to
  // back: A, B, C is linked as A-B, then B-C.
  for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void TForm1::ConnectCommands() {
  const std::pair<QPushButton*, void (TForm1::*)()> commands[] = {{Button1, &TForm1::Button1Click},
                                                                  {Button2, &TForm1::Button2Click},
                                                                  {Button3, &TForm1::Button3Click},
                                                                  {Button4, &TForm1::Button4Click},
                                                                  {Button5, &TForm1::Button5Click}};
  for (const auto& [button, handler] : commands) {
    // Enter clicks the button that has the focus, as Space does; no button is the window's default.
    button->setAutoDefault(true);
    // The handler is copied into the outer lambda, since the loop's variables are gone by the time
    // of a click. The inner lambda may hold references because RunCommand calls it before
    // returning.
    connect(button, &QPushButton::clicked, this,
            [this, handler = handler] { RunCommand(this, [&] { (this->*handler)(); }); });
  }
}

void TForm1::CreateTextAreaMenu() {
  const auto add = [this](const char* caption, const char* name, void (TForm1::*handler)()) {
    auto* item = new QAction(QString::fromUtf8(caption), this);
    item->setObjectName(QLatin1String(name));
    RichEdit1->addAction(item);
    // Run once the menu has closed and its own handling of the choice is over: a long command lets events through,
    // and the menu, deleted once closed, would otherwise go from under the handler still running it.
    connect(
        item, &QAction::triggered, this, [this, handler] { RunCommand(this, [&] { (this->*handler)(); }); },
        Qt::QueuedConnection);
    return item;
  };
  ProblemOptions1 = add(kProblemOptionsCaption, "ProblemOptions1", &TForm1::ProblemOptions1Click);
  // Actions appear in the menu in the order they are added, so the separator has to be added
  // between the first item and the printing ones.
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  RichEdit1->addAction(separator);
  PrintAnswers1 = add(kPrintAnswersCaption, "PrintAnswers1", &TForm1::PrintAnswers1Click);
  ClassSet1 = add(kClassSetCaption, "ClassSet1", &TForm1::ClassSet1Click);
}

void TForm1::FormCreate() {
  SeedRandom();
  setWindowState(windowState() | Qt::WindowMaximized);
}

// Bounds come from the description and the present window size, not from the last geometry, so
// repeated resizing adds up no drift. Qt holds back a hidden window's resize event until it is
// shown, so the constructor's resize() does not get here before the controls exist.
void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (const TControlDesign& design : Form1Controls())
    if (design.Anchors & (akRight | akBottom))
      Find<QWidget>(design.Name)->setGeometry(ToRect(AnchoredBounds(design, width(), height())));
}

void TForm1::Button1Click() {
  // Named so that it lives until the function ends and spans the whole generation; an unnamed
  // temporary would be destroyed before the next line.
  const TUndoableCommand undoable(RichEdit1->CommandUndo());
  GenerateMarked(ProcessRandom(), {});
}

// The text area's length and ending are read as arguments, before anything is inserted, so they
// describe the text that the new worksheet follows.
void TForm1::GenerateMarked(TRandomSource& random, std::string_view mark) {
  // Each insertion lays the document out and moves its scroll bars again: line by line, a text area filled with
  // empty lines (a huge row spacing) took seconds; in one piece it takes the time of one insertion.
  GenerateWorksheetInOnePiece(
      *this, RichEdit1->TextUnits(), RichEdit1->EndsWithBreakOrEmpty(),
      [this](const std::string& text) { RichEdit1->AddAtEnd(text); }, random, mark);
}

void TForm1::Button2Click() {
  const TUndoableCommand undoable(RichEdit1->CommandUndo());
  RichEdit1->clear();
}

QLineEdit* TForm1::Field(TWorksheetField field) const { return Find<QLineEdit>(FieldControl(field)); }

std::string TForm1::FieldText(TWorksheetField field) const { return Field(field)->text().toStdString(); }

void TForm1::SetRangeText(const std::string& text) { Edit1->setText(QString::fromStdString(text)); }

TOperationKind TForm1::SelectedOperation() const { return static_cast<TOperationKind>(operations_->checkedId()); }

// The item's index is taken as the enum's value, so the radio group's items must stay in the order
// of TLimitMode.
TLimitMode TForm1::SelectedLimitMode() const { return static_cast<TLimitMode>(RadioGroup2->ItemIndex()); }

void TForm1::AppendLine(const std::string& line) { RichEdit1->AppendLine(line); }

void TForm1::ProblemOptions1Click() {
  // The dialog starts from the options now in force and the count settings read from the fields at
  // this moment. Cancelling leaves problemOptions_ as it was.
  TProblemOptionsDialog dialog(CountSettingsOf(*this), problemOptions_, this);
  if (dialog.exec() == QDialog::Accepted) problemOptions_ = dialog.Options();
}

TProblemOptions TForm1::ProblemOptions() const { return problemOptions_; }

}  // namespace kousuan
