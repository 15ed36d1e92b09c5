/*
 * Confines a random walk to the folder around XDG_DATA_HOME and furnishes it with files to import,
 * translate and attach. The constructor redirects the environment, the working folder and the
 * ports, and the destructor puts the variables and the working folder back. In between, Guard and
 * Answer steer the file dialogs with paths drawn from the dice, while the printer backend offers
 * three invented printers and takes jobs without printing them.
 */
#include "walk/Fence.h"

#include "../../admin/translate/OlderFiles.h"
#include "platform/WinIni.h"
#include "platform/templates/TemplateBuilder.h"
#include "res/ids/Ascii.h"
#include "res/ids/Databases.h"
#include "support/Input.h"
#include "support/Printers.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

#include <climits>

namespace {

/// What there is to import, translate and attach.
const std::map<QString, QByteArray> kFiles{
    {"EXPORT.TXT", {}},
    {"PEOPLE.TXT", "\"Doe\",\"Jane\",\"Acme\",\"212 555 1234\"\r\nQuill,Ada,,1/2/31\r\n\"open,\xff\r\n"},
    {"OLD.PHO", Bytes(2048)},
    {"OLD.ADR", WindowsHeader(1) + WindowsRecord({"Doe", "Jane"})},
    {"OLD.DAT", Dos31Record("") + Dos31Record("Doe")},
};

bool IsAnyOf(const QWidget& window, std::initializer_list<DlgId> ids)
{
    // A dialog carries its id in its object name, so id 12 is looked for as "dialog 12".
    return std::ranges::any_of(ids,
                               [&](DlgId id) { return window.objectName() == QString("dialog %1").arg(ToInt(id)); });
}

} // namespace

Fence::Fence(Dice& dice)
    : mDice(dice), mFolder(QFileInfo(qEnvironmentVariable("XDG_DATA_HOME")).path()), mFormerFolder(QDir::currentPath())
{
    SetVariable("HOME", mFolder);
    SetVariable("PATH", mFolder);
    QDir::setCurrent(mFolder);
    // No device has so long a name, and no lock file can be made for it among the system's.
    const QString nowhere = mFolder + u'/' + QString(NAME_MAX, u'x');
    for (const QStringView port : {u"COM1", u"COM2", u"COM3", u"COM4"})
        EXPECT_OK(WinIni::WriteString(u"ports", port, nowhere));
    // The names are relative, so the files land in the fence only because the working folder was
    // changed before.
    for (const auto& [name, content] : kFiles) {
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
}

Fence::~Fence()
{
    QDir::setCurrent(mFormerFolder);
    for (const auto& [name, value] : mFormerVariables)
        qputenv(name, value);
}

void Fence::Guard(QWidget& window)
{
    if (IsAnyOf(window, {Dlg::OpenDatabase, Dlg::NewDatabase, Dlg::RenameDatabase})) {
        // The slash at the end keeps a neighbour from passing: /tmp/ab starts with /tmp/a but not
        // with /tmp/a/.
        if (!ControlOf(window, open_database::CurrentFolder).toolTip().startsWith(mFolder + u'/'))
            window.close();
    } else if (IsAnyOf(window, {Dlg::AsciiExport, Dlg::AsciiImport})) {
        // Being read-only marks a field as already filled. Guard runs before each event, yet the
        // path is drawn once per dialog and the walker cannot type over it.
        if (auto& path = ControlOf<QLineEdit>(window, ascii_file::FileName); !path.isReadOnly()) {
            path.setReadOnly(true);
            path.setText(mDice.Percent(60) ? mFolder + "/EXPORT.TXT" : AnyFile());
        }
    }
}

void Fence::Answer(QFileDialog& dialog)
{
    if (mDice.Percent(15))
        return dialog.reject();
    // Without filters Below(0) gives 0, and value() then returns an empty string where an index
    // would be out of range.
    dialog.selectNameFilter(dialog.nameFilters().value(mDice.Below(dialog.nameFilters().size())));
    dialog.setDirectory(mFolder);
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(AnyFile());
    // QFileDialog makes accept() protected, so the call goes through QDialog and still reaches the
    // override.
    static_cast<QDialog&>(dialog).accept();
}

void Fence::SetVariable(const char* name, const QString& value)
{
    mFormerVariables[name] = qgetenv(name);
    qputenv(name, QFile::encodeName(value));
}

QString Fence::AnyFile()
{
    const QString odd = mDice.AnyOf({"NEW.TXT", "missing/FILE.TXT", "XDG_DATA_HOME", "a long name?.text"});
    // One time in five the path is none of the files made by the constructor, so that new names
    // and a missing folder are met too.
    return mFolder + u'/' + (mDice.Percent(80) ? mDice.AnyOf(kFiles).first : odd);
}

std::vector<PrinterBlock> Fence::Printers()
{
    return {{"Duplex", "test", "LPT1:"}, {"Simplex", "test", "LPT2:"}, {"Silent", "test", "LPT3:"}};
}

std::optional<PrinterCapabilities> Fence::Capabilities(const PrinterBlock& printer)
{
    // A printer that does not tell what it can do, which callers have to expect.
    if (printer.device == "Silent")
        return std::nullopt;
    return PrinterCapabilities{
        .papers = {{PaperId::Letter, "Letter"}, {PaperId::A4, "A4"}, {PaperId::Envelope10, "Envelope #10"}},
        .bins = {PaperBin::ManualFeed, PaperBin::EnvelopeFeeder},
        .duplex = printer.device == "Duplex"};
}

PrintReceipt Fence::Submit(const PrintRequest& /*request*/)
{
    return {mDice.Percent(5) ? "Out of paper" : "", {}};
}
