/*
 * Edits a copy of the search's query and puts it back into the criteria once the input has passed
 * its checks. Plain text fields go through one table in both directions, while the follow-up date
 * and the scrolled custom fields have their own steps. Categories are the exception: their button
 * changes the live criteria at once. What happened is kept in mAnswer, which RVAccessMgr reads
 * after the form has closed to decide whether the search changed.
 */
#include "search/CustomSearchDialog.h"

#include "res/ids/Search.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "search/AccessMgr.h"
#include "ui/edits/DateEdit.h"
#include "ui/lists/FieldScroller.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>

#include <utility>
#include <vector>

using namespace custom_search;

namespace {

/// Each edit with the text that it holds.
std::vector<std::pair<int, QString&>> TextsOf(CustomQuery& query)
{
    // The strings are references into the query, so the same table serves for filling the edits
    // and for reading them back. The result must not outlive the query.
    return {
        {Last, query.last},      {First, query.first},         {Initial, query.initial}, {Salutation, query.salutation},
        {Title, query.title},    {Company, query.company},     {EMail, query.email},     {Nickname, query.nickname},
        {Line1, query.lines[0]}, {Line2, query.lines[1]},      {Line3, query.lines[2]},  {City, query.city},
        {State, query.state},    {ZipFrom, query.zipFrom},     {ZipTo, query.zipTo},     {Country, query.country},
        {Phone, query.phone},    {Extension, query.extension}, {Note, query.note}};
}

} // namespace

bool IsZipCodeSearch(const QString& text)
{
    static const QRegularExpression pattern(R"(\A[^*?]*(\*|\?*)\z)");
    return pattern.match(text).hasMatch();
}

RVQBE_SearchDlg::RVQBE_SearchDlg(QWidget* parent, RVAccessMgr& search)
    : MNDialog(Help::CustomSearch, parent, Dlg::CustomSearch), mSearch(search), mQuery(search.Criteria().query)
{
    OnCommand(Calendar, [this] { CmHandleCalDateBtn(); });
    OnCommand(Category, [this] { CmHandleCategoryBtn(); });
    OnCommand(Clear, [this] { CmHandleClearBtn(); });
    connect(&FollowUpField(), &PickerEdit::OpenPicker, this, &RVQBE_SearchDlg::CmHandleCalDateBtn);
}

// Defined here because the header only declares RVFieldScroller, and unique_ptr needs the complete
// type to delete it.
RVQBE_SearchDlg::~RVQBE_SearchDlg() = default;

void RVQBE_SearchDlg::SetupWindow()
{
    for (const auto& [id, text] : TextsOf(mQuery))
        SetControlText(id, text);
    FollowUpField().ShowDate(mQuery.followUp, DateStyle::WithWeekday);
    SetupCustomFields();
    EnableControl(Clear, mSearch.Criteria().customSearch);
    FocusControl(Last);
}

void RVQBE_SearchDlg::SetupCustomFields()
{
    std::vector<RVFieldScroller::Row> rows;
    rows.reserve(kCustomRows);
    for (int row = 0; row < kCustomRows; ++row)
        rows.push_back({&Control<QLabel>(FirstCustomLabel + row), &Control<QLineEdit>(FirstCustomEdit + row)});
    // The scroller shows all custom fields through kCustomRows pairs of label and edit. It must
    // exist before the fields are added, and they are sent to the controls once all are in.
    mScroller = std::make_unique<RVFieldScroller>(std::move(rows), Control<QScrollBar>(CustomScroll));

    const MNCustomFields& names = mSearch.Database().CustomFields();
    for (int field = 0; field < kCustomFields; ++field)
        mScroller->AddItem(field, names.GetName(EntryType::Address, field), mQuery.custom[field]);
    mScroller->SendDataToUI();
}

bool RVQBE_SearchDlg::CanClose()
{
    // The checks stop at the first field that fails, so the user gets one complaint at a time and
    // the criteria stay as they were.
    if (!checkZipCodeEditBox(ZipFrom) || !checkZipCodeEditBox(ZipTo) || !ReadFollowUp())
        return false;
    // The const belongs to the pair and not to the string it refers to, so the assignment writes
    // into mQuery.
    for (const auto& [id, text] : TextsOf(mQuery))
        text = ControlText(id);
    for (int field = 0; field < kCustomFields; ++field)
        mQuery.custom[field] = mScroller->GetItem(field).value_or(QString());

    mSearch.Criteria().query = mQuery;
    // An empty query leaves mAnswer alone, so that an earlier CategoriesChanged is still reported.
    if (!mQuery.IsEmpty())
        mAnswer = QueryAnswer::Criteria;
    return true;
}

bool RVQBE_SearchDlg::checkZipCodeEditBox(int id)
{
    if (IsZipCodeSearch(ControlText(id)))
        return true;
    RVErrorRecord::ShowMessage(Str::InvalidZipSearch);
    FocusControl(id);
    return false;
}

bool RVQBE_SearchDlg::ReadFollowUp()
{
    const ParseResult parsed = FollowUpField().ParseDate(mQuery.followUp, EmptyDate::IsNoDate);
    if (!parsed) {
        FocusControl(FollowUp);
        return false;
    }
    // The time of day is cut off, as only the day matters here; an empty field becomes a default
    // un_date_time, meaning no date.
    mQuery.followUp = parsed.date.HasDate() ? parsed.date.WithMinutes(0) : un_date_time();
    return true;
}

void RVQBE_SearchDlg::CmHandleCalDateBtn()
{
    if (const std::optional<un_date_time> day = FollowUpField().PickDate(mQuery.followUp)) {
        mQuery.followUp = *day;
        FollowUpField().ShowDate(*day, DateStyle::WithWeekday);
    }
}

void RVQBE_SearchDlg::CmHandleCategoryBtn()
{
    // Apply::Later, because the entries are collected by GetQBEData after the form has closed, if
    // at all.
    if (mSearch.MnAccess(AccessType::Category, Apply::Later, this) == SearchChange::None)
        return;
    mAnswer = QueryAnswer::CategoriesChanged;
    const MNDatabase& database = mSearch.Database();
    SetControlText(CategoryText,
                   database.WhoCat().ShortText(mSearch.Criteria().categories.selection, database.User().Number()));
}

void RVQBE_SearchDlg::CmHandleClearBtn()
{
    // This empties the live query and not the copy in mQuery. The customSearch flag is reset by
    // RunQueryForm when it sees Cleared.
    mSearch.Criteria().query = {};
    mAnswer = QueryAnswer::Cleared;
    EndDialog(Ctl::Ok);
}

MNDateEdit& RVQBE_SearchDlg::FollowUpField() const
{
    return Control<MNDateEdit>(FollowUp);
}
