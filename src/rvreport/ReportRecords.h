// The records that the program and the report library exchange. Every measure is in thousandths of an inch.
#pragma once

#include "platform/printing/Printers.h"
#include "rvos/Units.h"

#include <QDate>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

class QWidget;

/// The library's own objects, which the program only passes back.
class ReportJob;
class ReportPage;
class ReportFormatter;
struct JobFont;

inline constexpr QSize kLetterSheet{8500, 11000};

enum class ReportType {
    None = -1,
    Daily,
    Weekly,
    Monthly,
    AddressBook,
    PhoneBook,
    Labels,
    Envelopes,
    RotaryCards,
    ScheduleList,
    TaskList,
    NotesList,
    AddressList,
    MessagesList,
    Timeline,
    PhoneLog,
    Expenses,
    GlobalList,
    MailMerge,
    WordProcessor,
};

/// The page of a book or list, and the kind of paper in the paper-handling test.
enum class PageFormat {
    Letter,   ///< 8.5 x 11 in
    Half,     ///< 5.5 x 8.5 in
    Personal, ///< 3.75 x 6.75 in
    Pocket,   ///< 2.75 x 5 in
    Slim,     ///< 3.5 x 6.5 in
    Card,     ///< 3 x 5 in
    HalfContinuous,
    A4,
    PlainPaper = 9,
};

enum class Justification { Left, Right, Centered };
enum class SortBy { Name, Organization, ZipCode, DateDue };

/// The phone book reads the three values as the name, the organization and both.
enum class WhichAddress { Home = 1, Work = 2, Both = 3 };

/// How much of a note the address book shows. A positive value is a number of lines.
namespace Degradation {
inline constexpr int All = -2;
inline constexpr int Critical = -1;
inline constexpr int None = 0;
} // namespace Degradation

struct ReportFont
{
    static constexpr int kNormalWeight = 400;
    static constexpr int kBoldWeight = 700;

    QString face = "Times New Roman";
    int points = 10;
    int weight = kNormalWeight;
    bool italic = false;

    bool operator==(const ReportFont&) const = default;
};

/// The part of a run's parameters that the library lays pages out by.
struct LayoutOptions
{
    ReportFont font;
    int pageSize = 0; ///< a PageFormat; for labels and cards the form's position, for envelopes a PaperId
    QMargins margins; ///< of the page, or inside each label or card
    QString header;
    QString footer;
    Justification headerJust = Justification::Left;
    Justification footerJust = Justification::Left;
    int degradation = Degradation::Critical;
    SortBy sortBy = SortBy::Name;
    WhichAddress whichAddress = WhichAddress::Work;
    bool pageBreak = false;
    bool lastNameFirst = false;
    bool drawBox = false;
    bool doubleSided = false;
    int printerCopies = 1;
};

/// What the paper-handling test found out about a printer. The flags are saved in this order.
struct PaperHandling
{
    bool firstSheetOnTop = true;   ///< seen from the printed side, the stack is in order
    bool reprintsSameSide = false; ///< a stack reloaded printed side up is printed on that side again
    bool secondSheetOnTop = false; ///< seen from the side of the second pass, the sheet printed last before is on top
    bool printsBothSides = false;
    bool secondPassUpsideDown = false;
    bool printsOnFront = false; ///< paper loaded front up is printed on its front
    bool printsUpright = false; ///< paper loaded top first is printed upright
    int count = 240;
    bool lowMemory = false;

    bool operator==(const PaperHandling&) const = default;
};

enum class PrintPass { SingleSided, First, Second };

/// A way to lay paper into the tray. Half-size pages lie sideways on their sheet and have pictures of their own.
enum class PaperPicture {
    FrontUpright,
    FrontUpsideDown,
    BackUpsideDown,
    BackUpright,
    HalfFrontUpright,
    HalfFrontUpsideDown,
    HalfBackUpsideDown,
    HalfBackUpright,
};

