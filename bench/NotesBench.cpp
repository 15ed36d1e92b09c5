// Typing into the middle of a note, from the key press to the painted window. The note is one paragraph, which is the
// hardest case for the word wrap.
#include "Targets.h"
#include "editor/TextEditor.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {

void Press(MNTextEditor& editor, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&editor, &press);
    QApplication::processEvents();
}

void TypeIntoNote(benchmark::State& state)
{
    const int length = static_cast<int>(state.range(0));
    const QString sentence = "Called about the lease on the second floor, and agreed to meet again next week. ";
    MNTextEditor editor;
    editor.ResetEditor({.text = sentence.repeated(length / sentence.size() + 1).first(length),
                        .caret = EditorCaretPos{.offset = length / 2}});
    editor.activateWindow();
    QApplication::processEvents();

    for (auto _ : state) {
        Press(editor, Qt::Key_X, "x");
        state.PauseTiming();
        Press(editor, Qt::Key_Backspace, "\b");
        state.ResumeTiming();
    }
}

BENCHMARK(TypeIntoNote)->Arg(1'000)->Arg(61'000);

const Targets kTargets{Ratio{"type a character into a note of 61,000", "TypeIntoNote/61000", "TypeIntoNote/1000", 3}};

} // namespace
