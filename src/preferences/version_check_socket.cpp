#include "preferences/version_check_socket.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

#include "platform/build_config.h"
#include "preferences/version_description.h"
#include "preferences/version_window.h"
#include "shell/update_check_messages.h"

namespace preferences {
namespace {

// Errors that come with an HTTP status: the server answered.
bool isHttpStatusError(QNetworkReply::NetworkError error) {
  return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
         (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

}  // namespace

MacPADVersionCheckSocket::MacPADVersionCheckSocket(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)) {
  deadline_.setSingleShot(true);
  deadline_.setInterval(kDefaultTimeLimitMs);
  connect(&deadline_, &QTimer::timeout, this, [this] {
    if (reply_) reply_->abort();  // finishes the reply as cancelled
  });
}

MacPADVersionCheckSocket::~MacPADVersionCheckSocket() { dropReply(); }

void MacPADVersionCheckSocket::checkVersion(const QString& url, bool startup) {
  startupCheck_ = startup;
  dropReply();
  if (url.isEmpty()) {
    returnError(shell::version_check::NoAddress);
    return;
  }
  const QUrl address(url);
  if (!address.isValid() || (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))) {
    returnError(shell::version_check::NetworkError);
    return;
  }
  body_.clear();
  headerBytes_ = 0;
  tooLarge_ = false;
  QNetworkRequest request(address);
  // The server is outside input: no redirect is followed, and the body comes
  // as it was sent, so that what arrives is what is counted.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setRawHeader("Accept-Encoding", "identity");
  reply_ = network_->get(request);
  // Qt holds no more of the body than is read.
  reply_->setReadBufferSize(kMaxAnswerBytes);
  connect(reply_, &QNetworkReply::metaDataChanged, this, &MacPADVersionCheckSocket::countHeaders);
  connect(reply_, &QNetworkReply::readyRead, this, &MacPADVersionCheckSocket::readBody);
  connect(reply_, &QNetworkReply::finished, this, &MacPADVersionCheckSocket::replyFinished);
  deadline_.start();
}

void MacPADVersionCheckSocket::countHeaders() {
  if (!reply_ || tooLarge_) return;
  // The status line and each header line as they came, "name: value" and a line end.
  qsizetype bytes = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray().size() + 15;
  for (const QNetworkReply::RawHeaderPair& header : reply_->rawHeaderPairs())
    bytes += header.first.size() + header.second.size() + 4;
  headerBytes_ = bytes + 2;
  if (headerBytes_ + body_.size() > kMaxAnswerBytes) endTooLarge();
}

void MacPADVersionCheckSocket::readBody() {
  if (!reply_ || tooLarge_ || !reply_->isOpen()) return;
  body_ += reply_->read(kMaxAnswerBytes - headerBytes_ - body_.size() + 1);
  if (headerBytes_ + body_.size() > kMaxAnswerBytes) endTooLarge();
}

void MacPADVersionCheckSocket::endTooLarge() {
  tooLarge_ = true;
  socketError(QNetworkReply::UnknownContentError);
}

void MacPADVersionCheckSocket::replyFinished() {
  QNetworkReply* reply = reply_;
  if (!reply || sender() != reply || tooLarge_) return;
  readBody();
  if (tooLarge_) return;
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const QNetworkReply::NetworkError error = reply->error();
  if (status.isValid() && (error == QNetworkReply::NoError || isHttpStatusError(error)))
    pageReceived(status.toInt(), body_);
  else
    socketError(error);
}

void MacPADVersionCheckSocket::socketError(QNetworkReply::NetworkError) {
  // Every failure to get an answer, a connection closed by the server and a
  // time-out included, is reported.
  returnError(shell::version_check::NetworkError);
}

void MacPADVersionCheckSocket::pageReceived(int status, const QByteArray& body) {
  const PageVerdict verdict = readVersionPage(status, body, QCoreApplication::applicationVersion(),
                                              QString::fromLatin1(platform::kMakerWebSite));
  if (verdict.code == shell::version_check::NewerVersion) {
    VersionWindow::instance(noticeParent_).offer(verdict.version, verdict.page);
  }
  returnError(verdict.code);
}

void MacPADVersionCheckSocket::returnError(int code) {
  dropReply();
  emit finished(code);
}

void MacPADVersionCheckSocket::dropReply() {
  deadline_.stop();
  if (QNetworkReply* reply = reply_) {
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
  }
}

}  // namespace preferences
