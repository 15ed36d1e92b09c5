// What Alt with a letter does, in every window: it works its button at once, and where it is nobody's mnemonic it
// types nothing.
#pragma once

#include <QObject>

class MnemonicFilter : public QObject
{
public:
    MnemonicFilter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
