// The search of a view, report or export, with the dialogs through which the user changes it.
#pragma once

#include "rvdb/AccessMgr.h"
#include "workspace/ListView.h"

class QWidget;

enum class SearchChange {
    None, ///< the user cancelled, or left things as they were
    Changed,
    Cleared, ///< the criterion that was asked about now admits everything
};

/// Whether the entries are collected at once, or by the owner when it needs them.
enum class Apply { Later, Now };

class RVAccessMgr : public MNAccessMgr
{
public:
    using MNAccessMgr::MNAccessMgr;

    /// Changes one kind of criterion, asking the user where there is a choice. LastSearch and Reapply always collect.
    /// Failures are reported. When the entries of a new word search cannot be collected, the phrase is dropped again
    /// and the set is what the other criteria admit, so that the criteria never name a phrase that the set lacks.
    SearchChange MnAccess(AccessType type, Apply apply = Apply::Now, QWidget* parent = nullptr);

    /// Runs the Custom Search form.
    SearchChange GetQBEData(QWidget* parent, Apply apply = Apply::Now);

private:
    SearchChange ChangeCriterion(AccessType type, QWidget* parent);
    SearchChange RunQueryForm(QWidget* parent);
    /// Reports a failure, and answers whether it went well.
    bool CollectWithHourglass();
};

/// Has the view run its search again, after the lists or settings that searches depend on have changed.
void ResetViewSearch(ListView& view);
