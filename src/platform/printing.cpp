/*
 * Keeps a page setup as one line of text, applies it to a printer, and prints a picture shrunk to
 * fit a single page. pageSetupText writes "key=value;" pairs, and pageSetupFromText reads them
 * back, replacing each missing or unusable value by a default. applyPageSetup takes those defaults
 * from the printer itself, so a partial text changes just what it names. printPictureOnOnePage
 * ties the parts together: setup first, then the print dialog, then the drawing.
 */
#include "platform/printing.h"

#include <QHash>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>
#include <cmath>
#include <optional>

#include "platform/interaction.h"

namespace platform {
namespace {

// Larger than any paper a printer takes (about 35 m), so a damaged number
// cannot make a page layout of absurd size.
constexpr double kLargestPoints = 100000;

// Percent-encoding keeps a ';' or '=' inside a printer name from being read as a separator: "a;b"
// is stored as "a%3Bb". The result is pure ASCII, so Latin-1 loses nothing.
QString encoded(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }
QString decoded(QStringView value) { return QUrl::fromPercentEncoding(value.toLatin1()); }
// QString::number ignores the locale and writes a point for decimals, which leaves the comma free
// to separate the margins.
QString number(double value) { return QString::number(value, 'g', 10); }

std::optional<double> pointsValue(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value) || value < 0 || value > kLargestPoints) return std::nullopt;
  return value;
}

std::optional<QPageSize> namedPageSize(const QString& key) {
  for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
    const auto sizeId = QPageSize::PageSizeId(id);
    if (sizeId == QPageSize::Custom) continue;
    if (QPageSize::key(sizeId).compare(key, Qt::CaseInsensitive) == 0) return QPageSize(sizeId);
  }
  return std::nullopt;
}

std::optional<QPageSize> pageSizeOf(const QHash<QString, QString>& values) {
  const auto page = values.find(QStringLiteral("page"));
  if (page == values.end()) return std::nullopt;
  if (page->compare(QStringLiteral("Custom"), Qt::CaseInsensitive) != 0) return namedPageSize(*page);
  const auto width = pointsValue(values.value(QStringLiteral("width")));
  const auto height = pointsValue(values.value(QStringLiteral("height")));
  if (!width || !height || *width < 1 || *height < 1) return std::nullopt;
  // ExactMatch keeps a size that is a point or so off a standard one from being snapped to it.
  QPageSize size(QSizeF(*width, *height), QPageSize::Point, QString(), QPageSize::ExactMatch);
  return size.isValid() ? std::optional(size) : std::nullopt;
}

std::optional<QPageLayout::Orientation> orientationOf(const QString& text) {
  if (text.compare(QStringLiteral("portrait"), Qt::CaseInsensitive) == 0) return QPageLayout::Portrait;
  if (text.compare(QStringLiteral("landscape"), Qt::CaseInsensitive) == 0) return QPageLayout::Landscape;
  return std::nullopt;
}

std::optional<QMarginsF> marginsOf(const QString& text) {
  const QStringList parts = text.split(u',');
  if (parts.size() != 4) return std::nullopt;
  double m[4];
  for (int i = 0; i < 4; ++i) {
    const auto value = pointsValue(parts[i]);
    if (!value) return std::nullopt;
    m[i] = *value;
  }
  return QMarginsF(m[0], m[1], m[2], m[3]);
}

// Margins that leave some of the page to print on.
bool marginsFit(const QMarginsF& margins, const QPageSize& size, QPageLayout::Orientation orientation) {
  // The page size is held upright, so landscape swaps its sides before comparing. On A4, 595 by
  // 842 points, left and right margins of 300 each fit in landscape (600 < 842) but not in
  // portrait.
  QSizeF page = size.size(QPageSize::Point);
  if (orientation == QPageLayout::Landscape) page.transpose();
  return margins.left() + margins.right() < page.width() && margins.top() + margins.bottom() < page.height();
}

QHash<QString, QString> keyValues(const QString& text) {
  QHash<QString, QString> values;
  for (QStringView part : QStringView(text).split(u';', Qt::SkipEmptyParts)) {
    const qsizetype equals = part.indexOf(u'=');
    if (equals <= 0) continue;
    // Decoding comes after the splitting, so an encoded ';' stays part of its value. Keys are
    // trimmed and lowercased, and a repeated key keeps its last value.
    values.insert(part.left(equals).trimmed().toString().toLower(), decoded(part.mid(equals + 1)));
  }
  return values;
}

}  // namespace

PageSetup defaultPageSetup() {
  const bool inches = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
  return {QString(), QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                                 QMarginsF(), QPageLayout::Point)};
}

