/*
 * Drives the ASCII export and import dialogs with typed names and clicks, then checks the file or
 * the entries that result. The fixture keeps its files in the installation's folder, stores a
 * field order for the current user and reduces an exported file to a line of names that is easy to
 * compare. Dialogs and messages are scripted before the command runs, since Run returns only after
 * they have been dealt with. File name rules are checked apart from this, without an application.
 */
#include "AppTest.h"
#include "admin/ascii/AsciiFiles.h"
#include "res/ids/Ascii.h"
#include "res/ids/Progress.h"
#include "rvdb/system/InitFile.h"
#include "rvos/File.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

using namespace ascii_file;

class AsciiCommandsTest : public AppTest
{
protected:
    QString Path(const QString& name = "out.asc") const { return installation.FilesPath() + name; }

    QByteArray Written() const
    {
        QByteArray bytes;
        EXPECT_OK(RvosReadFile(Path(), bytes));
        return bytes;
    }

    // Needs a running application, because the order is stored in the settings of the open
    // database's user.
    void StoreOrder(const QString& key, const QStringList& names) const
    {
        MNUserInitFile settings(Database().User());
        settings.CreateSection("Export");
        settings.WriteList(key, names);
    }

    /// Exports the last names of addresses to a new file, which it answers. `choose` ends the dialog.
    QByteArray ExportNames(const std::function<void(QDialog&)>& choose)
    {
        // The unknown field name comes first on purpose: the tests expect last names alone, so it
        // must add nothing to the output.
        StoreOrder("XAddress", {"No Such Field", "Last Name"});
        // A file left by an earlier call would bring up the question about overwriting, which is
        // not scripted here.
        QFile::remove(Path());
        script
            .ExpectDialog(Dlg::AsciiExport,
                          [&](QDialog& dialog) {
                              TypeInto(dialog, FileName, Path());
                              choose(dialog);
                          })
            .ExpectDialog(Dlg::Progress);
        Run(Cmd::Export);
        // Quoted names on lines of their own become one line: "Old" and "Early" on two lines give
        // Old Early.
        return Written().replace('"', "").replace("\r\n", " ").trimmed();
    }

    static QString IncludedRow(QDialog& dialog, int row)
    {
        return ControlOf<QListWidget>(dialog, Included).item(row)->text();
    }

    static void OmitRow(QDialog& dialog, int row)
    {
        ControlOf<QListWidget>(dialog, Included).setCurrentRow(row);
        Click(dialog, Omit);
    }
};

TEST(AsciiFileNameTest, AnyNameThatTheFileSystemTakesIsTaken)
{
    // The limit is 255 bytes for the last part of the path, not 255 characters. An é takes two
    // bytes in UTF-8, so 127 of them make 254 and pass, while 128 make 256 and fail.
    const QString longest(255, u'x');
    for (const QString& path :
         {QString("/home/alexandra/.local/Documents/spreadsheet.csv"), QString("out"), QString("a b.c"),
          QString("a*?[].text"), QString(".asc"), QString("c:out"), longest, QString(127, u'é')})
        EXPECT_TRUE(IsValidFileName(path)) << path.toStdString();
    // Besides the names that are too long, those refused have nothing after the last slash, name a
    // folder by dots or contain a null character.
    for (const QString& path : {QString(""), QString("/tmp/"), QString("."), QString("/tmp/.."), longest + 'x',
                                QString(128, u'é'), QString("a") + QChar::Null})
        EXPECT_FALSE(IsValidFileName(path)) << path.toStdString();
}

TEST_F(AsciiCommandsTest, AnExportIsImportedWithTheNameAndOrdersOffered)
{
    Start();
    AddAddress("Quill");
    Add(EntryType::PhoneCall, [](EntryRecord& record) { record.call.party = "Ada"; });
    script
        .ExpectDialog(Dlg::AsciiExport,
                      [&](QDialog& dialog) {
                          EXPECT_FALSE(ControlOf(dialog, ascii_export::Selected).isEnabled());
                          EXPECT_EQ(ControlOf<QLineEdit>(dialog, FileName).text(), Path("BOOK.ASC"));
                          // The line break confirms the dialog, so no click on OK is needed.
                          TypeInto(dialog, FileName, Path("spreadsheet.asc") + '\n');
                      })
        .ExpectDialog(Dlg::Progress);
    Run(Cmd::Export);

    script
        .ExpectDialog(Dlg::AsciiImport,
                      [&](QDialog& dialog) {
                          // Import offers the name last exported to, but with its extension in
                          // capitals. The file was written as spreadsheet.asc, so the import has
                          // to find it whatever the case.
                          EXPECT_EQ(ControlOf<QLineEdit>(dialog, FileName).text(), Path("spreadsheet.ASC"));
                          Click(dialog, Ctl::Ok);
                      })
        .ExpectDialog(Dlg::Progress);
    Run(Cmd::Import);
    // The two entries added above have the ids 1 and 2, so their imported copies follow as 3 and
    // 4, in the same order.
    EXPECT_EQ(Read(3).address.last, "Quill");
    EXPECT_EQ(Read(4).call.party, "Ada");
}

