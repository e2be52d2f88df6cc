#pragma once
// A moment typed into a window's date fields and time field, read as the chart
// window reads its birth: the year within its field's range, a date of the
// program's calendar (Julian before the 1582 reform), the time by the program's
// time reader.

class QComboBox;
class QLineEdit;
class TSpinEdit;

// The local Julian Day of the fields, the time of day included. Throws
// EConvertError with the message the window shows: an empty year, month or day, a year out of
// range, "<Month> <day>, <year> is not a date of the calendar" (a day beyond the month, or one the
// reform left out), or the time reader's.
double ReadLocalJulianDay(const TSpinEdit& year, const QComboBox& month, const TSpinEdit& day,
                          const QLineEdit& time);

// Throws EConvertError when the year, the month or the day is empty.
void RequireWholeDate(const TSpinEdit& year, const QComboBox& month, const TSpinEdit& day);
