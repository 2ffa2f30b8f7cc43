#include "shell/help/comments_window.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

#include "catalogue/game_lists.h"
#include "core/cfg_register.h"
#include "core/platform/resources.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "shell/help/comment_files.h"
#include "shell/design_size.h"
#include "shell/help/rich_text_rtf.h"

namespace {

std::string latin1(const QString& text) { return text.toLatin1().toStdString(); }

// Built-in and custom games by name, case ignored.
QStringList allGameNames() {
  QStringList names;
  for (const TCatalogEntry& game : fnBuildCatalogList(MainGame.m_Catalogue))
    names << QString::fromLatin1(game.name.c_str());
  for (const TCustomEntry& game : fnCustomGameEntries()) names << QString::fromLatin1(fnRTrimStr(game.name).c_str());
  names.removeDuplicates();
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  return names;
}

QString currentGameName() { return QString::fromLatin1(fnRTrimStr(fnReadCfgField(m_GameName)).c_str()); }

// Games with notes carry a mark before their name.
class TCommentMarkDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem shifted = option;
    shifted.rect.setLeft(option.rect.left() + 22);
    painter->fillRect(option.rect,
                      option.state & QStyle::State_Selected ? option.palette.highlight() : option.palette.base());
    QStyledItemDelegate::paint(painter, shifted, index);
    if (fnHasComment(latin1(index.data().toString())))
      painter->drawPixmap(option.rect.left() + 2, option.rect.top(), mark());
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width() + 22, 15};
  }

 private:
  static QPixmap mark() {
    static const QPixmap picture = [] {
      const QImage loaded = fnLoadNamedPicture("COMMENT_YES");
      if (!loaded.isNull()) return QPixmap::fromImage(loaded);
      QPixmap drawn(14, 14);
      drawn.fill(Qt::transparent);
      QPainter p(&drawn);
      p.setPen(QColor(60, 60, 60));
      p.setBrush(QColor(255, 240, 120));
      p.drawRect(1, 1, 11, 11);
      p.drawLine(3, 5, 10, 5);
      p.drawLine(3, 8, 8, 8);
      return drawn;
    }();
    return picture;
  }
};

}  // namespace

TfrmComments::TfrmComments(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName("frmComments");
  setWindowTitle(" Comments");
  m_AskClear = [this](const QString& question) {
    return QMessageBox::warning(this, windowTitle(), question, QMessageBox::Ok | QMessageBox::Cancel,
                                QMessageBox::Ok) == QMessageBox::Ok;
  };

  ToolBar1 = new QToolBar(this);
  ToolBar1->setIconSize(QSize(18, 18));
  auto button = [this](const char* name, const char* text, const char* hint, bool toggle) {
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    b->setCheckable(toggle);
    b->setAutoRaise(true);
    // Flat toolbar buttons: typing must never press one.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(25, 24);
    ToolBar1->addWidget(b);
    return b;
  };
  tbPlayer = button("tbPlayer", "P", "Insert Player's name", false);
  tbDateTime = button("tbDateTime", "D", "Insert Date/Time", false);
  tbGameNumber = button("tbGameNumber", "#", "Insert Game number", false);
  ToolBar1->addSeparator();
  tbCancel = button("tbCancel", "X", "Clear comment", false);
  ToolBar1->addSeparator();
  tbBold = button("tbBold", "B", "Bold", true);
  tbItalic = button("tbItalic", "I", "Italic", true);
  tbUnderline = button("tbUnderline", "U", "Underline", true);
  QFont styled = tbBold->font();
  styled.setBold(true);
  tbBold->setFont(styled);
  styled.setBold(false);
  styled.setItalic(true);
  tbItalic->setFont(styled);
  styled.setItalic(false);
  styled.setUnderline(true);
  tbUnderline->setFont(styled);

  cboGames = new QComboBox(this);
  cboGames->setObjectName("cboGames");
  cboGames->setEditable(false);
  cboGames->setMaxVisibleItems(11);
  cboGames->setItemDelegate(new TCommentMarkDelegate(cboGames));
  auto* label = new QLabel("&Comment for solitaire:", this);
  label->setBuddy(cboGames);

  rchEdit = new QTextEdit(this);
  rchEdit->setObjectName("rchEdit");
  rchEdit->setAcceptRichText(true);
  rchEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  rchEdit->viewport()->installEventFilter(this);
  rchEdit->installEventFilter(this);

  btnClose = new QPushButton("Close", this);
  btnClose->setObjectName("btnClose");
  btnClose->setDefault(true);
  // Esc, and the end of the session, close as "Close" does: only the title
  // bar's close box leaves the notes unsaved.
  setEscapeButton(btnClose);

  auto* pick = new QHBoxLayout;
  pick->addWidget(label);
  pick->addWidget(cboGames, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 0, 6, 6);
  layout->addWidget(ToolBar1);
  layout->addLayout(pick);
  layout->addWidget(rchEdit, 1);
  layout->addLayout(bottom);

  fnSetDesignSize(this, 347, 251);

  const QStringList names = allGameNames();
  cboGames->addItems(names);
  const int current = names.indexOf(currentGameName());
  cboGames->setCurrentIndex(current >= 0 ? current : 0);
  LoadComments();
  QTextCharFormat typing = rchEdit->currentCharFormat();
  typing.setFontFamilies({QStringLiteral("Tahoma")});
  typing.setFontPointSize(8);
  rchEdit->setCurrentCharFormat(typing);
  rchEdit->setFocus();

  connect(cboGames, &QComboBox::currentIndexChanged, this, [this] {
    SaveComments();
    LoadComments();
  });
  connect(btnClose, &QPushButton::clicked, this, [this] {
    SaveComments();
    accept();
  });
  connect(tbPlayer, &QToolButton::clicked, this,
          [this] { addLine("[Player: " + QString::fromLatin1(fnReadCfgField(m_PlayerName).c_str()) + "]"); });
  connect(tbDateTime, &QToolButton::clicked, this, [this] {
    const QLocale locale;
    addLine("[Date: " + locale.toString(QDate::currentDate(), QLocale::LongFormat) +
            " - Time: " + locale.toString(QTime::currentTime(), QLocale::ShortFormat) + "]");
  });
  connect(tbGameNumber, &QToolButton::clicked, this,
          [this] { addLine("[Game number = " + QString::fromLatin1(fnReadCfgField(m_DealNumber).c_str()) + "]"); });
  connect(tbCancel, &QToolButton::clicked, this, [this] {
    if (m_AskClear("Delete all comments for the game: " + cboGames->currentText() + "?")) rchEdit->clear();
  });
  for (QToolButton* style : {tbBold, tbItalic, tbUnderline})
    connect(style, &QToolButton::clicked, this, [this, style] { setStyle(style); });
}

