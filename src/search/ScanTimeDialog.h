// Steps a list in date order to the next or the previous time that has entries.
#pragma once

#include "ui/Dialog.h"
#include "workspace/ListView.h"

class MNFindEntries : public MNDialog
{
    Q_OBJECT

public:
    MNFindEntries(QWidget* parent, ListView& view);

private:
    void Scan(ScanDirection direction);

    ListView& mView;
};
