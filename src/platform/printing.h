#pragma once
// Page setup kept as text, and the one-page picture print every printout
// goes through.
#include <QImage>
#include <QPageLayout>
#include <QPicture>
#include <QSize>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace platform {

// The page setup a user chose: printer, paper, orientation and margins.
struct PageSetup {
  QString printerName;
  QPageLayout layout;
};

// The paper and orientation a printer starts with when nothing was chosen:
// Letter where the locale measures in inches, else A4; portrait; no margins.
PageSetup defaultPageSetup();

// The page setup as a short "key=value;" text, margins and sizes in points:
// printer=...;page=A4;orientation=portrait;margins=l,t,r,b;
// (a custom paper adds width=...;height=...). Values are percent-encoded.
QString pageSetupText(const QPageLayout& layout, const QString& printerName);
QString pageSetupText(const PageSetup& setup);

// Reads such a text. Every key that is missing or unreadable keeps its value
// from `defaults`; a damaged text as a whole gives `defaults`.
PageSetup pageSetupFromText(const QString& text, const PageSetup& defaults = defaultPageSetup());

// Gives the printer the page setup of the text: the printer first, when it is
// one the system knows, then paper, orientation and margins. What the printer
// cannot take keeps the printer's own value. An empty text changes nothing.
void applyPageSetup(QPrinter& printer, const QString& pageSetupText);
// The text of the printer's current page setup.
QString pageSetupTextOf(const QPrinter& printer);

// A blank white picture of `size` logical pixels, `pixelRatio` device pixels
// per logical one, so text drawn into it stays sharp on a printer.
QImage printoutPicture(QSize size, qreal pixelRatio = 3);

// The size a picture is drawn at in a printable area (both in points): its
// own size when it fits, else scaled down in proportion, first to the
// printable width, then, when still taller, to the printable height.
QSize fittedPictureSize(QSize picture, QSize printable);

// Draws the picture (its bounding rectangle being its page) at the top-left
// of the printer's printable area at fittedPictureSize, one picture pixel
// being one point, and ends the page. False when there is nothing to draw or
// the printer could not be drawn on.
bool drawPictureOnPage(QPrinter& printer, const QPicture& picture);

// The one-page picture print: a printer set up from the page setup text (when
// not empty), the print dialog over `parent`, and, unless it was cancelled,
// the printout recorded by `drawPrintout` on a single page. True when a page
// was printed.
bool printPictureOnOnePage(const QString& pageSetupText, QWidget* parent,
                           const std::function<QPicture()>& drawPrintout);

}  // namespace platform
