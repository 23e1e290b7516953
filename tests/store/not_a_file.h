#pragma once
// What can stand under a file's name and be no file: a folder, a FIFO, a
// socket, a link to one of them, or links that never end.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstring>
#include <ostream>

namespace store_test {

enum class NotAFile { Folder, Fifo, Socket, LinkToFolder, LinkToFifo, LinkToSocket, EndlessLinks };

struct NotAFileCase {
  const char* what;
  NotAFile kind;
};

inline void PrintTo(const NotAFileCase& c, std::ostream* os) { *os << c.what; }

inline const NotAFileCase kNotAFileCases[] = {
    {"folder", NotAFile::Folder},
    {"fifo", NotAFile::Fifo},
    {"socket", NotAFile::Socket},
    {"link_to_a_folder", NotAFile::LinkToFolder},
    {"link_to_a_fifo", NotAFile::LinkToFifo},
    {"link_to_a_socket", NotAFile::LinkToSocket},
    {"endless_links", NotAFile::EndlessLinks},
};

// The kind of what stands at `path`, links not followed; 0 for nothing.
inline mode_t typeAt(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

inline QByteArray linkText(const QString& path) {
  char text[4096];
  const ssize_t size = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
  return size < 0 ? QByteArray() : QByteArray(text, size);
}

// Makes a folder (holding one file), a FIFO or a socket at `path`.
inline void makeNode(NotAFile kind, const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  switch (kind) {
    case NotAFile::Folder: {
      ASSERT_TRUE(QDir().mkpath(path));
      QFile inside(path + QStringLiteral("/inside"));
      ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
      inside.write("kept");
      break;
    }
    case NotAFile::Fifo: ASSERT_EQ(::mkfifo(name.constData(), 0600), 0); break;
    case NotAFile::Socket: {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      ASSERT_GE(fd, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
      std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
      EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
      ::close(fd);
      break;
    }
    default: FAIL() << "not a node";
  }
}

// What a link of `kind` leads to.
inline NotAFile nodeOf(NotAFile kind) {
  switch (kind) {
    case NotAFile::LinkToFolder: return NotAFile::Folder;
    case NotAFile::LinkToFifo: return NotAFile::Fifo;
    case NotAFile::LinkToSocket: return NotAFile::Socket;
    default: return kind;
  }
}

inline bool isLink(NotAFile kind) { return kind >= NotAFile::LinkToFolder; }

inline mode_t typeOfNode(NotAFile kind) {
  switch (nodeOf(kind)) {
    case NotAFile::Folder: return S_IFDIR;
    case NotAFile::Fifo: return S_IFIFO;
    case NotAFile::Socket: return S_IFSOCK;
    default: return S_IFLNK;
  }
}

// The kind of what stands at the name itself.
inline mode_t typeOf(NotAFile kind) { return isLink(kind) ? S_IFLNK : typeOfNode(kind); }

// Makes `kind` at `path`; a link leads to a node made at `target` (for
// endless links, a link to itself), by a path relative to the link's folder.
inline void makeNotAFile(NotAFile kind, const QString& path, const QString& target) {
  const QByteArray name = QFile::encodeName(path);
  if (!isLink(kind)) return makeNode(kind, path);
  ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
  if (kind == NotAFile::EndlessLinks)
    ASSERT_EQ(
        ::symlink(QFile::encodeName(QFileInfo(target).fileName()).constData(), QFile::encodeName(target).constData()),
        0);
  else
    makeNode(nodeOf(kind), target);
  const QString relative = QFileInfo(path).absoluteDir().relativeFilePath(target);
  ASSERT_EQ(::symlink(QFile::encodeName(relative).constData(), name.constData()), 0);
}

// What was made at the name by makeNotAFile stands, untouched, at `at`; what
// a link leads to is untouched at `target`.
inline void expectUntouched(NotAFile kind, const QString& at, const QString& target) {
  EXPECT_EQ(typeAt(at), typeOf(kind)) << at.toStdString();
  if (isLink(kind)) {
    EXPECT_EQ(QDir::cleanPath(QFileInfo(at).absolutePath() + QLatin1Char('/') + QString::fromUtf8(linkText(at))),
              QDir::cleanPath(target));
    EXPECT_EQ(typeAt(target), typeOfNode(kind));
  }
  const QString folder = isLink(kind) ? target : at;
  if (nodeOf(kind) == NotAFile::Folder) {
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("inside")});
  }
}

}  // namespace store_test
