#include "core/platform/sound_player.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

int fnWaveDurationMs(const QByteArray& wave) {
  if (wave.size() < 44 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE") return 0;
  const auto* bytes = reinterpret_cast<const uchar*>(wave.constData());
  const quint32 bytesPerSecond = qFromLittleEndian<quint32>(bytes + 28);
  // Chunks after the header: find "data" for its length.
  for (qsizetype at = 12; at + 8 <= wave.size();) {
    const quint32 length = qFromLittleEndian<quint32>(bytes + at + 4);
    if (wave.mid(at, 4) == "data") return bytesPerSecond ? static_cast<int>(qint64(length) * 1000 / bytesPerSecond) : 0;
    at += 8 + length + (length & 1);
  }
  return 0;
}

TQtSoundPlayer::TQtSoundPlayer(const TResourceLibrary& library) : library_(library) {
  if (!QMediaDevices::audioOutputs().isEmpty()) effect_ = std::make_unique<QSoundEffect>();
}

TQtSoundPlayer::~TQtSoundPlayer() = default;

bool TQtSoundPlayer::play(const std::string& name, TSoundMode mode) {
  const QString url = library_.url(QString::fromStdString(name));
  if (url.isEmpty()) {
    stop();
    return false;
  }
  if (!effect_) return true;
  effect_->stop();
  effect_->setSource(QUrl(url));
  effect_->setLoopCount(mode == TSoundMode::Loop ? QSoundEffect::Infinite : 1);
  effect_->play();
  if (mode == TSoundMode::Wait) waitUntilEnded(library_.bytes(QString::fromStdString(name)));
  return true;
}

void TQtSoundPlayer::waitUntilEnded(const QByteArray& wave) {
  // Input stays queued, as while any other synchronous sound; the timer makes
  // sure a device that never reports the end cannot hold the program.
  QEventLoop loop;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(effect_.get(), &QSoundEffect::playingChanged, &loop, [&] {
    if (!effect_->isPlaying() && effect_->status() != QSoundEffect::Loading) loop.quit();
  });
  QObject::connect(effect_.get(), &QSoundEffect::statusChanged, &loop, [&] {
    if (effect_->status() == QSoundEffect::Error) loop.quit();
  });
  guard.start(fnWaveDurationMs(wave) + 500);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void TQtSoundPlayer::stop() {
  if (effect_) effect_->stop();
}

bool TQtSoundPlayer::isPlaying() const { return effect_ && effect_->isPlaying(); }
