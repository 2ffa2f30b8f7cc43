#include "core/platform/msg_advice_parts.h"

#include <QBoxLayout>
#include <QHBoxLayout>

#include "core/platform/box_text.h"

namespace {
constexpr int kMessageWidth = 360;
}

QLabel* fnMakeMessageLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName("lblMessage");
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setMinimumWidth(kMessageWidth);
  fnMakeBoxTextCopyable(label);
  return label;
}

QCheckBox* fnMakeNotAgainBox(QWidget* parent) {
  auto* box = new QCheckBox(kNotAgainText, parent);
  box->setObjectName("chkNotDisplay");
  return box;
}

QPushButton* fnMakeButton(QWidget* parent, const char* name, const char* text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  return button;
}

void fnAddCentredButtons(QBoxLayout* layout, std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* button : buttons) row->addWidget(button);
  row->addStretch();
  layout->addLayout(row);
}
