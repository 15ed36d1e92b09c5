#include "support/Printers.h"

#include "platform/WinIni.h"
#include "platform/printing/DesktopPrinters.h"
#include "rvos/File.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(Printers, PapersHaveTheirUprightSize)
{
    EXPECT_EQ(PaperSize(PaperId::Letter), QSize(8500, 11000));
    EXPECT_EQ(PaperSize(PaperId::A4), QSize(8268, 11693));
    EXPECT_NEAR(PaperSize(PaperId::Envelope10).width(), 4125, 5);
    EXPECT_FALSE(PaperSize(PaperId::Custom).isValid());
    EXPECT_FALSE(PaperSize(PaperId{9999}).isValid());
}

TEST(Printers, ThereIsAPdfPrinterUnlessItIsTakenAway)
{
    DesktopPrinters printers;
    EXPECT_TRUE(printers.FindPrinter("PDF Printer"));
    ASSERT_OK(WinIni::WriteString(u"devices", u"PDF Printer", ""));
    ASSERT_OK(WinIni::WriteString(u"devices", u"Archive", "pdf,ARCH"));
    EXPECT_FALSE(printers.FindPrinter("PDF Printer"));
    EXPECT_EQ(printers.FindPrinter("Archive"), (PrinterBlock{"Archive", "pdf", "ARCH"}));
}

TEST(Printers, ThePdfPrinterNeverReplacesAnEarlierJob)
{
    const QTemporaryDir folder;
    ASSERT_OK(RvosReplaceFile(folder.filePath("job"), "%PDF"));
    ASSERT_OK(WinIni::WriteString(u"ports", u"PDF", folder.filePath("out")));
    DesktopPrinters printers;
    const PrintRequest request{*printers.FindPrinter("PDF Printer"), "../Book", folder.filePath("job")};

    EXPECT_NE(printers.Submit(request).savedAs, printers.Submit(request).savedAs);
    EXPECT_EQ(QDir(folder.filePath("out")).entryList(QDir::Files | QDir::Hidden).size(), 2);

    ASSERT_OK(WinIni::WriteString(u"ports", u"PDF", folder.filePath("job/out")));
    EXPECT_FALSE(printers.Submit(request).error.isEmpty());
}

TEST(Printers, AQueueGetsTheJobsOptionsAndItsRefusalIsReported)
{
    const QTemporaryDir folder;
    ASSERT_OK(RvosReplaceFile(folder.filePath("lp"), "#!/bin/sh\necho \"$@\" >&2\nexit 1\n"));
    ASSERT_OK(
        RvosReplaceFile(folder.filePath("lpoptions"), "#!/bin/sh\necho 'InputSlot/Source: *Auto Manual EnvFeed'\n"));
    for (const char* program : {"lp", "lpoptions"})
        QFile::setPermissions(folder.filePath(program), QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(folder.path()));
    const PrintReceipt receipt = DesktopPrinters().Submit(
        {{"Laser", "cups", "CUPS"}, "Book", "/job.pdf", {9500, 4125}, PaperBin::EnvelopeFeeder, true});
    qputenv("PATH", path);

    EXPECT_EQ(receipt.error, "-d Laser -t Book -o media=Env10 -o print-scaling=none -o sides=two-sided-long-edge "
                             "-o InputSlot=EnvFeed -- /job.pdf");
}

} // namespace
