// A notes editor with the focus, in a dialog that has another field, under a recording workspace.
#pragma once

#include "editor/TextEditor.h"
#include "res/ids/Commands.h"
#include "res/ids/Editor.h"
#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/RecordingWorkspace.h"

#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

class EditorFixture : public testing::Test
{
protected:
    EditorFixture()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&field);
        layout->addWidget(&editor);
        Activate(window);
    }

    void Load(const QString& text) { editor.ResetEditor({.text = text}); }

    RecordingWorkspace workspace;
    ModalScript script;
    QDialog window;
    QLineEdit field;
    MNTextEditor editor{nullptr, MNTextEditor::Buttons::MenuAndZoom};
};
