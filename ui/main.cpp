#include "main.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <limits>
#include <utility>

#include "command_boundary.h"
#include "fonts.h"
#include "radio_group.h"
#include "random_source.h"
#include "rich_edit.h"
#include "tab_stop.h"
#include "worksheet_generator.h"

namespace kousuan {
namespace {

// The window's client area as designed; the text area and the header field keep their distances to its
// right and bottom edges as it grows or shrinks.
constexpr int kDesignWidth = 691;
constexpr int kDesignHeight = 466;
constexpr QRect kRichEdit1Rect{6, 152, 681, 309};
constexpr QRect kEdit8Rect{184, 117, 497, 20};

template <class Control>
Control* Place(Control* control, const char* name, const QRect& rect) {
  control->setObjectName(QLatin1String(name));
  control->setGeometry(rect);
  return control;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& rect, const QString& text) {
  auto* edit = Place(new QLineEdit(text, parent), name, rect);
  edit->setMaxLength(std::numeric_limits<int>::max());  // a field takes text of any length
  edit->setCursorPosition(0);                           // a text longer than its field shows its beginning
  return edit;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& rect, TWorksheetField field) {
  return MakeEdit(parent, name, rect, QString::fromUtf8(DefaultFieldText(field)));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Quorvent自家用软件-Tallimor-20060207"));
  setFont(WindowFont());
  resize(kDesignWidth, kDesignHeight);
  move(176, 138);

  CreateControls();
  SetTabOrder();
  Button1->setFocus();  // taken when the window first becomes active
  ConnectCommands();
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
  // Created bottom first: labels and the frame lie under the controls that overlap them, and each option
  // button lies on the box of the one to its left.
  Label1 = Place(new QLabel(QStringLiteral("范围"), this), "Label1", {8, 16, 24, 12});
  Label2 = Place(new QLabel(QStringLiteral("行"), this), "Label2", {8, 56, 12, 12});
  Label4 = Place(new QLabel(QStringLiteral("列"), this), "Label4", {144, 56, 12, 12});
  Label6 = Place(new QLabel(QStringLiteral("行间距"), this), "Label6", {8, 90, 36, 12});
  Label5 = Place(new QLabel(QStringLiteral("列间距"), this), "Label5", {144, 90, 36, 12});
  // Edit7 covers the seven spaces, so the line reads "every n rows print a header".
  Label7 = Place(new QLabel(QStringLiteral("每       行打印一个标题"), this), "Label7", {26, 122, 138, 12});
  Label3 = Place(new QLabel(QStringLiteral("份"), this), "Label3", {568, 88, 12, 12});
  GroupBox1 = Place(new QGroupBox(QStringLiteral("题型"), this), "GroupBox1", {281, 8, 185, 73});

  Button1 = Place(new QPushButton(QStringLiteral("生成"), this), "Button1", {488, 16, 75, 25});
  Edit1 = MakeEdit(this, "Edit1", {50, 16, 65, 20}, TWorksheetField::Edit1);
  Edit2 = MakeEdit(this, "Edit2", {50, 50, 65, 20}, TWorksheetField::Edit2);
  Edit3 = MakeEdit(this, "Edit3", {184, 50, 65, 20}, TWorksheetField::Edit3);
  Edit5 = MakeEdit(this, "Edit5", {50, 84, 65, 20}, TWorksheetField::Edit5);
  Edit4 = MakeEdit(this, "Edit4", {184, 84, 65, 20}, TWorksheetField::Edit4);
  RadioButton1 = Place(new QRadioButton(QStringLiteral("加法"), this), "RadioButton1", {289, 30, 77, 17});
  RadioButton2 = Place(new QRadioButton(QStringLiteral("减法"), this), "RadioButton2", {337, 30, 77, 17});
  RadioButton3 = Place(new QRadioButton(QStringLiteral("加减混合"), this), "RadioButton3", {385, 30, 77, 17});
  RichEdit1 = Place(new TRichEdit(this), "RichEdit1", kRichEdit1Rect);
  Button3 = Place(new QPushButton(QStringLiteral("打印"), this), "Button3", {608, 48, 75, 25});
  Button4 = Place(new QPushButton(QStringLiteral("字体"), this), "Button4", {608, 16, 75, 25});
  RadioButton4 = Place(new QRadioButton(QStringLiteral("乘法"), this), "RadioButton4", {289, 58, 77, 17});
  RadioButton5 = Place(new QRadioButton(QStringLiteral("除法"), this), "RadioButton5", {337, 58, 77, 17});
  RadioButton6 = Place(new QRadioButton(QStringLiteral("乘除混合"), this), "RadioButton6", {385, 58, 77, 17});
  Button2 = Place(new QPushButton(QStringLiteral("清空"), this), "Button2", {488, 48, 75, 25});
  Edit6 = MakeEdit(this, "Edit6", {488, 85, 73, 20}, QStringLiteral("10"));
  Button5 = Place(new QPushButton(QStringLiteral("重复生成"), this), "Button5", {608, 81, 75, 25});
  RadioGroup2 = Place(new TRadioGroup({QStringLiteral("结果"), QStringLiteral("运算数")}, 2, this), "RadioGroup2",
                      {131, 8, 121, 32});
  Edit7 = MakeEdit(this, "Edit7", {49, 119, 24, 20}, TWorksheetField::Edit7);
  Edit8 = MakeEdit(this, "Edit8", kEdit8Rect, TWorksheetField::Edit8);

  RichEdit1->setFont(TextAreaFont());

  operations_ = new QButtonGroup(this);
  QRadioButton* const buttons[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
  for (int kind = 0; kind < 6; ++kind) operations_->addButton(buttons[kind], kind);
  RadioButton1->setChecked(true);
  RadioGroup2->SetItemIndex(0);
  for (QAbstractButton* button : operations_->buttons()) TabStopOnlyWhenSelected(button);
}

void TForm1::SetTabOrder() {
  QWidget* const order[] = {Button1,
                            Edit1,
                            Edit2,
                            Edit3,
                            Edit5,
                            Edit4,
                            RadioButton1,
                            RadioButton2,
                            RadioButton3,
                            RichEdit1,
                            Button3,
                            Button4,
                            RadioButton4,
                            RadioButton5,
                            RadioButton6,
                            Button2,
                            Edit6,
                            Button5,
                            RadioGroup2->Item(0),
                            RadioGroup2->Item(1),
                            Edit7,
                            Edit8};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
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
    connect(button, &QPushButton::clicked, this,
            [this, handler = handler] { RunCommand(this, [&] { (this->*handler)(); }); });
  }
}

void TForm1::FormCreate() {
  SeedRandom();
  setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int grownWidth = width() - kDesignWidth;
  const int grownHeight = height() - kDesignHeight;
  RichEdit1->setGeometry(kRichEdit1Rect.left(), kRichEdit1Rect.top(), std::max(0, kRichEdit1Rect.width() + grownWidth),
                         std::max(0, kRichEdit1Rect.height() + grownHeight));
  Edit8->setGeometry(kEdit8Rect.left(), kEdit8Rect.top(), std::max(0, kEdit8Rect.width() + grownWidth),
                     kEdit8Rect.height());
}

void TForm1::Button1Click() { GenerateWorksheet(*this); }

void TForm1::Button2Click() { RichEdit1->clear(); }

QLineEdit* TForm1::Field(TWorksheetField field) const {
  switch (field) {
    case TWorksheetField::Edit1:
      return Edit1;
    case TWorksheetField::Edit2:
      return Edit2;
    case TWorksheetField::Edit3:
      return Edit3;
    case TWorksheetField::Edit4:
      return Edit4;
    case TWorksheetField::Edit5:
      return Edit5;
    case TWorksheetField::Edit7:
      return Edit7;
    case TWorksheetField::Edit8:
      return Edit8;
  }
  return nullptr;
}

std::string TForm1::FieldText(TWorksheetField field) const { return Field(field)->text().toStdString(); }

void TForm1::SetRangeText(const std::string& text) { Edit1->setText(QString::fromStdString(text)); }

TOperationKind TForm1::SelectedOperation() const { return static_cast<TOperationKind>(operations_->checkedId()); }

TLimitMode TForm1::SelectedLimitMode() const { return static_cast<TLimitMode>(RadioGroup2->ItemIndex()); }

void TForm1::AppendLine(const std::string& line) { RichEdit1->AppendLine(line); }

}  // namespace kousuan
