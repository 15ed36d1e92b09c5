// Keeps a walk inside its temporary folder. While a fence exists, that folder is the home and the working folder, no
// program can be found, and the printers and ports lead nowhere.
#pragma once

#include "platform/printing/Printers.h"
#include "walk/Dice.h"

#include <QByteArray>
#include <QString>

#include <map>

class QFileDialog;
class QWidget;

class Fence final : private PrinterBackend
{
public:
    explicit Fence(Dice& dice);
    ~Fence() override;
    Q_DISABLE_COPY_MOVE(Fence)

    /// The folder that holds the installation and everything else.
    const QString& Folder() const { return mFolder; }

    /// To be called before each event: cancels a dialog that has browsed its way out, and chooses export and import
    /// paths in the walker's place.
    void Guard(QWidget& window);
    void Answer(QFileDialog& dialog);

private:
    void SetVariable(const char* name, const QString& value);
    QString AnyFile();

    std::vector<PrinterBlock> Printers() override;
    std::optional<PrinterCapabilities> Capabilities(const PrinterBlock& printer) override;
    DeviceMode DefaultMode(const PrinterBlock& /*printer*/) override { return {}; }
    PrintReceipt Submit(const PrintRequest& request) override;

    Dice& mDice;
    QString mFolder;
    QString mFormerFolder;
    std::map<const char*, QByteArray> mFormerVariables;
};
