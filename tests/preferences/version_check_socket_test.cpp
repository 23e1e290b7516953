/*
 * Runs MacPADVersionCheckSocket against a server on the loopback interface and checks the result
 * code of each answer and what the notice window then shows. A LoopbackUpdateServer is built with
 * one canned answer, the socket is given its address, and resultOf hands back the code.
 * NewerVersion opens the notice, which is reached through VersionWindow::openWindow(); there is
 * one at a time, so loops call closeNotice() before the next case. The expected codes rest on a
 * running version of 6.0: 6.0 and 5.9.9 are up to date, 6.1 is newer.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/build_config.h"
#include "shell/update_check_messages.h"
#include "update_fixture.h"

namespace update_test {
namespace {

namespace vc = shell::version_check;
using Canned = LoopbackUpdateServer::Canned;

// The body decides more than the status does: a description under 500, 403 or 301 is compared like
// one under 200, while 404 drops it. The size limit covers headers and body together, so 40 KiB of
// headers with 30 KiB of body fail although either part alone would fit.
TEST_F(UpdateTest, EveryAnswerOfTheServerEndsWithItsResultCode) {
  const QByteArray padding(1000, 'x');
  const struct {
    const char* what;
    // Behaviour, status and body, then optional extra header lines, which bring their own line
    // ends.
    Canned canned;
    int code;
  } cases[] = {
      {"the running version", {Behaviour::Answer, 200, LoopbackUpdateServer::description("6.0")}, vc::UpToDate},
      {"an older version", {Behaviour::Answer, 200, LoopbackUpdateServer::description("5.9.9")}, vc::UpToDate},
      {"a newer version", {Behaviour::Answer, 200, LoopbackUpdateServer::description("6.1")}, vc::NewerVersion},
      {"a body without <?xml", {Behaviour::Answer, 200, "<html>moved</html>"}, vc::NoDescription},
      {"an empty body", {Behaviour::Answer, 200, ""}, vc::NoDescription},
      {"status 404 with a description",
       {Behaviour::Answer, 404, LoopbackUpdateServer::description("7.0")},
       vc::NoDescription},
      {"status 500 with a description",
       {Behaviour::Answer, 500, LoopbackUpdateServer::description("7.0")},
       vc::NewerVersion},
      {"status 403 with a description",
       {Behaviour::Answer, 403, LoopbackUpdateServer::description("6.0")},
       vc::UpToDate},
      {"a description without a version", {Behaviour::Answer, 200, "<?xml version=\"1.0\"?><plist/>"}, vc::NoVersion},
      {"a connection closed without an answer", {Behaviour::CloseWithoutAnswer, 200, {}}, vc::NetworkError},
      {"a description behind 64 KiB of padding",
       {Behaviour::Flood, 200, QByteArray(70 * 1024, ' ') + LoopbackUpdateServer::description("7.0")},
       vc::NetworkError},
      {"a description at the start of an endless body",
       {Behaviour::Flood, 200, LoopbackUpdateServer::description("7.0") + padding},
       vc::NetworkError},
      // 64 KiB in all, headers included.
      {"a description with 60 KiB of padding",
       {Behaviour::Answer, 200, LoopbackUpdateServer::description("7.0") + QByteArray(60 * 1024, ' ')},
       vc::NewerVersion},
      {"a header line of 70 KiB",
       {Behaviour::Answer, 200, LoopbackUpdateServer::description("7.0"),
        "X-Pad: " + QByteArray(70 * 1024, 'x') + "\r\n"},
       vc::NetworkError},
      {"40 KiB of headers and 30 KiB of body",
       {Behaviour::Answer, 200, LoopbackUpdateServer::description("7.0") + QByteArray(30 * 1024, ' '),
        "X-Pad: " + QByteArray(40 * 1024, 'x') + "\r\n"},
       vc::NetworkError},
      // A compressed body is not unpacked: it holds no "<?xml".
      {"a body sent compressed",
       {Behaviour::Answer, 200, qCompress(LoopbackUpdateServer::description("7.0")).mid(4),
        "Content-Encoding: deflate\r\n"},
       vc::NoDescription},
      // An answer that redirects is a page like any other.
      {"a redirect with a description",
       {Behaviour::Answer, 301, LoopbackUpdateServer::description("7.0")},
       vc::NewerVersion},
      {"a redirect without a description", {Behaviour::Answer, 302, "moved"}, vc::NoDescription},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoopbackUpdateServer server(c.canned);
    // Without a listening port the check could only report a network error, so the test stops here
    // rather than blame the socket.
    ASSERT_TRUE(server.isListening());
    MacPADVersionCheckSocket socket;
    EXPECT_EQ(resultOf(socket, server.address()), c.code);
    // The socket has to be idle again by the time its result is known, also when it gave up on an
    // answer half way.
    EXPECT_FALSE(socket.isWaiting());
    // Qt asks once more when a connection closes without an answer.
    EXPECT_FALSE(server.requests().isEmpty());
    // A cut body is not fetched to its end.
    if (c.canned.behaviour == Behaviour::Flood) {
      // The server counts what it sent; a count below the full flood shows that the client hung up
      // early.
      EXPECT_LT(server.bodyBytesSent(), LoopbackUpdateServer::kFloodBytes);
    }
    // Called whatever the code was, so that a notice opened by one case cannot be taken for that
    // of the next.
    closeNotice();
  }
  // The check asks for the address's own path.
  LoopbackUpdateServer server({Behaviour::Answer, 200, LoopbackUpdateServer::description("6.0")});
  MacPADVersionCheckSocket socket;
  resultOf(socket, server.address());
  // The count can be exact here because the server does answer. It also guards first() below
  // against an empty list.
  ASSERT_EQ(server.requests().size(), 1);
  EXPECT_TRUE(server.requests().first().startsWith(QByteArray("GET ") + platform::kUpdatePath + " HTTP/1.1\r\n"));
  // An uncompressed answer is asked for.
  EXPECT_TRUE(server.requests().first().contains("\r\nAccept-Encoding: identity\r\n"));
}

// The redirecting answers have an empty body and therefore end with NoDescription. Had the socket
// gone on to the second server, it would have read version 7.0 there and reported NewerVersion.
TEST_F(UpdateTest, ARedirectIsNotFollowed) {
  // Built before the loop, since its address goes into every Location header.
  LoopbackUpdateServer elsewhere({Behaviour::Answer, 200, LoopbackUpdateServer::description("7.0")});
  for (const int status : {301, 302, 303, 307, 308}) {
    SCOPED_TRACE(status);
    LoopbackUpdateServer server(
        {Behaviour::Answer, status, "", "Location: " + elsewhere.address().toLatin1() + "\r\n"});
    MacPADVersionCheckSocket socket;
    EXPECT_EQ(resultOf(socket, server.address()), vc::NoDescription);
    EXPECT_EQ(server.requests().size(), 1);
  }
  // One check after the loop is enough, as requests from all five rounds would collect in this
  // server.
  EXPECT_TRUE(elsewhere.requests().isEmpty());
}

TEST_F(UpdateTest, AServerThatNeverAnswersEndsWithTheNetworkErrorAtTheTimeLimit) {
  LoopbackUpdateServer server({Behaviour::Silence, 200, {}});
  MacPADVersionCheckSocket socket;
  // Has to be set before the check starts; the server stays silent, so nothing but this limit can
  // end the wait.
  socket.setTimeLimit(300);
  EXPECT_EQ(resultOf(socket, server.address(), false, 5000), vc::NetworkError);
  // The request did arrive, so the error comes from the missing answer and not from a failed
  // connection.
  EXPECT_EQ(server.requests().size(), 1);
}

// The spy is read straight after checkVersion, with no turn of the event loop between them. The
// signal must therefore be emitted inside the call, and a caller has to be connected before it
// asks.
TEST_F(UpdateTest, AddressesThatCannotBeFetchedEndAtOnce) {
  MacPADVersionCheckSocket socket;
  QSignalSpy finished(&socket, &MacPADVersionCheckSocket::finished);
  const struct {
    QString address;
    int code;
  } cases[] = {
      {QString(), vc::NoAddress},
      {QStringLiteral("file:///etc/hostname"), vc::NetworkError},
      {QStringLiteral("ftp://127.0.0.1/updates/teebrook.xml"), vc::NetworkError},
  };
  for (const auto& c : cases) {
    // One socket and one spy serve all cases, so old signals are dropped to let the size check
    // count this call alone.
    finished.clear();
    socket.checkVersion(c.address, true);
    ASSERT_EQ(finished.size(), 1) << c.address.toStdString();
    EXPECT_EQ(finished.first().first().toInt(), c.code);
    // The startup flag must be stored even when the check ends before it reaches the network,
    // because it is read after finished.
    EXPECT_TRUE(socket.isStartupCheck());
    EXPECT_FALSE(socket.isWaiting());
  }
  // A port where nothing listens.
  LoopbackUpdateServer closed({});
  // The address is taken while the server still listens; stop() then leaves a port that refuses
  // the connection.
  const QString address = closed.address();
  closed.stop();
  EXPECT_EQ(resultOf(socket, address), vc::NetworkError);
}

// The replaced check must fall silent: two calls give one finished signal, with the code and the
// flag of the second.
TEST_F(UpdateTest, ALaterCheckReplacesOneStillWaitingAndItsFlagDecides) {
  LoopbackUpdateServer silent({Behaviour::Silence, 200, {}});
  LoopbackUpdateServer current({Behaviour::Answer, 200, LoopbackUpdateServer::description("6.0")});
  MacPADVersionCheckSocket socket;
  QSignalSpy finished(&socket, &MacPADVersionCheckSocket::finished);
  socket.checkVersion(silent.address(), true);
  // Waits until the first request has reached its server, so the second call really replaces a
  // check under way and not one that has yet to connect.
  QTRY_COMPARE(silent.requests().size(), 1);
  socket.checkVersion(current.address(), false);
  ASSERT_TRUE(finished.wait(10000));
  // Gives a late signal of the replaced check time to arrive, so that the count below would catch
  // it.
  QTest::qWait(50);
  ASSERT_EQ(finished.size(), 1);
  EXPECT_EQ(finished.first().first().toInt(), vc::UpToDate);
  EXPECT_FALSE(socket.isStartupCheck());
}

// Absolute http and https addresses are taken from the description. A missing or empty key,
// another scheme or a relative path falls back to the maker's site. The click then has to open
// exactly the page that the notice offered.
TEST_F(UpdateTest, ANewerVersionFillsOneNoticeThatOffersOnlyWebPages) {
  const QString makerSite = QString::fromLatin1(platform::kMakerWebSite);
  const struct {
    // An empty but non-null array is a different case: the key is there and its value is empty.
    QByteArray page;  // null: no productPageURL key
    QString offered;
  } cases[] = {
      {"https://example.com/teebrook/download", QStringLiteral("https://example.com/teebrook/download")},
      {"http://example.com/t.dmg", QStringLiteral("http://example.com/t.dmg")},
      {QByteArray(), makerSite},
      {"", makerSite},
      {"javascript:alert(1)", makerSite},
      {"file:///etc/passwd", makerSite},
      {"/relative/page", makerSite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page.constData() ? c.page.constData() : "no key");
    LoopbackUpdateServer server({Behaviour::Answer, 200, LoopbackUpdateServer::description("6.1", c.page)});
    MacPADVersionCheckSocket socket;
    ASSERT_EQ(resultOf(socket, server.address(), true), vc::NewerVersion);
    VersionWindow* notice = VersionWindow::openWindow();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->downloadPage(), c.offered);
    EXPECT_EQ(notice->noticeLabel()->text(), QStringLiteral("TeeBrook v6.1 is now available to download."));
    QTest::mouseClick(notice->downloadButton(), Qt::LeftButton);
    ASSERT_FALSE(ui.openedUrls.isEmpty());
    // takeLast also empties the list again, so the next round sees its own click only and the
    // check after Cancel at the end can expect an empty list.
    EXPECT_EQ(ui.openedUrls.takeLast(), QUrl(c.offered));
    // The download button closes the notice as well, so the pointer is not used after the click.
    EXPECT_EQ(VersionWindow::openWindow(), nullptr);
    closeNotice();
  }

  // A second newer version while the notice is open writes into the same one.
  LoopbackUpdateServer first({Behaviour::Answer, 200, LoopbackUpdateServer::description("6.1", "https://a.example/")});
  // Version and page both differ from the first answer, so a text or link left over from it would
  // show.
  LoopbackUpdateServer second({Behaviour::Answer, 200, LoopbackUpdateServer::description("6.2", "https://b.example/")});
  MacPADVersionCheckSocket socket;
  ASSERT_EQ(resultOf(socket, first.address()), vc::NewerVersion);
  VersionWindow* notice = VersionWindow::openWindow();
  ASSERT_EQ(resultOf(socket, second.address()), vc::NewerVersion);
  // The same pointer proves that the open window was reused and no second one was made.
  EXPECT_EQ(VersionWindow::openWindow(), notice);
  EXPECT_EQ(notice->downloadPage(), QStringLiteral("https://b.example/"));
  EXPECT_EQ(notice->noticeLabel()->text(), QStringLiteral("TeeBrook v6.2 is now available to download."));
  // Cancel closes it and opens nothing.
  QTest::mouseClick(notice->cancelButton(), Qt::LeftButton);
  EXPECT_EQ(VersionWindow::openWindow(), nullptr);
  EXPECT_TRUE(ui.openedUrls.isEmpty());
}

// The entities must reach the user letter for letter: the reader does not turn them into angle
// brackets, and the label does not render them as markup.
TEST_F(UpdateTest, TheNoticeShowsDownloadedTextAsPlainText) {
  MacPADVersionCheckSocket socket;
  LoopbackUpdateServer markup({Behaviour::Answer, 200, LoopbackUpdateServer::description("7.0 &lt;b&gt;")});
  ASSERT_EQ(resultOf(socket, markup.address()), vc::NewerVersion);
  ASSERT_NE(VersionWindow::openWindow(), nullptr);
  // A QLabel left at its default format guesses whether a text is rich text; a fixed plain format
  // takes that choice away from the downloaded text.
  EXPECT_EQ(VersionWindow::openWindow()->noticeLabel()->textFormat(), Qt::PlainText);
  EXPECT_EQ(VersionWindow::openWindow()->noticeLabel()->text(),
            QStringLiteral("TeeBrook v7.0 &lt;b&gt; is now available to download."));
  closeNotice();
  // Control characters become spaces, and the version is cut to 64 characters.
  LoopbackUpdateServer controls(
      {Behaviour::Answer, 200, LoopbackUpdateServer::description("7.0\r\nbeta\t\x01" + QByteArray(100, '9'))});
  ASSERT_EQ(resultOf(socket, controls.address()), vc::NewerVersion);
  ASSERT_NE(VersionWindow::openWindow(), nullptr);
  // "7.0", two spaces for \r\n, "beta" and two spaces for \t\x01 make 3 + 2 + 4 + 2 = 11
  // characters, which leaves 64 - 11 = 53 of the 100 nines.
  const QString shown = QStringLiteral("7.0  beta  ") + QString(53, u'9');
  EXPECT_EQ(VersionWindow::openWindow()->noticeLabel()->text(),
            QStringLiteral("TeeBrook v") + shown + QStringLiteral(" is now available to download."));
}

}  // namespace
}  // namespace update_test