struct TitleBlock
{
    QString title;
    QString outputFile; ///< empty unless the job goes to a file
};

/// Where a job goes.
struct PrintJobBlock
{
    QWidget* mainWindow = nullptr;
    PrinterBackend* backend = nullptr;
    PrinterBlock printer;
    DeviceMode mode;
    QSize paperSize = kLetterSheet; ///< of the mode's paper
    bool printToFile = false;
    bool doubleSided = false;
    PaperHandling paperHandling;
    TitleBlock title;
};

/// What a job looks like. It must outlive the job.
struct ReportPageData
{
    ReportType type = ReportType::None;
    const LayoutOptions* options = nullptr;
    bool preview = false;
    bool landscape = false; ///< turns the pages of a list report
    QSize panelGap;         ///< between labels or cards
    /// Fills the date, the time and the page number into a header or footer.
    std::function<QString(const QString& text, int page)> expandKeywords;
};

enum class LayoutKind { Pages, PanelGrid };

/// The page of a list report, or the sheet of labels, cards or envelopes with its grid of panels.
struct PageSetup
{
    LayoutKind kind = LayoutKind::Pages;
    Orientation orientation = Orientation::Portrait;
    PaperId paper = PaperId::Letter;
    QSize paperSize = kLetterSheet; ///< upright, whatever the orientation
    QMargins gridOffsets;
    int across = 1;
    int down = 1;
    bool continuous = false;
    QSize pitch = kLetterSheet; ///< from one panel to the next; for a page, its size
    QMargins margins;           ///< inside a panel; for a page, the smallest that it may have

    bool operator==(const PageSetup&) const = default;
};

struct ReportSharedData
{
    const PageSetup* defaultSetup;
    PageSetup* currentSetup;
};

struct ItemAddress
{
    QStringList street;
    QString city;
    QString state;
    QString zip;
    QString country;
};

struct ItemField
{
    QString label;
    QString value;
};

/// One entry as it is handed to the library. Books use the fields; labels, cards and envelopes the finished lines.
struct ReportItem
{
    bool isAddress = false;
    QDate date;
    QString note;
    QString categories;
    QString callText; ///< of a phone call: who and which number

    QString lastName;
    QString firstName;
    QString initial;
    QString salutation;
    QString nickname;
    QString title;
    QString organization;
    QString sortOrganization; ///< known even where the organization is not printed
    QStringList emails;
    ItemAddress work;
    ItemAddress home;
    std::vector<ItemField> phones;
    std::vector<ItemField> customFields;

    QStringList returnAddress;
    QStringList addressLines;
    std::optional<QString> barCodeZip;
};

/// The library's argument of a format call, to be passed back with each item.
struct FormatArgs
{
    void* report;
    ReportFormatter* formatter;
};

enum class JobResult { Failed = -1, Stopped = 0, Done = 1, BackToOptions = 2 };

/// Formats every entry of the report in one call; false when it stopped early.
using FormatCallback = bool (*)(FormatArgs* first, FormatArgs* second, FormatArgs* third);

struct FormatBlock
{
    void* report;
    FormatCallback callback;
    ReportJob* job;
};

/// The fonts of a list report.
enum class FontIndex { Plain, Body, Heading };

enum class VerticalAlignment { Baseline, Top, Bottom };

struct LineRecord
{
    QPoint from;
    QPoint to;
};

struct TextRecord
{
    QPoint at;
    QString text;
    QRect clip; ///< null for none
};

struct AlignRecord
{
    Justification horizontal = Justification::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
};

using PageRecord = std::variant<LineRecord, TextRecord, FontIndex, AlignRecord>;

/// Measures text in the job's current font, the same for every kind of output.
class LayoutContext
{
public:
    virtual int LineHeight() const = 0;
    virtual int AverageCharWidth() const = 0;
    virtual double ExactWidth(QStringView text) const = 0;

protected:
    ~LayoutContext() = default;
};