TEST_F(AsciiCommandsTest, ExportAsksBeforeItOverwritesAndNeverTouchesADatabase)
{
    Start();
    AddAddress("Quill");
    EXPECT_OK(RvosReplaceFile(Path(), "precious"));
    script
        .ExpectDialog(Dlg::AsciiExport,
                      [&](QDialog& dialog) {
                          // Each refusal leaves the dialog open for the next name. The existing
                          // file is kept by the answer No, the database file and the
                          // installation's own path cannot be opened, and the empty name is
                          // invalid.
                          for (const QString& path : {Path(), Path("book.gvl"), installation.Path(), Path("")})
                              TypeInto(dialog, FileName, path + '\n');
                          dialog.reject();
                      })
        .ExpectMessage("File out.asc already exists.", Answer::No)
        .ExpectMessage(Str::CannotOpenAsciiFile)
        .ExpectMessage(Str::CannotOpenAsciiFile)
        .ExpectMessage(Str::InvalidAsciiFileName);
    Run(Cmd::Export);
    EXPECT_EQ(Written(), "precious");
}

TEST_F(AsciiCommandsTest, ExportsTheEntriesChosen)
{
    using namespace ascii_export;
    Start();
    const auto add = [&](const char* name, un_date_time date, un_date_time modified) {
        return AddAddress(name, [&](EntryRecord& record) {
            record.date = date;
            record.modified = modified;
        });
    };
    // Old and Early lie on either side of the limit 5/5/2010: Old was changed the day before,
    // Early on that day at time 0. Undated has no date, and Late is dated on the very day later
    // used as the other limit.
    add("Old", {2001, 1, 1}, {2010, 5, 4, 1439});
    const EntryId early = add("Early", {2001, 1, 2}, {2010, 5, 5, 0});
    add("Undated", {}, {2011, 1, 1, 0});
    add("Late", {2001, 1, 3}, {2011, 1, 1, 0});

    EXPECT_EQ(ExportNames([](QDialog& dialog) { TypeInto(dialog, ModifiedSince, "5/5/2010\n"); }),
              "Early Undated Late");
    // ModifiedSince includes its day and drops Old. DatedBefore excludes its day, which drops
    // Late, and also drops Undated, leaving Early.
    EXPECT_EQ(ExportNames([](QDialog& dialog) {
                  TypeInto(dialog, ModifiedSince, "5/5/2010");
                  TypeInto(dialog, DatedBefore, "1/3/2001\n");
              }),
              "Early");
    // All overrides a limit that has already been typed, so the undated and the late entry come
    // back.
    EXPECT_EQ(ExportNames([](QDialog& dialog) {
                  TypeInto(dialog, DatedBefore, "1/3/2001");
                  Click(dialog, All);
                  Click(dialog, Ctl::Ok);
              }),
              "Old Early Undated Late");
    // With a selection present, confirming the dialog unchanged exports just the selected entry.
    Select({early});
    EXPECT_EQ(ExportNames([](QDialog& dialog) { Click(dialog, Ctl::Ok); }), "Early");
}

TEST_F(AsciiCommandsTest, TheImportOrderKeepsItsEditsAndItsRequiredFields)
{
    using namespace ascii_import;
    Start();
    EXPECT_OK(RvosReplaceFile(Path(), "Quill,Ada\n"));
    script
        .ExpectDialog(Dlg::AsciiImport,
                      [&](QDialog& dialog) {
                          // The dialog shows one field order per kind of entry. Fields are omitted
                          // under one kind, another is visited, and the address order is used last
                          // for the import.
                          Click(dialog, PhoneCalls);
                          OmitRow(dialog, 0);
                          EXPECT_EQ(IncludedRow(dialog, 0), "Date");

                          Click(dialog, Addresses);
                          OmitRow(dialog, 0);
                          OmitRow(dialog, 0);
                          Click(dialog, Mixed);
                          OmitRow(dialog, 0);
                          EXPECT_EQ(IncludedRow(dialog, 0) + IncludedRow(dialog, 1), "TypeLast Name");

                          Click(dialog, Addresses);
                          // A missing file brings a message and leaves the dialog open, so the
                          // second name can be typed into the same one.
                          TypeInto(dialog, FileName, Path("missing.asc") + '\n');
                          TypeInto(dialog, FileName, Path() + '\n');
                      })
        .ExpectMessage(Str::CannotOpenAsciiFile)
        .ExpectDialog(Dlg::Progress);
    Run(Cmd::Import);
    // Ada stands in the second column, so this holds only if the address order still has first
    // name second after the visit to Mixed.
    EXPECT_EQ(Read(1).address.first, "Ada");
}

} // namespace