// A4 upright without margins on a printer "Office" becomes
// "printer=Office;page=A4;orientation=portrait;margins=0,0,0,0;".
QString pageSetupText(const QPageLayout& layout, const QString& printerName) {
  const QPageSize size = layout.pageSize();
  const bool named = size.isValid() && size.id() != QPageSize::Custom;
  QString text = QStringLiteral("printer=") + encoded(printerName) + u';';
  text += QStringLiteral("page=") + (named ? encoded(size.key()) : QStringLiteral("Custom")) + u';';
  // An invalid size is written as "Custom" without measures; the reader then finds no width and
  // falls back to its default size.
  if (!named && size.isValid()) {
    const QSizeF points = size.size(QPageSize::Point);
    text +=
        QStringLiteral("width=") + number(points.width()) + QStringLiteral(";height=") + number(points.height()) + u';';
  }
  text += QStringLiteral("orientation=") +
          (layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait")) +
          u';';
  const QMarginsF m = layout.margins(QPageLayout::Point);
  text += QStringLiteral("margins=") + number(m.left()) + u',' + number(m.top()) + u',' + number(m.right()) + u',' +
          number(m.bottom()) + u';';
  return text;
}

QString pageSetupText(const PageSetup& setup) { return pageSetupText(setup.layout, setup.printerName); }

PageSetup pageSetupFromText(const QString& text, const PageSetup& defaults) {
  const QHash<QString, QString> values = keyValues(text);
  PageSetup setup = defaults;
  const auto printer = values.find(QStringLiteral("printer"));
  if (printer != values.end()) setup.printerName = *printer;

  const QPageSize fallbackSize =
      defaults.layout.pageSize().isValid() ? defaults.layout.pageSize() : defaultPageSetup().layout.pageSize();
  const QPageSize size = pageSizeOf(values).value_or(fallbackSize);
  const QPageLayout::Orientation orientation =
      orientationOf(values.value(QStringLiteral("orientation"))).value_or(defaults.layout.orientation());
  QMarginsF margins =
      marginsOf(values.value(QStringLiteral("margins"))).value_or(defaults.layout.margins(QPageLayout::Point));
  // Size and margins may come from different sources, such as a small page from the text and wide
  // margins from the defaults. Margins that would leave nothing to print on are dropped
  // altogether.
  if (!marginsFit(margins, size, orientation)) margins = QMarginsF();
  setup.layout = QPageLayout(size, orientation, margins, QPageLayout::Point);
  return setup;
}

void applyPageSetup(QPrinter& printer, const QString& text) {
  if (text.isEmpty()) return;
  const PageSetup wanted = pageSetupFromText(text, {printer.printerName(), printer.pageLayout()});
  // Setting a valid printer name switches a QPrinter to native output, so a printer set to write
  // PDF keeps its name and format. A name no longer known to the system is passed over, and the
  // rest of the setup still applies.
  if (printer.outputFormat() == QPrinter::NativeFormat && !wanted.printerName.isEmpty() &&
      wanted.printerName != printer.printerName() && !QPrinterInfo::printerInfo(wanted.printerName).isNull())
    printer.setPrinterName(wanted.printerName);
  // If the layout is refused as a whole, its parts are set one by one so that those the printer
  // accepts still take effect. The margins come last because they are judged against the page size
  // and orientation in force.
  if (printer.setPageLayout(wanted.layout)) return;
  printer.setPageSize(wanted.layout.pageSize());
  printer.setPageOrientation(wanted.layout.orientation());
  printer.setPageMargins(wanted.layout.margins(QPageLayout::Point), QPageLayout::Point);
}

QString pageSetupTextOf(const QPrinter& printer) { return pageSetupText(printer.pageLayout(), printer.printerName()); }

QImage printoutPicture(QSize size, qreal pixelRatio) {
  if (size.isEmpty()) return QImage();
  // Written as a negation so that NaN, too, becomes 1.
  if (!(pixelRatio > 0)) pixelRatio = 1;
  // Rounding up leaves room for a partial last pixel: 100 by 50 at a ratio of 1.25 gives 125 by
  // 63.
  QImage picture(QSize(int(std::ceil(size.width() * pixelRatio)), int(std::ceil(size.height() * pixelRatio))),
                 QImage::Format_RGB32);
  if (picture.isNull()) return picture;
  picture.setDevicePixelRatio(pixelRatio);
  // A new QImage holds undefined pixels until it is filled.
  picture.fill(Qt::white);
  return picture;
}

// Shrinks in proportion and never enlarges. For 1000 by 500 in 500 by 200, the width limit gives
// 500 by 250; that is still too high, so the height limit gives 400 by 200. The second step works
// from the original W and H, so the rounding of the first does not carry over.
QSize fittedPictureSize(QSize picture, QSize printable) {
  const int W = picture.width();
  const int H = picture.height();
  if (W <= 0 || H <= 0) return QSize(0, 0);
  const int PW = std::max(printable.width(), 0);
  const int PH = std::max(printable.height(), 0);
  int w = W;
  int h = H;
  if (PW < W) {
    h = int(double(PW) / W * H);
    w = PW;
  }
  if (PH < h) {
    w = int(double(PH) / H * W);
    h = PH;
  }
  return QSize(w, h);
}

bool drawPictureOnPage(QPrinter& printer, const QPicture& picture) {
  const QRect page = picture.boundingRect();
  if (picture.isNull() || page.isEmpty()) return false;
  const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
  const QSize fitted = fittedPictureSize(page.size(), QSize(int(printable.width()), int(printable.height())));
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The painter's origin is the printable area's top-left, in printer dots.
  // Playing a picture scales it by the device's resolution over the
  // picture's own; what is left makes one picture pixel one point.
  painter.scale(picture.logicalDpiX() / 72.0, picture.logicalDpiY() / 72.0);
  // With the scale above, a 96 dpi picture on a 600 dpi printer comes to 600 / 96 * 96 / 72 = 8.33
  // dots a pixel, which is one point. This second scale then shrinks it to the fitted size.
  painter.scale(double(fitted.width()) / page.width(), double(fitted.height()) / page.height());
  // The bounding rectangle need not start at 0,0; the offset brings its corner to the origin of
  // the printable area.
  painter.drawPicture(-page.topLeft(), picture);
  return painter.end();
}

bool printPictureOnOnePage(const QString& pageSetupText, QWidget* parent,
                           const std::function<QPicture()>& drawPrintout) {
  QPrinter printer(QPrinter::HighResolution);
  applyPageSetup(printer, pageSetupText);
  // The stored setup is applied before the dialog, which therefore receives a printer already set
  // up. drawPrintout runs after the dialog returns true, so a cancelled print draws nothing.
  if (!interaction().print(printer, parent)) return false;
  return drawPictureOnPage(printer, drawPrintout());
}

}  // namespace platform
