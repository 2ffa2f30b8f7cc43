/*
 * Runs a modal folder picker in which a list of places moves a folder tree. selectFolder sets the
 * tree's current folder and switches following on; while the model loads, a timer then keeps
 * scrolling to that row until the player picks another. OK sets m_bOK, without which chosenFolder
 * returns nothing.
 */
#include "customize/browse_folders.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QVBoxLayout>

#include "core/platform/folders.h"

namespace {

// The constructor lists this folder and starts in it when no start is given, so a failed lookup
// must still yield one: the home folder.
QString documentsFolder() {
  try {
    return QString::fromLocal8Bit(fnGetDocumentsFolder());
  } catch (const std::exception&) {
    return QDir::homePath();
  }
}

}  // namespace

TfrmBrowseFolders::TfrmBrowseFolders(QWidget* owner, const std::string& start) : QDialog(owner) {
  setWindowTitle("Browse");
  setObjectName("frmBrowseFolders");
  setProperty("helpContext", 2005);
  DriveComboBox1 = new QComboBox(this);
  DriveComboBox1->setObjectName("DriveComboBox1");
  QStringList places = {QDir::rootPath(), QDir::homePath(), documentsFolder()};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady() && !places.contains(volume.rootPath())) places << volume.rootPath();
  // Home and documents can be the same folder, for one when documentsFolder falls back; the loop
  // checks only the volumes.
  places.removeDuplicates();
  DriveComboBox1->addItems(places);

  m_Model = new QFileSystemModel(this);
  m_Model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  m_Model->setRootPath(QDir::rootPath());
  DirectoryListBox1 = new QTreeView(this);
  DirectoryListBox1->setObjectName("DirectoryListBox1");
  DirectoryListBox1->setModel(m_Model);
  DirectoryListBox1->setHeaderHidden(true);
  // Leaves only column 0, the name; the model also has size, type and date.
  for (int column = 1; column < m_Model->columnCount(); ++column) DirectoryListBox1->hideColumn(column);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(DriveComboBox1);
  layout->addWidget(DirectoryListBox1, 1);
  layout->addWidget(buttons);
  resize(360, 400);

  connect(DriveComboBox1, &QComboBox::textActivated, this, [this](const QString& place) { selectFolder(place); });
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    m_bOK = true;
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The model reads, sorts and lays out the folders on the way to the start
  // folder in its own time; each step moves the start folder's row, so the
  // view follows it once the step has settled.
  m_Follow.setSingleShot(true);
  // Starting a running timer restarts it, so a burst of model signals ends in one scroll once the
  // event loop is reached.
  m_Follow.setInterval(0);
  connect(&m_Follow, &QTimer::timeout, this, [this] { showCurrentFolder(); });
  const auto follow = [this] {
    if (m_bFollowing) m_Follow.start();
  };
  connect(m_Model, &QFileSystemModel::directoryLoaded, this, follow);
  connect(m_Model, &QFileSystemModel::rowsInserted, this, follow);
  connect(m_Model, &QFileSystemModel::layoutChanged, this, follow);

  selectFolder(start.empty() ? documentsFolder() : QString::fromLocal8Bit(start));
  // Once the player picks a folder, the view is theirs.
  connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    if (!m_bSelecting) m_bFollowing = false;
  });
}

void TfrmBrowseFolders::selectFolder(const QString& folder) {
  // Each "/.." is cleaned away together with the last folder: with "new" missing,
  // "/home/a/new/sub" becomes "/home/a/new", then "/home/a". The root test ends the loop at the
  // latest.
  QString existing = QDir::cleanPath(folder);
  // A folder still to be made opens at its nearest existing parent.
  while (!QDir(existing).exists() && existing != QDir::rootPath()) existing = QDir::cleanPath(existing + "/..");
  const QModelIndex index = m_Model->index(existing);
  // currentChanged fires inside setCurrentIndex; the flag tells its handler that this move is not
  // the player's.
  m_bSelecting = true;
  DirectoryListBox1->setCurrentIndex(index);
  m_bSelecting = false;
  m_bFollowing = true;
  DirectoryListBox1->scrollTo(index);
  DirectoryListBox1->expand(index);
}

void TfrmBrowseFolders::showCurrentFolder() {
  const QModelIndex current = DirectoryListBox1->currentIndex();
  if (current.isValid()) DirectoryListBox1->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

void TfrmBrowseFolders::showEvent(QShowEvent* event) {
  // The constructor scrolled before the dialog was laid out, so the row is centred again now.
  QDialog::showEvent(event);
  showCurrentFolder();
}

std::optional<std::string> TfrmBrowseFolders::chosenFolder() const {
  if (!m_bOK) return std::nullopt;
  const QModelIndex index = DirectoryListBox1->currentIndex();
  // OK without a current row gives the same result as Cancel.
  if (!index.isValid()) return std::nullopt;
  return m_Model->filePath(index).toLocal8Bit().toStdString();
}

std::optional<std::string> fnBrowseForFolder(QWidget* owner, const std::string& start) {
  TfrmBrowseFolders picker(owner, start);
  picker.exec();
  return picker.chosenFolder();
}
