#pragma once
// A write-only device that takes the first `capacity` bytes and then fails
// every write, as a disk that fills up does.
#include <QByteArray>
#include <QIODevice>
#include <algorithm>

namespace testsupport {

class FailingDevice : public QIODevice {
 public:
  explicit FailingDevice(qint64 capacity) : capacity_(capacity) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

  const QByteArray& written() const { return written_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    const qint64 room = capacity_ - written_.size();
    if (room <= 0) return -1;
    const qint64 n = std::min(room, size);
    written_.append(data, n);
    return n;
  }

 private:
  qint64 capacity_;
  QByteArray written_;
};

}  // namespace testsupport
