/*
 * Paint walks the row's fields, hands the name, phone and expanded text fields to helpers that
 * draw several lines, and passes the rest to PaintFields in one batch. The helpers get their
 * strings from canvas.Text, which formats them from the entry while recording and takes them from
 * the cache at a repaint. Both passes therefore have to ask for the same texts in the same order,
 * so a helper fetches its texts before it branches on how to draw them.
 */
#include "views/rows/OutputPeople.h"

#include "rvdb/Database.h"
#include "rvdb/format/NameFormat.h"
#include "rvdb/format/PhoneLines.h"
#include "views/rows/OutputEntry.h"

#include <algorithm>

namespace {

constexpr int kFewestLinesForAddress = 3;
constexpr int kAddressIndent = 2;      // characters
constexpr int kExpandedNameWidth = 40; // characters

QString formatAddressBuf(const AddressFields& address, const RowStyle& style, int lines)
{
    // With a line height of 12, a field of 35 pixels counts 2 lines and gets false as the last
    // argument; from 36 pixels on, showAddresses decides.
    const AddressHeading heading = style.byName ? AddressHeading::Person : AddressHeading::Company;
    return RvdbFormatAddress(address, heading, style.showAddresses && lines >= kFewestLinesForAddress).join(u'\n');
}

QString PhonesText(const MNEntry& entry)
{
    // One request to the canvas stands for one cached string, so the lines travel joined and are
    // split again at the same character when drawn.
    return RvdbFormatPhoneLines(entry).join(u'\n');
}

} // namespace

void MNOutputPeople::Paint(RowCanvas& canvas) const
{
    const MNEntryLoc& row = canvas.Row();
    std::vector<MNFieldLoc> others;
    for (MNFieldLoc field : row.fields) {
        if (field.id == ColumnId::Name || field.id == ColumnId::Phone)
            field.rect.setBottom(row.rect.bottom() - kRowInset);

        if (field.id == ColumnId::Name) {
            paintNameAddress(canvas, field, Flags::Shown);
        } else if (field.id == ColumnId::Phone) {
            paintPhoneNumbers(canvas, field);
        } else if (field.id != ColumnId::Text) {
            // Put off until after the loop, so these fields follow the name and phone fields in
            // both passes, whatever the order of the columns.
            others.push_back(field);
        } else if (!row.FindField(ColumnId::Name)) {
            // A text field is painted here just in rows without a name field; beside a name field
            // it is passed over.
            paintExpandedText(canvas, field);
        }
    }
    PaintFields(canvas, others);
}

QString MNOutputPeople::NameLine(const MNEntry& entry, const RowStyle& style)
{
    // The right to view is settled before the record is touched.
    if (!entry.CanView())
        return tweakTextForPainting(entry);
    const AddressFields& address = entry.Record().address;
    // An address without a company is headed by its person even in a list by company.
    return style.byName || address.company.isEmpty() ? RvdbFormatDisplayName(address) : address.company;
}

void MNOutputPeople::paintNameAddress(RowCanvas& canvas, const MNFieldLoc& field, Flags flags)
{
    const RowStyle& style = canvas.Style();
    const int lines = field.rect.height() / canvas.LineHeight();
    const QString name = canvas.Text([&style](const MNEntry& entry) { return NameLine(entry, style); });
    const QString address =
        canvas.Text([&](const MNEntry& entry) { return formatAddressBuf(entry.Record().address, style, lines); });

    if (flags == Flags::Hidden || !canvas.Row().entry.mayView) {
        canvas.DrawLines(field, {name}, TextFont(canvas));
    } else {
        // The flags follow the name, as far as the field goes.
        const int width = canvas.DrawLine(field, name, style.body);
        // In a field 200 wide, a name of 80 leaves the flags 120 less kFlagGap.
        const QRect flags(field.rect.left() + width + kFlagGap, field.rect.top(), field.rect.width() - width - kFlagGap,
                          canvas.LineHeight());
        paintBitmapFlags(canvas, flags, RecordFlags(canvas));
    }

    // The block runs on right below the first line, which stands a pixel above the field.
    MNFieldLoc block = field;
    block.rect.adjust(kAddressIndent * canvas.CharWidth(), canvas.LineHeight() - 1, 0, 0);
    canvas.DrawLines(block, address.split(u'\n'), style.plain);
}

void MNOutputPeople::paintPhoneNumbers(RowCanvas& canvas, const MNFieldLoc& field)
{
    canvas.DrawLines(field, canvas.Text(PhonesText).split(u'\n'), canvas.Style().plain);
}

void MNOutputPeople::paintExpandedText(RowCanvas& canvas, const MNFieldLoc& field)
{
    MNFieldLoc name = field;
    name.rect.setWidth(std::min(field.rect.width(), kExpandedNameWidth * canvas.CharWidth()));
    paintNameAddress(canvas, name, Flags::Hidden);

    MNFieldLoc phones = field;
    phones.rect.adjust(name.rect.width() + kColumnGap, 0, 0, 0);
    paintPhoneNumbers(canvas, phones);
}

QString MNOutputPeople::SpecialText(const MNEntry& entry) const
{
    return entry.CanView() ? FirstLineOf(RvdbPrepareSpecialText(entry.Record())) : tweakTextForPainting(entry);
}
