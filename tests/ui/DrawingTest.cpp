/*
 * Compares drawn pixels and computed layouts with exact expectations, for bitmaps, the splash
 * window, brushes and entry texts. Strip and DrawnOn make small images that can be compared as a
 * whole, and BmpFile and ReadFrom take a picture through a real file. Splash tests read from the
 * screen or the current folder, so they derive their numbers from the one or restore the other.
 */
#include "platform/Colors.h"
#include "res/ids/Pictures.h"
#include "rvdb/EntryRecord.h"
#include "support/Printers.h"
#include "ui/drawing/Bitmap.h"
#include "ui/drawing/EntryText.h"
#include "ui/drawing/Gdi.h"
#include "ui/splash/Splash.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage Strip(const QList<QColor>& pixels)
{
    QImage image(static_cast<int>(pixels.size()), 1, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x)
        image.setPixelColor(x, 0, pixels[x]);
    return image;
}

// The canvas is taken by value, so the caller's image stays as it was and can be used again. The
// painter has to end before the image is returned, as it must not outlive its device.
template <typename Draw>
QImage DrawnOn(QImage canvas, Draw draw)
{
    QPainter painter(&canvas);
    draw(painter);
    painter.end();
    return canvas;
}

QByteArray BmpFile(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "bmp");
    return buffer.data();
}

// Closing the file writes out what is buffered before it is read. The file is then made read-only,
// so the reader must not ask for write access. The folder goes when the function returns, so the
// bitmap has to hold the contents itself.
Status ReadFrom(MNBitmap& bitmap, const QByteArray& contents)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("PICTURE.BMP"));
    file.open(QIODevice::WriteOnly);
    file.write(contents);
    file.close();
    file.setPermissions(QFile::ReadOwner);
    return bitmap.ReadFromDisk(file.fileName());
}

TEST(Bitmap, DrawsGreyedAndSeeThrough)
{
    using namespace Color;
    const MNBitmap bitmap(QPixmap::fromImage(Strip({Black, LightGray, White, Yellow, Blue})));
    const QImage canvas = Strip({Green, Green, Green, Green, Green});

    // Greying turns black and blue into dark grey and leaves out light grey, white and yellow,
    // where the green canvas shows through.
    EXPECT_EQ(DrawnOn(canvas, [&](QPainter& painter) { bitmap.DrawDisabledBitmap(painter, {}); }),
              Strip({DarkGray, Green, Green, Green, DarkGray}));
    // Only the colour that is passed, light grey, is left out here, and white is drawn.
    EXPECT_EQ(DrawnOn(canvas, [&](QPainter& painter) { bitmap.DrawTransparentBitmap(painter, {}, LightGray); }),
              Strip({Black, Green, White, Yellow, Blue}));
    EXPECT_EQ(DrawnOn(canvas, [&](QPainter& painter) { bitmap.DrawBitmap(painter, {}); }),
              Strip({Black, LightGray, White, Yellow, Blue}));
}

TEST(Bitmap, CentringNeverStartsBeforeTheRectangle)
{
    using namespace Color;
    const MNBitmap bitmap(QPixmap::fromImage(Strip({Black, White, Blue})));
    const QImage canvas = Strip({Green, Green, Green, Green, Green});
    const auto centred = [&](const QRect& rect) {
        return DrawnOn(canvas, [&](QPainter& painter) { bitmap.DrawBitmapCentered(painter, rect); });
    };
    EXPECT_EQ(centred({0, 0, 5, 1}), Strip({Green, Black, White, Blue, Green}));
    // Three pixels centred on one would start at 2 + (1 - 3) / 2 = 1. The start is held at 2, and
    // the picture then runs past the rectangle without being clipped.
    EXPECT_EQ(centred({2, 0, 1, 1}), Strip({Green, Green, Black, White, Blue}));
}

TEST(Bitmap, ResourcesComeInCellsAndAMissingOneDrawsNothing)
{
    // One row of three cells: the third starts at 2 x 14 = 28.
    EXPECT_EQ(MNArrayBitmap(Bmp::WhoCatStrip, 1, 3).Cell(0, 2), QRect(28, 0, 14, 12));

    const MNBitmap missing(BmpId{7});
    const QImage canvas = Strip({Color::Green});
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_EQ(DrawnOn(canvas, [&](QPainter& painter) { missing.DrawDisabledBitmap(painter, {}); }), canvas);
}

