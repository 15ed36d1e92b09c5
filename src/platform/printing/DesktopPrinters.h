// The printers that CUPS knows, and the PDF printers, which write each job into a folder.
//
// A server that takes the connection and never answers would hold Qt's questions for ever, so it is asked first over a
// connection of our own, which gives up in time; while it is silent, only the PDF printers are listed.
//
// There is always the PDF printer named below. The [devices] section of win.ini adds others, as "Name=pdf,PORT", or
// takes one away, as "Name="; [ports] gives each port its folder, which is otherwise the user's documents folder.
#pragma once

#include "platform/printing/Printers.h"

#include <QDeadlineTimer>

#include <chrono>
#include <map>

class DesktopPrinters final : public PrinterBackend
{
public:
    static constexpr QStringView kPdfPrinter = u"PDF Printer";
    /// How long the printing system is waited for to answer a question.
    static constexpr std::chrono::milliseconds kAnswerTime = std::chrono::seconds(5);
    /// How long it is waited for to take a job, whose pages may have a long way to go to a distant server.
    static constexpr std::chrono::milliseconds kHandOverTime = std::chrono::seconds(30);

    explicit DesktopPrinters(std::chrono::milliseconds answerTime = kAnswerTime,
                             std::chrono::milliseconds handOverTime = kHandOverTime)
        : mAnswerTime(answerTime), mHandOverTime(handOverTime)
    {
    }

    /// The queue's PPD as the printing system's server gives it; nothing when it has none or does not answer in time.
    static QString PpdOf(const QString& queue, std::chrono::milliseconds answerTime);

    std::vector<PrinterBlock> Printers() override;
    std::optional<PrinterCapabilities> Capabilities(const PrinterBlock& printer) override;
    DeviceMode DefaultMode(const PrinterBlock& printer) override;
    PrintReceipt Submit(const PrintRequest& request) override;

private:
    // What a queue offers changes seldom. Kept a while, it is asked once for a dialog and the print that follows.
    struct QueueFacts
    {
        std::optional<PrinterCapabilities> capabilities;
        std::optional<PaperId> defaultPaper;
        std::map<PaperBin, QString> feeders;
        QDeadlineTimer expiry;
    };

    // Whether the server answers, asked as seldom as the queue facts.
    struct ServerFacts
    {
        bool silent = false;
        bool toldOfSilence = false; // the user has heard of this silence
        QDeadlineTimer expiry;
    };

    bool IsServerSilent();
    const QueueFacts& FactsOf(const QString& queue);
    PrintReceipt SubmitToQueue(const PrintRequest& request);

    std::chrono::milliseconds mAnswerTime;
    std::chrono::milliseconds mHandOverTime;
    ServerFacts mServer;
    std::map<QString, QueueFacts> mFacts;
};
