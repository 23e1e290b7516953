#pragma once
// A real HTTP server on 127.0.0.1 for update checks: it answers every
// request on a free port with one canned behaviour, serves a bounded number
// of connections, and stops by itself after a while.
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "platform/build_config.h"

namespace update_test {

class LoopbackUpdateServer : public QObject {
 public:
  enum class Behaviour {
    Answer,              // status line, headers and body, then close
    CloseWithoutAnswer,  // reads the request, then closes the connection
    Silence,             // reads the request and never answers
    Flood,               // announces and sends a body far larger than any check reads
  };
  struct Canned {
    Behaviour behaviour = Behaviour::Answer;
    int status = 200;
    QByteArray body;          // for Flood: the body's first bytes, the rest is padding
    QByteArray headers = {};  // more header lines, each ending in "\r\n"
  };

  static constexpr int kLifetimeMs = 20000;
  static constexpr qint64 kFloodBytes = 64 * 1024 * 1024;

  explicit LoopbackUpdateServer(Canned canned, int maxConnections = 4) : canned_(std::move(canned)) {
    maxConnections_ = maxConnections;
    connect(&server_, &QTcpServer::newConnection, this, [this] { accept(); });
    server_.listen(QHostAddress::LocalHost, 0);
    lifetime_.setSingleShot(true);
    connect(&lifetime_, &QTimer::timeout, this, [this] { stop(); });
    lifetime_.start(kLifetimeMs);
  }
  ~LoopbackUpdateServer() override { stop(); }

  bool isListening() const { return server_.isListening(); }
  QString address() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()) + QLatin1String(platform::kUpdatePath);
  }
  // The request heads received, one per connection.
  const QList<QByteArray>& requests() const { return requests_; }
  qint64 bodyBytesSent() const { return bodySent_; }

  void stop() {
    server_.close();
    for (const QPointer<QTcpSocket>& socket : sockets_)
      if (socket) socket->abort();
    sockets_.clear();
  }

  // A version description in the public format.
  static QByteArray description(const QByteArray& version, const QByteArray& page = QByteArray()) {
    QByteArray text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "\t<key>productName</key>\n\t<string>Teebrook</string>\n"
        "\t<key>productVersion</key>\n\t<string>" +
        version + "</string>\n";
    if (!page.isNull()) text += "\t<key>productPageURL</key>\n\t<string>" + page + "</string>\n";
    return text + "</dict>\n</plist>\n";
  }

 private:
  void accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      socket->setParent(this);
      heads_[socket] = QByteArray();  // a new socket may reuse a closed one's address
      sockets_.append(socket);
      if (--maxConnections_ <= 0) server_.close();
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        QByteArray& head = heads_[socket];
        if (head.contains("\r\n\r\n")) return;  // one request a connection
        head += socket->readAll();
        if (head.size() > 16 * 1024) {
          socket->abort();
          return;
        }
        if (head.contains("\r\n\r\n")) {
          requests_.append(head);
          respond(socket);
        }
      });
    }
  }

  void respond(QTcpSocket* socket) {
    switch (canned_.behaviour) {
      case Behaviour::Silence: return;
      case Behaviour::CloseWithoutAnswer: socket->disconnectFromHost(); return;
      case Behaviour::Answer: {
        socket->write(headFor(canned_.body.size()) + canned_.body);
        bodySent_ += canned_.body.size();
        socket->disconnectFromHost();
        return;
      }
      case Behaviour::Flood: {
        socket->write(headFor(kFloodBytes) + canned_.body);
        bodySent_ += canned_.body.size();
        // More padding whenever the last part has gone out, until the client stops reading.
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
          if (socket->bytesToWrite() > 0 || bodySent_ >= kFloodBytes) return;
          const qint64 part = std::min<qint64>(256 * 1024, kFloodBytes - bodySent_);
          socket->write(QByteArray(part, ' '));
          bodySent_ += part;
        });
        return;
      }
    }
  }

  QByteArray headFor(qint64 length) const {
    return "HTTP/1.1 " + QByteArray::number(canned_.status) +
           " Canned\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(length) +
           "\r\nConnection: close\r\n" + canned_.headers + "\r\n";
  }

  Canned canned_;
  int maxConnections_;
  QTcpServer server_;
  QTimer lifetime_;
  QList<QPointer<QTcpSocket>> sockets_;
  QList<QByteArray> requests_;
  QHash<const QTcpSocket*, QByteArray> heads_;
  qint64 bodySent_ = 0;
};

}  // namespace update_test
