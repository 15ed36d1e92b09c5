// The pictures and words that show how to load paper, and the sheets of the paper-handling test.
// Everything is drawn in the coordinates of an upright letter sheet.
#pragma once

#include "rvreport/ReportRecords.h"

class QPainter;

PaperPicture LoadingPicture(const PaperHandling& handling, PrintPass pass, PageFormat paper);
QString LoadingInstructions(PaperPicture picture, PageFormat paper);

/// A sheet with its perforations and holes, as it lies in the tray with the printer beyond its top edge.
void DrawPaper(QPainter& painter, PageFormat paper, PaperPicture picture);
/// The words of a test sheet, large enough to be read in a small picture.
void DrawTestPicture(QPainter& painter, int pass, int sheet);

void DrawTestSheet(QPainter& painter, int pass, int sheet);
void DrawInstructionSheet(QPainter& painter, const PaperHandling& handling, PageFormat paper, const QString& title,
                          const QString& printer);
