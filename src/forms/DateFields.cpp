/*
 * Turns the year, month, day and time fields of a form into one Julian day. The fields must first
 * be filled in, then the year must lie in its field's range, then the date must survive a round
 * trip through its day number; only then is the time read and joined to it. A date that fails a
 * check throws EConvertError with a text that says what is wrong.
 */
#include "forms/DateFields.h"

#include "calendar/DateTime.h"
#include "controls/SpinEdit.h"
#include "periods/Releasing.h"
#include "rtl/Errors.h"
#include "rtl/SysUtils.h"
#include "rtl/TimeText.h"

#include <QComboBox>
#include <QLineEdit>

void RequireWholeDate(const TSpinEdit& yearField, const QComboBox& monthField,
                      const TSpinEdit& dayField) {
    if (yearField.Text().trimmed().isEmpty() || monthField.currentIndex() < 0 ||
        dayField.Text().trimmed().isEmpty()) {
        throw EConvertError("The date is not complete: its year, month and day are needed");
    }
}

double ReadLocalJulianDay(const TSpinEdit& yearField, const QComboBox& monthField,
                          const TSpinEdit& dayField, const QLineEdit& timeField) {
    RequireWholeDate(yearField, monthField, dayField);
    const int32_t year = yearField.Value();
    // The list counts from 0, so its months must stand in calendar order: index 0 is month 1.
    const int32_t month = monthField.currentIndex() + 1;
    const int32_t day = dayField.Value();
    if (year < yearField.MinValue() || year > yearField.MaxValue()) {
        throw EConvertError("The year must lie between " + IntToStr(yearField.MinValue()) +
                            " and " + IntToStr(yearField.MaxValue()));
    }
    TDate date;
    date.DateToJulian(year, month, day);
    // February 30 has no day number of its own, so it cannot come back as February 30.
    date.JulianToDate(date.GetJulianDay());
    // A day beyond the month's end, or one of the days the 1582 reform left out,
    // comes back as another date.
    if (date.GetYear() != year || date.GetMonth() != month || date.GetDayNumber() != day) {
        throw EConvertError(monthField.currentText().toStdString() + " " + IntToStr(day) + ", " +
                            IntToStr(year) + " is not a date of the calendar");
    }
    const double timeOfDay = StrToTime(timeField.text().toStdString());
    return static_cast<double>(MomentJulianDay(date.GetJulianDay(), timeOfDay));
}
