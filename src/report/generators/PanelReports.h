// The generators whose pages the library lays out: the books, labels, rotary cards and envelopes.
#pragma once

#include "report/Report.h"
#include "rvdb/labels/AddressCustomization.h"

/// The address book and the phone book.
class MNRVAddressReport final : public MNReport
{
public:
    explicit MNRVAddressReport(const ReportRun& run) : MNReport(run) {}
    JobResult GenerateReport() override;

private:
    bool FormatPanelData(FormatArgs* first, FormatArgs* second, FormatArgs* third) override;
};

/// A report that prints addresses in the panels of a grid. The library's page setup is its own while it lives.
class MNPanelReport : public MNReport
{
public:
    ~MNPanelReport() override;

protected:
    explicit MNPanelReport(const ReportRun& run);

    /// The mailing address of an entry, and its zip code when bar codes are wanted.
    ReportItem MailingItem(const AddressFields& address) const;

    PageSetup& mSetup;
    const RVAddressCustomization mFormats;
};

class MNLabelRotaryReport : public MNPanelReport
{
public:
    explicit MNLabelRotaryReport(const ReportRun& run);
    JobResult GenerateReport() override;

private:
    void SetupPageX();
    void TurnGrid();

    int mSkipCount = 0; ///< panels left empty before the first
};

class MNLabelReport final : public MNLabelRotaryReport
{
public:
    using MNLabelRotaryReport::MNLabelRotaryReport;

private:
    bool FormatPanelData(FormatArgs* first, FormatArgs* second, FormatArgs* third) override;
};

class MNRotaryReport final : public MNLabelRotaryReport
{
public:
    using MNLabelRotaryReport::MNLabelRotaryReport;

private:
    bool FormatPanelData(FormatArgs* first, FormatArgs* second, FormatArgs* third) override;
};

class MNEnvelopeReport final : public MNPanelReport
{
public:
    explicit MNEnvelopeReport(const ReportRun& run);
    JobResult GenerateReport() override;

private:
    void changePaperSize(PaperId paper);
    void changeOrientation(Orientation orientation);
    /// The page as the printer lays it out, turned or not.
    QSize PhysicalPageSize() const;
    void setupPageX();
    bool FormatPanelData(FormatArgs* first, FormatArgs* second, FormatArgs* third) override;
};
