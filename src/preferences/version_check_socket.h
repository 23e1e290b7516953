#pragma once
// The update check: fetches the version description from the update
// address and ends every check it starts with one result code (see
// shell/update_check_messages.h). A newer version opens the notice window.
#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QNetworkAccessManager;

namespace preferences {

class MacPADVersionCheckSocket : public QObject {
  Q_OBJECT
 public:
  explicit MacPADVersionCheckSocket(QObject* parent = nullptr);
  ~MacPADVersionCheckSocket() override;

  // The latest check was started at start-up.
  bool isStartupCheck() const { return startupCheck_; }
  // The window a notice of a newer version opens over.
  void setNoticeParent(QWidget* parent) { noticeParent_ = parent; }

  // Starts a check; an empty address ends it at once with NoAddress. A
  // check still waiting is dropped without a result.
  void checkVersion(const QString& url, bool startup);
  bool isWaiting() const { return !reply_.isNull(); }

  // A check ends with NetworkError once more than this has arrived, the
  // status line and headers counted with the body. Qt 6.4 reads the header
  // block whole before any of it can be counted, and hands over no headers
  // at all for a block it finds too large (a 1 MB field in a trial), which
  // then goes uncounted; the time limit still ends such a check.
  static constexpr qsizetype kMaxAnswerBytes = 64 * 1024;

  // The longest a check waits for its whole answer.
  static constexpr int kDefaultTimeLimitMs = 30000;
  void setTimeLimit(int milliseconds) { deadline_.setInterval(milliseconds); }

 signals:
  void finished(int code);

 protected:
  // Ends the check: closes the connection, then raises finished.
  void returnError(int code);

 private:
  void socketError(QNetworkReply::NetworkError error);
  void pageReceived(int status, const QByteArray& body);
  void countHeaders();
  void readBody();
  void endTooLarge();
  void replyFinished();
  void dropReply();

  bool startupCheck_ = false;
  QWidget* noticeParent_ = nullptr;
  QNetworkAccessManager* network_;
  QPointer<QNetworkReply> reply_;
  QByteArray body_;
  qsizetype headerBytes_ = 0;
  bool tooLarge_ = false;
  QTimer deadline_;
};

}  // namespace preferences