TEST(Bitmap, ReadsAFileAndKeepsItWhenTheNextIsDamaged)
{
    QImage image(6, 4, QImage::Format_Indexed8);
    // A table of 20 colours, fewer than the 256 that 8 bits allow, shows that the palette is read
    // with its stored size.
    image.setColorTable(QList<QRgb>(20, Color::Blue.rgb()));
    image.fill(3);
    const QByteArray good = BmpFile(image);

    MNBitmap bitmap;
    ASSERT_EQ(ReadFrom(bitmap, good), Status::Ok);
    EXPECT_EQ(bitmap.Palette()->size(), 20);

    constexpr int kHeaderSizeAt = 14;
    constexpr int kBitCountAt = 28;
    // Each case spoils one thing in a good file: cut inside the header, short of its last byte, a
    // wrong signature, a header size of 13, a bit count of 7. A replacement keeps the length, so
    // the bytes behind it stay in place.
    const std::pair<QByteArray, Status> cases[] = {
        {good.left(10), Status::EndOfFile},
        {good.chopped(1), Status::EndOfFile},
        {"XX" + good.mid(2), Status::FileError},
        {QByteArray(good).replace(kHeaderSizeAt, 1, "\x0D"), Status::FileError},
        {QByteArray(good).replace(kBitCountAt, 1, "\x07"), Status::FileError},
    };
    for (const auto& [contents, status] : cases) {
        EXPECT_EQ(ReadFrom(bitmap, contents), status);
        // The bitmap is the same in all cases, so each failure must leave the first picture
        // untouched.
        EXPECT_EQ(bitmap.Size(), image.size());
    }
    EXPECT_EQ(bitmap.ReadFromDisk("no such file"), Status::FileError);
}

TEST(Splash, TakesTheLogoFileOfTheCurrentFolderInAnyCase)
{
    const QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    QWidget owner;
    // Writes the file into the current folder and then makes a new splash. The name is in lower
    // case on purpose, as the test is about finding it in any case.
    const auto animatesWith = [&](const QByteArray& contents) {
        QFile file("rvologo.bmp");
        file.open(QIODevice::WriteOnly);
        file.write(contents);
        file.close();
        return MNSplash(&owner).Animates();
    };

    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Color::Blue);
    EXPECT_FALSE(animatesWith(BmpFile(logo)));
    // A logo that can be read replaces the animation. One that has the signature but no picture
    // behind it does not.
    EXPECT_TRUE(animatesWith("BM is all there is"));
    // The current folder belongs to the whole process, and this one is about to be deleted.
    QDir::setCurrent(previous);
}

TEST(Splash, PlacesItsDialogsFromTheMiddleOfTheScreen)
{
    QWidget owner;
    const MNSplash splash(&owner);
    ASSERT_EQ(splash.size(), QSize(630, 483)) << "a font no larger than 7 x 16 pixels";
    const QRect screen = splash.screen()->geometry();
    EXPECT_EQ(splash.pos(), screen.topLeft() + QPoint((screen.width() - 630) / 2, (screen.height() - 483) / 2));
    // The halves are taken apart, which on a screen 768 pixels high puts the top at 153.
    const QPoint origin(screen.width() / 2 + 400 - 630 / 2, screen.height() / 2 + 20 - 483 / 2 - 10);
    // On a screen of 1024 x 768 the splash is at (197, 142) and the area starts at (597, 153). The
    // far corner stays 10 pixels inside that of the splash.
    EXPECT_EQ(splash.DialogArea().topLeft(), screen.topLeft() + origin);
    EXPECT_EQ(splash.DialogArea().bottomRight(), splash.geometry().bottomRight() - QPoint(10, 10));
}

