// A group of the entry editor's controls: a block of fields above the tabs, or a page. It lives no longer than they.
#pragma once

#include "entry/EntryModify.h"

#include <QAbstractButton>
#include <QObject>

#include <optional>
#include <vector>

class EditorPart : public QObject
{
public:
    explicit EditorPart(MNEntryModify& editor) : mEditor(editor), mRecord(editor.Entry().Record()) {}

    /// Shows the entry.
    virtual void Fill() = 0;
    /// Parses what can be mistyped into the entry. Answers the control whose text is refused, if any.
    virtual std::optional<int> Validate() { return std::nullopt; }
    /// Takes everything else into the entry.
    virtual void ReadBack() {}
    /// Other entries have changed.
    virtual void Refresh() {}

protected:
    MNDatabase& Database() const { return mEditor.Entry().Database(); }
    /// Null outside a Multiple Modify.
    EntryTemplate* Changes() const { return mEditor.Draft().Changes(); }

    template <typename Handler>
    void OnClick(int id, Handler handler)
    {
        if (const auto* button = mEditor.FindControl<QAbstractButton>(id))
            connect(button, &QAbstractButton::clicked, this, std::move(handler));
    }

    /// Whether a field that is left for `next` is to be parsed now. It is not when the user only visits another
    /// window, gives up, or saves, which parses every field anyway.
    bool ShouldParseOnLeaving(const QWidget* next) const;

    /// In a Multiple Modify, a field that says "Unchanged" leaves the entries alone.
    bool ReadsUnchanged(int id) const;
    void ShowUnchanged(int id);

    void ReadPhoneNumber(int id, PhoneRow& row) const;
    void Latch(int id, bool latched);
    /// Has Tab run through all the edits of a page before it comes to the buttons between them.
    void OrderPage(std::vector<int> edits, const std::vector<int>& buttons);

    MNEntryModify& mEditor;
    EntryRecord& mRecord;
};

/// A user's text as the caption of a button or label, where '&' would mark a mnemonic.
QString AsCaption(QString text);