void TfrmComments::LoadComments() {
  m_CommentGame = cboGames->currentText();
  const std::string rtf = fnReadComment(latin1(m_CommentGame));
  if (rtf.empty()) rchEdit->clear();
  else fnRtfToDocument(rtf, *rchEdit->document());
  tbGameNumber->setEnabled(m_CommentGame == currentGameName() && fnGetStateFlag(sfGameInProgress));
  SyncStyleButtons();
}

void TfrmComments::SaveComments() {
  const QTextDocument& document = *rchEdit->document();
  const bool empty = document.isEmpty();
  if (!fnWriteComment(latin1(m_CommentGame), empty ? std::string() : fnDocumentToRtf(document), empty))
    QMessageBox::warning(this, windowTitle(), "The comments for " + m_CommentGame + " could not be saved.");
}

void TfrmComments::SyncStyleButtons() {
  const QTextCharFormat format = rchEdit->currentCharFormat();
  tbBold->setChecked(format.fontWeight() >= QFont::Bold);
  tbItalic->setChecked(format.fontItalic());
  tbUnderline->setChecked(format.fontUnderline());
}

bool TfrmComments::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonPress || type == QEvent::KeyRelease || type == QEvent::Wheel)
    QMetaObject::invokeMethod(
        this, [this] { SyncStyleButtons(); }, Qt::QueuedConnection);
  return C_TAdvancedForm::eventFilter(watched, event);
}

void TfrmComments::addLine(const QString& line) {
  QTextCursor end(rchEdit->document());
  end.movePosition(QTextCursor::End);
  if (!rchEdit->document()->isEmpty()) end.insertBlock();
  end.insertText(line);
}

void TfrmComments::setStyle(QToolButton* button) {
  QTextCharFormat change;
  const bool on = button->isChecked();
  if (button == tbBold) change.setFontWeight(on ? QFont::Bold : QFont::Normal);
  else if (button == tbItalic) change.setFontItalic(on);
  else change.setFontUnderline(on);
  rchEdit->mergeCurrentCharFormat(change);
  rchEdit->setFocus();
}

void fnShowComments(QWidget* owner) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmComments comments(owner);
  QApplication::restoreOverrideCursor();
  comments.exec();
}
