#pragma once
// Names for screen readers. A control is named after the caption of its label,
// or its own caption, as it should be spoken: without the accelerator's "&"
// ("&&" stays one "&") and without a trailing ":". Naming adds no label buddy,
// so the accelerators stay as they are, and never touches toolTip or statusTip.

#include <QString>

class QComboBox;
class QLabel;
class QWidget;

// "&Julian Date:" -> "Julian Date"; "Show &Date" -> "Show Date".
QString AccessibleCaption(const QString& caption);

// Names control after caption.
void NameAfter(QWidget* control, const QString& caption);
// Names a drop-down list and its list of items. On Linux, Qt speaks a drop-down
// list's selected item as its name; a named one here keeps its name, and the
// selected item is its value.
void NameAfter(QComboBox* list, const QString& caption);

// Relates label to control for screen readers (label for, labelled by) while its
// accelerator letter stays underlined and does nothing.
void RelateWithoutAccelerator(QLabel* label, QWidget* control);
