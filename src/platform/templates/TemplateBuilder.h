// Makes the widgets of a template, and finds them again by id.
#pragma once

#include "res/DialogTemplate.h"

#include <QDialog>

/// Fills a widget that has no layout yet with the tree's controls. Answers those that have a place in the tab order.
QWidgetList BuildControls(const tpl::Node& root, QWidget& host);

/// Gives an empty dialog the template's caption, controls and size, and its id as object name.
void BuildDialog(const DialogTemplate& dialogTemplate, QDialog& dialog);

/// The control of that id in the host's own window, on any merged page; null when there is none.
QWidget* FindControl(const QWidget& host, int id);

/// The id that a widget has in its template, or Ctl::None.
int ControlId(const QWidget& control);