TEST(Splash, DrawsTheLogoAndItsAnimationInsideItsBorder)
{
    QWidget owner;
    MNSplash splash(&owner);
    ASSERT_EQ(splash.size(), QSize(630, 483));
    const QSize logo = MNBitmap(Bmp::Logo).Size();
    const QImage plain = splash.grab().toImage();

    // The inside is 481 pixels high, within a black line.
    const QPoint corner(1 + 5, 1 + std::max(5, (481 - 1) / 2 - logo.height() / 2));
    const int middleRow = corner.y() + logo.height() / 2;
    const int middleColumn = corner.x() + logo.width() / 2;
    // Each pair looks at the last pixel before the logo and the first one of it, which fixes the
    // left edge and then the top.
    EXPECT_EQ(plain.pixelColor(corner.x() - 1, middleRow), Color::LightGray);
    EXPECT_NE(plain.pixelColor(corner.x(), middleRow), Color::LightGray);
    EXPECT_EQ(plain.pixelColor(middleColumn, corner.y() - 1), Color::LightGray);
    EXPECT_NE(plain.pixelColor(middleColumn, corner.y()), Color::LightGray);

    splash.PaintAnimation(Bmp::FirstLogoFrame);
    // The frame lies 76 pixels to the right of the logo's corner and 23 below it. The expected
    // image is built from the earlier grab, so nothing else may have changed.
    const QPoint frame(1 + 81, 1 + 23 + std::max(5, 481 / 2 - logo.height() / 2));
    const QImage expected =
        DrawnOn(plain, [&](QPainter& painter) { MNBitmap(Bmp::FirstLogoFrame).DrawBitmap(painter, frame); });
    EXPECT_EQ(splash.grab().toImage(), expected);
}

TEST(Gdi, PastelsBecomePatternsOnlyWithFewColors)
{
    // With 4, the pastel becomes a texture that mixes white and green pixels. With 8 it stays a
    // plain brush, and so does a colour that is not a pastel.
    const QImage pattern = RVGdi::CreatePastelBrush(Color::PastelGreen, 4).textureImage();
    EXPECT_EQ(pattern.pixelColor(0, 7), Color::White);
    EXPECT_EQ(pattern.pixelColor(2, 6), Color::Green);
    EXPECT_EQ(RVGdi::CreatePastelBrush(Color::PastelGreen, 8), QBrush(Color::PastelGreen));
    EXPECT_EQ(RVGdi::CreatePastelBrush(Color::Blue, 4), QBrush(Color::Blue));
}

TEST(EntryText, TitleLeavesOutWhatIsMissing)
{
    AddressFields address;
    address.first = "Ada";
    address.last = "Quill";
    // Only the third phone has a number, so the title must look beyond the first. The missing
    // parts leave neither blanks nor dashes behind.
    address.phones[2].number = "2125551234";
    EXPECT_EQ(ComposeAddressTitle(address), "Ada Quill - (212) 555-1234");
}

TEST(EntryText, LinesBreakAfterBlanksAndAtLineEnds)
{
    QImage canvas(100, 100, QImage::Format_RGB32);
    QPainter painter(&canvas);
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = metrics.horizontalAdvance("00000");

    // The pair is the number of characters on the line and the index where the next one starts. In
    // "000  000" three are drawn and both blanks skipped, so the next starts at 5. A word that is
    // too long breaks at the width, "\r\n" counts as one line end, and "\n\n" gives up one line
    // end at a time.
    const std::pair<QString, LineBreak> cases[] = {
        {"", {0, 0}},        {"00 00", {5, 5}},  {"000  000", {3, 5}},
        {"0000000", {5, 5}}, {"0\r\n0", {1, 3}}, {"\n\n", {0, 1}},
    };
    for (const auto& [text, lineBreak] : cases)
        EXPECT_EQ(FindLineBreak(metrics, text, width), lineBreak) << qPrintable(text);

    // The text needs three lines, "000", "0000" and "00", but the rectangle has room for two and
    // one pixel more. The used width is that of the longest line drawn.
    const DrawnText drawn = DrawWrappedText(painter, {1, 2, width, 2 * metrics.height() + 1}, u"000 0000 00");
    EXPECT_EQ(drawn.lines, 2);
    EXPECT_EQ(drawn.used, QRect(1, 2, metrics.horizontalAdvance("0000"), 2 * metrics.height()));
}

} // namespace
